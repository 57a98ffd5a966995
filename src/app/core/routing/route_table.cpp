/*
 * Finds the route for a path by trying the patterns in the order they were added, segment by
 * segment. match() ends at the first full match, or at the first pattern that fits except for a
 * bad id, and reports which of the two it was. The routes it returns are owned by the table and
 * must not outlive it.
 */
#include "core/routing/route_table.h"

namespace qv::routing {

QStringList RouteDef::segments() const { return pattern.split(QLatin1Char('/')); }

bool isUsableId(const QString &id) { return !id.isEmpty() && id != QLatin1String("null"); }

std::optional<RouteParams> matchPattern(const QString &pattern, const QString &path, bool *unusable)
{
    if (!path.startsWith(QLatin1Char('/')))
        return std::nullopt;
    const QStringList want = pattern.split(QLatin1Char('/'));
    // The leading "/" gives both lists an empty first entry. A trailing one counts too:
    // "/bookings/" has three segments and meets "/bookings/:id" with an empty id.
    const QStringList have = path.split(QLatin1Char('/'));
    if (want.size() != have.size())
        return std::nullopt;
    RouteParams params;
    bool badId = false;
    for (qsizetype i = 0; i < want.size(); ++i) {
        const QString &w = want.at(i);
        if (w.startsWith(QLatin1Char(':'))) {
            const QString value = decodePercent(have.at(i));
            // Only noted here, since a later literal segment may still differ, and then the path
            // is no match at all rather than a bad id.
            if (!isUsableId(value))
                badId = true;
            params.insert(w.mid(1), value);
        } else if (w != have.at(i)) {
            return std::nullopt;
        }
    }
    if (badId) {
        if (unusable)
            *unusable = true;
        return std::nullopt;
    }
    return params;
}

RouteTable &RouteTable::add(RouteDef route)
{
    // Each route has its own heap object, so pointers handed out stay valid when the list grows.
    m_routes.append(std::make_shared<const RouteDef>(std::move(route)));
    return *this;
}

RouteMatch RouteTable::match(const QString &path) const
{
    RouteMatch result;
    bool unusable = false;
    for (const auto &route : m_routes) {
        if (auto params = matchPattern(route->pattern, path, &unusable)) {
            result.status = RouteMatch::found;
            result.route = route.get();
            result.params = std::move(*params);
            return result;
        }
        // Later patterns are not tried, so a bad id is not caught by a more general route.
        if (unusable) {
            result.status = RouteMatch::unusableId;
            result.route = route.get();
            return result;
        }
    }
    return result;
}

const RouteDef *RouteTable::tabRoot(int index) const
{
    for (const auto &route : m_routes) {
        if (route->kind == RouteKind::tabRoot && route->tab == index)
            return route.get();
    }
    return nullptr;
}

const RouteDef *RouteTable::find(const QString &pattern) const
{
    for (const auto &route : m_routes) {
        if (route->pattern == pattern)
            return route.get();
    }
    return nullptr;
}

} // namespace qv::routing
