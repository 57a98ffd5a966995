#pragma once
// The number inside a text ("€1.234,56", "1 234 bookings") and the state of a
// count-up: which value is on display while the count runs, and where the next
// count starts when the text changes half way.

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace qv::motion {

struct Num {
    QString prefix;
    QString suffix;
    double value = 0;
    int decimals = 0; // 0, 1 or 2
    QString decimalSeparator; // "." or ","; empty without decimals
    QString groupSeparator; // the thousands separator found, or empty

    // The first number in `text`, or nothing when it holds none.
    static std::optional<Num> parse(const QString &text);
    // The text with `x` in place of the number, in the number's own format.
    QString render(double x) const;

    bool operator==(const Num &) const = default;
};

} // namespace qv::motion

// The state behind CountUpText: QML animates `progress` from 0 to 1 whenever
// restartRequested is emitted and shows `displayText`.
class CountUpCounter : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(bool reduced READ reduced WRITE setReduced NOTIFY displayChanged)
    Q_PROPERTY(double progress READ progress WRITE setProgress NOTIFY displayChanged)
    Q_PROPERTY(bool running READ running NOTIFY displayChanged)
    Q_PROPERTY(QString displayText READ displayText NOTIFY displayChanged)

public:
    explicit CountUpCounter(QObject *parent = nullptr);

    QString text() const { return m_text; }
    // A different text restarts the count from the value on display.
    void setText(const QString &text);

    bool reduced() const { return m_reduced; }
    void setReduced(bool reduced);

    double progress() const { return m_progress; }
    // Linear progress of the count (the easing is applied here); 1 ends it.
    void setProgress(double progress);

    bool running() const { return m_running; }
    // The value on display: eased between the start and the number while the
    // count runs, the number itself once it has ended, 0 without a number.
    double valueOnDisplay() const;
    QString displayText() const;

signals:
    void textChanged();
    void displayChanged();
    void restartRequested();

private:
    QString m_text;
    std::optional<qv::motion::Num> m_num;
    double m_from = 0;
    double m_progress = 0;
    bool m_running = false;
    bool m_reduced = false;
};
