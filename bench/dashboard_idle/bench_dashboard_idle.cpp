// The CPU of an idle dashboard: "/home" with the service's figures, left
// alone for a while, in four states: motion on, reduced motion, the window
// hidden, the window minimised. Prints the CPU time of the whole process as
// a share of one core, and the frames rendered, per state. The fake service
// runs in the same process but receives nothing while the dashboard idles.
//
//   qv-bench-dashboard-idle [--seconds N] [--size WxH]

#include "app_harness.h"
#include "fake_secure_store.h"

#include "core/theme/appearance_controller.h"
#include "core/theme/desktop_settings.h"

#include <QCommandLineParser>
#include <QEventLoop>
#include <QTimer>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickView>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest/QtTest>

#include <cstdio>
#include <ctime>

Q_IMPORT_QML_PLUGIN(QuilvanePlugin)

namespace {
qint64 cpuNs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

qint64 wallNs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

void setReducedMotion(bool reduced)
{
    qv::theme::DesktopSettings::instance()->applySetting(QStringLiteral("org.gnome.desktop.interface"),
                                                         QStringLiteral("enable-animations"), !reduced);
}

struct Sample {
    double cpuPercent = 0;
    int frames = 0;
};

Sample idle(QQuickView &view, int seconds)
{
    int frames = 0;
    const auto connection = QObject::connect(&view, &QQuickWindow::frameSwapped, [&frames] { ++frames; });
    const qint64 cpu0 = cpuNs();
    const qint64 wall0 = wallNs();
    // A plain event loop: QTest::qWait polls, which would count its own wake-ups.
    QEventLoop loop;
    QTimer::singleShot(seconds * 1000, &loop, &QEventLoop::quit);
    loop.exec();
    const qint64 cpu = cpuNs() - cpu0;
    const qint64 wall = wallNs() - wall0;
    QObject::disconnect(connection);
    return {100.0 * double(cpu) / double(wall), frames};
}
} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("quilvane-orv"));
    QCommandLineParser parser;
    const QCommandLineOption secondsOption(QStringLiteral("seconds"), QStringLiteral("Idle time per state."),
                                           QStringLiteral("N"), QStringLiteral("10"));
    const QCommandLineOption sizeOption(QStringLiteral("size"), QStringLiteral("Window size."), QStringLiteral("WxH"),
                                        QStringLiteral("1280x900"));
    parser.addOptions({secondsOption, sizeOption});
    parser.addHelpOption();
    parser.process(app);
    const int seconds = std::max(1, parser.value(secondsOption).toInt());
    const QStringList size = parser.value(sizeOption).split(QLatin1Char('x'));
    const QSize windowSize(size.value(0).toInt(), size.value(1).toInt());

    qv::test::FakeSecureStore store;
    store.install();
    qv::theme::AppearanceController::instance();
    setReducedMotion(false);

    qv::test::AppHarness harness;
    harness.storeSession(harness.service().ownerEmail(), QStringLiteral("1"));
    if (!harness.start(windowSize.isValid() ? windowSize : QSize(1280, 900)) || !harness.waitForRoute(QStringLiteral("/home"))
        || !QTest::qWaitFor([&] { return harness.find(QStringLiteral("heroRevenue")) != nullptr; }, 10000)) {
        std::fprintf(stderr, "the dashboard did not show its figures\n");
        return 1;
    }
    // Counts, entrances and the first shimmer end; the idle state begins.
    QTest::qWait(3000);

    std::printf("dashboard idle, %d s per state, window %dx%d, QT_QPA_PLATFORM=%s, QT_QUICK_BACKEND=%s\n", seconds,
                harness.view().width(), harness.view().height(), qgetenv("QT_QPA_PLATFORM").constData(),
                qgetenv("QT_QUICK_BACKEND").constData());
    const auto report = [](const char *state, const Sample &s) {
        std::printf("  %-16s CPU %6.2f %% of one core, %5d frames\n", state, s.cpuPercent, s.frames);
        std::fflush(stdout);
    };

    report("motion on", idle(harness.view(), seconds));

    setReducedMotion(true);
    QTest::qWait(500);
    report("reduced motion", idle(harness.view(), seconds));
    setReducedMotion(false);
    QTest::qWait(500);

    harness.view().hide();
    QTest::qWait(500);
    report("window hidden", idle(harness.view(), seconds));

    harness.view().showMinimized();
    QTest::qWait(500);
    report("minimised", idle(harness.view(), seconds));
    return 0;
}
