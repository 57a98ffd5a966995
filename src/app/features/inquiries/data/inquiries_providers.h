#pragma once
// Providers of the inquiries feature.

#include "core/state/in_flight_ids.h"
#include "core/state/provider_container.h"
#include "features/auth/data/session_cache.h"
#include "features/inquiries/data/inquiries_api.h"
#include "features/inquiries/data/inquiry_models.h"

#include <memory>

namespace qv {

extern const state::Provider<std::shared_ptr<InquiriesApi>> inquiriesApiProvider;
// The signed-in branch's inquiries; the empty payload without a signed-in branch.
extern const SessionProvider<InquiriesPayload> inquiriesListProvider;
// Inquiries with a read toggle in flight (one flip per inquiry at a time).
extern const state::NotifierProvider<state::InFlightIds> inquiryTogglesInFlightProvider;

} // namespace qv
