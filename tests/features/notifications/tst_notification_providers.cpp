// The notifications providers against the fake service: the feed is empty
// without a signed-in branch (no request), the service's otherwise, and a
// push message refreshes it.

#include "await.h"
#include "fake_secure_store.h"
#include "fake_service.h"
#include "test_main.h"

#include "core/api/api_providers.h"
#include "core/state/provider_container.h"
#include "features/auth/data/auth_providers.h"
#include "features/notifications/application/push_notification_service.h"
#include "features/notifications/data/notification_providers.h"

using namespace qv;
using qv::test::FakeService;

class NotificationProvidersTest : public QObject {
    Q_OBJECT

    qv::test::FakeSecureStore m_store;
    std::unique_ptr<FakeService> m_service;
    std::unique_ptr<state::Container> m_container;

    AuthSessionNotifier &session() { return m_container->notifier(authSessionProvider); }

    void settleRestore()
    {
        (void)session();
        QTRY_VERIFY(!session().state().isRestoring);
    }

    void signIn(bool chooseBranch = true)
    {
        settleRestore();
        qv::test::await(session().login(m_service->ownerEmail(), m_service->ownerPassword()));
        QVERIFY(session().state().isAuthenticated);
        if (!chooseBranch)
            return;
        const QList<SalonOption> branches = qv::test::await(session().loadBranches(QStringLiteral("Quilvane")));
        QVERIFY(!branches.isEmpty());
        qv::test::await(session().selectSalon(branches.first()));
        QVERIFY(session().state().hasSalon());
    }

    int feedRequests() const { return int(m_service->requestsTo("GET", QStringLiteral("/notifications")).size()); }

private slots:
    void init()
    {
        m_store = qv::test::FakeSecureStore();
        m_store.install();
        m_service = std::make_unique<FakeService>();
        setAppSettingsOverride(m_service->settings());
        m_container = std::make_unique<state::Container>();
        state::Container::setApp(m_container.get());
    }

    void cleanup()
    {
        state::Container::setApp(nullptr);
        m_container.reset();
        setAppSettingsOverride(std::nullopt);
        m_service.reset();
    }

    void feedWithoutSignedInBranchIsEmptyWithoutRequest()
    {
        settleRestore();
        NotificationsFeed feed = qv::test::await(m_container->future(notificationsFeedProvider));
        QVERIFY(feed.items.isEmpty());
        QCOMPARE(feed.unreadCount, 0);

        signIn(false);
        feed = qv::test::await(m_container->future(notificationsFeedProvider));
        QVERIFY(feed.items.isEmpty());
        QCOMPARE(feedRequests(), 0);
    }

    void feedOfSignedInBranchComesFromTheService()
    {
        signIn();
        const NotificationsFeed feed = qv::test::await(m_container->future(notificationsFeedProvider));
        QVERIFY(!feed.items.isEmpty());
        QCOMPARE(feed.items.size(), m_service->seed().notifications.size());
        QCOMPARE(feed.items.first().title, m_service->seed().notifications.first().title);
        QCOMPARE(feedRequests(), 1);
        QVERIFY(m_service->lastRequest().hasHeader("Authorization"));
    }

    void pushMessageRefreshesTheFeed()
    {
        signIn();
        (void)qv::test::await(m_container->future(notificationsFeedProvider));
        const auto service = m_container->read(pushNotificationServiceProvider);
        QVERIFY(service->onMessage);
        service->onMessage();
        (void)qv::test::await(m_container->future(notificationsFeedProvider));
        QCOMPARE(feedRequests(), 2);
    }

    void signOutEmptiesTheFeed()
    {
        signIn();
        QVERIFY(!qv::test::await(m_container->future(notificationsFeedProvider)).items.isEmpty());
        qv::test::await(session().logout());
        QTRY_VERIFY(m_container->read(notificationsFeedProvider).hasValue()
                    && !m_container->read(notificationsFeedProvider).isLoading());
        QVERIFY(m_container->read(notificationsFeedProvider).value().items.isEmpty());
        QCOMPARE(feedRequests(), 1);
    }
};

QV_TEST_MAIN(NotificationProvidersTest)
#include "tst_notification_providers.moc"
