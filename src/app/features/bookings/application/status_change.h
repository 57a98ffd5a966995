#pragma once
// The optimistic status change of one booking.
//
// The new status shows at once (on the detail screen only) and a 6-second
// snack bar offers "Undo". The change is sent when that window closes in any
// way but its action (time-out, a newer change replacing it, a dismissal),
// also after the screen has gone; before the session changes (sign-out,
// branch switch) and at quit it is sent at once (PendingChanges), so it is
// never lost and never sent under another session. A failure of any kind puts
// the previous status back and says why. Only a success refreshes the lists,
// the calendar and the dashboard.

#include "features/bookings/data/booking_models.h"

#include <QCoro/QCoroTask>
#include <QObject>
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

namespace detail {
// Where one change stands: its request started, and ended.
class StatusChangeProgress : public QObject {
    Q_OBJECT
public:
    bool sent = false;
    bool done = false;
signals:
    void finished();
};
} // namespace detail

// Runs one change from its snack bar to its end. Never throws.
QCoro::Task<void> runStatusChange(StatusChange change);

// After a change was sent: the booking, every list and day of bookings, the
// week counts and the dashboard figures.
void invalidateAfterStatusChange(state::Container &container, const QString &bookingId);

} // namespace qv
