// The host program's run: the plug-ins exist before the application library
// starts, the window shows after a failed start, and closing the window (or
// SIGTERM, SIGINT, SIGHUP) quits, after the changes waiting in an undo window
// have been sent.

#include "test_main.h"

#include "await.h"
#include "fake_service.h"
#include "private_bus.h"

#include "app.h"
#include "core/api/api_client.h"
#include "core/api/api_providers.h"
#include "core/platform/method_channel.h"
#include "core/state/provider_container.h"
#include "core/screen/pending_changes.h"
#include "host_program.h"
#include "quit_signals.h"

#include <QCoro/QCoroTimer>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

#include <chrono>
#include <csignal>
#include <stdexcept>

using namespace qv::platform;
using qv::host::HostProgram;

namespace {

QStringList g_channelsAtEntry;

QCoro::Task<void> recordChannels(QQuickView &)
{
    g_channelsAtEntry = ChannelRegistry::instance().names();
    co_return;
}

QCoro::Task<void> wait(int ms)
{
    QTimer timer;
    timer.setSingleShot(true);
    timer.start(std::chrono::milliseconds(ms));
    co_await timer;
}

QCoro::Task<void> failAtOnce(QQuickView &)
{
    throw std::runtime_error("the root view could not be loaded");
    co_return;
}

QCoro::Task<void> failAfterAWait(QQuickView &)
{
    co_await wait(50);
    throw std::runtime_error("the root view could not be loaded");
}

QCoro::Task<void> failWithoutAStandardError(QQuickView &)
{
    co_await wait(50);
    throw 42;
}

QCoro::Task<void> finishAfterAWait(QQuickView &) { co_await wait(50); }

QStringList g_flushed;

QCoro::Task<void> slowFlush()
{
    co_await wait(100);
    g_flushed << QStringLiteral("sent");
}

} // namespace

class HostProgramTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    QString stateFile() const { return m_dir.filePath(QStringLiteral("window-state.ini")); }

private slots:
    void initTestCase()
    {
        QVERIFY(!qv::test::privateSessionBus().address().empty());
        qv::host::configureApplication();
    }

    void init() { ChannelRegistry::instance().clear(); }

    void applicationSettings()
    {
        QCOMPARE(QGuiApplication::applicationName(), QStringLiteral("quilvane-orv"));
        QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("app.quilvane.Orv"));
        QVERIFY(QGuiApplication::quitOnLastWindowClosed());
    }

    void pluginsAreRegisteredBeforeTheLibraryStarts()
    {
        g_channelsAtEntry.clear();
        HostProgram program(&recordChannels, stateFile());
        QVERIFY(ChannelRegistry::instance().names().isEmpty());
        program.start();
        const QStringList expected{channels::pushCoreConfiguration, channels::pushMessaging, channels::localNotifications,
                                   channels::secureStore,           channels::shareSheet,    channels::urlOpener};
        QTRY_COMPARE(g_channelsAtEntry, expected);
    }

    // The window appears once the entry is over, however it ended.
    void windowShowsOnceTheStartIsOver_data()
    {
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("warning");
        QTest::newRow("fails at once") << 0 << "Start-up failed: the root view could not be loaded";
        QTest::newRow("fails after a wait") << 1 << "Start-up failed: the root view could not be loaded";
        QTest::newRow("fails with something else") << 2 << "Start-up failed with an unknown error";
        QTest::newRow("finishes") << 3 << QString();
    }
    void windowShowsOnceTheStartIsOver()
    {
        QFETCH(int, entry);
        QFETCH(QString, warning);
        const qv::host::AppEntry entries[] = {&failAtOnce, &failAfterAWait, &failWithoutAStandardError, &finishAfterAWait};
        if (!warning.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
        HostProgram program(entries[entry], stateFile());
        QVERIFY(!program.window().isVisible());
        program.start();
        if (entry != 0)
            QVERIFY(!program.window().isVisible()); // not before the entry is over
        QTRY_VERIFY(program.window().isVisible());
    }

    // The signals that ask a process to stop arrive on the event loop, and
    // only while watched: afterwards their earlier handling is back.
    void quitSignalsArriveOnTheEventLoop_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << SIGTERM;
        QTest::newRow("SIGINT") << SIGINT;
        QTest::newRow("SIGHUP") << SIGHUP;
    }
    void quitSignalsArriveOnTheEventLoop()
    {
        QFETCH(int, signal);
        struct sigaction before {};
        ::sigaction(signal, nullptr, &before);
        {
            qv::host::QuitSignals watcher;
            QVERIFY(watcher.isWatching());
            QSignalSpy received(&watcher, &qv::host::QuitSignals::received);
            QCOMPARE(::raise(signal), 0);
            QVERIFY(received.isEmpty()); // not inside the handler
            QTRY_COMPARE(received.size(), 1);
            QCOMPARE(received.first().first().toInt(), signal);
            QCOMPARE(::raise(signal), 0);
            QTRY_COMPARE(received.size(), 2);
        }
        struct sigaction after {};
        ::sigaction(signal, nullptr, &after);
        QCOMPARE(reinterpret_cast<void *>(after.sa_handler), reinterpret_cast<void *>(before.sa_handler));
    }

    // Last: they run the application's event loop to its end. The real
    // library starts in the window; closing the window, or a signal asking
    // the process to stop (a desktop logout, Ctrl+C, a closed terminal),
    // ends the loop as Ctrl+Q does, a change waiting in its undo window is
    // sent before the process ends, and the library's connections close while
    // the application still exists (quietly: no warning on the way out).
    void endingTheRunSendsPendingChanges_data()
    {
        QTest::addColumn<int>("signal"); // 0: the window is closed
        QTest::newRow("window closed") << 0;
        QTest::newRow("SIGTERM") << SIGTERM;
        QTest::newRow("SIGINT") << SIGINT;
        QTest::newRow("SIGHUP") << SIGHUP;
    }
    void endingTheRunSendsPendingChanges()
    {
        QFETCH(int, signal);
        QTest::failOnWarning(QRegularExpression(QStringLiteral("QObject::connect")));
        qv::test::FakeService service;
        qv::setAppSettingsOverride(service.settings());
        auto program = std::make_unique<HostProgram>(qv::host::AppEntry(), stateFile());
        program->start();
        QTRY_VERIFY_WITH_TIMEOUT(program->window().isVisible(), qv::test::patienceMs);
        QVERIFY(program->window().rootObject());
        QVERIFY(qv::madeAppContainer());

        // A live TLS connection of the library's client when the run ends.
        const auto client = qv::madeAppContainer()->read(qv::apiClientProvider);
        boost::json::object credentials;
        credentials["email"] = "eleni@aura-salon.gr";
        credentials["password"] = "aura-demo-2026";
        qv::test::await(client->post(QStringLiteral("/auth/login"), credentials, QString(), false));

        g_flushed.clear();
        qv::PendingChanges::add(&slowFlush);
        QSignalSpy aboutToQuit(qApp, &QCoreApplication::aboutToQuit);
        if (signal == 0)
            QTimer::singleShot(100, &program->window(), &QWindow::close);
        else
            QTimer::singleShot(100, &program->window(), [signal] { ::raise(signal); });
        QTimer safety;
        safety.setSingleShot(true);
        connect(&safety, &QTimer::timeout, qApp, [] { QCoreApplication::exit(1); });
        safety.start(15000);
        QCOMPARE(QCoreApplication::exec(), 0);
        QCOMPARE(aboutToQuit.size(), 1);
        QCOMPARE(g_flushed, QStringList{QStringLiteral("sent")});
        QCOMPARE(qv::PendingChanges::count(), 0);

        program.reset();
        QVERIFY(!qv::madeAppContainer());
        qv::setAppSettingsOverride(std::nullopt);
    }
};

// On a private bus with nothing on it, the real plug-ins find no keyring and touch
// nothing of the user's.
QV_TEST_MAIN_BEFORE_APPLICATION(HostProgramTest, qv::test::startPrivateSessionBus)
#include "tst_host_program.moc"
