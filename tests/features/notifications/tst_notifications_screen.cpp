// The notifications feed provider, the screen's controller (mark all read,
// opening a notice) and the screen itself, against the fake service.

#include "await.h"
#include "fake_secure_store.h"
#include "fake_service.h"
#include "test_main.h"

#include "session_fixture.h"

#include "app.h"
#include "core/api/api_providers.h"
#include "core/routing/app_routes.h"
#include "core/routing/router.h"
#include "core/state/provider_container.h"
#include "core/widgets/snack_host.h"
#include "features/auth/data/auth_providers.h"
#include "features/notifications/application/push_notification_service.h"
#include "features/notifications/data/notification_providers.h"
#include "features/notifications/presentation/notifications_controller.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>

using namespace qv;
using qv::test::FakeService;
using qv::test::ReplyGate;
using qv::test::ScriptedReply;

namespace {
// Items of that name under `item` (Repeater delegates are visual children only).
int countItems(QQuickItem *item, const QString &name)
{
    // Counts the item itself and then goes down through childItems(). A search with findChildren()
    // follows QObject parents and would miss the Repeater's cards.
    int count = item->objectName() == name ? 1 : 0;
    for (QQuickItem *child : item->childItems())
        count += countItems(child, name);
    return count;
}
} // namespace

// The controller tests drive NotificationsController without any QML. The screen tests load the
// real page into a QQuickView. Both use the same session fixture and fake service, and both judge
// refreshes by counting requests.
class NotificationsScreenTest : public QObject {
    Q_OBJECT

    qv::test::SessionFixture m_session;

    void signIn(bool chooseBranch = true) { m_session.signIn(chooseBranch); }

    // Each fetch of the feed adds one, so a value of 2 in these tests means the first load plus
    // one refresh.
    int feedRequests() const { return m_session.requestCount("GET", QStringLiteral("/notifications")); }
    int markRequests() const { return m_session.requestCount("POST", QStringLiteral("/notifications/mark-all-read")); }

private slots:
    void initTestCase() { m_session.installStore(); }

    void init()
    {
        m_session.setUp();
        // The snack host is one shared instance. A message left by an earlier test would otherwise
        // satisfy, or spoil, the message checks of the next.
        SnackHost::instance()->clear();
    }

    void cleanup()
    {
        SnackHost::instance()->clear();
        m_session.tearDown();
    }

    // ---- The controller ----

    void markAllReadSendsOneRequestAndRefreshes()
    {
        signIn();
        NotificationsController controller;
        controller.attach(m_session.container());
        // The feed loads after attach(), and the unread checks below mean something only once a
        // value is there.
        QTRY_VERIFY(controller.feed()->showsValue());
        QVERIFY(controller.hasUnread());
        QVERIFY(controller.showsMarkAllRead());
        QCOMPARE(controller.rows().size(), m_session.service().seed().notifications.size());

        ScriptedReply slow; // the service's own answer, late
        slow.delayMs = 150;
        // An edit that changes nothing lets the service's real answer through, so its notices
        // really become read. The refreshed feed at the end depends on that. Only the delay of 150
        // ms is added.
        slow.edit = [](boost::json::object &) {};
        m_session.service().script("POST", QStringLiteral("/notifications/mark-all-read"), slow);

        // The spy is made before the first press so that the finish signal cannot be missed.
        QSignalSpy finished(&controller, &NotificationsController::markAllReadFinished);
        controller.markAllRead();
        QVERIFY(controller.marking());
        // The delayed reply keeps the first request open, so this press falls while marking() is
        // true and must be ignored. The request count of 1 below shows that it was.
        controller.markAllRead(); // the second press while the first is in flight
        QVERIFY(finished.wait(qv::test::patienceMs));
        QCOMPARE(markRequests(), 1);
        QVERIFY(!controller.marking());
        QCOMPARE(SnackHost::instance()->message(), QStringLiteral("All notifications marked as read"));
        // The feed is fetched again, now without unread notices.
        QTRY_COMPARE(feedRequests(), 2);
        QTRY_VERIFY(!controller.showsMarkAllRead());
    }

    // The rows separate failures that the API client reports, which show their own message and
    // leave the feed alone, from a success reply that cannot be read, which shows a generic
    // message and fetches the feed again.
    void markAllReadFailures_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("drop");
        QTest::addColumn<QString>("snack");
        QTest::addColumn<bool>("refetched");

        QTest::newRow("server message") << 422 << QByteArray(R"({"message":"Nothing to mark."})") << false << "Nothing to mark."
                                        << false;
        // The body is not JSON and has no message to show, so the text is built from the status:
        // 502 gives "Request failed (502)".
        QTest::newRow("proxy page") << 502 << QByteArray("<html>Bad gateway</html>") << false << "Request failed (502)" << false;
        // The connection is dropped before any reply, so the 200 in this row is never received.
        QTest::newRow("unreachable") << 200 << QByteArray() << true << unreachableMessage << false;
        // A success reply that is not JSON: not an ApiException, so the one
        // generic message, and the feed is read again in case it changed.
        QTest::newRow("success not json") << 200 << QByteArray("not json") << false << "Something went wrong. Please try again."
                                          << true;
    }

    void markAllReadFailures()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(bool, drop);
        QFETCH(QString, snack);
        QFETCH(bool, refetched);

        signIn();
        NotificationsController controller;
        controller.attach(m_session.container());
        QTRY_VERIFY(controller.feed()->showsValue());

        ScriptedReply reply;
        reply.status = status;
        reply.rawBody = body;
        // Only the proxy page row is sent as HTML. The "success not json" row has status 200 and
        // keeps the script's default content type, so it is the body that cannot be read.
        if (status >= 500)
            reply.contentType = QByteArrayLiteral("text/html");
        if (drop)
            reply.drop = qv::test::FakeResponse::Drop::BeforeReply;
        m_session.service().script("POST", QStringLiteral("/notifications/mark-all-read"), reply);

        QSignalSpy finished(&controller, &NotificationsController::markAllReadFinished);
        controller.markAllRead();
        QVERIFY(finished.wait(qv::test::patienceMs));
        QCOMPARE(SnackHost::instance()->message(), snack);
        QVERIFY(!controller.marking());
        // After a failure the notices are still unread and the action is offered again, so the
        // user can simply retry.
        QVERIFY(controller.showsMarkAllRead()); // usable again, feed unchanged
        if (refetched)
            QTRY_COMPARE(feedRequests(), 2);
        else {
            // A refresh that must not happen cannot be waited for. The short pause gives a wrong
            // one time to reach the service before the count is compared.
            QTest::qWait(50);
            QCOMPARE(feedRequests(), 1);
        }
    }

    void markAllReadAfterTheScreenClosedShowsNothing()
    {
        signIn();
        // Held by pointer so that the test can destroy the controller while its request is still
        // open, as happens when the screen is closed.
        auto controller = std::make_unique<NotificationsController>();
        controller->attach(m_session.container());
        QTRY_VERIFY(controller->feed()->showsValue());
        ScriptedReply slow;
        slow.delayMs = 100;
        slow.json = boost::json::object{};
        m_session.service().script("POST", QStringLiteral("/notifications/mark-all-read"), slow);
        controller->markAllRead();
        // The reply takes 100 ms, so it arrives after the controller is gone. The request must go
        // on without it, and nothing may touch the destroyed controller.
        controller.reset();
        QTRY_COMPARE(markRequests(), 1);
        QVERIFY(!SnackHost::instance()->showing());
        // The feed was still invalidated: nothing watches it now, so it is
        // fetched again on its next read.
        auto readAndCount = [this] {
            (void)m_session.container().read(notificationsFeedProvider);
            return feedRequests();
        };
        // Reading has to be part of the retry. Until the delayed reply has invalidated the feed, a
        // read returns the held value and the count stays at 1; the first read after that fetches
        // again and makes it 2.
        QTRY_COMPARE(readAndCount(), 2);
    }

    // Detail pages are pushed over the notices, so that going back returns to them. Tabs, /home
    // and /inquiries replace the location. Whatever the app cannot open ends on /home.
    void openingANotice_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("lands");
        QTest::addColumn<bool>("pushed");

        QTest::newRow("booking") << "/bookings/42"
                                 << "/bookings/42" << true;
        QTest::newRow("record payment") << "/payments/new"
                                        << "/payments/new" << true;
        QTest::newRow("reviews") << "/reviews"
                                 << "/reviews" << true;
        QTest::newRow("clients tab") << "/customers"
                                     << "/customers" << false;
        QTest::newRow("bookings tab") << "/bookings"
                                      << "/bookings" << false;
        QTest::newRow("home (no route)") << "/home"
                                         << "/home" << false;
        QTest::newRow("inquiries") << "/inquiries"
                                   << "/inquiries" << false;
        // The table has no such page. Without the fallback, a route sent for a page that this app
        // does not have would lead nowhere.
        QTest::newRow("unknown") << "/loyalty/cards"
                                 << "/home" << false;
        // The path looks like a booking but has no id after the slash, and the text "null" in the
        // next row is no id either. Both go to /home instead of opening a booking that cannot
        // exist.
        QTest::newRow("empty booking id") << "/bookings/"
                                          << "/home" << false;
        QTest::newRow("null booking id") << "/bookings/null"
                                         << "/home" << false;
        // A full web address is not a place in the app, so it is treated like an unknown route.
        QTest::newRow("other site") << "https://example.com/x"
                                    << "/home" << false;
    }

    void openingANotice()
    {
        QFETCH(QString, route);
        QFETCH(QString, lands);
        QFETCH(bool, pushed);

        // The session source returns the same fixed values each time, so where a notice lands
        // depends only on open() and the route table.
        routing::Router router(routing::appRouteTable(), [] { return routing::RouteSession{false, true, true, true}; });
        // Starting on /notifications is what makes a push visible: the stack then holds two pages,
        // with the notices at the bottom.
        router.go(QStringLiteral("/notifications"));
        NotificationsController controller;
        controller.attach(m_session.container(), &router);
        controller.open(route);
        QCOMPARE(router.location().uri(), lands);
        if (pushed)
            QCOMPARE(router.rootStack().size(), 2);
        else
            QVERIFY(router.rootStack().size() <= 1);
        // The page underneath must be the list the notice was opened from, not merely some page.
        if (pushed)
            QCOMPARE(router.rootStack().first().location.path, QStringLiteral("/notifications"));
    }

    // Three types have their own icon, and anything else gets the plain bell. The match is exact,
    // so "Booking" with a capital falls back too.
    void iconsByType_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("icon");
        QTest::newRow("booking") << "booking"
                                 << "event_available";
        QTest::newRow("order") << "order"
                               << "shopping_bag";
        QTest::newRow("review") << "review"
                                << "star_outline";
        QTest::newRow("other") << "promo"
                               << "notifications_none";
        QTest::newRow("case matters") << "Booking"
                                      << "notifications_none";
    }

    void iconsByType()
    {
        QFETCH(QString, type);
        QFETCH(QString, icon);
        QCOMPARE(NotificationsController::iconFor(type), icon);
    }

    // ---- The screen ----

    void screenShowsSkeletonThenListThenEmptyText()
    {
        signIn();
        // The list arrives once the skeleton has been seen.
        const auto gate = std::make_shared<ReplyGate>();
        // The first feed request waits at the gate, which keeps the skeleton on screen for as long
        // as the checks need. The reply is held once only, and the empty edit passes the service's
        // own list through unchanged.
        ScriptedReply held;
        held.gate = gate;
        held.times = 1;
        held.edit = [](boost::json::object &) {};
        m_session.service().script("GET", QStringLiteral("/notifications"), held);

        routing::Router router(routing::appRouteTable(), routing::Router::SessionSource{});
        QQuickView view;
        // The engine gets the container and the router before setSource(), because the page is
        // created during that call and needs both.
        prepareEngine(*view.engine(), m_session.container(), router);
        view.setResizeMode(QQuickView::SizeRootObjectToView);
        view.resize(420, 800);
        view.setSource(QUrl(QStringLiteral("qrc:/Quilvane/features/notifications/presentation/NotificationsScreen.qml")));
        // A page that fails to load is reported with its first QML error, which says far more than
        // a bare status.
        QVERIFY2(view.status() == QQuickView::Ready,
                 qPrintable(view.errors().isEmpty() ? QString() : view.errors().first().toString()));
        view.show();
        QQuickItem *root = view.rootObject();

        // Returns null for an unknown name, and the callers use the result directly. The named
        // items must therefore exist from the start and be hidden by visibility, not created on
        // demand.
        auto find = [root](const char *name) { return root->findChild<QQuickItem *>(QString::fromLatin1(name)); };
        auto cards = [root] { return countItems(root, QStringLiteral("notificationCard")); };
        // The gate is still closed, so this state cannot pass by before it is checked.
        QVERIFY(find("notificationsSkeleton")->isVisible());
        QVERIFY(!find("notificationsList")->isVisible());
        QVERIFY(!find("markAllReadButton")->isVisible());

        gate->open();
        QTRY_VERIFY(find("notificationsList")->isVisible());
        QVERIFY(!find("notificationsSkeleton")->isVisible());
        QVERIFY(!find("notificationsEmpty")->isVisible());
        QVERIFY(find("markAllReadButton")->isVisible());
        // The cards are visual children made by a Repeater, so they are counted with countItems().
        // The count is retried, as they may appear a little after the list does.
        QTRY_COMPARE(cards(), int(m_session.service().seed().notifications.size()));

        // The server's list empties; pull-to-refresh shows the empty text.
        ScriptedReply empty;
        // The feed sits inside "data", as in the service's own replies. An empty array there is a
        // valid feed and not an error.
        empty.json = boost::json::object{{"data", boost::json::object{{"items", boost::json::array{}}}}};
        m_session.service().script("GET", QStringLiteral("/notifications"), empty);
        auto *controller = root->property("controller").value<NotificationsController *>();
        QVERIFY(controller);
        // Watches the controller's own feed, so the wait ends when this refresh is over and not at
        // some other change.
        QSignalSpy refreshed(controller->feed(), &state::ProviderWatcher::refreshFinished);
        controller->feed()->refresh();
        QVERIFY(refreshed.wait(qv::test::patienceMs));
        QTRY_VERIFY(find("notificationsEmpty")->isVisible());
        // The list stays visible behind the empty text. It is what the user pulls down to refresh,
        // so hiding it would take that away.
        QVERIFY(find("notificationsList")->isVisible());
        QVERIFY(!find("markAllReadButton")->isVisible());
        QCOMPARE(cards(), 0);

        // The empty list, which fits on screen, still refreshes when pulled down.
        const int before = feedRequests();
        const QPoint start(210, 200);
        QTest::mousePress(&view, Qt::LeftButton, {}, start);
        // Twenty steps of 10 pixels, 16 ms apart, move the pointer from y 200 to y 400. Small
        // steps make it a drag that the list can follow; a single jump might not be taken as one.
        for (int dy = 10; dy <= 200; dy += 10)
            QTest::mouseMove(&view, start + QPoint(0, dy), 16);
        QTest::mouseRelease(&view, Qt::LeftButton, {}, start + QPoint(0, 200), 16);
        QTRY_COMPARE(feedRequests(), before + 1);
        // The indicator has to go away by itself once the reply is in, even when the list is still
        // empty.
        QTRY_VERIFY(!find("notificationsRefreshIndicator")->isVisible());
    }

    void screenShowsOnlyRetryOnFailure()
    {
        signIn();
        ScriptedReply failing;
        failing.status = 500;
        failing.message = QStringLiteral("Server error");
        // Only the first request fails. The retry below then gets the service's normal answer
        // without a second script.
        failing.times = 1;
        m_session.service().script("GET", QStringLiteral("/notifications"), failing);

        routing::Router router(routing::appRouteTable(), routing::Router::SessionSource{});
        QQuickView view;
        prepareEngine(*view.engine(), m_session.container(), router);
        view.resize(420, 800);
        view.setSource(QUrl(QStringLiteral("qrc:/Quilvane/features/notifications/presentation/NotificationsScreen.qml")));
        QCOMPARE(view.status(), QQuickView::Ready);
        view.show();
        QQuickItem *root = view.rootObject();
        auto find = [root](const char *name) { return root->findChild<QQuickItem *>(QString::fromLatin1(name)); };
        // With no earlier value to show, the failure leaves only the retry button: no list, and
        // nothing to mark as read.
        QTRY_VERIFY(find("notificationsRetry")->isVisible());
        QVERIFY(!find("notificationsList")->isVisible());
        QVERIFY(!find("markAllReadButton")->isVisible());

        QMetaObject::invokeMethod(find("notificationsRetry"), "clicked");
        QTRY_VERIFY(find("notificationsList")->isVisible());
        QVERIFY(!find("notificationsRetry")->isVisible());
        // One failed request and one from the button. A higher count would mean that the page had
        // also tried again by itself.
        QCOMPARE(feedRequests(), 2);
    }
};

QV_TEST_MAIN(NotificationsScreenTest)
#include "tst_notifications_screen.moc"
