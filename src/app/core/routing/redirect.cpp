/*
 * Picks the one path a session state allows in place of the asked one, testing the states from
 * least to most ready. The caller runs it again on its answer, so each answer must settle: signed
 * out, "/boot" gives "/login", which then gives none.
 */
#include "core/routing/redirect.h"

namespace qv::routing {

std::optional<QString> redirectFor(const RouteSession &session, const QString &path)
{
    const QString boot = QStringLiteral("/boot");
    const QString login = QStringLiteral("/login");
    const QString salonSelect = QStringLiteral("/salon-select");
    const QString home = QStringLiteral("/home");

    // Comes first because the other flags are not consulted during a restore.
    if (session.isRestoring)
        return path == boot ? std::nullopt : std::optional(boot);
    if (path == boot) {
        if (!session.isAuthenticated)
            return login;
        return session.hasSalon ? home : salonSelect;
    }
    if (!session.isAuthenticated)
        return path == login ? std::nullopt : std::optional(login);
    if (!session.hasSalon)
        return path == salonSelect ? std::nullopt : std::optional(salonSelect);
    if (path == login || path == salonSelect)
        return home;
    if (path == QLatin1String("/subscription") && !session.canManageBilling)
        return QStringLiteral("/more");
    return std::nullopt;
}

} // namespace qv::routing
