// The sheen's band, painted once and shown in pieces at each step, must look
// exactly like the band painted whole over the rounded panel: no seam or
// double-lit line where two pieces meet, nothing outside the rounded corners,
// and the same place along the sweep.

#include "test_main.h"

#include "core/motion/motion_curves.h"
#include "core/motion/sheen_band.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QQuickWindow>

#include <algorithm>
#include <memory>

using qv::motion::SheenBand;
using qv::motion::SheenBandPicture;

namespace {

constexpr double strength = 0.13;

// The band as it was painted before: one gradient over the rounded panel.
QImage paintedWhole(QSizeF panel, qreal radius, qreal dpr, double centre, QColor under = Qt::transparent)
{
    QImage image(QSize(qRound(panel.width() * dpr), qRound(panel.height() * dpr)), QImage::Format_ARGB32_Premultiplied);
    image.fill(under);
    QPainter painter(&image);
    painter.scale(dpr, dpr);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const double w = panel.width();
    QLinearGradient gradient(QPointF((centre + 0.4) / 2 * w, 0), QPointF((centre + 1.6) / 2 * w, panel.height()));
    gradient.setStops({{0, QColor::fromRgbF(1, 1, 1, 0)},
                       {0.5, QColor::fromRgbF(1, 1, 1, float(strength))},
                       {1, QColor::fromRgbF(1, 1, 1, 0)}});
    painter.setBrush(gradient);
    painter.drawRoundedRect(QRectF(QPointF(0, 0), panel), radius, radius);
    return image;
}

// The pieces drawn where the scene graph puts them: 1:1, in device pixels.
QImage paintedInPieces(SheenBandPicture &picture, double centre, QSize device, int *overlaps)
{
    QImage image(device, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QImage coverage(device, QImage::Format_Grayscale8);
    coverage.fill(0);
    QPainter painter(&image);
    const qreal dpr = picture.devicePixelRatio();
    *overlaps = 0;
    for (const auto &piece : picture.pieces(centre)) {
        const QRect target(qRound(piece.target.x() * dpr), qRound(piece.target.y() * dpr), qRound(piece.target.width() * dpr),
                           qRound(piece.target.height() * dpr));
        if (target.size() != piece.source.size())
            return {}; // a piece that would be scaled
        for (int y = target.top(); y <= target.bottom(); ++y)
            for (int x = target.left(); x <= target.right(); ++x)
                if (image.rect().contains(x, y)) {
                    uchar &count = coverage.scanLine(y)[x];
                    *overlaps += count > 0;
                    ++count;
                }
        if (piece.corner < 0)
            painter.drawImage(target.topLeft(), picture.band(), piece.source);
        else
            painter.drawImage(target.topLeft(), picture.corner(piece.corner, centre), piece.source);
    }
    return image;
}

int largestDifference(const QImage &a, const QImage &b, QPoint *where = nullptr)
{
    if (a.size() != b.size())
        return 256;
    int largest = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            const int d = std::max(
                {qAbs(qRed(p) - qRed(q)), qAbs(qGreen(p) - qGreen(q)), qAbs(qBlue(p) - qBlue(q)), qAbs(qAlpha(p) - qAlpha(q))});
            if (d > largest) {
                largest = d;
                if (where)
                    *where = QPoint(x, y);
            }
        }
    return largest;
}

} // namespace

class SheenBandTest : public QObject {
    Q_OBJECT

private slots:
    void piecesMatchTheBandPaintedWhole_data()
    {
        QTest::addColumn<QSizeF>("panel");
        QTest::addColumn<qreal>("radius");
        QTest::addColumn<qreal>("dpr");
        QTest::addColumn<double>("centre");
        // The hero wide and narrow, a square-cornered panel, a high-density
        // screen; the band coming in, over the middle, and leaving.
        for (double centre : {-1.5, -0.6, 0.0, 0.8, 1.45}) {
            const QByteArray at = QByteArray::number(centre);
            QTest::newRow("wide " + at) << QSizeF(640, 190) << qreal(18) << qreal(1) << centre;
            QTest::newRow("narrow " + at) << QSizeF(340, 230) << qreal(18) << qreal(1) << centre;
            QTest::newRow("square corners " + at) << QSizeF(300, 120) << qreal(0) << qreal(1) << centre;
            QTest::newRow("dpr 2 " + at) << QSizeF(320, 150) << qreal(18) << qreal(2) << centre;
        }
        // A radius beyond half the height keeps to the panel, as the panel does.
        QTest::newRow("radius clamped") << QSizeF(200, 40) << qreal(30) << qreal(1) << 0.0;
    }
    void piecesMatchTheBandPaintedWhole()
    {
        QFETCH(QSizeF, panel);
        QFETCH(qreal, radius);
        QFETCH(qreal, dpr);
        QFETCH(double, centre);
        SheenBandPicture picture;
        picture.setGeometry(panel, radius, dpr);
        picture.setOpacity(strength);

        const QImage whole = paintedWhole(panel, std::min(radius, std::min(panel.width(), panel.height()) / 2), dpr, centre);
        int overlaps = 0;
        const QImage pieces = paintedInPieces(picture, centre, whole.size(), &overlaps);
        QVERIFY2(!pieces.isNull(), "a piece is scaled");
        QCOMPARE(overlaps, 0); // a pixel drawn twice would be lit twice
        QPoint where;
        const int difference = largestDifference(whole, pieces, &where);
        // The band sits on whole device pixels (at most half a pixel from its
        // exact place); its gradient changes by well under one level a pixel.
        QVERIFY2(difference <= 2, qPrintable(QStringLiteral("%1 at %2,%3").arg(difference).arg(where.x()).arg(where.y())));
        // Outside the rounded corners nothing is lit.
        if (radius > 0) {
            QCOMPARE(qAlpha(pieces.pixel(0, 0)), 0);
            QCOMPARE(qAlpha(pieces.pixel(pieces.width() - 1, pieces.height() - 1)), 0);
        }
    }

    // Through the scene graph, in a window, as the hero shows it; and no
    // band at all in the pause and while the loop is stopped (progress 0).
    void windowShowsTheBandOnlyWhileItSweeps()
    {
        const QSize size(480, 180);
        QQuickWindow window;
        window.setColor(QColor(20, 40, 80));
        window.resize(size);
        SheenBand band(window.contentItem());
        band.setSize(size);
        band.setRadius(18);
        band.setBandOpacity(strength);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        for (double progress : {0.0, 0.05, 0.11, 0.17, 0.5}) {
            band.setProgress(progress);
            const auto place = qv::motion::sheenBand(progress);
            QCOMPARE(band.sweeping(), place.visible);
            const QImage shown = window.grabWindow().convertToFormat(QImage::Format_ARGB32_Premultiplied);
            QImage expected(size, QImage::Format_ARGB32_Premultiplied);
            expected.fill(window.color());
            if (place.visible) {
                QPainter painter(&expected);
                painter.drawImage(0, 0, paintedWhole(size, 18, 1, place.centre));
            }
            QPoint where;
            const int difference = largestDifference(expected, shown, &where);
            QVERIFY2(
                difference <= 2,
                qPrintable(
                    QStringLiteral("progress %1: %2 at %3,%4").arg(progress).arg(difference).arg(where.x()).arg(where.y())));
        }
    }
};

QV_TEST_MAIN(SheenBandTest)
#include "tst_sheen_band.moc"
