#include "sheen_band.h"

#include "corner_caps.h"
#include "motion_curves.h"

#include <QLinearGradient>
#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGNode>
#include <QSGTexture>

#include <algorithm>
#include <cmath>
#include <memory>
#include <type_traits>

namespace qv::motion {

namespace {

// The gradient runs from its start, on the top row, across 0.6 of the
// panel's width and down its height: (0.6 w, h).
double gradientAcross(double width) { return 0.6 * width; }

// The gradient's start on the top row, from the panel's left edge, for the
// band's centre (the panel runs from −1 to 1 across).
double gradientStart(double centre, double width) { return (centre + 0.4) / 2 * width; }

// What the scene graph holds for the band: one image node for each piece
// (the pieces the band does not cross are empty), the band picture the
// straight pieces share, and the corners' own small pictures.
class SheenNode : public QSGNode {
public:
    static constexpr int straightPieces = 3;

    explicit SheenNode(QQuickWindow *window)
    {
        for (QSGImageNode *&piece : pieces) {
            piece = window->createImageNode();
            piece->setFiltering(QSGTexture::Nearest);
            appendChildNode(piece);
        }
    }
    ~SheenNode() override
    {
        // The pieces go before the pictures they show.
        while (QSGNode *child = firstChild()) {
            removeChildNode(child);
            delete child;
        }
    }

    QSGImageNode *pieces[straightPieces + 4] = {};
    std::unique_ptr<QSGTexture> band;
    std::unique_ptr<QSGTexture> corners[4];
};

} // namespace

void SheenBandPicture::setGeometry(QSizeF panel, qreal radius, qreal devicePixelRatio)
{
    devicePixelRatio = devicePixelRatio > 0 ? devicePixelRatio : 1;
    if (panel == m_panel && radius == m_radius && devicePixelRatio == m_dpr)
        return;
    m_panel = panel;
    m_radius = radius;
    m_dpr = devicePixelRatio;
    m_band = QImage();
    m_arc = QImage();
    const double w = m_panel.width();
    const double h = m_panel.height();
    const double across = gradientAcross(w);
    // Rows lower down start the band further left: h² / (0.6 w) on the
    // bottom row. Offsets beyond what the sweep can bring into the panel
    // (−w .. 1.6 w from the start) never show.
    m_from = across > 0 ? std::max(-w, -h * h / across) : 0;
    m_to = across > 0 ? std::min(1.6 * w, across + h * h / across) : 0;
}

int SheenBandPicture::bandWidth() const { return int(std::ceil((m_to - m_from) * m_dpr)) + 1; }

void SheenBandPicture::setOpacity(double opacity)
{
    if (opacity == m_opacity)
        return;
    m_opacity = opacity;
    m_band = QImage();
}

const QImage &SheenBandPicture::band()
{
    const double w = m_panel.width();
    const double h = m_panel.height();
    const double across = gradientAcross(w);
    if (!m_band.isNull() || !(across > 0) || !(h > 0))
        return m_band;
    m_band = QImage(bandWidth(), int(std::ceil(h * m_dpr)), QImage::Format_ARGB32_Premultiplied);
    m_band.fill(Qt::transparent);

    QPainter painter(&m_band);
    painter.scale(m_dpr, m_dpr);
    painter.translate(-m_from, 0);
    QLinearGradient gradient(QPointF(0, 0), QPointF(across, h));
    const double strength = std::clamp(m_opacity, 0.0, 1.0);
    gradient.setStops({{0, QColor::fromRgbF(1, 1, 1, 0)},
                       {0.5, QColor::fromRgbF(1, 1, 1, float(strength))},
                       {1, QColor::fromRgbF(1, 1, 1, 0)}});
    painter.fillRect(QRectF(m_from, 0, m_to - m_from, h), gradient);
    return m_band;
}

int SheenBandPicture::leftEdge(double centre) const
{
    return int(std::lround((gradientStart(centre, m_panel.width()) + m_from) * m_dpr));
}

QRect SheenBandPicture::cornerRect(int corner) const
{
    const int w = int(std::lround(m_panel.width() * m_dpr));
    const int h = int(std::lround(m_panel.height() * m_dpr));
    const int r = int(std::lround(std::clamp(m_radius, 0.0, std::min(m_panel.width(), m_panel.height()) / 2) * m_dpr));
    const int x = corner % 2 == 0 ? 0 : w - r;
    const int y = corner < 2 ? 0 : h - r;
    return QRect(x, y, r, r);
}

QList<SheenBandPicture::Piece> SheenBandPicture::pieces(double centre) const
{
    QList<Piece> pieces;
    if (!(gradientAcross(m_panel.width()) > 0) || !(m_panel.height() > 0))
        return pieces;
    const int w = int(std::lround(m_panel.width() * m_dpr));
    const int h = int(std::lround(m_panel.height() * m_dpr));
    const int r = cornerRect(0).width();
    const int edge = leftEdge(centre);
    const QRect span(edge, 0, bandWidth(), h);
    const auto logical = [this](const QRect &r) {
        return QRectF(r.x() / m_dpr, r.y() / m_dpr, r.width() / m_dpr, r.height() / m_dpr);
    };

    // The panel's straight parts: between the corners across its whole
    // height, and the two sides between the corners.
    const QRect straight[] = {QRect(r, 0, w - 2 * r, h), QRect(0, r, r, h - 2 * r), QRect(w - r, r, r, h - 2 * r)};
    for (int slot = 0; slot < 3; ++slot) {
        const QRect shown = straight[slot].intersected(span);
        if (!shown.isEmpty())
            pieces.append({logical(shown), shown.translated(-edge, 0), -1, slot});
    }
    if (r > 0) {
        for (int corner = 0; corner < 4; ++corner) {
            const QRect square = cornerRect(corner);
            if (square.intersects(span))
                pieces.append({logical(square), QRect(0, 0, r, r), corner, 3 + corner});
        }
    }
    return pieces;
}

const QImage &SheenBandPicture::arcMask()
{
    const int r = cornerRect(0).width();
    if (m_arc.isNull() && r > 0)
        m_arc = cornerDisc(r);
    return m_arc;
}

QImage SheenBandPicture::corner(int corner, double centre)
{
    const QRect square = cornerRect(corner);
    QImage image(square.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    if (square.isEmpty())
        return image;
    const QImage &picture = band();
    const QImage &arc = arcMask();
    const int r = square.width();
    // The band's pixels over this square (outside the band picture: none),
    // each weighed by how much of it lies inside the arc. Premultiplied, so
    // every channel is weighed alike.
    const int fromX = square.x() - leftEdge(centre);
    const QPoint arcAt(corner % 2 == 0 ? 0 : r, corner < 2 ? 0 : r);
    for (int y = 0; y < r; ++y) {
        const int bandY = square.y() + y;
        if (bandY < 0 || bandY >= picture.height())
            continue;
        const auto *in = reinterpret_cast<const QRgb *>(picture.constScanLine(bandY));
        const auto *mask = reinterpret_cast<const QRgb *>(arc.constScanLine(arcAt.y() + y)) + arcAt.x();
        auto *out = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < r; ++x) {
            const int bandX = fromX + x;
            if (bandX < 0 || bandX >= picture.width())
                continue;
            const int weight = qAlpha(mask[x]);
            const QRgb p = in[bandX];
            out[x] = qRgba(qRed(p) * weight / 255, qGreen(p) * weight / 255, qBlue(p) * weight / 255, qAlpha(p) * weight / 255);
        }
    }
    return image;
}

SheenBand::SheenBand(QQuickItem *parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents);
    m_picture.setOpacity(m_opacity);
}

void SheenBand::setProgress(double progress)
{
    if (progress == m_progress)
        return;
    m_progress = progress;
    emit progressChanged();
    follow();
}

void SheenBand::setBandOpacity(double opacity)
{
    if (opacity == m_opacity)
        return;
    m_opacity = opacity;
    m_picture.setOpacity(opacity);
    m_pictureChanged = true;
    emit bandOpacityChanged();
    update();
}

void SheenBand::setRadius(qreal radius)
{
    if (radius == m_radius)
        return;
    m_radius = radius;
    m_picture.setGeometry(size(), m_radius, dpr());
    m_pictureChanged = true;
    emit radiusChanged();
    update();
}

qreal SheenBand::dpr() const { return window() ? window()->effectiveDevicePixelRatio() : 1; }

void SheenBand::follow()
{
    const auto band = sheenBand(m_progress);
    const bool sweeping = band.visible && width() > 0 && height() > 0;
    const int edge = sweeping ? m_picture.leftEdge(band.centre) : 0;
    m_centre = band.centre;
    if (sweeping != m_sweeping) {
        m_sweeping = sweeping;
        m_shownEdge = edge;
        emit sweepingChanged();
        update();
    } else if (sweeping && edge != m_shownEdge) {
        m_shownEdge = edge;
        update();
    }
}

void SheenBand::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() == oldGeometry.size())
        return;
    m_picture.setGeometry(newGeometry.size(), m_radius, dpr());
    m_pictureChanged = true;
    follow();
    update();
}

void SheenBand::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickItem::itemChange(change, value);
    if (change == ItemSceneChange || change == ItemDevicePixelRatioHasChanged) {
        m_picture.setGeometry(size(), m_radius, dpr());
        m_pictureChanged = true;
        update();
    }
}

QSGNode *SheenBand::updatePaintNode(QSGNode *old, UpdatePaintNodeData *)
{
    auto *node = static_cast<SheenNode *>(old);
    QQuickWindow *win = window();
    if (!m_sweeping || !win || m_picture.band().isNull()) {
        delete node;
        return nullptr;
    }
    if (!node)
        node = new SheenNode(win);
    if (m_pictureChanged || !node->band) {
        std::unique_ptr<QSGTexture> band(win->createTextureFromImage(m_picture.band()));
        // Every piece holds a picture, even one not shown (the renderer asks
        // each image node's picture whether it is opaque): the corners take
        // the band's until they have their own.
        for (int slot = 0; slot < int(std::size(node->pieces)); ++slot) {
            if (slot < SheenNode::straightPieces || !node->corners[slot - SheenNode::straightPieces])
                node->pieces[slot]->setTexture(band.get());
        }
        node->band = std::move(band);
        m_pictureChanged = false;
    }
    bool shown[std::extent_v<decltype(SheenNode::pieces)>] = {};
    for (const auto &piece : m_picture.pieces(m_centre)) {
        QSGImageNode *image = node->pieces[piece.slot];
        shown[piece.slot] = true;
        if (piece.corner >= 0) {
            std::unique_ptr<QSGTexture> picture(win->createTextureFromImage(m_picture.corner(piece.corner, m_centre)));
            image->setTexture(picture.get());
            node->corners[piece.corner] = std::move(picture);
        }
        image->setRect(piece.target);
        image->setSourceRect(piece.source);
    }
    for (int slot = 0; slot < int(std::size(node->pieces)); ++slot) {
        if (!shown[slot] && !node->pieces[slot]->rect().isEmpty())
            node->pieces[slot]->setRect(QRectF());
    }
    return node;
}

} // namespace qv::motion
