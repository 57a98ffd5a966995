// The record-payment form as a screen reader reads it, in each language:
// every control named, and the chosen method chip said to be chosen.

#include "accessibility_walk.h"
#include "app_harness.h"
#include "test_main.h"

#include <QQuickItem>
#include <QQuickView>

using qv::test::AccessibleNode;
using qv::test::AppHarness;

// Runs the whole app against its fake service once per language, opens the payment form from a
// stored session, and reads the accessible tree, first for problems and then for the checked state
// of the method chips. Accessibility is switched on once, before the first row. Each row builds
// its own harness, and cleanup() destroys it even when a failed check has left the test early.
class PaymentAccessibilityTest : public QObject {
    Q_OBJECT

    std::unique_ptr<AppHarness> m_app;

private slots:
    void initTestCase() { qv::test::activateAccessibility(); }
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
        app.setLanguage(language);
        app.router().push(QStringLiteral("/payments/new"));
        QVERIFY(app.waitFor(QStringLiteral("bookingDropdown")));
        // The search for problems below runs once, without a retry, so the page first gets 900 ms
        // of event processing to settle.
        QTest::qWait(900);

        const QList<AccessibleNode> nodes = qv::test::accessibleTree(&app.view());
        const QStringList problems = qv::test::accessibilityProblems(nodes, {app.service().ownerPassword()});
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));

        // Walks a fresh tree on each call, so that QTRY_VERIFY can repeat it until the state
        // changes. An item without a node reads as a default State, with checked false, and so
        // cannot pass as chosen.
        auto stateOf = [&app](const QString &name) {
            const QList<AccessibleNode> tree = qv::test::accessibleTree(&app.view());
            const AccessibleNode *node = qv::test::nodeFor(tree, app.find(name));
            return node ? node->state : QAccessible::State{};
        };
        QTRY_VERIFY(stateOf(QStringLiteral("methodChip_cash")).checked);
        QVERIFY(app.click(QStringLiteral("methodChip_transfer")));
        QTRY_VERIFY(stateOf(QStringLiteral("methodChip_transfer")).checked);
        // Read once, without waiting: transfer is already seen as checked above, and the two chips
        // must not be chosen together.
        QVERIFY(!stateOf(QStringLiteral("methodChip_cash")).checked);
    }
};

QV_TEST_MAIN(PaymentAccessibilityTest)
#include "tst_payment_accessibility.moc"
