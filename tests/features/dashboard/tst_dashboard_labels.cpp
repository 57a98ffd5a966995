// The dashboard's own titles and labels in the two columns, at the widths
// where the columns are narrowest and up to the widest body, in every
// language: each shows whole (nothing elided, nothing sticking out of its
// box) and a label that wraps breaks only between words.
//
// The lines are laid out again here with the label's own font, width and
// wrap mode (Qt Quick's text does the same with QTextLayout); the line count
// of that layout must match the label's, so the check sees what is drawn.
// Rows of appointments and services carry the service's texts, which are cut
// with an ellipsis by design, and are left out.

#include "app_harness.h"
#include "test_main.h"

#include "core/cache/disk_cache.h"
#include "core/theme/app_typography.h"
#include "features/dashboard/presentation/home_formats.h"

#include <QFontMetricsF>
#include <QQuickItem>
#include <QQuickView>
#include <QTextLayout>

#include <cmath>
#include <memory>

using namespace qv;
using namespace qv::test;

namespace {

bool insideDataRow(const QQuickItem *item)
{
    // A row's time is the app's own text and shows whole.
    if (item->objectName() == QLatin1String("scheduleTime"))
        return false;
    static const QStringList rows{QStringLiteral("scheduleRow"), QStringLiteral("upcomingRow"), QStringLiteral("serviceRow")};
    for (const QQuickItem *p = item; p; p = p->parentItem()) {
        const QString name = p->objectName();
        for (const QString &row : rows)
            if (name.startsWith(row))
                return true;
    }
    return false;
}

bool shown(const QQuickItem *item)
{
    for (const QQuickItem *p = item; p; p = p->parentItem())
        if (!p->isVisible() || p->opacity() <= 0)
            return false;
    return true;
}

QTextOption::WrapMode wrapOf(int quickWrap)
{
    // Text.NoWrap, WordWrap, WrapAnywhere, Wrap: the values of QTextOption.
    return QTextOption::WrapMode(quickWrap);
}

bool isSpace(QChar c) { return c.isSpace(); }

// What is wrong with one text item, or nothing.
QStringList faultsOf(QQuickItem *item)
{
    const QString text = item->property("text").toString();
    const QFont font = item->property("font").value<QFont>();
    const qreal width = item->width();
    const int wrap = item->property("wrapMode").toInt();
    const int lineCount = item->property("lineCount").toInt();
    const QString where = QStringLiteral("\"%1\" (%2 wide, %3 px)").arg(text).arg(width).arg(font.pixelSize());

    QStringList faults;
    // A stat card's hint is one line, cut with an ellipsis when too long.
    const bool cutByDesign = item->objectName().startsWith(QLatin1String("statHint"));
    if (item->property("truncated").toBool() && !cutByDesign)
        faults << where + QStringLiteral(" is cut (%1 lines, %2 high)").arg(lineCount).arg(item->height());
    if (item->property("contentWidth").toReal() > width + 0.5)
        faults << where + QStringLiteral(" sticks out (%1 wide)").arg(item->property("contentWidth").toReal());
    if (wrap == 0 || lineCount < 2)
        return faults;

    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(wrapOf(wrap));
    layout.setTextOption(option);
    layout.beginLayout();
    QList<QTextLine> lines;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lines.append(line);
    }
    layout.endLayout();
    if (lines.size() != lineCount) {
        faults << where + QStringLiteral(" has %1 lines, laid out again %2").arg(lineCount).arg(lines.size());
        return faults;
    }
    for (int i = 0; i + 1 < lines.size(); ++i) {
        const int end = lines[i].textStart() + lines[i].textLength();
        if (end <= 0 || end >= text.size())
            continue;
        if (!isSpace(text.at(end - 1)) && !isSpace(text.at(end)))
            faults << where + QStringLiteral(" breaks inside a word: \"%1|%2\"").arg(text.left(end), text.mid(end));
    }
    return faults;
}

// The faults of every text shown under root; `checked` gets the names of
// the named ones looked at.
QStringList faultsUnder(QQuickItem *root, QStringList *checked)
{
    checked->clear();
    QStringList faults;
    if (!root)
        return {QStringLiteral("no two columns")};
    QList<QQuickItem *> todo{root};
    while (!todo.isEmpty()) {
        QQuickItem *item = todo.takeLast();
        todo.append(item->childItems());
        if (!item->inherits("QQuickText") || !shown(item) || insideDataRow(item))
            continue;
        if (item->property("text").toString().trimmed().isEmpty())
            continue;
        faults << faultsOf(item);
        if (!item->objectName().isEmpty())
            checked->append(item->objectName());
    }
    faults.sort();
    return faults;
}

} // namespace

class DashboardLabelsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<AppHarness> m_app;

private slots:
    void initTestCase()
    {
        DiskCache::clear();
        m_app = std::make_unique<AppHarness>();
        m_app->storeSession(m_app->service().ownerEmail(), QStringLiteral("1"));
        QVERIFY(m_app->start(QSize(1000, 1600)));
        QVERIFY(m_app->waitForRoute(QStringLiteral("/home")));
        QVERIFY(m_app->waitFor(QStringLiteral("serviceRow0"), 10000));
        QVERIFY(m_app->waitFor(QStringLiteral("upcomingRow0"), 10000));
    }
    void cleanupTestCase()
    {
        m_app.reset();
        theme::AppTypography::setScale(1.0);
    }

    // Window widths: 840 is the narrowest body in two columns (bottom bar);
    // from 900 the compact rail takes its share, from 1200 the wide rail;
    // the body stops growing at its widest.
    void textsShowWhole_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("windowWidth");
        QTest::addColumn<qreal>("textScale");
        for (const char *language : {"en", "el", "sq"})
            for (int width : {840, 880, 960, 1000, 1100, 1199, 1200, 1400, 1800})
                QTest::addRow("%s %d", language, width) << QString::fromLatin1(language) << width << 1.0;
        // Larger text where the columns are narrowest.
        for (const char *language : {"en", "el", "sq"})
            for (int width : {840, 1000, 1200})
                QTest::addRow("%s %d, text ×1.2", language, width) << QString::fromLatin1(language) << width << 1.2;
    }
    void textsShowWhole()
    {
        QFETCH(QString, language);
        QFETCH(int, windowWidth);
        QFETCH(qreal, textScale);
        AppHarness &app = *m_app;
        app.setLanguage(language);
        theme::AppTypography::setScale(textScale);
        app.resize(windowWidth, 1600);
        QQuickItem *body = app.waitFor(QStringLiteral("dashboardBody"));
        QVERIFY(body);
        QTRY_VERIFY(home::twoColumns(body->width()));
        QTRY_VERIFY(app.find(QStringLiteral("dashboardWide")));
        // The language in force, and every layout settled at this width (a
        // grab polishes the whole scene), so no earlier state is checked.
        static const QHash<QString, QString> upcoming{{QStringLiteral("en"), QStringLiteral("Upcoming")},
                                                      {QStringLiteral("el"), QStringLiteral("Επερχόμενα")},
                                                      {QStringLiteral("sq"), QStringLiteral("Në vijim")}};
        QTRY_COMPARE(textOf(app.waitFor(QStringLiteral("upcomingTitle"))), upcoming.value(language));
        for (int i = 0; i < 2; ++i) {
            QVERIFY(!app.view().grabWindow().isNull());
            QCoreApplication::processEvents();
        }
        QStringList faults, checked;
        QTRY_VERIFY2((faults = faultsUnder(app.find(QStringLiteral("dashboardScreen")), &checked)).isEmpty(),
                     qPrintable(faults.join(QLatin1Char('\n'))));
        // The check saw the labels in question.
        for (const char *name :
             {"actionLabel_newBooking", "actionLabel_addClient", "actionLabel_recordPayment", "actionLabel_createOffer",
              "upcomingTitle", "upcomingNext7Label", "statHint1", "scheduleTime", "dashboardBrand"})
            QVERIFY2(checked.contains(QLatin1String(name)), name);
        // A hint on two lines makes its card taller; the others follow, so
        // no row of stat cards is ragged.
        QQuickItem *first = app.find(QStringLiteral("statCard0"));
        QVERIFY(first);
        for (int i = 1; i < 4; ++i) {
            QQuickItem *card = app.find(QStringLiteral("statCard%1").arg(i));
            QVERIFY(card);
            QCOMPARE(card->height(), first->height());
        }
    }

    // The business's name and the times of today's schedule show whole at
    // every text size (small to extra large, and extra large on a desktop
    // that scales text up too), in one column and in two.
    void nameAndTimesShowWholeAtEveryTextSize_data()
    {
        QTest::addColumn<int>("windowWidth");
        QTest::addColumn<qreal>("textScale");
        for (int width : {700, 840, 1200})
            for (const qreal scale : {0.94, 1.08, 1.22, 1.38, 1.38 * 1.25})
                QTest::addRow("%d, text ×%.2f", width, scale) << width << scale;
    }
    void nameAndTimesShowWholeAtEveryTextSize()
    {
        QFETCH(int, windowWidth);
        QFETCH(qreal, textScale);
        AppHarness &app = *m_app;
        app.setLanguage(QStringLiteral("en"));
        theme::AppTypography::setScale(textScale);
        app.resize(windowWidth, 1600);
        QTRY_VERIFY(app.find(QStringLiteral("scheduleTime")));
        QTRY_COMPARE(app.find(QStringLiteral("dashboardBrand"))->property("font").value<QFont>().pixelSize(),
                     int(std::lround(22 * textScale)));
        for (int i = 0; i < 2; ++i) {
            QVERIFY(!app.view().grabWindow().isNull());
            QCoreApplication::processEvents();
        }
        QList<QQuickItem *> items{app.find(QStringLiteral("dashboardBrand"))};
        for (QList<QQuickItem *> todo{app.view().rootObject()}; !todo.isEmpty();) {
            QQuickItem *item = todo.takeLast();
            todo.append(item->childItems());
            if (item->objectName() == QLatin1String("scheduleTime"))
                items << item;
        }
        QVERIFY(items.size() > 1);
        QStringList faults;
        for (QQuickItem *item : std::as_const(items))
            if (shown(item))
                faults << faultsOf(item);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }
};

QV_TEST_MAIN(DashboardLabelsTest)
#include "tst_dashboard_labels.moc"
