/*
 * Connects the branches list to the state container: one provider builds the API object over the
 * client, the other uses it to compute the session's list.
 */
#include "features/branches/data/branches_providers.h"

#include "core/api/api_providers.h"

namespace qv {

const state::Provider<std::shared_ptr<BranchesApi>> branchesApiProvider{
    [](state::Ref ref) { return std::make_shared<BranchesApi>(ref.watch(apiClientProvider)); }};

namespace {
QCoro::Task<QList<BranchDetail>> computeBranches(state::AsyncRef<QList<BranchDetail>> ref, AuthSession)
{
    // This shared pointer lives in the coroutine and keeps the API object alive across the await.
    const std::shared_ptr<BranchesApi> api = ref.read(branchesApiProvider);
    co_return co_await api->list();
}
} // namespace

const SessionProvider<QList<BranchDetail>> branchesListProvider{SessionCacheRank::branchesList, WhenNotReady::empty,
                                                                &computeBranches};

} // namespace qv
