// The fake service itself: what other end-to-end tests count on.

#include "test_main.h"

#include "await.h"
#include "core/api/api_client.h"
#include "core/api/json_reader.h"
#include "core/errors/errors.h"
#include "core/platform/method_channel.h"
#include "fake_secure_store.h"
#include "fake_service.h"

using namespace qv;
using qv::test::FakeService;
using qv::test::ScriptedReply;

// Each test drives a real ApiClient against a FakeService of its own. init() builds the store,
// service and client and puts a valid token in the store, so a test starts signed in as the owner.
// Tests then look at either end: the reply or exception the client gets, or the requests and
// connections the service recorded.
class FakeServiceTest : public QObject {
    Q_OBJECT

    std::unique_ptr<FakeService> service;
    std::unique_ptr<ApiClient> client;
    test::FakeSecureStore store;

    // Reduces a call to its status. Any reply that does not throw counts as 200, so a 201 or 204
    // cannot be told from it. The result is optional because an ApiException may carry no status;
    // other exceptions pass through to the test.
    std::optional<int> statusOf(QCoro::Task<boost::json::object> task)
    {
        try {
            test::await(std::move(task));
            return 200;
        } catch (const ApiException &e) {
            return e.statusCode();
        }
    }

private slots:
    void init()
    {
        // The registry is one object for the whole process, so it is emptied before this test's
        // store is installed.
        platform::ChannelRegistry::instance().clear();
        store = test::FakeSecureStore();
        store.install();
        // The fixed clock decides what "today" means for the seed and the summary, so results do
        // not depend on the day the tests run.
        service = std::make_unique<FakeService>(QDateTime(QDate(2026, 3, 18), QTime(11, 20)));
        client = std::make_unique<ApiClient>(TokenStorage(), service->settings());
        store.entries.insert(storageKeys::token, service->issueToken(service->ownerEmail()));
    }
    void cleanup()
    {
        // The client goes first, as it was built with the settings of this service.
        client.reset();
        service.reset();
    }

    void seedIsRealisticAndDeterministic()
    {
        const test::FakeSeed &seed = service->seed();
        QCOMPARE(seed.branches.size(), 3);
        QVERIFY(seed.branches[0].isDefault);
        QVERIFY(seed.bookings.size() >= 300);
        QVERIFY(std::is_sorted(seed.bookings.begin(), seed.bookings.end(),
                               [](const auto &a, const auto &b) { return a.startsAt < b.startsAt; }));
        // First and last stand for earliest and latest only because the order was checked above.
        // With the clock at 18 March 2026, history must begin before 16 February and bookings must
        // run past 1 April.
        QVERIFY(seed.bookings.first().startsAt.date() < seed.now.date().addDays(-30));
        QVERIFY(seed.bookings.last().startsAt.date() > seed.now.date().addDays(14));
        for (const auto &b : seed.bookings) {
            QVERIFY(seed.client(b.clientId) && seed.service(b.serviceId) && seed.staffMember(b.staffId));
            if (b.startsAt > seed.now)
                QVERIFY(b.status != test::bookingStatus::completed);
        }
        // Same clock, same seed: the count and the last client's name serve as samples, not a full
        // comparison.
        const test::FakeSeed again(seed.now);
        QCOMPARE(again.bookings.size(), seed.bookings.size());
        QCOMPARE(again.clients.last().name, seed.clients.last().name);
        // Amounts are in cents. Whole euros drop the decimals, so 4500 gives €45 and not €45.00.
        QCOMPARE(test::FakeSeed::money(123456), QStringLiteral("€1,234.56"));
        QCOMPARE(test::FakeSeed::money(4500), QStringLiteral("€45"));
    }

    void oneConnectionServesManyRequests()
    {
        // Each request is awaited before the next is sent, so one kept-alive connection is enough
        // for all four.
        for (int i = 0; i < 4; ++i)
            test::await(client->get(QStringLiteral("/branches")));
        QCOMPARE(service->requests().size(), 4);
        QCOMPARE(service->connectionCount(), 1);
    }

    void scriptsCanBeLimitedAndEditReplies()
    {
        ScriptedReply once;
        once.status = 503;
        // The script is used up by the first request; the second gets the normal reply, hence 503
        // and then 200.
        once.times = 1;
        service->script("GET", "/branches", once);
        QCOMPARE(statusOf(client->get(QStringLiteral("/branches"))), std::optional<int>(503));
        QCOMPARE(statusOf(client->get(QStringLiteral("/branches"))), std::optional<int>(200));

        ScriptedReply edit;
        // The edit changes the service's regular reply instead of replacing it: the count turns
        // into text, which the reader must refuse, while the items stay readable.
        edit.edit = [](boost::json::object &body) { body["data"].as_object()["unread_count"] = "three"; };
        service->script("GET", "/notifications", edit);
        const auto feed = test::await(client->get(QStringLiteral("/notifications")));
        QVERIFY_THROWS_EXCEPTION(TypeError, json::count(json::dataObject(feed), "unread_count"));
        QVERIFY(!json::arrayOf(json::dataObject(feed), "items").empty());
    }

    void unknownPathsMethodsAndTokens()
    {
        // An unknown path gives 404, whereas a known path with a method it does not offer gives
        // 405.
        QCOMPARE(statusOf(client->get(QStringLiteral("/nowhere"))), std::optional<int>(404));
        QCOMPARE(statusOf(client->del(QStringLiteral("/branches"))), std::optional<int>(405));
        service->revokeAllTokens();
        QCOMPARE(statusOf(client->get(QStringLiteral("/branches"))), std::optional<int>(401));
    }

    void signInValidation()
    {
        boost::json::object empty{{"email", ""}, {"password", ""}};
        try {
            test::await(client->post(QStringLiteral("/auth/login"), empty, QString(), false));
            QFAIL("expected a refusal");
        } catch (const ApiException &e) {
            // The status is compared first, since a mismatch leaves the test before errors() is
            // dereferenced. Field errors are then checked by position: email before password.
            QCOMPARE(e.statusCode(), std::optional<int>(422));
            QCOMPARE(e.errors()->size(), 2);
            QCOMPARE(e.errors()->at(0).first, QStringLiteral("email"));
            QCOMPARE(e.errors()->at(1).first, QStringLiteral("password"));
        }
    }

    void summaryFollowsTheSeed()
    {
        QueryParams today{{"period", "today"}};
        const auto data = json::dataObject(test::await(client->get(QStringLiteral("/dashboard/summary"), today)));
        const auto &home = json::objectOf(data, "home");
        const auto &schedule = json::arrayOf(home, "schedule");
        int expected = 0;
        // The expected number comes from the seed, not a constant. Passing today as both ends asks
        // for one day, and cancelled bookings are left out; the schedule and the statistic must
        // both agree with it.
        for (const auto *b : service->seed().bookingsBetween(service->now().date(), service->now().date()))
            expected += b->status != test::bookingStatus::cancelled ? 1 : 0;
        QCOMPARE(int(schedule.size()), expected);
        QCOMPARE(json::count(json::objectOf(data, "stats"), "today_bookings"), expected);
        QCOMPARE(json::arrayOf(json::objectOf(json::objectOf(home, "revenue_overview"), "week"), "bars").size(), size_t(7));
        QVERIFY(json::objectOf(home, "top_services").contains("year"));
        QCOMPARE(json::textForms(json::objectOf(home, "new_customers"), "recent").size(), 5);
    }

    void unregisterDeviceIsRecorded()
    {
        boost::json::object body{{"fcm_token", "device-123"}};
        test::await(client->post(QStringLiteral("/notifications/unregister-device"), body));
        // The reply has been awaited, so the request is already on record.
        const auto sent = service->requestsTo("POST", "/notifications/unregister-device");
        QCOMPARE(sent.size(), 1);
        QCOMPARE(json::text(sent[0].json(), "fcm_token"), QStringLiteral("device-123"));
    }
};

QV_TEST_MAIN(FakeServiceTest)
#include "tst_fake_service.moc"
