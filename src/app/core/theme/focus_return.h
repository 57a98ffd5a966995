#pragma once
// Keeps the keyboard focus where the user can see and use it:
// - a sheet or dialog that closes gives the focus back to the control that
//   opened it (a Qt Quick popup leaves it on the window's root, so Tab would
//   start again from the top of the screen);
// - a page that shows again after a pop gives it back to the control the user
//   left on it; a new page puts it on its first control.
//
//   onAboutToShow: { _opener = parent.Window.activeFocusItem; _reason = FocusReturn.reasonOf(_opener) }
//   onClosed: FocusReturn.restore(_opener, _reason, null)
//
// The focus comes back for the reason it had, so a control reached from the
// keyboard shows its focus ring again and one clicked with the mouse does not.

#include <QObject>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;
class QQuickWindow;

namespace qv::theme {

// True when `opener` should take the focus back: it is still shown and
// enabled in its window (not in a list row put aside for reuse), and the focus is nowhere the user can use it
// (nothing, the window's root, `holder` itself, or an item that has been
// hidden). A focus that moved on by itself (another sheet, a field) stays.
bool shouldReturnFocus(const QQuickItem *opener, const QQuickItem *holder = nullptr);
// Whether the focus item `now` of `window` is of no use: none, the root,
// `holder`, or hidden.
bool focusLost(const QQuickItem *now, const QQuickWindow *window, const QQuickItem *holder);

} // namespace qv::theme

class FocusReturn : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static FocusReturn *create(QQmlEngine *, QJSEngine *);
    // Follows whether the user last pressed a key or a pointer (once per process).
    static void install();

    // How `item` got the focus it has: its own record for a control, else
    // as the user's last input (a key: Tab; a pointer: other).
    Q_INVOKABLE int reasonOf(QQuickItem *item) const;
    Q_INVOKABLE void restore(QQuickItem *opener, int reason, QQuickItem *holder) const;
    // When the user works from the keyboard and `page` holds the focus
    // itself (a stack view gives it to a new page) or nothing does, its
    // first control takes it.
    Q_INVOKABLE void enterPage(QQuickItem *page) const;
    // Whether `item` lies inside `container`.
    Q_INVOKABLE bool holds(QQuickItem *container, QQuickItem *item) const;

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    FocusReturn() = default;
    bool m_keyboard = false;
};
