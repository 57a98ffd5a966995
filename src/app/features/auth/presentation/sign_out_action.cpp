/*
 * Runs the session's logout and then leaves for the sign-in screen. The running flag is raised
 * before the request and lowered in its completion, and a call in between is ignored.
 */
#include "features/auth/presentation/sign_out_action.h"

#include "core/routing/router.h"
#include "features/auth/data/auth_providers.h"

namespace qv {

SignOutAction::SignOutAction(QObject *parent) : ScreenController(parent) {}

void SignOutAction::run()
{
    if (m_running || !isStarted())
        return;
    m_running = true;
    emit runningChanged();
    // Qualified because the run() of this class hides the base's overload of the same name.
    ScreenController::run("Sign-out",
                          {
                              // Never fails; ends at the latest a little after its limit.
                              .request = [](state::Container &c) { return c.notifier(authSessionProvider).logout(); },
                              .done =
                                  [this](const ActionOutcome &) {
                                      m_running = false;
                                      emit runningChanged();
                                      emit finished();
                                      // The path is read after finished() is emitted, so a
                                      // directly connected handler that already went there causes
                                      // no second navigation.
                                      if (router().path() != QStringLiteral("/login"))
                                          router().go(QStringLiteral("/login"));
                                  },
                          });
}

} // namespace qv
