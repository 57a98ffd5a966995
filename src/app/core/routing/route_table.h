#pragma once
// The table of paths and the screens they show. Patterns are literal segments
// and ":name" parameters; the first pattern that matches wins, so
// "/bookings/new" must stand before "/bookings/:id".

#include "core/routing/location.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <optional>

namespace qv::routing {

enum class RouteKind {
    fullScreen, // above the shell, without tabs
    tabRoot, // the first screen of a shell tab
    tabChild, // inside a tab's stack, above its first screen
};

// How a tab shows in the rail and the bottom bar; given on the tab's first
// screen's route. Icons are Material ligatures: `icon` is drawn in the
// outlined face while the tab is not selected, `selectedIcon` in the filled
// face while it is.
struct TabLook {
    const char *label = nullptr; // English source text, translated in the context "AppShell"
    QString icon;
    QString selectedIcon;
};

using RouteParams = QMap<QString, QString>;
// The initial properties of a route's screen, from its location and path parameters.
using PropertyBuilder = std::function<QVariantMap(const Location &location, const RouteParams &params)>;

struct RouteDef {
    QString pattern;
    RouteKind kind = RouteKind::fullScreen;
    int tab = -1; // the tab whose stack a tab route is on
    TabLook look; // tab roots only
    QString screenName; // the screen's type name, shown by the placeholder
    // The QML file inside the module, e.g. "features/x/presentation/XScreen.qml";
    // empty while the screen is not built yet: the placeholder stands in.
    QString screenPath;
    bool framed = false; // inside WideFrame(860) on wide windows
    PropertyBuilder properties;

    bool isBuilt() const { return !screenPath.isEmpty(); }

    QStringList segments() const;
};

struct RouteMatch {
    enum Status {
        found,
        notFound,
        unusableId, // a ":id" that is empty or "null": never navigated to
    };
    Status status = notFound;
    const RouteDef *route = nullptr;
    RouteParams params; // decoded
};

// Matches one pattern against a path; `unusable` is set when only a bad id
// kept the path from matching.
std::optional<RouteParams> matchPattern(const QString &pattern, const QString &path, bool *unusable = nullptr);

// True when `id` may stand in a path: not empty and not the text "null".
bool isUsableId(const QString &id);

class RouteTable {
public:
    RouteTable &add(RouteDef route);
    RouteMatch match(const QString &path) const;

    const QList<std::shared_ptr<const RouteDef>> &routes() const { return m_routes; }
    // The first screen of tab `index`, or null.
    const RouteDef *tabRoot(int index) const;
    const RouteDef *find(const QString &pattern) const;

private:
    QList<std::shared_ptr<const RouteDef>> m_routes; // stable addresses
};

} // namespace qv::routing
