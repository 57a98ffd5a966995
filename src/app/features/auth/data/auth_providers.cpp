#include "features/auth/data/auth_providers.h"

#include "core/api/api_providers.h"
#include "core/api/errors.h"
#include "features/auth/data/session_cache.h"

#include <chrono>

namespace qv {

namespace {
using namespace std::chrono_literals;

QCoro::Task<QList<SalonOption>> computeBranches(state::AsyncRef<QList<SalonOption>> ref)
{
    SessionCaches::add(SessionCacheRank::branches, branchesProvider);
    cacheUntilSalonChanges(ref);
    ref.cacheFor(300s);
    const AuthSession session = ref.watch(authSessionProvider);
    if (!session.isAuthenticated)
        co_return QList<SalonOption>();
    const QString brand = session.tenantName ? *session.tenantName
                          : session.salonBrand ? *session.salonBrand
                                               : fallbackTenantName;
    AuthSessionNotifier &holder = ref.notifier(authSessionProvider);
    co_return co_await holder.loadBranches(brand);
}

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

const state::FutureProvider<QList<SalonOption>> branchesProvider{&computeBranches};

std::shared_ptr<AuthApi> readAuthApi(state::Container *container) { return require(container).read(authApiProvider); }

TokenStorage readTokenStorage(state::Container *container) { return require(container).read(tokenStorageProvider); }

} // namespace qv
