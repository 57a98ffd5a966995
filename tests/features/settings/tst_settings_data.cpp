// Business settings and billing data: the strict readers (flag rules,
// defaults, wrong types), the four change bodies exactly as sent, the billing
// requests, and the providers ("Not ready" without a branch, no request).

#include "await.h"
#include "session_fixture.h"
#include "test_main.h"

#include "core/api/api_providers.h"
#include "core/errors/errors.h"
#include "core/api/json_reader.h"
#include "features/settings/data/settings_providers.h"

using namespace qv;
using qv::settings::BillingInfo;
using qv::settings::BillingInvoice;
using qv::settings::billingProvider;
using qv::settings::SettingsApi;
using qv::settings::settingsApiProvider;
using qv::settings::settingsChangeBody;
using qv::settings::settingsProvider;
using qv::settings::SettingsSwitch;
using qv::settings::switchValue;
using qv::test::ScriptedReply;

namespace {
// Checks how settings and billing replies turn into values, first with the parsers alone, then
// through the API object and the providers. settingsOf and billingOf hand JSON text straight to
// the parsers, so the table tests make no request. The later tests sign in through the shared
// session fixture, take the API or a provider from its container, and compare both the result and
// the requests the service has recorded. A refused or malformed reply is scripted on the service
// before the call that is to receive it.
settings::AppSettings settingsOf(const QString &data)
{
    return settings::AppSettings::fromJson(json::parseObject(data.toUtf8()));
}
BillingInfo billingOf(const QString &data) { return SettingsApi::parseBilling(json::parseObject(data.toUtf8())); }
} // namespace

class SettingsDataTest : public QObject {
    Q_OBJECT

    qv::test::SessionFixture m_session;

private slots:
    // Qt Test runs this once, before the first init, so the store is installed before any session
    // is set up. init and cleanup then give each table row and each test a fresh session.
    void initTestCase() { m_session.installStore(); }
    void init() { m_session.setUp(); }
    void cleanup() { m_session.tearDown(); }

    void readsSettings_data()
    {
        QTest::addColumn<QString>("data");
        QTest::addColumn<QVariantList>("flags"); // online, email, whatsapp, sms, hasLogo
        QTest::addColumn<int>("deposit");
        QTest::addColumn<double>("vat");
        QTest::addColumn<QString>("currency");
        QTest::addColumn<QString>("accent"); // "<none>" when absent
        QTest::addColumn<QString>("plan");

        // Same order as the flags column. The two booking flags are on when nothing is said, while
        // both messaging flags and the logo are off.
        const QVariantList defaults{true, true, false, false, false};
        QTest::newRow("empty data: defaults") << "{}" << defaults << 0 << 0.0 << "EUR"
                                              << "<none>"
                                              << "<none>";
        // A null block reads like an absent one. A block of another kind, such as a text or an
        // array, is an error instead, as wrongKindsFailTheSettings shows.
        QTest::newRow("null blocks: defaults")
            << R"({"booking": null, "messaging": null, "brand": null, "payments": null, "tenant": null})" << defaults << 0
            << 0.0 << "EUR"
            << "<none>"
            << "<none>";
        // Only a real false turns these two flags off, so null and the text "no" both leave them
        // on.
        QTest::newRow("true unless false: null and other kinds give true")
            << R"({"booking": {"online_booking": null, "email_confirmations": "no"}})" << defaults << 0 << 0.0 << "EUR"
            << "<none>"
            << "<none>";
        QTest::newRow("true unless false: false gives false")
            << R"({"booking": {"online_booking": false, "email_confirmations": false}})"
            << QVariantList{false, false, false, false, false} << 0 << 0.0 << "EUR"
            << "<none>"
            << "<none>";
        // The opposite rule: only a real true turns these flags on. "true", 1 and "yes" are
        // accepted without an error but count as false.
        QTest::newRow("only true: a text 'true' and 1 give false")
            << R"({"messaging": {"whatsapp_reminders": "true", "sms_fallback": 1}, "brand": {"has_logo": "yes"}})" << defaults
            << 0 << 0.0 << "EUR"
            << "<none>"
            << "<none>";
        QTest::newRow("only true: true") << R"({"messaging": {"whatsapp_reminders": true, "sms_fallback": true}, "brand": {"has_logo": true, "accent_color": "#14B8A6"}})"
                                         << QVariantList{true, true, true, true, true} << 0 << 0.0 << "EUR"
                                         << "#14B8A6"
                                         << "<none>";
        // The deposit is cut to a whole number, 12.9 to 12, where rounding would give 13. The
        // whole number 5 is accepted for the VAT rate and read as 5.0.
        QTest::newRow("deposit truncated, vat as a real")
            << R"({"payments": {"deposit_percent": 12.9, "vat_rate": 5, "currency": "ALL"}, "tenant": {"plan": "pro"}})"
            << defaults << 12 << 5.0 << "ALL"
            << "<none>"
            << "pro";
        // -3.7 becomes -3, where rounding down would give -4. A negative deposit is not raised to
        // zero either.
        QTest::newRow("negative deposit truncates toward zero")
            << R"({"payments": {"deposit_percent": -3.7, "vat_rate": 5.5}})" << defaults << -3 << 5.5 << "EUR"
            << "<none>"
            << "<none>";
        // Neither the company name nor the logo address is read, so their wrong kinds do no harm.
        // Reading one of them later would make this row fail.
        QTest::newRow("unread members of any kind")
            << R"({"company": {"name": 5}, "brand": {"logo_url": 1}})" << defaults << 0 << 0.0 << "EUR"
            << "<none>"
            << "<none>";
    }
    void readsSettings()
    {
        QFETCH(QString, data);
        QFETCH(QVariantList, flags);
        QFETCH(QString, accent);
        QFETCH(QString, plan);
        const settings::AppSettings s = settingsOf(data);
        // The extra parentheses keep the preprocessor from splitting the list at its commas. The
        // order must match the flags column.
        QCOMPARE((QVariantList{s.onlineBooking, s.emailConfirmations, s.whatsappReminders, s.smsFallback, s.hasLogo}), flags);
        // QTEST fetches the expected value from the named column itself, which is why deposit, vat
        // and currency have no QFETCH above.
        QTEST(s.depositPercent, "deposit");
        QTEST(s.vatRate, "vat");
        QTEST(s.currency, "currency");
        QCOMPARE(s.accentColor.value_or(QStringLiteral("<none>")), accent);
        QCOMPARE(s.plan.value_or(QStringLiteral("<none>")), plan);
    }

    void wrongKindsFailTheSettings_data()
    {
        QTest::addColumn<QString>("data");
        QTest::addColumn<bool>("formatError"); // else a TypeError
        // Here null or an absent member would give a default or no value. Only a value of another
        // kind is an error, and it fails the whole reading, not just that member.
        QTest::newRow("accent colour a number") << R"({"brand": {"accent_color": 7}})" << false;
        QTest::newRow("booking a text") << R"({"booking": "on"})" << false;
        QTest::newRow("payments an array") << R"({"payments": []})" << false;
        QTest::newRow("deposit a text") << R"({"payments": {"deposit_percent": "30"}})" << false;
        QTest::newRow("vat a boolean") << R"({"payments": {"vat_rate": true}})" << false;
        QTest::newRow("currency a number") << R"({"payments": {"currency": 978}})" << false;
        QTest::newRow("plan an object") << R"({"tenant": {"plan": {}}})" << false;
        // 1e300 is a number, so its kind is right, but it does not fit an int. That is why this
        // row expects a FormatError and not a TypeError.
        QTest::newRow("deposit out of range") << R"({"payments": {"deposit_percent": 1e300}})" << true;
    }
    void wrongKindsFailTheSettings()
    {
        QFETCH(QString, data);
        QFETCH(bool, formatError);
        // The macro needs the exception type written out, so the table carries a flag and the test
        // has a branch for each type.
        if (formatError)
            QVERIFY_THROWS_EXCEPTION(FormatError, settingsOf(data));
        else
            QVERIFY_THROWS_EXCEPTION(TypeError, settingsOf(data));
    }

    void readsBilling_data()
    {
        QTest::addColumn<QString>("data");
        QTest::addColumn<QStringList>("texts"); // name, price, status, renews ("<none>")
        QTest::addColumn<bool>("canCancel");
        QTest::addColumn<bool>("cancelAtPeriodEnd");
        QTest::addColumn<QStringList>("invoices"); // number|amount|status|issue
        // The plan name, price and status have placeholders to show, while the renewal label stays
        // absent, so that a screen can tell that there is none.
        QTest::newRow("empty: defaults") << "{}" << QStringList{"Plan", "€0/mo", "—", "<none>"} << false << false
                                         << QStringList{};
        // The plan and the subscription are read independently: the name and price come through
        // while the status falls back to the dash. Null invoices give an empty list.
        QTest::newRow("no subscription block")
            << R"({"plan": {"name": "Pro", "price_formatted": "€39/mo", "slug": "pro"}, "subscription": null, "invoices": null})"
            << QStringList{"Pro", "€39/mo", "—", "<none>"} << false << false << QStringList{};
        // "true" as a text does not set cancelAtPeriodEnd, while the real true sets canCancel. The
        // empty invoice object is kept as a row of its own: its number and amount get
        // placeholders, its status and issue label stay empty, which gives "—|€0||".
        QTest::newRow("full reply, unread members ignored")
            << R"({"billing_configured": true, "plans": [1, "x"], "plan": {"name": "Pro", "price_formatted": "€39/mo"},
                  "subscription": {"status_label": "Active", "renews_label": "1 Jan 2027", "can_cancel": true, "cancel_at_period_end": "true"},
                  "invoices": [{"id": 7, "invoice_number": "INV-7", "amount_formatted": "€39.00", "status": "Paid", "issue_label": "1 Dec 2026"}, {}]})"
            << QStringList{"Pro", "€39/mo", "Active", "1 Jan 2027"} << true << false
            << QStringList{"INV-7|€39.00|Paid|1 Dec 2026", "—|€0||"};
    }
    void readsBilling()
    {
        QFETCH(QString, data);
        QFETCH(QStringList, texts);
        QFETCH(QStringList, invoices);
        const BillingInfo b = billingOf(data);
        QCOMPARE((QStringList{b.name, b.priceFormatted, b.statusLabel, b.renewsLabel.value_or("<none>")}), texts);
        QTEST(b.canCancel, "canCancel");
        QTEST(b.cancelAtPeriodEnd, "cancelAtPeriodEnd");
        QStringList got;
        // Each invoice becomes one line, so a failed comparison shows which invoice differs. An
        // empty field still leaves its separator, which keeps the positions fixed.
        for (const BillingInvoice &i : b.invoices)
            got << QStringList{i.invoiceNumber, i.amountFormatted, i.status, i.issueLabel}.join(QLatin1Char('|'));
        QCOMPARE(got, invoices);
    }

    void wrongKindsFailTheBilling_data()
    {
        QTest::addColumn<QString>("data");
        // One invoice of the wrong kind fails the whole reply and is not skipped, unlike the empty
        // object in readsBilling, which is a valid invoice without values.
        QTest::newRow("an invoice that is a text") << R"({"invoices": ["INV-1"]})";
        QTest::newRow("invoices an object") << R"({"invoices": {}})";
        QTest::newRow("plan a text") << R"({"plan": "pro"})";
        QTest::newRow("status label a number") << R"({"subscription": {"status_label": 1}})";
        // false is not taken as "no label": only null or an absent member may leave the label out.
        QTest::newRow("renews label a boolean") << R"({"subscription": {"renews_label": false}})";
        QTest::newRow("invoice amount a number") << R"({"invoices": [{"amount_formatted": 39}]})";
    }
    void wrongKindsFailTheBilling()
    {
        QFETCH(QString, data);
        QVERIFY_THROWS_EXCEPTION(TypeError, billingOf(data));
    }

    void changesSendOneBlockWithOneKey_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<bool>("value");
        // The body is compared byte for byte, so an extra key, another block or added white space
        // would fail the row.
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("online booking off")
            << int(SettingsSwitch::onlineBooking) << false << QByteArray(R"({"booking":{"online_booking":false}})");
        QTest::newRow("email confirmations on")
            << int(SettingsSwitch::emailConfirmations) << true << QByteArray(R"({"booking":{"email_confirmations":true}})");
        QTest::newRow("whatsapp reminders off")
            << int(SettingsSwitch::whatsappReminders) << false << QByteArray(R"({"messaging":{"whatsapp_reminders":false}})");
        QTest::newRow("sms fallback on") << int(SettingsSwitch::smsFallback) << true
                                         << QByteArray(R"({"messaging":{"sms_fallback":true}})");
    }
    void changesSendOneBlockWithOneKey()
    {
        QFETCH(int, which);
        QFETCH(bool, value);
        QFETCH(QByteArray, body);
        m_session.signIn();
        const auto api = m_session.container().read(settingsApiProvider);
        // settingsChangeBody turns the switch and its value into the JSON body, update sends it,
        // and await runs the event loop until the answer has arrived and been read.
        const settings::AppSettings after = qv::test::await(api->update(settingsChangeBody(SettingsSwitch(which), value)));
        const auto sent = m_session.service().requestsTo("PATCH", QStringLiteral("/settings"));
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().body, body);
        QVERIFY(sent.first().query.isEmpty());
        // The reply is read like the GET, and the service keeps the change.
        QCOMPARE(switchValue(after, SettingsSwitch(which)), value);
        // A separate GET, so the value comes from what the service holds and not from the answer
        // to the PATCH.
        const settings::AppSettings again = qv::test::await(api->show());
        QCOMPARE(switchValue(again, SettingsSwitch(which)), value);
    }

    void refusedChangeIsTheServersMessage()
    {
        m_session.signIn();
        ScriptedReply refusal;
        refusal.status = 422;
        refusal.message = QStringLiteral("The given data was invalid.");
        // The reply carries both a general message and a field error. displayMessage has to prefer
        // the field error, since it tells the user what to do.
        refusal.errors = FieldErrors{{QStringLiteral("online_booking"), {QStringLiteral("Online booking needs a plan.")}}};
        m_session.service().script("PATCH", QStringLiteral("/settings"), refusal);
        const auto api = m_session.container().read(settingsApiProvider);
        // The exception is caught by hand because its status and text are checked. QFAIL returns
        // from the test and does not throw, so the catch below cannot swallow it.
        try {
            (void)qv::test::await(api->update(settingsChangeBody(SettingsSwitch::onlineBooking, false)));
            QFAIL("expected a refusal");
        } catch (const ApiException &e) {
            QCOMPARE(e.statusCode(), std::optional<int>(422));
            QCOMPARE(e.displayMessage(), QStringLiteral("Online booking needs a plan."));
        }
    }

    void cancelPostsNoBodyAndTheServiceStopsRenewing()
    {
        m_session.signIn();
        const auto api = m_session.container().read(settingsApiProvider);
        const BillingInfo before = qv::test::await(api->billing());
        // These three checks make sure that there is something to lose. Without them the later
        // checks on canCancel and the renewal label could pass with no change at all.
        QVERIFY(before.canCancel);
        QVERIFY(before.renewsLabel.has_value());
        QVERIFY(!before.invoices.isEmpty());

        const BillingInfo after = qv::test::await(api->cancelSubscription());
        const auto sent = m_session.service().requestsTo("POST", QStringLiteral("/billing/cancel"));
        QCOMPARE(sent.size(), 1);
        // The request carries the session's authorization but neither a body nor an idempotency
        // key.
        QVERIFY(sent.first().body.isEmpty());
        QVERIFY(!sent.first().hasHeader("Idempotency-Key"));
        QVERIFY(sent.first().hasHeader("Authorization"));
        QVERIFY(!after.canCancel);
        QVERIFY(after.cancelAtPeriodEnd);
        QVERIFY(!after.renewsLabel.has_value());
        // The answer to the cancellation and a fresh GET must be equal as whole values, so both
        // replies have to go through the same reading.
        QCOMPARE(qv::test::await(api->billing()), after);
    }

    void providersAreNotReadyWithoutABranch()
    {
        // The argument signs in without choosing a branch, the state in which the providers must
        // refuse.
        m_session.signIn(false);
        // The first pass reads the settings and the second the billing. Each has a try of its own,
        // so the refusal of the first does not keep the second from being tried.
        for (int i = 0; i < 2; ++i) {
            try {
                if (i == 0)
                    (void)qv::test::await(m_session.container().future(settingsProvider));
                else
                    (void)qv::test::await(m_session.container().future(billingProvider));
                QFAIL("expected Not ready");
            } catch (const ApiException &e) {
                QCOMPARE(e.message(), QStringLiteral("Not ready"));
            }
        }
        // The refusal comes before anything is sent, so the service has seen no request on either
        // path.
        QCOMPARE(m_session.requestCount("GET", QStringLiteral("/settings")), 0);
        QCOMPARE(m_session.requestCount("GET", QStringLiteral("/billing")), 0);
    }

    void providersReadTheBranchsData()
    {
        m_session.signIn();
        const settings::AppSettings s = qv::test::await(m_session.container().future(settingsProvider));
        QCOMPARE(s.depositPercent, 20);
        QCOMPARE(s.plan, std::optional<QString>(QStringLiteral("pro")));
        const BillingInfo b = qv::test::await(m_session.container().future(billingProvider));
        QCOMPARE(b.name, QStringLiteral("Pro"));
        // One read of each provider makes one request, so neither loads its data twice.
        QCOMPARE(m_session.requestCount("GET", QStringLiteral("/settings")), 1);
        QCOMPARE(m_session.requestCount("GET", QStringLiteral("/billing")), 1);
    }

    void aMalformedReplyIsTheProvidersError()
    {
        m_session.signIn();
        ScriptedReply reply;
        // Only the colour is changed and the rest of the reply stays valid, so the error can come
        // from nothing else. It is the same wrong kind as in the first row of
        // wrongKindsFailTheSettings.
        reply.edit = [](boost::json::object &body) { body["data"].as_object()["brand"].as_object()["accent_color"] = 7; };
        m_session.service().script("GET", QStringLiteral("/settings"), reply);
        // The reader's TypeError has to reach the caller through the provider with its type
        // unchanged.
        QVERIFY_THROWS_EXCEPTION(TypeError, qv::test::await(m_session.container().future(settingsProvider)));
    }
};

QV_TEST_MAIN(SettingsDataTest)
#include "tst_settings_data.moc"
