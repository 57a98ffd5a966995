/*
 * Works out frame widths from a window width in plain functions, and gives QML the live window
 * width to feed them. FrameMetrics forwards to those functions without state of its own.
 * ScreenClassXAttached follows its owner's window and signals when the window or its width
 * changes; the width itself is read afresh each time.
 */
#include "layout_frames.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>
#include <cmath>

namespace qv::layout {

namespace {
qreal nonNegative(qreal v) { return v > 0 ? v : 0; } // NaN too
} // namespace

bool isWide(qreal screenWidth) { return screenWidth >= wideBreakpoint; }
bool hasExtendedRail(qreal screenWidth) { return screenWidth >= extendedRailBreakpoint; }

qreal wideFrameChildWidth(qreal screenWidth, qreal maxWidth)
{
    const qreal w = nonNegative(screenWidth);
    return isWide(w) ? std::min(w, nonNegative(maxWidth)) : w;
}

qreal wideFrameMargin(qreal screenWidth, qreal maxWidth)
{
    // For a window of 1000 and a maxWidth of 860, each side gets (1000 - 860) / 2 = 70. At 899 the
    // child takes the full width and the margin is 0.
    return nonNegative((nonNegative(screenWidth) - wideFrameChildWidth(screenWidth, maxWidth)) / 2);
}

qreal readableChildWidth(qreal availableWidth, qreal maxWidth)
{
    return std::min(nonNegative(availableWidth), nonNegative(maxWidth));
}

} // namespace qv::layout

FrameMetrics *FrameMetrics::create(QQmlEngine *, QJSEngine *)
{
    static FrameMetrics *metrics = new FrameMetrics; // stateless, lives for the process
    // Keeps a QML engine from deleting the object, which the static pointer goes on handing out.
    QJSEngine::setObjectOwnership(metrics, QJSEngine::CppOwnership);
    return metrics;
}

ScreenClassXAttached::ScreenClassXAttached(QObject *owner) : QObject(owner)
{
    if (auto *item = qobject_cast<QQuickItem *>(owner)) {
        connect(item, &QQuickItem::windowChanged, this, &ScreenClassXAttached::followWindow);
        followWindow(item->window());
    } else if (auto *window = qobject_cast<QQuickWindow *>(owner)) {
        followWindow(window);
    }
}

qreal ScreenClassXAttached::screenWidth() const { return m_window ? m_window->width() : 0; }

void ScreenClassXAttached::followWindow(QQuickWindow *window)
{
    if (window == m_window)
        return;
    // The old window's connection goes first, or its resizes would still signal here.
    disconnect(m_widthConnection);
    m_window = window;
    if (window)
        m_widthConnection = connect(window, &QWindow::widthChanged, this, &ScreenClassXAttached::screenWidthChanged);
    emit screenWidthChanged();
}

ScreenClassXAttached *ScreenClassX::qmlAttachedProperties(QObject *object) { return new ScreenClassXAttached(object); }
