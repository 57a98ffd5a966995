#include "core/state/provider_watcher.h"

namespace qv::state {

namespace detail {
QCoro::Task<void> discardResult(QCoro::Task<void> task)
{
    co_await std::move(task);
}
} // namespace detail

ProviderWatcher::ProviderWatcher(QObject *parent) : QObject(parent) {}

void ProviderWatcher::stop()
{
    m_subscription.cancel();
    m_container.clear();
    m_invalidate = {};
    m_refresh = {};
}

void ProviderWatcher::retry()
{
    if (m_invalidate && m_container)
        m_invalidate();
}

void ProviderWatcher::refresh()
{
    if (!m_refresh || !m_container) {
        emit refreshFinished();
        return;
    }
    qv::detach(runRefresh(), "pull-to-refresh");
}

QCoro::Task<void> ProviderWatcher::runRefresh()
{
    QPointer<ProviderWatcher> self(this);
    std::function<QCoro::Task<void>()> refresh = m_refresh;
    try {
        co_await refresh();
    } catch (...) {
        // The provider's error state shows it; only the indicator ends here.
    }
    if (self)
        emit self->refreshFinished();
}

} // namespace qv::state
