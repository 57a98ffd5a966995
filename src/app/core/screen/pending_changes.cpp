/*
 * Holds the process's registered flushes in one list under rising handles and runs them together
 * on demand. A run takes the whole list before it starts the first flush, so a later remove() with
 * one of those handles finds nothing and does nothing.
 */
#include "core/screen/pending_changes.h"

#include "core/utils/all_or_timeout.h"

#include <QList>
#include <QPair>

#include <vector>

namespace qv {

namespace {
struct Registry {
    int nextHandle = 1;
    QList<QPair<int, PendingChanges::Flush>> flushes;
};

Registry &registry()
{
    static Registry r;
    return r;
}

// Taking the callable by value keeps it in this coroutine's frame. A lambda coroutine reads its
// captures through the lambda object, so that object must live until the flush has finished.
QCoro::Task<void> runFlush(PendingChanges::Flush flush) { co_await flush(); }
} // namespace

int PendingChanges::add(Flush flush)
{
    const int handle = registry().nextHandle++;
    registry().flushes.append({handle, std::move(flush)});
    return handle;
}

void PendingChanges::remove(int handle)
{
    auto &flushes = registry().flushes;
    for (qsizetype i = 0; i < flushes.size(); ++i) {
        if (flushes.at(i).first == handle) {
            flushes.removeAt(i);
            return;
        }
    }
}

int PendingChanges::count() { return int(registry().flushes.size()); }

QCoro::Task<void> PendingChanges::flushAll(std::chrono::milliseconds limit)
{
    // Taken out first: a flush that registers again, or removes itself, touches a fresh list.
    const auto flushes = std::exchange(registry().flushes, {});
    if (flushes.isEmpty())
        co_return;
    std::vector<QCoro::Task<void>> tasks;
    tasks.reserve(size_t(flushes.size()));
    for (const auto &entry : flushes)
        tasks.push_back(runFlush(entry.second));
    co_await allOrTimeout(std::move(tasks), limit);
}

} // namespace qv
