/*
 * Provides the integrations API object and, through it, the payload computed for a session.
 */
#include "features/integrations/data/integrations_providers.h"

#include "core/api/api_providers.h"

namespace qv::integrations {

const state::Provider<std::shared_ptr<IntegrationsApi>> integrationsApiProvider{
    [](state::Ref ref) { return std::make_shared<IntegrationsApi>(ref.watch(apiClientProvider)); }};

namespace {
QCoro::Task<IntegrationsPayload> computeIntegrations(state::AsyncRef<IntegrationsPayload> ref, AuthSession)
{
    // Taken with read where the inquiries list uses watch; the local shared_ptr keeps the API
    // object alive while show() awaits its reply.
    const std::shared_ptr<IntegrationsApi> api = ref.read(integrationsApiProvider);
    co_return co_await api->show();
}
} // namespace

const SessionProvider<IntegrationsPayload> integrationsProvider{SessionCacheRank::integrations, WhenNotReady::fail,
                                                                &computeIntegrations};

} // namespace qv::integrations
