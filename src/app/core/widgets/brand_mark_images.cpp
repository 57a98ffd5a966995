#include "brand_mark_images.h"

#include <QImageReader>
#include <QQmlEngine>

#include <mutex>

namespace qv {

namespace {
const QString providerName = QStringLiteral("quilvane");
const QString markId = QStringLiteral("brand_mark");
const QString packagedMark = QStringLiteral(":/Quilvane/assets/images/brand_mark.png");
// The mark is never drawn larger than this (72 logical pixels at twice the
// density), so the copy kept is no larger: a quarter of the file's pixels.
constexpr int keptSide = 256;

std::once_flag decoded;
QImage &master()
{
    static QImage image;
    return image;
}
} // namespace

BrandMarkImages::BrandMarkImages() : QQuickImageProvider(QQuickImageProvider::Image) {}

void BrandMarkImages::install(QQmlEngine &engine)
{
    if (!engine.imageProvider(providerName))
        engine.addImageProvider(providerName, new BrandMarkImages); // the engine owns it
}

void BrandMarkImages::prepare()
{
    std::call_once(decoded, [] {
        QImageReader reader(packagedMark);
        QImage image = reader.read();
        if (image.isNull())
            return; // the views draw the letter instead
        if (image.width() > keptSide || image.height() > keptSide)
            image = image.scaled(keptSide, keptSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        master() = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    });
}

QImage BrandMarkImages::requestImage(const QString &id, QSize *size, const QSize &requestedSize)
{
    if (id != markId)
        return {};
    prepare();
    const QImage &image = master();
    if (size)
        *size = image.size();
    if (image.isNull() || !requestedSize.isValid() || requestedSize.isEmpty() || requestedSize == image.size())
        return image;
    return image.scaled(requestedSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

} // namespace qv
