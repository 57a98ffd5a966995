/*
 * Defines how bookings are fetched for each kind of key: a list filter, a booking id, a day or a
 * week's first day. Each compute function takes the shared API object from its provider, awaits
 * one request and returns the parsed result. The session is handed to them but not used in the
 * request; the wrappers use the policies given below to decide what happens without a ready
 * session and which session changes count.
 */
#include "features/bookings/data/booking_providers.h"

#include "core/api/api_providers.h"
#include "core/errors/errors.h"

#include <QDate>

namespace qv {

// Watches the client, so a replaced client leads to a new BookingsApi.
const state::Provider<std::shared_ptr<BookingsApi>> bookingsApiProvider{
    [](state::Ref ref) { return std::make_shared<BookingsApi>(ref.watch(apiClientProvider)); }};

namespace {

using BookingList = QList<BookingItem>;

QCoro::Task<BookingList> computeList(state::AsyncRef<BookingList> ref, AuthSession, QString filter)
{
    // The local shared_ptr lives in the coroutine's frame and keeps the API object alive until the
    // reply is in.
    const std::shared_ptr<BookingsApi> api = ref.read(bookingsApiProvider);
    co_return co_await api->list(filter);
}

QCoro::Task<BookingItem> computeOne(state::AsyncRef<BookingItem> ref, AuthSession, QString id)
{
    const std::shared_ptr<BookingsApi> api = ref.read(bookingsApiProvider);
    co_return co_await api->show(id);
}

QCoro::Task<BookingList> computeDay(state::AsyncRef<BookingList> ref, AuthSession, QString day)
{
    const std::shared_ptr<BookingsApi> api = ref.read(bookingsApiProvider);
    // The same day as both bounds asks for that single day, under the filter that does not narrow
    // by status.
    co_return co_await api->list(QStringLiteral("all"), day, day);
}

QCoro::Task<DayCounts> computeWeek(state::AsyncRef<DayCounts> ref, AuthSession, QString monday)
{
    // Parsed before any request, so a bad key fails without network traffic. The weekday is not
    // checked: a valid date that is no Monday gives the seven days starting there.
    const QDate start = QDate::fromString(monday, QStringLiteral("yyyy-MM-dd"));
    if (!start.isValid())
        throw FormatError(QStringLiteral("Not a day: ") + monday);
    const std::shared_ptr<BookingsApi> api = ref.read(bookingsApiProvider);
    // Calendar days, so a daylight-saving change in the week loses no Sunday.
    co_return co_await api->countsByDay(dayKey(start), dayKey(start.addDays(6)));
}

} // namespace

const SessionFamily<BookingList> appointmentsProvider{SessionCacheRank::appointments, WhenNotReady::empty, &computeList};
// Differs from the lists on purpose: a single booking has no empty value to stand in, so it is
// computed whatever the session's readiness.
const SessionFamily<BookingItem> appointmentProvider{SessionCacheRank::appointment, WhenNotReady::always, &computeOne,
                                                     SessionWatch::salonOnly};
const SessionFamily<BookingList> dayAppointmentsProvider{SessionCacheRank::dayAppointments, WhenNotReady::empty, &computeDay};
// Built directly on computeScoped, with the same empty result when not ready as the lists, but
// without a SessionCacheRank.
const state::FutureFamily<DayCounts> weekBookingCountsProvider{[](state::AsyncRef<DayCounts> ref, QString monday) {
    return detail::computeScoped<DayCounts>(std::move(ref), WhenNotReady::empty, SessionWatch::wholeSession, &computeWeek,
                                            std::move(monday));
}};

} // namespace qv
