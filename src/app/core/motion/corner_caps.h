#pragma once
// Rounds the corners of what is drawn beneath it: in each corner, what lies
// outside the corner's arc is covered in `color`, the colour of the page the
// panel sits on. The glows of a card overhang its edges and Qt Quick clips
// only to rectangles, so without it a glow shows past the rounded corners.
// Four small pictures, drawn once: nothing to repaint while the glows move.
//
//   CornerCaps { anchors.fill: parent; radius: 18; color: AppColors.background }

#include <QColor>
#include <QImage>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace qv::motion {

// A white disc of `radius` device pixels in a picture of 2 radius square,
// antialiased: its quarters are the insides of a rounded panel's corners.
QImage cornerDisc(int radius);

class CornerCaps : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY radiusChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)

public:
    explicit CornerCaps(QQuickItem *parent = nullptr);

    qreal radius() const { return m_radius; }
    void setRadius(qreal radius);
    QColor color() const { return m_color; }
    void setColor(const QColor &color);

    // The four caps side by side in one picture of 2r × 2r device pixels:
    // `color` outside a disc of radius r, clear inside it (antialiased).
    static QImage capsPicture(int radius, const QColor &color);

signals:
    void radiusChanged();
    void colorChanged();

protected:
    QSGNode *updatePaintNode(QSGNode *old, UpdatePaintNodeData *) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    qreal m_radius = 0;
    QColor m_color = Qt::white;
    bool m_pictureChanged = true;
};

} // namespace qv::motion
