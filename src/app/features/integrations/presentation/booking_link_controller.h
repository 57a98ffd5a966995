#pragma once
// The booking link screen ("/integrations/booking-link"): the public booking
// URL and the server's QR image, which the user downloads as a PNG and hands
// to the share sheet.
//
// The QR is fetched like every image from the service (https only, at most
// 5 MB, at most 5 redirects, never from https to http), must be a PNG, and is
// written atomically and readable by its owner only into the application's
// private cache folder, never a shared temporary directory.

#include "features/integrations/presentation/integrations_controller.h"

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QPointer>

namespace qv::integrations {

// The shared file's name, inside the private cache folder.
inline constexpr auto sharedQrFileName = "quilvane-booking-qr.png";

// The folder the shared QR goes to (created owner-only when missing).
QString sharedQrFolder();
// Writes `png` as the shared QR, replacing any earlier copy, atomically and
// owner-only (0600); flushed to disk before it returns. Returns the path;
// throws std::runtime_error when it cannot.
QString writeSharedQr(const QByteArray &png);

class BookingLinkController : public qv::integrations::IntegrationsController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool downloading READ downloading NOTIFY downloadingChanged)

public:
    explicit BookingLinkController(QObject *parent = nullptr);

    bool downloading() const { return m_downloading; }

    // Fetches the QR, writes it and opens the share sheet with it; nothing
    // while a download runs or without a QR address.
    Q_INVOKABLE void downloadQr();

signals:
    void downloadingChanged();
    // A download has ended (tests wait for it); only while the screen lives.
    void qrDownloadFinished(bool ok);

private:
    static QCoro::Task<void> download(QPointer<BookingLinkController> self, QString qrUrl, QString bookUrl);
    void setDownloading(bool downloading);

    bool m_downloading = false;
};

} // namespace qv::integrations
