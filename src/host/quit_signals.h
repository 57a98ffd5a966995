#pragma once
// The signals that ask the process to stop (SIGTERM from a desktop logout or
// `kill`, SIGINT from Ctrl+C, SIGHUP from a closed terminal), turned into a
// Qt signal on the event loop. The handler itself only writes the signal's
// number into a socket pair (all it may safely do); a socket notifier reads
// it on the UI thread. The host quits on it as Ctrl+Q does, so the changes
// waiting in an undo window are sent first.
//
//   QuitSignals quitSignals;
//   QObject::connect(&quitSignals, &QuitSignals::received, qApp, &QCoreApplication::quit);

#include <QObject>

#include <array>
#include <csignal>

class QSocketNotifier;

namespace qv::host {

class QuitSignals : public QObject {
    Q_OBJECT
public:
    static constexpr std::array<int, 3> watched{SIGTERM, SIGINT, SIGHUP};

    // Watches the signals until destroyed, when their earlier handling comes
    // back. One watcher at a time: a second one watches nothing.
    explicit QuitSignals(QObject *parent = nullptr);
    ~QuitSignals() override;

    bool isWatching() const { return m_notifier != nullptr; }

signals:
    void received(int signal);

private:
    void readPending();

    QSocketNotifier *m_notifier = nullptr;
    std::array<struct sigaction, watched.size()> m_previous{};
};

} // namespace qv::host
