// The fake service's appointment and client endpoints, answered from the seed.
//
// Creations honour "Idempotency-Key": a key seen before with the same body
// answers the first success again without creating anything; the same key
// with another body is refused (409), as a careful service would. Failures
// are not remembered, so a corrected retry with a new key goes through.

#include "core/api/json_reader.h"
#include "fake_service.h"

#include <QHash>
#include <QLocale>

#include <algorithm>
#include <memory>

namespace qv::test {

namespace {

// Answers list, detail, status change and creation requests for appointments, and list, detail and
// creation requests for clients. The two register functions install lambdas that look records up
// in the service's FakeSeed, change it in place where needed, and pass the result to bookingJson()
// or clientJson(), which add related records and derived labels. Creations run inside
// idempotent(), which may answer from a ReplayBook without touching the seed. Bookings must stay
// sorted by start time: the list handler reverses that order and the creation handler finds its
// insertion point by it.
boost::json::string js(const QString &s) { return json::fromQString(s); }
// Optional text goes out as JSON null when it is empty, so a reader never sees "" for these
// members.
boost::json::value jsOrNull(const QString &s)
{
    if (s.isEmpty())
        return nullptr;
    return js(s);
}

// Picks the shortest form that loses nothing: 45 gives "45 min", 120 gives "2h" and 90 gives "1h
// 30m".
QString durationLabel(int minutes)
{
    if (minutes < 60)
        return QStringLiteral("%1 min").arg(minutes);
    if (minutes % 60 == 0)
        return QStringLiteral("%1h").arg(minutes / 60);
    return QStringLiteral("%1h %2m").arg(minutes / 60).arg(minutes % 60);
}

// Names the three days around today and writes other dates out, such as "Wed 5 Mar". The English
// locale is fixed so that the text does not change with the machine's settings.
QString relativeLabel(const QDate &date, const QDate &today)
{
    // Signed distance: positive when the date lies after today, negative when it lies before.
    const qint64 days = today.daysTo(date);
    if (days == 0)
        return QStringLiteral("Today");
    if (days == 1)
        return QStringLiteral("Tomorrow");
    if (days == -1)
        return QStringLiteral("Yesterday");
    return QLocale(QLocale::English).toString(date, QStringLiteral("ddd d MMM"));
}

// Pending and confirmed are the two states a booking can still leave; the status endpoint treats
// the others as closed.
bool isOpen(const SeedBooking &b) { return b.status == bookingStatus::pending || b.status == bookingStatus::confirmed; }

// The start counts and the end does not: a 45-minute booking at 10:00 is in progress at 10:00 but
// no longer at 10:45. A closed booking is not in progress even inside its time slot.
bool inProgress(const SeedBooking &b, const QDateTime &now)
{
    return isOpen(b) && b.startsAt <= now && now < b.startsAt.addSecs(qint64(b.durationMinutes) * 60);
}

QString statusLabel(const SeedBooking &b, const QDateTime &now)
{
    // Must come first, because a booking in progress still has the status pending or confirmed and
    // would otherwise get that label.
    if (inProgress(b, now))
        return QStringLiteral("In progress");
    if (b.status == bookingStatus::pending)
        return QStringLiteral("Pending");
    if (b.status == bookingStatus::completed)
        return QStringLiteral("Completed");
    if (b.status == bookingStatus::cancelled)
        return QStringLiteral("Cancelled");
    if (b.status == bookingStatus::noShow)
        return QStringLiteral("No show");
    // Also the answer for a status that none of the tests above knows.
    return QStringLiteral("Confirmed");
}

// A salon time as the service writes it: its wall-clock digits with a "Z".
QString serviceTime(const QDateTime &t) { return t.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.000000")) + QLatin1Char('Z'); }

// Builds the one shape that the list, detail, status and creation replies share. Labels are worked
// out against seed.now, not the machine's clock, so the same seed gives the same text on any day.
boost::json::object bookingJson(const FakeSeed &seed, const SeedBooking &b)
{
    // The three lookups can come back null. The ids are still sent then, with an empty name, a
    // null phone and a service length of 0.
    const SeedClient *client = seed.client(b.clientId);
    const SeedService *service = seed.service(b.serviceId);
    const SeedStaff *staff = seed.staffMember(b.staffId);
    const QDate today = seed.now.date();
    boost::json::object o;
    o["id"] = b.id;
    o["client"] = boost::json::object{{"id", b.clientId},
                                      {"name", js(client ? client->name : QString())},
                                      {"phone", jsOrNull(client ? client->phone : QString())}};
    o["service"] = boost::json::object{{"id", b.serviceId},
                                       {"name", js(service ? service->name : QString())},
                                       {"duration_minutes", service ? service->durationMinutes : 0}};
    o["staff"] = boost::json::object{{"id", b.staffId}, {"name", js(staff ? staff->name : QString())}};
    o["date"] = js(b.startsAt.date().toString(Qt::ISODate));
    o["date_label"] = js(relativeLabel(b.startsAt.date(), today));
    o["time"] = js(b.startsAt.toString(QStringLiteral("HH:mm")));
    o["starts_at"] = js(serviceTime(b.startsAt));
    // The booking's own length, which can differ from the service's duration_minutes sent above.
    o["duration_minutes"] = b.durationMinutes;
    o["duration_label"] = js(durationLabel(b.durationMinutes));
    o["price_formatted"] = js(FakeSeed::money(b.priceCents));
    o["status"] = js(b.status);
    o["status_label"] = js(statusLabel(b, seed.now));
    o["is_today"] = b.startsAt.date() == today;
    o["is_paid"] = b.paid;
    o["notes"] = jsOrNull(b.notes);
    return o;
}

// Totals worked out from the bookings for each reply and not stored on the client, so a status
// change shows in the next client reply. lastVisit stays invalid while no completed booking has
// been found.
struct ClientFigures {
    int visits = 0;
    QDateTime lastVisit;
    qint64 spentCents = 0;
};

// Scans the whole booking list for one client. Completed bookings count as visits, but money
// counts only when it was paid: completed bookings of 3000 and 4500 cents, the second unpaid, give
// 2 visits and 3000 cents.
ClientFigures figuresOf(const FakeSeed &seed, int clientId)
{
    ClientFigures f;
    for (const SeedBooking &b : seed.bookings) {
        if (b.clientId != clientId || b.status != bookingStatus::completed)
            continue;
        ++f.visits;
        // The validity test lets the first match in; after that the latest start wins, whatever
        // order the list has.
        if (!f.lastVisit.isValid() || b.startsAt > f.lastVisit)
            f.lastVisit = b.startsAt;
        if (b.paid)
            f.spentCents += b.priceCents;
    }
    return f;
}

boost::json::object clientJson(const FakeSeed &seed, const SeedClient &c)
{
    const ClientFigures f = figuresOf(seed, c.id);
    return boost::json::object{
        {"id", c.id},
        {"name", js(c.name)},
        {"phone", jsOrNull(c.phone)},
        {"email", jsOrNull(c.email)},
        {"visits", f.visits},
        {"last_visit", f.lastVisit.isValid() ? boost::json::value(js(serviceTime(f.lastVisit))) : boost::json::value(nullptr)},
        {"spent_formatted", js(FakeSeed::money(f.spentCents))},
        {"notes", jsOrNull(c.notes)},
        {"created_at", js(c.createdOn.toString(Qt::ISODate))}};
}

// Wraps a successful result in the "data" member that readers of these endpoints look under.
// Creations pass 201 as the status.
FakeResponse dataReply(boost::json::value data, int status = 200)
{
    return FakeResponse::json(boost::json::object{{"data", std::move(data)}}, status);
}

// Sends the same message twice, as the general error and under the named field, so a form can show
// it next to the right input.
FakeResponse fieldError(const char *field, const QString &message)
{
    return FakeResponse::error(422, message, FieldErrors{{QString::fromLatin1(field), {message}}});
}

// A whole JSON number that fits an int, else none.
std::optional<int> wholeNumber(const boost::json::object &body, const char *key)
{
    // A missing member and one of the wrong kind both end as none. A caller that must tell them
    // apart has to test for the member first, as the creation handler does with client_id.
    const boost::json::value *v = body.if_contains(key);
    if (!v)
        return std::nullopt;
    // Negative numbers are refused too, and the range is checked before the cast narrows 64 bits
    // to int: 2147483647 passes, 2147483648 gives none. A number written as 3.0 is held as a
    // double and gives none as well.
    if (v->is_int64() && v->get_int64() >= 0 && v->get_int64() <= std::numeric_limits<int>::max())
        return int(v->get_int64());
    if (v->is_uint64() && v->get_uint64() <= std::uint64_t(std::numeric_limits<int>::max()))
        return int(v->get_uint64());
    return std::nullopt;
}

// A missing member and one that is not a string both read as empty text, so callers need a single
// check for "not given".
QString textMember(const boost::json::object &body, const char *key)
{
    const boost::json::value *v = body.if_contains(key);
    return (v && v->is_string()) ? json::toQString(v->get_string()) : QString();
}

bool looksLikeEmail(const QString &text)
{
    const qsizetype at = text.indexOf(QLatin1Char('@'));
    return at > 0 && text.indexOf(QLatin1Char('.'), at) > at + 1 && !text.contains(QLatin1Char(' '));
}

// Successful creations by idempotency key: the body they came with and the reply.
struct Replay {
    // The raw bytes as received. The comparison is byte by byte, so the same JSON with other
    // spacing or member order counts as a different body.
    QByteArray body;
    FakeResponse response;
};
using ReplayBook = QHash<QByteArray, Replay>;

// Answers a creation through its idempotency key.
FakeResponse idempotent(ReplayBook &book, const RecordedRequest &request, const std::function<FakeResponse()> &create)
{
    // Without a key the request is simply carried out, and sending it twice creates two records.
    const QByteArray key = request.header("Idempotency-Key");
    if (!key.isEmpty()) {
        const auto it = book.constFind(key);
        if (it != book.cend()) {
            // The body is compared before anything is replayed, so a reused key can neither create
            // a second record nor return a reply that belongs to another request.
            if (it->body != request.body)
                return FakeResponse::error(409,
                                           QStringLiteral("This idempotency key was already used with a different request."));
            // The stored reply is a snapshot: it shows the record as it was at creation, even if
            // its status has changed since.
            return it->response;
        }
    }
    // create() does its own validation and changes the seed before it returns, so it must not run
    // on the replay path above.
    FakeResponse response = create();
    // Only 2xx replies are kept. After a failure the key is still free, so a retry with the same
    // key runs create() again.
    if (!key.isEmpty() && response.status >= 200 && response.status <= 299)
        book.insert(key, Replay{request.body, response});
    return response;
}

// One more than the highest id in use. The list is ordered by start and not by id, so the last
// element is no shortcut: ids 4, 9, 7 give 10. An empty list gives 1.
int nextId(const QList<SeedBooking> &list)
{
    int id = 0;
    for (const SeedBooking &b : list)
        id = std::max(id, b.id);
    return id + 1;
}

// Same rule as nextId(), for the client list.
int nextClientId(const QList<SeedClient> &list)
{
    int id = 0;
    for (const SeedClient &c : list)
        id = std::max(id, c.id);
    return id + 1;
}

} // namespace

// Installs the four appointment routes. The handlers keep a plain pointer to the service, so it
// must be alive whenever one of them runs.
void registerBookingEndpoints(FakeService &service)
{
    FakeService *svc = &service;
    // Held by shared pointer so that copies of the creation handler use one book, which lives as
    // long as they do. Clients have a book of their own, so a key used there does not clash with
    // one used here.
    auto replays = std::make_shared<ReplayBook>();

    service.route("GET", QStringLiteral("/appointments"), [svc](const RecordedRequest &request, const QStringList &) {
        const FakeSeed &seed = svc->seed();
        const QString filter = request.queryValue(QStringLiteral("filter"));
        static const QStringList filters = {QStringLiteral("all"), QStringLiteral("today"), QStringLiteral("upcoming"),
                                            QStringLiteral("completed"), QStringLiteral("cancelled")};
        // The filter is required in effect: empty text is not in the list and is refused like an
        // unknown word.
        if (!filters.contains(filter))
            return fieldError("filter", QStringLiteral("The selected filter is invalid."));
        // An invalid QDate stands for "no bound on this side", so either end may be left out.
        QDate from, to;
        for (const char *key : {"from", "to"}) {
            const QString text = request.queryValue(QString::fromLatin1(key));
            if (text.isEmpty())
                continue;
            const QDate date = QDate::fromString(text, Qt::ISODate);
            if (!date.isValid())
                return fieldError(key, QStringLiteral("The %1 field must be a valid date.").arg(QLatin1String(key)));
            (qstrcmp(key, "from") == 0 ? from : to) = date;
        }
        const QDate today = seed.now.date();
        QList<const SeedBooking *> picked;
        for (const SeedBooking &b : seed.bookings) {
            const QDate day = b.startsAt.date();
            // Both bounds are inclusive and compare calendar days, so from and to on the same date
            // select that whole day.
            if ((from.isValid() && day < from) || (to.isValid() && day > to))
                continue;
            // Stays true for "all", which has no branch below. "upcoming" compares the end with
            // now, so a booking that has started but not finished is still listed.
            bool keep = true;
            if (filter == QLatin1String("today"))
                keep = day == today;
            else if (filter == QLatin1String("upcoming"))
                keep = isOpen(b) && b.startsAt.addSecs(qint64(b.durationMinutes) * 60) > seed.now;
            else if (filter == QLatin1String("completed"))
                keep = b.status == bookingStatus::completed;
            else if (filter == QLatin1String("cancelled"))
                keep = b.status == bookingStatus::cancelled;
            // Points into the seed's own list, which is safe to hold only because this handler
            // does not change that list.
            if (keep)
                picked << &b;
        }
        // The seed is sorted by start; history-like filters come newest first.
        if (filter == QLatin1String("all") || filter == QLatin1String("completed") || filter == QLatin1String("cancelled"))
            std::reverse(picked.begin(), picked.end());
        boost::json::array data;
        data.reserve(size_t(picked.size()));
        for (const SeedBooking *b : std::as_const(picked))
            data.emplace_back(bookingJson(seed, *b));
        return dataReply(std::move(data));
    });

    service.route("GET", QStringLiteral("/appointments/:id"), [svc](const RecordedRequest &, const QStringList &args) {
        bool ok = false;
        // value(0) gives empty text when the argument is absent, and toInt() then clears ok, so a
        // missing or non-numeric id ends in the 404 below.
        const int id = args.value(0).toInt(&ok);
        for (const SeedBooking &b : svc->seed().bookings)
            if (ok && b.id == id)
                return dataReply(bookingJson(svc->seed(), b));
        return FakeResponse::error(404, QStringLiteral("Appointment not found."));
    });

    service.route(
        "PATCH", QStringLiteral("/appointments/:id/status"), [svc](const RecordedRequest &request, const QStringList &args) {
            bool ok = false;
            const int id = args.value(0).toInt(&ok);
            // Points at the element in the seed, so the assignment below changes the stored
            // booking. It stays usable because nothing here adds or removes bookings.
            SeedBooking *booking = nullptr;
            for (SeedBooking &b : svc->seed().bookings)
                if (ok && b.id == id)
                    booking = &b;
            if (!booking)
                return FakeResponse::error(404, QStringLiteral("Appointment not found."));
            const QString status = textMember(request.json(), "status");
            static const QStringList allowed = {bookingStatus::pending, bookingStatus::confirmed, bookingStatus::completed,
                                                bookingStatus::cancelled, bookingStatus::noShow};
            if (!allowed.contains(status))
                return fieldError("status", QStringLiteral("The selected status is invalid."));
            // A closed booking accepts its present status again but no other: completed to
            // completed succeeds, completed to confirmed gets 422. An open booking may move to any
            // of the allowed states.
            if (!isOpen(*booking) && booking->status != status)
                return fieldError("status", QStringLiteral("This booking is already closed."));
            // The start time is untouched, so the list keeps its order.
            booking->status = status;
            return dataReply(bookingJson(svc->seed(), *booking));
        });

    service.route("POST", QStringLiteral("/appointments"), [svc, replays](const RecordedRequest &request, const QStringList &) {
        // The inner lambda may hold the request by reference because idempotent() calls it before
        // returning and does not keep it.
        return idempotent(*replays, request, [svc, &request]() -> FakeResponse {
            FakeSeed &seed = svc->seed();
            const boost::json::object body = request.json();
            const std::optional<int> serviceId = wholeNumber(body, "service_id");
            // The pointer is used again further down. It stays valid because this handler adds to
            // the clients and bookings, not to the services.
            const SeedService *chosen = serviceId ? seed.service(*serviceId) : nullptr;
            if (!chosen)
                return fieldError("service_id", QStringLiteral("The selected service is invalid."));
            const std::optional<int> staffId = wholeNumber(body, "staff_id");
            if (!staffId || !seed.staffMember(*staffId))
                return fieldError("staff_id", QStringLiteral("The selected staff member is invalid."));
            const QDateTime start = QDateTime::fromString(textMember(body, "starts_at"), Qt::ISODateWithMs);
            // Only a time without a zone is taken, as salon wall-clock time. "2025-03-05T10:00:00"
            // passes, while the same text with "Z" or an offset gets another time spec and is
            // refused. A missing member parses as invalid.
            if (!start.isValid() || start.timeSpec() != Qt::LocalTime)
                return fieldError("starts_at", QStringLiteral("The starts at field must be a valid date."));
            int clientId = 0;
            // Presence decides, not value: a client_id of null comes here, is no whole number, and
            // is refused without falling back to client_name.
            if (body.contains("client_id")) {
                const std::optional<int> given = wholeNumber(body, "client_id");
                if (!given || !seed.client(*given))
                    return fieldError("client_id", QStringLiteral("The selected client is invalid."));
                clientId = *given;
            } else {
                const QString name = textMember(body, "client_name").trimmed();
                if (name.isEmpty())
                    return fieldError("client_name", QStringLiteral("The client name field is required."));
                const QString email = textMember(body, "client_email").trimmed();
                if (!email.isEmpty() && !looksLikeEmail(email))
                    return fieldError("client_email", QStringLiteral("The client email field must be a valid email address."));
                SeedClient client;
                client.id = nextClientId(seed.clients);
                client.name = name;
                client.email = email;
                client.phone = textMember(body, "client_phone").trimmed();
                client.createdOn = seed.now.date();
                // Every check that can fail has passed by now, so a refused booking leaves no new
                // client behind.
                seed.clients << client;
                clientId = client.id;
            }
            SeedBooking booking;
            booking.id = nextId(seed.bookings);
            // The branch is not in the request; it follows from the staff member, whose lookup was
            // checked above.
            booking.branchId = seed.staffMember(*staffId)->branchId;
            booking.clientId = clientId;
            booking.serviceId = chosen->id;
            booking.staffId = *staffId;
            booking.startsAt = start;
            // Length and price are copied from the service, so the booking keeps its own values
            // afterwards.
            booking.durationMinutes = chosen->durationMinutes;
            booking.priceCents = chosen->priceCents;
            booking.status = bookingStatus::confirmed;
            booking.notes = textMember(body, "notes");
            // Finds the first booking that starts later, which keeps the list sorted and puts a
            // newcomer after those with the same start. With starts 9:00, 10:00, 10:00 and 11:00,
            // a new 10:00 booking goes to index 3.
            const auto at = std::upper_bound(seed.bookings.begin(), seed.bookings.end(), start,
                                             [](const QDateTime &t, const SeedBooking &b) { return t < b.startsAt; });
            seed.bookings.insert(at, booking);
            return dataReply(bookingJson(seed, booking), 201);
        });
    });
}

// Installs the three client routes, with the same pointer rule and the same kind of replay book as
// the appointment routes.
void registerClientEndpoints(FakeService &service)
{
    FakeService *svc = &service;
    auto replays = std::make_shared<ReplayBook>();

    service.route("GET", QStringLiteral("/clients"), [svc](const RecordedRequest &request, const QStringList &) {
        const FakeSeed &seed = svc->seed();
        const QString q = request.queryValue(QStringLiteral("q")).trimmed();
        QList<const SeedClient *> picked;
        // An empty search keeps every client. Otherwise the text may occur anywhere in the name,
        // phone or email, and the phone must contain it exactly as typed, spaces included.
        for (const SeedClient &c : seed.clients)
            if (q.isEmpty() || c.name.contains(q, Qt::CaseInsensitive) || c.phone.contains(q)
                || c.email.contains(q, Qt::CaseInsensitive))
                picked << &c;
        // Names that differ only in case compare equal, and the stable sort leaves such clients in
        // seed order, so the reply is the same each time.
        std::stable_sort(picked.begin(), picked.end(), [](const SeedClient *a, const SeedClient *b) {
            return a->name.compare(b->name, Qt::CaseInsensitive) < 0;
        });
        boost::json::array data;
        for (const SeedClient *c : std::as_const(picked))
            data.emplace_back(clientJson(seed, *c));
        return dataReply(std::move(data));
    });

    service.route("GET", QStringLiteral("/clients/:id"), [svc](const RecordedRequest &, const QStringList &args) {
        bool ok = false;
        const int id = args.value(0).toInt(&ok);
        // The lookup runs only for a numeric id, so text that is no number and an unknown id share
        // the 404.
        const SeedClient *client = ok ? svc->seed().client(id) : nullptr;
        if (!client)
            return FakeResponse::error(404, QStringLiteral("Client not found."));
        return dataReply(clientJson(svc->seed(), *client));
    });

    service.route("POST", QStringLiteral("/clients"), [svc, replays](const RecordedRequest &request, const QStringList &) {
        return idempotent(*replays, request, [svc, &request]() -> FakeResponse {
            FakeSeed &seed = svc->seed();
            const boost::json::object body = request.json();
            // Trimmed before the test, so a name made of spaces counts as missing.
            const QString name = textMember(body, "name").trimmed();
            if (name.isEmpty())
                return fieldError("name", QStringLiteral("The name field is required."));
            const QString email = textMember(body, "email").trimmed();
            if (!email.isEmpty() && !looksLikeEmail(email))
                return fieldError("email", QStringLiteral("The email field must be a valid email address."));
            SeedClient client;
            client.id = nextClientId(seed.clients);
            client.name = name;
            client.email = email;
            client.phone = textMember(body, "phone").trimmed();
            // Notes are kept as sent, unlike the other text members, which are trimmed.
            client.notes = textMember(body, "notes");
            client.createdOn = seed.now.date();
            seed.clients << client;
            return dataReply(clientJson(seed, client), 201);
        });
    });
}

} // namespace qv::test
