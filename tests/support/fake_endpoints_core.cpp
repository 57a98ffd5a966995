// The fake service's session, branch, dashboard and notification endpoints,
// answered from the seed.

#include "core/api/json_reader.h"
#include "fake_service.h"

#include <QLocale>
#include <QSet>

#include <algorithm>
#include <map>

namespace qv::test {

namespace {

// Answers the login, current user, branch, dashboard and notification routes from the seed. Login
// checks the password and has the service issue a token, which logout takes back. The dashboard
// turns a period name into a date range with periodRange(), fetches the bookings in it, and
// derives counts, revenue and rankings anew for each request; homeBlock() adds fixed periods that
// do not depend on the one asked for. Except for marking notifications as read, the handlers leave
// the seed's records as they are.
boost::json::string js(const QString &s) { return json::fromQString(s); }
// Lets branch details that were never filled in reach the reader as null.
boost::json::value jsOrNull(const QString &s)
{
    if (s.isEmpty())
        return nullptr;
    return js(s);
}

boost::json::object tenantJson(const SeedTenant &t)
{
    return boost::json::object{{"id", t.id},
                               {"name", js(t.name)},
                               {"slug", js(t.slug)},
                               {"plan", js(t.plan)},
                               {"business_type", js(t.businessType)},
                               {"business_type_label", js(t.businessTypeLabel)},
                               {"business_noun", js(t.businessNoun)}};
}

// Used by both login and the current-user route, so the two replies describe a user in the same
// shape, with the tenant nested inside.
boost::json::object userJson(const FakeSeed &seed, const SeedUser &u)
{
    boost::json::array roles;
    for (const QString &r : u.roles)
        roles.emplace_back(js(r));
    return boost::json::object{{"id", u.id},           {"tenant_id", seed.tenant.id}, {"name", js(u.name)},
                               {"email", js(u.email)}, {"roles", std::move(roles)},   {"tenant", tenantJson(seed.tenant)}};
}

boost::json::object branchJson(const SeedBranch &b)
{
    return boost::json::object{{"id", b.id},
                               {"name", js(b.name)},
                               {"address", jsOrNull(b.address)},
                               {"city", jsOrNull(b.city)},
                               {"country", jsOrNull(b.country)},
                               {"postcode", jsOrNull(b.postcode)},
                               {"phone", jsOrNull(b.phone)},
                               {"email", jsOrNull(b.email)},
                               {"is_default", b.isDefault},
                               {"is_active", b.isActive},
                               {"is_synthetic", false},
                               {"image_url", jsOrNull(b.imageUrl)}};
}

// Both ends belong to the range, so a single day has from equal to to.
struct Range {
    QDate from, to;
};

// Turns a period name into dates around today. "week", "month" and "year" cover the whole calendar
// period, days after today included, while "last30" ends today. Any other name gives today alone.
Range periodRange(const QString &period, const QDate &today)
{
    if (period == QLatin1String("week")) {
        // Monday is day 1 in Qt. On a Wednesday, day 3, this goes back 2 days, and on a Monday it
        // stays put.
        const QDate monday = today.addDays(1 - today.dayOfWeek());
        return {monday, monday.addDays(6)};
    }
    if (period == QLatin1String("month"))
        return {QDate(today.year(), today.month(), 1), QDate(today.year(), today.month(), today.daysInMonth())};
    if (period == QLatin1String("year"))
        return {QDate(today.year(), 1, 1), QDate(today.year(), 12, 31)};
    // Going back 29 days makes 30 in total, since today counts too.
    if (period == QLatin1String("last30"))
        return {today.addDays(-29), today};
    return {today, today};
}

QString periodLabel(const QString &period)
{
    if (period == QLatin1String("week"))
        return QStringLiteral("This week");
    if (period == QLatin1String("month"))
        return QStringLiteral("This month");
    if (period == QLatin1String("year"))
        return QStringLiteral("This year");
    return QStringLiteral("Today");
}

bool isOpen(const SeedBooking &b) { return b.status == bookingStatus::pending || b.status == bookingStatus::confirmed; }

// Revenue counts completed bookings whether or not they are paid; the dashboard reports the unpaid
// part separately as pending payments.
bool earns(const SeedBooking &b) { return b.status == bookingStatus::completed; }

// Sums in whole cents, so no rounding creeps in before the amount is formatted. An empty list
// gives 0.
qint64 revenueOf(const QList<const SeedBooking *> &list)
{
    qint64 cents = 0;
    for (const SeedBooking *b : list)
        if (earns(*b))
            cents += b->priceCents;
    return cents;
}

// Counts clients by creation date, with both end dates included.
int newClientsBetween(const FakeSeed &seed, const QDate &from, const QDate &to)
{
    int n = 0;
    for (const SeedClient &c : seed.clients)
        if (c.createdOn >= from && c.createdOn <= to)
            ++n;
    return n;
}

// A shorter form than the appointment endpoints send: related records appear as plain names, empty
// if the lookup fails, and starts_at carries no fraction and no "Z".
boost::json::object homeAppointment(const FakeSeed &seed, const SeedBooking &b)
{
    const SeedClient *client = seed.client(b.clientId);
    const SeedService *service = seed.service(b.serviceId);
    const SeedStaff *staff = seed.staffMember(b.staffId);
    return boost::json::object{{"id", b.id},
                               {"starts_at", js(b.startsAt.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")))},
                               {"time", js(b.startsAt.toString(QStringLiteral("HH:mm")))},
                               {"duration", b.durationMinutes},
                               {"status", js(b.status)},
                               {"client", js(client ? client->name : QString())},
                               {"service", js(service ? service->name : QString())},
                               {"staff", js(staff ? staff->name : QString())}};
}

// Compares the period's revenue with that of the stretch just before it and splits it into bars
// for a chart.
boost::json::object revenueOverview(const FakeSeed &seed, const QString &period)
{
    const QDate today = seed.now.date();
    const Range range = periodRange(period, today);
    // Plus one because both ends count: Monday to Sunday is 6 days apart but 7 days long.
    const qint64 days = range.from.daysTo(range.to) + 1;
    // The same number of days directly before the range, not the previous calendar period. A week
    // from the 10th to the 16th is compared with the 3rd to the 9th, and a 31-day month with the
    // 31 days before its first.
    const Range previous{range.from.addDays(-days), range.from.addDays(-1)};
    const qint64 now = revenueOf(seed.bookingsBetween(range.from, range.to));
    const qint64 before = revenueOf(seed.bookingsBetween(previous.from, previous.to));
    boost::json::object o;
    o["total_formatted"] = js(FakeSeed::money(now));
    // Guards the division: with no earlier revenue there is no percentage, and null says so. From
    // 10000 to 12000 cents gives 20, and from 10000 to 5000 gives -50, rounded to a whole number.
    if (before > 0)
        o["change_percent"] = std::int64_t(std::llround(double(now - before) * 100.0 / double(before)));
    else
        o["change_percent"] = nullptr;
    boost::json::array bars;
    const QLocale english(QLocale::English);
    if (period == QLatin1String("week")) {
        // One bar per day from Monday on; days without revenue still get a bar, of value 0.
        for (int i = 0; i < 7; ++i) {
            const QDate d = range.from.addDays(i);
            bars.emplace_back(boost::json::object{{"label", js(english.dayName(d.dayOfWeek(), QLocale::ShortFormat))},
                                                  {"value", double(revenueOf(seed.bookingsBetween(d, d))) / 100.0}});
        }
    } else {
        // Weeks of the period, four to five bars.
        for (QDate d = range.from; d <= range.to; d = d.addDays(7)) {
            // Cuts the last bar at the end of the range. Thirty days give four bars of 7 days and
            // one of 2, so the bars together cover exactly the days behind the total.
            const QDate end = std::min(d.addDays(6), range.to);
            bars.emplace_back(boost::json::object{{"label", js(english.toString(d, QStringLiteral("d MMM")))},
                                                  {"value", double(revenueOf(seed.bookingsBetween(d, end))) / 100.0}});
        }
    }
    o["bars"] = std::move(bars);
    return o;
}

// Ranks services by number of bookings in the period, not by revenue, and returns at most five.
boost::json::array topServices(const FakeSeed &seed, const QString &period)
{
    const Range range = periodRange(period, seed.now.date());
    std::map<int, std::pair<int, qint64>> perService; // id -> (bookings, cents)
    for (const SeedBooking *b : seed.bookingsBetween(range.from, range.to)) {
        // Cancelled bookings are ignored. Pending, confirmed and missed ones raise the count but
        // add no money, so a service can rank first with zero revenue.
        if (b->status == bookingStatus::cancelled)
            continue;
        // The first access to a new service id creates its entry with both numbers at zero.
        auto &entry = perService[b->serviceId];
        ++entry.first;
        if (earns(*b))
            entry.second += b->priceCents;
    }
    // A map cannot be sorted by its values, so the entries are copied to a vector. They arrive in
    // id order and the stable sort keeps that order for ties: ids 3 and 8 with four bookings each
    // come out as 3, then 8.
    std::vector<std::pair<int, std::pair<int, qint64>>> ranked(perService.begin(), perService.end());
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto &a, const auto &b) { return a.second.first > b.second.first; });
    boost::json::array out;
    for (size_t i = 0; i < ranked.size() && i < 5; ++i) {
        const SeedService *svc = seed.service(ranked[i].first);
        out.emplace_back(boost::json::object{{"id", ranked[i].first},
                                             {"name", js(svc ? svc->name : QString())},
                                             {"bookings", ranked[i].second.first},
                                             {"revenue_formatted", js(FakeSeed::money(ranked[i].second.second))}});
    }
    return out;
}

// Assembles the part of the dashboard that is the same whatever period was asked for.
boost::json::object homeBlock(const FakeSeed &seed)
{
    const QDate today = seed.now.date();
    boost::json::array schedule;
    // Today's whole schedule, including bookings that are already over; only cancelled ones are
    // dropped.
    for (const SeedBooking *b : seed.bookingsBetween(today, today))
        if (b->status != bookingStatus::cancelled)
            schedule.emplace_back(homeAppointment(seed, *b));
    boost::json::array upcoming;
    int upcomingCount = 0;
    for (const SeedBooking &b : seed.bookings) {
        // Strictly later than now, so a booking that has begun is not upcoming here, although the
        // appointment list's "upcoming" filter still shows it.
        if (b.startsAt <= seed.now || !isOpen(b))
            continue;
        ++upcomingCount;
        // The count goes on past the five listed, so a reader can tell there are more. The five
        // are the soonest because the seed's bookings are sorted by start.
        if (upcoming.size() < 5)
            upcoming.emplace_back(homeAppointment(seed, b));
    }
    boost::json::object overview;
    for (const char *p : {"week", "month", "last30"})
        overview[p] = revenueOverview(seed, QString::fromLatin1(p));
    boost::json::object top;
    for (const char *p : {"week", "month", "year"})
        top[p] = topServices(seed, QString::fromLatin1(p));
    const QDate monthStart(today.year(), today.month(), 1);
    // The first of the month before, also across a new year: from 1 January it gives 1 December.
    const QDate previousStart = monthStart.addMonths(-1);
    // A copy, because sorting the seed's own list would change the order other endpoints answer
    // in.
    QList<SeedClient> recent = seed.clients;
    // Newest first; clients created on the same day keep their seed order.
    std::stable_sort(recent.begin(), recent.end(),
                     [](const SeedClient &a, const SeedClient &b) { return a.createdOn > b.createdOn; });
    boost::json::array recentNames;
    for (qsizetype i = 0; i < recent.size() && i < 5; ++i)
        recentNames.emplace_back(js(recent[i].name));
    // This month is counted up to today, the previous one in full to its last day.
    return boost::json::object{
        {"schedule", std::move(schedule)},
        {"upcoming", boost::json::object{{"count", upcomingCount}, {"items", std::move(upcoming)}}},
        {"revenue_overview", std::move(overview)},
        {"top_services", std::move(top)},
        {"new_customers",
         boost::json::object{{"month", newClientsBetween(seed, monthStart, today)},
                             {"previous_month", newClientsBetween(seed, previousStart, monthStart.addDays(-1))},
                             {"recent", std::move(recentNames)}}},
    };
}

} // namespace

// Installs login, current user, logout and the branch list. The handlers hold a plain pointer to
// the service, which must be alive when they run.
void registerSessionEndpoints(FakeService &service)
{
    FakeService *svc = &service;
    service.route(
        "POST", QStringLiteral("/auth/login"),
        [svc](const RecordedRequest &request, const QStringList &) {
            const boost::json::object body = request.json();
            // Missing members and members that are not strings read as empty, so both end in the
            // "required" errors below.
            const auto text = [&body](const char *key) {
                const auto *v = body.if_contains(key);
                return (v && v->is_string()) ? json::toQString(v->get_string()) : QString();
            };
            const QString email = text("email");
            const QString password = text("password");
            // Collects both fields before answering, so a form sent empty gets two errors at once.
            // The general message is the first of them.
            FieldErrors missing;
            if (email.trimmed().isEmpty())
                missing.append({QStringLiteral("email"), {QStringLiteral("The email field is required.")}});
            // Not trimmed, unlike the email test above: spaces count as a password and go on to
            // the comparison.
            if (password.isEmpty())
                missing.append({QStringLiteral("password"), {QStringLiteral("The password field is required.")}});
            if (!missing.isEmpty())
                return FakeResponse::error(422, missing.first().second.first(), missing);
            const SeedUser *user = svc->seed().userByEmail(email);
            // An unknown email and a wrong password get the same message on the same field, so the
            // reply does not tell which was wrong. The null test must come first, as the password
            // is read through the pointer.
            if (!user || user->password != password) {
                const QString message = QStringLiteral("These credentials do not match our records.");
                return FakeResponse::error(422, message, FieldErrors{{QStringLiteral("email"), {message}}});
            }
            // Issued after both checks have passed, so a refused login leaves no token behind.
            const QString token = svc->issueToken(user->email);
            boost::json::object data{{"token", js(token)}, {"user", userJson(svc->seed(), *user)}};
            return FakeResponse::json(boost::json::object{{"data", std::move(data)}});
        },
        false);

    service.route("GET", QStringLiteral("/auth/me"), [svc](const RecordedRequest &request, const QStringList &) {
        // The result of userOf() is used without a test, so this handler relies on the request
        // belonging to a known user.
        return FakeResponse::json(boost::json::object{{"data", userJson(svc->seed(), *svc->userOf(request))}});
    });

    service.route("POST", QStringLiteral("/auth/logout"), [svc](const RecordedRequest &request, const QStringList &) {
        // Drops the 7 characters of "Bearer " in front of the token, so "Bearer abc" revokes
        // "abc".
        svc->revokeToken(QString::fromUtf8(request.header("Authorization").mid(7)));
        return FakeResponse::json(boost::json::object{{"message", "Logged out."}});
    });

    service.route("GET", QStringLiteral("/branches"), [svc](const RecordedRequest &, const QStringList &) {
        boost::json::array data;
        for (const SeedBranch &b : svc->seed().branches)
            data.emplace_back(branchJson(b));
        return FakeResponse::json(boost::json::object{{"data", std::move(data)}});
    });
}

// Installs the summary route, which combines figures for the chosen period, fixed figures for
// today and this month, and the home block.
void registerDashboardEndpoints(FakeService &service)
{
    FakeService *svc = &service;
    service.route("GET", QStringLiteral("/dashboard/summary"), [svc](const RecordedRequest &request, const QStringList &) {
        const FakeSeed &seed = svc->seed();
        QString period = request.queryValue(QStringLiteral("period"));
        // No period means today, and the reply then names "today" and not an empty text.
        if (period.isEmpty())
            period = QStringLiteral("today");
        const QDate today = seed.now.date();
        const Range range = periodRange(period, today);
        // Kept in a variable because both the booking count and the revenue of the period are
        // taken from it.
        const auto inRange = seed.bookingsBetween(range.from, range.to);
        int bookingsCount = 0;
        for (const SeedBooking *b : inRange)
            if (b->status != bookingStatus::cancelled)
                ++bookingsCount;
        const auto todays = seed.bookingsBetween(today, today);
        int todayBookings = 0, upcomingToday = 0;
        for (const SeedBooking *b : todays) {
            if (b->status == bookingStatus::cancelled)
                continue;
            // Counts the whole day, past bookings included; the figure below is the part of it
            // that is still open and yet to start.
            ++todayBookings;
            if (b->startsAt > seed.now && isOpen(*b))
                ++upcomingToday;
        }
        // Not limited to the period: it sums work that is completed but unpaid over all bookings,
        // however old.
        qint64 pending = 0;
        for (const SeedBooking &b : seed.bookings)
            if (b.status == bookingStatus::completed && !b.paid)
                pending += b.priceCents;
        // The month figures run from the first up to today, while the period "month" runs to the
        // last day of the month.
        const QDate monthStart(today.year(), today.month(), 1);
        boost::json::object data{
            {"period", js(period)},
            {"period_label", js(periodLabel(period))},
            {"revenue",
             boost::json::object{{"formatted", js(FakeSeed::money(revenueOf(inRange)))},
                                 {"bookings_count", bookingsCount},
                                 {"new_customers", newClientsBetween(seed, range.from, range.to)}}},
            {"stats",
             boost::json::object{
                 {"today_bookings", todayBookings},
                 {"upcoming_today", upcomingToday},
                 {"pending_payments_formatted", js(FakeSeed::money(pending))},
                 {"total_customers", int(seed.clients.size())},
                 {"new_customers_month", newClientsBetween(seed, monthStart, today)},
                 {"month_revenue_formatted", js(FakeSeed::money(revenueOf(seed.bookingsBetween(monthStart, today))))}}},
            {"home", homeBlock(seed)},
        };
        return FakeResponse::json(boost::json::object{{"data", std::move(data)}});
    });
}

// Installs the notification list, the mark-all-read action and the device removal.
void registerNotificationEndpoints(FakeService &service)
{
    FakeService *svc = &service;
    service.route("GET", QStringLiteral("/notifications"), [svc](const RecordedRequest &, const QStringList &) {
        boost::json::array items;
        // Counted in the same pass as the items, so the number always matches the flags sent with
        // them.
        int unread = 0;
        for (const SeedNotification &n : svc->seed().notifications) {
            boost::json::object item{{"id", n.id},
                                     {"type", js(n.type)},
                                     {"title", js(n.title)},
                                     {"body", js(n.body)},
                                     {"time_label", js(n.timeLabel)},
                                     {"unread", n.unread}};
            // A notice without a route leaves the member out.
            if (!n.route.isEmpty())
                item["route"] = js(n.route);
            items.emplace_back(std::move(item));
            unread += n.unread ? 1 : 0;
        }
        return FakeResponse::json(
            boost::json::object{{"data", boost::json::object{{"items", std::move(items)}, {"unread_count", unread}}}});
    });

    service.route("POST", QStringLiteral("/notifications/mark-all-read"), [svc](const RecordedRequest &, const QStringList &) {
        // Goes through a non-const reference, so the seed itself changes and the next list reports
        // an unread_count of 0. Repeating the call does no harm.
        for (SeedNotification &n : svc->seed().notifications)
            n.unread = false;
        return FakeResponse::json(boost::json::object{{"message", "All notifications marked as read."}});
    });

    // Checks the request and nothing else: the handler captures no service, so a token does not
    // have to be known to be accepted.
    service.route("POST", QStringLiteral("/notifications/unregister-device"),
                  [](const RecordedRequest &request, const QStringList &) {
                      const boost::json::object body = request.json();
                      const auto *token = body.if_contains("fcm_token");
                      // The order matters: the pointer is tested before the kind, and the kind
                      // before the text is read. A missing, non-string or empty token gets the
                      // same 422.
                      if (!token || !token->is_string() || token->get_string().empty()) {
                          const QString message = QStringLiteral("The fcm token field is required.");
                          return FakeResponse::error(422, message, FieldErrors{{QStringLiteral("fcm_token"), {message}}});
                      }
                      return FakeResponse::json(boost::json::object{{"message", "Device unregistered."}});
                  });
}

} // namespace qv::test
