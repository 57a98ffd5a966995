#pragma once
// What the new-booking form holds, the rules of its create button, and the
// request it sends, with an idempotency key that follows the request: kept
// while what would be sent stays the same (a retry after a failure), renewed
// as soon as it changes (a service must never see one key with two bodies).

#include "core/api/idempotency_key.h"
#include "features/bookings/data/bookings_api.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>

namespace qv {

enum class ClientMode { existing, newClient };

struct NewBookingDraft {
    ClientMode mode = ClientMode::existing;
    std::optional<QString> clientId;
    std::optional<QString> serviceId;
    std::optional<QString> staffId;
    QDate date;
    QString slot = QStringLiteral("10:00");
    QString notes;
    QString name;
    QString phone;
    QString email;

    // The twelve bookable slots, in order.
    static const QStringList &timeSlots();
    // The first and last day the date picker offers, around `today`.
    static QDate firstDay(const QDate &today) { return today.addDays(-1); }
    static QDate lastDay(const QDate &today) { return today.addDays(180); }

    // New client: a full name with a non-blank character; existing: a client chosen.
    bool clientReady() const;
    // The client, a service and a staff member chosen, and nothing in flight.
    bool canSave(bool saving) const;
    // "New client" forgets the chosen client; "Existing" empties the name,
    // phone and e-mail (and does not bring a client back).
    void setMode(ClientMode newMode);

    // The request to send: ids read as decimal whole numbers (FormatError for
    // one that is not), the slot on the chosen day, trimmed texts.
    NewBookingRequest request() const;
};

} // namespace qv
