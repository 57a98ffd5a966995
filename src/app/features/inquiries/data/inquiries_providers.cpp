/*
 * Wires the inquiries list to the API object, which is itself built from the shared client.
 */
#include "features/inquiries/data/inquiries_providers.h"

#include "core/api/api_providers.h"

namespace qv {

const state::Provider<std::shared_ptr<InquiriesApi>> inquiriesApiProvider{
    [](state::Ref ref) { return std::make_shared<InquiriesApi>(ref.watch(apiClientProvider)); }};

namespace {
QCoro::Task<InquiriesPayload> computeInquiries(state::AsyncRef<InquiriesPayload> ref, AuthSession)
{
    // list() runs on a plain this pointer, so the shared_ptr held in this coroutine's frame keeps
    // the API object alive while the request is awaited.
    const std::shared_ptr<InquiriesApi> api = ref.watch(inquiriesApiProvider);
    co_return co_await api->list();
}
} // namespace

const SessionProvider<InquiriesPayload> inquiriesListProvider{SessionCacheRank::inquiriesList, WhenNotReady::empty,
                                                              &computeInquiries};

const state::NotifierProvider<state::InFlightIds> inquiryTogglesInFlightProvider;

} // namespace qv
