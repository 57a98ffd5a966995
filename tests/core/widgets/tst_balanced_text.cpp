// The width search of BalancedText.

#include "test_main.h"

#include "core/widgets/balanced_text.h"

#include <QFont>
#include <QFontDatabase>

#include <cmath>

using qv::widgets::balancedWidth;
using qv::widgets::countLines;

// The search takes the line counter as a function, so the first tests give it simple formulas and
// get exact results that no font can change. The later ones measure real text with the system font
// and therefore check relations between widths and line counts instead of fixed numbers.
class BalancedTextTest : public QObject {
    Q_OBJECT

private slots:
    void searchesTheNarrowestWidthWithTheSameLines()
    {
        // A text 100 wide in total: ceil(100 / w) lines.
        int calls = 0;
        // Counts its calls, since each one stands for a costly text layout in real use.
        auto lines = [&calls](qreal w) {
            ++calls;
            return int(std::ceil(100 / w));
        };
        // At 80 the formula gives ceil(1.25) = 2 lines. At 50 it is still 2, at 49 it is
        // ceil(2.04) = 3, so 50 is the narrowest whole width.
        QCOMPARE(balancedWidth(80, lines), 50.0);
        QVERIFY2(calls <= 11, "at most eleven measurements");
        QCOMPARE(balancedWidth(300, lines), 300.0); // one line: the whole width, not the text's
    }

    void neverNarrowerThanHalfTheLimit()
    {
        // Two lines at every width: the search may not go below W / 2.
        const qreal w = balancedWidth(300, [](qreal) { return 2; });
        QVERIFY2(w >= 150 && w <= 300, qPrintable(QString::number(w)));
        // The result is a whole number, rounded up if anything.
        QCOMPARE(w, std::ceil(w));
    }

    void unboundedOrBrokenLimits()
    {
        auto lines = [](qreal) { return 3; };
        QVERIFY(std::isinf(balancedWidth(qInf(), lines)));
        // NaN comes back as NaN and equals nothing, itself included, so it needs isnan.
        QVERIFY(std::isnan(balancedWidth(std::nan(""), lines)));
        QCOMPARE(balancedWidth(0, lines), 0.0);
        QCOMPARE(balancedWidth(-20, lines), 0.0);
    }

    void realTextKeepsItsLineCount()
    {
        QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
        font.setPixelSize(16);
        const QString text = QStringLiteral("Get a notification for new online bookings, cancellations and messages "
                                            "from clients. You can change this anytime in Settings.");
        const qreal limit = 320;
        // The line count at the full limit is what the balanced width must keep; below two lines
        // there would be nothing to balance.
        const int n = countLines(text, font, limit);
        QVERIFY(n >= 2);
        const qreal width = balancedWidth(text, font, limit);
        QVERIFY(width >= limit / 2 && width <= limit);
        QVERIFY(width < limit); // the lines got shorter
        QCOMPARE(countLines(text, font, width), n);
        // Four pixels less must cost a line, unless that falls below the lower bound of 160. The
        // margin allows for a search that stops slightly wide.
        QVERIFY(countLines(text, font, width - 4) > n || width - 4 < limit / 2);
    }

    void countsLineBreaksInTheText()
    {
        QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
        QCOMPARE(countLines(QStringLiteral("one\ntwo\nthree"), font, 1000), 3);
        // Empty text still takes up one line.
        QCOMPARE(countLines(QString(), font, 100), 1);
    }
};

QV_TEST_MAIN(BalancedTextTest)
#include "tst_balanced_text.moc"
