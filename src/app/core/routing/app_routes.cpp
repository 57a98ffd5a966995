/*
 * Builds the application's route table and the single router that runs on it, and makes the paths
 * that lead to one booking or client. Small helpers each fill in or adjust a RouteDef and hand it
 * on by value, so they nest: screen gives the base, then withParam or tab adds to it. A route's
 * properties function turns the matched location into the values its screen receives. Path
 * prefixes and tab numbers are repeated across the code and have to agree.
 */
#include "core/routing/app_routes.h"

#include "core/routing/router.h"

#include <QCoreApplication>
#include <QtGlobal>

namespace qv::routing {

namespace {
// A route whose screen exists: features/<feature>/presentation/<name>.qml.
RouteDef screen(const char *pattern, const char *name, const char *feature, bool framed = true)
{
    // The feature is a folder name and need not resemble the pattern: "/staff" with StaffScreen
    // and "catalog" gives features/catalog/presentation/StaffScreen.qml. A wrong name still
    // compiles, since the path is only text here.
    RouteDef route;
    route.pattern = QString::fromLatin1(pattern);
    route.screenName = QString::fromLatin1(name);
    route.screenPath = QStringLiteral("features/%1/presentation/%2.qml").arg(QLatin1String(feature), route.screenName);
    route.framed = framed;
    return route;
}

// Passes one path parameter to the screen under the property name the screen uses: for a client
// route with id 42, the result is clientId = 42. It replaces any properties function the route
// already had.
RouteDef withParam(RouteDef route, const char *param, const char *property)
{
    const QString from = QString::fromLatin1(param);
    const QString to = QString::fromLatin1(property);
    // The lambda captures the strings by copy because it lives on in the route after this function
    // returns.
    route.properties = [from, to](const Location &, const RouteParams &params) {
        return QVariantMap{{to, params.value(from)}};
    };
    return route;
}

// The first screen of a shell tab, with how the tab shows in the rail and the bar.
RouteDef tab(RouteDef route, int index, const char *label, const char *icon, const char *selectedIcon)
{
    // This overrides the framed value chosen in screen, so a tab's first screen is unframed
    // whatever was passed there.
    route.kind = RouteKind::tabRoot;
    route.tab = index;
    route.framed = false;
    route.look.label = label;
    route.look.icon = QString::fromLatin1(icon);
    route.look.selectedIcon = QString::fromLatin1(selectedIcon);
    return route;
}

// An id that isUsableId rejects gives no path at all, so callers must check the result before
// navigating. The prefix has to end in a slash, as the encoded id is appended directly.
std::optional<QString> idPath(const char *prefix, const QString &id)
{
    if (!isUsableId(id))
        return std::nullopt;
    return QString::fromLatin1(prefix) + encodeSegment(id);
}
} // namespace

std::optional<QString> bookingPath(const QString &id) { return idPath("/bookings/", id); }

// The address says "customers" although the code says client; the prefix has to match the
// "/customers/:id" pattern in appRouteTable.
std::optional<QString> clientPath(const QString &id) { return idPath("/customers/", id); }

RouteTable appRouteTable()
{
    RouteTable table;

    // Filled in by hand because its QML lies under core/routing, outside the features/ layout that
    // screen assumes.
    RouteDef boot;
    boot.pattern = QStringLiteral("/boot");
    boot.screenName = QStringLiteral("_BootSplash");
    boot.screenPath = QStringLiteral("core/routing/_BootSplash.qml");
    table.add(boot);

    table.add(screen("/login", "LoginScreen", "auth", false));
    table.add(screen("/salon-select", "SalonSelectScreen", "auth"));
    // The word "new" would also fit the :id place of the next pattern, so the literal route is
    // added ahead of it; keep that order here and for customers.
    table.add(screen("/bookings/new", "NewBookingScreen", "bookings"));
    table.add(withParam(screen("/bookings/:id", "BookingDetailScreen", "bookings"), "id", "bookingId"));
    table.add(screen("/customers/new", "AddClientScreen", "clients"));
    table.add(withParam(screen("/customers/:id", "ClientDetailScreen", "clients"), "id", "clientId"));
    table.add(screen("/staff", "StaffScreen", "catalog", false));
    table.add(screen("/services", "ServicesScreen", "catalog"));
    table.add(screen("/company", "CompanyScreen", "company"));
    table.add(screen("/branches", "BranchesScreen", "branches"));
    table.add(screen("/categories", "CategoriesScreen", "catalog"));
    table.add(screen("/subcategories", "SubcategoriesScreen", "catalog"));
    table.add(screen("/settings", "SettingsScreen", "settings"));
    table.add(screen("/settings/appearance", "AppearanceScreen", "settings"));
    table.add(screen("/subscription", "SubscriptionScreen", "settings"));
    table.add(screen("/integrations", "IntegrationsScreen", "integrations"));
    table.add(screen("/integrations/booking-link", "BookingLinkScreen", "integrations"));
    table.add(screen("/integrations/embed", "EmbedScreen", "integrations"));
    table.add(screen("/integrations/whatsapp", "WhatsAppIntegrationScreen", "integrations"));
    table.add(screen("/integrations/google", "GoogleIntegrationScreen", "integrations"));
    table.add(screen("/integrations/stripe", "StripeIntegrationScreen", "integrations"));
    table.add(screen("/payments/new", "RecordPaymentScreen", "payments"));
    table.add(screen("/reports/daily", "DailyReportScreen", "reports"));
    table.add(screen("/reports/overall", "OverallReportScreen", "reports"));
    table.add(screen("/offers/new", "CreateOfferScreen", "offers"));
    table.add(screen("/notifications", "NotificationsScreen", "notifications"));
    table.add(screen("/reviews", "ReviewsScreen", "reviews"));
    table.add(screen("/inquiries", "InquiriesScreen", "inquiries"));

    // The shell's tabs, in tab order. Unselected icons are drawn outlined,
    // selected ones filled; "menu" is the same glyph in both faces.
    table.add(tab(screen("/home", "DashboardScreen", "dashboard"), 0, QT_TRANSLATE_NOOP("AppShell", "Home"), "home", "home"));
    // QT_TRANSLATE_NOOP only marks the label for extraction and yields the English text, so
    // translation has to happen at display time, in the "AppShell" context.
    RouteDef bookings = tab(screen("/bookings", "BookingsScreen", "bookings"), 1, QT_TRANSLATE_NOOP("AppShell", "Bookings"),
                            "event_note", "event_note");
    bookings.properties = [](const Location &location, const RouteParams &) {
        const auto it = location.query.constFind(QStringLiteral("filter"));
        // The filter key is present in every case: without a filter in the query it holds an
        // invalid QVariant rather than being left out.
        return QVariantMap{{QStringLiteral("filter"), it != location.query.cend() ? QVariant(*it) : QVariant()}};
    };
    table.add(bookings);
    table.add(tab(screen("/calendar", "CalendarScreen", "calendar"), 2, QT_TRANSLATE_NOOP("AppShell", "Calendar"),
                  "calendar_month", "calendar_month"));
    table.add(
        tab(screen("/customers", "ClientsScreen", "clients"), 3, QT_TRANSLATE_NOOP("AppShell", "Clients"), "people", "people"));
    table.add(tab(screen("/more", "MoreScreen", "more"), 4, QT_TRANSLATE_NOOP("AppShell", "More"), "menu", "menu"));

    RouteDef menuItem = screen("/more/item", "MenuStubScreen", "more", false);
    menuItem.kind = RouteKind::tabChild;
    // Ties the screen to the More tab above; change both numbers together if the tabs are
    // reordered.
    menuItem.tab = 4;
    menuItem.properties = [](const Location &location, const RouteParams &) {
        // The item comes from the location's extra value, not from its path or query, so the path
        // alone does not say which item to show.
        return QVariantMap{{QStringLiteral("item"), location.extra}};
    };
    table.add(menuItem);
    return table;
}

Router &appRouter()
{
    // Created on the first call and shared afterwards. The application object is read only at that
    // moment, so QCoreApplication has to exist before anyone calls this.
    static Router *router = nullptr;
    if (!router)
        router = new Router(appRouteTable(), {}, QCoreApplication::instance());
    return *router;
}

} // namespace qv::routing
