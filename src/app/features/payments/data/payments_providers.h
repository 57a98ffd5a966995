#pragma once
// Providers of the record-payment form. Without a signed-in branch the
// unpaid list is empty and nothing is requested.

#include "features/auth/data/session_cache.h"
#include "features/payments/data/payments_api.h"

#include <memory>

namespace qv {

extern const state::Provider<std::shared_ptr<PaymentsApi>> paymentsApiProvider;
extern const SessionProvider<QList<UnpaidAppointment>> unpaidAppointmentsProvider;

} // namespace qv
