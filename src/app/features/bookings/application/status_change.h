#pragma once
// The optimistic status change of one booking.
//
// The new status shows at once (on the detail screen only) and the kit's
// undo window (UndoWindow) offers "Undo" for 6 seconds; the change is sent
// when the window closes any other way, also after the screen has gone, and
// at once before a session change or quit. A failure of any kind puts the
// previous status back and says why. Only a success (or a failure that may
// have landed) refreshes the booking, the lists, the calendar and the
// dashboard.

#include "features/bookings/data/booking_models.h"

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class SnackHost;

namespace qv {

class BookingsApi;
namespace state {
class Container;
}

// The codes sent to the service.
namespace statusCode {
inline const QString completed = QStringLiteral("completed");
inline const QString cancelled = QStringLiteral("cancelled");
inline const QString noShow = QStringLiteral("no_show");
} // namespace statusCode

// The status a code shows: completed, cancelled, noShow; any other code confirmed.
BookingStatus statusForCode(const QString &code);
// The snack bar's message for a code (the no-show message for any other code).
QString statusChangeMessage(const QString &code);

struct StatusChange {
    std::shared_ptr<BookingsApi> api;
    // Taken when the change starts: invalidations reach it after the screen has gone.
    QPointer<state::Container> container;
    QPointer<SnackHost> snacks;
    QString bookingId;
    QString code;
    // The override the screen showed before this change (none: the loaded status).
    std::optional<BookingStatus> previous;
    // Shows a status on the screen while it lives (the caller guards it).
    std::function<void(std::optional<BookingStatus>)> show;
};

// Runs one change from its snack bar to its end. Never throws.
QCoro::Task<void> runStatusChange(StatusChange change);

// After a change was sent: the booking, every list and day of bookings, the
// week counts and the dashboard figures.
void invalidateAfterStatusChange(state::Container &container, const QString &bookingId);

} // namespace qv
