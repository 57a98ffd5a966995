/*
 * Relays wheel events that land left or right of a page to a scroller inside it. wheelEvent moves
 * the point sideways onto the page, verticalScrollerAt searches the page's item tree there, and a
 * copy of the event goes to the item found. Whether that copy is accepted decides whether the
 * original counts as handled.
 */
#include "core/layout/margin_wheel.h"

#include <QCoreApplication>
#include <QWheelEvent>

#include <algorithm>

namespace qv::layout {

namespace {

// Flickable.HorizontalFlick: such a view never scrolls up and down.
constexpr int horizontalFlick = 0x1;

bool scrollsVertically(const QQuickItem &item)
{
    if (!item.inherits("QQuickFlickable") || !item.property("interactive").toBool()
        || item.property("flickableDirection").toInt() == horizontalFlick)
        return false;
    // Content of 500 with margins of 20 and 30 makes 550, which scrolls in a view 540 high but not
    // in one of 550.
    const qreal content = item.property("contentHeight").toReal() + item.property("topMargin").toReal()
        + item.property("bottomMargin").toReal();
    return content > item.height();
}

bool under(const QQuickItem &item, QPointF scenePoint) { return item.contains(item.mapFromScene(scenePoint)); }

} // namespace

QQuickItem *verticalScrollerAt(QQuickItem *root, QPointF scenePoint)
{
    if (!root || !root->isVisible() || !root->isEnabled())
        return nullptr;
    const bool isFlickable = root->inherits("QQuickFlickable");
    // Only a Flickable ends the search by its bounds; other items are searched regardless, since
    // their children may lie outside them.
    if (isFlickable && !under(*root, scenePoint))
        return nullptr; // its content outside its view is not shown there
    if (isFlickable && scrollsVertically(*root))
        return root;
    // Children on top first, as the pointer would meet them.
    const QList<QQuickItem *> children = root->childItems();
    // Among siblings of equal z the later one is painted on top, so the list is reversed first and
    // the stable sort keeps that order.
    QList<QQuickItem *> ordered(children.rbegin(), children.rend());
    std::stable_sort(ordered.begin(), ordered.end(), [](QQuickItem *a, QQuickItem *b) { return a->z() > b->z(); });
    for (QQuickItem *child : std::as_const(ordered)) {
        if (QQuickItem *found = verticalScrollerAt(child, scenePoint))
            return found;
    }
    return nullptr;
}

MarginWheel::MarginWheel(QQuickItem *parent) : QQuickItem(parent) {}

void MarginWheel::setPage(QQuickItem *page)
{
    if (page == m_page)
        return;
    m_page = page;
    emit pageChanged();
}

void MarginWheel::wheelEvent(QWheelEvent *event)
{
    // Ignored from the start, so that each early return leaves the event unhandled.
    event->ignore();
    if (!m_page || m_page->width() <= 0)
        return;
    const QRectF pageRect = m_page->mapRectToScene(m_page->boundingRect());
    const QPointF at = event->scenePosition();
    if (at.x() >= pageRect.left() && at.x() < pageRect.right())
        return;
    // The nearest point of the page at the same height.
    const QPointF inPage(std::clamp(at.x(), pageRect.left() + 0.5, pageRect.right() - 0.5), at.y());
    // With a page from 70 to 930, a wheel at x = 20 is looked up at 70.5 and one at 990 at 929.5.
    QQuickItem *scroller = verticalScrollerAt(m_page, inPage);
    if (!scroller)
        return;
    QWheelEvent relayed(scroller->mapFromScene(inPage), event->globalPosition(), event->pixelDelta(), event->angleDelta(),
                        event->buttons(), event->modifiers(), event->phase(), event->inverted(), event->source(),
                        event->pointingDevice());
    relayed.setTimestamp(event->timestamp());
    QCoreApplication::sendEvent(scroller, &relayed);
    event->setAccepted(relayed.isAccepted());
}

} // namespace qv::layout
