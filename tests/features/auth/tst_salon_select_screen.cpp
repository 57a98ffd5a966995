// The branch choice screen end to end: the real root view offscreen against
// the fake service.

#include "test_main.h"

#include "app_harness.h"
#include "await.h"

#include "core/api/token_storage.h"
#include "features/auth/data/auth_providers.h"

#include <QQuickItem>
#include <QQuickView>

using qv::test::AppHarness;
using qv::test::ReplyGate;
using qv::test::ScriptedReply;
using qv::test::textOf;

class SalonSelectScreenTest : public QObject {
    Q_OBJECT

    std::unique_ptr<AppHarness> m_app;

    // Signs in through the form and waits for the branch choice.
    void signIn(AppHarness &app)
    {
        QVERIFY(app.waitForRoute(QStringLiteral("/login")));
        QVERIFY(app.typeInto(QStringLiteral("loginEmail"), app.service().ownerEmail()));
        QVERIFY(app.typeInto(QStringLiteral("loginPassword"), app.service().ownerPassword()));
        QVERIFY(app.click(QStringLiteral("loginSubmit")));
        QVERIFY(app.waitForRoute(QStringLiteral("/salon-select")));
    }

    AppHarness &make()
    {
        m_app = std::make_unique<AppHarness>();
        return *m_app;
    }

    int branchRequests() const { return int(m_app->service().requestsTo("GET", QStringLiteral("/branches")).size()); }

private slots:
    void cleanup() { m_app.reset(); }

    void listsBranchesWithLocationAndBadge()
    {
        AppHarness &app = make();
        QVERIFY(app.start());
        signIn(app);
        QVERIFY(app.waitFor(QStringLiteral("branchCard_2")));
        QCOMPARE(textOf(app.find(QStringLiteral("salonSelectOwner"))), QStringLiteral("Eleni Papadopoulou"));
        QCOMPARE(textOf(app.find(QStringLiteral("salonSelectGreeting"))), QStringLiteral("Welcome back"));
        const QStringList texts = app.visibleTexts(app.find(QStringLiteral("salonSelectList")));
        QCOMPARE(texts,
                 (QStringList{QStringLiteral("Kalamaria"), QStringLiteral("Θεσσαλονίκη, Ελλάδα · Main"),
                              QStringLiteral("Blloku"), QStringLiteral("Tiranë, Shqipëri · Branch"),
                              QStringLiteral("Limassol Marina"), QStringLiteral("Limassol, Cyprus · Branch")}));
    }

    // Choosing a branch fetches the list again although the screen is gone
    // by then; the next one to open the list finds it fresh, without a wait.
    void choosingRefreshesTheBranchList()
    {
        AppHarness &app = make();
        QVERIFY(app.start());
        signIn(app);
        QVERIFY(app.waitFor(QStringLiteral("branchCard_1")));
        QCOMPARE(branchRequests(), 1);
        QVERIFY(app.click(QStringLiteral("branchCard_1")));
        QVERIFY(app.waitForRoute(QStringLiteral("/home")));
        QTRY_COMPARE(branchRequests(), 2);
        QTRY_VERIFY(app.container().read(qv::branchesProvider).hasValue()
                    && !app.container().read(qv::branchesProvider).isLoading());
        QCOMPARE(branchRequests(), 2);
    }

    // A branch without city and country shows only its badge.
    void branchWithoutLocationShowsOnlyItsBadge()
    {
        AppHarness &app = make();
        ScriptedReply reply;
        reply.json = boost::json::parse(R"({"data":[{"id":1,"name":"Centre","is_default":true},
                                                   {"id":2,"name":"North","city":"  "}]})");
        app.service().script("GET", QStringLiteral("/branches"), reply);
        QVERIFY(app.start());
        signIn(app);
        QVERIFY(app.waitFor(QStringLiteral("branchCard_1")));
        const QStringList texts = app.visibleTexts(app.find(QStringLiteral("salonSelectList")));
        QCOMPARE(
            texts,
            (QStringList{QStringLiteral("Centre"), QStringLiteral("Main"), QStringLiteral("North"), QStringLiteral("Branch")}));
    }

    // One branch: never a list; a one-row skeleton, then "/home".
    void singleBranchIsPickedOnce()
    {
        AppHarness &app = make();
        app.service().seed().branches.resize(1);
        QVERIFY(app.start());
        signIn(app);
        QVERIFY(app.waitForRoute(QStringLiteral("/home")));
        QCOMPARE(app.store().entries.value(qv::storageKeys::branchId), QStringLiteral("1"));
        const auto writes = app.store().calls.filter(QStringLiteral("write qv_brands_branch_id"));
        QCOMPARE(writes.size(), 1);
    }

    // When storing the single branch fails, the list comes back with a message
    // (instead of a skeleton forever), and a tap tries again.
    void failedAutoPickShowsTheList()
    {
        AppHarness &app = make();
        app.service().seed().branches.resize(1);
        // The lone branch arrives once the store has started to fail.
        const auto gate = std::make_shared<ReplyGate>();
        ScriptedReply held;
        held.json = boost::json::parse(R"({"data":[{"id":1,"name":"Kalamaria","is_default":true}]})");
        held.gate = gate;
        app.service().script("GET", QStringLiteral("/branches"), held);
        QVERIFY(app.start());
        signIn(app);
        app.store().failing = true;
        gate->open();
        QQuickItem *card = app.waitFor(QStringLiteral("branchCard_0"));
        QVERIFY(card);
        QVERIFY(app.find(QStringLiteral("salonSelectPickFailed")));
        QVERIFY(!app.find(QStringLiteral("salonSelectSkeleton")));
        QCOMPARE(app.route(), QStringLiteral("/salon-select"));
        app.store().failing = false;
        QVERIFY(app.click(card));
        QVERIFY(app.waitForRoute(QStringLiteral("/home")));
    }

    void noBranches()
    {
        AppHarness &app = make();
        app.service().seed().branches.clear();
        QVERIFY(app.start());
        signIn(app);
        QQuickItem *empty = app.waitFor(QStringLiteral("salonSelectEmpty"));
        QVERIFY(empty);
        QCOMPARE(textOf(empty), QStringLiteral("No branches available"));
        QVERIFY(app.find(QStringLiteral("salonSelectSignOut")));
    }

    // The error card shows the error's text form; "Retry" keeps it until the new result.
    void errorCardAndRetry()
    {
        AppHarness &app = make();
        ScriptedReply failure;
        failure.status = 500;
        failure.message = QStringLiteral("Server Error");
        failure.times = 1;
        app.service().script("GET", QStringLiteral("/branches"), failure);
        QVERIFY(app.start());
        signIn(app);
        QQuickItem *errorText = app.waitFor(QStringLiteral("salonSelectErrorText"));
        QVERIFY(errorText);
        QCOMPARE(textOf(errorText), QStringLiteral("ApiException(500): Server Error"));
        const auto gate = std::make_shared<ReplyGate>();
        ScriptedReply held;
        held.json = boost::json::parse(R"({"data":[{"id":1,"name":"A"},{"id":2,"name":"B"}]})");
        held.gate = gate;
        app.service().script("GET", QStringLiteral("/branches"), held);
        const int before = branchRequests();
        QVERIFY(app.click(QStringLiteral("salonSelectRetry")));
        QTRY_COMPARE(branchRequests(), before + 1);
        // Still the error card while the new list is on its way.
        QVERIFY(app.find(QStringLiteral("salonSelectErrorCard")));
        QVERIFY(!app.find(QStringLiteral("salonSelectSkeleton")));
        gate->open();
        QVERIFY(app.waitFor(QStringLiteral("branchCard_1")));
        QVERIFY(!app.find(QStringLiteral("salonSelectErrorCard")));
    }

    // Sign-out waits for the server at most about 4 seconds, then shows the sign-in.
    void signOutWithTheServiceUnreachable()
    {
        AppHarness &app = make();
        QVERIFY(app.start());
        signIn(app);
        QVERIFY(app.waitFor(QStringLiteral("branchCard_0")));
        // The service never answers: the sign-out ends on its own.
        const auto never = std::make_shared<ReplyGate>();
        ScriptedReply hang;
        hang.gate = never;
        app.service().script("POST", QStringLiteral("/auth/logout"), hang);
        QVERIFY(app.click(QStringLiteral("salonSelectSignOut")));
        QVERIFY(app.waitForRoute(QStringLiteral("/login")));
        QCOMPARE(never->held(), 1);
        QVERIFY(!app.store().entries.contains(qv::storageKeys::token));
        // The last e-mail is filled in again, the password is empty.
        QTRY_COMPARE(textOf(app.find(QStringLiteral("loginEmail"))), app.service().ownerEmail());
        QCOMPARE(textOf(app.find(QStringLiteral("loginPassword"))), QString());
    }

    // Signing out through the session from any screen lands on "/login".
    void signOutFromAnotherScreen()
    {
        AppHarness &app = make();
        app.storeSession(app.service().ownerEmail(), QStringLiteral("1"));
        QVERIFY(app.start());
        QVERIFY(app.waitForRoute(QStringLiteral("/home")));
        QVERIFY(app.router().go(QStringLiteral("/notifications"), QVariant()));
        QVERIFY(app.waitForRoute(QStringLiteral("/notifications")));
        qv::test::await(app.container().notifier(qv::authSessionProvider).logout());
        QVERIFY(app.waitForRoute(QStringLiteral("/login")));
        QVERIFY(app.waitFor(QStringLiteral("loginSubmit")));
    }

    void textsInEveryLanguage_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("el") << QStringLiteral("el")
                            << QStringList{QStringLiteral("Καλώς ήρθατε"),
                                           QStringLiteral("Επιλέξτε την τοποθεσία που εργάζεστε"), QStringLiteral("Αποσύνδεση")};
        QTest::newRow("sq") << QStringLiteral("sq")
                            << QStringList{QStringLiteral("Mirë se vini"), QStringLiteral("Zgjidhni lokacionin ku po punoni"),
                                           QStringLiteral("Dil")};
    }
    void textsInEveryLanguage()
    {
        QFETCH(QString, code);
        QFETCH(QStringList, texts);
        AppHarness &app = make();
        QVERIFY(app.start());
        signIn(app);
        QVERIFY(app.waitFor(QStringLiteral("branchCard_0")));
        app.setLanguage(code);
        const QStringList shown = app.visibleTexts(app.find(QStringLiteral("salonSelectScreen")));
        for (const QString &text : texts)
            QVERIFY2(shown.contains(text), qPrintable(text));
        app.setLanguage(QStringLiteral("en"));
    }
};

QV_TEST_MAIN(SalonSelectScreenTest)
#include "tst_salon_select_screen.moc"
