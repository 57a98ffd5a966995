// The create-offer form as a screen reader reads it, in each language: every
// control named (the end-date card with its date), nothing left unnamed.

#include "accessibility_walk.h"
#include "app_harness.h"
#include "test_main.h"

#include <QQuickItem>
#include <QQuickView>

using qv::test::AccessibleNode;
using qv::test::AppHarness;

class OfferAccessibilityTest : public QObject {
    Q_OBJECT

    std::unique_ptr<AppHarness> m_app;

private slots:
    void initTestCase() { qv::test::activateAccessibility(); }
    // Runs after a failed check too, since QVERIFY merely returns from the test, so the next
    // language starts without the previous window.
    void cleanup() { m_app.reset(); }

    void formIsReadable_data()
    {
        QTest::addColumn<QString>("language");
        for (const char *language : {"en", "el", "sq"})
            QTest::addRow("%s", language) << QString::fromLatin1(language);
    }
    void formIsReadable()
    {
        QFETCH(QString, language);
        m_app = std::make_unique<AppHarness>();
        AppHarness &app = *m_app;
        app.storeSession(app.service().ownerEmail(), QStringLiteral("1"));
        QVERIFY(app.start(QSize(1000, 1200)));
        QVERIFY(app.waitForRoute(QStringLiteral("/home")));
        // Set before the form is pushed, so the form is built in the language under test.
        app.setLanguage(language);
        app.router().push(QStringLiteral("/offers/new"));
        QVERIFY(app.waitFor(QStringLiteral("offerServiceDropdown")));
        // The dropdown can be found while the form is still opening; the pause lets it settle
        // before the tree is read.
        QTest::qWait(900);

        const QList<AccessibleNode> nodes = qv::test::accessibleTree(&app.view());
        const QStringList problems = qv::test::accessibilityProblems(nodes, {app.service().ownerPassword()});
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
        const AccessibleNode *endCard = qv::test::nodeFor(nodes, app.find(QStringLiteral("offerEndCard")));
        // The node may be missing, so this must come before the pointer is used.
        QVERIFY(endCard);
        QCOMPARE(endCard->role, QAccessible::Button);
        const QDate end = QDate::currentDate().addDays(14);
        // Only the end of the name is compared, because the words before the date differ by
        // language. The date has no leading zeros, as in 5/3/2026.
        QVERIFY2(endCard->name.endsWith(QStringLiteral("%1/%2/%3").arg(end.day()).arg(end.month()).arg(end.year())),
                 qPrintable(endCard->name));
    }
};

QV_TEST_MAIN(OfferAccessibilityTest)
#include "tst_offer_accessibility.moc"
