// Waiting for several coroutines at most for a time limit.

#include "test_main.h"

#include "await.h"

#include "core/utils/all_or_timeout.h"

#include <QCoro/QCoroTimer>

#include <memory>
#include <stdexcept>

using namespace qv;
using namespace std::chrono_literals;

namespace {
QCoro::Task<void> sleepThenMark(std::chrono::milliseconds delay, std::shared_ptr<int> counter)
{
    QTimer timer;
    timer.start(delay);
    co_await timer;
    ++*counter;
}

// Ends when `release` fires: a task that is late for as long as the test wants
// (the test sets it off; a timer that is not running would end it at once).
QCoro::Task<void> markWhenReleased(QTimer *release, std::shared_ptr<int> counter)
{
    co_await release;
    ++*counter;
}

QCoro::Task<void> failAfter(std::chrono::milliseconds delay)
{
    QTimer timer;
    timer.start(delay);
    co_await timer;
    throw std::runtime_error("boom");
}

QCoro::Task<void> immediate(std::shared_ptr<int> counter)
{
    ++*counter;
    co_return;
}
} // namespace

class TestAllOrTimeout : public QObject {
    Q_OBJECT

private slots:
    void allFinishInTime()
    {
        auto counter = std::make_shared<int>(0);
        std::vector<QCoro::Task<void>> tasks;
        tasks.push_back(sleepThenMark(20ms, counter));
        tasks.push_back(failAfter(10ms)); // a failure counts as finished
        tasks.push_back(immediate(counter));
        QVERIFY(qv::test::await(allOrTimeout(std::move(tasks), 2s)));
        QCOMPARE(*counter, 2);
    }

    void nothingToWaitFor() { QVERIFY(qv::test::await(allOrTimeout({}, 1s))); }

    void synchronousTasksOnly()
    {
        auto counter = std::make_shared<int>(0);
        std::vector<QCoro::Task<void>> tasks;
        tasks.push_back(immediate(counter));
        tasks.push_back(immediate(counter));
        QVERIFY(qv::test::await(allOrTimeout(std::move(tasks), 1s)));
        QCOMPARE(*counter, 2);
    }

    void timeOutLeavesLateTaskRunning()
    {
        auto counter = std::make_shared<int>(0);
        std::vector<QCoro::Task<void>> tasks;
        QTimer release;
        release.setSingleShot(true);
        release.start(std::chrono::hours(1));
        tasks.push_back(markWhenReleased(&release, counter));
        tasks.push_back(immediate(counter));
        // The late task has not ended, so only the limit can end the wait.
        QVERIFY(!qv::test::await(allOrTimeout(std::move(tasks), 30ms)));
        QCOMPARE(*counter, 1);
        // The late one still ends, touching only what it shares.
        release.start(0);
        QTRY_COMPARE(*counter, 2);
    }
};

QV_TEST_MAIN(TestAllOrTimeout)
#include "tst_all_or_timeout.moc"
