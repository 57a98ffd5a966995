/*
 * Turns one loaded booking into the texts, colours and flags a detail screen binds to, and sends
 * off its status changes. The provider fills m_loaded, a status change sets m_override, and the
 * getters work from these when read, so emitting shownChanged is enough to refresh them. Nothing
 * loads until start() runs, and an id set after that watches again.
 */
#include "booking_detail_controller.h"

#include "core/errors/errors.h"
#include "core/l10n/app_date_format.h"
#include "core/routing/router.h"
#include "core/theme/app_colors.h"
#include "core/utils/detached.h"
#include "core/utils/log_categories.h"
#include "core/widgets/snack_host.h"
#include "features/bookings/application/status_change.h"
#include "features/bookings/data/booking_providers.h"

namespace qv {

BookingDetailController::BookingDetailController(QObject *parent) : ScreenController(parent)
{
    // Signal to signal: the colour getters ask for their colours when called, so announcing a
    // change makes bindings fetch the new ones.
    connect(theme::AppColors::instance(), &theme::AppColors::paletteChanged, this, &BookingDetailController::shownChanged);
}

BookingDetailController::~BookingDetailController() = default;

void BookingDetailController::setBookingId(const QString &id)
{
    if (m_id == id)
        return;
    m_id = id;
    emit bookingIdChanged();
    // Before the start the id is only stored for start() to use; afterwards the watch has to move
    // to the new booking.
    if (isStarted())
        start();
}

void BookingDetailController::start()
{
    m_booking.watch(container(), appointmentProvider(m_id), [this](const BookingItem *booking) {
        // A copy is kept, so the getters don't depend on how long the pointer stays valid. Null
        // drops the old booking, and the getters fall back to blanks and muted colours.
        m_loaded = booking ? std::optional<BookingItem>(*booking) : std::nullopt;
        emit shownChanged();
    });
}

std::optional<BookingItem> BookingDetailController::shown() const
{
    if (!m_loaded)
        return std::nullopt;
    return m_override ? m_loaded->copyWithStatus(*m_override) : *m_loaded;
}

QString BookingDetailController::field(QString BookingItem::*member) const
{
    return m_loaded ? (*m_loaded).*member : QString();
}

QString BookingDetailController::clientInitials() const { return m_loaded ? m_loaded->clientInitials() : QString(); }
QColor BookingDetailController::accent() const
{
    return m_loaded ? QColor::fromRgba(m_loaded->accent) : theme::AppColors::muted();
}

QString BookingDetailController::statusLabel() const
{
    const auto b = shown();
    return b ? bookingStatusLabel(b->status) : QString();
}

QColor BookingDetailController::statusBackground() const
{
    const auto b = shown();
    return b ? b->statusColors().first : theme::AppColors::muted();
}

QColor BookingDetailController::statusForeground() const
{
    const auto b = shown();
    return b ? b->statusColors().second : theme::AppColors::textMuted();
}

QString BookingDetailController::whenText() const
{
    if (!m_loaded)
        return {};
    return mockRelativeDateLabel(m_loaded->dateLabel) + QStringLiteral(" · ") + m_loaded->time;
}

bool BookingDetailController::hasNote() const { return m_loaded && m_loaded->notes && !m_loaded->notes->isEmpty(); }
QString BookingDetailController::note() const { return hasNote() ? *m_loaded->notes : QString(); }

bool BookingDetailController::isOpen() const
{
    const auto b = shown();
    return b && isOpenStatus(b->status);
}

void BookingDetailController::setOverride(std::optional<BookingStatus> status)
{
    // None is a value here too: it removes the override, and the loaded status shows again.
    // Setting what is already there emits nothing.
    if (m_override == status)
        return;
    m_override = status;
    emit shownChanged();
}

void BookingDetailController::markCompleted() { setStatus(statusCode::completed); }
void BookingDetailController::markNoShow() { setStatus(statusCode::noShow); }
void BookingDetailController::cancelBooking() { setStatus(statusCode::cancelled); }

void BookingDetailController::back() { goBack(); }

void BookingDetailController::setStatus(const QString &code)
{
    // Only an open booking changes; a second tap before the screen redraws does nothing.
    if (!isOpen())
        return;
    try {
        StatusChange change;
        change.api = container().read(bookingsApiProvider);
        change.container = &container();
        change.snacks = SnackHost::instance();
        change.bookingId = m_id;
        change.code = code;
        // The override before this change, which may be none; it has to be read before show can
        // replace it.
        change.previous = m_override;
        // The callback may outlive this controller: the pointer turns null on destruction, and the
        // call then does nothing.
        QPointer<BookingDetailController> self(this);
        change.show = [self](std::optional<BookingStatus> status) {
            if (self)
                self->setOverride(status);
        };
        detach(runStatusChange(std::move(change)), "Booking status change");
    } catch (...) {
        // Reached when building or handing over the change throws; the details go to the log and
        // the user gets a general message.
        qCWarning(lcBookings).noquote() << "A status change could not start:" << errorText(std::current_exception());
        SnackHost::instance()->enqueue(genericErrorText());
    }
}

} // namespace qv
