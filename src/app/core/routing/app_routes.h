#pragma once
// The application's route table: every path, the screen it shows and how
// that screen gets its arguments.
//
// A screen is a QML file of the module named by its route, written
// screen(pattern, name, feature) in app_routes.cpp; tst_router fails on a
// route whose file is missing (the router would show a placeholder naming the
// route instead).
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
