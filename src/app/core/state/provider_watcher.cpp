#include "core/state/provider_watcher.h"

#include "core/errors/errors.h"
#include "core/screen/user_action.h"
#include "core/utils/log_categories.h"

namespace qv::state {

QString shownErrorText(const std::exception_ptr &error)
{
    if (!error)
        return {};
    try {
        std::rethrow_exception(error);
    } catch (const ApiException &e) {
        return e.toString();
    } catch (...) {
        // The details go to the log only: they are no help to the user, and
        // they would show in English whatever the language.
        qCWarning(lcState).noquote() << "A load failed:" << errorText(error);
        return genericErrorText();
    }
}

namespace detail {
QCoro::Task<void> discardResult(QCoro::Task<void> task) { co_await std::move(task); }
} // namespace detail

ProviderWatcher::ProviderWatcher(QObject *parent) : QObject(parent) {}

void ProviderWatcher::stop()
{
    m_subscription.cancel();
    m_container.clear();
    m_invalidate = {};
    m_refresh = {};
}

void ProviderWatcher::publish(State state, bool refreshing, QString errorText)
{
    const bool stateMoved = m_state != state;
    const bool refreshingMoved = m_refreshing != refreshing;
    const bool errorMoved = m_errorText != errorText;
    m_state = state;
    m_refreshing = refreshing;
    m_errorText = std::move(errorText);
    if (errorMoved)
        emit errorTextChanged();
    if (refreshingMoved)
        emit refreshingChanged();
    if (stateMoved)
        emit stateChanged();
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
