#include "features/auth/presentation/sign_out_action.h"

#include "core/utils/detached.h"
#include "features/auth/data/auth_providers.h"

namespace qv {

SignOutAction::SignOutAction(QObject *parent) : QObject(parent) {}

void SignOutAction::run()
{
    if (m_running)
        return;
    state::Container *container = m_container ? m_container.data() : state::Container::app();
    if (!container)
        return;
    m_running = true;
    emit runningChanged();
    detach(signOut(QPointer<SignOutAction>(this), QPointer<state::Container>(container)), "Sign-out");
}

QCoro::Task<void> SignOutAction::signOut(QPointer<SignOutAction> self, QPointer<state::Container> container)
{
    // Never fails; ends at the latest a little after its limit.
    if (container)
        co_await container->notifier(authSessionProvider).logout();
    if (!self)
        co_return;
    self->m_running = false;
    emit self->runningChanged();
    emit self->finished();
}

} // namespace qv
