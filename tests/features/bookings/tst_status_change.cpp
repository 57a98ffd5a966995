// The optimistic status change against the fake service: Undo sends nothing,
// every other end of the window sends once, a newer change sends the earlier
// one at once, a sign-out sends it first under the ending session, success
// refreshes what the change affects, and a failure of any kind puts the
// previous status back and says why.

#include "await.h"
#include "session_fixture.h"
#include "test_main.h"

#include "core/api/json_reader.h"
#include "core/utils/detached.h"
#include "core/widgets/snack_host.h"
#include "features/auth/data/auth_session_notifier.h"
#include "core/screen/pending_changes.h"
#include "features/bookings/application/status_change.h"
#include "features/bookings/data/booking_providers.h"
#include "features/dashboard/data/dashboard_providers.h"

using namespace qv;
using qv::test::ScriptedReply;

// Each test starts a change, ends its undo window in some way and then looks at three records: the
// requests the fake service received, the statuses shown and the snack on screen.
class StatusChangeTest : public QObject {
    Q_OBJECT

    qv::test::SessionFixture m_session;
    std::unique_ptr<SnackHost> m_snacks;
    // Holds each status passed to show, in order. An empty entry is a real call: it puts back a
    // previous status that was itself absent.
    QList<std::optional<BookingStatus>> m_shown;

    test::FakeService &service() { return m_session.service(); }

    // An open booking of the seed, by id.
    QString openBooking(int skip = 0)
    {
        for (const auto &b : service().seed().bookings) {
            // The skip count drops only for bookings that pass the first two conditions, because
            // && stops at the first false one. A skip of 1 therefore gives the second open booking
            // in seed order.
            if (b.status == test::bookingStatus::confirmed && b.startsAt > service().now() && skip-- == 0)
                return QString::number(b.id);
        }
        return {};
    }

    // The change runs detached, so this returns while the undo window is still open. The new
    // status has been shown by then, and callers check m_shown and the snack without waiting.
    void start(const QString &id, const QString &code, std::optional<BookingStatus> previous = std::nullopt)
    {
        StatusChange change;
        change.api = m_session.container().read(bookingsApiProvider);
        change.container = &m_session.container();
        change.snacks = m_snacks.get();
        change.bookingId = id;
        change.code = code;
        change.previous = previous;
        change.show = [this](std::optional<BookingStatus> s) { m_shown << s; };
        detach(runStatusChange(change), "test status change");
    }

    QList<test::RecordedRequest> patches(const QString &id)
    {
        // The path includes the booking id, so changes to two bookings in one test are counted
        // apart.
        return service().requestsTo("PATCH", QStringLiteral("/appointments/%1/status").arg(id));
    }

private slots:
    void initTestCase() { m_session.installStore(); }
    void init()
    {
        m_session.setUp();
        m_snacks = std::make_unique<SnackHost>(nullptr);
        m_shown.clear();
        m_session.signIn();
    }
    void cleanup()
    {
        // The order matters: a running change holds plain pointers to the container and the snack
        // host. The wait for a pending count of zero lets changes finish before tearDown takes the
        // session away.
        m_snacks.reset();
        QTRY_COMPARE(PendingChanges::count(), 0);
        m_session.tearDown();
    }

    void undoSendsNothing()
    {
        const QString id = openBooking();
        start(id, statusCode::completed, BookingStatus::upcoming);
        QCOMPARE(m_snacks->message(), QStringLiteral("Marked as completed"));
        QCOMPARE(m_snacks->actionLabel(), QStringLiteral("Undo"));
        QCOMPARE(m_snacks->duration(), 6000);
        m_snacks->triggerAction();
        // Undo calls show a second time with the previous status handed to start, so the record
        // reads completed, then upcoming.
        QTRY_COMPARE(m_shown, (QList<std::optional<BookingStatus>>{BookingStatus::completed, BookingStatus::upcoming}));
        // A request that should not happen cannot be waited for, so the test gives a stray one 50
        // ms to arrive before checking that there is none.
        QTest::qWait(50);
        QVERIFY(patches(id).isEmpty());
        QCOMPARE(PendingChanges::count(), 0);
    }

    // Every end of the window other than its action sends the change once.
    void windowEndSends_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("code");
        QTest::newRow("dismissed") << "dismiss" << statusCode::cancelled;
        QTest::newRow("hidden") << "hide" << statusCode::noShow;
        // Nothing ends the window in this row; it has to run out by itself after 6000 ms. That is
        // longer than the five seconds QTRY_COMPARE waits by default, hence the explicit timeout
        // in the test.
        QTest::newRow("time-out") << "wait" << statusCode::completed;
    }
    void windowEndSends()
    {
        QFETCH(QString, how);
        QFETCH(QString, code);
        const QString id = openBooking();
        start(id, code);
        // The new status is on screen at once while nothing has been sent yet: the request waits
        // for the window to end.
        QCOMPARE(m_shown, (QList<std::optional<BookingStatus>>{statusForCode(code)}));
        QVERIFY(patches(id).isEmpty());
        if (how == QLatin1String("dismiss"))
            m_snacks->dismissCurrent();
        else if (how == QLatin1String("hide"))
            m_snacks->hideCurrent();
        QTRY_COMPARE_WITH_TIMEOUT(patches(id).size(), 1, qv::test::patienceMs);
        QCOMPARE(json::text(patches(id).first().json(), "status"), code);
        QTest::qWait(50);
        // Checked again after a pause, because the first check passes as soon as one request
        // arrives and would miss a duplicate sent just after it.
        QCOMPARE(patches(id).size(), 1);
        QCOMPARE(m_shown.size(), 1); // the new status stays
    }

    void newerChangeSendsTheEarlierAtOnce()
    {
        const QString first = openBooking(0), second = openBooking(1);
        start(first, statusCode::cancelled);
        // Starting the second change ends the first one's window, and that counts as an end
        // without Undo, so the first is sent. The action now on screen belongs to the second
        // change alone, and triggering it cannot recall the first.
        start(second, statusCode::completed);
        QTRY_COMPARE(patches(first).size(), 1);
        QVERIFY(patches(second).isEmpty());
        QCOMPARE(m_snacks->message(), QStringLiteral("Marked as completed"));
        m_snacks->triggerAction();
        QTest::qWait(50);
        QVERIFY(patches(second).isEmpty());
    }

    // A sign-out sends the waiting change first, with the ending session's token.
    void signOutSendsFirst()
    {
        const QString id = openBooking();
        start(id, statusCode::noShow);
        QCOMPARE(PendingChanges::count(), 1);
        // By the time logout completes the change must already have been sent, so the checks below
        // compare directly instead of polling.
        test::await(m_session.holder().logout());
        const auto sent = patches(id);
        QCOMPARE(sent.size(), 1);
        QVERIFY(sent.first().hasHeader("Authorization"));
        const auto all = service().requests();
        // Both searches run over the same saved list of requests, in the order the service
        // received them, so comparing the two positions tells which came first.
        const auto patchAt = std::find_if(all.begin(), all.end(), [](const auto &r) { return r.method == "PATCH"; });
        const auto logoutAt = std::find_if(all.begin(), all.end(),
                                           [](const auto &r) { return r.apiPath == QLatin1String("/auth/logout"); });
        QVERIFY(patchAt < logoutAt);
        QVERIFY(!m_snacks->showing() || m_snacks->message() != QStringLiteral("Marked as no-show"));
        QCOMPARE(m_shown.size(), 1); // sent, not reverted
    }

    void successRefreshesWhatChanged()
    {
        state::Container &c = m_session.container();
        const QString id = openBooking();
        // dayOfWeek runs from 1 for Monday to 7 for Sunday, so adding 1 minus it steps back to
        // Monday: 0 days on a Monday, 2 on a Wednesday, 6 on a Sunday. The date comes from the
        // service's clock, which the seed follows.
        const QString monday = dayKey(service().now().date().addDays(1 - service().now().date().dayOfWeek()));
        // The subscriptions are kept until the test ends so that all four providers are still
        // being watched when the change lands. Their callbacks are empty because only the fetches
        // are counted.
        const std::vector<state::Subscription> watches = [&] {
            std::vector<state::Subscription> w;
            w.emplace_back(c.listen(appointmentsProvider(QStringLiteral("today")), [](const auto &, const auto &) {}));
            w.emplace_back(c.listen(appointmentProvider(id), [](const auto &, const auto &) {}));
            w.emplace_back(c.listen(weekBookingCountsProvider(monday), [](const auto &, const auto &) {}));
            w.emplace_back(c.listen(dashboardSummaryProvider(QStringLiteral("today")), [](const auto &, const auto &) {}));
            return w;
        }();
        (void)test::await(c.future(appointmentsProvider(QStringLiteral("today"))));
        (void)test::await(c.future(appointmentProvider(id)));
        (void)test::await(c.future(weekBookingCountsProvider(monday)));
        (void)test::await(c.future(dashboardSummaryProvider(QStringLiteral("today"))));
        // Taken after the first loads have finished, so the later counts measure only what the
        // change caused.
        const int lists = m_session.requestCount("GET", QStringLiteral("/appointments"));
        const int summaries = m_session.requestCount("GET", QStringLiteral("/dashboard/summary"));
        start(id, statusCode::cancelled);
        m_snacks->hideCurrent();
        // One request is the first load and the second is the refresh after the change.
        QTRY_COMPARE(m_session.requestCount("GET", QStringLiteral("/appointments/%1").arg(id)), 2);
        QTRY_COMPARE(m_session.requestCount("GET", QStringLiteral("/appointments")), lists + 2); // list and week
        QTRY_COMPARE(m_session.requestCount("GET", QStringLiteral("/dashboard/summary")), summaries + 1);
        const BookingItem fresh = test::await(c.future(appointmentProvider(id)));
        QCOMPARE(fresh.status, BookingStatus::cancelled);
    }

    // A failure of any kind puts the previous status back and reports it; only
    // a failure that is not the service's answer refreshes (it may have landed).
    void failureReverts_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("refreshes");
        // The message for the field is preferred to the general "Invalid." of the same body. A 422
        // is a clear refusal, so the stored booking is still right and needs no refresh.
        QTest::newRow("field error") << 422
                                     << QByteArray(
                                            R"({"message": "Invalid.", "errors": {"status": ["This booking is already closed."]}})")
                                     << "This booking is already closed." << false;
        QTest::newRow("error page") << 503 << QByteArray("<h1>Down</h1>") << "Request failed (503)" << false;
        // The status says success but the body cannot be read, so the service may have applied the
        // change. The old status is put back, and the booking is fetched again to learn the truth.
        QTest::newRow("success that is not JSON")
            << 200 << QByteArray("OK") << "Something went wrong. Please try again." << true;
    }
    void failureReverts()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, message);
        QFETCH(bool, refreshes);
        const QString id = openBooking();
        (void)test::await(m_session.container().future(appointmentProvider(id)));
        ScriptedReply reply;
        reply.status = status;
        reply.rawBody = body;
        service().script("PATCH", QStringLiteral("/appointments/%1/status").arg(id), reply);
        // No previous status is given, so the revert is recorded as an empty value after
        // completed.
        start(id, statusCode::completed, std::nullopt);
        m_snacks->dismissCurrent();
        QTRY_COMPARE(m_shown, (QList<std::optional<BookingStatus>>{BookingStatus::completed, std::nullopt}));
        QTRY_COMPARE(m_snacks->message(), message);
        QTest::qWait(50);
        (void)m_session.container().read(appointmentProvider(id));
        // The booking was loaded once before the change. The read just above gives an invalidated
        // value the chance to load again, so a count of 2 means the failure triggered a refresh
        // and 1 means the first value was kept.
        QTRY_COMPARE(m_session.requestCount("GET", QStringLiteral("/appointments/%1").arg(id)), refreshes ? 2 : 1);
    }

    void codes()
    {
        QCOMPARE(statusForCode(statusCode::completed), BookingStatus::completed);
        QCOMPARE(statusForCode(statusCode::cancelled), BookingStatus::cancelled);
        QCOMPARE(statusForCode(statusCode::noShow), BookingStatus::noShow);
        // The two functions fall back differently for a code they do not know: the status becomes
        // confirmed, while the message is the one for no-show.
        QCOMPARE(statusForCode(QStringLiteral("pending")), BookingStatus::confirmed);
        QCOMPARE(statusChangeMessage(QStringLiteral("anything")), QStringLiteral("Marked as no-show"));
    }
};

QV_TEST_MAIN(StatusChangeTest)
#include "tst_status_change.moc"
