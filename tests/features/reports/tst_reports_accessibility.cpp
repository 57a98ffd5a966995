// The report screens as a screen reader reads them, in each language: every
// interactive item named, the figures exposed as text, and the appointment
// cards reachable as buttons.

#include "accessibility_walk.h"
#include "app_harness.h"
#include "test_main.h"

#include <QQuickItem>
#include <QQuickView>

using qv::test::AccessibleNode;
using qv::test::AppHarness;

// Opens the daily and the overall report in three languages, six rows in all, each with its own
// app harness and a stored owner session. A row waits for an item that belongs to the page's
// content, takes one snapshot of the accessible tree and makes its checks on that snapshot.
// cleanup() drops the harness after each row, also after a failed one.
class ReportsAccessibilityTest : public QObject {
    Q_OBJECT

    std::unique_ptr<AppHarness> m_app;

private slots:
    void initTestCase() { qv::test::activateAccessibility(); }
    void cleanup() { m_app.reset(); }

    void everyScreenIsReadable_data()
    {
        // The "shown" column names the item whose appearance means the content has arrived. On the
        // daily report it is also the card whose role and name are checked, so it has to be an
        // appointment.
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("language");
        for (const char *language : {"en", "el", "sq"}) {
            QTest::addRow("daily %s", language) << "/reports/daily"
                                                << "dailyAppointment_0" << QString::fromLatin1(language);
            QTest::addRow("overall %s", language) << "/reports/overall"
                                                  << "overallRevenueCard" << QString::fromLatin1(language);
        }
    }
    void everyScreenIsReadable()
    {
        QFETCH(QString, path);
        QFETCH(QString, shown);
        QFETCH(QString, language);
        m_app = std::make_unique<AppHarness>();
        AppHarness &app = *m_app;
        app.storeSession(app.service().ownerEmail(), QStringLiteral("1"));
        QVERIFY(app.start(QSize(1000, 1200)));
        QVERIFY(app.waitForRoute(QStringLiteral("/home")));
        // The language is set before the page is pushed, so the report is built in it from the
        // start.
        app.setLanguage(language);
        app.router().push(path);
        QVERIFY(app.waitFor(shown));
        QTest::qWait(900); // transitions and entrances settle

        const QList<AccessibleNode> nodes = qv::test::accessibleTree(&app.view());
        const QStringList problems = qv::test::accessibilityProblems(nodes, {app.service().ownerPassword()});
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
        // A list without problems does not prove that any figures are exposed, so at least one
        // static text is required as well.
        QVERIFY(!qv::test::nodesOf(nodes, QAccessible::StaticText).isEmpty());
        // The overall report's item is a revenue card and not a button, so the role check is
        // limited to the daily path. The lookup uses the snapshot taken above, not a new walk.
        if (path == QLatin1String("/reports/daily")) {
            const AccessibleNode *card = qv::test::nodeFor(nodes, app.find(shown));
            QVERIFY(card);
            QCOMPARE(card->role, QAccessible::Button);
            QVERIFY(!card->name.isEmpty());
        }
    }
};

QV_TEST_MAIN(ReportsAccessibilityTest)
#include "tst_reports_accessibility.moc"
