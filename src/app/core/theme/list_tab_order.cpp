/*
 * Catches Tab and Shift+Tab through an event filter on the window of the watched list view and
 * moves the focus where the item tree's order would not follow the model. setView and watchWindow
 * keep the filter on the view's current window. eventFilter picks out the keys and hands the
 * focused item to step, which either focuses a control, so that the key is swallowed, or returns
 * false and leaves the key to Qt. The list-specific parts of the view are reached by name through
 * the meta-object.
 */
#include "list_tab_order.h"

#include <QKeyEvent>
#include <QMetaEnum>
#include <QQuickWindow>

namespace qv::theme {

namespace {

QQuickItem *itemProperty(const QQuickItem *view, const char *name) { return view->property(name).value<QQuickItem *>(); }

// Tested by class name, since QQuickListView is declared only in Qt's private headers.
bool isListView(const QQuickItem *item) { return item && item->inherits("QQuickListView"); }

// The model index of `row` when `view` shows it there, else -1.
int shownIndex(QQuickItem *view, QQuickItem *row)
{
    QQuickItem *content = itemProperty(view, "contentItem");
    if (!content || row->parentItem() != content)
        return -1;
    const QPointF middle = row->mapToItem(content, row->boundingRect().center());
    int index = -1;
    QMetaObject::invokeMethod(view, "indexAt", Q_RETURN_ARG(int, index), Q_ARG(qreal, middle.x()), Q_ARG(qreal, middle.y()));
    if (index < 0)
        return -1;
    // The position alone proves nothing: a row put aside may still lie where another row is now
    // shown. If indexAt gives 7 there, itemAtIndex(7) gives the other item and the result is -1.
    QQuickItem *shown = nullptr;
    QMetaObject::invokeMethod(view, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, shown), Q_ARG(int, index));
    return shown == row ? index : -1;
}

// The first (or last) control inside `item`, itself included, that Tab stops at.
QQuickItem *stopIn(QQuickItem *item, bool forward)
{
    // A hidden or disabled item rules out its whole subtree, as its children are then hidden or
    // disabled too.
    if (!item->isVisible() || !item->isEnabled())
        return nullptr;
    // Forward, an item comes before its children; backward the order is exactly mirrored, with the
    // children from last to first and then the item.
    if (forward && item->activeFocusOnTab())
        return item;
    const QList<QQuickItem *> children = item->childItems();
    for (qsizetype i = 0; i < children.size(); ++i)
        if (QQuickItem *found = stopIn(children.at(forward ? i : children.size() - 1 - i), forward))
            return found;
    if (!forward && item->activeFocusOnTab())
        return item;
    return nullptr;
}

void focusFromKeyboard(QQuickItem *item, bool forward)
{
    // The reason lets controls tell keyboard focus from a click, for instance to draw a focus
    // frame.
    item->forceActiveFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

} // namespace

QQuickItem *listRowOf(const QQuickItem *item, QQuickItem **view)
{
    // Climbs from the item until the parent is some list's content item, so with nested lists the
    // innermost one is found.
    for (const QQuickItem *at = item; at; at = at->parentItem()) {
        QQuickItem *content = at->parentItem();
        QQuickItem *list = content ? content->parentItem() : nullptr;
        if (!isListView(list) || itemProperty(list, "contentItem") != content)
            continue;
        if (at == itemProperty(list, "headerItem") || at == itemProperty(list, "footerItem"))
            return nullptr;
        // Written only when a row is found; on a null result the caller's pointer keeps its value,
        // so callers set it to null first.
        if (view)
            *view = list;
        return const_cast<QQuickItem *>(at);
    }
    return nullptr;
}

bool inHiddenListRow(const QQuickItem *item)
{
    QQuickItem *view = nullptr;
    QQuickItem *row = listRowOf(item, &view);
    return row && shownIndex(view, row) < 0;
}

ListTabOrder::ListTabOrder(QObject *parent) : QObject(parent) {}

void ListTabOrder::setView(QQuickItem *view)
{
    if (view == m_view)
        return;
    // Otherwise the former view could still move the filter by changing its window.
    if (m_view)
        disconnect(m_view, nullptr, this, nullptr);
    m_view = view;
    // A view may be set before it has a window, so the present one is taken now and later ones
    // through windowChanged.
    watchWindow(view ? view->window() : nullptr);
    if (view)
        connect(view, &QQuickItem::windowChanged, this, &ListTabOrder::watchWindow);
    emit viewChanged();
}

void ListTabOrder::watchWindow(QQuickWindow *window)
{
    if (window == m_window)
        return;
    if (m_window)
        m_window->removeEventFilter(this);
    m_window = window;
    if (window)
        window->installEventFilter(this);
}

bool ListTabOrder::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress || watched != m_window || !m_view || !m_view->isVisible())
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    // Shift+Tab may come as Key_Backtab or as Key_Tab with Shift held; both count as backward
    // below.
    if (key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab)
        return false;
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const bool forward = key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier);
    QQuickItem *from = m_window->activeFocusItem();
    if (!from || !step(from, forward))
        return false;
    key->accept();
    return true;
}

int ListTabOrder::rowCount() const { return m_view->property("count").toInt(); }

int ListTabOrder::indexOfRow(QQuickItem *row) const { return shownIndex(m_view, row); }

QQuickItem *ListTabOrder::rowAt(int index) const
{
    QQuickItem *row = nullptr;
    QMetaObject::invokeMethod(m_view, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, row), Q_ARG(int, index));
    if (row)
        return row;
    // Beyond the rows the view keeps made: scroll it there, which makes it.
    const QMetaObject *meta = m_view->metaObject();
    // The enum is looked up by name for the same reason as the class. "Contain" scrolls just until
    // the whole row is visible.
    const QMetaEnum modes = meta->enumerator(meta->indexOfEnumerator("PositionMode"));
    QMetaObject::invokeMethod(m_view, "positionViewAtIndex", Q_ARG(int, index), Q_ARG(int, modes.keyToValue("Contain")));
    QMetaObject::invokeMethod(m_view, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, row), Q_ARG(int, index));
    return row;
}

bool ListTabOrder::step(QQuickItem *from, bool forward)
{
    QQuickItem *view = m_view;
    // The header first and the footer last, whenever they were made: Qt's
    // order leads into the rows after the header and out of them to what
    // follows the list.
    if (QQuickItem *content = itemProperty(view, "contentItem"); content && !content->childItems().isEmpty()) {
        QQuickItem *header = itemProperty(view, "headerItem");
        if (header && content->childItems().constFirst() != header)
            header->stackBefore(content->childItems().constFirst());
        QQuickItem *footer = itemProperty(view, "footerItem");
        if (footer && content->childItems().constLast() != footer)
            footer->stackAfter(content->childItems().constLast());
    }
    QQuickItem *fromView = nullptr;
    QQuickItem *row = listRowOf(from, &fromView);
    // The header and footer give no row, so a step from the header into the rows counts as
    // entering, not as inside.
    const bool inside = row && fromView == view;
    const QQuickItem *next = from->nextItemInFocusChain(forward);
    QQuickItem *nextView = nullptr;
    const bool entering = !inside && next && listRowOf(next, &nextView) && nextView == view;
    if (!inside && !entering)
        return false;
    // Another control of the same row: Qt's order within a row is right.
    if (inside && next && row->isAncestorOf(next) && !inHiddenListRow(row))
        return false;

    const int count = rowCount();
    int index = -1;
    if (inside) {
        index = indexOfRow(row);
    } else if (!forward) {
        // From below the list: its last shown row.
        for (QQuickItem *child : itemProperty(view, "contentItem")->childItems())
            index = std::max(index, indexOfRow(child) + 1);
        // Here the index is one past the last shown row: with rows 3 to 8 shown it is 9, and the
        // walk starts at 8. With none shown, count makes it start at the model's last row.
        index = index > 0 ? index : count;
    }
    // The next row of the model, in the direction of the key, that has a control.
    const int by = forward ? 1 : -1;
    // Coming from above the list, index is still -1 and the walk starts at row 0. rowAt may scroll
    // the view on the way.
    for (int i = index + by; i >= 0 && i < count; i += by) {
        QQuickItem *candidate = rowAt(i);
        if (!candidate)
            break;
        if (QQuickItem *stop = stopIn(candidate, forward)) {
            focusFromKeyboard(stop, forward);
            return true;
        }
    }
    if (!inside)
        return false;
    // Past the last (or first) row: on to the first control outside the rows.
    QQuickItem *at = from;
    // Coming back to `from` means the chain has gone full circle; the bound also ends a circle
    // that never meets `from` again.
    for (int guard = 0; guard < 10000; ++guard) {
        at = at->nextItemInFocusChain(forward);
        if (!at || at == from)
            return false;
        QQuickItem *atView = nullptr;
        if (listRowOf(at, &atView) && atView == view)
            continue;
        focusFromKeyboard(at, forward);
        return true;
    }
    return false;
}

} // namespace qv::theme
