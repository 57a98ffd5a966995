#include "network_image.h"

#include "core/utils/detached.h"
#include "core/utils/log_categories.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QCoro/QCoroNetworkReply>
#include <QHash>
#include <QImageReader>
#include <QMutex>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QQmlEngine>
#include <QQuickImageProvider>

#include <memory>
#include <optional>

namespace qv::widgets {

namespace {
constexpr auto providerId = "qvnet";
// Counts decoded pixels, not file bytes: at four bytes a pixel, a 1000 × 1000 picture takes about
// 4 MB, so some twelve of them fit.
constexpr qint64 cacheBudgetBytes = 48LL * 1024 * 1024;

bool isHttps(const QUrl &url) { return url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty(); }

// Empty until a configuration is set; requests then go out with Qt's default one. It is read anew
// for each request, so a change affects later requests only.
std::optional<QSslConfiguration> &imageTls()
{
    static std::optional<QSslConfiguration> configuration;
    return configuration;
}

struct ReplyDeleter {
    void operator()(QNetworkReply *reply) const
    {
        if (reply) {
            // The handlers refer to a local variable of the fetching coroutine, so they must be
            // cut off before it goes. deleteLater is used because the reply may still be inside
            // one of its own signals.
            reply->disconnect();
            reply->deleteLater();
        }
    }
};
} // namespace

void setImageTlsConfiguration(const QSslConfiguration &configuration) { imageTls() = configuration; }

QUrl allowedImageUrl(const QString &address)
{
    const QString trimmed = address.trimmed();
    if (trimmed.isEmpty())
        return {};
    // Strict parsing makes a malformed address invalid instead of having QUrl mend it.
    const QUrl url(trimmed, QUrl::StrictMode);
    return isHttps(url) ? url : QUrl();
}

bool isAllowedImageRedirect(const QUrl &from, const QUrl &to, int followed)
{
    Q_UNUSED(from);
    // `followed` counts the redirects already taken, from 0, so maxImageRedirects of them are
    // allowed and the next is refused. A target must be https again.
    return followed < maxImageRedirects && isHttps(to);
}

bool isWithinImageLimit(qint64 contentLength, qint64 received)
{
    return contentLength <= maxImageBytes && received <= maxImageBytes;
}

QImage decodeImage(const QByteArray &data, int decodeWidth)
{
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    if (decodeWidth > 0 && size.isValid() && size.width() > decodeWidth) {
        // Shrinks in proportion and never enlarges: 4000 × 3000 at width 400 gives height 300. A
        // flat 5000 × 2 at width 100 would round to height 0, so 1 is the least.
        const int height = std::max(1, int(std::lround(double(size.height()) * decodeWidth / size.width())));
        reader.setScaledSize(QSize(decodeWidth, height));
    }
    QImage image = reader.read();
    if (image.isNull())
        qCWarning(lcWidgets).noquote() << "Image could not be decoded:" << reader.errorString();
    return image;
}

// The address is taken by value so that it lives in the coroutine across suspensions; the network
// manager is a reference and must outlive the fetch.
QCoro::Task<std::optional<QByteArray>> fetchImageData(QNetworkAccessManager &network, QUrl url)
{
    if (!isHttps(url))
        co_return std::nullopt;
    for (int followed = 0;; ++followed) {
        QNetworkRequest request(url);
        // Redirects are left to the loop below, so that each target is checked before it is
        // requested.
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        // Gives up when no bytes move for 30 seconds.
        request.setTransferTimeout(30000);
        if (imageTls())
            request.setSslConfiguration(*imageTls());
        std::unique_ptr<QNetworkReply, ReplyDeleter> reply(network.get(request));
        QNetworkReply *raw = reply.get();
        // Tells an abort made here for size from other failures, which end in the same way for the
        // waiting code.
        bool tooLarge = false;
        QObject::connect(raw, &QNetworkReply::metaDataChanged, raw, [raw, &tooLarge] {
            const QVariant length = raw->header(QNetworkRequest::ContentLengthHeader);
            if (length.isValid() && !isWithinImageLimit(length.toLongLong(), 0)) {
                tooLarge = true;
                raw->abort();
            }
        });
        // The announced length may be absent or wrong, so the bytes that really arrive are counted
        // too; -1 stands for no announced length.
        QObject::connect(raw, &QNetworkReply::downloadProgress, raw, [raw, &tooLarge](qint64 received, qint64) {
            if (!isWithinImageLimit(-1, received)) {
                tooLarge = true;
                raw->abort();
            }
        });
        co_await qCoro(raw).waitForFinished();
        if (tooLarge) {
            qCWarning(lcWidgets).noquote() << "Image refused: larger than 5 MB";
            co_return std::nullopt;
        }
        const int status = raw->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (status >= 300 && status < 400) {
            const QUrl target = raw->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
            // The target may be relative, such as "/b.png", and is completed from the current
            // address before the check.
            const QUrl next = url.resolved(target);
            if (target.isEmpty() || !isAllowedImageRedirect(url, next, followed)) {
                qCWarning(lcWidgets).noquote() << "Image redirect refused";
                co_return std::nullopt;
            }
            url = next;
            continue;
        }
        if (raw->error() != QNetworkReply::NoError || status < 200 || status >= 300)
            co_return std::nullopt;
        const QByteArray data = raw->readAll();
        if (!isWithinImageLimit(-1, data.size()))
            co_return std::nullopt;
        co_return data;
    }
}

QCoro::Task<QImage> fetchImage(QNetworkAccessManager &network, QUrl url, int decodeWidth)
{
    const std::optional<QByteArray> data = co_await fetchImageData(network, std::move(url));
    co_return data ? decodeImage(*data, decodeWidth) : QImage();
}

// `images` and `order` hold the same keys and `bytes` is the sum of the images' sizes; the three
// change together under the mutex.
struct ImageMemoryCache::Impl {
    mutable QMutex mutex;
    QHash<QString, QImage> images;
    QList<QString> order; // least recently inserted first
    qint64 bytes = 0;
};

ImageMemoryCache &ImageMemoryCache::instance()
{
    static ImageMemoryCache cache;
    return cache;
}

ImageMemoryCache::Impl &ImageMemoryCache::impl() const
{
    static Impl state;
    return state;
}

QImage ImageMemoryCache::find(const QString &key) const
{
    QMutexLocker lock(&impl().mutex);
    // A missing key gives a null image, which callers test for. A lookup does not change the order
    // of eviction.
    return impl().images.value(key);
}

void ImageMemoryCache::insert(const QString &key, const QImage &image)
{
    Impl &d = impl();
    QMutexLocker lock(&d.mutex);
    // A replaced image is first taken out of the sum and the order, or it would be counted twice.
    if (d.images.contains(key)) {
        d.bytes -= d.images.value(key).sizeInBytes();
        d.order.removeOne(key);
    }
    d.images.insert(key, image);
    d.order.append(key);
    d.bytes += image.sizeInBytes();
    // The newest image stays even if it alone exceeds the budget, as its address is about to be
    // published. With 40 MB held and 10 MB added, 50 is over 48 and the older one goes.
    while (d.bytes > cacheBudgetBytes && d.order.size() > 1) {
        const QString oldest = d.order.takeFirst();
        d.bytes -= d.images.take(oldest).sizeInBytes();
    }
}

void ImageMemoryCache::clear()
{
    Impl &d = impl();
    QMutexLocker lock(&d.mutex);
    d.images.clear();
    d.order.clear();
    d.bytes = 0;
}

QString imageCacheKey(const QUrl &url, int decodeWidth)
{
    // A plain token: the key becomes the path of an image:// address.
    const QByteArray source = QByteArray::number(decodeWidth) + ' ' + url.toEncoded();
    // The width is part of the hashed text, so one picture at two widths has two entries.
    return QString::fromLatin1(QCryptographicHash::hash(source, QCryptographicHash::Sha256).toHex());
}

namespace {
// Hands the cached images to QML Images ("image://qvnet/<key>").
class CachedImageProvider : public QQuickImageProvider {
public:
    CachedImageProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}
    QImage requestImage(const QString &id, QSize *size, const QSize &) override
    {
        // Qt may call this off the GUI thread, which is why the cache locks. The requested size is
        // ignored, as the image was already decoded for its width.
        QImage image = ImageMemoryCache::instance().find(id);
        if (size)
            *size = image.size();
        return image;
    }
};
} // namespace

} // namespace qv::widgets

using namespace qv::widgets;

NetworkImageLoader::NetworkImageLoader(QObject *parent) : QObject(parent) {}

QNetworkAccessManager &NetworkImageLoader::network()
{
    // The application object owns the manager; the guarded pointer turns null when it is deleted,
    // and the next call makes a new one.
    static QPointer<QNetworkAccessManager> manager;
    if (!manager)
        manager = new QNetworkAccessManager(QCoreApplication::instance());
    return *manager;
}

void NetworkImageLoader::setUrl(const QString &url)
{
    if (url == m_url)
        return;
    m_url = url;
    emit urlChanged();
    reload();
}

void NetworkImageLoader::setDecodeWidth(int width)
{
    width = std::max(0, width);
    if (width == m_decodeWidth)
        return;
    m_decodeWidth = width;
    emit decodeWidthChanged();
    reload();
}

void NetworkImageLoader::componentComplete()
{
    if (QQmlEngine *engine = qmlEngine(this); engine && !engine->imageProvider(QLatin1String(providerId)))
        engine->addImageProvider(QLatin1String(providerId), new CachedImageProvider);
    // Until now the setters only stored their values, so an address and a width set together in
    // QML lead to one load.
    m_complete = true;
    reload();
}

void NetworkImageLoader::reload()
{
    if (!m_complete)
        return;
    const QUrl url = allowedImageUrl(m_url);
    if (url.isEmpty()) {
        // Makes the result of a load still running out of date.
        ++m_generation;
        m_fetching = QUrl();
        setStatus(m_url.trimmed().isEmpty() ? Idle : Error, {}, false);
        return;
    }
    const QString key = imageCacheKey(url, m_decodeWidth);
    if (!ImageMemoryCache::instance().find(key).isNull()) {
        ++m_generation;
        m_fetching = QUrl();
        setStatus(Ready, QUrl(QStringLiteral("image://qvnet/") + key), true);
        return;
    }
    // Only the size changed while these bytes are on their way (the view is
    // being laid out): they are decoded at the size asked last, not fetched twice.
    if (m_fetching == url)
        return;
    const int generation = ++m_generation;
    // Set before load is called, because the coroutine runs at once up to its first suspension and
    // clears this field at its end.
    m_fetching = url;
    setStatus(Loading, {}, false);
    qv::detach(load(url, generation), "network image");
}

QCoro::Task<void> NetworkImageLoader::load(QUrl url, int generation)
{
    // The loader may be deleted during the wait, so after it members are reached only through this
    // pointer.
    QPointer<NetworkImageLoader> self(this);
    const std::optional<QByteArray> data = co_await fetchImageData(network(), url);
    // If address A started as generation 4 and B as 5, A's bytes arrive with 4 against 5 and are
    // dropped.
    if (!self || generation != self->m_generation)
        co_return; // gone, or asked for something else meanwhile
    self->m_fetching = QUrl();
    // Read after the wait, so a width changed meanwhile is the one used for both decoding and key.
    const int decodeWidth = self->m_decodeWidth;
    const QImage image = data ? decodeImage(*data, decodeWidth) : QImage();
    if (image.isNull()) {
        self->setStatus(Error, {}, false);
        co_return;
    }
    const QString key = imageCacheKey(url, decodeWidth);
    // Must come before setStatus, whose signal can make a view ask the provider for this key at
    // once.
    ImageMemoryCache::instance().insert(key, image);
    self->setStatus(Ready, QUrl(QStringLiteral("image://qvnet/") + key), false);
}

void NetworkImageLoader::setStatus(Status status, const QUrl &source, bool fromCache)
{
    if (status == m_status && source == m_source && fromCache == m_fromCache)
        return;
    // All three are stored before the one signal, so handlers see values that belong together.
    m_status = status;
    m_source = source;
    m_fromCache = fromCache;
    emit statusChanged();
}
