#include "scene_hold.h"

namespace qv::layout {

SceneHold::SceneHold(QQuickItem *parent) : QQuickItem(parent), m_limbo(new QQuickItem)
{
    // Held content waits under a hidden item of no window: out of the scene,
    // and hidden to everything that runs only while it shows (an item
    // without any parent would count as visible).
    m_limbo->setParent(this);
    m_limbo->setVisible(false);
}

void SceneHold::componentComplete()
{
    QQuickItem::componentComplete();
    if (!isVisible())
        hold();
}

void SceneHold::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickItem::itemChange(change, value);
    if (!isComponentComplete())
        return;
    if (change == ItemVisibleHasChanged) {
        if (value.boolValue)
            release();
        else
            hold();
    } else if (change == ItemChildAddedChange && m_holding && !m_releasing) {
        // Content given to it while hidden waits too.
        value.item->setParentItem(m_limbo);
    }
}

void SceneHold::hold()
{
    if (m_holding)
        return;
    m_holding = true;
    const QList<QQuickItem *> children = childItems();
    for (QQuickItem *child : children)
        child->setParentItem(m_limbo);
    emit holdingChanged();
}

void SceneHold::release()
{
    if (!m_holding)
        return;
    m_holding = false;
    m_releasing = true;
    // In the order they stand there, which is the order they stood in (and
    // where a repeater held with them placed the rows it made meanwhile), so
    // the paint order and the Tab order stay.
    const QList<QQuickItem *> held = m_limbo->childItems();
    for (QQuickItem *child : held)
        child->setParentItem(this);
    m_releasing = false;
    emit holdingChanged();
}

} // namespace qv::layout
