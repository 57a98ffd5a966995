#pragma once
// Ties the router to the session: the redirect reads the session of
// `container`, and runs again on every new session value (so a sign-out from
// any screen lands on "/login", a restore passes through "/boot").

#include "core/routing/router.h"
#include "core/state/provider_container.h"
#include "features/auth/data/auth_models.h"

namespace qv {

// The redirect's view of a session.
routing::RouteSession routeSessionOf(const AuthSession &session);

// Keeps `router` following the session of `container` while the returned
// subscription lives.
[[nodiscard]] state::Subscription followSessionInRouter(routing::Router &router, state::Container &container);

} // namespace qv
