#pragma once
// Changes that wait in an undo window before they are sent (a booking's new
// status, a deleted review: UndoWindow). Each registers a flush here for the
// length of its window; before the session changes (sign-out, branch switch, a repeated
// restore) and at quit every registered flush runs, so no change is lost or
// sent under another session.

#include <QCoro/QCoroTask>

#include <chrono>
#include <functional>

namespace qv {

class PendingChanges {
public:
    // Sends the waiting change now (and reports or reverts it itself).
    using Flush = std::function<QCoro::Task<void>()>;

    // Returns a handle for remove(). A flush that runs is removed first, so it runs once.
    static int add(Flush flush);
    // When the change was sent or undone in its own time.
    static void remove(int handle);
    static int count();

    // Runs every registered flush together and waits for them, at most `limit`.
    // Never fails.
    static QCoro::Task<void> flushAll(std::chrono::milliseconds limit = std::chrono::seconds(4));
};

} // namespace qv
