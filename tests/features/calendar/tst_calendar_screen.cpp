// The calendar end to end, through the whole application against the fake
// service: the week pager animates to near weeks (every passed page reported,
// the selected weekday kept) and jumps to far ones, the strip's dots come
// from the week's counts, the staff chips filter by name and fall back to
// "All" without forgetting the choice, and a busy day's blocks open their
// booking.

#include "app_harness.h"
#include "test_main.h"

#include "core/api/json_reader.h"
#include "core/l10n/app_date_format.h"
#include "features/bookings/application/status_change.h"
#include "features/bookings/data/booking_models.h"
#include "features/calendar/presentation/calendar_controller.h"
#include "features/calendar/presentation/calendar_weeks.h"
#include "features/catalog/data/catalog_providers.h"

#include <QQuickItem>
#include <QSet>
#include <QQuickView>
#include <QRegularExpression>
#include <QSignalSpy>

#include <functional>
#include <memory>

using namespace qv;
using qv::test::AppHarness;
using qv::test::ScriptedReply;

class CalendarScreenTest : public QObject {
    Q_OBJECT

    std::unique_ptr<AppHarness> m_app;

    AppHarness &app(QSize size = QSize(1000, 1300))
    {
        m_app = AppHarness::openedAtHome(size);
        return *m_app;
    }

    CalendarController *openCalendar()
    {
        m_app->router().go(QStringLiteral("/calendar"));
        QQuickItem *screen = m_app->waitFor(QStringLiteral("calendarScreen"));
        auto *calendar = screen ? screen->property("controller").value<CalendarController *>() : nullptr;
        if (!calendar
            || !QTest::qWaitFor(
                [calendar] { return calendar->pagerReady() && calendar->day()->state() == state::ProviderWatcher::Content; },
                qv::test::patienceMs))
            return nullptr;
        return calendar;
    }

    // The day lists asked for (from == to), in order.
    QStringList dayRequests()
    {
        QStringList days;
        for (const auto &r : m_app->service().requestsTo("GET", QStringLiteral("/appointments")))
            if (r.queryValue(QStringLiteral("from")) == r.queryValue(QStringLiteral("to"))
                && !r.queryValue(QStringLiteral("from")).isEmpty())
                days << r.queryValue(QStringLiteral("from"));
        return days;
    }

private slots:
    void cleanup() { m_app.reset(); }

    // Arrows animate one week at a time; "Today" from 3 weeks away animates
    // through the weeks between, each reported and each moving the selection
    // to the same weekday; from 4 or more weeks away it jumps.
    void weekPagingNearAndFar()
    {
        AppHarness &a = app();
        CalendarController *calendar = openCalendar();
        QVERIFY(calendar);
        const QDate today = QDate::currentDate();
        QCOMPARE(calendar->selectedDay(), today);
        QCOMPARE(calendar->page(), calendar::basePage);
        QCOMPARE(calendar->weekStart(), calendar::mondayOf(today));

        QList<int> reported;
        connect(calendar, &CalendarController::pageChanged, this, [&] { reported << calendar->page(); });
        QSignalSpy animated(calendar, &CalendarController::animateToPage);
        QSignalSpy jumped(calendar, &CalendarController::jumpToPage);

        for (int step = 1; step <= 3; ++step) {
            QVERIFY(a.click(QStringLiteral("nextWeek")));
            QTRY_COMPARE(calendar->page(), calendar::basePage + step);
            QCOMPARE(calendar->selectedDay(), today.addDays(7 * step));
            QCOMPARE(calendar->selectedDay().dayOfWeek(), today.dayOfWeek());
        }
        QCOMPARE(reported, QList<int>({5001, 5002, 5003}));
        QCOMPARE(animated.size(), 3);
        QTRY_COMPARE(dayRequests().last(), dayKey(today.addDays(21)));
        QCOMPARE(a.find(QStringLiteral("calendarMonth"))->property("text").toString(),
                 AppDateFormat::monthYear(today.addDays(21)));

        // Three weeks away: animated, passing 5002 and 5001.
        reported.clear();
        QVERIFY(a.click(QStringLiteral("calendarToday")));
        QTRY_COMPARE(calendar->page(), calendar::basePage);
        QCOMPARE(reported, QList<int>({5002, 5001, 5000}));
        QCOMPARE(jumped.size(), 0);
        QCOMPARE(calendar->selectedDay(), today);

        // Four weeks away: a jump, reported once.
        for (int step = 1; step <= 4; ++step) {
            QVERIFY(a.click(QStringLiteral("nextWeek")));
            QTRY_COMPARE(calendar->page(), calendar::basePage + step);
        }
        reported.clear();
        QVERIFY(a.click(QStringLiteral("calendarToday")));
        QTRY_COMPARE(calendar->page(), calendar::basePage);
        QCOMPARE(jumped.size(), 1);
        QCOMPARE(reported, QList<int>({5000}));
        QCOMPARE(calendar->selectedDay(), today);

        // Back one week and tap its Sunday; the next week keeps Sunday.
        QVERIFY(a.click(QStringLiteral("previousWeek")));
        QTRY_COMPARE(calendar->page(), calendar::basePage - 1);
        const QDate sunday = calendar::mondayOf(today).addDays(-1);
        QVERIFY(a.click(a.waitFor(QStringLiteral("weekDay_") + dayKey(sunday))));
        QTRY_COMPARE(calendar->selectedDay(), sunday);
        QVERIFY(a.click(QStringLiteral("nextWeek")));
        QTRY_COMPARE(calendar->page(), calendar::basePage);
        QCOMPARE(calendar->selectedDay(), sunday.addDays(7));
    }

    // Dots on the days the week's counts give bookings, and none on the others.
    void stripDotsFollowTheCounts()
    {
        AppHarness &a = app();
        CalendarController *calendar = openCalendar();
        QVERIFY(calendar);
        const QDate monday = calendar->weekStart();
        QStringList seedDays;
        const int branch = a.service().seed().branches.first().id;
        for (const auto &b : a.service().seed().bookings) {
            const QString key = dayKey(b.startsAt.date());
            if (b.branchId == branch && b.status != test::bookingStatus::cancelled && b.status != test::bookingStatus::noShow
                && b.startsAt.date() >= monday && b.startsAt.date() <= monday.addDays(6) && !seedDays.contains(key))
                seedDays << key;
        }
        seedDays.sort();
        QVERIFY(!seedDays.isEmpty());
        const auto shown = [&] {
            QStringList keys;
            for (int i = 0; i < 7; ++i) {
                const QString key = dayKey(monday.addDays(i));
                QQuickItem *dot = a.find(QStringLiteral("dot_") + key);
                if (dot && dot->isVisible())
                    keys << key;
            }
            return keys;
        };
        QTRY_COMPARE(shown(), seedDays);
    }

    // A chip filters the day by name; a reloaded staff list without that name
    // shows "All" chosen and no filter, and the filter returns with the name.
    void staffFilterFallsBackAndReturns()
    {
        AppHarness &a = app();
        CalendarController *calendar = openCalendar();
        QVERIFY(calendar);
        QTRY_VERIFY(calendar->chipList().size() > 1);
        QVERIFY(calendar->chipList().first().chosen);
        const QList<TimelineBlockRow> blocks = calendar->blockList();
        const int all = int(blocks.size());
        QVERIFY(all > 1);
        // A staff member with some of today's bookings, whose chip the window
        // shows whole (the chip row scrolls sideways; a click can only reach
        // what is in the window).
        QString name;
        int of = 0;
        std::optional<CalendarStaffChip> chip;
        QQuickItem *chipItem = nullptr;
        const qreal windowWidth = a.view().width();
        for (const TimelineBlockRow &b : blocks) {
            const int n = int(
                std::count_if(blocks.cbegin(), blocks.cend(), [&b](const TimelineBlockRow &o) { return o.staff == b.staff; }));
            if (n == all)
                continue;
            for (const CalendarStaffChip &c : calendar->chipList()) {
                if (c.name != b.staff)
                    continue;
                QQuickItem *item = a.waitFor(QStringLiteral("staffChip_") + c.key);
                if (item && item->mapToScene(QPointF(item->width(), 0)).x() <= windowWidth) {
                    name = b.staff;
                    of = n;
                    chip = c;
                    chipItem = item;
                }
            }
            if (chip)
                break;
        }
        QVERIFY2(chip, "today needs bookings of more than one staff member, one of them with a chip in view");
        QVERIFY(a.click(chipItem));
        QTRY_COMPARE(int(calendar->blockList().size()), of);
        QCOMPARE(a.find(QStringLiteral("calendarDayCount"))->property("text").toString(),
                 of == 1 ? QStringLiteral("1 booking") : QString::number(of) + QStringLiteral(" bookings"));

        // The staff list comes back without that name.
        ScriptedReply without;
        without.edit = [name](boost::json::object &reply) {
            boost::json::array kept;
            for (const auto &m : reply.at("data").as_array())
                if (json::text(m.as_object(), "name") != name)
                    kept.push_back(m);
            reply["data"] = kept;
        };
        without.times = 1;
        a.service().script("GET", QStringLiteral("/staff"), without);
        a.container().invalidate(apiStaffProvider);
        QTRY_VERIFY(calendar->chipList().first().chosen);
        QCOMPARE(int(calendar->blockList().size()), all);
        QCOMPARE(calendar->chosenStaff(), name);

        a.container().invalidate(apiStaffProvider);
        QTRY_COMPARE(int(calendar->blockList().size()), of);
        QVERIFY(!calendar->chipList().first().chosen);
    }

    // A busy day on a narrow window: every block inside the timeline's
    // width, never negative, overlapping blocks side by side; a tap opens
    // the booking.
    void busyDayBlocksOpenTheirBooking()
    {
        AppHarness &a = app(QSize(420, 1300));
        CalendarController *calendar = openCalendar();
        QVERIFY(calendar);
        QTRY_VERIFY(calendar->blockList().size() > 1);
        const double width = calendar->timelineWidth();
        QVERIFY(width > 64);
        for (const TimelineBlockRow &b : calendar->blockList()) {
            QVERIFY(b.blockWidth >= 0);
            QVERIFY(b.blockX >= 56);
            QVERIFY(b.blockX + b.blockWidth <= width - 8 + 0.01);
            QVERIFY(b.blockHeight >= 48);
        }
        // The now line's top edge is the current time's place.
        QQuickItem *nowLine = a.find(QStringLiteral("nowLine"));
        QVERIFY(nowLine);
        QCOMPARE(nowLine->x(), 48.0);
        QCOMPARE(nowLine->y(), calendar->nowTop());

        const TimelineBlockRow block = calendar->blockList().first();
        QQuickItem *item = a.waitFor(QStringLiteral("eventBlock_") + block.key);
        QVERIFY(item);
        QVERIFY(a.click(item));
        QVERIFY(a.waitForRoute(QStringLiteral("/bookings/") + block.eventId));

        // Another day: no now line.
        a.router().pop();
        QVERIFY(a.waitForRoute(QStringLiteral("/calendar")));
        calendar->selectDay(dayKey(QDate::currentDate().addDays(1)));
        QTRY_COMPARE(calendar->day()->state(), state::ProviderWatcher::Content);
        QVERIFY(!calendar->showNow());
    }

    // A day seen before, selected again while it is read anew (a status
    // change made every day's list stale), shows its own kept blocks and
    // count until the new list is in: never the blocks of the day it left,
    // which a tap would open under the wrong day.
    void dayVisitedBeforeShowsItsOwnBlocksWhileItReloads()
    {
        AppHarness &a = app();
        CalendarController *calendar = openCalendar();
        QVERIFY(calendar);
        const auto eventIds = [calendar] {
            QStringList ids;
            for (const TimelineBlockRow &b : calendar->blockList())
                ids << b.eventId;
            return ids;
        };
        const QString today = calendar->selectedKey();
        QTRY_VERIFY(!eventIds().isEmpty());
        const QStringList todays = eventIds();
        const QString todaysCount = calendar->countText();

        const QString tomorrow = dayKey(QDate::currentDate().addDays(1));
        calendar->selectDay(tomorrow);
        QTRY_VERIFY(calendar->day()->state() == state::ProviderWatcher::Content && !calendar->day()->refreshing());
        QVERIFY(eventIds() != todays);

        const qsizetype asked = dayRequests().count(tomorrow);
        invalidateAfterStatusChange(a.container(), todays.first());
        QTRY_COMPARE(dayRequests().count(tomorrow), asked + 1); // the followed day at once
        QTRY_VERIFY(!calendar->day()->refreshing());

        // Today's list is read again when it shows; its answer is held back.
        ScriptedReply slow;
        slow.edit = [](boost::json::object &) {};
        slow.delayMs = 3000;
        a.service().script("GET", QStringLiteral("/appointments"), slow);
        const qsizetype todayAsked = dayRequests().count(today);
        calendar->selectDay(today);
        QCOMPARE(calendar->day()->state(), state::ProviderWatcher::Content);
        QVERIFY(calendar->day()->refreshing());
        QCOMPARE(eventIds(), todays);
        QCOMPARE(calendar->countText(), todaysCount);
        QTRY_VERIFY_WITH_TIMEOUT(!calendar->day()->refreshing(), 20000);
        QCOMPARE(dayRequests().count(today), todayAsked + 1);
        QCOMPARE(eventIds(), todays);
    }

    // The skeleton, the error card, the empty day and the timeline exist
    // only while they show: each state builds its own and none of the
    // others, hidden or not.
    void onlyTheShownStatesViewIsBuilt()
    {
        // The timeline reports its width while it is being made: that must
        // not loop back into the condition that made it.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("Binding loop")));
        AppHarness &a = app();
        const QStringList views{QStringLiteral("calendarSkeleton"), QStringLiteral("calendarDayError"),
                                QStringLiteral("calendarEmptyDay"), QStringLiteral("calendarTimelineCard")};
        // Loading lasts until the test lets the failure through.
        const auto gate = std::make_shared<qv::test::ReplyGate>();
        ScriptedReply failure = ScriptedReply::failure(503, QStringLiteral("Down"));
        failure.gate = gate;
        a.service().script("GET", QStringLiteral("/appointments"), failure);
        a.router().go(QStringLiteral("/calendar"));
        QQuickItem *screen = a.waitFor(QStringLiteral("calendarScreen"));
        QVERIFY(screen);
        auto *calendar = screen->property("controller").value<CalendarController *>();
        QVERIFY(calendar);
        QTRY_VERIFY(a.onlyBuilt(views, QStringLiteral("calendarSkeleton")));
        QCOMPARE(calendar->day()->state(), state::ProviderWatcher::Loading);

        gate->open();
        QTRY_VERIFY(a.onlyBuilt(views, QStringLiteral("calendarDayError")));

        // A day without bookings.
        a.service().clearScripts();
        ScriptedReply none;
        none.edit = [](boost::json::object &reply) { reply["data"] = boost::json::array(); };
        a.service().script("GET", QStringLiteral("/appointments"), none);
        QVERIFY(a.click(QStringLiteral("calendarRetry")));
        QTRY_VERIFY(a.onlyBuilt(views, QStringLiteral("calendarEmptyDay")));

        a.service().clearScripts();
        calendar->day()->retry();
        QTRY_VERIFY(a.onlyBuilt(views, QStringLiteral("calendarTimelineCard")));
        QTRY_VERIFY(calendar->blockList().size() > 1);
        QVERIFY(calendar->timelineWidth() > 600); // the new timeline gave the blocks its width
    }

    // Each block builds only the layout its size chose, and another one in
    // its place when the width changes it.
    void blocksBuildOnlyTheirLayout()
    {
        AppHarness &a = app(QSize(420, 1300));
        CalendarController *calendar = openCalendar();
        QVERIFY(calendar);
        QTRY_VERIFY(calendar->blockList().size() > 1);
        // Every layout built under a block, by name.
        const std::function<void(QQuickItem *, QStringList &)> layoutsUnder = [&layoutsUnder](QQuickItem *item,
                                                                                              QStringList &found) {
            for (QQuickItem *child : item->childItems()) {
                if (child->objectName().startsWith(QLatin1String("blockLayout")))
                    found << child->objectName();
                layoutsUnder(child, found);
            }
        };
        const auto eachHasOnlyItsOwn = [&] {
            QSet<int> contents;
            for (const TimelineBlockRow &b : calendar->blockList()) {
                QQuickItem *block = a.find(QStringLiteral("eventBlock_") + b.key);
                QStringList found;
                if (block)
                    layoutsUnder(block, found);
                if (found != QStringList{QStringLiteral("blockLayout") + QString::number(b.content)})
                    return QSet<int>();
                contents << b.content;
            }
            return contents;
        };
        QSet<int> narrow;
        QTRY_VERIFY(!(narrow = eachHasOnlyItsOwn()).isEmpty());

        a.resize(1000);
        QTRY_VERIFY(calendar->timelineWidth() > 600);
        QSet<int> wide;
        QTRY_VERIFY(!(wide = eachHasOnlyItsOwn()).isEmpty());
        QVERIFY2(wide != narrow, "the width changes some block's layout");
    }

    void failedDayRetries()
    {
        AppHarness &a = app();
        ScriptedReply down;
        down.status = 503;
        down.message = QStringLiteral("Down");
        a.service().script("GET", QStringLiteral("/appointments"), down); // the day and the weeks' counts
        a.router().go(QStringLiteral("/calendar"));
        QVERIFY(a.waitFor(QStringLiteral("calendarDayError")));
        const QQuickItem *dot = a.find(QStringLiteral("dot_") + dayKey(QDate::currentDate()));
        QVERIFY(!dot || !dot->isVisible()); // failed counts: no dots
        a.service().clearScripts();
        QVERIFY(a.click(QStringLiteral("calendarRetry")));
        QVERIFY(a.waitFor(QStringLiteral("calendarTimelineCard")));
    }
};

QV_TEST_MAIN(CalendarScreenTest)
#include "tst_calendar_screen.moc"
