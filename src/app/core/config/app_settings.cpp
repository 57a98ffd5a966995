/*
 * Builds the service settings in layers: the build-time defaults first, then whatever usable
 * values the user's INI file holds. load() only chooses the path and hands it to loadFrom(), which
 * does the work.
 */
#include "core/config/app_settings.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace qv {

AppSettings AppSettings::defaults()
{
    return AppSettings{QStringLiteral(QV_DEFAULT_SERVICE_HOST), QStringLiteral(QV_DEFAULT_APP_KEY), QString()};
}

QString AppSettings::filePath()
{
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    // The XDG rules ignore a relative value.
    if (base.isEmpty() || QDir::isRelativePath(base))
        base = QDir::homePath() + QStringLiteral("/.config");
    return base + QStringLiteral("/quilvane-orv/settings.ini");
}

AppSettings AppSettings::load() { return loadFrom(filePath()); }

AppSettings AppSettings::loadFrom(const QString &iniPath)
{
    AppSettings settings = defaults();
    if (!QFileInfo(iniPath).isFile())
        return settings;
    QSettings ini(iniPath, QSettings::IniFormat);
    ini.beginGroup(QStringLiteral("service"));
    // Overrides a field only when the key holds text after trimming, so a line such as "host="
    // leaves the default in place.
    const auto take = [&ini](const char *key, QString &field) {
        const QString value = ini.value(QLatin1String(key)).toString().trimmed();
        if (ini.contains(QLatin1String(key)) && !value.isEmpty())
            field = value;
    };
    take("host", settings.host);
    take("app_key", settings.appKey);
    // For example, "ca.pem" in /home/u/.config/quilvane-orv/settings.ini becomes
    // /home/u/.config/quilvane-orv/ca.pem below, whatever the working directory.
    take("ca_file", settings.caFile);
    ini.endGroup();
    // A relative CA path is read from beside the settings file.
    if (!settings.caFile.isEmpty() && QDir::isRelativePath(settings.caFile))
        settings.caFile = QFileInfo(iniPath).absoluteDir().filePath(settings.caFile);
    return settings;
}

} // namespace qv
