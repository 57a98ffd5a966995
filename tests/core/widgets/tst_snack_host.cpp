// The application's snack-bar host: one at a time in order, every way of
// closing and the reason an awaiting coroutine reads afterwards; a bar's time
// counted from the frame that shows it, in full.

#include "test_main.h"

#include "await.h"
#include "core/widgets/snack_host.h"

#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>

#include <optional>

namespace {

// Shared between a test and the coroutine it starts, so either may outlive the other. An empty
// reason means the coroutine has not yet come back from its wait.
struct Outcome {
    std::optional<SnackHost::CloseReason> reason;
};

// Shows a snack bar and records how it closed; a free function, so it goes on
// after whatever started it is gone.
QCoro::Task<void> showAndRecord(SnackHost *host, QString message, QString action, int duration, std::shared_ptr<Outcome> outcome)
{
    // Nothing after the wait touches the host, so this can finish even when the host was destroyed
    // meanwhile. Message and action are taken by value because the coroutine's frame must own them
    // across the suspension.
    outcome->reason = co_await host->show(message, action, duration);
}

// On closing, shows a follow-up snack bar from inside the close.
QCoro::Task<void> showThenFollowUp(SnackHost *host, std::shared_ptr<Outcome> outcome)
{
    outcome->reason = co_await host->show(QStringLiteral("first"), {}, 0);
    // Unlike showAndRecord, this uses the host again after the wait, so the host must still be
    // alive when the coroutine resumes.
    host->enqueue(QStringLiteral("follow-up"), {}, 0);
}

// A countdown the test moves by hand.
class ManualCountdown : public qv::widgets::SnackCountdown {
public:
    // Kept apart from the countdown because the host takes ownership of that object; the test goes
    // on reading the state through its own shared pointer. The list keeps the duration of every
    // start in order, so a resume shows up as a further entry.
    struct State {
        bool active = false;
        int left = 0;
        QList<int> starts;
    };
    explicit ManualCountdown(std::shared_ptr<State> state) : m_state(std::move(state)) {}

    void start(int ms) override
    {
        m_state->active = true;
        m_state->left = ms;
        m_state->starts << ms;
    }
    // Leaves the remaining time untouched, so remainingMs() still tells after a stop how much was
    // left.
    void stop() override { m_state->active = false; }
    bool isActive() const override { return m_state->active; }
    int remainingMs() const override { return m_state->left; }

    // Lets `ms` pass.
    void advance(int ms)
    {
        // Time passing while stopped does not count, which is what lets a test move the clock
        // during a pause.
        if (!m_state->active)
            return;
        m_state->left -= ms;
        if (m_state->left <= 0) {
            // Cleared before the callback runs: the callback may start the countdown again for a
            // next bar, and clearing afterwards would wipe out that new start.
            m_state->active = false;
            if (elapsed)
                elapsed();
        }
    }

private:
    std::shared_ptr<State> m_state;
};

} // namespace

// Qt Test runs the private slots as tests and takes the rows of a test from the slot of the same
// name ending in _data. Since the class is defined in a .cpp file, the moc output has to be
// included at the end.
class SnackHostTest : public QObject {
    Q_OBJECT

private slots:
    void showsOneAtATimeInOrder()
    {
        SnackHost host(nullptr);
        QSignalSpy closed(&host, &SnackHost::snackClosed);
        const int a = host.enqueue(QStringLiteral("A"), QStringLiteral("Undo"), 0);
        const int b = host.enqueue(QStringLiteral("B"), {}, 0);
        // Checked without a turn of the event loop: the first bar becomes current inside enqueue()
        // itself.
        QVERIFY(host.showing());
        QCOMPARE(host.currentId(), a);
        QCOMPARE(host.message(), QStringLiteral("A"));
        QCOMPARE(host.actionLabel(), QStringLiteral("Undo"));
        // The count covers waiting bars only; the one showing is not part of it.
        QCOMPARE(host.queuedCount(), 1);

        host.hideCurrent();
        QCOMPARE(host.currentId(), b);
        QCOMPARE(host.queuedCount(), 0);
        QCOMPARE(closed.size(), 1);
        QCOMPARE(closed.at(0).at(0).toInt(), a);
        // The reason stays readable by id after the bar has closed and the next has taken its
        // place.
        QCOMPARE(host.closeReason(a), SnackHost::Hidden);

        host.dismissCurrent();
        QVERIFY(!host.showing());
        QCOMPARE(host.closeReason(b), SnackHost::Dismissed);
        host.hideCurrent(); // nothing showing: nothing happens
        // Still two, one for each bar: a hide with nothing showing emits no further signal.
        QCOMPARE(closed.size(), 2);
    }

    void closeReasons_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("reason");
        // The enum is stored as an int to match the column's type; the test casts the outcome the
        // same way before comparing.
        QTest::newRow("action") << "action" << int(SnackHost::Action);
        QTest::newRow("hidden") << "hide" << int(SnackHost::Hidden);
        QTest::newRow("dismissed") << "dismiss" << int(SnackHost::Dismissed);
        QTest::newRow("replaced") << "replace" << int(SnackHost::Replaced);
        QTest::newRow("cleared") << "clear" << int(SnackHost::Removed);
    }
    void closeReasons()
    {
        QFETCH(QString, how);
        SnackHost host(nullptr);
        auto outcome = std::make_shared<Outcome>();
        auto task = showAndRecord(&host, QStringLiteral("Booking cancelled"), QStringLiteral("Undo"), 0, outcome);
        // A QCoro task starts running at once, so the bar is already up here and the coroutine is
        // suspended in its wait.
        QVERIFY(!outcome->reason);
        if (how == QLatin1String("action"))
            host.triggerAction();
        else if (how == QLatin1String("hide"))
            host.hideCurrent();
        else if (how == QLatin1String("dismiss"))
            host.dismissCurrent();
        else if (how == QLatin1String("replace"))
            host.replaceCurrent(QStringLiteral("Marked as no-show"), QStringLiteral("Undo"), 0);
        else
            host.clear();
        qv::test::await(std::move(task));
        QVERIFY(outcome->reason);
        // Compares with the "reason" column of the current row. For the replaced row this is the
        // reason of the first bar, while the message checked below belongs to its replacement.
        QTEST(int(*outcome->reason), "reason");
        if (how == QLatin1String("replace"))
            QCOMPARE(host.message(), QStringLiteral("Marked as no-show"));
    }

    void timesOut()
    {
        SnackHost host(nullptr);
        auto outcome = std::make_shared<Outcome>();
        // No countdown is handed to this host, so the 40 ms pass in real time while await() lets
        // the event loop run.
        auto task = showAndRecord(&host, QStringLiteral("Saved"), {}, 40, outcome);
        qv::test::await(std::move(task));
        QCOMPARE(outcome->reason, SnackHost::Timeout);
        QVERIFY(!host.showing());
    }

    void durationRunsOnlyWhileShown()
    {
        SnackHost host(nullptr);
        const int first = host.enqueue(QStringLiteral("first"), {}, 0); // stays until closed
        const int second = host.enqueue(QStringLiteral("second"), {}, 60);
        // Twice the second bar's 60 ms. Had its time run while it was queued, it would be used up
        // before the first one closes.
        QTest::qWait(120);
        QCOMPARE(host.currentId(), first); // no time-out without a duration
        host.hideCurrent();
        QCOMPARE(host.currentId(), second);
        QTRY_COMPARE(host.closeReason(second), SnackHost::Timeout);
    }

    void pausedTimerHoldsTheSnackBar()
    {
        SnackHost host(nullptr);
        const int id = host.enqueue(QStringLiteral("hover me"), {}, 50);
        host.setTimerPaused(true);
        // Well past the 50 ms duration, so the bar can still be showing only because the pause
        // holds its time.
        QTest::qWait(120);
        QVERIFY(host.showing());
        host.setTimerPaused(false);
        QTRY_COMPARE(host.closeReason(id), SnackHost::Timeout);
    }

    // The time is the bar's in full: what a pause leaves is kept, and it ends
    // only when all of it has passed.
    void barGetsItsWholeTime()
    {
        auto clock = std::make_shared<ManualCountdown::State>();
        auto countdown = std::make_unique<ManualCountdown>(clock);
        // Taken before the move below, which hands over ownership but leaves the object where it
        // is, so the test can still drive it.
        ManualCountdown &time = *countdown;
        SnackHost host(nullptr, std::move(countdown));
        const int id = host.enqueue(QStringLiteral("Review deleted"), QStringLiteral("Undo"), 6000);
        QCOMPARE(clock->starts, QList<int>{6000});
        time.advance(2000);
        host.setTimerPaused(true); // the pointer rests on the bar
        QVERIFY(!clock->active);
        time.advance(10000);
        host.setTimerPaused(false);
        // 6000 less the 2000 that passed leaves 4000 for the restart; the 10000 during the pause
        // took nothing off.
        QCOMPARE(clock->starts, (QList<int>{6000, 4000}));
        // Leaves 1 ms of the 4000, so the bar must still be up; the next step brings it to exactly
        // 0, which ends it.
        time.advance(3999);
        QVERIFY(host.showing());
        time.advance(1);
        QCOMPARE(host.closeReason(id), SnackHost::Timeout);

        // The next bar starts from its own duration, whatever the last one left.
        host.setTimerPaused(true);
        host.setTimerPaused(false);
        host.enqueue(QStringLiteral("Saved"), {}, 4000);
        QCOMPARE(clock->starts.last(), 4000);
    }

    // A bar's time counts from the first frame of its window that shows it,
    // however late that comes; without a window on screen, from when it
    // becomes current.
    void timeCountsFromTheFrameThatShowsTheBar_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("window on screen") << "shown";
        QTest::newRow("window not shown") << "hidden";
        QTest::newRow("no window") << "none";
    }
    void timeCountsFromTheFrameThatShowsTheBar()
    {
        // The window is declared before the host and so is destroyed after it.
        QFETCH(QString, window);
        QQuickWindow view;
        view.resize(320, 200);
        if (window == QLatin1String("shown")) {
            view.show();
            QVERIFY(QTest::qWaitForWindowExposed(&view));
            // Being exposed does not yet mean a frame was presented, so the test lets one go by
            // first. The bar then appears in a window that is already drawing.
            QSignalSpy firstFrame(&view, &QQuickWindow::frameSwapped);
            QVERIFY(firstFrame.wait());
        }
        auto clock = std::make_shared<ManualCountdown::State>();
        SnackHost host(nullptr, std::make_unique<ManualCountdown>(clock));
        if (window != QLatin1String("none"))
            host.setWindow(&view);
        // Made just before the bar is shown, so it counts only frames swapped from here on.
        QSignalSpy frames(&view, &QQuickWindow::frameSwapped);

        // With nothing showing there is no bar to replace, and the new one becomes current
        // directly.
        host.replaceCurrent(QStringLiteral("Booking cancelled"), QStringLiteral("Undo"), 6000);
        if (window == QLatin1String("shown")) {
            QVERIFY(!clock->active); // not on screen yet
            QTRY_VERIFY(clock->active);
            QVERIFY(frames.size() >= 1);
        }
        QVERIFY(clock->active);
        // Exactly one start, with the full duration: further frames must not start the countdown
        // again.
        QCOMPARE(clock->starts, QList<int>{6000});
    }

    void waiterOutlivesItsScreen()
    {
        SnackHost host(nullptr);
        auto outcome = std::make_shared<Outcome>();
        // Optional, so that the task can be made inside the block below and still be there after
        // it.
        std::optional<QCoro::Task<void>> task;
        {
            auto screen = std::make_unique<QObject>();
            task.emplace(showAndRecord(&host, QStringLiteral("Subscription canceled"), {}, 0, outcome));
        } // the screen closes; the snack bar stays
        QVERIFY(host.showing());
        QCOMPARE(host.message(), QStringLiteral("Subscription canceled"));
        host.dismissCurrent();
        qv::test::await(std::move(*task));
        QCOMPARE(outcome->reason, SnackHost::Dismissed);
    }

    void closedOfAFinishedOrUnknownSnackBar()
    {
        SnackHost host(nullptr);
        const int id = host.enqueue(QStringLiteral("x"), QStringLiteral("Undo"), 0);
        host.triggerAction();
        // Waiting on a bar that has already closed gives its recorded reason instead of waiting
        // for a close that will not come again. An id the host does not know ends as Removed.
        QCOMPARE(qv::test::await(host.closed(id)), SnackHost::Action);
        QCOMPARE(qv::test::await(host.closed(9999)), SnackHost::Removed);
    }

    void clearRemovesQueuedOnesToo()
    {
        SnackHost host(nullptr);
        const int a = host.enqueue(QStringLiteral("a"), {}, 0);
        const int b = host.enqueue(QStringLiteral("b"), {}, 0);
        host.clear();
        QVERIFY(!host.showing());
        QCOMPARE(host.queuedCount(), 0);
        QCOMPARE(host.closeReason(a), SnackHost::Removed);
        // This bar never got to show, yet it has a reason too, so code waiting on it would also be
        // released.
        QCOMPARE(host.closeReason(b), SnackHost::Removed);
    }

    void aWaiterMayShowTheNextOneWhileClosing()
    {
        SnackHost host(nullptr);
        auto outcome = std::make_shared<Outcome>();
        auto task = showThenFollowUp(&host, outcome);
        host.enqueue(QStringLiteral("queued"), {}, 0);
        host.hideCurrent();
        // The task ends only after its enqueue() call, so the follow-up is certain to be in the
        // queue for the checks below.
        qv::test::await(std::move(task));
        QCOMPARE(outcome->reason, SnackHost::Hidden);
        // The queued one came first; the follow-up waits behind it.
        QCOMPARE(host.message(), QStringLiteral("queued"));
        QCOMPARE(host.queuedCount(), 1);
        host.hideCurrent();
        QCOMPARE(host.message(), QStringLiteral("follow-up"));
    }

    void destroyedHostReleasesItsWaiters()
    {
        auto host = std::make_unique<SnackHost>(nullptr);
        auto outcome = std::make_shared<Outcome>();
        auto task = showAndRecord(host.get(), QStringLiteral("bye"), {}, 0, outcome);
        // Destroyed while the coroutine is still waiting. The wait must end with Removed, or
        // await() below would never see the task finish.
        host.reset();
        qv::test::await(std::move(task));
        QCOMPARE(outcome->reason, SnackHost::Removed);
    }
};

QV_TEST_MAIN(SnackHostTest)
#include "tst_snack_host.moc"
