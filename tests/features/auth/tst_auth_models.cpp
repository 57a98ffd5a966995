// Readers and getters of the session's records.

#include "test_main.h"

#include "core/api/json_reader.h"
#include "core/errors/errors.h"
#include "features/auth/data/auth_models.h"

using namespace qv;

namespace {
// Parses through json::parseObject, the parser the cache test also uses, and hands back the object
// itself, because the readers under test take a parsed object and not text.
boost::json::object obj(const char *text) { return json::parseObject(QByteArray(text)); }

// Only these two fields differ from signedOut(), so a getter checked on the result depends on the
// roles alone, and the salon stays unset.
AuthSession withRoles(const QStringList &roles)
{
    AuthSession s = AuthSession::signedOut();
    s.isAuthenticated = true;
    s.roles = roles;
    return s;
}
} // namespace

// The class has no fields: each slot builds its records from literals, so the slots share nothing
// and their order does not matter. Tables marked _data feed the slot of the same name, one run per
// row. The readers are checked for what they accept, what they turn into text and what they refuse
// with TypeError; the getters for the labels they derive.
class TestAuthModels : public QObject {
    Q_OBJECT

private slots:
    void tenantAndUser()
    {
        // The roles list mixes text, a number and a bool on purpose: its elements are turned into
        // text, so 7 becomes "7" and true becomes "true", while the same types in name or email
        // are refused.
        const ApiUser user = ApiUser::fromJson(obj(R"({"id": 4, "tenant_id": 2, "name": "Ana", "email": "a@b.c",
            "roles": ["owner", 7, true], "tenant": {"id": 2, "slug": "x", "plan": "pro", "business_type": "salon",
            "business_type_label": "Salon", "business_noun": "salon"}})"));
        QCOMPARE(user.name, QStringLiteral("Ana"));
        QCOMPARE(user.email, QStringLiteral("a@b.c"));
        QCOMPARE(user.roles, (QStringList{"owner", "7", "true"}));
        QVERIFY(user.tenant);
        QCOMPARE(user.tenant->name, QString()); // missing name: empty
        // The plan is optional, so a plan that is absent can be told from an empty one. The
        // tenant's name is a plain string, where missing and empty look the same.
        QCOMPARE(user.tenant->plan, std::optional<QString>("pro"));
        QCOMPARE(user.tenant->businessTypeLabel, std::optional<QString>("Salon"));

        // Three lenient cases in one object: roles of the wrong shape give an empty list, a tenant
        // that is text gives no tenant, and a null name reads as empty. None of them throws.
        const ApiUser bare = ApiUser::fromJson(obj(R"({"roles": "owner", "tenant": "acme", "name": null})"));
        QVERIFY(!bare.tenant); // not an object: none
        QVERIFY(bare.roles.isEmpty()); // a single text is not a list
        QCOMPARE(bare.name, QString());
    }

    // Each row holds a single field, so a TypeError can only come from that field. The tenant rows
    // show that the error passes out of the nested reader instead of leaving the user without a
    // tenant.
    void wrongTypesFail_data()
    {
        QTest::addColumn<QString>("json");
        QTest::newRow("user name number") << R"({"name": 5})";
        QTest::newRow("user email bool") << R"({"email": true})";
        // Ids must be numbers here: the text "4" is not converted, although it holds digits.
        QTest::newRow("user id text") << R"({"id": "4"})";
        QTest::newRow("user tenant_id text") << R"({"tenant_id": "2"})";
        QTest::newRow("tenant id text") << R"({"tenant": {"id": "2"}})";
        QTest::newRow("tenant slug number") << R"({"tenant": {"slug": 3}})";
        QTest::newRow("tenant plan number") << R"({"tenant": {"plan": 3}})";
        QTest::newRow("tenant name array") << R"({"tenant": {"name": []}})";
    }
    void wrongTypesFail()
    {
        QFETCH(QString, json);
        // The bytes made by toUtf8() live until the end of the whole expression, long enough for
        // obj() to copy and parse them.
        QVERIFY_THROWS_EXCEPTION(TypeError, ApiUser::fromJson(obj(json.toUtf8().constData())));
    }

    void loginResult()
    {
        // The tenant is read from inside the user and also offered on the result itself, so a
        // caller needs no detour through r.user.
        const LoginResult r = LoginResult::fromData(obj(R"({"token": "t1", "user": {"name": "N",
            "tenant": {"name": "Acme"}}})"));
        QCOMPARE(r.token, QStringLiteral("t1"));
        QVERIFY(r.tenant);
        QCOMPARE(r.tenant->name, QStringLiteral("Acme"));

        // Null is accepted for both fields: the token becomes empty and the user a default
        // ApiUser. The reader does not report a missing token; the sign-in has to check for an
        // empty one.
        const LoginResult empty = LoginResult::fromData(obj(R"({"token": null, "user": null})"));
        QCOMPARE(empty.token, QString());
        QVERIFY(!empty.tenant);
        QCOMPARE(empty.user, ApiUser());

        QVERIFY_THROWS_EXCEPTION(TypeError, LoginResult::fromData(obj(R"({"token": 5})")));
        QVERIFY_THROWS_EXCEPTION(TypeError, LoginResult::fromData(obj(R"({"user": []})")));
        // Stricter than ApiUser::fromJson, which reads a tenant given as text as no tenant. At
        // sign-in the same value is an error.
        QVERIFY_THROWS_EXCEPTION(TypeError, LoginResult::fromData(obj(R"({"user": {"tenant": "x"}})")));
    }

    // Covers who may manage billing and how the roles are shown. The billing check ignores case
    // and compares whole names; the label raises the first letter of each role and joins the roles
    // with a middle dot.
    void canManageBillingAndRoleLabel_data()
    {
        QTest::addColumn<QStringList>("roles");
        QTest::addColumn<bool>("billing");
        QTest::addColumn<QString>("label");
        // An empty list allows billing, so a session without any role is treated like an owner's
        // and not like that of staff. Its label is "Team".
        QTest::newRow("no roles") << QStringList{} << true << "Team";
        // One matching role among several is enough. "staff" is shown as "Staff", while "ADMIN"
        // keeps its capitals because only the first letter is touched.
        QTest::newRow("staff and ADMIN") << QStringList{"staff", "ADMIN"} << true << "Staff · ADMIN";
        QTest::newRow("Owner") << QStringList{"Owner"} << true << "Owner";
        QTest::newRow("staff only") << QStringList{"staff"} << false << "Staff";
        // An empty role is not dropped from the label: it leaves an empty part, so the text starts
        // with the separator.
        QTest::newRow("empty role") << QStringList{"", "reception"} << false << " · Reception";
        // "owners" contains "owner" but is another role, so a prefix or substring test would
        // wrongly allow billing here.
        QTest::newRow("owner-ish") << QStringList{"owners"} << false << "Owners";
    }
    void canManageBillingAndRoleLabel()
    {
        QFETCH(QStringList, roles);
        QFETCH(bool, billing);
        QFETCH(QString, label);
        QCOMPARE(withRoles(roles).canManageBilling(), billing);
        QCOMPARE(withRoles(roles).roleLabel(), label);
    }

    // The plan column is a QVariant so that a row can say "not set", which is a different input
    // from blank text even though both end as "Free Plan".
    void planLabel_data()
    {
        QTest::addColumn<QVariant>("plan");
        QTest::addColumn<QString>("label");
        QTest::newRow("none") << QVariant() << "Free Plan";
        QTest::newRow("spaces") << QVariant("   ") << "Free Plan";
        QTest::newRow("pro") << QVariant("pro") << "Pro Plan";
        // Three steps meet here: the outer spaces are trimmed, the first letter is raised, and "
        // Plan" is not added because the text already ends in that word.
        QTest::newRow("premium plan") << QVariant(" premium plan ") << "Premium plan";
        // The test for the ending ignores case, otherwise this would become "Basic PLAN Plan".
        QTest::newRow("basic PLAN") << QVariant("basic PLAN") << "Basic PLAN";
        QTest::newRow("pla") << QVariant("pla") << "Pla Plan";
        // The first letter is raised by Unicode rules, so a plan named outside ASCII gets its
        // capital as well.
        QTest::newRow("greek") << QVariant("βασικό") << "Βασικό Plan";
    }
    void planLabel()
    {
        QFETCH(QVariant, plan);
        QFETCH(QString, label);
        AuthSession s = AuthSession::signedOut();
        // An invalid QVariant leaves the field as signedOut() made it. Assigning toString()
        // regardless would set an empty text and the "none" row would no longer test an absent
        // plan.
        if (plan.isValid())
            s.plan = plan.toString();
        QCOMPARE(s.planLabel(), label);
    }

    // The initials are the capital first letters of at most two words, with "?" when no word is
    // left. As for the plan, an invalid QVariant stands for a name that is not set.
    void ownerInitials_data()
    {
        QTest::addColumn<QVariant>("name");
        QTest::addColumn<QString>("initials");
        QTest::newRow("none") << QVariant() << "?";
        QTest::newRow("blank") << QVariant(" \t ") << "?";
        // The first two words count, not the first and the last: the four words give "MD" and not
        // "ML". Runs of spaces make no empty words.
        QTest::newRow("four words, extra spaces") << QVariant("  maria   del  carmen lopez ") << "MD";
        QTest::newRow("one letter") << QVariant("x") << "X";
        QTest::newRow("one word") << QVariant("ana") << "A";
        // The first character takes two QChars in UTF-16. Taking one QChar as the initial would
        // cut it in half, so both halves must come through, followed by the Y of the second word.
        QTest::newRow("surrogate pair kept whole")
            << QVariant(QString::fromUtf8("\xF0\x9D\x90\x80x y")) << QString::fromUtf8("\xF0\x9D\x90\x80Y");
        // Any Unicode space separates words, also at the ends.
        QTest::newRow("no-break space") << QVariant(QStringLiteral("maria\u00A0lopez")) << "ML";
        QTest::newRow("narrow no-break space") << QVariant(QStringLiteral("maria\u202Flopez")) << "ML";
        QTest::newRow("thin space") << QVariant(QStringLiteral("maria\u2009lopez")) << "ML";
        QTest::newRow("ideographic space") << QVariant(QStringLiteral("maria\u3000lopez")) << "ML";
        QTest::newRow("line separator") << QVariant(QStringLiteral("maria\u2028lopez")) << "ML";
        // U+FEFF is a format character that QChar::isSpace() does not count as a space, yet it
        // must not become the initial either.
        QTest::newRow("no-break spaces around one word") << QVariant(QStringLiteral("\u00A0\uFEFFana\u00A0")) << "A";
        QTest::newRow("only no-break spaces") << QVariant(QStringLiteral("\u00A0\u3000")) << "?";
    }
    void ownerInitials()
    {
        QFETCH(QVariant, name);
        QFETCH(QString, initials);
        AuthSession s = AuthSession::signedOut();
        if (name.isValid())
            s.ownerName = name.toString();
        QCOMPARE(s.ownerInitials(), initials);
    }

    // Both constants are not authenticated and differ in isRestoring, which tells "not known yet"
    // from "known to be signed out".
    void constantsAndHasSalon()
    {
        QVERIFY(AuthSession::initial().isRestoring);
        QVERIFY(!AuthSession::initial().isAuthenticated);
        QVERIFY(!AuthSession::signedOut().isRestoring);
        QVERIFY(!AuthSession::signedOut().isAuthenticated);
        QVERIFY(AuthSession::signedOut().roles.isEmpty());
        AuthSession s = AuthSession::signedOut();
        QVERIFY(!s.hasSalon());
        // An id that is set but empty still means no salon, so hasSalon() looks at the text and
        // not only at whether the optional holds a value.
        s.salonId = QString();
        QVERIFY(!s.hasSalon());
        s.salonId = QStringLiteral("3");
        QVERIFY(s.hasSalon());
    }

    void copyWithKeepsOtherFields()
    {
        AuthSession s = withRoles({"owner"});
        s.email = QStringLiteral("e");
        s.salonId = QStringLiteral("1");
        s.salonBrand = QStringLiteral("Acme");
        // The third argument, the brand, is passed as nullopt, which means "keep": the copy still
        // has "Acme". copyWith therefore cannot be used to clear one of these fields.
        const AuthSession c = s.copyWith(QStringLiteral("Centre"), QStringLiteral("C"), std::nullopt, QStringLiteral("2"),
                                         QStringLiteral("Acme Centre"));
        QCOMPARE(c.salonBranch, std::optional<QString>("Centre"));
        QCOMPARE(c.salonBranchShort, std::optional<QString>("C"));
        QCOMPARE(c.salonBrand, std::optional<QString>("Acme"));
        QCOMPARE(c.salonId, std::optional<QString>("2"));
        QCOMPARE(c.salonName, std::optional<QString>("Acme Centre"));
        QCOMPARE(c.email, s.email);
        QCOMPARE(c.roles, s.roles);
        QVERIFY(c.isAuthenticated);
    }

    // The business type label stays unset to show how an absent field is written. The rest is
    // filled, so that a field lost on the way out or back breaks the comparison at the end.
    void cacheRoundTrip()
    {
        AuthSession s;
        s.isAuthenticated = true;
        s.email = QStringLiteral("a@b.c");
        s.ownerName = QString(); // empty stays empty, not none
        s.tenantName = QStringLiteral("Acme");
        s.plan = QStringLiteral("pro");
        s.roles = {"owner", "staff"};
        s.businessType = QStringLiteral("salon");
        s.businessNoun = QStringLiteral("salon");
        s.salonId = QStringLiteral("12");
        s.salonName = QStringLiteral("Acme Centre");
        s.salonBrand = QStringLiteral("Acme");
        s.salonBranch = QStringLiteral("Centre");
        s.salonBranchShort = QStringLiteral("Centre");

        // The flags isAuthenticated and isRestoring are not among the cached keys; the reader
        // supplies them.
        const boost::json::object cached = s.toCacheJson();
        QStringList keys;
        for (const auto &m : cached)
            keys << json::toQString(m.key());
        // The order counts as well: boost::json::object lists its members in the order they were
        // inserted. A new cached field has to be added to this list.
        QCOMPARE(keys,
                 (QStringList{"email", "ownerName", "tenantName", "plan", "roles", "businessType", "businessTypeLabel",
                              "businessNoun", "salonId", "salonName", "salonBrand", "salonBranch", "salonBranchShort"}));
        // An unset field is written as null and its key stays, which lets the reader give back
        // "none" for it and an empty text for ownerName.
        QVERIFY(cached.at("businessTypeLabel").is_null());

        // Through its JSON text, as the store keeps it.
        const AuthSession back = AuthSession::fromCacheJson(json::parseObject(json::serialize(cached)));
        QCOMPARE(back, s);

        // Even a session caught in the middle of a restore comes back signed in and settled,
        // because the flags are not stored with it.
        AuthSession restoring = s;
        restoring.isAuthenticated = false;
        restoring.isRestoring = true;
        const AuthSession fromRestoring = AuthSession::fromCacheJson(restoring.toCacheJson());
        QVERIFY(fromRestoring.isAuthenticated);
        QVERIFY(!fromRestoring.isRestoring);
    }

    // Strict for single fields, lenient for the roles: a number as salonId throws, while roles
    // that are not a list read as none.
    void cacheReadingIsStrict()
    {
        QVERIFY_THROWS_EXCEPTION(TypeError, AuthSession::fromCacheJson(obj(R"({"salonId": 12})")));
        const AuthSession s = AuthSession::fromCacheJson(obj(R"({"roles": "owner", "email": null})"));
        QVERIFY(s.roles.isEmpty());
        QVERIFY(!s.email);
        QVERIFY(s.isAuthenticated);
        // Numbers keep their kind when they become text: the integer 1 gives "1" and the double
        // 2.0 gives "2.0", not "2".
        QCOMPARE(AuthSession::fromCacheJson(obj(R"({"roles": [1, 2.0]})")).roles, (QStringList{"1", "2.0"}));
    }

    // The rows go from a complete branch to an empty object. Every field has a fallback, so a
    // branch with gaps can still be shown in the list.
    void salonOption_data()
    {
        QTest::addColumn<QString>("json");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("branch");
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("badge");
        QTest::newRow("full") << R"({"id": 3, "name": "Centre", "city": "Athens", "country": "Greece", "is_default": true})"
                              << "3"
                              << "Centre"
                              << "Athens, Greece"
                              << "Main";
        // A number as the name is turned into text, where ApiUser would refuse it. With the city
        // missing, the location is the country alone, without a stray comma.
        QTest::newRow("numeric name, only country") << R"({"id": "b-7", "name": 12, "country": "Greece"})"
                                                    << "b-7"
                                                    << "12"
                                                    << "Greece"
                                                    << "Branch";
        // A missing id becomes the text "null" and not an empty one, and without city and country
        // the location is a dash.
        QTest::newRow("nothing") << R"({})"
                                 << "null"
                                 << "Branch"
                                 << "—"
                                 << "Branch";
        QTest::newRow("null name and places") << R"({"id": null, "name": null, "city": null, "country": ""})"
                                              << "null"
                                              << "Branch"
                                              << "—"
                                              << "Branch";
        // Only a real true makes the badge "Main". The text "true" is neither converted nor
        // refused.
        QTest::newRow("is_default not a bool") << R"({"id": 2.0, "city": "Tirana", "is_default": "true"})"
                                               << "2.0"
                                               << "Branch"
                                               << "Tirana"
                                               << "Branch";
    }
    void salonOption()
    {
        QFETCH(QString, json);
        QFETCH(QString, id);
        QFETCH(QString, branch);
        QFETCH(QString, location);
        QFETCH(QString, badge);
        const SalonOption o = SalonOption::fromApi(boost::json::value(obj(json.toUtf8().constData())), "Acme");
        QCOMPARE(o.id, id);
        QCOMPARE(o.brand, QStringLiteral("Acme"));
        QCOMPARE(o.branch, branch);
        QCOMPARE(o.branchShort, branch);
        QCOMPARE(o.location, location);
        QCOMPARE(o.badge, badge);
        // The full name is the brand, a space and the branch, so a nameless branch of "Acme" is
        // called "Acme Branch".
        QCOMPARE(o.name(), QStringLiteral("Acme ") + branch);
    }

    // Missing fields have fallbacks, but an element that is no object at all throws instead of
    // turning into an option with the id "null".
    void salonOptionElementMustBeObject()
    {
        QVERIFY_THROWS_EXCEPTION(TypeError, SalonOption::fromApi(boost::json::value("x"), "Acme"));
    }

    // Choosing a salon sets five fields together. The numeric id 9 arrives as the text "9", and
    // the salon's name is put together from brand and branch.
    void withSalonFillsTheBranchFields()
    {
        const SalonOption o = SalonOption::fromApi(obj(R"({"id": 9, "name": "Port"})"), "Acme");
        const AuthSession s = withRoles({}).withSalon(o);
        QCOMPARE(s.salonId, std::optional<QString>("9"));
        QCOMPARE(s.salonName, std::optional<QString>("Acme Port"));
        QCOMPARE(s.salonBrand, std::optional<QString>("Acme"));
        QCOMPARE(s.salonBranch, std::optional<QString>("Port"));
        QCOMPARE(s.salonBranchShort, std::optional<QString>("Port"));
    }

    void gadgetPropertiesForQml()
    {
        AuthSession s = withRoles({"owner"});
        s.ownerName = QStringLiteral("Ana Lopez");
        const QVariant v = QVariant::fromValue(s);
        const QMetaObject &mo = AuthSession::staticMetaObject;
        // Reads by name through the meta-object, as QML does. The pointer goes to the session held
        // inside v, so v has to outlive each read. An unknown name would give index -1 and an
        // invalid value.
        auto prop = [&](const char *name) { return mo.property(mo.indexOfProperty(name)).readOnGadget(v.constData()); };
        QCOMPARE(prop("ownerName").toString(), QStringLiteral("Ana Lopez"));
        // An optional that is not set reaches QML as a null value, not as an empty text.
        QVERIFY(prop("email").isNull());
        // A derived getter is readable as a property like a stored field, so QML does not have to
        // work out the initials itself.
        QCOMPARE(prop("ownerInitials").toString(), QStringLiteral("AL"));
        QCOMPARE(prop("isAuthenticated").toBool(), true);
    }
};

QV_TEST_MAIN(TestAuthModels)
#include "tst_auth_models.moc"
