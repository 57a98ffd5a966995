#pragma once
// The providers through which screens read bookings.

#include "core/state/provider_container.h"
#include "features/auth/data/session_cache.h"
#include "features/bookings/data/booking_models.h"
#include "features/bookings/data/bookings_api.h"

#include <QList>
#include <QString>

#include <memory>

namespace qv {

extern const state::Provider<std::shared_ptr<BookingsApi>> bookingsApiProvider;

// By list filter ("all", "today", "upcoming", "completed", "cancelled"); the
// empty list without a signed-in branch.
extern const SessionFamily<QList<BookingItem>> appointmentsProvider;
// By booking id; requested for any session.
extern const SessionFamily<BookingItem> appointmentProvider;
// By day key: the bookings that start that day; the empty list without a signed-in branch.
extern const SessionFamily<QList<BookingItem>> dayAppointmentsProvider;
// By a Monday's day key: bookings per day of that week (Monday to Sunday by
// calendar days); the empty map without a signed-in branch; a key that is not
// a date fails with FormatError. Not among the session caches: it follows the
// session by its own watch.
extern const state::FutureFamily<DayCounts> weekBookingCountsProvider;

} // namespace qv
