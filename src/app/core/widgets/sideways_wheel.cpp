/*
 * Turns a wheel event into a new contentX for a row that scrolls sideways. Once enabled, the
 * attached object filters the events of the item it hangs on, works out the event's distance,
 * keeps the resulting position within the row's range and writes it back. An event that would move
 * nothing passes on unfiltered.
 */
#include "core/widgets/sideways_wheel.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QStyleHints>
#include <QWheelEvent>

#include <algorithm>

namespace qv::widgets {

namespace {
// One notch of a wheel in angleDelta's units (1/8 degree).
constexpr qreal notch = 120;
// The pixels of one scrolled line.
constexpr qreal linePixels = 20;

// A property the item lacks reads as 0, since an invalid QVariant converts to 0.
qreal number(const QQuickItem &item, const char *name) { return item.property(name).toReal(); }
} // namespace

qreal sidewaysWheelDistance(const QWheelEvent &event)
{
    // Pixel deltas (touchpads) are exact; a wheel's angle is in notches.
    const QPoint pixels = event.pixelDelta();
    if (!pixels.isNull())
        return -(pixels.x() != 0 ? pixels.x() : pixels.y());
    const QPoint angle = event.angleDelta();
    const int turned = angle.x() != 0 ? angle.x() : angle.y();
    const int lines = std::max(1, QGuiApplication::styleHints()->wheelScrollLines());
    // One notch down is −120: at 3 lines per notch the row moves on by 1 * 3 * 20 = 60 pixels.
    return -turned / notch * lines * linePixels;
}

qreal sidewaysTarget(const QQuickItem &flickable, qreal distance)
{
    const qreal start = number(flickable, "originX") - number(flickable, "leftMargin");
    const qreal end = number(flickable, "originX") + number(flickable, "contentWidth") + number(flickable, "rightMargin")
        - flickable.width();
    const qreal at = number(flickable, "contentX");
    if (end <= start)
        return at; // it fits: nothing to scroll
    // With contentWidth 500, width 300, originX 0 and no margins the range is 0 to 200, so 180 +
    // 60 stops at 200.
    return std::clamp(at + distance, start, end);
}

SidewaysWheelAttached::SidewaysWheelAttached(QObject *owner) : QObject(owner), m_flickable(qobject_cast<QQuickItem *>(owner)) {}

void SidewaysWheelAttached::setEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    if (m_flickable) {
        if (enabled)
            m_flickable->installEventFilter(this);
        else
            m_flickable->removeEventFilter(this);
    }
    emit enabledChanged();
}

bool SidewaysWheelAttached::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Wheel || watched != m_flickable || !m_flickable->isEnabled()
        || !m_flickable->property("interactive").toBool())
        return false;
    auto *wheel = static_cast<QWheelEvent *>(event);
    const qreal from = number(*m_flickable, "contentX");
    const qreal to = sidewaysTarget(*m_flickable, sidewaysWheelDistance(*wheel));
    // qFuzzyCompare does not work against 0, where a row often starts, hence the + 1 on both
    // sides.
    if (qFuzzyCompare(from + 1, to + 1))
        return false; // at its end: the page below takes the wheel
    // A flick still running would go on moving contentX after the write below.
    QMetaObject::invokeMethod(m_flickable, "cancelFlick");
    m_flickable->setProperty("contentX", to);
    wheel->accept();
    return true;
}

SidewaysWheelAttached *SidewaysWheel::qmlAttachedProperties(QObject *object) { return new SidewaysWheelAttached(object); }

} // namespace qv::widgets
