/*
 * Declares the provider through which other code reaches the shared OffersApi.
 */
#pragma once

#include "core/state/provider_container.h"
#include "features/offers/data/offers_api.h"

#include <memory>

namespace qv {

extern const state::Provider<std::shared_ptr<OffersApi>> offersApiProvider;

} // namespace qv
