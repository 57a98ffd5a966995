#pragma once
// The controller of one booking's detail: the booking as loaded, with the
// status a change shows at once (statusOverride) until the lists catch up,
// and the three changes of an open booking.

#include "core/screen/screen_controller.h"
#include "core/state/provider_watcher.h"
#include "features/bookings/data/booking_models.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace qv {

class BookingDetailController : public qv::ScreenController {
    Q_OBJECT
    QML_ELEMENT
    // The path's id; set by the route before the screen completes.
    Q_PROPERTY(QString bookingId READ bookingId WRITE setBookingId NOTIFY bookingIdChanged)
    // Loading / Error / Content of the booking; retry().
    Q_PROPERTY(qv::state::ProviderWatcher *booking READ booking CONSTANT)
    // The booking as shown (the loaded one, with the override's status).
    Q_PROPERTY(QString clientName READ clientName NOTIFY shownChanged)
    Q_PROPERTY(QString clientInitials READ clientInitials NOTIFY shownChanged)
    Q_PROPERTY(QColor accent READ accent NOTIFY shownChanged)
    Q_PROPERTY(QString priceFormatted READ priceFormatted NOTIFY shownChanged)
    Q_PROPERTY(QString statusLabel READ statusLabel NOTIFY shownChanged)
    Q_PROPERTY(QColor statusBackground READ statusBackground NOTIFY shownChanged)
    Q_PROPERTY(QColor statusForeground READ statusForeground NOTIFY shownChanged)
    Q_PROPERTY(QString serviceName READ serviceName NOTIFY shownChanged)
    Q_PROPERTY(QString staffName READ staffName NOTIFY shownChanged)
    // The date label in the language in force, " · ", the time.
    Q_PROPERTY(QString whenText READ whenText NOTIFY shownChanged)
    Q_PROPERTY(QString durationLabel READ durationLabel NOTIFY shownChanged)
    // The "Note" row shows only for a note that is present and not empty.
    Q_PROPERTY(bool hasNote READ hasNote NOTIFY shownChanged)
    Q_PROPERTY(QString note READ note NOTIFY shownChanged)
    // The shown status is open: the actions show.
    Q_PROPERTY(bool isOpen READ isOpen NOTIFY shownChanged)

public:
    explicit BookingDetailController(QObject *parent = nullptr);
    ~BookingDetailController() override;

    QString bookingId() const { return m_id; }
    void setBookingId(const QString &id);
    state::ProviderWatcher *booking() { return &m_booking; }

    // The booking as shown, when one has loaded.
    std::optional<BookingItem> shown() const;
    std::optional<BookingStatus> statusOverride() const { return m_override; }

    QString clientName() const { return field(&BookingItem::clientName); }
    QString clientInitials() const;
    QColor accent() const;
    QString priceFormatted() const { return field(&BookingItem::priceFormatted); }
    QString statusLabel() const;
    QColor statusBackground() const;
    QColor statusForeground() const;
    QString serviceName() const { return field(&BookingItem::serviceName); }
    QString staffName() const { return field(&BookingItem::staffName); }
    QString whenText() const;
    QString durationLabel() const { return field(&BookingItem::durationLabel); }
    bool hasNote() const;
    QString note() const;
    bool isOpen() const;

    // The changes of an open booking ("completed", "no_show", "cancelled").
    Q_INVOKABLE void markCompleted();
    Q_INVOKABLE void markNoShow();
    Q_INVOKABLE void cancelBooking();
    // The app bar's back action.
    Q_INVOKABLE void back();

signals:
    void bookingIdChanged();
    void shownChanged();

protected:
    void start() override;
    void retranslate() override { emit shownChanged(); }

private:
    QString field(QString BookingItem::*member) const;
    void setStatus(const QString &code);
    void setOverride(std::optional<BookingStatus> status);

    QString m_id;
    state::ProviderWatcher m_booking;
    std::optional<BookingItem> m_loaded;
    std::optional<BookingStatus> m_override;
};

} // namespace qv
