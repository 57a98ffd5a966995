/*
 * Defines the session's providers and the container lookups used by the session holder, which in
 * turn does the fetching for the branch list.
 */
#include "features/auth/data/auth_providers.h"

#include "core/api/api_providers.h"
#include "core/errors/errors.h"
#include "features/auth/data/session_cache.h"


namespace qv {

namespace {
QCoro::Task<QList<SalonOption>> computeBranches(state::AsyncRef<QList<SalonOption>> ref, AuthSession session)
{
    // Only an absent name falls through to the next choice; an empty tenant name is used as it
    // stands.
    const QString brand = session.tenantName ? *session.tenantName
        : session.salonBrand                 ? *session.salonBrand
                                             : fallbackTenantName;
    AuthSessionNotifier &holder = ref.notifier(authSessionProvider);
    co_return co_await holder.loadBranches(brand);
}

// Turns a null container into an exception that a caller can catch, instead of a null dereference.
state::Container &require(state::Container *container)
{
    if (!container)
        throw StateError(QStringLiteral("Not ready"));
    return *container;
}
} // namespace

const state::Provider<std::shared_ptr<AuthApi>> authApiProvider{
    [](state::Ref ref) { return std::make_shared<AuthApi>(ref.watch(apiClientProvider)); }};

const state::NotifierProvider<AuthSessionNotifier> authSessionProvider;

// The compute function receives the session as an argument, so the brand follows that session
// value.
const SessionProvider<QList<SalonOption>> branchesProvider{SessionCacheRank::branches, WhenNotReady::emptySignedOut,
                                                           &computeBranches};

std::shared_ptr<AuthApi> readAuthApi(state::Container *container) { return require(container).read(authApiProvider); }

TokenStorage readTokenStorage(state::Container *container) { return require(container).read(tokenStorageProvider); }

} // namespace qv
