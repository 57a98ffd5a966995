/*
 * Remembers the view's last originY and, when the origin moves while a still view lies within half
 * a pixel of that value, moves contentY along.
 */
#include "rest_at_top.h"

#include <cmath>

namespace qv::layout {

RestAtTop::RestAtTop(QObject *parent) : QObject(parent) {}

void RestAtTop::setView(QQuickItem *view)
{
    if (view == m_view)
        return;
    if (m_view)
        disconnect(m_view, nullptr, this, nullptr);
    m_view = view;
    if (m_view) {
        m_lastOriginY = m_view->property("originY").toReal();
        // By name: the Flickable type is not public API.
        connect(m_view, SIGNAL(originYChanged()), this, SLOT(originMoved()));
    }
    emit viewChanged();
}

void RestAtTop::originMoved()
{
    if (!m_view)
        return;
    const qreal origin = m_view->property("originY").toReal();
    const bool moving = m_view->property("moving").toBool();
    // When the origin goes from -100 to -160, a contentY of -100 becomes -160, while one of 40
    // stays.
    if (!moving && std::abs(m_view->property("contentY").toReal() - m_lastOriginY) < 0.5)
        m_view->setProperty("contentY", origin);
    m_lastOriginY = origin;
}

} // namespace qv::layout
