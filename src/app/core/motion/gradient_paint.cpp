/*
 * Fills the item's box with one gradient, radial in an ellipse or linear in a rounded rectangle,
 * using stops paired from two lists. Each setter drops an unchanged value, stores a new one, emits
 * its signal and calls update(), which only schedules a repaint, so changes made together share
 * one.
 */
#include "gradient_paint.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>

namespace qv::motion {

GradientPaint::GradientPaint(QQuickItem *parent) : QQuickPaintedItem(parent) { setAntialiasing(true); }

void GradientPaint::paint(QPainter *painter)
{
    const QRectF box(0, 0, width(), height());
    if (box.isEmpty())
        return;
    QGradientStops stops;
    // QML sets the two lists one after the other, so their lengths may differ for a while; the
    // shorter one keeps the reads in range.
    const qsizetype count = std::min(m_colors.size(), m_positions.size());
    for (qsizetype i = 0; i < count; ++i)
        stops.append({std::clamp(m_positions.at(i), 0.0, 1.0), m_colors.at(i)});
    if (stops.isEmpty())
        return;

    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    if (m_form == Round) {
        // The last stop lies at half the shorter side: in a 200 by 100 box that is 50, and the
        // ellipse beyond it keeps the last colour.
        QRadialGradient gradient(box.center(), std::min(box.width(), box.height()) / 2);
        gradient.setStops(stops);
        painter->setBrush(gradient);
        painter->drawEllipse(box);
        return;
    }
    // Scaled by the box at each paint, so the line follows a resize: (0.5, 1) in a 200 by 100 box
    // is (100, 100).
    const auto at = [&box](const QPointF &f) { return QPointF(f.x() * box.width(), f.y() * box.height()); };
    QLinearGradient gradient(at(m_start), at(m_end));
    gradient.setStops(stops);
    const qreal r = std::clamp(m_radius, 0.0, std::min(box.width(), box.height()) / 2);
    painter->setBrush(gradient);
    painter->drawRoundedRect(box, r, r);
}

void GradientPaint::setForm(Form form)
{
    if (form == m_form)
        return;
    m_form = form;
    emit formChanged();
    update();
}

void GradientPaint::setColors(const QList<QColor> &colors)
{
    if (colors == m_colors)
        return;
    m_colors = colors;
    emit colorsChanged();
    update();
}

void GradientPaint::setPositions(const QList<qreal> &positions)
{
    if (positions == m_positions)
        return;
    m_positions = positions;
    emit positionsChanged();
    update();
}

void GradientPaint::setRadius(qreal radius)
{
    if (radius == m_radius)
        return;
    m_radius = radius;
    emit radiusChanged();
    update();
}

void GradientPaint::setStart(const QPointF &start)
{
    if (start == m_start)
        return;
    m_start = start;
    emit startChanged();
    update();
}

void GradientPaint::setEnd(const QPointF &end)
{
    if (end == m_end)
        return;
    m_end = end;
    emit endChanged();
    update();
}

} // namespace qv::motion
