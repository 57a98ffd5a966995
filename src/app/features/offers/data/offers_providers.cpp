/*
 * Builds the shared OffersApi on the API client it watches through ref.
 */
#include "features/offers/data/offers_providers.h"

#include "core/api/api_providers.h"

namespace qv {

const state::Provider<std::shared_ptr<OffersApi>> offersApiProvider{
    [](state::Ref ref) { return std::make_shared<OffersApi>(ref.watch(apiClientProvider)); }};

} // namespace qv
