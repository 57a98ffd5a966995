// The sign-in screen end to end: the real root view offscreen against the
// fake service.

#include "test_main.h"

#include "app_harness.h"

#include "core/api/token_storage.h"

#include <QQuickItem>
#include <QQuickView>

using qv::test::AppHarness;
using qv::test::ReplyGate;
using qv::test::ScriptedReply;
using qv::test::textOf;

// Each test drives a freshly started app through its object names and then checks what the user
// sees, which route is shown, what reached the fake service and what the store holds. A test
// scripts the reply to POST /auth/login before it submits, or leaves the service to answer by
// itself. Qt Test runs a slot ending in _data first and then its partner once for each row.
class SignInScreenTest : public QObject {
    Q_OBJECT

    std::unique_ptr<AppHarness> m_app;

    // Gives a running app on the login page. The reference points into m_app, so it holds only
    // until cleanup resets it, and no test may keep it across rows.
    AppHarness &startSignedOut()
    {
        m_app = std::make_unique<AppHarness>();
        // QVERIFY leaves its function with a bare return, which a function returning a reference
        // can't contain, hence the small void lambdas. A failed check ends only its lambda: the
        // test is marked as failed, but the helper goes on to the next step and still returns the
        // app.
        [this] { QVERIFY(m_app->start()); }();
        [this] { QVERIFY(m_app->waitForRoute(QStringLiteral("/login"))); }();
        // Waiting for the button as well as the route means the page's items exist, so tests can
        // look them up with find, which is called without a wait.
        [this] { QVERIFY(m_app->waitFor(QStringLiteral("loginSubmit"))); }();
        return *m_app;
    }

    // Counts the sign-in attempts the fake service has received since this harness was built,
    // whatever it answered. The cast gives a plain int to compare with literal counts.
    int loginRequests() const { return int(m_app->service().requestsTo("POST", QStringLiteral("/auth/login")).size()); }

private slots:
    // Qt Test calls this after each test and each data row, failed ones included. The next one
    // then builds its own service, store and window, so scripts, recorded requests and saved
    // entries don't leak over.
    void cleanup() { m_app.reset(); }

    // The two fields are treated differently: two spaces before the address and one after it are
    // typed but must not reach the request, while the password goes out unchanged.
    void signsInWithTrimmedEmailAndPasswordAsTyped()
    {
        AppHarness &app = startSignedOut();
        const QString email = app.service().ownerEmail();
        QVERIFY(app.typeInto(QStringLiteral("loginEmail"), QStringLiteral("  ") + email + QStringLiteral(" ")));
        QVERIFY(app.typeInto(QStringLiteral("loginPassword"), app.service().ownerPassword()));
        QVERIFY(app.click(QStringLiteral("loginSubmit")));
        QVERIFY(app.waitForRoute(QStringLiteral("/salon-select")));
        const auto sent = app.service().requestsTo("POST", QStringLiteral("/auth/login"));
        // Checked before first() below, which needs a non-empty list; a failure here returns from
        // the test.
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().json().at("email").as_string(), email.toStdString());
        QCOMPARE(sent.first().json().at("password").as_string(), app.service().ownerPassword().toStdString());
        // The branch choice lists the seeded branches; choosing one opens the dashboard.
        QVERIFY(app.waitFor(QStringLiteral("branchCard_1")));
        // The number in the object name is not the branch's id: choosing branchCard_1 stores "2",
        // as the last check shows.
        QVERIFY(app.click(QStringLiteral("branchCard_1")));
        QVERIFY(app.waitForRoute(QStringLiteral("/home")));
        QCOMPARE(app.store().entries.value(qv::storageKeys::branchId), QStringLiteral("2"));
    }

    // Only the request matters here, so the password need not be the owner's. Trimming it would
    // lock out a user whose password really begins or ends with a space.
    void passwordKeepsItsSpaces()
    {
        AppHarness &app = startSignedOut();
        QVERIFY(app.typeInto(QStringLiteral("loginEmail"), app.service().ownerEmail()));
        QVERIFY(app.typeInto(QStringLiteral("loginPassword"), QStringLiteral(" secret pass ")));
        app.pressKey(Qt::Key_Return); // Enter in the password field submits
        // The request travels through the event loop, so the count is polled. Only once it is 1
        // does lastRequest hold the sign-in.
        QTRY_COMPARE(loginRequests(), 1);
        QCOMPARE(app.service().lastRequest().json().at("password").as_string(), " secret pass ");
    }

    void emptyInputSendsNothing_data()
    {
        // The three rows cover an address that is empty after trimming, a missing password, and
        // both fields left alone.
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("password");
        QTest::newRow("spaces only") << QStringLiteral("   ") << QStringLiteral("pw");
        QTest::newRow("no password") << QStringLiteral("eleni@aura-salon.gr") << QString();
        QTest::newRow("nothing") << QString() << QString();
    }
    void emptyInputSendsNothing()
    {
        QFETCH(QString, email);
        QFETCH(QString, password);
        AppHarness &app = startSignedOut();
        // An empty column means the field is never touched, which also covers a form submitted as
        // it first appears.
        if (!email.isEmpty())
            QVERIFY(app.typeInto(QStringLiteral("loginEmail"), email));
        if (!password.isEmpty())
            QVERIFY(app.typeInto(QStringLiteral("loginPassword"), password));
        QVERIFY(app.click(QStringLiteral("loginSubmit")));
        // Absence can't be waited for, so the test gives a wrongly sent request some time to
        // arrive. Checking at once would find 0 even if one were on its way.
        QTest::qWait(150);
        QCOMPARE(loginRequests(), 0);
        // Submitting incomplete input is silently ignored: no message appears and the route stays.
        QVERIFY(!app.find(QStringLiteral("loginError")));
        QCOMPARE(app.route(), QStringLiteral("/login"));
    }

    // Three submits, two by mouse and one by key, come while the first sign-in is still pending;
    // only the first may reach the service.
    void doublePressSendsOneRequest()
    {
        AppHarness &app = startSignedOut();
        // The reply waits until every press has landed.
        const auto gate = std::make_shared<ReplyGate>();
        // The gate is shared by the script and the test: the service holds the finished reply
        // until the test calls open(). Without it a fast reply could end the first attempt between
        // presses, and the second press would rightly start a new one.
        ScriptedReply held;
        held.status = 422;
        held.message = QStringLiteral("These credentials do not match our records.");
        held.gate = gate;
        app.service().script("POST", QStringLiteral("/auth/login"), held);
        QVERIFY(app.typeInto(QStringLiteral("loginEmail"), app.service().ownerEmail()));
        QVERIFY(app.typeInto(QStringLiteral("loginPassword"), QStringLiteral("wrong")));
        // The button is looked up once, so both clicks and the final enabled check concern the
        // same item.
        QQuickItem *submit = app.find(QStringLiteral("loginSubmit"));
        QVERIFY(app.click(submit));
        QVERIFY(app.click(submit));
        app.pressKey(Qt::Key_Return);
        // One held reply shows that the request has arrived. Opening the gate after this point
        // lets the refusal through with all the presses already made.
        QTRY_COMPARE(gate->held(), 1);
        gate->open();
        QTRY_VERIFY(app.find(QStringLiteral("loginError")));
        // Counted after the error shows, so an extra request sent during the wait would be caught
        // too.
        QCOMPARE(loginRequests(), 1);
        // A refused attempt must release the button, or the user could not try again.
        QVERIFY(submit->isEnabled());
    }

    // The reply's message shows under the fields; what was typed stays.
    void errorShowsInlineAndKeepsInput_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("shown");
        // An empty body means that nothing is scripted: the service itself refuses the wrong
        // password, and the status column goes unused for this row.
        QTest::newRow("wrong password") << 422 << QByteArray() << QStringLiteral("These credentials do not match our records.");
        // A 200 reply is not enough. With an empty token there is no session to keep, so the
        // screen reports a failure with its own text.
        QTest::newRow("no token") << 200 << QByteArray(R"({"data":{"token":"","user":{}}})")
                                  << QStringLiteral("Login succeeded but no token was returned.");
        // Not the service's message: the reply body is never shown.
        QTest::newRow("malformed reply") << 200 << QByteArray(R"({"data":{"token":"t","user":{"name":7}}})")
                                         << QStringLiteral("Something went wrong. Please try again.");
        // The body isn't JSON, so only the status number may reach the screen. The host name in
        // the page is there to show up if the body leaked into the message.
        QTest::newRow("proxy page") << 502 << QByteArray("<html>Bad gateway secret-internal-host</html>")
                                    << QStringLiteral("Request failed (502)");
    }
    void errorShowsInlineAndKeepsInput()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, shown);
        AppHarness &app = startSignedOut();
        if (!body.isEmpty()) {
            ScriptedReply reply;
            reply.status = status;
            reply.rawBody = body;
            // A body starting with '<' is sent as HTML, as a proxy would do; the JSON rows keep
            // the default content type of ScriptedReply.
            if (body.startsWith('<'))
                reply.contentType = QByteArrayLiteral("text/html");
            app.service().script("POST", QStringLiteral("/auth/login"), reply);
        }
        QVERIFY(app.typeInto(QStringLiteral("loginEmail"), app.service().ownerEmail()));
        QVERIFY(app.typeInto(QStringLiteral("loginPassword"), QStringLiteral("not-the-password")));
        QVERIFY(app.click(QStringLiteral("loginSubmit")));
        QQuickItem *error = app.waitFor(QStringLiteral("loginError"));
        QVERIFY(error);
        QCOMPARE(textOf(error), shown);
        // Both fields must survive the failure so that the user can correct one of them and retry.
        QCOMPARE(textOf(app.find(QStringLiteral("loginEmail"))), app.service().ownerEmail());
        QCOMPARE(textOf(app.find(QStringLiteral("loginPassword"))), QStringLiteral("not-the-password"));
        QCOMPARE(app.route(), QStringLiteral("/login"));
        // A failed sign-in leaves no session behind.
        QVERIFY(!app.store().entries.contains(qv::storageKeys::token));
        // The next attempt clears the message when it starts.
        app.service().clearScripts();
        // Holding the second reply splits the attempt in two: the old message must go while the
        // request is pending, and the new one comes only after open(). With an immediate reply,
        // the gap between them could be too short for polling to see.
        const auto gate = std::make_shared<ReplyGate>();
        ScriptedReply held;
        held.status = 422;
        held.message = QStringLiteral("Again");
        held.gate = gate;
        app.service().script("POST", QStringLiteral("/auth/login"), held);
        QVERIFY(app.click(QStringLiteral("loginSubmit")));
        QTRY_VERIFY(!app.find(QStringLiteral("loginError")));
        gate->open();
        // The item is looked up again on each try, because the earlier one was gone a moment ago
        // and the pointer in error may no longer be valid.
        QTRY_COMPARE(textOf(app.find(QStringLiteral("loginError"))), QStringLiteral("Again"));
    }

    void unreachableServiceShowsItsText()
    {
        AppHarness &app = startSignedOut();
        ScriptedReply drop;
        // The connection is dropped before any reply, so there is no status or body to report and
        // the text has to come from the app.
        drop.drop = qv::test::FakeResponse::Drop::BeforeReply;
        app.service().script("POST", QStringLiteral("/auth/login"), drop);
        QVERIFY(app.typeInto(QStringLiteral("loginEmail"), app.service().ownerEmail()));
        QVERIFY(app.typeInto(QStringLiteral("loginPassword"), QStringLiteral("pw")));
        QVERIFY(app.click(QStringLiteral("loginSubmit")));
        QQuickItem *error = app.waitFor(QStringLiteral("loginError"), 10000);
        QVERIFY(error);
        QCOMPARE(textOf(error), QStringLiteral("Can't reach Quilvane. Check your internet connection and try again."));
    }

    // A keyring that is missing, locked or refuses (its prompt cancelled)
    // says so, in the language in force, and follows a switch of language.
    void keyringFailureSaysSo_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("shown");
        const QString en = QStringLiteral(
            "The desktop keyring could not keep your sign-in. Make sure it is running and unlocked, then try again.");
        const QString el = QStringLiteral("Η κλειδοθήκη της επιφάνειας εργασίας δεν μπόρεσε να κρατήσει τη σύνδεσή σας. "
                                          "Βεβαιωθείτε ότι λειτουργεί και είναι ξεκλείδωτη και δοκιμάστε ξανά.");
        const QString sq = QStringLiteral("Mbajtësja e çelësave e desktopit nuk mundi ta ruante hyrjen tuaj. "
                                          "Sigurohuni që është në punë dhe e shkyçur, pastaj provoni përsëri.");
        // Both failure codes lead to the same sentence, so the rows vary code and language
        // together instead of listing each combination. A plain string literal streamed into a row
        // becomes the QString its column asks for.
        QTest::newRow("no keyring, English") << "store_unavailable"
                                             << "en" << en;
        QTest::newRow("refused, English") << "store_error"
                                          << "en" << en;
        QTest::newRow("no keyring, Greek") << "store_unavailable"
                                           << "el" << el;
        QTest::newRow("refused, Albanian") << "store_error"
                                           << "sq" << sq;
    }
    void keyringFailureSaysSo()
    {
        QFETCH(QString, code);
        QFETCH(QString, language);
        QFETCH(QString, shown);
        AppHarness &app = startSignedOut();
        // Set before submitting, so the message is first built in this language and not translated
        // afterwards.
        app.setLanguage(language);
        app.store().failingCode = code;
        // Only writes under this key fail, with the row's code. The owner's credentials are right,
        // so the service accepts the sign-in and the failure comes from saving the session.
        app.store().failingWrites << QStringLiteral("qv_brands_token");
        QVERIFY(app.typeInto(QStringLiteral("loginEmail"), app.service().ownerEmail()));
        QVERIFY(app.typeInto(QStringLiteral("loginPassword"), app.service().ownerPassword()));
        QVERIFY(app.click(QStringLiteral("loginSubmit")));
        QQuickItem *error = app.waitFor(QStringLiteral("loginError"));
        QVERIFY(error);
        QCOMPARE(textOf(error), shown);
        QCOMPARE(app.route(), QStringLiteral("/login"));
        QVERIFY(!app.store().entries.contains(qv::storageKeys::token));
        // The message is still on screen when the language changes, so it must be made again from
        // its cause; a stored sentence would stay Greek or Albanian. Rows already in English have
        // nothing to switch.
        if (language != QLatin1String("en")) {
            app.setLanguage(QStringLiteral("en"));
            QTRY_COMPARE(textOf(app.find(QStringLiteral("loginError"))),
                         QStringLiteral("The desktop keyring could not keep your sign-in. Make sure it is running and "
                                        "unlocked, then try again."));
        }
        app.store().failingWrites.clear();
    }

    // The service's own failure texts speak the user's language too.
    void unreachableTextInEachLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("shown");
        // English is left to unreachableServiceShowsItsText, which checks the same failure.
        QTest::newRow("el") << "el"
                            << QStringLiteral("Δεν είναι δυνατή η σύνδεση με το Quilvane. Ελέγξτε τη σύνδεσή σας στο "
                                              "διαδίκτυο και δοκιμάστε ξανά.");
        QTest::newRow("sq") << "sq"
                            << QStringLiteral("Quilvane nuk mund të arrihet. Kontrolloni lidhjen me internetin dhe "
                                              "provoni përsëri.");
    }
    void unreachableTextInEachLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, shown);
        AppHarness &app = startSignedOut();
        app.setLanguage(language);
        ScriptedReply drop;
        drop.drop = qv::test::FakeResponse::Drop::BeforeReply;
        app.service().script("POST", QStringLiteral("/auth/login"), drop);
        QVERIFY(app.typeInto(QStringLiteral("loginEmail"), app.service().ownerEmail()));
        QVERIFY(app.typeInto(QStringLiteral("loginPassword"), QStringLiteral("pw")));
        QVERIFY(app.click(QStringLiteral("loginSubmit")));
        QQuickItem *error = app.waitFor(QStringLiteral("loginError"), 10000);
        QVERIFY(error);
        QCOMPARE(textOf(error), shown);
        // Puts back the language that later tests expect at the start, such as
        // languageButtonSwitchesEveryText.
        app.setLanguage(QStringLiteral("en"));
    }

    void eyeButtonShowsAndHidesThePassword()
    {
        AppHarness &app = startSignedOut();
        QQuickItem *password = app.find(QStringLiteral("loginPassword"));
        // echoMode is read by property name, as the field is a QML item, and comes back as the
        // number of its enum value. The start state is compared at once; after a click the value
        // is polled.
        QCOMPARE(password->property("echoMode").toInt(), 2); // TextInput.Password
        QVERIFY(app.click(QStringLiteral("loginPasswordToggle")));
        QTRY_COMPARE(password->property("echoMode").toInt(), 0); // TextInput.Normal
        QVERIFY(app.click(QStringLiteral("loginPasswordToggle")));
        QTRY_COMPARE(password->property("echoMode").toInt(), 2);
    }

    void lastEmailIsFilledInAfterSignOut()
    {
        // startSignedOut can't be used here: the remembered address must be in the store before
        // start(), since the app is to find it there while opening the page.
        m_app = std::make_unique<AppHarness>();
        AppHarness &app = *m_app;
        app.store().entries.insert(qv::storageKeys::lastEmail, QStringLiteral("nikos@aura-salon.gr"));
        QVERIFY(app.start());
        QVERIFY(app.waitForRoute(QStringLiteral("/login")));
        QQuickItem *email = app.waitFor(QStringLiteral("loginEmail"));
        // Polled because the field may exist before the saved address is put into it. The password
        // must stay empty, as only the address is remembered.
        QTRY_COMPARE(textOf(email), QStringLiteral("nikos@aura-salon.gr"));
        QCOMPARE(textOf(app.find(QStringLiteral("loginPassword"))), QString());
    }

    // Every text of the screen follows the language, except "Email" and the product name.
    void languageButtonSwitchesEveryText()
    {
        AppHarness &app = startSignedOut();
        QQuickItem *screen = app.find(QStringLiteral("loginScreen"));
        QVERIFY(screen);
        // The texts are later compared by position with the Greek ones, so this list is taken
        // before anything on the screen changes.
        const QStringList english = app.visibleTexts(screen);
        QVERIFY(english.contains(QStringLiteral("Sign in to manage your salon")));
        QCOMPARE(textOf(app.find(QStringLiteral("loginLanguageLabel"))), QStringLiteral("English"));

        QVERIFY(app.click(QStringLiteral("loginLanguageButton")));
        QVERIFY(app.waitFor(QStringLiteral("languagePickerTitle")));
        QVERIFY(app.click(QStringLiteral("languageRow_el")));
        QTRY_COMPARE(textOf(app.find(QStringLiteral("loginLanguageLabel"))), QStringLiteral("Ελληνικά"));
        // The choice is also saved, so it can outlast this run.
        QTRY_COMPARE(app.store().entries.value(qv::storageKeys::locale), QStringLiteral("el"));

        const QStringList greek = app.visibleTexts(screen);
        // Equal sizes keep greek.at(i) in range and let position i mean the same item in both
        // lists.
        QCOMPARE(greek.size(), english.size());
        const QStringList same = {QStringLiteral("Email"), QStringLiteral("Quilvane"), QStringLiteral("owner@example.com"),
                                  QStringLiteral("••••••••"), QStringLiteral("Q")}; // the brand mark's letter tile
        // A listed text must be identical in both languages and an unlisted one must differ, so a
        // forgotten translation fails with its English text as the message. "Email" has to stay,
        // for example, while "Sign in to manage your salon" has to change.
        for (int i = 0; i < english.size(); ++i) {
            if (same.contains(english.at(i)))
                QCOMPARE(greek.at(i), english.at(i));
            else
                QVERIFY2(greek.at(i) != english.at(i), qPrintable(english.at(i)));
        }
        // Being different is not yet being right, so some of the translations are checked word for
        // word.
        QVERIFY(greek.contains(QStringLiteral("Συνδεθείτε για να διαχειριστείτε το σαλόνι σας")));
        QVERIFY(greek.contains(QStringLiteral("Σύνδεση")));
        QVERIFY(greek.contains(QStringLiteral("Κωδικός")));
        QVERIFY(greek.contains(QStringLiteral("Orv · Εφαρμογή ιδιοκτήτη σαλονιού")));
        // Albanian is set through the harness, as the picker was already exercised with Greek.
        app.setLanguage(QStringLiteral("sq"));
        const QStringList albanian = app.visibleTexts(screen);
        QVERIFY(albanian.contains(QStringLiteral("Hyr")));
        QVERIFY(albanian.contains(QStringLiteral("Fjalëkalimi")));
        QVERIFY(albanian.contains(QStringLiteral("Hyni për të menaxhuar salonin tuaj")));
        QVERIFY(albanian.contains(QStringLiteral("Orv · Aplikacioni i pronarit të salonit")));
        QVERIFY(albanian.contains(QStringLiteral("Shqip")));
        app.setLanguage(QStringLiteral("en"));
    }
};

// The moc include after this is needed because a Q_OBJECT class defined in a .cpp file must have
// its generated code compiled in that same file.
QV_TEST_MAIN(SignInScreenTest)
#include "tst_sign_in_screen.moc"
