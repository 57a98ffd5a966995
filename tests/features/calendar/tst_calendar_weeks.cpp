// The calendar's week arithmetic in calendar days (checked in the
// Europe/Athens zone, around both daylight-saving changes), the events built
// from a day's bookings (start fallbacks, colours, order) and the staff
// filter that falls back to "All" without forgetting the choice.

#include "test_main.h"

#include "features/calendar/presentation/calendar_weeks.h"

#include <cstdlib>
#include <ctime>

using namespace qv;
using namespace qv::calendar;

namespace {
// A text that does not fit the pattern gives an invalid QDate rather than an error, so a mistyped
// date in a row shows up only as a failed comparison.
QDate d(const char *text) { return QDate::fromString(QString::fromLatin1(text), QStringLiteral("yyyy-MM-dd")); }

// The name doubles as the id, so two members made with the same name differ in nothing but their
// colour.
StaffMember member(const QString &name, QRgb color)
{
    StaffMember m;
    m.id = name;
    m.name = name;
    m.color = color;
    return m;
}

// With start left as std::nullopt, toEvents has to work out the start from the time text; with a
// start given, time can stay empty.
BookingItem booking(const QString &id, const QString &staff, std::optional<QDateTime> start, const QString &time = {})
{
    BookingItem b;
    b.id = id;
    b.staffName = staff;
    b.startsAt = start;
    b.time = time;
    // No staff list in these tests uses this colour, so an event that carries it must have taken
    // it from the booking.
    b.staffColor = 0xFF111111;
    return b;
}
} // namespace

// Qt Test runs each slot whose name has a matching _data slot once per row of that table; QFETCH
// finds a column by its name and type, so the two must agree.
class CalendarWeeksTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this once before the first test slot, so the zone is set before any local
    // date-time is built in a test.
    void initTestCase()
    {
        // Weeks that hold a daylight-saving change: a fixed number of hours would lose a day.
        qputenv("TZ", "Europe/Athens");
        // qputenv changes only the environment; tzset makes the C library read TZ again.
        tzset();
    }

    // Weeks start on Monday, so a Sunday belongs to the Monday six days before it: 2026-12-20
    // gives 2026-12-14. 2027-01-01 is a Friday, and its week starts in the old year.
    void weeks_data()
    {
        QTest::addColumn<QDate>("day");
        QTest::addColumn<QDate>("monday");
        QTest::newRow("a Monday") << d("2026-12-14") << d("2026-12-14");
        QTest::newRow("a Sunday") << d("2026-12-20") << d("2026-12-14");
        QTest::newRow("across the year") << d("2027-01-01") << d("2026-12-28");
        QTest::newRow("spring change Sunday") << d("2026-03-29") << d("2026-03-23");
        QTest::newRow("autumn change Sunday") << d("2026-10-25") << d("2026-10-19");
        QTest::newRow("after the autumn change") << d("2026-10-26") << d("2026-10-26");
    }
    void weeks()
    {
        QFETCH(QDate, day);
        QFETCH(QDate, monday);
        QCOMPARE(mondayOf(day), monday);
        // The pager's numbering round-trips for weeks on either side of a change.
        for (const QDate &base : {d("2026-03-16"), d("2026-10-12"), d("2026-12-14")}) {
            // Every base is a Monday, as is monday, so the distance is a whole number of weeks and
            // the division by 7 below drops nothing. From base 2026-12-14 to 2026-12-28 is 14
            // days, page basePage + 2; from base 2026-10-12 back to 2026-03-23 is -203 days,
            // basePage - 29.
            const int page = pageForWeek(base, monday);
            QCOMPARE(weekForPage(base, page), monday);
            QCOMPARE(page - basePage, int(base.daysTo(monday) / 7));
        }
        // The same weekday in the next and the previous week.
        QCOMPARE(sameWeekday(monday.addDays(7), day), day.addDays(7));
        // For Sunday 2026-12-20 the previous week starts on 2026-12-07 and the expected day is
        // Sunday 2026-12-13.
        QCOMPARE(sameWeekday(monday.addDays(-7), day), day.addDays(-7));
    }

    // The strip of the autumn-change week runs Monday to Sunday, seven keys.
    void changeWeekHasSevenDays()
    {
        // The Sunday of this week has 25 hours. Steps of 24 hours from Monday midnight would still
        // be on that Sunday after seven of them, while addDays counts dates and has no clock to
        // shift.
        const QDate monday = d("2026-10-19");
        QStringList keys;
        for (int i = 0; i < 7; ++i)
            keys << dayKey(monday.addDays(i));
        // Keys are ISO dates; the seventh one being the 25th shows that no day was repeated or
        // skipped on the way.
        QCOMPARE(keys.last(), QStringLiteral("2026-10-25"));
        QCOMPARE(weekForPage(d("2026-10-12"), basePage + 2), d("2026-10-26"));
        QCOMPARE(pageForWeek(d("2026-10-26"), d("2026-10-19")), basePage - 1);
    }

    // Hour and minute fall back separately: an unreadable or impossible hour becomes 9, an
    // unreadable or missing minute becomes 0.
    void startFallbacks_data()
    {
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("start");
        QTest::newRow("hour and minute") << "14:35"
                                         << "14:35";
        QTest::newRow("no colon") << "half past"
                                  << "09:00";
        QTest::newRow("minutes unreadable") << "11:xx"
                                            << "11:00";
        QTest::newRow("no minutes") << "16"
                                    << "16:00";
        // Only the hour is replaced here; the readable minute 10 is kept, which gives 09:10 and
        // not 09:00.
        QTest::newRow("hour out of range") << "27:10"
                                           << "09:10";
        QTest::newRow("empty") << ""
                               << "09:00";
    }
    void startFallbacks()
    {
        QFETCH(QString, time);
        QFETCH(QString, start);
        // The day the clocks go back. A start counted as nine elapsed hours from midnight would
        // read 08:00, so the rows also show that the start is a wall-clock time.
        const QDate day = d("2026-10-25");
        const QList<CalendarEvent> events = toEvents({booking("1", "A", std::nullopt, time)}, day, {});
        QCOMPARE(events.size(), 1);
        QCOMPARE(events.first().start.date(), day);
        QCOMPARE(events.first().start.toString(QStringLiteral("HH:mm")), start);
    }

    // Sorted by start (stable); colour from the last member of the name, else the booking's own.
    void eventsFromBookings()
    {
        const QDate day = d("2026-12-17");
        // Two members share a name on purpose: events take the colour of the second Anna, while
        // chipColor below takes that of the first.
        const QList<StaffMember> staff = {member("Anna", 0xFF0000AA), member("Anna", 0xFF0000BB), member("Lea", 0xFF00CC00)};
        const QList<BookingItem> bookings = {
            booking("late", "Anna", QDateTime(day, QTime(15, 0))),
            booking("first", "Nobody", QDateTime(day, QTime(9, 0))),
            booking("timeOnly", "Lea", std::nullopt, "12:00"),
            booking("sameAsLate", "Lea", QDateTime(day, QTime(15, 0))),
        };
        const QList<CalendarEvent> events = toEvents(bookings, day, staff);
        QStringList order;
        for (const CalendarEvent &e : events)
            order << e.id;
        // The 12:00 parsed from text sorts among the real start times, and the two bookings at
        // 15:00 stay in the order they were given.
        QCOMPARE(order, QStringList({"first", "timeOnly", "late", "sameAsLate"}));
        QCOMPARE(events.at(0).color, QRgb(0xFF111111));
        QCOMPARE(events.at(2).color, QRgb(0xFF0000BB));
        QCOMPARE(chipColor(QStringLiteral("Anna"), staff), std::optional<QRgb>(0xFF0000AA));
        // An unknown name gives no colour at all, so the caller can tell it apart from a member
        // with a colour.
        QCOMPARE(chipColor(QStringLiteral("Zoe"), staff), std::nullopt);
    }

    // A chosen name that the staff list no longer has counts as "All" until it comes back.
    void staffFilterFallsBack_data()
    {
        // chosen is what the user picked, effective is the name the filter really uses, and kept
        // counts the events left out of three, two for Anna and one for Lea.
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QStringList>("staffNames");
        QTest::addColumn<QString>("effective");
        QTest::addColumn<int>("kept");
        QTest::newRow("all") << "All" << QStringList{"Anna", "Lea"} << "All" << 3;
        QTest::newRow("a name") << "Lea" << QStringList{"Anna", "Lea"} << "Lea" << 1;
        QTest::newRow("name gone") << "Lea" << QStringList{"Anna"} << "All" << 3;
        QTest::newRow("staff not loaded") << "Lea" << QStringList{} << "All" << 3;
        // The word "All" wins over a member of that name, so all three events stay.
        QTest::newRow("a member named All") << "All" << QStringList{"All", "Anna"} << "All" << 3;
        // A member without bookings is still a valid choice: the result is an empty list, not a
        // fall back to "All".
        QTest::newRow("nobody's bookings") << "Zoe" << QStringList{"Zoe"} << "Zoe" << 0;
    }
    void staffFilterFallsBack()
    {
        QFETCH(QString, chosen);
        QFETCH(QStringList, staffNames);
        QFETCH(QString, effective);
        QFETCH(int, kept);
        QList<StaffMember> staff;
        for (const QString &n : staffNames)
            staff << member(n, 0xFF000000);
        // "All" is put in front without removing duplicates, so a member named All makes the word
        // appear twice.
        QCOMPARE(staffChipNames(staff), QStringList{"All"} + staffNames);
        QCOMPARE(effectiveStaff(chosen, staff), effective);
        const QDate day = d("2026-12-17");
        const QList<CalendarEvent> events = toEvents({booking("1", "Anna", QDateTime(day, QTime(9, 0))),
                                                      booking("2", "Lea", QDateTime(day, QTime(10, 0))),
                                                      booking("3", "Anna", QDateTime(day, QTime(11, 0)))},
                                                     day, staff);
        // The filter gets the effective name, not the chosen one; with the chosen "Lea" the row
        // "name gone" would keep one event instead of three.
        QCOMPARE(filterByStaff(events, effective).size(), kept);
    }
};

// The class with Q_OBJECT is defined in this .cpp, so the moc output has to be included after it
// for its meta-object code to be built.
QV_TEST_MAIN(CalendarWeeksTest)
#include "tst_calendar_weeks.moc"
