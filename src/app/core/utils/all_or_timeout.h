#pragma once
// Waits for several coroutines together, at most for a time limit. QCoro has
// no when-all and no cancellation, so the coroutines are started detached:
// one that outlives the limit runs on unobserved, and its end touches only
// state it shares (nothing of the caller). Failures are swallowed.

#include <QCoro/QCoroTask>
#include <QObject>

#include <chrono>
#include <vector>

namespace qv {

namespace detail {
class AllOrTimeoutLatch : public QObject {
    Q_OBJECT
public:
    int remaining = 0;
signals:
    void finished();
};
} // namespace detail

// True when every task ended within `limit`, false on the time-out.
QCoro::Task<bool> allOrTimeout(std::vector<QCoro::Task<void>> tasks, std::chrono::milliseconds limit);

} // namespace qv
