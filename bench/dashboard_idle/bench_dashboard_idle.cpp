// The CPU of an idle dashboard: "/home" with the service's figures, left
// alone for a while, in four states: motion on, reduced motion, the window
// hidden, the window minimised. Prints the CPU time of the whole process as
// a share of one core, and the frames rendered, per state. The fake service
// runs in the same process but receives nothing while the dashboard idles.
//
//   qv-bench-dashboard-idle [--seconds N] [--size WxH] [--census] [--census-tree]
//
// --census also prints how many items the window holds, how many of them
// draw something, and how many of those are hidden: the software renderer
// walks the nodes of all of them on every frame, whatever moved.
// --census-tree prints those counts for every subtree of 25 items or more,
// and each hidden subtree that holds 3 drawing items or more.

#include "app_harness.h"
#include "fake_secure_store.h"

#include "core/motion/frame_pacing.h"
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

struct Census {
    int items = 0;
    int drawing = 0;
    int hiddenDrawing = 0;
};

void countItems(QQuickItem *item, bool shown, Census &census)
{
    ++census.items;
    shown = shown && item->isVisible() && item->opacity() > 0;
    if (item->flags() & QQuickItem::ItemHasContents) {
        ++census.drawing;
        if (!shown)
            ++census.hiddenDrawing;
    }
    for (QQuickItem *child : item->childItems())
        countItems(child, shown, census);
}

int printSubtrees(QQuickItem *item, int depth, bool shown)
{
    Census c;
    countItems(item, shown, c);
    if (c.items >= 25 && depth < 40) {
        std::printf("%*s%s '%s' items %d drawing %d hidden %d%s\n", depth * 2, "", item->metaObject()->className(),
                    qPrintable(item->objectName()), c.items, c.drawing, c.hiddenDrawing, item->isVisible() ? "" : " (hidden)");
        for (QQuickItem *child : item->childItems())
            printSubtrees(child, depth + 1, shown && item->isVisible());
    }
    return c.items;
}

void printHidden(QQuickItem *item, bool shown)
{
    if (shown && !item->isVisible()) {
        Census c;
        countItems(item, false, c);
        if (c.drawing >= 3) {
            QString path;
            for (QQuickItem *p = item; p && path.size() < 160; p = p->parentItem())
                path += QString::fromLatin1(p->metaObject()->className()).section(QLatin1Char('_'), 0, 0) + QLatin1Char('/');
            std::printf("hidden %d items %d drawing: %s\n", c.items, c.drawing, qPrintable(path));
        }
        return;
    }
    for (QQuickItem *child : item->childItems())
        printHidden(child, shown);
}

void printCensus(QQuickView &view, bool tree)
{
    if (tree) {
        printSubtrees(view.contentItem(), 0, true);
        printHidden(view.contentItem(), true);
    }
    Census census;
    countItems(view.contentItem(), true, census);
    std::printf("  items %d, drawing %d, of those hidden %d\n", census.items, census.drawing, census.hiddenDrawing);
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
    qv::motion::prepareFramePacing(); // as the app does
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("quilvane-orv"));
    QCommandLineParser parser;
    const QCommandLineOption secondsOption(QStringLiteral("seconds"), QStringLiteral("Idle time per state."),
                                           QStringLiteral("N"), QStringLiteral("10"));
    const QCommandLineOption sizeOption(QStringLiteral("size"), QStringLiteral("Window size."), QStringLiteral("WxH"),
                                        QStringLiteral("1280x900"));
    const QCommandLineOption censusOption(QStringLiteral("census"), QStringLiteral("Count the window's items."));
    const QCommandLineOption treeOption(QStringLiteral("census-tree"), QStringLiteral("Count them per subtree."));
    const QCommandLineOption tabsOption(QStringLiteral("after-tabs"),
                                        QStringLiteral("Open the other tabs first, as a day's use does, then go back."));
    parser.addOptions({secondsOption, sizeOption, censusOption, treeOption, tabsOption});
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
    if (parser.isSet(tabsOption)) {
        for (const char *tab : {"/bookings", "/calendar", "/customers", "/more", "/home"}) {
            harness.router().go(QString::fromLatin1(tab));
            if (!harness.waitForRoute(QString::fromLatin1(tab)))
                std::fprintf(stderr, "%s did not open\n", tab);
            QTest::qWait(1500); // its list arrives and its entrance ends
        }
    }
    // Counts, entrances and the first shimmer end; the idle state begins.
    QTest::qWait(3000);

    std::printf("dashboard idle, %d s per state, window %dx%d, QT_QPA_PLATFORM=%s, QT_QUICK_BACKEND=%s\n", seconds,
                harness.view().width(), harness.view().height(), qgetenv("QT_QPA_PLATFORM").constData(),
                qgetenv("QT_QUICK_BACKEND").constData());
    if (parser.isSet(censusOption) || parser.isSet(treeOption))
        printCensus(harness.view(), parser.isSet(treeOption));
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
