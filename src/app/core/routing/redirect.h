#pragma once
// Which screens fit the session's state: the redirect run before every
// navigation and again whenever the session changes.

#include <QString>

#include <optional>

namespace qv::routing {

// What the redirect needs to know of the session.
struct RouteSession {
    bool isRestoring = false;
    bool isAuthenticated = false;
    bool hasSalon = false; // a non-empty branch id
    bool canManageBilling = false;

    bool operator==(const RouteSession &) const = default;
};

inline constexpr int maxRedirects = 5;

// The path to go to instead of `path` (the query does not count), or none.
std::optional<QString> redirectFor(const RouteSession &session, const QString &path);

} // namespace qv::routing
