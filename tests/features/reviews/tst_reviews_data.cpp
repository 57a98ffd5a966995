// The reviews API, provider and actions against the fake service: what is
// sent, what counts as success, the undoable deletion (undo, the window's
// close, a second deletion, a session change, failures) and the guarded
// visibility toggle.

#include "await.h"
#include "session_fixture.h"
#include "test_main.h"

#include "core/errors/errors.h"
#include "core/api/json_reader.h"
#include "core/utils/detached.h"
#include "core/widgets/snack_host.h"
#include "features/auth/data/auth_providers.h"
#include "core/screen/pending_changes.h"
#include "core/screen/undo_window.h"
#include "features/reviews/application/review_actions.h"
#include "features/reviews/data/reviews_providers.h"

using namespace qv;
using qv::test::ScriptedReply;

// Runs the reviews API, the list provider and the review actions inside a signed-in session and
// checks them by the requests the service recorded. A deletion hides the id and opens a snack
// window; Undo drops it, another close sends the DELETE, and PendingChanges counts it until it is
// settled. A visibility toggle marks its review as in flight until the reloaded list is in. The
// store is installed once, session and snack host are made anew for each test, and tests about the
// list begin with signInWithList(), which sets the request count to one.
class ReviewsDataTest : public QObject {
    Q_OBJECT

    qv::test::SessionFixture m_session;
    // Handed to the actions as a bare pointer. A deletion may still be waiting on its window when
    // a test body ends, so the host has to live until cleanup() has flushed the pending changes.
    std::unique_ptr<SnackHost> m_host;
    // A member and not a local, so that the list stays listened to after signInWithList() has
    // returned.
    state::Subscription m_watch;

    state::Container &container() { return m_session.container(); }
    test::FakeService &service() const { return m_session.service(); }
    std::shared_ptr<ReviewsApi> api() { return container().read(reviewsApiProvider); }
    // Gives a snapshot read at the time of the call. The waiting macros evaluate it again on each
    // try and so see later changes.
    QSet<QString> hidden() { return container().read(hiddenReviewsProvider); }
    int listRequests() const { return m_session.requestCount("GET", QStringLiteral("/reviews")); }
    int deletes(const QString &id) const { return m_session.requestCount("DELETE", QStringLiteral("/reviews/") + id); }
    // Seed ids are numbers and payload ids are text, hence the conversion. The seed is live: once
    // a DELETE has gone through, index 0 is another review, so tests take the id before they act.
    QString firstId(int index = 0) const { return QString::number(service().seed().reviews.at(index).id); }

    // Signed in at the first branch, with the list loaded and watched (as the screen does).
    void signInWithList()
    {
        m_session.signIn();
        // The callback is empty because tests read the list through the container; only the
        // subscription itself is needed.
        m_watch = container().listen(reviewsListProvider, [](const auto &, const auto &) {});
        (void)test::await(container().future(reviewsListProvider));
        // The baseline for later counts: after this, 2 means that the list was loaded again and 1
        // means that it was not.
        QCOMPARE(listRequests(), 1);
    }

    // Runs the deletion until its window opens (it goes on when the snack bar closes).
    void startDeletion(const QString &id)
    {
        // Awaiting the deletion here would block, since it does not finish until the window closes
        // and the test closes it later. By the time this returns, the id is hidden and the snack
        // bar is showing, and callers check both without a wait.
        detach(ReviewActions::deleteWithUndo(&container(), id, m_host.get()), "test deletion");
    }
    void toggle(const QString &id, QObject *screen)
    {
        // The in-flight mark is set before this returns, which is what lets a second call for the
        // same review be turned away. The screen's lifetime decides whether a failure is told.
        detach(ReviewActions::toggleVisibility(&container(), id, screen, m_host.get()), "test toggle");
    }

private slots:
    void initTestCase() { m_session.installStore(); }
    void init()
    {
        m_session.setUp();
        m_host = std::make_unique<SnackHost>(nullptr);
    }
    void cleanup()
    {
        m_watch.cancel();
        // A test that stopped halfway can leave a deletion waiting. Flushing sends it, which needs
        // both the snack host and the session, so those two are torn down afterwards.
        test::await(PendingChanges::flushAll());
        m_host.reset();
        m_session.tearDown();
    }

    void listFollowsTheSession()
    {
        m_session.settleRestore();
        QCOMPARE(test::await(container().future(reviewsListProvider)), ReviewsPayload{});
        // Signed in but with no branch chosen, which is a state of its own: the list is still the
        // empty payload and nothing is requested. Only selectSalon() below brings the first
        // request.
        m_session.signIn(false);
        QCOMPARE(test::await(container().future(reviewsListProvider)), ReviewsPayload{});
        QCOMPARE(listRequests(), 0); // nothing is asked without a branch

        const QList<SalonOption> branches = test::await(m_session.holder().loadBranches(QStringLiteral("Aura")));
        test::await(m_session.holder().selectSalon(branches.first()));
        const ReviewsPayload payload = test::await(container().future(reviewsListProvider));
        QCOMPARE(payload.data.size(), service().seed().reviews.size());
        QCOMPARE(payload.count, int(service().seed().reviews.size()));
        QVERIFY(payload.averageRating.has_value());
        QCOMPARE(payload.data.first().id, firstId());
        QCOMPARE(listRequests(), 1);
        QVERIFY(service().lastRequest().hasHeader("Authorization"));
    }

    void createSendsTheFormInOrderWithoutAKey_data()
    {
        QTest::addColumn<QString>("comment");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<QStringList>("members");
        QTest::newRow("with comment") << QStringLiteral("Πολύ καλό") << true
                                      << QStringList{"client_name", "rating", "comment", "is_visible"};
        QTest::newRow("empty comment left out, hidden")
            << QString() << false << QStringList{"client_name", "rating", "is_visible"};
    }
    void createSendsTheFormInOrderWithoutAKey()
    {
        QFETCH(QString, comment);
        QFETCH(bool, visible);
        QFETCH(QStringList, members);
        m_session.signIn();
        const ReviewItem created = test::await(api()->create(QStringLiteral("Era S."), 3, comment, visible));
        const auto sent = service().requestsTo("POST", QStringLiteral("/reviews"));
        QCOMPARE(sent.size(), 1);
        QVERIFY(!sent.first().hasHeader("Idempotency-Key"));
        const boost::json::object body = sent.first().json();
        QStringList keys;
        // A boost::json::object is iterated in the order its members were parsed, so the collected
        // keys show the order in which the form was sent.
        for (const auto &member : body)
            keys << json::toQString(member.key());
        QCOMPARE(keys, members);
        // The rating has to travel as a whole number: 3.0 would be parsed as a double and fail
        // this check.
        QVERIFY(body.at("rating").is_int64());
        QCOMPARE(body.at("rating").get_int64(), 3);
        QCOMPARE(body.at("is_visible").get_bool(), visible);
        QCOMPARE(created.clientName, QStringLiteral("Era S."));
        QCOMPARE(created.rating, 3);
        QCOMPARE(created.isVisible, visible);
        // The fake service puts a new review at the head of its list. Finding it there shows that
        // it was stored and not merely echoed in the reply.
        QCOMPARE(service().seed().reviews.first().clientName, QStringLiteral("Era S."));
    }

    // A created review is a success whatever the reply's unused members hold.
    void createSucceedsWhateverTheReplyHolds_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<QString>("label");
        QTest::newRow("wrong-typed members") << R"({"data": {"id": 9, "rating": "five", "client_name": 7}})"
                                             << "Just now";
        QTest::newRow("data a text") << R"({"data": "created"})"
                                     << "Just now";
        QTest::newRow("data null") << R"({"data": null})"
                                   << "Just now";
        QTest::newRow("empty object") << R"({})"
                                      << "Just now";
        QTest::newRow("own label") << R"({"data": {"id": 9, "created_label": "Now"}})"
                                   << "Now";
    }
    void createSucceedsWhateverTheReplyHolds()
    {
        QFETCH(QString, reply);
        QFETCH(QString, label);
        m_session.signIn();
        service().script("POST", QStringLiteral("/reviews"),
                         ScriptedReply{.status = 201, .json = boost::json::parse(reply.toStdString())});
        const ReviewItem created = test::await(api()->create(QStringLiteral("Tom"), 5, QString(), true));
        // Name and rating come from the arguments, not the reply: a reply with rating "five" and
        // name 7 still gives 5 and "Tom". The label is taken from the reply when it has one, with
        // "Just now" as the fallback.
        QCOMPARE(created.clientName, QStringLiteral("Tom"));
        QCOMPARE(created.rating, 5);
        QCOMPARE(created.createdLabel, label);
    }

    void createRefusedIsAnApiException()
    {
        m_session.signIn();
        // If create() did not throw, the catch block and its comparisons would be skipped and the
        // test would pass without checking anything. The flag rules that out.
        bool refused = false;
        try {
            (void)test::await(api()->create(QStringLiteral("  "), 5, QString(), true));
        } catch (const ApiException &error) {
            refused = true;
            QCOMPARE(error.statusCode(), std::optional<int>(422));
            QCOMPARE(error.displayMessage(), QStringLiteral("The client name field is required."));
        }
        QVERIFY(refused);
    }

    // An id must not change the shape of the path. Sent raw, the slash in "a/b?c" would start
    // another segment and the question mark a query; encoded as a%2Fb%3Fc, it stays one segment.
    void idsGoOutAsOneSegment_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("deletePath");
        QTest::newRow("number") << "42"
                                << "/api/v1/reviews/42";
        QTest::newRow("slash and query") << "a/b?c"
                                         << "/api/v1/reviews/a%2Fb%3Fc";
        QTest::newRow("space and hash") << "r 1#x"
                                        << "/api/v1/reviews/r%201%23x";
    }
    void idsGoOutAsOneSegment()
    {
        QFETCH(QString, id);
        QFETCH(QString, deletePath);
        m_session.signIn();
        // Replies are scripted under the plain id, while the recorded path compared below is the
        // encoded form that was sent.
        service().script("DELETE", QStringLiteral("/reviews/") + id, ScriptedReply{.json = boost::json::object{}});
        service().script("PATCH", QStringLiteral("/reviews/") + id + QStringLiteral("/visibility"),
                         ScriptedReply{.json = boost::json::object{}});
        test::await(api()->remove(id));
        QCOMPARE(service().lastRequest().path, deletePath);
        test::await(api()->toggleVisibility(id));
        QCOMPARE(service().lastRequest().method, QByteArray("PATCH"));
        QCOMPARE(service().lastRequest().path, deletePath + QStringLiteral("/visibility"));
    }

    // Each of these would address something other than a review: an empty id leaves only the
    // collection's path, ".." can resolve to its parent, and "null" is the text a payload gives to
    // an item without an id.
    void unusableIdsAreNeverSent_data()
    {
        QTest::addColumn<QString>("id");
        QTest::newRow("empty") << QString();
        QTest::newRow("null") << QStringLiteral("null");
        QTest::newRow("dot dot") << QStringLiteral("..");
    }
    void unusableIdsAreNeverSent()
    {
        QFETCH(QString, id);
        m_session.signIn();
        // Clears what signing in has sent, so the empty log at the end speaks only for the two
        // refused calls.
        service().clearRequests();
        QVERIFY_THROWS_EXCEPTION(StateError, test::await(api()->remove(id)));
        QVERIFY_THROWS_EXCEPTION(StateError, test::await(api()->toggleVisibility(id)));
        QVERIFY(service().requests().isEmpty());
    }

    // Writes whose reply is not used succeed on any 2xx JSON reply.
    void writesSucceedOnAny2xx()
    {
        m_session.signIn();
        const QString id = firstId();
        service().script("DELETE", QStringLiteral("/reviews/") + id,
                         ScriptedReply{.status = 204, .json = boost::json::object{{"data", 5}, {"message", false}}});
        service().script("PATCH", QStringLiteral("/reviews/") + id + "/visibility",
                         ScriptedReply{.status = 200, .rawBody = QByteArray()});
        // Neither call has a result to compare. A failure would be thrown out of await(), so
        // reaching the end of the test is the check.
        test::await(api()->remove(id));
        test::await(api()->toggleVisibility(id));
    }

    void undoBringsTheReviewBackAndSendsNothing()
    {
        signInWithList();
        const QString id = firstId();
        startDeletion(id);
        QVERIFY(hidden().contains(id));
        QVERIFY(m_host->showing());
        QCOMPARE(m_host->message(), QStringLiteral("Review deleted"));
        QCOMPARE(m_host->actionLabel(), QStringLiteral("Undo"));
        QCOMPARE(m_host->duration(), UndoWindow::durationMs);
        QCOMPARE(PendingChanges::count(), 1);

        m_host->triggerAction();
        QVERIFY(!hidden().contains(id));
        QCOMPARE(PendingChanges::count(), 0);
        // Gives a DELETE sent by mistake after the undo time to reach the log. A count taken right
        // away would be zero in either case.
        QTest::qWait(100);
        QCOMPARE(deletes(id), 0);
        QCOMPARE(listRequests(), 1);
    }

    // Any close but Undo sends the deletion; the list reloads and the review stays hidden.
    void closingTheWindowSendsTheDeletion_data()
    {
        QTest::addColumn<int>("how");
        QTest::newRow("dismissed by the user") << int(SnackHost::Dismissed);
        QTest::newRow("hidden by the app") << int(SnackHost::Hidden);
        QTest::newRow("cleared") << int(SnackHost::Removed);
    }
    void closingTheWindowSendsTheDeletion()
    {
        QFETCH(int, how);
        signInWithList();
        const QString id = firstId();
        startDeletion(id);
        // Each reason is brought about by the host call that produces it. A window closed because
        // another replaced it is covered by secondDeletionSendsTheFirstAtOnce().
        switch (SnackHost::CloseReason(how)) {
        case SnackHost::Dismissed:
            m_host->dismissCurrent();
            break;
        case SnackHost::Hidden:
            m_host->hideCurrent();
            break;
        default:
            m_host->clear();
            break;
        }
        QTRY_COMPARE(deletes(id), 1);
        QTRY_COMPARE(listRequests(), 2);
        QTRY_COMPARE(PendingChanges::count(), 0); // kept while the request was on its way
        QVERIFY(hidden().contains(id));
        // The service's own list no longer begins with this id, so the review is gone there and
        // not just hidden here.
        QCOMPARE(service().seed().reviews.first().id == id.toInt(), false);
    }

    // A second deletion closes the first one's window, which goes out at
    // once; the second gets a full window of its own.
    void secondDeletionSendsTheFirstAtOnce()
    {
        signInWithList();
        const QString a = firstId(0);
        const QString b = firstId(1);
        startDeletion(a);
        // The window's id is kept because its close reason is asked for by id after the second
        // snack bar has taken its place.
        const int firstSnack = m_host->currentId();
        startDeletion(b);
        QCOMPARE(m_host->closeReason(firstSnack), std::optional(SnackHost::Replaced));
        QTRY_COMPARE(deletes(a), 1);
        QVERIFY(m_host->showing());
        QVERIFY(m_host->currentId() != firstSnack);
        QCOMPARE(m_host->duration(), UndoWindow::durationMs);
        QVERIFY(hidden().contains(a));
        QVERIFY(hidden().contains(b));
        QTRY_COMPARE(PendingChanges::count(), 1); // A's once its reply is in

        m_host->triggerAction(); // undo B only
        QVERIFY(!hidden().contains(b));
        QVERIFY(hidden().contains(a));
        QTest::qWait(100);
        QCOMPARE(deletes(b), 0);
    }

    // A second tap on Delete of the same review (a double click) leaves the
    // first deletion in its window: nothing goes out, and Undo brings the
    // review back for good (the reload of a DELETE sent meanwhile would take
    // it away again).
    void secondTapOnTheSameReviewKeepsItsWindow()
    {
        signInWithList();
        const QString id = firstId();
        startDeletion(id);
        const int snack = m_host->currentId();
        startDeletion(id);
        QCOMPARE(m_host->currentId(), snack);
        QCOMPARE(PendingChanges::count(), 1);
        m_host->triggerAction();
        QVERIFY(!hidden().contains(id));
        QTest::qWait(100);
        QCOMPARE(deletes(id), 0);
        QCOMPARE(listRequests(), 1);
    }

    // The message comes from the most specific source: a field error before the general message,
    // and the status when the body is not JSON. The last column tells whether the list is loaded
    // again. A refusal or error status leaves it alone, while an unreadable 200, which may follow
    // a completed deletion, asks for it once more.
    void failureBringsTheReviewBack_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("reloads");
        QTest::newRow("refused with a message") << 403 << QByteArray(R"({"message": "Only owners can delete reviews."})")
                                                << "Only owners can delete reviews." << false;
        QTest::newRow("field error first") << 422
                                           << QByteArray(R"({"message": "Invalid.", "errors": {"id": ["Review is locked."]}})")
                                           << "Review is locked." << false;
        QTest::newRow("error page that is not JSON")
            << 502 << QByteArray("<html>Bad gateway</html>") << "Request failed (502)" << false;
        QTest::newRow("success that is not JSON")
            << 200 << QByteArray("OK") << "Something went wrong. Please try again." << true;
    }
    void failureBringsTheReviewBack()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, message);
        QFETCH(bool, reloads);
        signInWithList();
        const QString id = firstId();
        service().script("DELETE", QStringLiteral("/reviews/") + id, ScriptedReply{.status = status, .rawBody = body});
        startDeletion(id);
        m_host->hideCurrent();
        QTRY_VERIFY(!hidden().contains(id));
        QTRY_COMPARE(m_host->message(), message);
        // The failure appears in the same host that offered Undo, but with no action label: the
        // review is already back and there is nothing left to undo.
        QCOMPARE(m_host->actionLabel(), QString());
        // A reload the failure asked for is under way by now; once the list
        // has settled, it has been sent.
        (void)test::await(container().future(reviewsListProvider));
        QCOMPARE(listRequests(), reloads ? 2 : 1);
    }

    // A session change (or quit) sends the waiting deletion first, under the
    // session it belongs to; a change of session then empties the hidden set.
    void sessionChangeSendsTheDeletionFirst_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("emptiesHidden");
        QTest::newRow("sign-out") << "sign-out" << true;
        QTest::newRow("branch switch") << "switch" << true;
        QTest::newRow("repeated restore") << "restore" << true;
        QTest::newRow("quit") << "quit" << false;
    }
    void sessionChangeSendsTheDeletionFirst()
    {
        QFETCH(QString, change);
        QFETCH(bool, emptiesHidden);
        signInWithList();
        const QString id = firstId();
        // Taken from the list request while the old session still holds. After a sign-out or
        // branch switch it could not be read from the session any more, and the DELETE is compared
        // with it to show which session sent it.
        const QByteArray token = service().lastRequest().header("Authorization");
        startDeletion(id);
        if (change == QLatin1String("sign-out")) {
            test::await(m_session.holder().logout());
            QVERIFY(!m_session.session().isAuthenticated);
        } else if (change == QLatin1String("switch")) {
            const QList<SalonOption> branches = test::await(container().future(branchesProvider));
            test::await(m_session.holder().selectSalon(branches.at(1)));
            QCOMPARE(m_session.session().salonId, std::optional<QString>(m_session.branchId(1)));
        } else if (change == QLatin1String("restore")) {
            test::await(m_session.holder().restore());
        } else {
            test::await(PendingChanges::flushAll()); // what the application does before it quits
        }
        // Read without a waiting macro: the awaited change must not finish before the deletion has
        // gone out, so the request has to be in the log by now.
        const auto sent = service().requestsTo("DELETE", QStringLiteral("/reviews/") + id);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().header("Authorization"), token);
        QVERIFY(!m_host->showing()); // its window closed
        QCOMPARE(PendingChanges::count(), 0);
        // Quitting only flushes the pending changes and leaves the session as it is, so the id
        // stays hidden. The other three changes go through the session and empty the set.
        QCOMPARE(hidden().isEmpty(), emptiesHidden);
        QTest::qWait(50);
        QCOMPARE(deletes(id), 1); // once
    }

    void visibilityToggleIsGuardedPerReview()
    {
        signInWithList();
        const QString a = firstId(0);
        const QString b = firstId(1);
        const bool wasVisible = service().seed().reviews.at(0).visible;
        QObject screen;
        // The 150 ms delay keeps the first toggle under way while the second tap arrives. The
        // empty edit leaves the service's own handling in place, as the flipped seed below shows,
        // and times = 1 leaves the later toggle of this review undelayed.
        service().script("PATCH", QStringLiteral("/reviews/") + a + "/visibility",
                         ScriptedReply{.delayMs = 150, .edit = [](boost::json::object &) {}, .times = 1});
        toggle(a, &screen);
        toggle(a, &screen); // a double tap
        toggle(b, &screen); // another review is free
        QVERIFY(container().read(reviewTogglesInFlightProvider).contains(a));
        QTRY_VERIFY(container().read(reviewTogglesInFlightProvider).isEmpty());
        QCOMPARE(m_session.requestCount("PATCH", QStringLiteral("/reviews/") + a + "/visibility"), 1);
        QCOMPARE(m_session.requestCount("PATCH", QStringLiteral("/reviews/") + b + "/visibility"), 1);
        QCOMPARE(service().seed().reviews.at(0).visible, !wasVisible);
        // A lower bound and not an exact number: the toggles of two reviews each end in a reload,
        // and how many requests that makes depends on their timing.
        QVERIFY(listRequests() >= 2);
        const ReviewsPayload payload = test::await(container().future(reviewsListProvider));
        QCOMPARE(payload.data.first().isVisible, !wasVisible);
        // A toggle that succeeds shows no message; the changed list is its only sign.
        QVERIFY(!m_host->showing());

        // Free again once the reloaded list is in.
        toggle(a, &screen);
        QTRY_COMPARE(m_session.requestCount("PATCH", QStringLiteral("/reviews/") + a + "/visibility"), 2);
        QTRY_VERIFY(container().read(reviewTogglesInFlightProvider).isEmpty());
    }

    void visibilityToggleFailureIsToldWhileTheScreenLives_data()
    {
        QTest::addColumn<bool>("screenAlive");
        QTest::newRow("screen shown") << true;
        QTest::newRow("screen closed") << false;
    }
    void visibilityToggleFailureIsToldWhileTheScreenLives()
    {
        QFETCH(bool, screenAlive);
        signInWithList();
        const QString id = firstId();
        service().script("PATCH", QStringLiteral("/reviews/") + id + "/visibility",
                         ScriptedReply{.status = 409, .message = QStringLiteral("Review is being moderated."), .delayMs = 50});
        auto screen = std::make_unique<QObject>();
        toggle(id, screen.get());
        // The request takes 50 ms, so the screen is destroyed while the reply is still on its way.
        // The in-flight mark has to clear all the same, or this review could not be toggled again.
        if (!screenAlive)
            screen.reset();
        QTRY_VERIFY(container().read(reviewTogglesInFlightProvider).isEmpty());
        // Allows a message shown just after the mark was cleared to appear, so the closed-screen
        // row does not pass merely by looking too early.
        QTest::qWait(50);
        QCOMPARE(m_host->showing(), screenAlive);
        if (screenAlive)
            QCOMPARE(m_host->message(), QStringLiteral("Review is being moderated."));
        QCOMPARE(listRequests(), 1); // not reloaded
    }
};

QV_TEST_MAIN(ReviewsDataTest)
#include "tst_reviews_data.moc"
