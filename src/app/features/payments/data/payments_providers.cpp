/*
 * Wires the payments calls into the provider container: one provider builds the API on the watched
 * ApiClient, and the other awaits the unpaid list through it.
 */
#include "features/payments/data/payments_providers.h"

#include "core/api/api_providers.h"

namespace qv {

const state::Provider<std::shared_ptr<PaymentsApi>> paymentsApiProvider{
    [](state::Ref ref) { return std::make_shared<PaymentsApi>(ref.watch(apiClientProvider)); }};

namespace {
// The session stays unnamed, as nothing from it goes into the request.
QCoro::Task<QList<UnpaidAppointment>> computeUnpaid(state::AsyncRef<QList<UnpaidAppointment>> ref, AuthSession)
{
    const std::shared_ptr<PaymentsApi> api = ref.read(paymentsApiProvider);
    co_return co_await api->unpaid();
}
} // namespace

const SessionProvider<QList<UnpaidAppointment>> unpaidAppointmentsProvider{SessionCacheRank::unpaidAppointments,
                                                                           WhenNotReady::empty, &computeUnpaid};

} // namespace qv
