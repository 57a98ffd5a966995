#pragma once
// The "/appointments" resource.
//
// Readers are strict (core/api/json_reader.h): a member of the wrong JSON kind
// fails the whole reply with TypeError, a number out of range with
// FormatError. Writes that the service accepted (2xx) are successes whatever
// else their reply holds: nothing of it is read.

#include "core/api/json_reader.h"
#include "features/bookings/data/booking_models.h"

#include <QCoro/QCoroTask>
#include <QDate>
#include <QTime>
#include <QHash>
#include <QList>
#include <QString>

#include <boost/json.hpp>

#include <memory>
#include <optional>
#include <string_view>

namespace qv {

class ApiClient;

// Reads the service's start times as parseSalonTime does (the salon's wall
// clock, a trailing "Z" or offset dropped), quickly: a whole list of bookings
// holds thousands, and a local time built afresh asks the system's zone
// rules each time. The service's own form ("2025-03-14T10:30:00.000000Z") is
// read by hand, with the machine's UTC offset worked out once per day when
// it does not change during that day; any other text, and any day with a
// clock change, goes through parseSalonTime itself. The digits (date(),
// time()) and the instant are always parseSalonTime's.
class SalonTimeReader {
public:
    std::optional<QDateTime> read(const std::optional<QString> &text);
    std::optional<QDateTime> read(std::string_view text);

private:
    // The UTC offset of a whole day, or none when the clocks change on it.
    std::optional<int> dayOffset(const QDate &day);
    QHash<qint64, std::optional<int>> m_offsets;
};

// What reading one list of bookings carries from one booking to the next:
// the start times' day offsets and the texts that repeat (names, labels,
// money texts), so equal texts share one string.
struct BookingsReading {
    SalonTimeReader times;
    json::TextCache texts;
};

// What the new-booking form sends.
struct NewBookingRequest {
    qint64 serviceId = 0;
    qint64 staffId = 0;
    // The start as the salon's wall-clock day and time (kept apart, so a time
    // in a daylight-saving gap is sent as chosen).
    QDate day;
    QTime time;
    std::optional<qint64> clientId;
    std::optional<QString> clientName;
    std::optional<QString> clientEmail;
    std::optional<QString> clientPhone;
    QString notes;

    bool operator==(const NewBookingRequest &) const = default;
};

class BookingsApi {
public:
    explicit BookingsApi(std::shared_ptr<ApiClient> client) : m_client(std::move(client)) {}

    // GET "/appointments" with "filter" (and "from", "to" day keys when given), in the service's order.
    QCoro::Task<QList<BookingItem>> list(QString filter, std::optional<QString> from = std::nullopt,
                                         std::optional<QString> to = std::nullopt) const;
    // GET "/appointments/<id>". An empty id or "null" is never sent (StateError).
    QCoro::Task<BookingItem> show(QString id) const;
    // POST "/appointments" with the key in "Idempotency-Key".
    QCoro::Task<void> create(NewBookingRequest request, QString idempotencyKey) const;
    // PATCH "/appointments/<id>/status" with {"status": code}.
    QCoro::Task<void> updateStatus(QString id, QString code) const;
    // Bookings per start day between two day keys, cancelled and no-show left out.
    QCoro::Task<DayCounts> countsByDay(QString from, QString to) const;

    static BookingItem bookingFromJson(const boost::json::object &json);
    static BookingItem bookingFromJson(const boost::json::object &json, BookingsReading &reading);
    // A list reply's "data": an array of booking objects (missing or null: none).
    static QList<BookingItem> bookingsFromReply(const boost::json::object &reply);
    // A list reply's "data" counted per start day; elements that are not objects are skipped.
    static DayCounts countsFromReply(const boost::json::object &reply);
    // The POST body, members in the order the service documents.
    static boost::json::object createBody(const NewBookingRequest &request);
    // The status a reply's "status", "status_label" and "is_today" give.
    static BookingStatus statusFrom(const QString &status, const QString &statusLabel, bool isToday);
    // The same from the reply's UTF-8 bytes.
    static BookingStatus statusFrom(std::string_view status, std::string_view statusLabel, bool isToday);
    // The six avatar colours (teal, blue, purple, orange, pink, sky), fixed at
    // first use with the theme in force then; clients share them.
    static QRgb paletteColor(quint32 index);

    // "/appointments/" + the id as one percent-encoded segment; StateError for
    // an id that must not be sent.
    static QString bookingPath(const QString &id);

private:
    std::shared_ptr<ApiClient> m_client;
};

} // namespace qv
