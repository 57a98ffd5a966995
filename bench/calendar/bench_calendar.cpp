// Calendar benchmark (see bench/README.md).
//
// 1. Layout: the day timeline's geometry for one day of 300 bookings, most of
//    them overlapping (sort, clusters, first-fit columns, block places and
//    the content each block has room for) at a width of 800.
// 2. Paging: the whole application against the fake service on the Calendar
//    tab; the pager jumps to another week and the time to the first frame
//    swapped after the jump is taken. The week's counts and the day's list are
//    requested by that change but not awaited (fetch excluded): the frame shows
//    the new week's strip and the day's loading view.

#include "app_harness.h"

#include "features/calendar/presentation/calendar_controller.h"
#include "features/calendar/presentation/day_timeline.h"

#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickView>
#include <QQuickWindow>
#include <QScreen>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <vector>

Q_IMPORT_QML_PLUGIN(QuilvanePlugin)

using namespace qv;

namespace {

QList<CalendarEvent> busyDay(int count)
{
    std::mt19937 rng(17);
    const auto pick = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    const QDate day = QDate::currentDate();
    QList<CalendarEvent> events;
    for (int i = 0; i < count; ++i) {
        CalendarEvent e;
        e.id = QString::number(i + 1);
        e.client = QStringLiteral("Client %1").arg(i);
        e.service = QStringLiteral("Balayage");
        e.staff = QStringLiteral("Staff %1").arg(i % 12);
        // 08:00 to 19:45 in quarter hours: 300 bookings over 12 hours overlap heavily.
        e.start = QDateTime(day, QTime(8, 0).addSecs(pick(0, 47) * 15 * 60));
        e.durationMinutes = pick(2, 12) * 15;
        e.color = 0xFF14B8A6;
        e.price = QStringLiteral("€45");
        events.append(e);
    }
    return events;
}

struct Stats {
    double median, low, high;
};

Stats stats(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return {v[v.size() / 2], v.front(), v.back()};
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("quilvane-orv"));
    QCommandLineParser parser;
    parser.addHelpOption();
    QCommandLineOption runsOption(QStringLiteral("runs"), QStringLiteral("Rounds (default 15)."), QStringLiteral("N"),
                                  QStringLiteral("15"));
    parser.addOption(runsOption);
    parser.process(app);
    const int runs = std::max(3, parser.value(runsOption).toInt());

    // 1. Layout.
    const QList<CalendarEvent> events = busyDay(300);
    int maxColumns = 0;
    for (const timeline::LaidOut &l : timeline::layoutOverlapping(events))
        maxColumns = std::max(maxColumns, l.columns);
    std::vector<double> layout;
    for (int r = 0; r < runs; ++r) {
        QElapsedTimer t;
        t.start();
        const QList<timeline::Block> blocks = timeline::layoutBlocks(events, 800);
        layout.push_back(double(t.nsecsElapsed()) / 1e6);
        if (blocks.size() != events.size())
            return 1;
    }
    const Stats l = stats(layout);
    std::printf("layout of 300 bookings (%d columns at most): median %.3f ms (%.3f .. %.3f), %d rounds\n", maxColumns, l.median,
                l.low, l.high, runs);

    // 2. Paging a week to its first frame.
    test::AppHarness harness;
    harness.storeSession(harness.service().ownerEmail(), QString::number(harness.service().seed().branches.first().id));
    if (!harness.start(QSize(1000, 1000)) || !harness.waitForRoute(QStringLiteral("/home")))
        return 2;
    harness.router().go(QStringLiteral("/calendar"));
    QQuickItem *screen = harness.waitFor(QStringLiteral("calendarScreen"));
    auto *calendar = screen ? screen->property("controller").value<CalendarController *>() : nullptr;
    if (!calendar || !QTest::qWaitFor([calendar] { return calendar->pagerReady(); }, 8000))
        return 3;
    QTest::qWait(1500);
    QQuickWindow *window = &harness.view();
    std::vector<double> paging, work, drawing;
    for (int r = 0; r < runs; ++r) {
        // Far weeks, so every round builds a page never shown before.
        const int page = calendar->basePage() + (r % 2 == 0 ? 10 + r : -10 - r);
        QElapsedTimer t;
        bool swapped = false;
        double frameStart = -1;
        const auto began = QObject::connect(window, &QQuickWindow::beforeSynchronizing, [&] {
            if (frameStart < 0)
                frameStart = double(t.nsecsElapsed()) / 1e6;
        });
        const auto connection = QObject::connect(window, &QQuickWindow::frameSwapped, [&] {
            if (!swapped) {
                swapped = true;
                paging.push_back(double(t.nsecsElapsed()) / 1e6);
                drawing.push_back(paging.back() - frameStart);
            }
        });
        t.start();
        emit calendar->jumpToPage(page);
        work.push_back(double(t.nsecsElapsed()) / 1e6);
        QTest::qWaitFor([&swapped] { return swapped; }, 2000);
        QObject::disconnect(connection);
        QObject::disconnect(began);
        QTest::qWait(400); // let the fetches land between rounds
    }
    const double refresh = window->screen() ? window->screen()->refreshRate() : 60.0;
    const Stats w = stats(work);
    std::printf("week page, the jump's own work: median %.2f ms (%.2f .. %.2f)\n", w.median, w.low, w.high);
    const Stats d = stats(drawing);
    std::printf("week page, its first frame's sync and drawing: median %.2f ms (%.2f .. %.2f)\n", d.median, d.low, d.high);
    const Stats p = stats(paging);
    std::printf("week page to first frame: median %.2f ms (%.2f .. %.2f), %d rounds; frame interval %.2f ms\n", p.median, p.low,
                p.high, runs, 1000.0 / refresh);
    return 0;
}
