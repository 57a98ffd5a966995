/*
 * Sends the appointment requests and turns their JSON replies into booking records or per-day
 * counts. A list reply passes through one BookingsReading, so the day offsets and repeated texts
 * found for one booking serve the next; the counts keep only a time reader. Start times and
 * statuses each have a quick path over the raw UTF-8 bytes and a general path for unusual text,
 * and both paths must give the same answer. Changing a rule in one therefore means changing it in
 * the other.
 */
#include "features/bookings/data/bookings_api.h"

#include "core/api/api_client.h"
#include "core/api/api_path.h"
#include "core/errors/errors.h"
#include "core/api/json_reader.h"
#include "core/l10n/app_date_format.h"
#include "core/routing/location.h"
#include "core/routing/route_table.h"
#include "core/theme/app_colors.h"

#include <algorithm>
#include <array>

namespace qv {

namespace {

using boost::json::object;

const std::array<QRgb, 6> &avatarPalette()
{
    // Built once, with the theme in force at first use; records keep the colour they got.
    static const std::array<QRgb, 6> colors = [] {
        using theme::AppColors;
        // The position matters: ids are mapped to colours by index, so reordering the entries
        // recolours existing bookings.
        return std::array<QRgb, 6>{AppColors::teal().rgba(),
                                   AppColors::blue().rgba(),
                                   AppColors::purple().rgba(),
                                   AppColors::orange().rgba(),
                                   0xFFEC4899u,
                                   0xFF0EA5E9u};
    }();
    return colors;
}

} // namespace

namespace {
// Two digits at `at`, or -1.
int digits2(std::string_view t, size_t at)
{
    // Checked before the bytes are read, so callers may pass a position near or past the end and
    // just test for a negative result.
    if (at + 2 > t.size())
        return -1;
    const char a = t[at], b = t[at + 1];
    if (a < '0' || a > '9' || b < '0' || b > '9')
        return -1;
    return (a - '0') * 10 + (b - '0');
}
} // namespace

// The result is stored even when it is none, so a day with a clock change is examined only once
// per reader.
std::optional<int> SalonTimeReader::dayOffset(const QDate &day)
{
    const auto known = m_offsets.constFind(day.toJulianDay());
    if (known != m_offsets.cend())
        return *known;
    const QDateTime first(day, QTime(0, 0));
    const QDateTime last(day, QTime(23, 59, 59, 999));
    std::optional<int> offset;
    // Equal offsets at the first and last millisecond are taken to mean one offset for the whole
    // day.
    if (first.isValid() && last.isValid() && first.offsetFromUtc() == last.offsetFromUtc())
        offset = first.offsetFromUtc();
    m_offsets.insert(day.toJulianDay(), offset);
    return offset;
}

std::optional<QDateTime> SalonTimeReader::read(const std::optional<QString> &text)
{
    if (!text)
        return std::nullopt;
    // Held in a named variable because the view points into its bytes, which must last until the
    // read returns.
    const QByteArray utf8 = text->toUtf8();
    return read(std::string_view(utf8.constData(), size_t(utf8.size())));
}

std::optional<QDateTime> SalonTimeReader::read(std::string_view t)
{
    // The way out for every form not handled by hand; it starts again from the whole text, so
    // nothing parsed so far matters.
    const auto slow = [t] { return parseSalonTime(QString::fromUtf8(t.data(), qsizetype(t.size()))); };
    if (t.empty())
        return std::nullopt;
    // yyyy-MM-ddTHH:mm
    if (t.size() < 16 || t[4] != '-' || t[7] != '-' || t[10] != 'T' || t[13] != ':')
        return slow();
    // The year is read as two pairs and joined below: "2025" gives 20 and 25, then 20 * 100 + 25.
    const int y1 = digits2(t, 0), y2 = digits2(t, 2), month = digits2(t, 5), dayOfMonth = digits2(t, 8);
    const int hour = digits2(t, 11), minute = digits2(t, 14);
    if (y1 < 0 || y2 < 0 || month < 0 || dayOfMonth < 0 || hour < 0 || minute < 0)
        return slow();
    size_t at = 16;
    int second = 0, millisecond = 0;
    if (at < t.size() && t[at] == ':') {
        second = digits2(t, at + 1);
        if (second < 0)
            return slow();
        // Moves past the colon and both digits, from 16 to 19, where a fraction or the zone may
        // begin.
        at += 3;
        if (at < t.size() && t[at] == '.') {
            size_t end = at + 1;
            int taken = 0;
            // Takes at most three digits and skips the rest, so ".123456" becomes 123
            // milliseconds, cut off and not rounded. This also keeps a long fraction from
            // overflowing the int.
            while (end < t.size() && t[end] >= '0' && t[end] <= '9') {
                if (taken < 3) {
                    millisecond = millisecond * 10 + (t[end] - '0');
                    ++taken;
                }
                ++end;
            }
            if (end == at + 1)
                return slow();
            // Scales a short fraction up to milliseconds: ".5" has one digit taken, so 5 becomes
            // 50, then 500.
            while (taken++ < 3)
                millisecond *= 10;
            at = end;
        }
    }
    // What may follow: nothing, "Z", or a sign, two digits, an optional colon and two digits.
    const std::string_view rest = t.substr(at);
    // The size is tested before any index is used: five characters fit "+0200", six fit "+02:00".
    // The zone is only recognised here; its value is never applied to the time.
    const bool zone = rest == "Z"
        || ((rest.size() == 5 || rest.size() == 6) && (rest[0] == '+' || rest[0] == '-') && digits2(rest, 1) >= 0
            && (rest.size() == 5 ? digits2(rest, 3) >= 0 : rest[3] == ':' && digits2(rest, 4) >= 0));
    if (!rest.empty() && !zone)
        return slow();
    // Two digits can reach 99. QTime would be invalid for such values, so the general parser
    // decides about them.
    if (hour > 23 || minute > 59 || second > 59)
        return slow();
    // A well-formed but impossible day, such as 30 February, gives none at once, without the
    // general parser.
    const QDate date(y1 * 100 + y2, month, dayOfMonth);
    if (!date.isValid())
        return std::nullopt;
    const std::optional<int> offset = dayOffset(date);
    if (!offset)
        return slow();
    // The digits stay as written and get the machine's own offset for that day. With the machine
    // at +02:00, "2025-03-14T10:30:00.000000Z" becomes 10:30 at an offset of 7200 seconds, which
    // is 08:30 UTC.
    return QDateTime(date, QTime(hour, minute, second, millisecond), Qt::OffsetFromUTC, *offset);
}

QRgb BookingsApi::paletteColor(quint32 index) { return avatarPalette()[index % 6]; }

QString BookingsApi::bookingPath(const QString &id) { return recordPath(QStringLiteral("/appointments/"), id); }

// The label is tested first, so "in progress" in it wins over whatever the status says. A status
// not named here, "confirmed" included, shows as upcoming when the booking is today and as
// confirmed otherwise.
BookingStatus BookingsApi::statusFrom(const QString &status, const QString &statusLabel, bool isToday)
{
    const QString s = status.toLower();
    if (statusLabel.toLower().contains(QLatin1String("in progress")))
        return BookingStatus::inProgress;
    if (s == QLatin1String("completed"))
        return BookingStatus::completed;
    if (s == QLatin1String("cancelled"))
        return BookingStatus::cancelled;
    if (s == QLatin1String("no_show"))
        return BookingStatus::noShow;
    if (s == QLatin1String("pending"))
        return BookingStatus::upcoming;
    return isToday ? BookingStatus::upcoming : BookingStatus::confirmed;
}

BookingStatus BookingsApi::statusFrom(std::string_view status, std::string_view statusLabel, bool isToday)
{
    // ASCII texts (what the service sends) are lower-cased in place; any
    // other text goes the way of the QString rule.
    const auto ascii = [](std::string_view t) {
        return std::all_of(t.begin(), t.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    };
    // The size limit protects the 32-byte buffer below. The label needs none, as it is searched
    // where it lies. Non-ASCII text must leave here because lower-casing single bytes would not
    // match QString's Unicode rule.
    if (status.size() > 32 || !ascii(status) || !ascii(statusLabel))
        return statusFrom(QString::fromUtf8(status.data(), qsizetype(status.size())),
                          QString::fromUtf8(statusLabel.data(), qsizetype(statusLabel.size())), isToday);
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    constexpr std::string_view inProgress = "in progress";
    // Only the label's side is lower-cased, so the searched phrase itself must stay in lower case.
    const auto found = std::search(statusLabel.begin(), statusLabel.end(), inProgress.begin(), inProgress.end(),
                                   [&lower](char a, char b) { return lower(a) == b; });
    if (found != statusLabel.end())
        return BookingStatus::inProgress;
    char buffer[32];
    std::transform(status.begin(), status.end(), buffer, lower);
    const std::string_view s(buffer, status.size());
    if (s == "completed")
        return BookingStatus::completed;
    if (s == "cancelled")
        return BookingStatus::cancelled;
    if (s == "no_show")
        return BookingStatus::noShow;
    if (s == "pending")
        return BookingStatus::upcoming;
    return isToday ? BookingStatus::upcoming : BookingStatus::confirmed;
}

BookingItem BookingsApi::bookingFromJson(const object &json)
{
    // A single booking has nothing to share, so its caches live for this call only.
    BookingsReading reading;
    return bookingFromJson(json, reading);
}

BookingItem BookingsApi::bookingFromJson(const object &json, BookingsReading &reading)
{
    json::TextCache &texts = reading.texts;
    BookingItem b;
    b.id = json::textFormOf(json, "id");
    const object &client = json::objectOf(json, "client");
    const object &service = json::objectOf(json, "service");
    const object &staff = json::objectOf(json, "staff");
    b.clientName = json::text(client, "name", QStringLiteral("Client"), texts);
    b.serviceName = json::text(service, "name", QStringLiteral("Service"), texts);
    b.staffName = json::text(staff, "name", QStringLiteral("Staff"), texts);
    // An absent label falls back to the plain date, and an absent date to the empty text.
    if (std::optional<QString> label = json::optionalText(json, "date_label", texts))
        b.dateLabel = std::move(*label);
    else
        b.dateLabel = json::text(json, "date", QString(), texts);
    b.time = json::text(json, "time", QString(), texts);
    b.durationLabel = json::text(json, "duration_label", QString(), texts);
    b.priceFormatted = json::text(json, "price_formatted", QStringLiteral("€0"), texts);
    b.isToday = json::isTrue(json, "is_today");
    const std::optional<std::string_view> status = json::optionalUtf8(json, "status");
    const std::optional<std::string_view> statusLabel = json::optionalUtf8(json, "status_label");
    // A missing status counts as "confirmed" and still goes through the rule, so such a booking
    // shows as upcoming when it is today.
    b.status = statusFrom(status.value_or("confirmed"), statusLabel.value_or(std::string_view()), b.isToday);
    const quint32 h = idTextHash(b.id);
    // The same id gives the same pair of colours. The staff colour lies two places further and
    // wraps around: a hash with remainder 5 takes accent 5 and staff colour 1, so the two indexes
    // never coincide.
    b.accent = paletteColor(h % 6);
    b.staffColor = paletteColor(h % 6 + 2);
    b.notes = json::optionalText(json, "notes", texts);
    if (const boost::json::value *start = json.if_contains("starts_at"); start && !start->is_null()) {
        // The strict reader throws on this value, which is what keeps get_string below from being
        // called on anything but a string.
        if (!start->is_string())
            (void)json::text(json, "starts_at"); // the reader's own type error
        const boost::json::string &text = start->get_string();
        b.startsAt = reading.times.read(std::string_view(text.data(), text.size()));
    }
    // The booking's own duration comes first, then the service's, then 45 minutes.
    if (std::optional<int> minutes = json::optionalCount(json, "duration_minutes"))
        b.durationMinutes = *minutes;
    else
        b.durationMinutes = json::count(service, "duration_minutes", 45);
    return b;
}

QList<BookingItem> BookingsApi::bookingsFromReply(const object &reply)
{
    const boost::json::array &data = json::arrayOf(reply, "data");
    QList<BookingItem> bookings;
    bookings.reserve(qsizetype(data.size()));
    // Shared by all the elements; declared inside the loop it would lose the offsets and texts
    // after each booking.
    BookingsReading reading;
    for (const boost::json::value &element : data)
        bookings.append(bookingFromJson(json::asObject(element, "booking"), reading));
    return bookings;
}

DayCounts BookingsApi::countsFromReply(const object &reply)
{
    DayCounts counts;
    SalonTimeReader times;
    for (const boost::json::value &element : json::arrayOf(reply, "data")) {
        if (!element.is_object())
            continue;
        const object &o = element.get_object();
        const QString status = json::text(o, "status").toLower();
        // These bookings no longer take up the day. The comparison is on the lower-cased code, so
        // the service's letter case does not matter.
        if (status == QLatin1String("cancelled") || status == QLatin1String("no_show"))
            continue;
        // A booking without a readable start belongs to no day and is left out of the counts.
        const std::optional<QDateTime> start = times.read(json::optionalText(o, "starts_at"));
        if (!start)
            continue;
        // The start already carries the machine's offset, so going to local time keeps the salon's
        // date as the service wrote it.
        const QString key = dayKey(start->toLocalTime().date());
        // A linear search is enough for the few days of a week and keeps the days in the order
        // they first occur.
        auto it = std::find_if(counts.begin(), counts.end(), [&key](const auto &entry) { return entry.first == key; });
        if (it == counts.end())
            counts.append({key, 1});
        else
            ++it->second;
    }
    return counts;
}

object BookingsApi::createBody(const NewBookingRequest &request)
{
    object body;
    body["service_id"] = request.serviceId;
    body["staff_id"] = request.staffId;
    // Day and time are written separately and joined as text, without a zone: 14 March 2025 at
    // 10:30 gives "2025-03-14T10:30:00.000". Going through a local QDateTime could shift a time
    // that the machine's clock skips.
    const QString start = request.day.toString(QStringLiteral("yyyy-MM-dd")) + QLatin1Char('T')
        + request.time.toString(QStringLiteral("HH:mm:ss.zzz"));
    body["starts_at"] = json::fromQString(start);
    if (request.clientId)
        body["client_id"] = *request.clientId;
    if (request.clientName)
        body["client_name"] = json::fromQString(*request.clientName);
    // An empty e-mail, phone or note is left out of the body instead of being sent as an empty
    // text, while a name is sent whenever it is set.
    if (request.clientEmail && !request.clientEmail->isEmpty())
        body["client_email"] = json::fromQString(*request.clientEmail);
    if (request.clientPhone && !request.clientPhone->isEmpty())
        body["client_phone"] = json::fromQString(*request.clientPhone);
    if (!request.notes.isEmpty())
        body["notes"] = json::fromQString(request.notes);
    return body;
}

// The arguments are taken by value because a coroutine keeps its parameters in its frame; a
// reference could dangle once the call is suspended.
QCoro::Task<QList<BookingItem>> BookingsApi::list(QString filter, std::optional<QString> from, std::optional<QString> to) const
{
    QueryParams query{{QStringLiteral("filter"), filter}};
    // Each bound is added on its own, so a range may be open at either end.
    if (from)
        query.append({QStringLiteral("from"), *from});
    if (to)
        query.append({QStringLiteral("to"), *to});
    const object reply = co_await m_client->get(QStringLiteral("/appointments"), query);
    co_return bookingsFromReply(reply);
}

QCoro::Task<BookingItem> BookingsApi::show(QString id) const
{
    // Built before the request, so an id that must not be sent throws here and nothing goes out.
    const QString path = bookingPath(id);
    const object reply = co_await m_client->get(path);
    co_return bookingFromJson(json::dataObject(reply));
}

QCoro::Task<void> BookingsApi::create(NewBookingRequest request, QString idempotencyKey) const
{
    // A local of the coroutine, so the body stays alive until the post has finished.
    const object body = createBody(request);
    co_await m_client->post(QStringLiteral("/appointments"), body, idempotencyKey);
}

QCoro::Task<void> BookingsApi::updateStatus(QString id, QString code) const
{
    // The suffix is added after the id has been encoded, so a slash inside an id cannot change
    // which path is addressed.
    const QString path = bookingPath(id) + QStringLiteral("/status");
    object body;
    body["status"] = json::fromQString(code);
    co_await m_client->patch(path, body);
}

QCoro::Task<DayCounts> BookingsApi::countsByDay(QString from, QString to) const
{
    // Asks for every status in the range; countsFromReply then drops the cancelled and no-show
    // bookings.
    const QueryParams query{
        {QStringLiteral("filter"), QStringLiteral("all")}, {QStringLiteral("from"), from}, {QStringLiteral("to"), to}};
    const object reply = co_await m_client->get(QStringLiteral("/appointments"), query);
    co_return countsFromReply(reply);
}

} // namespace qv
