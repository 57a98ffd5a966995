// The day timeline's geometry: the overlap layout (clusters, first-fit
// columns, order), block places and sizes at a given width (clamped at 0 for
// a crowded cluster in a narrow timeline), the content a block has room for,
// and the clock's time range across midnight.

#include "test_main.h"

#include "features/calendar/data/calendar_mock.h"
#include "features/calendar/presentation/day_timeline.h"

using namespace qv;
using namespace qv::timeline;

namespace {
// All events of the helpers start on this date; one that runs past midnight ends on the 18th.
const QDate day(2026, 12, 17);

// "10:00-11:00" (a start before 08:00 or on the next day is written as such).
CalendarEvent ev(const QString &id, const QString &span)
{
    // The span must hold two HH:mm times with one hyphen between them; parts.at(1) needs the
    // second one to exist.
    const QStringList parts = span.split(QLatin1Char('-'));
    const QTime from = QTime::fromString(parts.at(0), QStringLiteral("HH:mm"));
    const QTime to = QTime::fromString(parts.at(1), QStringLiteral("HH:mm"));
    CalendarEvent e;
    e.id = id;
    e.client = QStringLiteral("Client ") + id;
    e.start = QDateTime(day, from);
    // secsTo between two QTime values knows no date, so it is negative when the end is earlier on
    // the clock. 23:30-00:15 gives -1395 minutes, and adding 1440 makes it 45. Equal times give 0
    // and so become a whole day, which overlapLayout() turns back into 0.
    int minutes = from.secsTo(to) / 60;
    if (minutes <= 0)
        minutes += 24 * 60; // across midnight
    e.durationMinutes = minutes;
    return e;
}

// Ids are the letters a, b, c and so on by position in the input, so the expected texts can name
// an event however the layout reorders it.
QList<CalendarEvent> events(const QStringList &spans)
{
    QList<CalendarEvent> out;
    for (qsizetype i = 0; i < spans.size(); ++i)
        out.append(ev(QString(QChar(char16_t(u'a' + i))), spans.at(i)));
    return out;
}

// "a0/2 b1/2": id, column and column count of each laid-out event, in output order.
QString describe(const QList<LaidOut> &laid)
{
    QStringList parts;
    for (const LaidOut &l : laid)
        parts << QStringLiteral("%1%2/%3").arg(l.event.id).arg(l.column).arg(l.columns);
    return parts.join(QLatin1Char(' '));
}
} // namespace

class DayTimelineTest : public QObject {
    Q_OBJECT
private slots:
    // Events are placed by start, then by longer duration, then by input order, each in the first
    // column that is free. A cluster goes on as long as the next event starts before the latest
    // end so far.
    void overlapLayout_data()
    {
        QTest::addColumn<QStringList>("spans");
        QTest::addColumn<QString>("expected");
        QTest::newRow("none") << QStringList{} << QString();
        // An end equal to the next start is no overlap, so each event is alone in its cluster with
        // one column.
        QTest::newRow("touching: two clusters") << QStringList{"10:00-11:00", "11:00-12:00"} << "a0/1 b0/1";
        // c does not overlap a, but b overlaps both and holds the three in one cluster. At 11:00
        // column 0 is free again, so c goes there and the count stays 2.
        QTest::newRow("chain: column 0 again once free")
            << QStringList{"10:00-11:00", "10:30-11:30", "11:00-12:00"} << "a0/2 b1/2 c0/2";
        // a and c both start at 10:00; the two-hour c goes first and takes column 0. a and then b,
        // which starts as a ends, share column 1.
        QTest::newRow("longer first on a shared start")
            << QStringList{"10:00-10:30", "10:30-11:00", "10:00-12:00"} << "c0/2 a1/2 b1/2";
        QTest::newRow("long over two short ones")
            << QStringList{"09:00-12:00", "09:30-10:00", "10:30-11:00"} << "a0/2 b1/2 c1/2";
        QTest::newRow("equal events keep their order")
            << QStringList{"10:00-11:00", "10:00-11:00", "10:00-11:00"} << "a0/3 b1/3 c2/3";
        QTest::newRow("input order does not matter")
            << QStringList{"14:00-15:00", "09:00-10:00", "09:30-10:30"} << "b0/2 c1/2 a0/1";
        QTest::newRow("crowded: five at once")
            << QStringList{"10:00-11:00", "10:05-11:00", "10:10-11:00", "10:15-11:00", "10:20-11:00"}
            << "a0/5 b1/5 c2/5 d3/5 e4/5";
        // The end has to be compared with its date: as a bare clock time, 00:15 would lie before
        // 23:45 and the two would seem apart.
        QTest::newRow("across midnight overlaps the late one") << QStringList{"23:30-00:15", "23:45-23:55"} << "a0/2 b1/2";
        // An event without length still takes a column of its own when it starts inside another.
        QTest::newRow("zero length inside another") << QStringList{"10:00-11:00", "10:30-10:30"} << "a0/2 b1/2";
    }
    void overlapLayout()
    {
        QFETCH(QStringList, spans);
        QFETCH(QString, expected);
        // A copy that can be changed, since the loop below edits the durations before the layout
        // sees them.
        QList<CalendarEvent> input = events(spans);
        // A zero-length event is written "10:30-10:30"; ev() reads that as a whole day.
        for (CalendarEvent &e : input)
            if (e.durationMinutes == 24 * 60)
                e.durationMinutes = 0;
        // Comparing one text checks order, columns and counts together, and a mismatch prints both
        // layouts in full.
        QCOMPARE(describe(layoutOverlapping(input)), expected);
    }

    // Places and sizes at a width: full width alone, (A - 4(n-1))/n side by
    // side, the least height of 48, a start before 08:00 above the top, and a
    // crowded cluster in a narrow timeline at width 0, never below.
    void blockGeometry_data()
    {
        QTest::addColumn<QStringList>("spans");
        QTest::addColumn<double>("width");
        QTest::addColumn<QList<QList<double>>>("expected"); // x, y, width, height per block

        QTest::newRow("alone") << QStringList{"10:00-11:00"} << 400.0 << QList<QList<double>>{{56, 144, 336, 72}};
        // Each column is (336 - 4) / 2 = 166 wide, so the second one starts at 56 + 166 + 4 = 226.
        // Its 10:30 start lies at 2.5 * 72 = 180.
        QTest::newRow("two columns") << QStringList{"10:00-11:00", "10:30-11:30"} << 400.0
                                     << QList<QList<double>>{{56, 144, 166, 72}, {226, 180, 166, 72}};
        // By the hour scale 30 minutes would be 36 high; the least height raises that to 48.
        QTest::newRow("30 minutes is 48 high")
            << QStringList{"10:00-10:30"} << 400.0 << QList<QList<double>>{{56, 144, 336, 48}};
        // The y is not clamped, unlike the width: 07:30 is half an hour above the top and gives
        // -36.
        QTest::newRow("07:30 above the top, 20:00 below the last row")
            << QStringList{"07:30-08:30", "20:00-21:00"} << 400.0
            << QList<QList<double>>{{56, -36, 336, 72}, {56, 864, 336, 72}};
        QTest::newRow("narrower than 64: width 0")
            << QStringList{"10:00-11:00"} << 50.0 << QList<QList<double>>{{56, 144, 0, 72}};
        // 70 - 64 leaves 6, and (6 - 12) / 4 = -1.5 becomes 0. The gaps of 4 still count, so the
        // blocks start at 56, 60, 64 and 68 instead of falling on one spot.
        QTest::newRow("crowded and narrow: columns clamp at 0")
            << QStringList{"10:00-11:00", "10:00-11:00", "10:00-11:00", "10:00-11:00"} << 70.0
            << QList<QList<double>>{{56, 144, 0, 72}, {60, 144, 0, 72}, {64, 144, 0, 72}, {68, 144, 0, 72}};
    }
    void blockGeometry()
    {
        QFETCH(QStringList, spans);
        QFETCH(double, width);
        QFETCH(QList<QList<double>>, expected);
        const QList<Block> blocks = layoutBlocks(events(spans), width);
        // A failed QCOMPARE leaves the function, so expected.at(i) in the loop cannot run past the
        // end.
        QCOMPARE(blocks.size(), expected.size());
        for (qsizetype i = 0; i < blocks.size(); ++i) {
            const Block &b = blocks.at(i);
            QVERIFY2(b.width >= 0, qPrintable(QString::number(b.width)));
            QCOMPARE(QList<double>({b.x, b.y, b.width, b.height}), expected.at(i));
        }
    }

    // The content by the block's inner size, as the blocks of a day get it.
    void blockContent_data()
    {
        QTest::addColumn<QStringList>("spans");
        QTest::addColumn<double>("width");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("content");
        // The enum goes through the table as int, so the column and the comparison need nothing
        // registered for its type.
        const auto c = [](BlockContent v) { return int(v); };
        QTest::newRow("30 min: one line") << QStringList{"10:00-10:30"} << 400.0 << 0 << c(BlockContent::oneLine);
        QTest::newRow("50 min: two lines") << QStringList{"10:00-10:50"} << 400.0 << 0 << c(BlockContent::twoLines);
        QTest::newRow("65 min: three lines") << QStringList{"10:00-11:05"} << 400.0 << 0 << c(BlockContent::threeLines);
        // Three columns at width 300 are (236 - 8) / 3 = 76 wide, which is under the 120 a compact
        // block needs for its normal content.
        QTest::newRow("compact narrow") << QStringList{"10:00-10:30", "10:00-10:30", "10:00-10:30"} << 300.0 << 1
                                        << c(BlockContent::compactNarrow);
        // Two columns at width 800 are (736 - 4) / 2 = 366 wide, so the height decides as it does
        // for a block on its own.
        QTest::newRow("compact wide enough goes by height")
            << QStringList{"10:00-11:05", "10:00-11:05"} << 800.0 << 1 << c(BlockContent::threeLines);
    }
    void blockContent()
    {
        QFETCH(QStringList, spans);
        QFETCH(double, width);
        QFETCH(int, index);
        QFETCH(int, content);
        QCOMPARE(int(layoutBlocks(events(spans), width).at(index).content), content);
    }

    // The limits belong to the larger content: exactly 120 wide is no longer narrow, 52 high has
    // two lines and 70 has three. The width counts only for compact blocks, and there it is
    // checked before the height, as the row 200 high shows.
    void contentThresholds_data()
    {
        QTest::addColumn<bool>("compact");
        QTest::addColumn<double>("innerWidth");
        QTest::addColumn<double>("innerHeight");
        QTest::addColumn<int>("content");
        QTest::newRow("compact 119 wide") << true << 119.9 << 200.0 << int(BlockContent::compactNarrow);
        QTest::newRow("compact 120 wide") << true << 120.0 << 40.0 << int(BlockContent::oneLine);
        QTest::newRow("not compact, narrow") << false << 10.0 << 40.0 << int(BlockContent::oneLine);
        QTest::newRow("51.9 high") << false << 300.0 << 51.9 << int(BlockContent::oneLine);
        QTest::newRow("52 high") << false << 300.0 << 52.0 << int(BlockContent::twoLines);
        QTest::newRow("69.9 high") << false << 300.0 << 69.9 << int(BlockContent::twoLines);
        QTest::newRow("70 high") << false << 300.0 << 70.0 << int(BlockContent::threeLines);
    }
    void contentThresholds()
    {
        QFETCH(bool, compact);
        QFETCH(double, innerWidth);
        QFETCH(double, innerHeight);
        QFETCH(int, content);
        // Called directly with inner sizes, so the limits can be met to a tenth without finding a
        // duration and width that lead to them.
        QCOMPARE(int(blockContentFor(compact, innerWidth, innerHeight)), content);
    }

    // The range shows clock times only, so 23:30 plus 45 minutes reads 00:15 with no hint of the
    // next day; the end column checks that the date moved on as well.
    void timeRangeAndEnd_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("minutes");
        QTest::addColumn<QString>("range");
        QTest::addColumn<QString>("end");
        QTest::newRow("plain") << "2026-12-17T09:05" << 40 << "09:05 – 09:45"
                               << "2026-12-17T09:45";
        QTest::newRow("across midnight") << "2026-12-17T23:30" << 45 << "23:30 – 00:15"
                                         << "2026-12-18T00:15";
        QTest::newRow("across the year") << "2026-12-31T23:00" << 120 << "23:00 – 01:00"
                                         << "2027-01-01T01:00";
        QTest::newRow("zero length") << "2026-12-17T10:00" << 0 << "10:00 – 10:00"
                                     << "2026-12-17T10:00";
    }
    void timeRangeAndEnd()
    {
        QFETCH(QString, start);
        QFETCH(int, minutes);
        QFETCH(QString, range);
        QFETCH(QString, end);
        CalendarEvent e;
        // The text names no zone, so it is read as local time.
        e.start = QDateTime::fromString(start, Qt::ISODate);
        e.durationMinutes = minutes;
        QCOMPARE(e.timeRange(), range);
        QCOMPARE(e.end().toString(QStringLiteral("yyyy-MM-ddTHH:mm")), end);
    }

    // Both work at 1.2 per minute, topFor from 08:00. 10:15 is 135 minutes later and gives 162,
    // and 90 minutes give 108. heightFor stays at 48 up to 40 minutes, where the scale itself
    // reaches 48.
    void topAndHeight()
    {
        QCOMPARE(topFor(QTime(8, 0)), 0.0);
        QCOMPARE(topFor(QTime(7, 30)), -36.0);
        QCOMPARE(topFor(QTime(20, 0)), 864.0);
        QCOMPARE(topFor(QTime(10, 15, 59)), 162.0); // seconds do not count
        QCOMPARE(heightFor(30), 48.0);
        QCOMPARE(heightFor(0), 48.0);
        QCOMPARE(heightFor(90), 108.0);
    }
};

// The moc include below has to follow the class, because the Q_OBJECT class lives in this .cpp and
// not in a header.
QV_TEST_MAIN(DayTimelineTest)
#include "tst_day_timeline.moc"
