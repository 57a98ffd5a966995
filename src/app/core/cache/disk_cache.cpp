/*
 * Keeps JSON objects on disk, one file per key, in a "qv_cache" folder under the application's
 * data location. read(), write() and clear() report no errors: a failed read looks like a missing
 * entry, and a failed write is dropped. The folder path is remembered between calls, and clear()
 * resets it.
 */
#include "core/cache/disk_cache.h"

#include "core/api/json_reader.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>

namespace qv {

namespace {
QString &rememberedFolder()
{
    static QString folder;
    return folder;
}

// An empty path means there is no usable folder; read() and write() then give up.
QString filePath(const QString &key)
{
    const QString dir = DiskCache::folder();
    return dir.isEmpty() ? QString() : dir + QLatin1Char('/') + DiskCache::safe(key) + QStringLiteral(".json");
}
} // namespace

// Swaps characters one for one: "../x" becomes "___x", so a key cannot name another folder.
QString DiskCache::safe(const QString &key)
{
    QString out = key;
    for (QChar &c : out) {
        const char16_t u = c.unicode();
        const bool keep = (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == '_' || u == '-';
        if (!keep)
            c = QLatin1Char('_');
    }
    return out;
}

QString DiskCache::folder()
{
    QString &folder = rememberedFolder();
    if (folder.isEmpty()) {
        const QString base = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        if (base.isEmpty())
            return {};
        const QString dir = base + QStringLiteral("/qv_cache");
        if (!QDir().mkpath(dir))
            return {};
        // Remembered only once the folder exists, so a failed attempt is tried again on the next
        // call.
        folder = dir;
    } else if (!QDir(folder).exists()) {
        // The folder may have been deleted since it was remembered.
        QDir().mkpath(folder);
    }
    return folder;
}

std::optional<boost::json::object> DiskCache::read(const QString &key)
{
    const QString path = filePath(key);
    if (path.isEmpty())
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    // readAll() can return part of the file when reading fails, so the error state is checked
    // before parsing.
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    boost::system::error_code ec;
    boost::json::value v = boost::json::parse(boost::json::string_view(bytes.constData(), size_t(bytes.size())), ec);
    if (ec || !v.is_object())
        return std::nullopt;
    return std::move(v.get_object());
}

void DiskCache::write(const QString &key, const boost::json::object &value)
{
    const QString path = filePath(key);
    if (path.isEmpty())
        return;
    const QByteArray text = json::serialize(value);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.write(text);
    file.commit(); // flushes and renames; on failure the old copy stays
}

void DiskCache::clear()
{
    // Does not call folder(), which would create the folder just to delete it.
    QString dir = rememberedFolder();
    if (dir.isEmpty()) {
        const QString base = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        if (!base.isEmpty())
            dir = base + QStringLiteral("/qv_cache");
    }
    if (!dir.isEmpty())
        QDir(dir).removeRecursively();
    rememberedFolder().clear();
}

} // namespace qv
