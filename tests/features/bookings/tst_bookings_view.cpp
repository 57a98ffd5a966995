// The bookings list's own rules: the filter from a route's text, the sort per
// filter (a total order), the search over the three names, and the date
// groups with their counts and per-group positions.

#include "test_main.h"

#include "features/bookings/presentation/bookings_view.h"

using namespace qv;

// Qt Test stores data-driven columns as QVariant, so the enum needs a metatype before addColumn
// and QFETCH can carry it. The macro specialises a Qt template, so it has to stand at global
// scope, outside the unnamed namespace below.
Q_DECLARE_METATYPE(qv::BookingsFilter)

namespace {
// Fields not set here keep the defaults of BookingItem. The label decides the date group, so
// bookings built without one all fall under "L".
BookingItem booking(const char *id, std::optional<QDateTime> start, const char *label = "L")
{
    BookingItem b;
    b.id = QString::fromLatin1(id);
    b.startsAt = std::move(start);
    b.dateLabel = QString::fromUtf8(label);
    return b;
}

// Two calls for the same day without an hour give equal starts, which the tie tests rely on. Pass
// an hour to order bookings within a day.
QDateTime at(int day, int hour = 10) { return QDateTime(QDate(2025, 3, day), QTime(hour, 0)); }

QString idsOf(const QList<BookingItem> &list)
{
    QStringList ids;
    for (const BookingItem &b : list)
        ids << b.id;
    return ids.join(QLatin1Char(' '));
}

// Flattens headers and bookings into one line so that a single comparison checks order, counts and
// positions together. A header for two bookings reads "[Wed 12 Mar 2]" and its first booking
// "2@0", that is id 2 at position 0.
QString rowsText(const QList<BookingRow> &rows)
{
    QStringList parts;
    for (const BookingRow &r : rows) {
        if (r.kind == BookingRow::Kind::header)
            parts << QStringLiteral("[%1 %2]").arg(r.label).arg(r.count);
        else
            parts << QStringLiteral("%1@%2").arg(r.booking.id).arg(r.indexInGroup);
    }
    return parts.join(QLatin1Char(' '));
}
} // namespace

class BookingsViewTest : public QObject {
    Q_OBJECT
private slots:
    void filterFromText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("present");
        // The filter travels as an int so that rows without a result can hold a plain 0. That 0 is
        // not compared, because the test reads the filter only when one is expected.
        QTest::addColumn<int>("filter");
        QTest::newRow("all") << "all" << true << int(BookingsFilter::all);
        QTest::newRow("cancelled") << "cancelled" << true << int(BookingsFilter::cancelled);
        // Parsing is exact: neither letter case nor surrounding blanks are forgiven, so "Today"
        // and " today" both give no filter although "today" differs from them by one character.
        QTest::newRow("capital letter does not parse") << "Today" << false << 0;
        QTest::newRow("blank around") << " today" << false << 0;
        QTest::newRow("empty") << "" << false << 0;
        QTest::newRow("none") << QString() << false << 0;
    }
    void filterFromText()
    {
        QFETCH(QString, text);
        QFETCH(bool, present);
        QFETCH(int, filter);
        // A null QString stands for a route with no filter text and becomes nullopt, while "" is
        // empty but not null and reaches the parser as a real value. This keeps the last two rows
        // distinct cases.
        const auto parsed = parseBookingsFilter(text.isNull() ? std::nullopt : std::optional<QString>(text));
        QCOMPARE(parsed.has_value(), present);
        if (present)
            QCOMPARE(int(*parsed), filter);
    }

    void sortPerFilter_data()
    {
        QTest::addColumn<BookingsFilter>("filter");
        QTest::addColumn<QString>("order");
        // 11b starts at 11:00 and 11a at 10:00 on the same day, so the time of day counts as well
        // as the date: newest first puts 11b ahead of 11a.
        QTest::newRow("all: newest first, startless last") << BookingsFilter::all << "12 11b 11a 10 x y";
        QTest::newRow("completed: newest first") << BookingsFilter::completed << "12 11b 11a 10 x y";
        QTest::newRow("cancelled: newest first") << BookingsFilter::cancelled << "12 11b 11a 10 x y";
        // This is not the descending order read backwards: that would begin "y x". The dated
        // bookings turn round, while x and y stay at the end in reply order.
        QTest::newRow("today: earliest first, startless last") << BookingsFilter::today << "10 11a 11b 12 x y";
        QTest::newRow("upcoming: earliest first") << BookingsFilter::upcoming << "10 11a 11b 12 x y";
    }
    void sortPerFilter()
    {
        QFETCH(BookingsFilter, filter);
        QFETCH(QString, order);
        // Startless bookings (x, y) come last in reply order, whatever the direction.
        const QList<BookingItem> reply = {booking("x", std::nullopt), booking("10", at(10)),      booking("11a", at(11, 10)),
                                          booking("12", at(12)),      booking("y", std::nullopt), booking("11b", at(11, 11))};
        QCOMPARE(idsOf(sortedBookings(reply, filter)), order);
    }

    void equalStartsKeepReplyOrder()
    {
        // With three equal starts a stable sort is the only thing that keeps "a b c". Sorting
        // upwards and then reversing for the newest-first filters would give "c b a" and fail the
        // first comparison.
        const QList<BookingItem> reply = {booking("a", at(11)), booking("b", at(11)), booking("c", at(11))};
        QCOMPARE(idsOf(sortedBookings(reply, BookingsFilter::all)), QStringLiteral("a b c"));
        QCOMPARE(idsOf(sortedBookings(reply, BookingsFilter::today)), QStringLiteral("a b c"));
    }

    void search_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("ids");
        QTest::newRow("empty keeps all") << ""
                                         << "1 2 3 4";
        QTest::newRow("blanks only keep all") << "   "
                                              << "1 2 3 4";
        // The query is trimmed and matched inside words: booking 1 has it in the client name
        // Eleni, 2 in the staff name Eleftheriou, 3 in the service Tele-consult. Booking 4 has it
        // in no name.
        QTest::newRow("upper case with blanks: any of the three names") << "  ELE "
                                                                        << "1 2 3";
        // Case folding has to work beyond ASCII for this row. The accent is present in both the
        // query and the stored name, so ignoring accents is not tested here.
        QTest::newRow("Greek in any case") << "ΣΟΦΊΑ"
                                           << "2";
        QTest::newRow("note alone never matches") << "coffee"
                                                  << "";
        QTest::newRow("nothing matches") << "zzz"
                                         << "";
    }
    void search()
    {
        QFETCH(QString, query);
        QFETCH(QString, ids);
        QList<BookingItem> list;
        const char *const names[4][3] = {{"Eleni Papa", "Cut", "Maria"},
                                         {"Arben", "Colour", "Σοφία Eleftheriou"},
                                         {"Era", "Tele-consult", "Dritan"},
                                         {"Besnik", "Shave", "Dritan"}};
        // The days rise from 10 to 13 with the ids, so the earliest-first order of the today
        // filter gives "1 2 3 4" and the expected ids can be listed in number order.
        for (int i = 0; i < 4; ++i) {
            BookingItem b = booking(QByteArray::number(i + 1).constData(), at(10 + i));
            b.clientName = QString::fromUtf8(names[i][0]);
            b.serviceName = QString::fromUtf8(names[i][1]);
            b.staffName = QString::fromUtf8(names[i][2]);
            // All four bookings carry this note, so if notes were searched the "coffee" row would
            // return all of them instead of none.
            b.notes = QStringLiteral("Coffee, no sugar");
            list << b;
        }
        BookingsView view;
        view.setBookings(list, BookingsFilter::today);
        view.setQuery(query);
        QCOMPARE(idsOf(view.matching()), ids);
        // A search that removes every booking leaves no rows: the empty block shows.
        QCOMPARE(view.rows().isEmpty(), ids.isEmpty());
    }

    void groupsAfterSorting()
    {
        // Booking 5 has no start and sorts last, after booking 1, yet it shares a label with
        // booking 3. Groups are therefore gathered by label across the whole sorted list, not cut
        // from neighbouring runs, and stand in the order of their first booking.
        const QList<BookingItem> reply = {booking("1", at(10), "Mon 10 Mar"), booking("2", at(12), "Wed 12 Mar"),
                                          booking("3", at(11), "Tue 11 Mar"), booking("4", at(12, 9), "Wed 12 Mar"),
                                          booking("5", std::nullopt, "Tue 11 Mar")};
        BookingsView view;
        view.setBookings(reply, BookingsFilter::all);
        // Each group restarts its positions at 0; the startless booking joins its label's group.
        QCOMPARE(rowsText(view.rows()), QStringLiteral("[Wed 12 Mar 2] 2@0 4@1 [Tue 11 Mar 2] 3@0 5@1 [Mon 10 Mar 1] 1@0"));
        view.setQuery(QStringLiteral("client"));
        // Five bookings plus three headers make the 8 rows.
        QCOMPARE(view.rows().size(), 8); // default names match
        // The new filter reverses the groups and the order inside them: booking 4 at 09:00 now
        // precedes booking 2 at 10:00. Booking 5 still follows 3, since startless bookings come
        // last in either direction.
        view.setBookings(reply, BookingsFilter::today);
        QCOMPARE(rowsText(view.rows()), QStringLiteral("[Mon 10 Mar 1] 1@0 [Tue 11 Mar 2] 3@0 5@1 [Wed 12 Mar 2] 4@0 2@1"));
    }

    // A header key is "h" plus its label and a booking key is "b" plus its id. A repeated id gets
    // a suffix from its second occurrence on, so the two bookings with id 7 give "b7" and "b7#2"
    // and no two rows share a key.
    void keysAreUniqueAndStable()
    {
        const QList<BookingItem> reply = {booking("7", at(10), "Today"), booking("7", at(11), "Today"),
                                          booking("8", at(12), "Tomorrow")};
        BookingsView view;
        view.setBookings(reply, BookingsFilter::today);
        QStringList keys;
        for (const BookingRow &r : view.rows())
            keys << r.key;
        QCOMPARE(keys, (QStringList{"hToday", "b7", "b7#2", "hTomorrow", "b8"}));
    }
};

// The class with Q_OBJECT is defined in this source file, so its generated moc code has to be
// included below, after the class definition.
QV_TEST_MAIN(BookingsViewTest)
#include "tst_bookings_view.moc"
