/*
 * Drives the push notification service and the permission prompt against a scripted back end and a
 * fake key store, without contacting a real push service. A sign-in makes the service fetch a
 * token and hand it to the back end for registration; a failed fetch starts a timer that tries
 * again. A sign-out stops that timer and passes a held token to the unregister callback, which
 * records it in a list. The configured back end and the asked-this-session flag live outside the
 * test object, so they are reset before each test and must be set before the service is used.
 */
#include "test_main.h"

#include "await.h"
#include "fake_secure_store.h"
#include "features/notifications/application/notification_prompt.h"
#include "features/notifications/application/push_notification_service.h"

#include <stdexcept>

using namespace qv;
using namespace std::chrono_literals;

namespace {
// Flags decide the outcome and counters record it. None of its coroutines suspends, so the delays
// a test sees come from the service's timer.
class FakeBackend : public PushBackend {
public:
    bool tokenAvailable = false;
    bool undecided = true;
    int tokenFetches = 0;
    // Runs inside each fetch after the count has gone up and before a possible throw, so a hook
    // sees the number of the current attempt, failing ones included.
    std::function<void()> onFetch;
    QStringList registered;
    QCoro::Task<void> initLocalNotifications() override { co_return; }
    QCoro::Task<void> setUpMessaging() override { co_return; }
    QCoro::Task<QString> fetchToken() override
    {
        ++tokenFetches;
        if (onFetch)
            onFetch();
        // Thrown inside a coroutine, the exception is kept in the task and reaches the service
        // when it awaits the result, not at the call.
        if (!tokenAvailable)
            throw std::runtime_error("no token");
        co_return QStringLiteral("device-token");
    }
    QCoro::Task<void> registerToken(QString token) override
    {
        registered << token;
        co_return;
    }
    QCoro::Task<bool> userHasYetToDecide() override { co_return undecided; }
    QCoro::Task<bool> requestPermission() override { co_return true; }
};

// A free function taking its arguments by value: the coroutine frame owns the token, and the list
// behind the pointer must outlive the task.
QCoro::Task<void> recordUnregister(QStringList *log, QString token)
{
    log->append(token);
    co_return;
}
} // namespace

class PushNotificationServiceTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        // Tests configure the address of a local back end, so the pointer left by the previous
        // test must be dropped before anything can use it.
        setConfiguredPushBackend(nullptr);
        notificationPrompt::askedThisSession = false;
        m_store = qv::test::FakeSecureStore();
        m_store.install();
        m_unregistered.clear();
    }

    void retryDelays_data()
    {
        QTest::addColumn<int>("attempt");
        QTest::addColumn<int>("seconds");
        // Attempts count from zero and the delay is 2 to the power attempt + 1, capped at 60:
        // attempt 4 gives 32, attempt 5 would give 64 and is held to 60.
        const int expected[] = {2, 4, 8, 16, 32, 60, 60, 60};
        for (int i = 0; i < 8; ++i)
            QTest::addRow("retry %d", i + 1) << i << expected[i];
        // Doubling 40 times no longer fits a 32-bit int, so the cap has to hold without an
        // overflow on the way.
        QTest::newRow("far beyond") << 40 << 60;
    }
    void retryDelays()
    {
        QFETCH(int, attempt);
        QFETCH(int, seconds);
        QCOMPARE(pushRetryDelaySeconds(attempt), seconds);
    }

    void withoutBackEndEverythingIsInert()
    {
        PushNotificationService service(unregister());
        qv::test::await(service.syncForAuth(true));
        QVERIFY(!service.retryPending());
        QVERIFY(!service.initialised());
        QVERIFY(!qv::test::await(service.needsPermissionPrompt()));
        QVERIFY(!qv::test::await(service.requestPermission()));
        qv::test::await(service.syncForAuth(false));
        QVERIFY(m_unregistered.isEmpty());

        int sheets = 0;
        auto sheet = [&sheets]() -> QCoro::Task<bool> {
            ++sheets;
            co_return true;
        };
        // The screen is ready and the sheet would accept, so only the absent back end can keep the
        // sheet from showing. The session flag is set all the same, and the snooze is not even
        // read.
        qv::test::await(maybeAskForNotifications(
            service, [] { return true; }, sheet));
        QCOMPARE(sheets, 0);
        QVERIFY(notificationPrompt::askedThisSession);
        QVERIFY(m_store.calls.isEmpty());
    }

    void unobtainableTokenRetriesEightTimesThenStops()
    {
        FakeBackend backend;
        setConfiguredPushBackend(&backend);
        PushNotificationService service(unregister());
        // One "second" becomes 1 ms, so the eight delays add up to 242 ms instead of about four
        // minutes.
        service.setSecondLength(1ms);
        // Each retry runs from the timer that just fired: its interval is the delay before it.
        QList<std::chrono::milliseconds> delays;
        backend.onFetch = [&] {
            // The first fetch comes from the sign-in itself and has no delay before it, so only
            // the later ones are recorded.
            if (backend.tokenFetches > 1)
                delays << service.pendingRetryDelay();
        };
        qv::test::await(service.syncForAuth(true));
        // One fetch from the sign-in plus eight retries.
        QTRY_COMPARE(backend.tokenFetches, 9);
        QTest::qWait(100); // long enough for a tenth attempt, were one scheduled
        QCOMPARE(backend.tokenFetches, 9);
        QVERIFY(!service.retryPending());
        QCOMPARE(delays, (QList<std::chrono::milliseconds>{2ms, 4ms, 8ms, 16ms, 32ms, 60ms, 60ms, 60ms}));
        QCOMPARE(service.retryAttempts(), 8);
        QVERIFY(!service.token());
    }

    void signOutStopsRetriesAndUnregistersOnlyAHeldToken()
    {
        FakeBackend backend;
        setConfiguredPushBackend(&backend);
        PushNotificationService service(unregister());
        // At full length the first retry is due after 2 s, so it is still pending when the
        // sign-out comes.
        service.setSecondLength(1000ms);
        qv::test::await(service.syncForAuth(true));
        QVERIFY(service.retryPending());
        qv::test::await(service.syncForAuth(false));
        QVERIFY(!service.retryPending());
        // No fetch has succeeded yet, so there is no token to unregister.
        QVERIFY(m_unregistered.isEmpty());

        backend.tokenAvailable = true;
        qv::test::await(service.syncForAuth(true));
        QCOMPARE(backend.registered, QStringList{QStringLiteral("device-token")});
        qv::test::await(service.syncForAuth(false));
        QCOMPARE(m_unregistered, QStringList{QStringLiteral("device-token")});
    }

    void decliningSnoozesForSevenDays()
    {
        // The back end keeps reporting the permission as undecided, even after the sheet is
        // accepted, so each missing sheet below is due to the prompt's own rules.
        FakeBackend backend;
        setConfiguredPushBackend(&backend);
        PushNotificationService service(unregister());
        int sheets = 0;
        bool answer = false;
        auto sheet = [&]() -> QCoro::Task<bool> {
            ++sheets;
            co_return answer;
        };
        const QDateTime before = QDateTime::currentDateTime();
        qv::test::await(maybeAskForNotifications(
            service, [] { return true; }, sheet));
        QCOMPARE(sheets, 1);
        const auto until = notificationPrompt::parseSnooze(m_store.entries.value(QStringLiteral("notif_prompt_snoozed_until")));
        QVERIFY(until);
        // The start time was taken before the prompt ran; two seconds either way allow for the
        // time that took and for whole-second rounding.
        QVERIFY(qAbs(before.secsTo(*until) - notificationPrompt::snoozeSeconds) <= 2);

        // Same run: never again.
        qv::test::await(maybeAskForNotifications(
            service, [] { return true; }, sheet));
        QCOMPARE(sheets, 1);

        // A later run within the seven days: snoozed.
        notificationPrompt::askedThisSession = false;
        qv::test::await(maybeAskForNotifications(
            service, [] { return true; }, sheet));
        QCOMPARE(sheets, 1);

        // A stored value that does not parse shows the prompt again; accepting stores nothing.
        notificationPrompt::askedThisSession = false;
        m_store.entries.insert(QStringLiteral("notif_prompt_snoozed_until"), QStringLiteral("next tuesday"));
        answer = true;
        qv::test::await(maybeAskForNotifications(
            service, [] { return true; }, sheet));
        QCOMPARE(sheets, 2);
        QCOMPARE(m_store.entries.value(QStringLiteral("notif_prompt_snoozed_until")), QStringLiteral("next tuesday"));

        // The dashboard left before the sheet could show.
        notificationPrompt::askedThisSession = false;
        m_store.entries.clear();
        qv::test::await(maybeAskForNotifications(
            service, [] { return false; }, sheet));
        QCOMPARE(sheets, 2);
    }

    void snoozeTextForm()
    {
        const QDateTime t(QDate(2026, 12, 24), QTime(9, 5, 7, 120));
        QCOMPARE(notificationPrompt::snoozeText(t), QStringLiteral("2026-12-24T09:05:07.120"));
        // Digits beyond the millisecond are accepted and dropped: .120123 reads as 120 ms.
        QCOMPARE(notificationPrompt::parseSnooze(QStringLiteral("2026-12-24T09:05:07.120123")).value(), t);
        QVERIFY(!notificationPrompt::parseSnooze(QStringLiteral("")));
    }

private:
    PushNotificationService::UnregisterDevice unregister()
    {
        // The lambda is no coroutine itself, it only returns one, so its capture need not survive
        // a suspension. It still points at the test object, which outlives the local services.
        return [this](QString token) { return recordUnregister(&m_unregistered, std::move(token)); };
    }
    qv::test::FakeSecureStore m_store;
    QStringList m_unregistered;
};

QV_TEST_MAIN(PushNotificationServiceTest)
#include "tst_push_notification_service.moc"
