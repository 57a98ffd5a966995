// The reviews and inquiries screens end to end: the whole application against
// the fake service, driven through the window as a user would.

#include "app_harness.h"
#include "await.h"
#include "test_main.h"

#include "core/api/json_reader.h"
#include "core/widgets/snack_host.h"
#include "features/auth/data/auth_providers.h"
#include "core/screen/pending_changes.h"
#include "features/reviews/data/reviews_providers.h"

#include <QQuickItem>
#include <QQuickView>

using namespace qv;
using qv::test::AppHarness;
using qv::test::ReplyGate;
using qv::test::ScriptedReply;

namespace {
// Counts `item` itself and its descendants. An invisible item or null ends the descent with 0,
// which loses nothing, because in Qt Quick a child of a hidden item reports itself hidden too.
int countVisible(QQuickItem *item, const QString &name)
{
    if (!item || !item->isVisible())
        return 0;
    int count = item->objectName() == name ? 1 : 0;
    for (QQuickItem *child : item->childItems())
        count += countVisible(child, name);
    return count;
}

// The visible items whose objectName starts with `prefix`.
QList<QQuickItem *> visibleNamed(QQuickItem *item, const QString &prefix)
{
    // Matching by prefix finds the buttons of several cards at once, since their names end in the
    // review's id, as in "reviewToggle_" + id. Parents come before their children in the result.
    QList<QQuickItem *> found;
    if (!item || !item->isVisible())
        return found;
    if (item->objectName().startsWith(prefix))
        found << item;
    for (QQuickItem *child : item->childItems())
        found << visibleNamed(child, prefix);
    return found;
}

// An item's boundingRect() is in its own coordinates, so items with different parents can be
// compared only after both are mapped to the scene.
QRectF sceneRect(QQuickItem *item) { return item->mapRectToScene(item->boundingRect()); }
} // namespace

// Each test builds a fresh application and fake service through open(), acts by clicks, keys and
// routes, and then checks both the window and the requests the service recorded. The tests also
// read and edit the service's seed, so expected values come from the same data the screens load.
// Deletion tests turn on the Undo window: the card goes at once, while the DELETE waits until the
// snack bar closes.
class ReviewsScreenTest : public QObject {
    Q_OBJECT

    std::unique_ptr<AppHarness> m_app;

    // Dereferences m_app, so this and the helpers built on it may be used only once open() has
    // created the harness.
    AppHarness &app() { return *m_app; }
    test::FakeService &service() { return m_app->service(); }
    // Looks the review up by its present position in the seed. Tests keep the id in a local before
    // they delete, so that later checks still mean the same review.
    QString reviewId(int index) { return QString::number(service().seed().reviews.at(index).id); }
    int deletes(const QString &id) { return int(service().requestsTo("DELETE", "/reviews/" + id).size()); }
    // Compared as a difference: a test notes the count after open() and expects one more when a
    // change has made the list reload.
    int listRequests() { return int(service().requestsTo("GET", QStringLiteral("/reviews")).size()); }
    // Takes any objectName, so it counts pills, comments and unread dots as well as whole cards.
    int cards(const QString &name) { return countVisible(app().view().contentItem(), name); }
    SnackHost *snack() { return SnackHost::instance(); }

    // Signed in at the first branch, on `path`, its first card shown.
    void open(const QString &path, const QString &card, const std::function<void()> &prepare = {})
    {
        // `prepare` runs between creating the harness and starting the application, so seed edits
        // and scripted replies are in place before the first request. An empty `card` skips the
        // last wait.
        m_app = std::make_unique<AppHarness>();
        if (prepare)
            prepare();
        // The session has to be stored before start(), which then comes up on /home without a
        // login.
        app().storeSession(service().ownerEmail(), QStringLiteral("1"));
        QVERIFY(app().start(QSize(1000, 900)));
        QVERIFY(app().waitForRoute(QStringLiteral("/home")));
        // Pushed on top of /home, so a single pop() leads back there.
        app().router().push(path);
        QVERIFY(app().waitForRoute(path));
        if (!card.isEmpty())
            QVERIFY(app().waitFor(card));
    }

    void clickSnackAction() { QVERIFY(app().click(QStringLiteral("snackAction"))); }

private slots:
    // The snack host is one shared instance that outlives a test's application, so a message left
    // by an earlier test has to go before the next one starts.
    void init() { SnackHost::instance()->clear(); }
    void cleanup()
    {
        // Order matters: a deletion still waiting for its Undo window is flushed while the
        // application and its fake service exist, and only then is the harness destroyed.
        // Otherwise the pending change would reach into the next test.
        test::await(PendingChanges::flushAll());
        SnackHost::instance()->clear();
        m_app.reset();
    }

    void listShowsSummaryCardsAndPills()
    {
        open(QStringLiteral("/reviews"), QStringLiteral("reviewCard"), [this] {
            auto &reviews = service().seed().reviews;
            // Cuts the seed to three reviews so that the count, the average and the pill have
            // known values. The seed must hold at least three for the edits below.
            reviews = reviews.mid(0, 3);
            reviews[0].rating = 4;
            reviews[1].rating = 5;
            reviews[2].rating = 4; // 13 / 3 = 4.33
            reviews[0].visible = false;
            reviews[1].comment.clear();
        });
        QTRY_COMPARE(cards(QStringLiteral("reviewCard")), 3);
        QCOMPARE(test::textOf(app().find(QStringLiteral("reviewsAverage"))), QStringLiteral("4.3"));
        QCOMPARE(test::textOf(app().find(QStringLiteral("reviewsCount"))), QStringLiteral("3 reviews"));
        // One review was made hidden, so one pill is expected. The toggle names the action it
        // offers, not the state: the hidden review reads "Show", a visible one "Hide".
        QTRY_COMPARE(cards(QStringLiteral("reviewHiddenPill")), 1);
        QTRY_COMPARE(test::textOf(app().find("reviewToggle_" + reviewId(0))), QStringLiteral("Show"));
        QTRY_COMPARE(test::textOf(app().find("reviewToggle_" + reviewId(1))), QStringLiteral("Hide"));
        // Three cards but two comments, since a review without text has no comment item.
        QTRY_COMPARE(cards(QStringLiteral("reviewComment")), 2);
        QTRY_VERIFY(app().visibleTexts().contains(QStringLiteral("4★")));
        QVERIFY(!app().find(QStringLiteral("reviewsEmpty")));

        // The language changes while the screen is open, so the texts must follow without a new
        // visit.
        app().setLanguage(QStringLiteral("el"));
        QTRY_COMPARE(test::textOf(app().find(QStringLiteral("reviewsCount"))), QStringLiteral("3 κριτικές"));
        QTRY_COMPARE(test::textOf(app().find("reviewToggle_" + reviewId(1))), QStringLiteral("Απόκρυψη"));
    }

    void undoWithinTheWindowSendsNothing()
    {
        open(QStringLiteral("/reviews"), QStringLiteral("reviewCard"));
        const QString id = reviewId(0);
        const int shown = cards(QStringLiteral("reviewCard"));
        QVERIFY(app().click("reviewDelete_" + id));
        // The card goes before any request is made; the count is compared with the one taken
        // before the click.
        QTRY_COMPARE(cards(QStringLiteral("reviewCard")), shown - 1);
        QVERIFY(!app().find("reviewDelete_" + id));
        QCOMPARE(snack()->message(), QStringLiteral("Review deleted"));
        // The Undo window in milliseconds. Tests that let it run out need a wait longer than this.
        QCOMPARE(snack()->duration(), 6000);

        clickSnackAction();
        QTRY_VERIFY(app().find("reviewDelete_" + id));
        QCOMPARE(cards(QStringLiteral("reviewCard")), shown);
        // Leaves time for a request that Undo might wrongly set off to reach the service before
        // the count is read.
        QTest::qWait(200);
        QCOMPARE(deletes(id), 0);
    }

    void deletionGoesOutWhenTheWindowEnds()
    {
        open(QStringLiteral("/reviews"), QStringLiteral("reviewCard"));
        const QString id = reviewId(0);
        // Taken after the first card is shown, so the initial load is already in the count.
        const int lists = listRequests();
        QVERIFY(app().click("reviewDelete_" + id));
        QTRY_VERIFY(!app().find("reviewDelete_" + id));
        QCOMPARE(deletes(id), 0); // waiting for Undo
        // QTRY_COMPARE gives up after five seconds by default, which is less than the 6000 ms
        // window, hence the longer timeout.
        QTRY_COMPARE_WITH_TIMEOUT(deletes(id), 1, qv::test::patienceMs);
        // A successful deletion reloads the list once.
        QTRY_COMPARE(listRequests(), lists + 1);
        QVERIFY(!snack()->showing());
        QTest::qWait(200);
        QVERIFY(!app().find("reviewDelete_" + id)); // gone for good
    }

    // A second deletion ends the first one's window: the first goes out at
    // once, and leaving the screen does not stop the second.
    void secondDeletionSendsTheFirstAndLeavingKeepsTheSecond()
    {
        open(QStringLiteral("/reviews"), QStringLiteral("reviewCard"));
        const QString a = reviewId(0);
        const QString b = reviewId(1);
        QVERIFY(app().click("reviewDelete_" + a));
        QTRY_VERIFY(!app().find("reviewDelete_" + a));
        QVERIFY(app().click("reviewDelete_" + b));
        // The default five-second wait is shorter than a full Undo window, so this expects the
        // second deletion to have sent the first, not the timer.
        QTRY_COMPARE(deletes(a), 1);
        QCOMPARE(deletes(b), 0);
        QVERIFY(snack()->showing());

        app().router().pop();
        QVERIFY(app().waitForRoute(QStringLiteral("/home")));
        // The second deletion still has its whole window to run, now with the reviews screen gone.
        QTRY_COMPARE_WITH_TIMEOUT(deletes(b), 1, qv::test::patienceMs);
    }

    void signOutSendsTheWaitingDeletionFirst()
    {
        open(QStringLiteral("/reviews"), QStringLiteral("reviewCard"));
        const QString id = reviewId(0);
        QVERIFY(app().click("reviewDelete_" + id));
        QTRY_VERIFY(!app().find("reviewDelete_" + id));
        // Signs out through the notifier while the deletion is still waiting, so logout itself has
        // to send it.
        test::await(app().container().notifier(authSessionProvider).logout());
        QVERIFY(app().waitForRoute(QStringLiteral("/login")));
        const auto requests = service().requests();
        // -1 stands for "not found". deleteAt is checked on its own first, because -1 would also
        // pass as smaller than logoutAt. A missing logout fails the comparison, since no index
        // from 0 up is below -1.
        int deleteAt = -1, logoutAt = -1;
        for (int i = 0; i < requests.size(); ++i) {
            if (requests[i].method == "DELETE" && requests[i].apiPath == "/reviews/" + id)
                deleteAt = i;
            if (requests[i].apiPath == QLatin1String("/auth/logout"))
                logoutAt = i;
        }
        QVERIFY(deleteAt >= 0);
        QVERIFY(deleteAt < logoutAt); // still under the token it belongs to
        // The ids hidden for Undo must not carry over into the next session.
        QVERIFY(app().container().read(hiddenReviewsProvider).isEmpty());
        QTest::qWait(200);
        QCOMPARE(deletes(id), 1);
    }

    void failedDeletionBringsTheReviewBack()
    {
        open(QStringLiteral("/reviews"), QStringLiteral("reviewCard"));
        const QString id = reviewId(0);
        // A refusal with a message of its own, so the test can tell that the service's text
        // reaches the user.
        ScriptedReply refused;
        refused.status = 403;
        refused.message = QStringLiteral("Reviews of this branch are locked.");
        service().script("DELETE", "/reviews/" + id, refused);
        QVERIFY(app().click("reviewDelete_" + id));
        // The card disappears even though the reply will be a refusal, because nothing has been
        // sent yet.
        QTRY_VERIFY(!app().find("reviewDelete_" + id));
        snack()->dismissCurrent(); // the window closes some other way than Undo
        // The refusal undoes the hiding, so the same card returns with no click on Undo.
        QTRY_VERIFY(app().find("reviewDelete_" + id));
        QTRY_COMPARE(snack()->message(), QStringLiteral("Reviews of this branch are locked."));
        // A refused deletion is not tried again.
        QCOMPARE(deletes(id), 1);
    }

    void deletingTheOnlyReviewLeavesTheSummaryThenTheEmptyText()
    {
        open(QStringLiteral("/reviews"), QStringLiteral("reviewCard"),
             [this] { service().seed().reviews = service().seed().reviews.mid(0, 1); });
        const QString id = reviewId(0);
        QVERIFY(app().click("reviewDelete_" + id));
        // During the Undo window the card is hidden but the service still holds the review, so the
        // summary stays and the empty text must not appear yet.
        QTRY_COMPARE(cards(QStringLiteral("reviewCard")), 0);
        QVERIFY(app().find(QStringLiteral("reviewsSummary")));
        QVERIFY(!app().find(QStringLiteral("reviewsEmpty")));
        // Ends the window early without Undo, so the deletion goes out and the list comes back
        // empty.
        snack()->hideCurrent();
        QTRY_VERIFY(app().find(QStringLiteral("reviewsEmpty")));
        // With no ratings there is no average to compute, so a dash stands in place of a number.
        QCOMPARE(test::textOf(app().find(QStringLiteral("reviewsAverage"))), QStringLiteral("—"));
        QCOMPARE(test::textOf(app().find(QStringLiteral("reviewsCount"))), QStringLiteral("0 reviews"));
    }

    // Show / Hide is not optimistic, and a double tap flips once.
    void visibilityDoubleTapFlipsOnce()
    {
        open(QStringLiteral("/reviews"), QStringLiteral("reviewCard"));
        const QString id = reviewId(1);
        const bool wasVisible = service().seed().reviews.at(1).visible;
        // The reply waits until both taps have landed.
        const auto gate = std::make_shared<ReplyGate>();
        ScriptedReply held;
        held.gate = gate;
        // This edit leaves the reply's body as it is. The last check of the test expects the
        // service to have carried out the change in its seed.
        held.edit = [](boost::json::object &) {};
        held.times = 1;
        service().script("PATCH", "/reviews/" + id + "/visibility", held);
        QQuickItem *toggle = app().waitFor("reviewToggle_" + id);
        const QString before = test::textOf(toggle);
        QVERIFY(app().click(toggle));
        QVERIFY(app().click(toggle));
        QCOMPARE(test::textOf(app().find("reviewToggle_" + id)), before); // nothing changes before the reply
        gate->open();
        // The label names the next action: a review that was visible is now hidden and offers
        // "Show".
        QTRY_COMPARE(test::textOf(app().find("reviewToggle_" + id)),
                     wasVisible ? QStringLiteral("Show") : QStringLiteral("Hide"));
        QTest::qWait(200);
        // The second tap landed while the first request was held, so one PATCH means it was
        // ignored. Two would have flipped the review back.
        QCOMPARE(service().requestsTo("PATCH", "/reviews/" + id + "/visibility").size(), 1);
        QCOMPARE(service().seed().reviews.at(1).visible, !wasVisible);
    }

    void addReviewSheetCreatesAndConfirms()
    {
        open(QStringLiteral("/reviews"), QStringLiteral("reviewCard"));
        const int lists = listRequests();
        QVERIFY(app().click(QStringLiteral("addReviewButton")));
        QQuickItem *submit = app().waitFor(QStringLiteral("addReviewSubmit"));
        QVERIFY(submit);
        QVERIFY(!submit->isEnabled());
        // The sheet opens with five stars and with the review set to visible; both are changed
        // below to show that the choices are sent.
        QCOMPARE(app().find(QStringLiteral("addReviewStar5"))->property("iconName").toString(), QStringLiteral("star"));
        QVERIFY(app().find(QStringLiteral("addReviewVisible"))->property("checked").toBool());
        QVERIFY(app().typeInto(QStringLiteral("addReviewName"), QStringLiteral("   ")));
        QVERIFY(!submit->isEnabled()); // blanks only
        QVERIFY(app().typeInto(QStringLiteral("addReviewName"), QStringLiteral("  Nora K  ")));
        QTRY_VERIFY(submit->isEnabled());
        QVERIFY(app().click(QStringLiteral("addReviewStar3")));
        // Stars fill up to the chosen one, so a rating of 3 leaves star 3 full and star 4 as an
        // outline.
        QCOMPARE(app().find(QStringLiteral("addReviewStar3"))->property("iconName").toString(), QStringLiteral("star"));
        QCOMPARE(app().find(QStringLiteral("addReviewStar4"))->property("iconName").toString(), QStringLiteral("star_outline"));
        QVERIFY(app().click(QStringLiteral("addReviewVisible")));
        QVERIFY(app().click(submit));

        QTRY_COMPARE(service().requestsTo("POST", QStringLiteral("/reviews")).size(), 1);
        const auto sent = service().requestsTo("POST", QStringLiteral("/reviews")).first();
        const boost::json::object body = sent.json();
        // The name is sent without the blanks typed around it.
        QCOMPARE(json::toQString(body.at("client_name").get_string()), QStringLiteral("Nora K"));
        QCOMPARE(body.at("rating").as_int64(), 3);
        // A comment left blank is left out of the body altogether, not sent as an empty string.
        QVERIFY(!body.contains("comment"));
        QCOMPARE(body.at("is_visible").as_bool(), false);
        QVERIFY(!sent.hasHeader("Idempotency-Key"));
        QTRY_VERIFY(!app().find(QStringLiteral("addReviewTitle")));
        QTRY_COMPARE(snack()->message(), QStringLiteral("Review added"));
        QTRY_COMPARE(listRequests(), lists + 1);
        QTRY_VERIFY(app().visibleTexts().contains(QStringLiteral("Nora K")));
    }

    void addReviewFailureKeepsTheForm()
    {
        open(QStringLiteral("/reviews"), QStringLiteral("reviewCard"));
        ScriptedReply refused;
        refused.status = 422;
        refused.message = QStringLiteral("Invalid.");
        // The field's own message differs from the general "Invalid.", so the check below shows
        // which of the two the user gets.
        refused.errors = FieldErrors{{QStringLiteral("client_name"), {QStringLiteral("That name is too short.")}}};
        refused.times = 1;
        // Holds the reply until the focus is back in the name field; without it the message could
        // arrive first.
        const auto gate = std::make_shared<ReplyGate>();
        refused.gate = gate;
        service().script("POST", QStringLiteral("/reviews"), refused);
        QVERIFY(app().click(QStringLiteral("addReviewButton")));
        QVERIFY(app().typeInto(QStringLiteral("addReviewName"), QStringLiteral("Jo")));
        QVERIFY(app().click(QStringLiteral("addReviewStar2")));
        QVERIFY(app().click(QStringLiteral("addReviewSubmit")));
        // The user goes back to the name while the request is on its way; the
        // message that arrives does not take the keys from the field.
        app().find(QStringLiteral("addReviewName"))->forceActiveFocus();
        gate->open();
        QTRY_COMPARE(snack()->message(), QStringLiteral("That name is too short."));
        // The key goes to the window and so to whatever has the focus. "Jo" becoming "Joe" shows
        // that the field kept both its text and its focus.
        QTest::keyClick(&app().view(), 'e');
        QVERIFY(app().find(QStringLiteral("addReviewTitle"))); // still open
        QCOMPARE(app().find(QStringLiteral("addReviewName"))->property("text").toString(), QStringLiteral("Joe"));
        QCOMPARE(app().find(QStringLiteral("addReviewStar2"))->property("iconName").toString(), QStringLiteral("star"));
        QCOMPARE(app().find(QStringLiteral("addReviewStar3"))->property("iconName").toString(), QStringLiteral("star_outline"));
        // The button has to work again after a failure so that the user can correct the name and
        // retry.
        QTRY_VERIFY(app().find(QStringLiteral("addReviewSubmit"))->isEnabled());

        // Escape closes the sheet (the message holds no keys): nothing more is
        // sent, and the next opening starts afresh.
        QVERIFY(snack()->showing());
        app().pressKey(Qt::Key_Escape);
        QTRY_VERIFY(!app().find(QStringLiteral("addReviewTitle")));
        QTest::qWait(400); // the closing sheet's slide and dim end
        QVERIFY(app().click(QStringLiteral("addReviewButton")));
        QVERIFY(app().waitFor(QStringLiteral("addReviewTitle")));
        // The new sheet has none of the earlier input: the name is empty and the rating is back
        // from two stars to five.
        QCOMPARE(app().find(QStringLiteral("addReviewName"))->property("text").toString(), QString());
        QCOMPARE(app().find(QStringLiteral("addReviewStar5"))->property("iconName").toString(), QStringLiteral("star"));
        QCOMPARE(service().requestsTo("POST", QStringLiteral("/reviews")).size(), 1);
    }

    // Scrolled to its end, the list shows every card's Show / Hide and
    // Delete clear of the floating button, also while a snack bar has lifted it.
    void lastCardsActionsStayClearOfTheAddButton_data()
    {
        QTest::addColumn<bool>("snackShown");
        QTest::addColumn<qreal>("buttonMargin"); // the button's distance from the bottom
        QTest::newRow("at rest") << false << qreal(16);
        // 76 is the resting 16 plus the 60 by which the snack bar lifts the button.
        QTest::newRow("above a snack bar") << true << qreal(76);
    }
    void lastCardsActionsStayClearOfTheAddButton()
    {
        QFETCH(bool, snackShown);
        QFETCH(qreal, buttonMargin);
        open(QStringLiteral("/reviews"), QStringLiteral("reviewCard"));
        // A low window, so that the cards at the end come near the floating button.
        app().resize(1000, 520);
        if (snackShown)
            snack()->enqueue(QStringLiteral("Review added"), {}, 0);
        QQuickItem *button = app().waitFor(QStringLiteral("addReviewButton"));
        QQuickItem *list = app().waitFor(QStringLiteral("reviewsList"));
        QVERIFY(button && list);
        // Waits for the button to reach its place. The gap is the list's height less the button's
        // lower edge: with a list 400 high and a button 56 high at y 328, it is 16.
        QTRY_COMPARE(list->height() - button->y() - button->height(), buttonMargin);

        // To the end, once the cards have come in.
        const auto actionRects = [&] {
            QList<QRectF> rects;
            for (const QString &prefix : {QStringLiteral("reviewToggle_"), QStringLiteral("reviewDelete_")})
                for (QQuickItem *action : visibleNamed(list, prefix))
                    rects << sceneRect(action);
            return rects;
        };
        QList<QRectF> before;
        const auto settledAtTheEnd = [&] {
            // The greatest scroll offset, or 0 when the content fits. It is set again on every
            // poll because contentHeight can change as cards are created.
            list->setProperty("contentY", std::max<qreal>(0, list->property("contentHeight").toReal() - list->height()));
            const QList<QRectF> now = actionRects();
            // Settled means that two polls in a row found the same rectangles and at least one of
            // them. The first poll compares against an empty list, so it cannot pass alone.
            const bool still = now == before;
            before = now;
            return still && !now.isEmpty();
        };
        QTRY_VERIFY(settledAtTheEnd());

        const QRectF shown = sceneRect(list);
        const QRectF covered = sceneRect(button);
        int checked = 0;
        for (const QRectF &rect : actionRects()) {
            // Items scrolled out of the list's area can still count as visible, so those outside
            // it are passed over.
            if (!shown.intersects(rect))
                continue;
            ++checked;
            QVERIFY2(!covered.intersects(rect),
                     qPrintable(QStringLiteral("an action at y %1 under the button at y %2").arg(rect.y()).arg(covered.y())));
        }
        // Guards against a loop that skipped everything and so checked nothing.
        QVERIFY(checked >= 2); // at least the last card's two
    }

    void inquiryReadToggleReloads()
    {
        open(QStringLiteral("/inquiries"), QStringLiteral("inquiryCard"));
        const auto &inquiries = service().seed().inquiries;
        // Counted once before the toggle. `inquiries` refers to the live seed, so a later count
        // could already include the change.
        int unread = 0;
        for (const auto &i : inquiries)
            unread += i.read ? 0 : 1;
        QCOMPARE(test::textOf(app().find(QStringLiteral("inquiriesUnread"))), QString::number(unread) + " unread");
        QCOMPARE(cards(QStringLiteral("inquiryUnreadDot")), unread);
        const QString id = QString::number(inquiries.at(0).id);
        // The test needs the first seeded inquiry to be unread, as it expects "Mark read" and one
        // dot fewer afterwards.
        QVERIFY(!inquiries.at(0).read);
        QCOMPARE(test::textOf(app().find("inquiryToggle_" + id)), QStringLiteral("Mark read"));

        const auto gate = std::make_shared<ReplyGate>();
        ScriptedReply held;
        held.gate = gate;
        held.edit = [](boost::json::object &) {};
        held.times = 1;
        service().script("PATCH", "/inquiries/" + id + "/read", held);
        QVERIFY(app().click("inquiryToggle_" + id));
        QVERIFY(app().click("inquiryToggle_" + id)); // a double tap
        // While the reply is held the dots stay as they were: like the reviews' toggle, this one
        // waits for the service.
        QCOMPARE(cards(QStringLiteral("inquiryUnreadDot")), unread);
        gate->open();
        QTRY_COMPARE(test::textOf(app().find("inquiryToggle_" + id)), QStringLiteral("Mark unread"));
        // The card's dot and the header's number must agree after the change, both one lower.
        QCOMPARE(cards(QStringLiteral("inquiryUnreadDot")), unread - 1);
        QCOMPARE(test::textOf(app().find(QStringLiteral("inquiriesUnread"))), QString::number(unread - 1) + " unread");
        QTest::qWait(200);
        QCOMPARE(service().requestsTo("PATCH", "/inquiries/" + id + "/read").size(), 1);
    }

    void inquiriesEmptyWithTheServicesUnreadCount()
    {
        open(QStringLiteral("/inquiries"), QStringLiteral("inquiriesEmpty"), [this] {
            ScriptedReply empty;
            // No inquiries but an unread count of 2: a header that counted the listed items would
            // show 0, so "2 unread" must come from the reply's meta.
            empty.json = boost::json::object{{"data", boost::json::array{}}, {"meta", boost::json::object{{"unread", 2}}}};
            service().script("GET", QStringLiteral("/inquiries"), empty);
        });
        QCOMPARE(test::textOf(app().find(QStringLiteral("inquiriesUnread"))), QStringLiteral("2 unread"));
        QCOMPARE(cards(QStringLiteral("inquiryCard")), 0);
    }
};

QV_TEST_MAIN(ReviewsScreenTest)
#include "tst_reviews_screen.moc"
