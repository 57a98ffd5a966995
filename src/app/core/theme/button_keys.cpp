/*
 * Filters key events for the whole application and replaces an unmodified Return or Enter with
 * Space while a button has the focus. The press records the button in m_pressed, and a release is
 * replaced only while that record is set, which keeps the two paired.
 */
#include "button_keys.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QQuickItem>
#include <QQuickWindow>

namespace qv::theme {

namespace {

bool isActivationKey(const QKeyEvent *key)
{
    // The Enter key of the number pad carries KeypadModifier, which is masked out; Ctrl+Return
    // still fails the test and passes through.
    const auto modifiers = key->modifiers() & ~Qt::KeypadModifier;
    return (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && modifiers == Qt::NoModifier;
}

QQuickItem *focusedButton(QQuickWindow *window)
{
    QQuickItem *item = window->activeFocusItem();
    return item && item->isEnabled() && item->inherits("QQuickAbstractButton") ? item : nullptr;
}

} // namespace

void ButtonKeys::install()
{
    static const bool installed = [] {
        auto *filter = new ButtonKeys(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(filter);
        return true;
    }();
    Q_UNUSED(installed);
}

bool ButtonKeys::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease)
        return false;
    // A key event reaches the window first and is then sent on to the focused item. Acting at the
    // window alone handles it once, before the item sees it.
    auto *window = qobject_cast<QQuickWindow *>(watched);
    if (!window)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    if (!isActivationKey(key))
        return false;

    if (type == QEvent::KeyPress) {
        QQuickItem *button = focusedButton(window);
        if (!button)
            return false;
        // Holding the key down activates once, as a held Space does.
        if (!key->isAutoRepeat()) {
            m_pressed = button;
            QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
            // This event passes through the filter too, but Space is not an activation key, so it
            // goes on to the button.
            QCoreApplication::sendEvent(window, &space);
        }
        return true;
    }

    if (key->isAutoRepeat())
        return m_pressed != nullptr;
    // No press was replaced, or the button has since been destroyed: the release goes on as it is.
    if (!m_pressed)
        return false;
    m_pressed = nullptr;
    QKeyEvent space(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    QCoreApplication::sendEvent(window, &space);
    return true;
}

} // namespace qv::theme
