// The catalogue providers against the fake service: empty without a signed-in
// branch (no request), the service's lists in reply order otherwise, kept
// until invalidated, fetched again for another branch, and failing as a whole
// on an error reply or one malformed member.

#include "await.h"
#include "session_fixture.h"
#include "test_main.h"

#include "core/errors/errors.h"
#include "features/auth/data/auth_session_notifier.h"
#include "features/catalog/data/catalog_providers.h"

using namespace qv;
using qv::test::ScriptedReply;

// Drives the four catalogue providers through one session fixture, whose container holds them and
// whose fake service scripts replies and records requests. A test signs in, or stays signed out,
// then awaits a provider's future and checks the value, the error or the request log. The store is
// installed once, while the session is set up and torn down around each test and data row. The
// exact request counts rely on that fresh start. A reply has to be scripted before the provider is
// first awaited, because awaiting is what brings on the request.
class CatalogProvidersTest : public QObject {
    Q_OBJECT

    qv::test::SessionFixture m_session;

    // Returned by reference so that invalidate, listen and read act on the container the session
    // itself changes.
    state::Container &container() { return m_session.container(); }
    int catalogueRequests() const
    {
        int n = 0;
        // The whole chain of comparisons is the condition of the ?:, as || binds tighter. The
        // prefix test covers both category lists, since "/service-categories/subcategories" begins
        // with "/service-categories".
        for (const auto &r : m_session.service().requests())
            n += r.apiPath == QLatin1String("/services") || r.apiPath == QLatin1String("/staff")
                    || r.apiPath.startsWith(QLatin1String("/service-categories"))
                ? 1
                : 0;
        return n;
    }

    // Turns a failed await into a value the test can inspect. It is a template because the
    // providers yield different list types; a null result means the await succeeded.
    template<class P>
    std::exception_ptr errorOf(const P &provider)
    {
        try {
            (void)qv::test::await(container().future(provider));
        } catch (...) {
            // Keeps the thrown object's real type, so that rethrowing it later picks the matching
            // catch clause.
            return std::current_exception();
        }
        return {};
    }

private slots:
    void initTestCase() { m_session.installStore(); }
    void init() { m_session.setUp(); }
    void cleanup() { m_session.tearDown(); }

    void emptyWithoutASignedInBranch()
    {
        m_session.settleRestore();
        QVERIFY(qv::test::await(container().future(apiServicesProvider)).isEmpty());
        QVERIFY(qv::test::await(container().future(apiStaffProvider)).isEmpty());
        m_session.signIn(false); // signed in, no branch yet
        // The same providers are asked again after the sign-in: a user without a branch must get
        // empty lists just like a signed-out one.
        QVERIFY(qv::test::await(container().future(apiServicesProvider)).isEmpty());
        QVERIFY(qv::test::await(container().future(apiStaffProvider)).isEmpty());
        QVERIFY(qv::test::await(container().future(serviceCategoriesProvider)).isEmpty());
        QVERIFY(qv::test::await(container().future(serviceSubcategoriesProvider)).isEmpty());
        // Checked last so that it covers both stages, signed out and signed in without a branch.
        QCOMPARE(catalogueRequests(), 0);
    }

    void listsOfTheSignedInBranchInReplyOrder()
    {
        m_session.signIn();
        const auto &seed = m_session.service().seed();
        const QList<ServiceItem> services = qv::test::await(container().future(apiServicesProvider));
        // A size mismatch ends the test here, which keeps the seed indexes in the loop in range.
        QCOMPARE(services.size(), seed.services.size());
        for (qsizetype i = 0; i < services.size(); ++i) {
            // The seed holds ids as integers and the app holds them as text, so a seed id of 4
            // must arrive as "4".
            QCOMPARE(services[i].id, QString::number(seed.services[i].id));
            QCOMPARE(services[i].name, seed.services[i].name);
        }
        QCOMPARE(services.first().category, QStringLiteral("Hair"));
        const QList<StaffMember> staff = qv::test::await(container().future(apiStaffProvider));
        QCOMPARE(staff.size(), seed.staff.size()); // inactive members too
        QCOMPARE(staff.first().name, seed.staff.first().name);
        // Compares with the same function the app offers, so this proves that the colour follows
        // from the id, not which colour it is.
        QCOMPARE(staff.first().color, CatalogApi::staffColor(staff.first().id));
        const auto categories = qv::test::await(container().future(serviceCategoriesProvider));
        QCOMPARE(categories.first(), (ServiceCategoryItem{QStringLiteral("Hair"), 3}));
        const auto subcategories = qv::test::await(container().future(serviceSubcategoriesProvider));
        QCOMPARE(subcategories.first().name, QStringLiteral("Cuts"));
        // The parent is optional, so the expected text is wrapped: a present "Hair" differs from
        // no parent at all.
        QCOMPARE(subcategories.first().parentName, std::optional<QString>(QStringLiteral("Hair")));

        // The branch must not travel in the URL: the request has no query string, but it does
        // carry the authorization header.
        const auto request = m_session.service().requestsTo("GET", QStringLiteral("/service-categories/subcategories"));
        QCOMPARE(request.size(), 1);
        QVERIFY(!request.first().hasQuery);
        QVERIFY(request.first().hasHeader("Authorization"));
    }

    // Two awaits in a row cost one request; only after the invalidation does the third await reach
    // the service and bring the count to 2.
    void aLoadedListIsKeptUntilInvalidated()
    {
        m_session.signIn();
        (void)qv::test::await(container().future(apiServicesProvider));
        (void)qv::test::await(container().future(apiServicesProvider));
        QCOMPARE(m_session.requestCount("GET", QStringLiteral("/services")), 1);
        container().invalidate(apiServicesProvider);
        (void)qv::test::await(container().future(apiServicesProvider));
        QCOMPARE(m_session.requestCount("GET", QStringLiteral("/services")), 2);
    }

    void anotherBranchFetchesAgainAndSignOutEmpties()
    {
        m_session.signIn();
        // The callback is empty because only being listened to matters. The subscription stays in
        // a local until the test ends, and the refetch below happens without anyone awaiting the
        // future again.
        const auto subscription = container().listen(apiStaffProvider, [](const auto &, const auto &) {});
        QVERIFY(!qv::test::await(container().future(apiStaffProvider)).isEmpty());
        const QList<SalonOption> branches = qv::test::await(m_session.holder().loadBranches(QStringLiteral("Quilvane")));
        // This has to be a branch other than the one signIn chose, or there would be nothing to
        // fetch again.
        qv::test::await(m_session.holder().selectSalon(branches.at(1)));
        QTRY_COMPARE(m_session.requestCount("GET", QStringLiteral("/staff")), 2);
        // Lets the second list finish loading before the logout, so that the two changes are
        // observed one at a time.
        QTRY_VERIFY(!container().read(apiStaffProvider).isLoading());

        qv::test::await(m_session.holder().logout());
        QTRY_VERIFY(!container().read(apiStaffProvider).isLoading());
        QVERIFY(container().read(apiStaffProvider).value().isEmpty());
        // Still 2: signing out empties the list without asking the service a third time.
        QCOMPARE(m_session.requestCount("GET", QStringLiteral("/staff")), 2);
    }

    // Each row names a path and either a server error, with an empty member, or the one member to
    // give a wrong type. Qt Test runs the test function once per row.
    void failuresFailTheWholeList_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("member");
        QTest::addColumn<bool>("apiError");
        QTest::newRow("services: server error") << "/services"
                                                << "" << true;
        QTest::newRow("services: price a number") << "/services"
                                                  << "price_formatted" << false;
        QTest::newRow("staff: phone a number") << "/staff"
                                               << "phone" << false;
        QTest::newRow("staff: server error") << "/staff"
                                             << "" << true;
        QTest::newRow("categories: count a text") << "/service-categories"
                                                  << "children_count" << false;
        QTest::newRow("subcategories: parent a number") << "/service-categories/subcategories"
                                                        << "parent_name" << false;
    }
    void failuresFailTheWholeList()
    {
        QFETCH(QString, path);
        QFETCH(QString, member);
        QFETCH(bool, apiError);
        m_session.signIn();
        ScriptedReply reply;
        if (apiError) {
            reply.status = 500;
            reply.message = QStringLiteral("Server error");
        } else {
            // Only the last element is spoilt: the list still fails as a whole.
            const std::string key = member.toStdString();
            // The edit runs later, when the service answers, so key and path are captured by copy;
            // key is gone once this block ends.
            reply.edit = [key, path](boost::json::object &body) {
                auto &data = body["data"].as_array();
                // The wrong kind depends on the field: children_count is a number, so it gets the
                // text "2", while the other members are texts and get the number 42.
                data.back().as_object()[key] = path == QLatin1String("/service-categories") ? boost::json::value("2")
                                                                                            : boost::json::value(42);
            };
        }
        m_session.service().script("GET", path, reply);

        std::exception_ptr error;
        if (path == QLatin1String("/services"))
            error = errorOf(apiServicesProvider);
        else if (path == QLatin1String("/staff"))
            error = errorOf(apiStaffProvider);
        else if (path == QLatin1String("/service-categories"))
            error = errorOf(serviceCategoriesProvider);
        else
            error = errorOf(serviceSubcategoriesProvider);
        // Must come before the rethrow: rethrowing a null exception_ptr is undefined behaviour,
        // and null here means that the bad reply was accepted.
        QVERIFY(error);
        try {
            std::rethrow_exception(error);
        } catch (const ApiException &e) {
            // The exception type tells the two failures apart: a 500 gives an ApiException
            // carrying its status, a malformed member gives a TypeError.
            QVERIFY(apiError);
            QCOMPARE(e.statusCode(), std::optional<int>(500));
        } catch (const TypeError &) {
            QVERIFY(!apiError);
        }
    }
};

QV_TEST_MAIN(CatalogProvidersTest)
#include "tst_catalog_providers.moc"
