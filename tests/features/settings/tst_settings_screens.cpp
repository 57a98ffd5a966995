// The settings, subscription and appearance screens end to end: the real root
// view offscreen against the fake service.

#include "test_main.h"

#include "app_harness.h"

#include "core/theme/app_colors.h"
#include "core/theme/appearance_controller.h"
#include "core/widgets/snack_host.h"
#include "features/settings/presentation/settings_controller.h"
#include "features/settings/presentation/subscription_controller.h"

#include <QPointer>
#include <QQuickItem>
#include <QQuickView>
#include <QRegularExpression>
#include <QSignalSpy>

using qv::test::AppHarness;
using qv::test::ReplyGate;
using qv::test::ScriptedReply;
using qv::test::textOf;
using namespace qv::settings;

namespace {

// The words of `texts` written in capitals that keep a Greek accent
// ("ΕΜΦΆΝΙΣΗ"): Greek capitals are written without the tonos.
QStringList accentedCapitals(const QStringList &texts)
{
    // At least two letters are needed, so a single accented capital, as at the start of a
    // sentence, is not taken for a word in capitals.
    static const QRegularExpression word(QStringLiteral("\\p{L}{2,}"), QRegularExpression::UseUnicodePropertiesOption);
    // Holds the seven vowels with a tonos as single characters. Capitals with a dialytika, such as
    // Ϊ, are not listed, because that mark is kept in capitals.
    static const QString accented = QStringLiteral("ΆΈΉΊΌΎΏ");
    QStringList found;
    for (const QString &text : texts) {
        for (auto it = word.globalMatch(text); it.hasNext();) {
            const QString w = it.next().captured();
            // A word counts as capitals when upper case leaves it unchanged and lower case does
            // not; the second half drops scripts that have no case. "ΕΜΦΆΝΙΣΗ" passes and is
            // reported for its Ά, while "Εμφάνιση" differs from its upper case and is left alone.
            const bool capitals = w == w.toUpper() && w != w.toLower();
            if (capitals && std::any_of(w.cbegin(), w.cend(), [](QChar c) { return accented.contains(c); }))
                found << w;
        }
    }
    return found;
}

} // namespace

// Each test runs in a harness of its own, held in m_app and built by openAsOwner, or by hand where
// the service must be prepared before the app starts. The usual path is to script a reply, click
// in the real view, wait for the controller's signal or for the changed item, and then compare the
// screen, the controller and the requests received. The snack host and the appearance and colour
// objects are shared by the whole process, so init and cleanup bring them back to a known state.
class SettingsScreensTest : public QObject {
    Q_OBJECT

    std::unique_ptr<AppHarness> m_app;

    // The owner, signed in at the first branch, on `path`.
    AppHarness &openAsOwner(const QString &path)
    {
        m_app = std::make_unique<AppHarness>();
        // The session is stored before the start, so the app finds it while starting and goes to
        // "/home" without passing the sign-in form.
        m_app->storeSession(m_app->service().ownerEmail(), QStringLiteral("1"));
        // QVERIFY can only return from a function without a value, so the steps run in a lambda.
        // The first failure skips the remaining steps, but the harness is still returned and the
        // test goes on.
        [&] {
            QVERIFY(m_app->start(QSize(1000, 1400)));
            QVERIFY(m_app->waitForRoute(QStringLiteral("/home")));
            QVERIFY(m_app->router().push(path));
            QVERIFY(m_app->waitForRoute(path));
        }();
        return *m_app;
    }

    // Counts from the creation of the harness, the first load of a screen included. A test
    // interested in one step compares with an earlier count.
    int requests(const QByteArray &method, const QString &path) const
    {
        return int(m_app->service().requestsTo(method, path).size());
    }

    // A missing item counts as unchecked, so a negative answer alone does not show that the switch
    // is there.
    static bool checked(QQuickItem *item) { return item && item->property("checked").toBool(); }

private slots:
    // Clears what another test may have left behind, since the tests read the current message.
    void init() { SnackHost::instance()->clear(); }
    void cleanup()
    {
        // The app goes first, so a message posted while it closes is cleared too. The theme and
        // text size outlive the app and would otherwise carry over into the next test.
        m_app.reset();
        SnackHost::instance()->clear();
        qv::theme::AppearanceController::instance()->setTheme(0);
        qv::theme::AppearanceController::instance()->setTextSize(1);
    }

    // ---- Settings ----

    void aSwitchSavesAtOnceAndOthersWaitForIt()
    {
        AppHarness &app = openAsOwner(QStringLiteral("/settings"));
        QVERIFY(app.waitFor(QStringLiteral("onlineBookingSwitch")));
        QCOMPARE(app.find(QStringLiteral("depositRow"))->property("subtitle").toString(), QStringLiteral("20% deposit"));
        QCOMPARE(app.find(QStringLiteral("vatRow"))->property("subtitle").toString(), QStringLiteral("24% · EUR"));
        QCOMPARE(app.find(QStringLiteral("logoRow"))->property("subtitle").toString(), QStringLiteral("Uploaded"));
        auto *controller = m_app->controllerOf<SettingsController>(QStringLiteral("settingsScreen"));
        QVERIFY(controller);
        // The switch starts on, so the click below must turn it off and the body sent must say
        // false.
        QVERIFY(checked(app.find(QStringLiteral("onlineBookingSwitch"))));

        // The service's own answer, once the test has tried the other switches.
        const auto gate = std::make_shared<ReplyGate>();
        // The gate holds the answer back until open is called, which gives the test time to look
        // at the screen in the middle of a save. The empty edit leaves the service's answer as it
        // is, and the limit of one leaves later changes alone.
        ScriptedReply held;
        held.gate = gate;
        held.edit = [](boost::json::object &) {};
        held.times = 1;
        app.service().script("PATCH", QStringLiteral("/settings"), held);

        // The spy is set up before the click, so the signal cannot be missed.
        QSignalSpy finished(controller, &SettingsController::saveFinished);
        QVERIFY(app.click(QStringLiteral("onlineBookingSwitch")));
        // The switch moves before anything returns; the others wait.
        QTRY_VERIFY(controller->saving());
        QVERIFY(!checked(app.find(QStringLiteral("onlineBookingSwitch"))));
        QVERIFY(app.find(QStringLiteral("settingsSaving")));
        QVERIFY(!app.find(QStringLiteral("emailConfirmationsSwitch"))->isEnabled());
        // The click is delivered, but the switch is disabled and must not move.
        QVERIFY(app.click(QStringLiteral("emailConfirmationsSwitch")));
        // Goes past the screen straight to the controller, which must refuse a second change
        // itself while one is being saved. The single PATCH and the unchanged smsFallback below
        // show that it did.
        controller->setSwitch(SettingsController::SmsFallback, true);
        // The answer is released only now; a wait for the signal before this would run into its
        // time limit.
        gate->open();

        QVERIFY(finished.wait(qv::test::patienceMs));
        QCOMPARE(finished.first().first().toBool(), true);
        const auto sent = app.service().requestsTo("PATCH", QStringLiteral("/settings"));
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().body, QByteArray(R"({"booking":{"online_booking":false}})"));
        // Reloaded after the save; the switches keep their own positions.
        QTRY_COMPARE(requests("GET", QStringLiteral("/settings")), 2);
        QVERIFY(!controller->saving());
        QVERIFY(!checked(app.find(QStringLiteral("onlineBookingSwitch"))));
        QVERIFY(checked(app.find(QStringLiteral("emailConfirmationsSwitch"))));
        QVERIFY(!controller->smsFallback());
        QVERIFY(app.find(QStringLiteral("emailConfirmationsSwitch"))->isEnabled());
    }

    void aFailedSaveReturnsTheSwitch_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("snack");
        // Counts all reads of the settings, the first load included: 1 means no reload after the
        // failure, 2 means one reload.
        QTest::addColumn<int>("settingsReads");
        QTest::newRow("refused") << 422 << QByteArray(R"({"message":"WhatsApp is not connected."})")
                                 << "WhatsApp is not connected." << 1;
        // With both texts present the field error is the one shown, not the general "Invalid."
        QTest::newRow("field error first") << 422
                                           << QByteArray(
                                                  R"({"message":"Invalid.","errors":{"whatsapp_reminders":["Connect WhatsApp first."]}})")
                                           << "Connect WhatsApp first." << 1;
        // A success that cannot be read may have saved: the generic text, and
        // the settings are read again to show what the service holds.
        QTest::newRow("success not json") << 200 << QByteArray("not json") << "Something went wrong. Please try again." << 2;
    }
    void aFailedSaveReturnsTheSwitch()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(int, settingsReads);
        AppHarness &app = openAsOwner(QStringLiteral("/settings"));
        QVERIFY(app.waitFor(QStringLiteral("whatsappRemindersSwitch")));
        auto *controller = m_app->controllerOf<SettingsController>(QStringLiteral("settingsScreen"));
        // The switch starts on, so the click asks for off and a failure has to bring it back to
        // on.
        QVERIFY(checked(app.find(QStringLiteral("whatsappRemindersSwitch"))));

        ScriptedReply failure;
        failure.status = status;
        // The raw body is sent as given, which lets one row answer 200 with something that is not
        // JSON.
        failure.rawBody = body;
        app.service().script("PATCH", QStringLiteral("/settings"), failure);
        QSignalSpy finished(controller, &SettingsController::saveFinished);
        QVERIFY(app.click(QStringLiteral("whatsappRemindersSwitch")));
        QVERIFY(finished.wait(qv::test::patienceMs));
        QCOMPARE(finished.first().first().toBool(), false);
        // Read without waiting, so the message must already be posted when the wait for
        // saveFinished returns.
        QTEST(SnackHost::instance()->message(), "snack");
        QTRY_COMPARE(requests("GET", QStringLiteral("/settings")), settingsReads);
        // The item on the screen and the controller's value are both checked, since the switch
        // moves before the answer and could keep its new position on its own.
        QTRY_VERIFY(checked(app.find(QStringLiteral("whatsappRemindersSwitch"))));
        QVERIFY(controller->whatsappReminders());
    }

    void loadFailureShowsRetry()
    {
        // Built by hand and not through openAsOwner, because the broken reply has to be in place
        // before the app starts.
        m_app = std::make_unique<AppHarness>();
        ScriptedReply broken;
        // A text where the reader expects the brand object fails the whole load. The reply is used
        // once, so the retry gets the service's normal answer and the switches appear.
        broken.edit = [](boost::json::object &reply) { reply["data"].as_object()["brand"] = "teal"; };
        broken.times = 1;
        m_app->service().script("GET", QStringLiteral("/settings"), broken);
        m_app->storeSession(m_app->service().ownerEmail(), QStringLiteral("1"));
        QVERIFY(m_app->start(QSize(1000, 1400)));
        QVERIFY(m_app->waitForRoute(QStringLiteral("/home")));
        QVERIFY(m_app->router().push(QStringLiteral("/settings")));
        QVERIFY(m_app->click(QStringLiteral("settingsRetry")));
        QVERIFY(m_app->waitFor(QStringLiteral("onlineBookingSwitch")));
        QCOMPARE(textOf(m_app->find(QStringLiteral("settingsRetry"))), QString());
    }

    // ---- Subscription ----

    void cancelGoesThroughRestoreAndTheMessageStays()
    {
        AppHarness &app = openAsOwner(QStringLiteral("/subscription"));
        QVERIFY(app.waitFor(QStringLiteral("cancelSubscription")));
        // The date comes from the service, so only the start of the line is compared. On failure
        // the second argument prints the line as it was.
        QTRY_VERIFY2(textOf(app.find(QStringLiteral("statusLine"))).startsWith(QStringLiteral("Active · Renews ")),
                     qPrintable(textOf(app.find(QStringLiteral("statusLine")))));
        QCOMPARE(textOf(app.find(QStringLiteral("planPrice"))), QStringLiteral("€39/mo"));

        // "Keep plan" sends nothing.
        QVERIFY(app.click(QStringLiteral("cancelSubscription")));
        QVERIFY(app.click(QStringLiteral("keepPlan")));
        // The confirmation must be gone before the button under it is clicked again.
        QTRY_VERIFY(!app.find(QStringLiteral("keepPlan")));
        QCOMPARE(requests("POST", QStringLiteral("/billing/cancel")), 0);

        // Starting with a stored session may already have asked for the user, so the count is
        // taken here and the restore must add exactly one.
        const int meBefore = requests("GET", QStringLiteral("/auth/me"));
        QVERIFY(app.click(QStringLiteral("cancelSubscription")));
        QVERIFY(app.click(QStringLiteral("confirmCancel")));
        // The restore passes "/boot" (which closes the screen) and lands on "/home".
        QVERIFY(app.waitForRoute(QStringLiteral("/home")));
        // The message is read after the screen that caused it has closed, so it has to live
        // outside that screen.
        QTRY_COMPARE(SnackHost::instance()->message(), QStringLiteral("Subscription canceled"));
        QVERIFY(SnackHost::instance()->showing());
        QVERIFY(!app.find(QStringLiteral("subscriptionScreen")));
        QCOMPARE(requests("POST", QStringLiteral("/billing/cancel")), 1);
        QVERIFY(app.service().requestsTo("POST", QStringLiteral("/billing/cancel")).first().body.isEmpty());
        QCOMPARE(requests("GET", QStringLiteral("/auth/me")), meBefore + 1);

        // Opened again: what the service now reports.
        QVERIFY(app.router().push(QStringLiteral("/subscription")));
        // A new load replaces the renewal text, and with canCancel now false the button is no
        // longer offered.
        QTRY_VERIFY(textOf(app.find(QStringLiteral("statusLine"))).endsWith(QLatin1String("Cancels at period end")));
        QVERIFY(!app.find(QStringLiteral("cancelSubscription")));
    }

    void refusedCancelKeepsThePlan()
    {
        AppHarness &app = openAsOwner(QStringLiteral("/subscription"));
        ScriptedReply refusal;
        refusal.status = 409;
        refusal.message = QStringLiteral("Your plan is managed by your reseller.");
        // The gate keeps the refusal back, so the state during the request can be seen and a
        // second cancel can be tried.
        const auto gate = std::make_shared<ReplyGate>();
        refusal.gate = gate;
        app.service().script("POST", QStringLiteral("/billing/cancel"), refusal);
        auto *controller = m_app->controllerOf<SubscriptionController>(QStringLiteral("subscriptionScreen"));
        QVERIFY(controller);
        QSignalSpy finished(controller, &SubscriptionController::cancelFinished);
        QVERIFY(app.click(QStringLiteral("cancelSubscription")));
        QVERIFY(app.click(QStringLiteral("confirmCancel")));
        // The first cancel must be running before the second is called, or the second would not
        // meet a busy controller.
        QTRY_VERIFY(controller->cancelling());
        QVERIFY(!app.find(QStringLiteral("cancelSubscription"))->isEnabled());
        controller->cancel(); // a second confirmation while one runs sends nothing
        gate->open();
        QVERIFY(finished.wait(qv::test::patienceMs));
        QCOMPARE(requests("POST", QStringLiteral("/billing/cancel")), 1);
        QCOMPARE(SnackHost::instance()->message(), QStringLiteral("Your plan is managed by your reseller."));
        // A refusal starts no restore: the screen stays open and the button can be used again.
        QCOMPARE(app.route(), QStringLiteral("/subscription"));
        QVERIFY(app.find(QStringLiteral("cancelSubscription"))->isEnabled());
    }

    void noInvoicesAndNoCancel()
    {
        m_app = std::make_unique<AppHarness>();
        // The seed is replaced before the start. The plan has only a name and there is no
        // subscription, so the price falls back to "€0/mo", the status to the dash, and canCancel
        // to false, which removes the button.
        m_app->service().seed().billing = boost::json::object{{"plan", boost::json::object{{"name", "Starter"}}},
                                                              {"subscription", nullptr}};
        m_app->storeSession(m_app->service().ownerEmail(), QStringLiteral("1"));
        QVERIFY(m_app->start(QSize(1000, 1400)));
        QVERIFY(m_app->waitForRoute(QStringLiteral("/home")));
        QVERIFY(m_app->router().push(QStringLiteral("/subscription")));
        QVERIFY(m_app->waitFor(QStringLiteral("noInvoices")));
        QCOMPARE(textOf(m_app->find(QStringLiteral("statusLine"))), QStringLiteral("—"));
        QCOMPARE(textOf(m_app->find(QStringLiteral("planPrice"))), QStringLiteral("€0/mo"));
        QVERIFY(!m_app->find(QStringLiteral("cancelSubscription")));
    }

    // ---- Headings in capitals ----

    void greekCapitalHeadingsHaveNoAccents_data()
    {
        // The expected headings are written without the tonos, "ΕΜΦΑΝΙΣΗ" and not "ΕΜΦΆΝΙΣΗ", as
        // plain upper case would leave it.
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("heading");
        QTest::newRow("settings") << "/settings"
                                  << "ΕΜΦΑΝΙΣΗ";
        QTest::newRow("settings, subscription") << "/settings"
                                                << "ΣΥΝΔΡΟΜΗ";
        QTest::newRow("appearance") << "/settings/appearance"
                                    << "ΜΕΓΕΘΟΣ ΚΕΙΜΕΝΟΥ";
        QTest::newRow("subscription") << "/subscription"
                                      << "ΤΙΜΟΛΟΓΙΑ";
    }
    void greekCapitalHeadingsHaveNoAccents()
    {
        QFETCH(QString, path);
        QFETCH(QString, heading);
        AppHarness &app = openAsOwner(path);
        app.setLanguage(QStringLiteral("el"));
        // Finding the Greek heading first shows that the new language has reached the screen.
        // Without this wait the next check could pass on English texts, which hold no Greek
        // capitals at all.
        QTRY_VERIFY2(app.visibleTexts().contains(heading), qPrintable(app.visibleTexts().join(QLatin1String(" | "))));
        QCOMPARE(accentedCapitals(app.visibleTexts()), QStringList());
        // Put back here, because cleanup in this class resets the theme and text size but not the
        // language.
        app.setLanguage(QStringLiteral("en"));
    }

    // ---- Appearance ----

    void picksApplyLiveWithoutRecreatingScreens()
    {
        AppHarness &app = openAsOwner(QStringLiteral("/settings/appearance"));
        auto *appearance = qv::theme::AppearanceController::instance();
        // A QPointer turns null when its object is destroyed, so the later checks on screen prove
        // that the same item has survived each change.
        QPointer<QQuickItem> screen = app.waitFor(QStringLiteral("appearanceScreen"));
        QVERIFY(screen);
        const bool wasDark = qv::theme::AppColors::instance()->isDark();
        // Picks the opposite of the current theme, so there is always a change to see. From light
        // it clicks themeTile2, after which theme() is 2 and "dark" is stored; from dark it is
        // tile 1 and "light".
        QVERIFY(app.click(QString::fromLatin1(wasDark ? "themeTile1" : "themeTile2")));
        QTRY_COMPARE(qv::theme::AppColors::instance()->isDark(), !wasDark);
        QCOMPARE(appearance->theme(), wasDark ? 1 : 2);
        QVERIFY(screen); // the same screen, repainted in place
        QCOMPARE(app.store().entries.value(QStringLiteral("qv_brands_theme")), QString(wasDark ? "light" : "dark"));

        QQuickItem *large = app.find(QStringLiteral("sizeLabel2"));
        QQuickItem *small = app.find(QStringLiteral("sizeLabel0"));
        QVERIFY(large && small);
        // Each size label is drawn in the size it offers, so label 2 must be larger than label 0
        // whatever size is in force.
        QVERIFY(large->property("font").value<QFont>().pixelSize() > small->property("font").value<QFont>().pixelSize());
        const double before = appearance->textScale();
        // The check marks change places by scaling over 160 ms.
        for (const char *name : {"sizeCheckScale", "sizeCircleScale"}) {
            QObject *animation = app.find(QStringLiteral("sizeRow3"))->findChild<QObject *>(QLatin1String(name));
            QVERIFY2(animation, name);
            QCOMPARE(animation->property("duration").toInt(), 160);
        }
        QVERIFY(app.click(QStringLiteral("sizeRow3")));
        QTRY_COMPARE(appearance->textSize(), 3);
        // Picking row 3 grows its check mark to full scale and shrinks its empty circle to
        // nothing, while row 1, in force until now, loses its mark. The scales are polled because
        // they are animated.
        QTRY_COMPARE(app.built(QStringLiteral("sizeCheck3"))->scale(), 1.0);
        QTRY_COMPARE(app.built(QStringLiteral("sizeCircle3"))->scale(), 0.0);
        QTRY_COMPARE(app.built(QStringLiteral("sizeCheck1"))->scale(), 0.0);
        // Checked only after the scale has reached 0. The item still exists then, but is hidden.
        QVERIFY(!app.built(QStringLiteral("sizeCheck1"))->isVisible());
        QVERIFY(appearance->textScale() > before);
        QVERIFY(screen);
        // The size is stored by name and not by number, so 3 is kept as "extraLarge".
        QCOMPARE(app.store().entries.value(QStringLiteral("qv_brands_text_size")), QStringLiteral("extraLarge"));
    }

    void aThemeFlipKeepsWhatWasTyped()
    {
        m_app = std::make_unique<AppHarness>();
        QVERIFY(m_app->start());
        QVERIFY(m_app->waitForRoute(QStringLiteral("/login")));
        // The text is typed but not sent, so it lives only in the field and would be lost if the
        // screen were built anew.
        QVERIFY(m_app->typeInto(QStringLiteral("loginEmail"), QStringLiteral("half-typed@aura")));
        QPointer<QQuickItem> field = m_app->find(QStringLiteral("loginEmail"));
        auto *appearance = qv::theme::AppearanceController::instance();
        const bool wasDark = qv::theme::AppColors::instance()->isDark();
        // The theme and the size are set on the controller directly, as the appearance screen is
        // not open here. 1 is light and 2 is dark.
        appearance->setTheme(wasDark ? 1 : 2);
        QTRY_COMPARE(qv::theme::AppColors::instance()->isDark(), !wasDark);
        appearance->setTextSize(3);
        // Lets the event loop run, so that a delayed rebuild of the screen would have happened
        // before the checks.
        QTest::qWait(50);
        QVERIFY(field);
        // The field is looked up again by name, so this reads what is on the screen now, while the
        // QPointer above shows that the first field still exists.
        QCOMPARE(textOf(m_app->find(QStringLiteral("loginEmail"))), QStringLiteral("half-typed@aura"));
    }
};

QV_TEST_MAIN(SettingsScreensTest)
#include "tst_settings_screens.moc"
