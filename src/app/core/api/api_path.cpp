#include "core/api/api_path.h"

#include "core/errors/errors.h"

#include <QUrl>

namespace qv {

QString recordPath(const QString &prefix, const QString &id, const QString &suffix)
{
    // Dot segments would be resolved away before the request leaves.
    if (id.isEmpty() || id == QLatin1String("null") || id == QLatin1String(".") || id == QLatin1String(".."))
        throw StateError(QStringLiteral("No usable record id"));
    return prefix + QString::fromLatin1(QUrl::toPercentEncoding(id)) + suffix;
}

} // namespace qv
