/*
 * Copies each session the provider reports into a member and then signals, so QML bindings that
 * read again on the signal find the new value.
 */
#include "features/auth/data/auth_session_watcher.h"

#include "features/auth/data/auth_providers.h"

namespace qv {

AuthSessionWatcher::AuthSessionWatcher(state::Container &container, QObject *parent) : QObject(parent)
{
    m_subscription = container.listen(
        authSessionProvider,
        [this](const std::optional<AuthSession> &, const AuthSession &next) {
            m_session = next;
            emit sessionChanged();
        },
        true);
}

} // namespace qv
