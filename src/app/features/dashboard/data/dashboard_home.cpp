/*
 * Builds the home values from parsed JSON and answers questions about them.
 * DashboardHome::fromJson walks the blocks and hands each object to the fromJson of its own type;
 * exceptions are not caught here, so a caller gets a whole value or none. The period lookups
 * search those lists by key, and the two free functions derive avatar initials and a colour index
 * from a name alone.
 */
#include "features/dashboard/data/dashboard_home.h"

#include "core/api/json_reader.h"
#include "core/errors/errors.h"
#include "core/l10n/app_date_format.h"
#include "core/utils/words.h"

namespace qv {

namespace {

QList<HomeAppointment> appointments(const boost::json::array &list)
{
    QList<HomeAppointment> out;
    for (const boost::json::value &element : list) {
        if (element.is_object())
            out.append(HomeAppointment::fromJson(element.get_object()));
    }
    return out;
}

} // namespace

HomeAppointment HomeAppointment::fromJson(const boost::json::object &json)
{
    HomeAppointment a;
    a.id = json::count(json, "id");
    a.startsAt = parseSalonTime(json::optionalText(json, "starts_at"));
    a.time = json::text(json, "time");
    a.duration = json::count(json, "duration");
    a.status = json::text(json, "status", QStringLiteral("confirmed"));
    a.client = json::text(json, "client");
    a.service = json::text(json, "service");
    a.staff = json::text(json, "staff");
    return a;
}

std::optional<QDateTime> HomeAppointment::endsAt() const
{
    if (!startsAt)
        return std::nullopt;
    // Widened before the multiplication, so a large minute count cannot overflow int; 90 minutes
    // give 5400 seconds.
    return startsAt->addSecs(qint64(duration) * 60);
}

bool HomeAppointment::inProgress() const { return inProgress(QDateTime::currentDateTime()); }

bool HomeAppointment::inProgress(const QDateTime &now) const
{
    const std::optional<QDateTime> end = endsAt();
    if (!startsAt || !end)
        return false;
    if (status != QLatin1String("pending") && status != QLatin1String("confirmed"))
        return false;
    // With a start at 10:00 and 30 minutes, 10:00 counts and 10:30 does not, so back-to-back
    // appointments never run at once. A duration of 0 is never in progress.
    return now >= *startsAt && now < *end;
}

RevenueOverview RevenueOverview::fromJson(const boost::json::object &json)
{
    RevenueOverview o;
    o.totalFormatted = json::text(json, "total_formatted", QStringLiteral("€0"));
    // Stays optional so that a missing percentage can be told from a change of 0.
    o.changePercent = json::optionalCount(json, "change_percent");
    for (const boost::json::value &element : json::arrayOf(json, "bars")) {
        if (!element.is_object())
            continue;
        const boost::json::object &bar = element.get_object();
        o.bars.append(RevenueBar{json::optionalText(bar, "label"), json::real(bar, "value")});
    }
    return o;
}

TopService TopService::fromJson(const boost::json::object &json)
{
    (void)json::real(json, "id"); // not kept, but must be a number
    TopService s;
    s.name = json::text(json, "name");
    s.bookings = json::count(json, "bookings");
    s.revenueFormatted = json::text(json, "revenue_formatted", QStringLiteral("€0"));
    return s;
}

const DashboardHome &DashboardHome::empty()
{
    static const DashboardHome value;
    return value;
}

DashboardHome DashboardHome::fromJson(const boost::json::object *home)
{
    if (!home)
        return empty();
    const boost::json::object &json = *home;
    const boost::json::object &upcoming = json::objectOf(json, "upcoming");
    const boost::json::object &overview = json::objectOf(json, "revenue_overview");
    const boost::json::object &top = json::objectOf(json, "top_services");
    const boost::json::object &customers = json::objectOf(json, "new_customers");

    DashboardHome h;
    h.schedule = appointments(json::arrayOf(json, "schedule"));
    h.upcomingCount = json::count(upcoming, "count");
    h.upcomingItems = appointments(json::arrayOf(upcoming, "items"));
    // An entry that is not an object is dropped here, unlike in top_services below, where a wrong
    // type throws.
    for (const auto &entry : overview) {
        if (entry.value().is_object())
            h.revenueOverview.append({json::toQString(entry.key()), RevenueOverview::fromJson(entry.value().get_object())});
    }
    for (const auto &entry : top) {
        const QString key = json::toQString(entry.key());
        // A null entry keeps its period key with an empty list; anything else that is not an array
        // fails the whole parse.
        QList<TopService> services;
        if (entry.value().is_array()) {
            for (const boost::json::value &element : entry.value().get_array()) {
                if (element.is_object())
                    services.append(TopService::fromJson(element.get_object()));
            }
        } else if (!entry.value().is_null()) {
            throw TypeError(QStringLiteral("\"%1\" must be an array").arg(key));
        }
        h.topServices.append({key, services});
    }
    h.newCustomersThisMonth = json::count(customers, "month");
    h.newCustomersPreviousMonth = json::count(customers, "previous_month");
    for (const boost::json::value &element : json::arrayOf(customers, "recent"))
        h.recentCustomers.append(json::textForm(element));
    return h;
}

// Returns the first entry with that key. No entry gives no value, which callers can tell from an
// overview whose total is zero.
std::optional<RevenueOverview> DashboardHome::overviewFor(const QString &period) const
{
    for (const auto &entry : revenueOverview) {
        if (entry.first == period)
            return entry.second;
    }
    return std::nullopt;
}

QList<TopService> DashboardHome::topServicesFor(const QString &period) const
{
    for (const auto &entry : topServices) {
        if (entry.first == period)
            return entry.second;
    }
    return {};
}

QString initialsOf(const QString &name)
{
    // The words "anna", "maria" and "lopez" give "AM": the loop stops after two.
    const QStringList parts = text::words(name);
    QString out;
    for (qsizetype i = 0; i < parts.size() && i < 2; ++i) {
        const QString &part = parts.at(i);
        // A character outside the basic plane takes two UTF-16 units; cutting after one would
        // leave half a character.
        const qsizetype n = (part.size() > 1 && part.at(0).isHighSurrogate()) ? 2 : 1;
        out += part.left(n).toUpper();
    }
    return out;
}

int avatarColorIndex(const QString &name, int count)
{
    if (count <= 0)
        return 0;
    quint32 h = 0;
    // The mask keeps h within 31 bits at each step, and unsigned wrap-around before it does not
    // disturb those low bits. For "ab", h is 97, then 97 * 31 + 98 = 3105, and with 8 colours the
    // index is 1. Changing this formula would give names other colours.
    for (const QChar c : name)
        h = (h * 31u + c.unicode()) & 0x7fffffffu;
    return int(h % quint32(count));
}

} // namespace qv
