#pragma once
// Providers of the integrations. Without a signed-in branch the payload fails
// with "Not ready" and nothing is requested; a sign-out or another branch
// invalidates it (session caches). Every integration screen watches the same
// provider, and every successful action ends with its invalidation.

#include "core/state/provider_container.h"
#include "features/auth/data/session_cache.h"
#include "features/integrations/data/integrations_api.h"

#include <memory>

namespace qv::integrations {

extern const state::Provider<std::shared_ptr<IntegrationsApi>> integrationsApiProvider;
extern const SessionProvider<IntegrationsPayload> integrationsProvider;

} // namespace qv::integrations
