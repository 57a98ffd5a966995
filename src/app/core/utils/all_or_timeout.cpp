#include "core/utils/all_or_timeout.h"

#include <QCoro/QCoroSignal>

#include <memory>

namespace qv {

namespace {
QCoro::Task<void> runOne(QCoro::Task<void> task, std::shared_ptr<detail::AllOrTimeoutLatch> latch)
{
    try {
        co_await std::move(task);
    } catch (...) {
        // The caller asked for "finished", not for "succeeded".
    }
    if (--latch->remaining == 0)
        emit latch->finished();
}
} // namespace

QCoro::Task<bool> allOrTimeout(std::vector<QCoro::Task<void>> tasks, std::chrono::milliseconds limit)
{
    auto latch = std::make_shared<detail::AllOrTimeoutLatch>();
    latch->remaining = int(tasks.size()) + 1;
    for (auto &task : tasks)
        runOne(std::move(task), latch); // starts at once, frees itself at its end
    // The extra count keeps tasks that end synchronously from signalling before we listen.
    if (--latch->remaining == 0)
        co_return true;
    const auto result = co_await qCoro(latch.get(), &detail::AllOrTimeoutLatch::finished, limit);
    co_return result.has_value();
}

} // namespace qv
