/*
 * Changes one booking's status optimistically: the callbacks built here show the new status, put
 * the old one back, send the change or refresh the caches, and UndoWindow decides which of them
 * run and when. The code string drives both the status shown and the snack bar text, and goes to
 * the service as it is. Refreshing drops the cached booking and every cached list, count and
 * dashboard figure that could still hold its old status.
 */
#include "features/bookings/application/status_change.h"

#include "core/screen/undo_window.h"
#include "core/state/provider_container.h"
#include "core/widgets/snack_host.h"
#include "features/bookings/data/booking_providers.h"
#include "features/bookings/data/bookings_api.h"
#include "features/dashboard/data/dashboard_providers.h"

#include <QCoreApplication>

namespace qv {

namespace {

// A change may carry no callback, and calling an empty std::function would throw. A status of none
// means no override, so the screen falls back to the loaded status.
void show(const StatusChange &change, std::optional<BookingStatus> status)
{
    if (change.show)
        change.show(status);
}

} // namespace

BookingStatus statusForCode(const QString &code)
{
    if (code == statusCode::completed)
        return BookingStatus::completed;
    if (code == statusCode::cancelled)
        return BookingStatus::cancelled;
    if (code == statusCode::noShow)
        return BookingStatus::noShow;
    return BookingStatus::confirmed;
}

QString statusChangeMessage(const QString &code)
{
    if (code == statusCode::completed)
        return QCoreApplication::translate("qv::StatusChange", "Marked as completed");
    if (code == statusCode::cancelled)
        return QCoreApplication::translate("qv::StatusChange", "Booking cancelled");
    return QCoreApplication::translate("qv::StatusChange", "Marked as no-show");
}

void invalidateAfterStatusChange(state::Container &container, const QString &bookingId)
{
    // One booking's entry is dropped by its id; the families below go whole, because the booking
    // may sit under several filters and days.
    container.invalidate(appointmentProvider(bookingId));
    container.invalidate(appointmentsProvider);
    container.invalidate(dayAppointmentsProvider);
    container.invalidate(weekBookingCountsProvider);
    container.invalidate(dashboardSummaryProvider);
}

QCoro::Task<void> runStatusChange(StatusChange change)
{
    // A plain function that returns the task, not a coroutine: `change` is gone once it returns,
    // so the lambdas must capture copies, never references.
    UndoableChange undoable;
    undoable.what = "Status change";
    undoable.key = QStringLiteral("booking ") + change.bookingId;
    undoable.message = statusChangeMessage(change.code);
    undoable.apply = [change] { show(change, statusForCode(change.code)); };
    undoable.revert = [change] { show(change, change.previous); };
    undoable.send = [api = change.api, id = change.bookingId, code = change.code] { return api->updateStatus(id, code); };
    // The QPointer turns null when the container is destroyed, hence the check before refreshing.
    undoable.reload = [container = change.container, id = change.bookingId] {
        if (container)
            invalidateAfterStatusChange(*container, id);
    };
    return UndoWindow::run(std::move(undoable), change.snacks);
}

} // namespace qv
