// The fake service's reports, unpaid appointments, payments and offers,
// answered from the seed. Payments and offers honour "Idempotency-Key" the
// way the other creations do: the same key and body answer the first success
// again, the same key with another body is refused (409).

#include "core/api/json_reader.h"
#include "fake_service.h"

#include <QHash>
#include <QLocale>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

namespace qv::test {

namespace {

boost::json::string js(const QString &s) { return json::fromQString(s); }

// An id without a record gives an empty name here and in the two lookups below, so a report is
// still answered when the seed has a dangling reference.
QString clientName(const FakeSeed &seed, const SeedBooking &b)
{
    const SeedClient *c = seed.client(b.clientId);
    return c ? c->name : QString();
}
QString serviceName(const FakeSeed &seed, int id)
{
    const SeedService *s = seed.service(id);
    return s ? s->name : QString();
}
QString staffName(const FakeSeed &seed, int id)
{
    const SeedStaff *s = seed.staffMember(id);
    return s ? s->name : QString();
}

// The one rule for revenue, shared by both reports. It looks at the status and not at whether the
// booking has been paid.
bool earns(const SeedBooking &b) { return b.status == bookingStatus::completed; }

// Each entry holds a count and an amount in cents. The map hands its entries over in name order
// and the stable sort keeps that order for equal counts, so the result is the same on each run:
// Cut 4, Colour 4 and Shave 6 come out as Shave, Colour, Cut. Revenue plays no part in the order,
// and at most five entries are returned.
boost::json::array rankOf(const std::map<QString, std::pair<int, qint64>> &counts)
{
    std::vector<std::pair<QString, std::pair<int, qint64>>> ranked(counts.begin(), counts.end());
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto &a, const auto &b) { return a.second.first > b.second.first; });
    boost::json::array out;
    for (size_t i = 0; i < ranked.size() && i < 5; ++i)
        out.emplace_back(boost::json::object{{"name", js(ranked[i].first)},
                                             {"count", ranked[i].second.first},
                                             {"revenue_formatted", js(FakeSeed::money(ranked[i].second.second))}});
    return out;
}

boost::json::object overallData(const FakeSeed &seed)
{
    const QDate today = seed.now.date();
    // Today is included, so going back 29 days makes a range of 30.
    const QDate from = today.addDays(-29);
    int total = 0, completed = 0, cancelled = 0;
    qint64 revenue = 0;
    std::map<QString, std::pair<int, qint64>> services, staff;
    boost::json::array perDay;
    // Asking day by day gives a row for each date, including those without bookings, which show 0.
    for (QDate d = from; d <= today; d = d.addDays(1)) {
        int dayBookings = 0;
        qint64 dayRevenue = 0;
        for (const SeedBooking *b : seed.bookingsBetween(d, d)) {
            ++total;
            ++dayBookings;
            // A cancelled booking is already in the total and in the day's count, but leaves here
            // before it can reach the revenue or the rankings.
            if (b->status == bookingStatus::cancelled) {
                ++cancelled;
                continue;
            }
            // Bookings that are neither cancelled nor completed still count in the rankings, but
            // with no revenue. A completed one at 5000 cents and a pending one at 3000 for the
            // same service give a count of 2 and 5000 cents.
            const qint64 earned = earns(*b) ? b->priceCents : 0;
            if (earns(*b))
                ++completed;
            revenue += earned;
            dayRevenue += earned;
            // The first use of a name creates an entry with zeros. The key is the name and not the
            // id, so two services with the same name share one line.
            auto &service = services[serviceName(seed, b->serviceId)];
            ++service.first;
            service.second += earned;
            auto &member = staff[staffName(seed, b->staffId)];
            ++member.first;
            member.second += earned;
        }
        perDay.emplace_back(boost::json::object{{"date", js(d.toString(Qt::ISODate))},
                                                {"bookings", dayBookings},
                                                {"revenue_formatted", js(FakeSeed::money(dayRevenue))}});
    }
    return boost::json::object{
        {"range_label", "Last 30 days"},
        {"summary",
         boost::json::object{{"total", total},
                             {"completed", completed},
                             {"cancelled", cancelled},
                             {"revenue_formatted", js(FakeSeed::money(revenue))}}},
        {"top_services", rankOf(services)},
        {"top_staff", rankOf(staff)},
        {"per_day", std::move(perDay)},
    };
}

// The counts need not add up to "bookings": a confirmed appointment that began an hour ago is
// neither completed, cancelled nor upcoming. Cancelled ones stay in the appointment list, with
// their price, but add nothing to the revenue.
boost::json::object dailyData(const FakeSeed &seed, const QDate &day)
{
    int bookings = 0, completed = 0, cancelled = 0, upcoming = 0;
    qint64 revenue = 0;
    boost::json::array appointments;
    for (const SeedBooking *b : seed.bookingsBetween(day, day)) {
        ++bookings;
        if (b->status == bookingStatus::cancelled)
            ++cancelled;
        if (earns(*b)) {
            ++completed;
            revenue += b->priceCents;
        }
        // Compared with the seed's clock, and strictly: a booking that starts at this very moment
        // is no longer upcoming.
        if (b->startsAt > seed.now && (b->status == bookingStatus::pending || b->status == bookingStatus::confirmed))
            ++upcoming;
        appointments.emplace_back(boost::json::object{{"id", b->id},
                                                      {"time", js(b->startsAt.toString(QStringLiteral("HH:mm")))},
                                                      {"client", js(clientName(seed, *b))},
                                                      {"service", js(serviceName(seed, b->serviceId))},
                                                      {"staff", js(staffName(seed, b->staffId))},
                                                      {"price_formatted", js(FakeSeed::money(b->priceCents))},
                                                      {"status", js(b->status)}});
    }
    // A fixed locale keeps day and month names in English whatever the machine is set to.
    const QLocale english(QLocale::English);
    return boost::json::object{
        {"date_label", js(english.toString(day, QStringLiteral("dddd, d MMMM yyyy")))},
        {"stats",
         boost::json::object{{"bookings", bookings},
                             {"completed", completed},
                             {"cancelled", cancelled},
                             {"upcoming", upcoming},
                             {"revenue_formatted", js(FakeSeed::money(revenue))}}},
        {"appointments", std::move(appointments)},
    };
}

// Completed and not yet paid, newest first (at most 20, as a real list page).
QList<const SeedBooking *> unpaidBookings(const FakeSeed &seed)
{
    // The pointers lead into seed.bookings and last only until that list is changed, so use them
    // at once and do not keep them.
    QList<const SeedBooking *> out;
    // Nothing is sorted here: the list is read from its end, so "newest first" holds only while
    // the seed keeps its bookings in rising order. The limit counts matches, not the bookings
    // looked at.
    for (auto it = seed.bookings.crbegin(); it != seed.bookings.crend() && out.size() < 20; ++it)
        if (it->status == bookingStatus::completed && !it->paid && it->startsAt <= seed.now)
            out.append(&*it);
    return out;
}

boost::json::object unpaidJson(const FakeSeed &seed, const SeedBooking &b)
{
    const QLocale english(QLocale::English);
    // A whole amount is sent as a JSON integer and others as a fraction: 4500 cents become 45, and
    // 4550 become 45.5. A client therefore meets both number types in "amount_due".
    boost::json::value due;
    if (b.priceCents % 100 == 0)
        due = std::int64_t(b.priceCents / 100);
    else
        due = double(b.priceCents) / 100.0;
    return boost::json::object{
        {"id", b.id},
        {"client", boost::json::object{{"id", b.clientId}, {"name", js(clientName(seed, b))}}},
        {"service", boost::json::object{{"id", b.serviceId}, {"name", js(serviceName(seed, b.serviceId))}}},
        {"date_label", js(english.toString(b.startsAt.date(), QStringLiteral("d MMM")))},
        {"time", js(b.startsAt.toString(QStringLiteral("HH:mm")))},
        {"price_formatted", js(FakeSeed::money(b.priceCents))},
        {"amount_due", due},
        {"amount_due_formatted", js(FakeSeed::money(b.priceCents))},
    };
}

// The same text serves as the general message and as the field's own, so a client that shows
// either one shows the reason.
FakeResponse fieldError(const char *field, const QString &text)
{
    FieldErrors errors;
    errors.append({QString::fromLatin1(field), QStringList{text}});
    return FakeResponse::error(422, text, errors);
}

// A whole JSON number that fits an int, else none.
std::optional<qint64> wholeNumber(const boost::json::object &body, const char *key)
{
    // The type decides, not just the value: 20 is accepted, while 20.0 is parsed as a double and
    // gives none, as do "20" and null. An unsigned value is converted only after the range check,
    // so it cannot turn negative.
    const boost::json::value *v = body.if_contains(key);
    if (v && v->is_int64())
        return v->get_int64();
    if (v && v->is_uint64() && v->get_uint64() <= std::uint64_t(std::numeric_limits<qint64>::max()))
        return qint64(v->get_uint64());
    return std::nullopt;
}

struct Replay {
    // The raw bytes of the request. Two bodies with the same JSON but different spacing count as
    // different.
    QByteArray body;
    FakeResponse response;
};
using ReplayBook = QHash<QByteArray, Replay>;

// The handler's work is passed in as create, so that a repeated request can be answered without
// running it. For a payment this matters: run again, it would find the booking already paid and
// answer 422 in place of the first 201.
FakeResponse idempotent(ReplayBook &book, const RecordedRequest &request, const std::function<FakeResponse()> &create)
{
    // Without the header nothing is looked up or stored, and each request creates anew.
    const QByteArray key = request.header("Idempotency-Key");
    if (!key.isEmpty()) {
        const auto it = book.constFind(key);
        if (it != book.cend()) {
            if (it->body != request.body)
                return FakeResponse::error(409,
                                           QStringLiteral("This idempotency key was already used with a different request."));
            return it->response;
        }
    }
    FakeResponse response = create();
    // Only successes are remembered. A request refused with 422 leaves its key free, so a
    // corrected body can be sent under the same key.
    if (!key.isEmpty() && response.status >= 200 && response.status <= 299)
        book.insert(key, Replay{request.body, response});
    return response;
}

} // namespace

void registerReportEndpoints(FakeService &service)
{
    FakeService *svc = &service;
    service.route("GET", QStringLiteral("/reports/overall"), [svc](const RecordedRequest &, const QStringList &) {
        return FakeResponse::json(boost::json::object{{"data", overallData(svc->seed())}});
    });
    service.route("GET", QStringLiteral("/reports/daily"), [svc](const RecordedRequest &request, const QStringList &) {
        const QString date = request.queryValue(QStringLiteral("date"));
        // Without a date the report covers the seed's current day, which need not be the machine's
        // date.
        QDate day = svc->seed().now.date();
        if (!date.isEmpty()) {
            day = QDate::fromString(date, Qt::ISODate);
            if (!day.isValid())
                return fieldError("date", QStringLiteral("The date field must be a valid date."));
        }
        return FakeResponse::json(boost::json::object{{"data", dailyData(svc->seed(), day)}});
    });
}

void registerPaymentEndpoints(FakeService &service)
{
    FakeService *svc = &service;
    // The handler shares ownership, so the book lives on after this function returns and keeps its
    // keys from one request to the next. Offers have a book of their own, so a key used for a
    // payment does not clash with the same key on an offer.
    auto replays = std::make_shared<ReplayBook>();
    service.route("GET", QStringLiteral("/payments/unpaid"), [svc](const RecordedRequest &, const QStringList &) {
        boost::json::array data;
        for (const SeedBooking *b : unpaidBookings(svc->seed()))
            data.emplace_back(unpaidJson(svc->seed(), *b));
        return FakeResponse::json(boost::json::object{{"data", std::move(data)}});
    });
    service.route("POST", QStringLiteral("/payments"), [svc, replays](const RecordedRequest &request, const QStringList &) {
        // The request can be captured by reference because idempotent runs the function before it
        // returns and does not store it.
        return idempotent(*replays, request, [svc, &request]() -> FakeResponse {
            FakeSeed &seed = svc->seed();
            const boost::json::object body = request.json();
            const std::optional<qint64> id = wholeNumber(body, "appointment_id");
            // Stays null when the id is missing, not a whole number or unknown. These cases share
            // one answer with a booking that is already paid or not completed.
            SeedBooking *booking = nullptr;
            // Iterates by reference, so the pointer leads to the stored booking and setting "paid"
            // on it lasts.
            for (SeedBooking &b : seed.bookings)
                if (id && b.id == *id)
                    booking = &b;
            if (!booking || booking->paid || booking->status != bookingStatus::completed)
                return fieldError("appointment_id", QStringLiteral("The selected appointment is not awaiting payment."));
            const boost::json::value *amount = body.if_contains("amount");
            // Integers and fractions both pass. The amount is not compared with the price; it is
            // only repeated in the reply.
            if (!amount || !amount->is_number() || !(amount->to_number<double>() > 0))
                return fieldError("amount", QStringLiteral("The amount must be greater than 0."));
            const boost::json::value *method = body.if_contains("method");
            static const QStringList methods{QStringLiteral("cash"), QStringLiteral("card"), QStringLiteral("transfer"),
                                             QStringLiteral("other")};
            if (!method || !method->is_string() || !methods.contains(json::toQString(method->get_string())))
                return fieldError("method", QStringLiteral("The selected method is invalid."));
            // Comes after the last check, so a refused payment leaves the booking open. From here
            // on it is gone from the unpaid list.
            booking->paid = true;
            return FakeResponse::json(boost::json::object{{"data",
                                                           boost::json::object{{"appointment_id", booking->id},
                                                                               {"amount", amount->to_number<double>()},
                                                                               {"method", *method}}}},
                                      201);
        });
    });
}

void registerOfferEndpoints(FakeService &service)
{
    FakeService *svc = &service;
    auto replays = std::make_shared<ReplayBook>();
    service.route("POST", QStringLiteral("/offers"), [svc, replays](const RecordedRequest &request, const QStringList &) {
        return idempotent(*replays, request, [svc, &request]() -> FakeResponse {
            FakeSeed &seed = svc->seed();
            const boost::json::object body = request.json();
            const boost::json::value *title = body.if_contains("title");
            // Trimming serves only this test: a title of blanks is refused, but an accepted one is
            // stored with its outer spaces.
            if (!title || !title->is_string() || json::toQString(title->get_string()).trimmed().isEmpty())
                return fieldError("title", QStringLiteral("The title field is required."));
            const std::optional<qint64> discount = wholeNumber(body, "discount_percent");
            // Both ends are allowed. The range also guarantees that the later conversion to int
            // loses nothing.
            if (!discount || *discount < 1 || *discount > 100)
                return fieldError("discount_percent", QStringLiteral("The discount must be between 1 and 100."));
            const boost::json::value *endsOn = body.if_contains("ends_on");
            // A missing, non-text or misformatted date ends up as an invalid QDate, so the single
            // test below refuses them all.
            const QDate end = endsOn && endsOn->is_string()
                ? QDate::fromString(json::toQString(endsOn->get_string()), QStringLiteral("yyyy-MM-dd"))
                : QDate();
            // An offer that ends today is accepted, measured by the seed's date.
            if (!end.isValid() || end < seed.now.date())
                return fieldError("ends_on", QStringLiteral("The end date must be today or later."));
            // Stays 0 when the body names no service. An explicit null is not the same as leaving
            // the key out: it counts as present, is no whole number, and is refused.
            int serviceId = 0;
            if (body.contains("service_id")) {
                const std::optional<qint64> sid = wholeNumber(body, "service_id");
                if (!sid || !seed.service(int(*sid)))
                    return fieldError("service_id", QStringLiteral("The selected service is invalid."));
                serviceId = int(*sid);
            }
            SeedOffer offer;
            // The new id is one above the highest in use, not the number of offers plus one, so
            // gaps do no harm: after ids 3 and 7 comes 8.
            for (const SeedOffer &o : seed.offers)
                offer.id = std::max(offer.id, o.id);
            ++offer.id;
            offer.title = json::toQString(title->get_string());
            offer.discountPercent = int(*discount);
            offer.serviceId = serviceId;
            offer.validFrom = seed.now.date();
            offer.validUntil = end;
            seed.offers << offer;
            // The 201 falls in the range that idempotent stores, so a repeat with the same key and
            // body gets this same id and adds no second offer.
            return FakeResponse::json(
                boost::json::object{{"data", boost::json::object{{"id", offer.id}, {"title", js(offer.title)}}}}, 201);
        });
    });
}

} // namespace qv::test
