// The notifications providers against the fake service: the feed is empty
// without a signed-in branch (no request), the service's otherwise, and a
// push message refreshes it; the device's unregistration request.

#include "await.h"
#include "fake_secure_store.h"
#include "fake_service.h"
#include "test_main.h"

#include "session_fixture.h"

#include "core/api/api_providers.h"
#include "core/api/json_reader.h"
#include "core/errors/errors.h"
#include "core/state/provider_container.h"
#include "features/auth/data/auth_providers.h"
#include "features/notifications/application/push_notification_service.h"
#include "features/notifications/data/notification_providers.h"
#include "features/notifications/data/push_device_repository.h"

using namespace qv;
using qv::test::FakeService;

// SessionFixture brings the fake service, the provider container and the session holder. The store
// is installed once for the class, while setUp() and tearDown() run around each test.
class NotificationProvidersTest : public QObject {
    Q_OBJECT

    qv::test::SessionFixture m_session;

    AuthSessionNotifier &session() { return m_session.holder(); }
    void settleRestore() { m_session.settleRestore(); }
    // Passing false signs in but leaves the branch unchosen, a state in which the feed must still
    // stay empty.
    void signIn(bool chooseBranch = true) { m_session.signIn(chooseBranch); }

    // Counts the requests the fake service has received. The tests use the number to tell a feed
    // that was fetched from one that was answered without the service.
    int feedRequests() const { return int(m_session.service().requestsTo("GET", QStringLiteral("/notifications")).size()); }

private slots:
    void initTestCase() { m_session.installStore(); }
    void init() { m_session.setUp(); }
    void cleanup() { m_session.tearDown(); }

    void feedWithoutSignedInBranchIsEmptyWithoutRequest()
    {
        // The restore of a stored session has to be over first, so that the feed is read for
        // "nobody signed in" and not for a session still loading.
        settleRestore();
        NotificationsFeed feed = qv::test::await(m_session.container().future(notificationsFeedProvider));
        QVERIFY(feed.items.isEmpty());
        QCOMPARE(feed.unreadCount, 0);

        // Signing in changes what the feed depends on, so the provider is read again. The single
        // count at the end covers both stages: neither may send a request.
        signIn(false);
        feed = qv::test::await(m_session.container().future(notificationsFeedProvider));
        QVERIFY(feed.items.isEmpty());
        QCOMPARE(feedRequests(), 0);
    }

    void feedOfSignedInBranchComesFromTheService()
    {
        signIn();
        const NotificationsFeed feed = qv::test::await(m_session.container().future(notificationsFeedProvider));
        QVERIFY(!feed.items.isEmpty());
        // Expected values come from the service's own seed data, so changing the seed does not
        // break the test.
        QCOMPARE(feed.items.size(), m_session.service().seed().notifications.size());
        QCOMPARE(feed.items.first().title, m_session.service().seed().notifications.first().title);
        QCOMPARE(feedRequests(), 1);
        QVERIFY(m_session.service().lastRequest().hasHeader("Authorization"));
    }

    void pushMessageRefreshesTheFeed()
    {
        signIn();
        (void)qv::test::await(m_session.container().future(notificationsFeedProvider));
        const auto service = m_session.container().read(pushNotificationServiceProvider);
        // The service read from its provider already has this callback set. Calling it takes the
        // place of a real push message, with no back end involved.
        QVERIFY(service->onMessage);
        service->onMessage();
        (void)qv::test::await(m_session.container().future(notificationsFeedProvider));
        // One request for the first read and one after the message. Without the refresh the second
        // read would be answered from the value already held, and the count would stay at 1.
        QCOMPARE(feedRequests(), 2);
    }

    void signOutEmptiesTheFeed()
    {
        signIn();
        QVERIFY(!qv::test::await(m_session.container().future(notificationsFeedProvider)).items.isEmpty());
        qv::test::await(session().logout());
        // Both conditions are needed: while a provider reloads it may still hold its earlier
        // value, and that would be the full list from before sign-out.
        QTRY_VERIFY(m_session.container().read(notificationsFeedProvider).hasValue()
                    && !m_session.container().read(notificationsFeedProvider).isLoading());
        QVERIFY(m_session.container().read(notificationsFeedProvider).value().items.isEmpty());
        // Still the one request made while signed in, so the empty feed was not fetched from the
        // service.
        QCOMPARE(feedRequests(), 1);
    }
    // Sign-out tells the service to forget this device: one authorised POST
    // with the token; a refusal reaches the caller (the service ignores it).
    void unregisteringSendsTheDeviceToken()
    {
        signIn();
        const auto devices = m_session.container().read(pushDeviceRepositoryProvider);
        // The token is passed in by the caller and travels in the JSON body as "fcm_token", while
        // the session's authorisation goes in the header.
        qv::test::await(devices->unregisterDevice(QStringLiteral("device-token")));
        const auto sent = m_session.service().requestsTo("POST", QStringLiteral("/notifications/unregister-device"));
        QCOMPARE(sent.size(), 1);
        QVERIFY(sent.first().hasHeader("Authorization"));
        QCOMPARE(json::text(sent.first().json(), "fcm_token"), QStringLiteral("device-token"));

        // The refusal comes out of the awaited task as an ApiException. The repository does not
        // swallow it, so each caller decides whether it matters.
        QVERIFY_THROWS_EXCEPTION(ApiException, qv::test::await(devices->unregisterDevice(QString())));
    }
};

QV_TEST_MAIN(NotificationProvidersTest)
#include "tst_notification_providers.moc"
