// The company profile from "/settings": the company → tenant fallbacks (only
// for a missing or null value, type-checking only the value chosen), the
// location line, the plan's first character, strict blocks, and the provider
// ("Not ready" without a signed-in branch, no request).

#include "await.h"
#include "session_fixture.h"
#include "test_main.h"

#include "core/errors/errors.h"
#include "core/api/json_reader.h"
#include "features/company/data/company_providers.h"

using namespace qv;
using qv::test::ScriptedReply;

namespace {
// Takes the inner object only, without the "data" envelope of a service reply. The text goes in as
// UTF-8 so the Greek rows survive, and an exception from parsing or from fromJson reaches the
// caller, which the wrong-kind rows rely on.
CompanyProfile profileOf(const QString &data) { return CompanyProfile::fromJson(json::parseObject(data.toUtf8())); }
} // namespace

// Tests the profile at two levels. The parsing tests hand JSON text straight to profileOf and need
// no request. The provider tests sign in through the shared session fixture, may script a reply
// for "/settings", then await the provider's future from the container and count the requests that
// were made.
class CompanyDataTest : public QObject {
    Q_OBJECT

    qv::test::SessionFixture m_session;

private slots:
    void initTestCase() { m_session.installStore(); }
    // Qt Test runs init and cleanup around each data row, not just each test function, and cleanup
    // also runs after a failed check, so a row that stops early still has its session torn down.
    void init() { m_session.setUp(); }
    void cleanup() { m_session.tearDown(); }

    void nameAndEmailFallBackToTheTenant_data()
    {
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("email");
        QTest::newRow("company's own") << R"({"company": {"name": "Aura", "email": "a@x"}, "tenant": {"name": "T", "email": "t@x"}})"
                                       << "Aura"
                                       << "a@x";
        QTest::newRow("missing: the tenant's") << R"({"company": {}, "tenant": {"name": "T", "email": "t@x"}})"
                                               << "T"
                                               << "t@x";
        QTest::newRow("null: the tenant's")
            << R"({"company": {"name": null, "email": null}, "tenant": {"name": "T", "email": "t@x"}})"
            << "T"
            << "t@x";
        // The last resort differs by field: the name ends at "Salon", the e-mail at empty text.
        QTest::newRow("neither: Salon and empty") << R"({"company": {}, "tenant": {}})"
                                                  << "Salon"
                                                  << "";
        // An empty text is a present value and stops the fallback: the name is "", neither "T" nor
        // "Salon".
        QTest::newRow("empty stays empty") << R"({"company": {"name": "", "email": ""}, "tenant": {"name": "T", "email": "t@x"}})"
                                           << ""
                                           << "";
        // The same number 5 fails the profile in "chosen tenant name a number" below, where the
        // company has no name and the tenant's is used.
        QTest::newRow("unused tenant value is not checked")
            << R"({"company": {"name": "Aura", "email": "a@x"}, "tenant": {"name": 5, "email": false}})"
            << "Aura"
            << "a@x";
        QTest::newRow("no blocks at all") << R"({})"
                                          << "Salon"
                                          << "";
        // A null block counts as a missing one; a block of another kind, such as a text, fails
        // instead.
        QTest::newRow("null blocks") << R"({"company": null, "tenant": null, "brand": null})"
                                     << "Salon"
                                     << "";
    }
    void nameAndEmailFallBackToTheTenant()
    {
        QFETCH(QString, data);
        const CompanyProfile profile = profileOf(data);
        QTEST(profile.name, "name");
        QTEST(profile.email, "email");
    }

    // The location joins city, country and postcode in that order with ", ", skipping parts that
    // are missing, null or empty. The plan has only its first character raised.
    void locationLineAndPlan_data()
    {
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("plan");
        QTest::newRow("all three") << R"({"company": {"city": "Θεσσαλονίκη", "country": "Ελλάδα", "postcode": "551 33"}, "tenant": {"plan": "pro"}})"
                                   << "Θεσσαλονίκη, Ελλάδα, 551 33"
                                   << "Pro";
        // The empty city leaves no stray ", " before "1019", and the rest of the plan is not
        // lowered: "PRO plan" stays as it is.
        QTest::newRow("only a postcode") << R"({"company": {"postcode": "1019", "city": ""}, "tenant": {"plan": "PRO plan"}})"
                                         << "1019"
                                         << "PRO plan";
        QTest::newRow("none") << R"({"company": {"city": null}})"
                              << ""
                              << "";
        // The first character is the space, which has no upper case, and nothing is trimmed, so
        // the "p" stays small.
        QTest::newRow("leading space keeps the letter") << R"({"tenant": {"plan": " pro"}})"
                                                        << ""
                                                        << " pro";
        QTest::newRow("greek plan") << R"({"tenant": {"plan": "επαγγελματικό"}})"
                                    << ""
                                    << "Επαγγελματικό";
        // An empty plan has no first character to raise and must come back empty.
        QTest::newRow("empty plan") << R"({"tenant": {"plan": ""}})"
                                    << ""
                                    << "";
    }
    void locationLineAndPlan()
    {
        QFETCH(QString, data);
        const CompanyProfile profile = profileOf(data);
        QTEST(profile.locationLine(), "location");
        QTEST(profile.planName(), "plan");
    }

    // The text in "has_logo" does not fail the profile, unlike a number in "accent_color" below.
    void optionalMembersStayAbsent()
    {
        // (Plain literals: moc takes "//" inside a raw string for a comment.)
        const CompanyProfile profile = profileOf(
            QStringLiteral("{\"company\": {\"phone\": \"\", \"address\": null, \"booking_url\": \"https:/"
                           "/book.example/aura\"},"
                           " \"brand\": {\"logo_url\": \"https:/"
                           "/cdn.example/logo.png\", \"has_logo\": \"maybe\"}}"));
        // Comparing with an optional that holds an empty text tells "present but empty" from
        // "absent"; a plain emptiness check would not.
        QCOMPARE(profile.phone, std::optional<QString>(QString())); // present, empty
        QVERIFY(!profile.address.has_value());
        QCOMPARE(profile.bookingUrl, std::optional<QString>(QStringLiteral("https://book.example/aura")));
        QCOMPARE(profile.logoUrl, std::optional<QString>(QStringLiteral("https://cdn.example/logo.png")));
        // The stored plan is absent without a tenant block, while planName() turns that into empty
        // text, as the "none" row above shows.
        QVERIFY(!profile.plan.has_value());
    }

    void wrongKindsFailTheProfile_data()
    {
        QTest::addColumn<QString>("data");
        QTest::newRow("company a text") << R"({"company": "Aura"})";
        QTest::newRow("tenant an array") << R"({"tenant": []})";
        QTest::newRow("brand a number") << R"({"brand": 1})";
        QTest::newRow("chosen tenant name a number") << R"({"company": {}, "tenant": {"name": 5}})";
        QTest::newRow("company email a boolean") << R"({"company": {"email": true}})";
        // Numbers are not turned into text, even where the digits would read well as a phone or a
        // postcode.
        QTest::newRow("phone a number") << R"({"company": {"phone": 2310441520}})";
        QTest::newRow("postcode a number") << R"({"company": {"postcode": 55133}})";
        QTest::newRow("plan an object") << R"({"tenant": {"plan": {}}})";
        // Members the screen does not show are still checked, so a bad slug alone fails the whole
        // profile.
        QTest::newRow("slug a number, never shown") << R"({"tenant": {"slug": 1}})";
        QTest::newRow("accent colour a number, never shown") << R"({"brand": {"accent_color": 7}})";
        QTest::newRow("logo url a boolean") << R"({"brand": {"logo_url": false}})";
    }
    void wrongKindsFailTheProfile()
    {
        QFETCH(QString, data);
        // Only a TypeError passes; a row that parses, or throws something unrelated, fails.
        QVERIFY_THROWS_EXCEPTION(TypeError, profileOf(data));
    }

    // Follows the error through the whole path: the reply is fetched, its "data" is an array, and
    // the TypeError comes out of the awaited future. Signing in first is needed, or the provider
    // would stop at "Not ready".
    void dataThatIsNotAnObjectFails()
    {
        m_session.signIn();
        ScriptedReply reply;
        reply.json = boost::json::object{{"data", boost::json::array{}}};
        m_session.service().script("GET", QStringLiteral("/settings"), reply);
        QVERIFY_THROWS_EXCEPTION(TypeError, qv::test::await(m_session.container().future(companyProfileProvider)));
    }

    void providerIsNotReadyWithoutABranch()
    {
        m_session.signIn(false);
        try {
            (void)qv::test::await(m_session.container().future(companyProfileProvider));
            // Without this line a provider that succeeded would let the test go on as if it had
            // thrown.
            QFAIL("expected Not ready");
        } catch (const ApiException &e) {
            QCOMPARE(e.message(), QStringLiteral("Not ready"));
        }
        // The refusal has to come before the request, not from a reply to it.
        QCOMPARE(m_session.requestCount("GET", QStringLiteral("/settings")), 0);
    }

    void providerReadsTheServicesProfile()
    {
        m_session.signIn();
        const CompanyProfile profile = qv::test::await(m_session.container().future(companyProfileProvider));
        QCOMPARE(profile.name, m_session.service().seed().tenant.name);
        QCOMPARE(profile.planName(), QStringLiteral("Pro"));
        // The first operand guards the dereference of an empty optional. Only the start of the
        // address is compared, up to the colon before the port.
        QVERIFY(profile.logoUrl && profile.logoUrl->startsWith(QLatin1String("https://127.0.0.1:")));
        QVERIFY(!profile.locationLine().isEmpty());
        QCOMPARE(m_session.requestCount("GET", QStringLiteral("/settings")), 1);
    }
};

// The class has Q_OBJECT inside a .cpp, so its moc output is included after the class definition.
QV_TEST_MAIN(CompanyDataTest)
#include "tst_company_data.moc"
