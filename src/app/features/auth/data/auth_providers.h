#pragma once
// The session's providers.
//
//   authSessionProvider   the session (AuthSession); container.notifier(authSessionProvider)
//                         gives the AuthSessionNotifier for restore/login/selectSalon/logout.
//                         Created on first read, which starts the restore.
//   authApiProvider       the session endpoints (AuthApi), over apiClientProvider.
//   branchesProvider      the branches the user can choose (list of SalonOption),
//                         computed again on every new session value.

#include "core/state/provider_container.h"
#include "features/auth/data/auth_api.h"
#include "features/auth/data/auth_models.h"
#include "features/auth/data/auth_session_notifier.h"
#include "features/auth/data/session_cache.h"

#include <QList>

#include <memory>

namespace qv {

class TokenStorage;

extern const state::Provider<std::shared_ptr<AuthApi>> authApiProvider;
extern const state::NotifierProvider<AuthSessionNotifier> authSessionProvider;
extern const SessionProvider<QList<SalonOption>> branchesProvider;

// For the session holder: its collaborators, read afresh each time.
// Throw StateError when the container is gone.
std::shared_ptr<AuthApi> readAuthApi(state::Container *container);
TokenStorage readTokenStorage(state::Container *container);

} // namespace qv
