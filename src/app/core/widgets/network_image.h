#pragma once
// Images from the service's addresses. Only https is fetched, at most 5 MB,
// following at most 5 redirects and never from https to http; every other
// address (http, file:, data:, qrc:, ...) is refused and the view shows its
// placeholder. Decoded images are kept in a small memory cache, so an image
// seen before shows at once; a view that changes its size while its image is
// on its way has it decoded at the new size, not fetched again.

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QSslConfiguration>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <QCoro/QCoroTask>

#include <optional>

class QNetworkAccessManager;

namespace qv::widgets {

inline constexpr qint64 maxImageBytes = 5 * 1024 * 1024;
inline constexpr int maxImageRedirects = 5;

// The address an image may be fetched from, or an empty QUrl when refused.
QUrl allowedImageUrl(const QString &address);
// Whether a redirect from `from` to `to` may be followed after `followed`
// earlier redirects.
bool isAllowedImageRedirect(const QUrl &from, const QUrl &to, int followed);
// Whether a reply announcing `contentLength` bytes (−1: not announced) or
// having delivered `received` bytes so far stays within the limit.
bool isWithinImageLimit(qint64 contentLength, qint64 received);

// Decodes `data`, scaled down (aspect kept) to `decodeWidth` pixels wide when
// it is wider and decodeWidth > 0. A null image when it cannot be decoded.
QImage decodeImage(const QByteArray &data, int decodeWidth);

// The TLS set-up of image requests: the service's, so that a configured
// certificate authority (the demo and test services) also vouches for the
// images it serves. The system's default until set.
void setImageTlsConfiguration(const QSslConfiguration &configuration);

// Fetches the bytes under the rules above (a plain GET: no application
// headers); none for every failure and refusal.
QCoro::Task<std::optional<QByteArray>> fetchImageData(QNetworkAccessManager &network, QUrl url);
// Fetches and decodes; a null image for every failure and refusal.
QCoro::Task<QImage> fetchImage(QNetworkAccessManager &network, QUrl url, int decodeWidth);

// The decoded images, by key (address and decode width), within a byte budget.
class ImageMemoryCache {
public:
    static ImageMemoryCache &instance();
    QImage find(const QString &key) const;
    void insert(const QString &key, const QImage &image);
    void clear();

private:
    ImageMemoryCache() = default;
    struct Impl;
    Impl &impl() const;
};

QString imageCacheKey(const QUrl &url, int decodeWidth);

} // namespace qv::widgets

// Behind QvNetworkImage: fetches `url` and exposes the decoded image as an
// image:// source for a QML Image.
class NetworkImageLoader : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QString url READ url WRITE setUrl NOTIFY urlChanged)
    Q_PROPERTY(int decodeWidth READ decodeWidth WRITE setDecodeWidth NOTIFY decodeWidthChanged)
    Q_PROPERTY(Status status READ status NOTIFY statusChanged)
    Q_PROPERTY(QUrl source READ source NOTIFY statusChanged)
    Q_PROPERTY(bool fromCache READ fromCache NOTIFY statusChanged)

public:
    enum Status { Idle, Loading, Ready, Error };
    Q_ENUM(Status)

    explicit NetworkImageLoader(QObject *parent = nullptr);

    QString url() const { return m_url; }
    void setUrl(const QString &url);
    int decodeWidth() const { return m_decodeWidth; }
    void setDecodeWidth(int width);
    Status status() const { return m_status; }
    QUrl source() const { return m_source; }
    // Ready without a fetch: the image was in the memory cache.
    bool fromCache() const { return m_fromCache; }

    void classBegin() override {}
    void componentComplete() override;

    static QNetworkAccessManager &network();

signals:
    void urlChanged();
    void decodeWidthChanged();
    void statusChanged();

private:
    void reload();
    QCoro::Task<void> load(QUrl url, int generation);
    void setStatus(Status status, const QUrl &source, bool fromCache);

    QString m_url;
    int m_decodeWidth = 0;
    Status m_status = Idle;
    QUrl m_source;
    bool m_fromCache = false;
    bool m_complete = false;
    int m_generation = 0;
    // The address whose bytes are on their way; empty when none.
    QUrl m_fetching;
};
