#pragma once
// The application's route table: every path, the screen it shows and how
// that screen gets its arguments.
//
// A screen is a QML file of the module named by its route. A route whose
// screen is not built yet says so (notBuilt in app_routes.cpp): a placeholder
// naming the route stands in for it. Bringing a screen in is adding its file
// and writing screen(pattern, name, feature) for its route; tst_router fails
// on a route whose file is missing and on a not-built route whose file exists.
// Arguments reach a screen as initial properties (updated in place when the
// page is kept):
//   "/bookings/:id"   bookingId (text, decoded)
//   "/customers/:id"  clientId (text, decoded)
//   "/bookings"       filter (the "filter" query parameter, undefined when absent)
//   "/more/item"      item (the extra: a MoreMenuItem or a map with label,
//                     subtitle and icon; undefined when none was given)

#include "core/routing/route_table.h"

#include <QString>

#include <optional>

namespace qv::routing {

RouteTable appRouteTable();

// Paths that carry an id; none for an id that may not be navigated to
// (empty or "null"). The id is percent-encoded as one segment.
std::optional<QString> bookingPath(const QString &id);
std::optional<QString> clientPath(const QString &id);

} // namespace qv::routing
