#include "focus_return.h"

#include "list_tab_order.h"

#include <QCoreApplication>
#include <QJSEngine>
#include <QQuickWindow>

namespace qv::theme {

bool focusLost(const QQuickItem *now, const QQuickWindow *window, const QQuickItem *holder)
{
    return !now || now == window->contentItem() || (holder && now == holder) || !now->isVisible();
}

bool shouldReturnFocus(const QQuickItem *opener, const QQuickItem *holder)
{
    // A list's row that has been put aside for reuse is drawn nowhere.
    if (!opener || !opener->isVisible() || !opener->isEnabled() || inHiddenListRow(opener))
        return false;
    QQuickWindow *window = opener->window();
    if (!window)
        return false;
    const QQuickItem *now = window->activeFocusItem();
    return now != opener && focusLost(now, window, holder);
}

} // namespace qv::theme

FocusReturn *FocusReturn::create(QQmlEngine *, QJSEngine *)
{
    static FocusReturn *instance = new FocusReturn; // lives for the process
    QJSEngine::setObjectOwnership(instance, QJSEngine::CppOwnership);
    return instance;
}

void FocusReturn::install()
{
    static const bool installed = [] {
        QCoreApplication::instance()->installEventFilter(create(nullptr, nullptr));
        return true;
    }();
    Q_UNUSED(installed);
}

bool FocusReturn::eventFilter(QObject *watched, QEvent *event)
{
    // Only the events sent to windows: each input is seen once.
    if (watched->isWindowType()) {
        switch (event->type()) {
        case QEvent::KeyPress:
            m_keyboard = true;
            break;
        case QEvent::MouseButtonPress:
        case QEvent::TouchBegin:
        case QEvent::TabletPress:
            m_keyboard = false;
            break;
        default:
            break;
        }
    }
    return false;
}

int FocusReturn::reasonOf(QQuickItem *item) const
{
    // Controls keep the reason of their last focus change; other items do not.
    const QVariant reason = item ? item->property("focusReason") : QVariant();
    if (reason.isValid())
        return reason.toInt();
    return int(m_keyboard ? Qt::TabFocusReason : Qt::OtherFocusReason);
}

void FocusReturn::restore(QQuickItem *opener, int reason, QQuickItem *holder) const
{
    if (qv::theme::shouldReturnFocus(opener, holder))
        opener->forceActiveFocus(Qt::FocusReason(reason));
}

bool FocusReturn::holds(QQuickItem *container, QQuickItem *item) const
{
    return container && item && container->isAncestorOf(item);
}

void FocusReturn::enterPage(QQuickItem *page) const
{
    // Only for the keyboard: after a click, Enter must not press a control
    // that the user has not seen take the focus.
    if (!m_keyboard)
        return;
    QQuickWindow *window = page ? page->window() : nullptr;
    if (!window || !page->isVisible() || !qv::theme::focusLost(window->activeFocusItem(), window, page))
        return;
    QQuickItem *first = page->nextItemInFocusChain(true);
    if (first && first != page && page->isAncestorOf(first))
        first->forceActiveFocus(Qt::TabFocusReason);
}
