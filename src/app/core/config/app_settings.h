#pragma once
// Where the service lives and how this client introduces itself. The host and
// the application key have build-time defaults that the user's settings file
// may override; the base path and the client identifier are fixed.

#include <QString>

namespace qv {

namespace buildConstants {
inline const QString apiBasePath = QStringLiteral("/api/v1");
inline const QString clientId = QStringLiteral("quilvane-brands");
} // namespace buildConstants

struct AppSettings {
    // Host name of the REST service, optionally with ":port"; requests always use HTTPS.
    QString host;
    // Sent in "X-App-Key".
    QString appKey;
    // A PEM certificate authority that the service's certificate is checked
    // against instead of the system's (the demo and test services); empty: the
    // system's authorities.
    QString caFile;

    // The build-time defaults.
    static AppSettings defaults();
    // The defaults overridden by the group [service] of the settings file.
    static AppSettings load();
    // As load(), from a given file (a missing file leaves the defaults).
    static AppSettings loadFrom(const QString &iniPath);
    // $XDG_CONFIG_HOME/quilvane-orv/settings.ini (~/.config/... when unset).
    static QString filePath();
};

} // namespace qv
