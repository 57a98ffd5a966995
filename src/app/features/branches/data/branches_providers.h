#pragma once
// Providers of the branches screen. The list is the signed-in branch's
// business's; without a signed-in branch it is empty and nothing is requested.
// It neither refreshes nor is refreshed by the session's branch choice.

#include "features/auth/data/session_cache.h"
#include "features/branches/data/branches_api.h"

#include <memory>

namespace qv {

extern const state::Provider<std::shared_ptr<BranchesApi>> branchesApiProvider;
extern const SessionProvider<QList<BranchDetail>> branchesListProvider;

} // namespace qv
