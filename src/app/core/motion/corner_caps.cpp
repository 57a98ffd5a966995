/*
 * Paints the four corners of its rectangle in one colour and leaves a quarter circle clear in
 * each, so that what lies beneath looks rounded. Setters and size changes only mark the picture as
 * outdated and request an update. updatePaintNode then redraws the picture if needed and places
 * four image nodes, each showing one quarter of it.
 */
#include "corner_caps.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGNode>
#include <QSGTexture>

#include <algorithm>
#include <cmath>
#include <memory>

namespace qv::motion {

namespace {

// Owns the one texture that its four image nodes share; they stand in the order top left, top
// right, bottom left, bottom right.
class CapsNode : public QSGNode {
public:
    explicit CapsNode(QQuickWindow *window)
    {
        for (QSGImageNode *&cap : caps) {
            cap = window->createImageNode();
            cap->setFiltering(QSGTexture::Nearest);
            appendChildNode(cap);
        }
    }
    ~CapsNode() override
    {
        // The caps go before the picture they show.
        while (QSGNode *child = firstChild()) {
            removeChildNode(child);
            delete child;
        }
    }

    QSGImageNode *caps[4] = {};
    std::unique_ptr<QSGTexture> picture;
    int radius = 0; // device pixels
};

} // namespace

CornerCaps::CornerCaps(QQuickItem *parent) : QQuickItem(parent) { setFlag(ItemHasContents); }

void CornerCaps::setRadius(qreal radius)
{
    if (radius == m_radius)
        return;
    m_radius = radius;
    m_pictureChanged = true;
    emit radiusChanged();
    update();
}

void CornerCaps::setColor(const QColor &color)
{
    if (color == m_color)
        return;
    m_color = color;
    m_pictureChanged = true;
    emit colorChanged();
    update();
}

void CornerCaps::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size()) {
        m_pictureChanged = true; // the radius is clamped to the size
        update();
    }
}

QImage cornerDisc(int radius)
{
    QImage disc(2 * radius, 2 * radius, QImage::Format_ARGB32_Premultiplied);
    disc.fill(Qt::transparent);
    QPainter painter(&disc);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawEllipse(QRectF(0, 0, 2 * radius, 2 * radius));
    return disc;
}

QImage CornerCaps::capsPicture(int radius, const QColor &color)
{
    QImage picture(2 * radius, 2 * radius, QImage::Format_ARGB32_Premultiplied);
    picture.fill(color);
    QPainter painter(&picture);
    // DestinationOut removes colour in proportion to the disc's alpha: the middle clears, the
    // corners stay, and the antialiased rim gives a soft edge.
    painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
    painter.drawImage(0, 0, cornerDisc(radius));
    return picture;
}

QSGNode *CornerCaps::updatePaintNode(QSGNode *old, UpdatePaintNodeData *)
{
    auto *node = static_cast<CapsNode *>(old);
    QQuickWindow *win = window();
    const qreal dpr = win ? win->effectiveDevicePixelRatio() : 1;
    const qreal r = std::clamp(m_radius, 0.0, std::min(width(), height()) / 2);
    // A 100 x 40 item with a radius of 30 is clamped to 20; at a pixel ratio of 1.5 that makes 30
    // device pixels.
    const int device = int(std::lround(r * dpr));
    if (!win || device <= 0 || !m_color.isValid() || m_color.alpha() == 0) {
        // With nothing to draw the node is given up; a later one starts without a picture and so
        // draws it anew.
        delete node;
        return nullptr;
    }
    if (!node)
        node = new CapsNode(win);
    // Comparing the radius also catches a changed pixel ratio, which sets no flag.
    if (m_pictureChanged || !node->picture || node->radius != device) {
        std::unique_ptr<QSGTexture> picture(win->createTextureFromImage(capsPicture(device, m_color)));
        for (QSGImageNode *cap : node->caps)
            cap->setTexture(picture.get());
        // The assignment frees the old texture, so the caps must already point to the new one.
        node->picture = std::move(picture);
        node->radius = device;
        m_pictureChanged = false;
    }
    // Corners on whole device pixels, as the caps are copied 1:1.
    const qreal side = device / dpr;
    // A width of 100.3 at a ratio of 1.5 is 150.45 device pixels, rounded to 150, or 100 units;
    // less a side of 20, the right caps start at 80.
    const qreal right = std::lround(width() * dpr) / dpr - side;
    const qreal bottom = std::lround(height() * dpr) / dpr - side;
    for (int corner = 0; corner < 4; ++corner) {
        const bool east = corner % 2 == 1;
        const bool south = corner >= 2;
        node->caps[corner]->setRect(QRectF(east ? right : 0, south ? bottom : 0, side, side));
        node->caps[corner]->setSourceRect(QRectF(east ? device : 0, south ? device : 0, device, device));
    }
    return node;
}

} // namespace qv::motion
