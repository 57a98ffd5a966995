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

// Half the size, each pixel the mean of four (premultiplied, so edges stay
// clean): as good as a smooth scale at exactly one half, and far cheaper
// (no helper threads, a single pass).
QImage halved(const QImage &source)
{
    QImage half(source.width() / 2, source.height() / 2, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < half.height(); ++y) {
        const auto *upper = reinterpret_cast<const QRgb *>(source.constScanLine(2 * y));
        const auto *lower = reinterpret_cast<const QRgb *>(source.constScanLine(2 * y + 1));
        auto *out = reinterpret_cast<QRgb *>(half.scanLine(y));
        for (int x = 0; x < half.width(); ++x) {
            const QRgb p[4] = {upper[2 * x], upper[2 * x + 1], lower[2 * x], lower[2 * x + 1]};
            int a = 2, r = 2, g = 2, b = 2; // rounded
            for (const QRgb c : p) {
                a += qAlpha(c);
                r += qRed(c);
                g += qGreen(c);
                b += qBlue(c);
            }
            out[x] = qRgba(r / 4, g / 4, b / 4, a / 4);
        }
    }
    return half;
}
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
        image.convertTo(QImage::Format_ARGB32_Premultiplied);
        while (image.width() >= 2 * keptSide && image.height() >= 2 * keptSide)
            image = halved(image);
        if (image.width() > keptSide || image.height() > keptSide)
            image = image.scaled(keptSide, keptSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        master() = image;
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
