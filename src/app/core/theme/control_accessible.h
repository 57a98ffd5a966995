#pragma once
// What assistive technology (a screen reader, through the desktop's
// accessibility bus) learns of our controls, where Qt Quick 6.4 falls short:
//  - a button that is disabled (also while its request runs) is exposed as
//    disabled; Qt Quick 6.4 exposes every item as enabled;
//  - a text field that may hold a secret (its type declares
//    `property bool secret`) exposes, while `secret` is true, only the mask
//    the screen shows ("••••••"), unless the user has chosen to show the
//    secret (echo mode Normal); Qt Quick exposes a text input's real text
//    whatever its echo mode;
//  - what QML declared through Accessible (role, name, checked, checkable)
//    is kept when accessibility is switched on after the controls exist;
//    Qt Quick Controls 6.4 then reset it to each control type's own.
// Everything else (role, name, description, the states set through
// Accessible, children, actions) is read as Qt Quick reads it. Other items
// keep Qt Quick's own interface.

#include <QAccessibleObject>

class QQuickItem;

namespace qv::theme {

// The interface of a control: a button (any AbstractButton) or a field.
class ControlAccessible : public QAccessibleObject, public QAccessibleActionInterface {
public:
    explicit ControlAccessible(QQuickItem *item);

    // Installs the factory that gives controls these interfaces, and what
    // keeps QML's declarations over a late switch-on (once, before any
    // control is made).
    static void install();

    QWindow *window() const override;
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QString text(QAccessible::Text type) const override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    void *interface_cast(QAccessible::InterfaceType type) override;

    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;
    QStringList keyBindingsForAction(const QString &actionName) const override;

protected:
    QQuickItem *item() const;
    // The item's Accessible attached object, when QML made one.
    QObject *attached() const;

private:
    QList<QQuickItem *> accessibleChildren() const;
};

// A text field that may hold a secret.
class SecretFieldAccessible : public ControlAccessible, public QAccessibleTextInterface {
public:
    explicit SecretFieldAccessible(QQuickItem *field);

    // The text the field exposes: a secret's mask unless it is shown.
    static QString exposedText(const QQuickItem *field);

    QString text(QAccessible::Text type) const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    void *interface_cast(QAccessible::InterfaceType type) override;

    // QAccessibleTextInterface, over the exposed text.
    void selection(int selectionIndex, int *startOffset, int *endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint &point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int *startOffset, int *endOffset) const override;
};

} // namespace qv::theme
