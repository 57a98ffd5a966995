/*
 * Checks the booking form and turns it into a request. clientReady() and canSave() only test that
 * the choices are present; request() is stricter, parses the slot text and the ids, and throws
 * FormatError when one does not fit. The mode decides which client fields are sent.
 */
#include "features/bookings/application/new_booking_draft.h"

#include "core/errors/errors.h"

namespace qv {

namespace {
// A missing id and a non-numeric one fail alike, since ok turns true only on a full parse: "42"
// gives 42, while "a42" or no id throws.
qint64 decimalId(const std::optional<QString> &id, const char *what)
{
    bool ok = false;
    const qint64 value = id ? id->toLongLong(&ok, 10) : 0;
    if (!ok)
        throw FormatError(QStringLiteral("The chosen %1 has no numeric id").arg(QLatin1String(what)));
    return value;
}
} // namespace

const QStringList &NewBookingDraft::timeSlots()
{
    // The slots are not evenly spaced (12:00 is followed by 14:00, 15:00 by 16:00), so they cannot
    // be computed from a fixed step.
    static const QStringList list = {QStringLiteral("09:00"), QStringLiteral("09:30"), QStringLiteral("10:00"),
                                     QStringLiteral("10:30"), QStringLiteral("11:00"), QStringLiteral("11:30"),
                                     QStringLiteral("12:00"), QStringLiteral("14:00"), QStringLiteral("14:30"),
                                     QStringLiteral("15:00"), QStringLiteral("16:00"), QStringLiteral("17:00")};
    return list;
}

bool NewBookingDraft::clientReady() const
{
    if (mode == ClientMode::newClient)
        return !name.trimmed().isEmpty();
    return clientId.has_value();
}

bool NewBookingDraft::canSave(bool saving) const
{
    return clientReady() && serviceId.has_value() && staffId.has_value() && !saving;
}

void NewBookingDraft::setMode(ClientMode newMode)
{
    mode = newMode;
    // Drops what was entered for the other mode; setting the current mode again keeps its own
    // fields.
    if (newMode == ClientMode::newClient) {
        clientId.reset();
    } else {
        name.clear();
        phone.clear();
        email.clear();
    }
}

NewBookingRequest NewBookingDraft::request() const
{
    const QStringList parts = slot.split(QLatin1Char(':'));
    bool hoursOk = false, minutesOk = false;
    // value() yields an empty string for a missing part, so "0900" reaches the check below instead
    // of reading out of range. "09:30" gives 9 and 30; "25:00" parses but is no valid QTime and
    // throws.
    const int hours = parts.value(0).toInt(&hoursOk);
    const int minutes = parts.value(1).toInt(&minutesOk);
    const QTime time(hours, minutes);
    if (parts.size() != 2 || !hoursOk || !minutesOk || !time.isValid() || !date.isValid())
        throw FormatError(QStringLiteral("Not a time slot: ") + slot);

    NewBookingRequest r;
    r.serviceId = decimalId(serviceId, "service");
    r.staffId = decimalId(staffId, "staff member");
    r.day = date;
    r.time = time;
    if (mode == ClientMode::existing) {
        r.clientId = decimalId(clientId, "client");
    } else {
        r.clientName = name.trimmed();
        r.clientEmail = email.trimmed();
        r.clientPhone = phone.trimmed();
    }
    r.notes = notes.trimmed();
    return r;
}

} // namespace qv
