/*
 * Feeds the router a reduced copy of the session and has it run its redirect again whenever the
 * session changes.
 */
#include "features/auth/application/session_routes.h"

#include "features/auth/data/auth_providers.h"

#include <QPointer>

namespace qv {

routing::RouteSession routeSessionOf(const AuthSession &session)
{
    routing::RouteSession route;
    route.isRestoring = session.isRestoring;
    route.isAuthenticated = session.isAuthenticated;
    route.hasSalon = session.hasSalon();
    route.canManageBilling = session.canManageBilling();
    return route;
}

state::Subscription followSessionInRouter(routing::Router &router, state::Container &container)
{
    QPointer<state::Container> source(&container);
    // The router may outlive the container: the QPointer is null by then, and the redirect gets a
    // default RouteSession instead of reading through a dangling pointer.
    router.setSessionSource(
        [source] { return source ? routeSessionOf(source->read(authSessionProvider)) : routing::RouteSession{}; });
    QPointer<routing::Router> target(&router);
    return container.listen(authSessionProvider, [target](const std::optional<AuthSession> &, const AuthSession &) {
        if (target)
            target->reapplyRedirect();
    });
}

} // namespace qv
