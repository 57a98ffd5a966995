/*
 * Carries out the share sheet's actions on a fixed list of files and a text. Copying and saving
 * report through setStatus(), whose signal refreshes the status and failure properties together. A
 * successful save also records the new paths, which showInFolder() then prefers over the
 * originals. Closing emits one signal and leaves hiding and freeing to the owner.
 */
#include "plugins/share_sheet.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QStandardPaths>
#include <QUrl>

namespace qv::host {

ShareSheetController::ShareSheetController(QList<SharedFile> files, QString subject, QString text, QObject *parent)
    : QObject(parent), m_files(std::move(files)), m_subject(std::move(subject)), m_text(std::move(text))
{
}

QStringList ShareSheetController::fileNames() const
{
    QStringList names;
    for (const SharedFile &file : m_files)
        names << QFileInfo(file.path).fileName();
    return names;
}

void ShareSheetController::setStatus(const QString &status, bool failed)
{
    // Repeating an action with the same outcome emits nothing; a change in either value notifies
    // for both.
    if (m_status == status && m_failed == failed)
        return;
    m_status = status;
    m_failed = failed;
    emit statusChanged();
}

void ShareSheetController::copy()
{
    auto *data = new QMimeData;
    QList<QUrl> urls;
    for (const SharedFile &file : m_files) {
        urls << QUrl::fromLocalFile(file.path);
        // An image that cannot be decoded leaves hasImage() false, so the next image file gets its
        // turn.
        if (!data->hasImage() && file.mimeType.startsWith(QLatin1String("image/"))) {
            const QImage image(file.path);
            if (!image.isNull())
                data->setImageData(image);
        }
    }
    if (!urls.isEmpty())
        data->setUrls(urls);
    // The text last: setUrls also fills the plain-text form with the links.
    if (!m_text.isEmpty())
        data->setText(m_text);
    // The clipboard takes ownership of the data, so it must not be freed here.
    QGuiApplication::clipboard()->setMimeData(data);
    setStatus(QCoreApplication::translate("ShareSheet", "Copied to the clipboard"));
}

QString ShareSheetController::freeFileName(const QString &folder, const QString &fileName)
{
    const QDir dir(folder);
    if (!dir.exists(fileName))
        return dir.filePath(fileName);
    const QFileInfo info(fileName);
    // Only the last suffix is split off, so the number lands before it: a taken "notes.tar.gz"
    // gives "notes.tar" and ".gz", then "notes.tar (1).gz".
    const QString base = info.completeBaseName();
    const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    for (int n = 1;; ++n) {
        const QString candidate = base + QStringLiteral(" (%1)").arg(n) + suffix;
        if (!dir.exists(candidate))
            return dir.filePath(candidate);
    }
}

bool ShareSheetController::saveToDownloads()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    if (folder.isEmpty() || !QDir().mkpath(folder)) {
        setStatus(QCoreApplication::translate("ShareSheet", "The Downloads folder could not be opened."), true);
        return false;
    }
    // Collected locally and stored only after every copy succeeds, so a failure midway leaves
    // m_savedPaths as it was, though copies already made stay on disk.
    QStringList saved;
    for (const SharedFile &file : m_files) {
        // The name is chosen after the previous copy exists, so two shared files both called
        // "a.png" are saved as "a.png" and "a (1).png".
        const QString target = freeFileName(folder, QFileInfo(file.path).fileName());
        // QFile::copy never overwrites, so a name taken meanwhile fails
        // instead of replacing someone's file.
        if (!QFile::copy(file.path, target)) {
            setStatus(QCoreApplication::translate("ShareSheet", "The file could not be saved."), true);
            return false;
        }
        // QFile::copy carries over the source's permissions; this replaces them with read and
        // write for the owner alone.
        QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        saved << target;
    }
    m_savedPaths = saved;
    // A single file is reported under the name it really got, which may be a numbered one. Any
    // other count gets the general message.
    setStatus(
        saved.size() == 1
            ? QCoreApplication::translate("ShareSheet", "Saved to Downloads as %1").arg(QFileInfo(saved.constFirst()).fileName())
            : QCoreApplication::translate("ShareSheet", "Saved to Downloads"));
    return true;
}

void ShareSheetController::showInFolder()
{
    QStringList paths = m_savedPaths;
    if (paths.isEmpty())
        for (const SharedFile &file : m_files)
            paths << file.path;
    if (paths.isEmpty())
        return;
    QStringList uris;
    for (const QString &path : paths)
        uris << QUrl::fromLocalFile(path).toString();
    // The fallback opens one folder, that of the first path, even when the originals lie in
    // several.
    const QString folder = QFileInfo(paths.constFirst()).absolutePath();
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("/org/freedesktop/FileManager1"),
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
    call.setArguments({uris, QString()});
    if (!QDBusConnection::sessionBus().isConnected()) {
        QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
        return;
    }
    // Parented to the controller, so closing the sheet before the reply arrives also drops the
    // watcher and its fallback.
    auto *watcher = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [folder](QDBusPendingCallWatcher *self) {
        // No file manager with the standard interface: open the folder instead.
        if (self->isError())
            QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
        // Deferred because the watcher is still emitting the signal that runs this lambda.
        self->deleteLater();
    });
}

void ShareSheetController::close()
{
    if (m_closed)
        return;
    // Set before emitting: the share plug-in hides the window in answer to closed(), and the
    // hiding calls close() again, which must return at once.
    m_closed = true;
    emit closed();
}

} // namespace qv::host
