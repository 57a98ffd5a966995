// The number inside a text, its rendering at other values, and the count-up
// state that decides what is on display.

#include "test_main.h"

#include "core/motion/count_up.h"
#include "core/motion/motion_curves.h"

#include <QSignalSpy>

using qv::motion::Num;

// Checks the count-up from the text inwards: Num::parse splits a text into prefix, number and
// suffix and notes its separators, render writes another value in that same shape, and
// CountUpCounter uses both to decide what is on display. No timer takes part; the tests play the
// animation's role by calling setProgress themselves, from the 0 that a new text starts at up to
// 1. The table tests pair each slot with the _data slot of the same name.
class CountUpTest : public QObject {
    Q_OBJECT

private slots:
    void parse_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("found");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("suffix");
        // QTest checks the type of every value streamed into a row, so the zeros for this column
        // are written 0.0; a plain 0 would be an int and stop the test.
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("decimalSeparator");
        QTest::addColumn<QString>("groupSeparator");

        QTest::newRow("euro, comma decimals") << "€1.234,56" << true << "€"
                                              << "" << 1234.56 << 2 << ","
                                              << ".";
        // A space counts as a group separator only between digits: the one before "bookings" has
        // no digit after it and opens the suffix.
        QTest::newRow("space groups, word after") << "1 234 bookings" << true << ""
                                                  << " bookings" << 1234.0 << 0 << ""
                                                  << " ";
        QTest::newRow("colon ends the run") << "10:30" << true << ""
                                            << ":30" << 10.0 << 0 << ""
                                            << "";
        QTest::newRow("no number") << "—" << false << ""
                                   << "" << 0.0 << 0 << ""
                                   << "";
        QTest::newRow("empty") << "" << false << ""
                               << "" << 0.0 << 0 << ""
                               << "";
        QTest::newRow("zero") << "€0" << true << "€"
                              << "" << 0.0 << 0 << ""
                              << "";
        // A single separator is ambiguous, and the digits after it decide: three make a group, so
        // this is 1234, while the single digit in "1,5" makes a decimal.
        QTest::newRow("three digits after a stop are a group") << "1.234" << true << ""
                                                               << "" << 1234.0 << 0 << ""
                                                               << ".";
        QTest::newRow("one decimal with a comma") << "1,5" << true << ""
                                                  << "" << 1.5 << 1 << ","
                                                  << "";
        QTest::newRow("single digit") << "Step 7 of 9" << true << "Step "
                                      << " of 9" << 7.0 << 0 << ""
                                      << "";
        // The no-break space is reported as itself, not as a plain space, so that a rendered
        // number can be written with the character the text used.
        QTest::newRow("no-break space groups") << QString::fromUtf8("1\u00A0234,5 €") << true << "" << QString::fromUtf8(" €")
                                               << 1234.5 << 1 << "," << QString(QChar(0x00A0));
        QTest::newRow("trailing stop is not part of it") << "Total: 42." << true << "Total: "
                                                         << "." << 42.0 << 0 << ""
                                                         << "";
        // The group separator is removed wherever it stands, also where it is
        // the decimal separator too.
        QTest::newRow("stops on both sides") << "12.345.67" << true << ""
                                             << "" << 1234567.0 << 2 << "."
                                             << ".";
        QTest::newRow("commas on both sides") << "1,234,56" << true << ""
                                              << "" << 123456.0 << 2 << ","
                                              << ",";
        QTest::newRow("comma groups, stop decimals") << "$1,234,567.5" << true << "$"
                                                     << "" << 1234567.5 << 1 << "."
                                                     << ",";
        QTest::newRow("space groups, comma decimals") << "1 234 567,89 Lek" << true << ""
                                                      << " Lek" << 1234567.89 << 2 << ","
                                                      << " ";
        // Three digits after the comma do not read as decimals, and a stop and a comma cannot both
        // be the group separator, so the whole text counts as holding no number.
        QTest::newRow("mixed separators without decimals") << "1.234,567" << false << ""
                                                           << "" << 0.0 << 0 << ""
                                                           << "";
        // The value is 5, not -5, since the minus belongs to the prefix; the matching render row
        // turns 3 into "-3 €".
        QTest::newRow("sign stays in the prefix") << "-5 €" << true << "-"
                                                  << " €" << 5.0 << 0 << ""
                                                  << "";
    }

    void parse()
    {
        QFETCH(QString, text);
        QFETCH(bool, found);
        const auto num = Num::parse(text);
        QCOMPARE(num.has_value(), found);
        // An empty optional has no fields to compare, so rows without a number end here and their
        // remaining columns are only fillers.
        if (!found)
            return;
        // QTEST looks the expected value up by column name at run time, so a renamed column has to
        // be renamed here too.
        QTEST(num->prefix, "prefix");
        QTEST(num->suffix, "suffix");
        QFETCH(double, value);
        // qFuzzyCompare measures relative to the smaller operand and is of no use against 0;
        // adding 1 to both sides keeps the rows with value 0 meaningful.
        QVERIFY2(qFuzzyCompare(num->value + 1, value + 1), qPrintable(QString::number(num->value)));
        QTEST(num->decimals, "decimals");
        QTEST(num->decimalSeparator, "decimalSeparator");
        QTEST(num->groupSeparator, "groupSeparator");
    }

    void render_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("expected");

        // Half of 1234.56: the count passes through values too short for a group, and these must
        // not show a separator.
        QTest::newRow("euro below a thousand") << "€1.234,56" << 617.28 << "€617,28";
        QTest::newRow("euro whole thousand") << "€1.234,56" << 1234.0 << "€1.234,00";
        QTest::newRow("bookings 617") << "1 234 bookings" << 617.0 << "617 bookings";
        QTest::newRow("bookings 1000") << "1 234 bookings" << 1000.0 << "1 000 bookings";
        QTest::newRow("millions") << "1.234.567" << 7654321.0 << "7.654.321";
        QTest::newRow("zero") << "€0" << 0.0 << "€0";
        // 0.25 is exact in binary, so this is a true tie at one decimal; rounding to the even
        // digit would give "0,2".
        QTest::newRow("halves away from zero") << "1,5" << 0.25 << "0,3";
        QTest::newRow("rounds the count") << "12" << 11.6 << "12";
        // The sign goes between the prefix and the number, whenever the value is below zero.
        QTest::newRow("negative") << "12" << -3.0 << "-3";
        QTest::newRow("negative after the prefix") << "€1.234,56" << -1234.5 << "€-1.234,50";
        // The sign is taken from the value before rounding, so -0.2 becomes 0 and still keeps its
        // minus.
        QTest::newRow("negative that rounds to zero") << "12" << -0.2 << "-0";
        QTest::newRow("minus in the text stays in the prefix") << "-5 €" << 3.0 << "-3 €";
        QTest::newRow("keeps its suffix") << "10:30" << 5.0 << "5:30";
    }

    void render()
    {
        QFETCH(QString, text);
        QFETCH(double, value);
        const auto num = Num::parse(text);
        QVERIFY(num);
        QTEST(num->render(value), "expected");
    }

    void countsUpFromZeroThenShowsTheExactText()
    {
        CountUpCounter counter;
        // The spy has to be connected before setText, which asks for the restart while it runs.
        QSignalSpy restarts(&counter, &CountUpCounter::restartRequested);
        counter.setText(QStringLiteral("007 visits"));
        QCOMPARE(restarts.size(), 1);
        QVERIFY(counter.running());
        QCOMPARE(counter.displayText(), QStringLiteral("0 visits"));
        counter.setProgress(0.5);
        // The curve gives about 0.875 at half way, so the value is near 6.1 and the text reads "6
        // visits". The expectation goes through the curve itself, so it holds if the curve is
        // tuned.
        QCOMPARE(counter.displayText(), Num::parse(QStringLiteral("007 visits"))->render(7 * qv::motion::easeOutCubic(0.5)));
        counter.setProgress(1);
        QVERIFY(!counter.running());
        QCOMPARE(counter.displayText(), QStringLiteral("007 visits")); // the given text, not "7 visits"
    }

    void newTextContinuesFromTheValueOnDisplay()
    {
        CountUpCounter counter;
        counter.setText(QStringLiteral("12"));
        counter.setProgress(0.5);
        // Read from the counter rather than worked out, about 10.5 of 12, since the next text has
        // to start from exactly what was on display.
        const double shown = counter.valueOnDisplay();
        QVERIFY(shown > 0 && shown < 12);
        counter.setText(QStringLiteral("20"));
        QVERIFY(counter.running());
        QCOMPARE(counter.valueOnDisplay(), shown); // not 12, not 0
        counter.setProgress(1);
        QCOMPARE(counter.displayText(), QStringLiteral("20"));
    }

    void textWithoutNumberShowsAsItIs()
    {
        CountUpCounter counter;
        counter.setText(QStringLiteral("12"));
        counter.setProgress(0.5);
        // Sent mid-count on purpose: a text without a number must end the running count, not let
        // it go on towards 12.
        counter.setText(QString::fromUtf8("—"));
        QVERIFY(!counter.running());
        QCOMPARE(counter.displayText(), QString::fromUtf8("—"));
        // The next number counts from 0, as the dash held none.
        counter.setText(QStringLiteral("8"));
        QCOMPARE(counter.displayText(), QStringLiteral("0"));
    }

    void equalTextChangesNothing()
    {
        CountUpCounter counter;
        counter.setText(QStringLiteral("€40"));
        counter.setProgress(0.3);
        // Created after the first setText, so it counts only what the repeated text causes. A
        // restart would also show below as a progress that has left 0.3.
        QSignalSpy restarts(&counter, &CountUpCounter::restartRequested);
        counter.setText(QStringLiteral("€40"));
        QCOMPARE(restarts.size(), 0);
        QCOMPARE(counter.progress(), 0.3);
    }

    void reducedMotionShowsTheFinalText()
    {
        CountUpCounter counter;
        // Reduced motion is tested in both orders: set before the text, where no count may start,
        // and set during a count, where the display must jump to the final text.
        counter.setReduced(true);
        counter.setText(QStringLiteral("€1.234,56"));
        QVERIFY(!counter.running());
        QCOMPARE(counter.displayText(), QStringLiteral("€1.234,56"));

        CountUpCounter running;
        running.setText(QStringLiteral("50"));
        running.setProgress(0.2);
        running.setReduced(true); // the desktop asks for less motion mid-way
        QCOMPARE(running.displayText(), QStringLiteral("50"));
    }
};

QV_TEST_MAIN(CountUpTest)
#include "tst_count_up.moc"
