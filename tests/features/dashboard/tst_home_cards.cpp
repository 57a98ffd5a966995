// The rules of the dashboard's cards: durations, the new-customers change,
// the revenue chart (heights, peak, tag), status badges and the live mark's
// timing, the upcoming when-line, the plan texts, the warm-up keys and the
// period choices.

#include "test_main.h"

#include "core/l10n/app_date_format.h"
#include "features/dashboard/application/front_desk_warmup.h"
#include "features/dashboard/presentation/dashboard_controller.h"
#include "features/dashboard/presentation/home_formats.h"

#include <cmath>
#include <limits>

using namespace qv;

namespace {
// The bars carry no label of their own, so layoutChart has to fall back to the weekday names
// passed with them.
QList<RevenueBar> barsOf(const QList<double> &values)
{
    QList<RevenueBar> bars;
    for (double v : values)
        bars.append(RevenueBar{std::nullopt, v});
    return bars;
}

// The time text is fixed at 10:30 whatever the start is. The when-line rows rely on this: a start
// at 9:00 still has to print 10:30, which shows that the line takes the ready text and not the
// hour of startsAt.
HomeAppointment appointment(const QString &status, std::optional<QDateTime> start, int minutes)
{
    HomeAppointment a;
    a.status = status;
    a.startsAt = start;
    a.duration = minutes;
    a.time = QStringLiteral("10:30");
    return a;
}
} // namespace

// Qt Test finds the tests through the private slots, and before each one it runs the slot of the
// same name ending in _data, if there is one. The test then runs once per row. QFETCH looks a
// column up by its name and type, so a renamed column has to change in both slots.
class HomeCardsTest : public QObject {
    Q_OBJECT

private slots:
    // Hours and minutes are each left out when they are zero, except that a total of nothing still
    // reads "0m". For 135 minutes: 2 × 60 leaves 15, hence "2h 15m".
    void duration_data()
    {
        QTest::addColumn<int>("minutes");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << 0 << "0m";
        QTest::newRow("minutes only") << 45 << "45m";
        QTest::newRow("whole hour") << 60 << "1h";
        QTest::newRow("hour and a half") << 90 << "1h 30m";
        QTest::newRow("hours and minutes") << 135 << "2h 15m";
        QTest::newRow("negative reads as zero") << -30 << "0m";
    }
    void duration()
    {
        QFETCH(int, minutes);
        QFETCH(QString, text);
        QCOMPARE(home::duration(minutes), text);
    }

    // Halves round away from zero, also below zero, and exactly (no
    // floating-point drift at .5).
    void changePercent_data()
    {
        // The percentage is the difference over the previous month: 5 after 4 gives 1 / 4 = 25,
        // and 1 after 3 gives -66.67, which rounds to -67. The pill puts a plus before growth, a
        // true minus sign (not a hyphen) before a fall and no sign before zero.
        QTest::addColumn<int>("thisMonth");
        QTest::addColumn<int>("previousMonth");
        QTest::addColumn<bool>("hasChange");
        QTest::addColumn<int>("percent");
        QTest::addColumn<QString>("pill");
        QTest::newRow("growth") << 5 << 4 << true << 25 << "+25%";
        QTest::newRow("fall, rounded down in size") << 1 << 3 << true << -67 << "−67%";
        QTest::newRow("no change") << 4 << 4 << true << 0 << "0%";
        QTest::newRow("half up") << 3 << 8 << true << -63 << "−63%"; // -62.5 → -63
        QTest::newRow("positive half") << 17 << 8 << true << 113 << "+113%"; // 112.5 → 113
        QTest::newRow("negative half -87.5") << 1 << 8 << true << -88 << "−88%";
        QTest::newRow("no previous month") << 5 << 0 << false << 0 << "";
        // An empty current month gives no change at all, not a fall of 100%.
        QTest::newRow("none this month") << 0 << 4 << false << 0 << "";
        QTest::newRow("negative counts") << -2 << 4 << false << 0 << "";
        // The plain result, (2147483647 − 1) × 100 = 214748364600, does not fit an int. The
        // expected value is therefore the largest int, so the multiplication needs a wider type
        // and the result a cap before it is narrowed.
        QTest::newRow("large counts stay exact")
            << std::numeric_limits<int>::max() << 1 << true << std::numeric_limits<int>::max() << "+2147483647%";
    }
    void changePercent()
    {
        QFETCH(int, thisMonth);
        QFETCH(int, previousMonth);
        QFETCH(bool, hasChange);
        QFETCH(int, percent);
        QFETCH(QString, pill);
        const std::optional<int> change = home::changePercent(thisMonth, previousMonth);
        QCOMPARE(change.has_value(), hasChange);
        // The percent and pill of a row without a change are placeholders. They are not compared,
        // and the empty optional must not be dereferenced.
        if (hasChange) {
            QCOMPARE(*change, percent);
            QCOMPARE(home::signedPercent(*change), pill);
        }
    }

    // Heights in the 140-high box (112 for bars): negative and tiny values
    // stand at 4, the peak at 0.82 × 112, nothing above 112 or below 0.
    void barHeight_data()
    {
        // Qt Test checks the type of each streamed value against its column at run time, so whole
        // numbers in these rows are written as 300.0 and not as 300.
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("max");
        QTest::addColumn<double>("room");
        QTest::addColumn<double>("height");
        QTest::newRow("peak") << 300.0 << 300.0 << 112.0 << 0.82 * 112;
        // The height is value / max × 0.82 × room: 100 / 300 × 91.84 is about 30.61.
        QTest::newRow("a third of the peak") << 100.0 << 300.0 << 112.0 << 0.82 * 112 / 3;
        QTest::newRow("tiny stands at 4") << 1.0 << 1000.0 << 112.0 << 4.0;
        QTest::newRow("zero stands at 4") << 0.0 << 300.0 << 112.0 << 4.0;
        QTest::newRow("negative stands at 4") << -50.0 << 300.0 << 112.0 << 4.0;
        // With a maximum of zero or below there is nothing to scale by, so the division has to be
        // skipped and the bar gets the minimum height.
        QTest::newRow("max zero: all 4") << 0.0 << 0.0 << 112.0 << 4.0;
        QTest::newRow("max negative: all 4") << -5.0 << -1.0 << 112.0 << 4.0;
        // Unclamped this would be 1000 / 100 × 91.84 = 918.4, so the room is the upper limit even
        // when the value exceeds the given maximum.
        QTest::newRow("above max is capped at the room") << 1000.0 << 100.0 << 112.0 << 112.0;
        QTest::newRow("negative room clamps to 0") << 100.0 << 100.0 << -20.0 << 0.0;
        // The room wins over the minimum height: with 3 available the bar is 3 high, not 4. The
        // order of the two clamps matters here.
        QTest::newRow("room smaller than the minimum") << 0.0 << 100.0 << 3.0 << 3.0;
        // 1e308 / 1e-308 overflows a double to infinity. The cap has to turn that into the room,
        // so that no infinite height reaches the layout.
        QTest::newRow("huge values stay finite") << 1e308 << 1e-308 << 112.0 << 112.0;
    }
    void barHeight()
    {
        QFETCH(double, value);
        QFETCH(double, max);
        QFETCH(double, room);
        QFETCH(double, height);
        const qreal h = home::barHeight(value, max, room);
        QVERIFY(std::isfinite(h));
        // The tolerance allows for the last bits of a double, since 0.82 × 112 / 3 may be worked
        // out in another order than in the row.
        QVERIFY2(qAbs(h - height) < 1e-9, qPrintable(QString::number(h)));
    }

    void chart_data()
    {
        // A peak of -1 stands for no peak, and it goes together with an empty tag.
        QTest::addColumn<QList<double>>("values");
        QTest::addColumn<int>("peak");
        QTest::addColumn<QString>("tag");
        QTest::newRow("no bars") << QList<double>{} << -1 << "";
        QTest::newRow("all zero: no peak, no tag") << QList<double>{0, 0, 0} << -1 << "";
        // With equal maxima the earlier bar wins, so the search for the peak must use a strict
        // comparison when it goes from left to right.
        QTest::newRow("first of equal maxima") << QList<double>{100, 300, 300} << 1 << "€300";
        QTest::newRow("negative never the peak") << QList<double>{-500, 20, 10} << 1 << "€20";
        QTest::newRow("only negatives: no peak") << QList<double>{-5, -2} << -1 << "";
        QTest::newRow("half rounds away from zero") << QList<double>{12.5, 3} << 0 << "€13";
        // The amount is rounded to whole units and printed without a grouping mark.
        QTest::newRow("below half rounds down") << QList<double>{1234.49} << 0 << "€1234";
        // 1e21 is beyond the range of a 64-bit integer (about 9.2e18), so the tag cannot be made
        // by converting the value to one. It has to be formatted as a double in fixed notation.
        QTest::newRow("huge peak has no exponent") << QList<double>{1e21} << 0 << "€1000000000000000000000";
    }
    void chart()
    {
        QFETCH(QList<double>, values);
        QFETCH(int, peak);
        QFETCH(QString, tag);
        const home::Chart chart = home::layoutChart(barsOf(values), weekDayShortLabels(QStringLiteral("en")),
                                                    QStringLiteral("€"));
        QCOMPARE(chart.bars.size(), values.size());
        QCOMPARE(chart.peakIndex, peak);
        QCOMPARE(chart.peakTag, tag);
        // With a peak of -1 no index matches, so the same loop also checks that no bar is flagged
        // when there is no peak.
        for (qsizetype i = 0; i < chart.bars.size(); ++i) {
            QCOMPARE(chart.bars[i].peak, i == peak);
            QVERIFY(chart.bars[i].height >= home::minBarHeight);
            QVERIFY(chart.bars[i].height <= home::chartBoxHeight - home::chartLabelRow);
        }
        // The peak is scaled against itself, so its height is the same whatever its amount. The
        // guard keeps -1 from being used as an index.
        if (peak >= 0)
            QCOMPARE(chart.bars[peak].height, 0.82 * 112);
    }

    // Nine unlabelled bars: weekday names from Monday for the first seven; a
    // bar's own label wins.
    void chartLabels()
    {
        // Nine bars are two more than there are weekday names, so the last two show what happens
        // past the end of the list: an empty label, and no start over from Monday.
        QList<RevenueBar> bars = barsOf({1, 2, 3, 4, 5, 6, 7, 8, 9});
        bars[2].label = QStringLiteral("W3");
        const QStringList days = weekDayShortLabels(QStringLiteral("en"));
        const home::Chart chart = home::layoutChart(bars, days, QStringLiteral("€"));
        QCOMPARE(chart.bars[0].label, days[0]);
        QCOMPARE(chart.bars[2].label, QStringLiteral("W3"));
        // The own label of the third bar does not shift the names after it; each bar is matched to
        // a day by its position.
        QCOMPARE(chart.bars[6].label, days[6]);
        QCOMPARE(chart.bars[7].label, QString());
        QCOMPARE(chart.bars[8].label, QString());
    }

    void currencySymbol_data()
    {
        // The symbol is what remains of a formatted amount without its digits, separators and
        // spaces, whether it stands before or after the number.
        QTest::addColumn<QString>("formatted");
        QTest::addColumn<bool>("present");
        QTest::addColumn<QString>("symbol");
        QTest::newRow("euro default") << "€0" << true << "€";
        QTest::newRow("grouped amount") << "€1.234,50" << true << "€";
        QTest::newRow("code after a space") << "1 234 ALL" << true << "ALL";
        // The empty text is not passed on. With present set to false the function gets nullopt and
        // answers with the euro sign.
        QTest::newRow("no overview") << "" << false << "€";
    }
    void currencySymbol()
    {
        QFETCH(QString, formatted);
        QFETCH(bool, present);
        QFETCH(QString, symbol);
        QCOMPARE(home::currencySymbolOf(present ? std::optional(formatted) : std::nullopt), symbol);
    }

    // The live mark: from the start (included) to the end (excluded), only
    // for exactly "pending" or "confirmed"; a row a minute after its end is
    // back to its status.
    void liveMark_data()
    {
        // Kinds travel through the table as int and are compared as int, so the enum needs no
        // registration as a column type.
        QTest::addColumn<QString>("status");
        QTest::addColumn<int>("startOffsetMin"); // start relative to now
        QTest::addColumn<int>("duration");
        QTest::addColumn<bool>("hasStart");
        QTest::addColumn<int>("kind");
        using K = home::BadgeKind;
        QTest::newRow("pending, started a minute ago") << "pending" << -1 << 30 << true << int(K::InProgress);
        QTest::newRow("confirmed, starts now") << "confirmed" << 0 << 30 << true << int(K::InProgress);
        // A start 30 minutes ago with a length of 30 ends exactly now, and the end no longer
        // counts as running.
        QTest::newRow("confirmed, ends now") << "confirmed" << -30 << 30 << true << int(K::Confirmed);
        QTest::newRow("confirmed, a minute after its end") << "confirmed" << -31 << 30 << true << int(K::Confirmed);
        QTest::newRow("confirmed, starts in a minute") << "confirmed" << 1 << 30 << true << int(K::Confirmed);
        // Start and end fall together here, so no moment is at or after the start and still before
        // the end.
        QTest::newRow("zero length is never running") << "confirmed" << 0 << 0 << true << int(K::Confirmed);
        // The appointment is running, yet the capital letter keeps it from being marked as live,
        // because the status is matched exactly.
        QTest::newRow("letter case differs") << "Confirmed" << -1 << 30 << true << int(K::Confirmed);
        // The offset is unused in this row: hasStart is false, so the appointment gets no start
        // and its own status decides.
        QTest::newRow("pending without start") << "pending" << 0 << 30 << false << int(K::Pending);
        // The time is running here too, but a finished appointment keeps its own badge.
        QTest::newRow("completed while its time runs") << "completed" << -1 << 30 << true << int(K::Completed);
        QTest::newRow("no-show") << "no_show" << -90 << 30 << true << int(K::NoShow);
        QTest::newRow("cancelled") << "cancelled" << 60 << 30 << true << int(K::Cancelled);
        QTest::newRow("unknown word reads as confirmed") << "rescheduled" << 60 << 30 << true << int(K::Confirmed);
    }
    void liveMark()
    {
        QFETCH(QString, status);
        QFETCH(int, startOffsetMin);
        QFETCH(int, duration);
        QFETCH(bool, hasStart);
        QFETCH(int, kind);
        // A fixed moment instead of the system clock keeps the boundary rows exact: the end of a
        // 30-minute appointment that began at 10:30 is 11:00 to the second.
        const QDateTime now(QDate(2026, 3, 14), QTime(11, 0));
        const HomeAppointment a = appointment(status, hasStart ? std::optional(now.addSecs(startOffsetMin * 60)) : std::nullopt,
                                              duration);
        QCOMPARE(int(home::badgeKind(a, now)), kind);
    }

    void badgeLooks_data()
    {
        // The colours are compared as names, not as colour values. No-show and cancelled share the
        // red pair, so the label alone tells them apart.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("background");
        QTest::addColumn<QString>("foreground");
        using K = home::BadgeKind;
        QTest::newRow("in progress") << int(K::InProgress) << "In progress"
                                     << "greenSoft"
                                     << "green";
        QTest::newRow("pending") << int(K::Pending) << "Pending"
                                 << "orangeSoft"
                                 << "orange";
        QTest::newRow("completed") << int(K::Completed) << "Completed"
                                   << "muted"
                                   << "textMuted";
        QTest::newRow("no-show") << int(K::NoShow) << "No-show"
                                 << "redSoft"
                                 << "red";
        QTest::newRow("cancelled") << int(K::Cancelled) << "Cancelled"
                                   << "redSoft"
                                   << "red";
        QTest::newRow("confirmed") << int(K::Confirmed) << "Confirmed"
                                   << "blueSoft"
                                   << "blue";
    }
    void badgeLooks()
    {
        QFETCH(int, kind);
        QFETCH(QString, label);
        QFETCH(QString, background);
        QFETCH(QString, foreground);
        const auto k = home::BadgeKind(kind);
        QCOMPARE(home::badgeLabel(k), label);
        QCOMPARE(home::badgeBackground(k), background);
        QCOMPARE(home::badgeForeground(k), foreground);
    }

    // "Tomorrow" by calendar date, across month and year ends.
    void whenLine_data()
    {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QDateTime>("start");
        QTest::addColumn<QString>("line");
        // An invalid QDateTime in the table stands for no start; the test turns it into an empty
        // optional before it builds the appointment.
        QTest::newRow("no start: the time alone") << QDate(2026, 3, 14) << QDateTime() << "10:30";
        QTest::newRow("tomorrow") << QDate(2026, 3, 14) << QDateTime(QDate(2026, 3, 15), QTime(9, 0)) << "Tomorrow · 10:30";
        // Five minutes past midnight already counts as tomorrow, and so does 23:00 in the next
        // row. What decides is the date, not the number of hours ahead.
        QTest::newRow("tomorrow across the year")
            << QDate(2026, 12, 31) << QDateTime(QDate(2027, 1, 1), QTime(0, 5)) << "Tomorrow · 10:30";
        QTest::newRow("tomorrow across the month")
            << QDate(2026, 2, 28) << QDateTime(QDate(2026, 3, 1), QTime(23, 0)) << "Tomorrow · 10:30";
        QTest::newRow("the day after") << QDate(2026, 3, 14) << QDateTime(QDate(2026, 3, 16), QTime(9, 0))
                                       << "Mon 16 Mar · 10:30";
        // There is no word for today: an appointment on the same day gets its weekday and date
        // like one further ahead.
        QTest::newRow("today itself is a date")
            << QDate(2026, 3, 14) << QDateTime(QDate(2026, 3, 14), QTime(18, 0)) << "Sat 14 Mar · 10:30";
    }
    void whenLine()
    {
        QFETCH(QDate, today);
        QFETCH(QDateTime, start);
        QFETCH(QString, line);
        const HomeAppointment a = appointment(QStringLiteral("confirmed"),
                                              start.isValid() ? std::optional(start) : std::nullopt, 30);
        QCOMPARE(home::whenLine(a, today, QStringLiteral("en")), line);
    }

    void plan_data()
    {
        // Plan names are compared without surrounding blanks and without regard to case. A name of
        // nothing but blanks counts as no plan, and Growth is the one plan here with its own
        // subtitle.
        QTest::addColumn<QVariant>("plan"); // null: none
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("subtitle");
        const QString other = QStringLiteral("See your plan, invoices and WhatsApp messages.");
        QTest::newRow("none") << QVariant() << "You're on Free Plan" << other;
        QTest::newRow("blank") << QVariant(QStringLiteral("   ")) << "You're on Free Plan" << other;
        QTest::newRow("PRO with blanks") << QVariant(QStringLiteral("  PRO ")) << "You're on Pro Plan" << other;
        QTest::newRow("growth") << QVariant(QStringLiteral("growth")) << "You're on Growth Plan"
                                << "Manage billing & invoices";
        QTest::newRow("Growth in capitals") << QVariant(QStringLiteral("GROWTH")) << "You're on Growth Plan"
                                            << "Manage billing & invoices";
    }
    void plan()
    {
        QFETCH(QVariant, plan);
        QFETCH(QString, title);
        QFETCH(QString, subtitle);
        // A null QVariant becomes nullopt, while the blank name is not null and reaches the
        // functions as text, so they have to trim it themselves.
        const std::optional<QString> p = plan.isNull() ? std::nullopt : std::optional(plan.toString());
        QCOMPARE(home::planTitle(p), title);
        QCOMPARE(home::planSubtitle(p), subtitle);
    }

    // The same name always gets the same colour; the palette keeps its
    // first-use shades.
    void avatarColours()
    {
        // The number 3105 comes from the character codes: 97 for "a" times 31, plus 98 for "b".
        // Its remainder by 6 is 3, the index expected in the palette.
        const QColor first = home::avatarColor(QStringLiteral("ab"));
        QCOMPARE(first, home::avatarPalette().at(3)); // 3105 % 6
        // An empty name adds up to 0 and so gets the first colour.
        QCOMPARE(home::avatarColor(QString()), home::avatarPalette().at(0));
        // Size and order are part of the rule, because the index is a remainder by the size.
        // Adding, removing or moving a shade would give existing names another colour.
        QCOMPARE(home::avatarPalette().size(), 6);
        QCOMPARE(home::avatarPalette().at(2), QColor(0xFFEC4899));
        QCOMPARE(home::avatarPalette().at(5), QColor(0xFF6366F1));
    }

    // Day keys from the local date; Monday by calendar days.
    void warmUpKeys_data()
    {
        // Both keys are ISO dates (year, month, day), and a Monday is its own week start.
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QString>("day");
        QTest::addColumn<QString>("monday");
        QTest::newRow("a Friday") << QDate(2025, 3, 7) << "2025-03-07"
                                  << "2025-03-03";
        QTest::newRow("a Monday") << QDate(2025, 3, 3) << "2025-03-03"
                                  << "2025-03-03";
        // A Sunday closes its week, so its Monday lies six days back: 1 June leads to 26 May.
        QTest::newRow("a Sunday, Monday in the month before") << QDate(2025, 6, 1) << "2025-06-01"
                                                              << "2025-05-26";
        // 2 January 2027 is a Saturday; five days back is 28 December, so the year in the key has
        // to change as well.
        QTest::newRow("Monday in the year before") << QDate(2027, 1, 2) << "2027-01-02"
                                                   << "2026-12-28";
        // In much of Europe this Sunday lasts 25 hours. Stepping back six calendar days gives the
        // 19th however long the days are.
        QTest::newRow("after the autumn clock change") << QDate(2026, 10, 25) << "2026-10-25"
                                                       << "2026-10-19";
    }
    void warmUpKeys()
    {
        QFETCH(QDate, today);
        QFETCH(QString, day);
        QFETCH(QString, monday);
        const FrontDeskWarmUpKeys keys = frontDeskWarmUpKeys(today);
        QCOMPARE(keys.dayKey, day);
        QCOMPARE(keys.weekMondayKey, monday);
        // The filters and the empty client search are the same for any day in the table; the date
        // affects just the two date keys.
        QCOMPARE(keys.todayFilter, QStringLiteral("today"));
        QCOMPARE(keys.upcomingFilter, QStringLiteral("upcoming"));
        QCOMPARE(keys.clientSearch, QString());
    }

    void arrangement_data()
    {
        // The limits are 840 for two columns and 720 for the figures in one row, both inclusive.
        // From 720 up to 840 the page has one column but still keeps the figures in one row.
        QTest::addColumn<double>("width");
        QTest::addColumn<bool>("twoColumns");
        QTest::addColumn<bool>("statsOneRow");
        QTest::newRow("839") << 839.0 << false << true;
        QTest::newRow("840") << 840.0 << true << true;
        QTest::newRow("720") << 720.0 << false << true;
        QTest::newRow("719") << 719.0 << false << false;
    }
    void arrangement()
    {
        QFETCH(double, width);
        QFETCH(bool, twoColumns);
        QFETCH(bool, statsOneRow);
        QCOMPARE(DashboardController::twoColumns(width), twoColumns);
        QCOMPARE(DashboardController::statsInOneRow(width), statsOneRow);
    }

    // A label that wraps at word boundaries keeps its size while its widest
    // word fits; else the largest size at which that word fits, down to the
    // floor. Widths are given as a share of the widest word at full size.
    void wordFit_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("share");
        QTest::addColumn<double>("minFactor");
        QTest::addColumn<QString>("expect"); // own, fitted or floor
        QTest::newRow("room to spare") << QStringLiteral("Record payment") << 1.5 << 0.8 << "own";
        QTest::newRow("widest word just fits") << QStringLiteral("Καταχώρηση πληρωμής") << 1.0 << 0.8 << "own";
        // The expected size is near 0.92 × 24 = 22 pixels, well above the floor of ceil(24 × 0.7)
        // = 17, so this row tests the fitting and not the limit.
        QTest::newRow("a little short") << QStringLiteral("Καταχώρηση πληρωμής") << 0.92 << 0.7 << "fitted";
        QTest::newRow("one long word") << QStringLiteral("Δημιουργία") << 0.88 << 0.7 << "fitted";
        // The word would need about 0.4 × 24 = 9.6 pixels, but the floor is ceil(24 × 0.8) = 20,
        // so the size stops there.
        QTest::newRow("far too narrow") << QStringLiteral("Regjistro pagesën") << 0.4 << 0.8 << "floor";
        // A width of zero means the label has not been laid out yet. It keeps its full size
        // instead of dropping to the floor.
        QTest::newRow("no width yet") << QStringLiteral("Shto klient") << 0.0 << 0.8 << "own";
    }
    void wordFit()
    {
        QFETCH(QString, text);
        QFETCH(double, share);
        QFETCH(double, minFactor);
        QFETCH(QString, expect);
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(24);
        font.setWeight(QFont::DemiBold);
        // The width is measured with the same font the test uses, so the shares hold even where
        // another font replaces the named one.
        const qreal width = share * home::widestWord(text, font);
        const int px = DashboardController::wordFitPixelSize(text, font, width, minFactor);
        // Rounded up, so that a whole pixel size never goes below the given share: 24 × 0.7 = 16.8
        // becomes 17.
        const int floor = int(std::ceil(24 * minFactor));
        QFont at = font;
        at.setPixelSize(px);
        QFont larger = font;
        larger.setPixelSize(px + 1);
        if (expect == QLatin1String("own")) {
            QCOMPARE(px, 24);
        } else if (expect == QLatin1String("floor")) {
            QCOMPARE(px, floor);
            // The floor is kept even though the widest word still does not fit at that size.
            QVERIFY(home::widestWord(text, at) > width);
        } else {
            // Strictly between the two limits, so neither the full size nor the floor can pass for
            // a fitted one.
            QVERIFY(px < 24 && px > floor);
            QVERIFY(home::widestWord(text, at) <= width + 0.5);
            // One pixel more would no longer fit, which proves that the result is the largest size
            // and not merely one that fits. Both checks allow the same half pixel.
            QVERIFY(home::widestWord(text, larger) > width + 0.5);
        }
        // A text of blanks has no words, so its widest word measures zero.
        QCOMPARE(home::widestWord(QStringLiteral("  "), font), 0.0);
    }

    // A header's text button drops under the title once the row cannot hold
    // the title (with its pill) whole and the button at its narrowest.
    void buttonBelowTitle_data()
    {
        QTest::addColumn<double>("row");
        QTest::addColumn<double>("leading");
        QTest::addColumn<double>("button");
        QTest::addColumn<bool>("below");
        QTest::newRow("room to spare") << 300.0 << 120.0 << 80.0 << false;
        // The title, the button and the gap of 16 add up to 120 + 80 + 16 = 216. An exact fit
        // stays on one row, and 215 moves the button down.
        QTest::newRow("exactly enough") << 216.0 << 120.0 << 80.0 << false;
        QTest::newRow("one pixel short") << 215.0 << 120.0 << 80.0 << true;
        // 230 + 60 + 16 = 306 is more than the 282 available, although the button itself is
        // narrow.
        QTest::newRow("a long title") << 282.0 << 230.0 << 60.0 << true;
    }
    void buttonBelowTitle()
    {
        QFETCH(double, row);
        QFETCH(double, leading);
        QFETCH(double, button);
        QFETCH(bool, below);
        QCOMPARE(DashboardController::buttonBelowTitle(row, leading, button, 16), below);
    }

    // The period sheet's answer: the first period with that label becomes
    // the card's; the current one, an unknown label or none change nothing.
    void pickPeriod_data()
    {
        // The sheet answers with the visible label, while the card stores a short key such as
        // "week" or "last30". Rows that change nothing expect the key the card starts with: today,
        // week or month.
        QTest::addColumn<int>("card");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("period");
        using C = DashboardController;
        QTest::newRow("hero: this week") << int(C::Hero) << "This week"
                                         << "week";
        QTest::newRow("hero: today again") << int(C::Hero) << "Today"
                                           << "today";
        // The overview card does offer this label, but the hero card does not. The label is looked
        // up among the periods of the given card, not among those of all cards.
        QTest::newRow("hero: unknown label") << int(C::Hero) << "Last 30 days"
                                             << "today";
        QTest::newRow("hero: dismissed") << int(C::Hero) << ""
                                         << "today";
        QTest::newRow("overview: last 30 days") << int(C::Overview) << "Last 30 days"
                                                << "last30";
        QTest::newRow("overview: this year is not offered") << int(C::Overview) << "This year"
                                                            << "week";
        QTest::newRow("ranking: this year") << int(C::Ranking) << "This year"
                                            << "year";
        QTest::newRow("ranking: current") << int(C::Ranking) << "This month"
                                          << "month";
    }
    void pickPeriod()
    {
        QFETCH(int, card);
        QFETCH(QString, label);
        QFETCH(QString, period);
        // A new controller for each row keeps the starting periods, so a pick in one row cannot
        // carry over into the next.
        DashboardController controller;
        const auto c = DashboardController::PeriodCard(card);
        controller.pickPeriod(c, label);
        QCOMPARE(controller.periodOf(c), period);
    }

    // Each card has its own choices, and the order counts because it is the order of the list. The
    // hero's overline and live flag follow its chosen period, so they are read again after the
    // pick.
    void periodLabels()
    {
        DashboardController controller;
        QCOMPARE(controller.periodLabels(DashboardController::Hero),
                 QStringList({"Today", "This week", "This month", "This year"}));
        QCOMPARE(controller.periodLabels(DashboardController::Overview),
                 QStringList({"This week", "This month", "Last 30 days"}));
        QCOMPARE(controller.periodLabels(DashboardController::Ranking), QStringList({"This week", "This month", "This year"}));
        QCOMPARE(controller.hero().overline, QStringLiteral("TODAY REVENUE"));
        QVERIFY(controller.hero().live);
        controller.pickPeriod(DashboardController::Hero, QStringLiteral("This week"));
        QCOMPARE(controller.hero().overline, QStringLiteral("THIS WEEK REVENUE"));
        QVERIFY(!controller.hero().live);
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so the output of moc has to be included here,
// after the class. Without it the meta-object would be undefined and the program would not link.
QV_TEST_MAIN(HomeCardsTest)
#include "tst_home_cards.moc"
