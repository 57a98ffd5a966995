/*
 * Connects the company API and its profile to the provider graph: the API is built on the watched
 * API client, and the session-bound profile is computed through it.
 */
#include "features/company/data/company_providers.h"

#include "core/api/api_providers.h"

namespace qv {

const state::Provider<std::shared_ptr<CompanyApi>> companyApiProvider{
    [](state::Ref ref) { return std::make_shared<CompanyApi>(ref.watch(apiClientProvider)); }};

namespace {
QCoro::Task<CompanyProfile> computeProfile(state::AsyncRef<CompanyProfile> ref, AuthSession)
{
    // The local shared pointer keeps the API object alive while the request is awaited.
    const std::shared_ptr<CompanyApi> api = ref.read(companyApiProvider);
    co_return co_await api->show();
}
} // namespace

const SessionProvider<CompanyProfile> companyProfileProvider{SessionCacheRank::companyProfile, WhenNotReady::fail,
                                                             &computeProfile};

} // namespace qv
