/*
 * Turns the QR address of the current payload into a PNG file in the cache folder and hands that
 * file to the share sheet. The button's call only checks the state, raises the downloading flag
 * and detaches a coroutine, which fetches, checks, writes and shares. That coroutine is static and
 * knows the controller only through a QPointer, so it can outlive the screen and must test the
 * pointer after a wait before it touches the controller. Its failures are exceptions that end in a
 * log line and, while the screen lives, one snack message.
 */
#include "features/integrations/presentation/booking_link_controller.h"

#include "core/platform/method_channel.h"
#include "core/utils/detached.h"
#include "core/utils/log_categories.h"
#include "core/widgets/network_image.h"
#include "core/widgets/snack_host.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>
#include <QVariantMap>

#include <stdexcept>

namespace qv::integrations {

namespace {
// The eight bytes every PNG file starts with. A reply that opens differently, such as a JPEG or an
// HTML page, is refused before anything is written.
const QByteArray pngSignature = QByteArrayLiteral("\x89PNG\r\n\x1a\n");
constexpr QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

QVariantMap shareArguments(const QString &path, const QString &subject, const QString &text)
{
    const QVariantMap file{{QStringLiteral("path"), path}, {QStringLiteral("mimeType"), QStringLiteral("image/png")}};
    return QVariantMap{
        {QStringLiteral("files"), QVariantList{file}}, {QStringLiteral("subject"), subject}, {QStringLiteral("text"), text}};
}
} // namespace

QString sharedQrFolder()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    if (folder.isEmpty())
        throw std::runtime_error("No cache folder");
    if (!QDir(folder).exists()) {
        if (!QDir().mkpath(folder))
            throw std::runtime_error("The cache folder cannot be created");
        // The execute bit lets the owner enter the folder; with read and write alone the file
        // inside could not be reached. A folder that already exists keeps its mode.
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    return folder;
}

QString writeSharedQr(const QByteArray &png)
{
    const QString path = sharedQrFolder() + QLatin1Char('/') + QLatin1String(sharedQrFileName);
    // QSaveFile writes to a temporary file and renames it on commit, so a throw before that leaves
    // an earlier QR as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw std::runtime_error("The QR file cannot be opened: " + file.errorString().toStdString());
    // Owner-only before any byte is written; the rename keeps the mode.
    if (!file.setPermissions(ownerOnly))
        throw std::runtime_error("The QR file's permissions cannot be set");
    // A short write counts as a failure and skips the commit, so a truncated image never replaces
    // the old one.
    if (file.write(png) != png.size() || !file.commit())
        throw std::runtime_error("The QR file cannot be written: " + file.errorString().toStdString());
    return path;
}

BookingLinkController::BookingLinkController(QObject *parent) : IntegrationsController(parent) {}

void BookingLinkController::setDownloading(bool downloading)
{
    if (m_downloading == downloading)
        return;
    m_downloading = downloading;
    emit downloadingChanged();
}

void BookingLinkController::downloadQr()
{
    if (m_downloading || !payload() || payload()->booking.qrUrl.isEmpty())
        return;
    setDownloading(true);
    // Both addresses are copied into the coroutine's parameters, so a later payload cannot change
    // them halfway.
    detach(download(QPointer<BookingLinkController>(this), payload()->booking.qrUrl, payload()->booking.bookUrl), "QR download");
}

QCoro::Task<void> BookingLinkController::download(QPointer<BookingLinkController> self, QString qrUrl, QString bookUrl)
{
    bool ok = false;
    try {
        const QUrl url = widgets::allowedImageUrl(qrUrl);
        if (url.isEmpty())
            throw std::runtime_error("QR address refused (https only)");
        const std::optional<QByteArray> bytes = co_await widgets::fetchImageData(NetworkImageLoader::network(), url);
        if (!bytes)
            throw std::runtime_error("QR not fetched");
        if (!bytes->startsWith(pngSignature))
            throw std::runtime_error("QR reply is not a PNG");
        const QString path = writeSharedQr(*bytes);
        if (!self)
            co_return; // closed meanwhile: no share sheet, no message
        const QVariantMap arguments = shareArguments(
            path, QCoreApplication::translate("BookingLinkController", "Quilvane booking QR"), bookUrl);
        // The answer is not read: a call that returns without throwing counts as success.
        co_await platform::MethodChannel(platform::channels::shareSheet).invokeMethod(platform::shareMethods::share, arguments);
        ok = true;
    } catch (const std::exception &e) {
        qCWarning(lcIntegrations).noquote() << "QR download failed:" << e.what();
    } catch (...) {
        qCWarning(lcIntegrations).noquote() << "QR download failed";
    }
    if (!self)
        co_return;
    if (!ok)
        SnackHost::instance()->enqueue(QCoreApplication::translate("BookingLinkController", "Could not download QR code"));
    // The flag falls before the signal, so a listener may start the next download at once.
    self->setDownloading(false);
    emit self->qrDownloadFinished(ok);
}

} // namespace qv::integrations
