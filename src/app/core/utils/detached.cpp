#include "core/utils/detached.h"

#include "core/utils/log_categories.h"

#include <exception>

namespace qv {
namespace {
QCoro::Task<void> guarded(QCoro::Task<void> task, const char *what)
{
    try {
        co_await std::move(task);
    } catch (const std::exception &error) {
        qCWarning(lcUtils).noquote() << what << "failed:" << error.what();
    } catch (...) {
        qCWarning(lcUtils).noquote() << what << "failed with an unknown error";
    }
}
} // namespace

void detach(QCoro::Task<void> task, const char *what)
{
    // The wrapper starts at once and frees itself when it finishes.
    guarded(std::move(task), what);
}

} // namespace qv
