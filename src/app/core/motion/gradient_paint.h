#pragma once
// A gradient drawn into the item's own image, and drawn again only when one
// of its properties changes: a round glow (a radial gradient from the centre
// to the edge) or a panel with rounded corners (a linear gradient along a
// line given in fractions of the box, the top left to the bottom right corner
// by default). The glows, the hero's backdrop and the sheen's band use it
// rather than a Shape: the software renderer repaints a path whole whenever
// anything near it changes, re-renders a Shape kept in a layer on every
// frame, and a Shape whose path is written asks for a second frame; an image
// is only blitted, and only where something changed.
//
//   GradientPaint {
//       form: GradientPaint.Round
//       colors: [Qt.rgba(1, 1, 1, 0.13), Qt.rgba(1, 1, 1, 0)]
//       positions: [0, 1]
//   }

#include <QColor>
#include <QList>
#include <QPointF>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace qv::motion {

class GradientPaint : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Form form READ form WRITE setForm NOTIFY formChanged)
    // The stops: colours and their positions (0..1), pairwise; extra
    // entries of the longer list are ignored.
    Q_PROPERTY(QList<QColor> colors READ colors WRITE setColors NOTIFY colorsChanged)
    Q_PROPERTY(QList<qreal> positions READ positions WRITE setPositions NOTIFY positionsChanged)
    // Corner radius of the panel (clamped to half the shorter side).
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY radiusChanged)
    // The panel's gradient line, from `start` to `end`, in fractions of the
    // box ((0, 0) top left, (1, 1) bottom right); points outside it are fine.
    Q_PROPERTY(QPointF start READ start WRITE setStart NOTIFY startChanged)
    Q_PROPERTY(QPointF end READ end WRITE setEnd NOTIFY endChanged)

public:
    enum Form { Round, Panel };
    Q_ENUM(Form)

    explicit GradientPaint(QQuickItem *parent = nullptr);

    void paint(QPainter *painter) override;

    Form form() const { return m_form; }
    void setForm(Form form);
    QList<QColor> colors() const { return m_colors; }
    void setColors(const QList<QColor> &colors);
    QList<qreal> positions() const { return m_positions; }
    void setPositions(const QList<qreal> &positions);
    qreal radius() const { return m_radius; }
    void setRadius(qreal radius);
    QPointF start() const { return m_start; }
    void setStart(const QPointF &start);
    QPointF end() const { return m_end; }
    void setEnd(const QPointF &end);

signals:
    void formChanged();
    void colorsChanged();
    void positionsChanged();
    void radiusChanged();
    void startChanged();
    void endChanged();

private:
    Form m_form = Round;
    QList<QColor> m_colors;
    QList<qreal> m_positions;
    qreal m_radius = 0;
    QPointF m_start{0, 0};
    QPointF m_end{1, 1};
};

} // namespace qv::motion
