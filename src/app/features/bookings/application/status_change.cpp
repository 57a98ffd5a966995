#include "features/bookings/application/status_change.h"

#include "core/errors/errors.h"
#include "core/screen/user_action.h"
#include "core/state/provider_container.h"
#include "core/utils/log_categories.h"
#include "core/widgets/snack_host.h"
#include "features/auth/data/pending_changes.h"
#include "features/bookings/data/booking_providers.h"
#include "features/bookings/data/bookings_api.h"
#include "features/dashboard/data/dashboard_providers.h"

#include <QCoro/QCoroSignal>
#include <QCoreApplication>

namespace qv {

namespace {

constexpr int undoWindowMs = 6000;

QString genericFailure() { return genericErrorText(); }


void showStatus(const StatusChange &change, std::optional<BookingStatus> status)
{
    if (change.show)
        change.show(status);
}

void report(const StatusChange &change, const QString &message)
{
    if (change.snacks)
        change.snacks->enqueue(message);
}

QCoro::Task<void> send(StatusChange change);

using detail::StatusChangeProgress;
using Progress = StatusChangeProgress;

// Sends the change once; reverts and reports any failure. A second caller
// waits for the one request to end.
QCoro::Task<void> commit(std::shared_ptr<Progress> progress, StatusChange change)
{
    if (progress->sent) {
        if (!progress->done)
            co_await qCoro(progress.get(), &Progress::finished);
        co_return;
    }
    progress->sent = true;
    co_await send(change);
    progress->done = true;
    emit progress->finished();
}

QCoro::Task<void> send(StatusChange change)
{
    try {
        co_await change.api->updateStatus(change.bookingId, change.code);
        if (change.container)
            invalidateAfterStatusChange(*change.container, change.bookingId);
    } catch (const ApiException &e) {
        showStatus(change, change.previous);
        report(change, e.displayMessage());
    } catch (const std::exception &e) {
        qCWarning(lcBookings) << "Status change failed:" << e.what();
        showStatus(change, change.previous);
        report(change, genericFailure());
        // The service may have taken the change before failing: show what it holds.
        if (change.container)
            invalidateAfterStatusChange(*change.container, change.bookingId);
    } catch (...) {
        qCWarning(lcBookings) << "Status change failed";
        showStatus(change, change.previous);
        report(change, genericFailure());
        if (change.container)
            invalidateAfterStatusChange(*change.container, change.bookingId);
    }
}

// The session is about to change: the change goes now and its window closes.
QCoro::Task<void> sendNow(std::shared_ptr<Progress> progress, StatusChange change, QPointer<SnackHost> snacks,
                          int snack)
{
    // Started first, so the window's own end (below) finds it under way.
    QCoro::Task<void> sending = commit(progress, change);
    if (snacks && snacks->currentId() == snack)
        snacks->hideCurrent();
    co_await std::move(sending);
}

QCoro::Task<void> run(StatusChange change)
{
    showStatus(change, statusForCode(change.code));
    if (!change.snacks) {
        co_await commit(std::make_shared<Progress>(), change);
        co_return;
    }
    // Replacing the snack bar that shows closes an earlier change's window,
    // which sends that change now.
    const QPointer<SnackHost> snacks = change.snacks;
    const int snack = snacks->replaceCurrent(statusChangeMessage(change.code),
                                             QCoreApplication::translate("qv::StatusChange", "Undo"), undoWindowMs);
    auto progress = std::make_shared<Progress>();
    const int pending = PendingChanges::add(
        [progress, change, snacks, snack] { return sendNow(progress, change, snacks, snack); });
    const SnackHost::CloseReason reason = co_await snacks->closed(snack);
    if (reason == SnackHost::Action && !progress->sent) {
        PendingChanges::remove(pending);
        showStatus(change, change.previous);
        co_return;
    }
    // Still registered while it is sent, so a sign-out meanwhile waits for it.
    co_await commit(progress, change);
    PendingChanges::remove(pending);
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
    container.invalidate(appointmentProvider(bookingId));
    container.invalidate(appointmentsProvider);
    container.invalidate(dayAppointmentsProvider);
    container.invalidate(weekBookingCountsProvider);
    container.invalidate(dashboardSummaryProvider);
}

QCoro::Task<void> runStatusChange(StatusChange change)
{
    try {
        co_await run(std::move(change));
    } catch (...) {
        // run() reports its own failures; nothing may escape a detached task.
        qCWarning(lcBookings) << "Status change ended unexpectedly";
    }
}

} // namespace qv
