#pragma once
// Fire-and-forget coroutines that can never let an exception escape.

#include <QCoro/QCoroTask>
#include <QString>

namespace qv {

// Runs `task` to its end without awaiting it. Any exception is caught and
// written as one warning line naming `what`; nothing propagates.
void detach(QCoro::Task<void> task, const char *what);

} // namespace qv
