/*
 * Provides the accessibility interfaces for Qt Quick buttons and for text inputs whose type
 * declares `secret`, and preserves what QML declared when accessibility is switched on late. Qt
 * obtains the interfaces through controlFactory; they hold no copy of the item's data but read the
 * item and its Accessible object at each call. SecretFieldAccessible extends the button interface
 * with text access, in which the field's content passes through exposedText. Parent and child
 * lookups share isExposed, so both directions describe the same tree.
 */
#include "control_accessible.h"

#include <QGuiApplication>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>

namespace qv::theme {

namespace {

// TextInput.EchoMode: Normal shows the text as typed.
constexpr int echoNormal = 0;
// NoEcho shows nothing at all, so even the number of characters stays hidden.
constexpr int echoNoEcho = 1;

// A field that may hold a secret: its type declares `secret`. Decided by the
// type, not the value: the interface is made (and kept) while the field is
// being built, before its `secret: true` is set.
bool canHoldSecret(QObject *object)
{
    return object->inherits("QQuickTextInput") && object->metaObject()->indexOfProperty("secret") >= 0;
}

QAccessibleInterface *controlFactory(const QString &, QObject *object)
{
    // The item check makes the static_cast below valid. Returning null leaves the object to the
    // other factories.
    if (!object || !object->isQuickItemType())
        return nullptr;
    auto *item = static_cast<QQuickItem *>(object);
    if (canHoldSecret(object))
        return new SecretFieldAccessible(item);
    if (object->inherits("QQuickAbstractButton"))
        return new ControlAccessible(item);
    return nullptr;
}

QObject *attachedOf(const QObject *item)
{
    // The attached object is a child of its item, so this search finds one that exists and does
    // not create one. The class is private to Qt, hence the test by name.
    const auto children = item->children();
    for (QObject *child : children)
        if (child->inherits("QQuickAccessibleAttached"))
            return child;
    return nullptr;
}

// As Qt Quick decides: an item is in the tree when QML gave it Accessible
// properties and did not set Accessible.ignored (a cached interface may
// outlive that choice, so the cache is not asked first).
bool isExposed(QQuickItem *item)
{
    const QObject *accessible = attachedOf(item);
    return accessible && !accessible->property("ignored").toBool() && QAccessible::queryAccessibleInterface(item);
}

// Gathers the nearest exposed descendants in child order. An exposed child ends the descent, as
// what lies below it belongs to its own interface; an unexposed one is replaced by its
// descendants. A button holding an unexposed row with an exposed label thus has the label as its
// direct child.
void collectAccessible(QQuickItem *item, QList<QQuickItem *> &out)
{
    const auto children = item->childItems();
    for (QQuickItem *child : children) {
        if (isExposed(child))
            out.append(child);
        else
            collectAccessible(child, out);
    }
}

bool flag(const QObject *attached, const char *name) { return attached && attached->property(name).toBool(); }

// Qt Quick Controls 6.4 set a control's Accessible properties again when
// accessibility is switched on after the control was made (a screen reader
// that starts, or whose bridge connects, while the app runs): the role goes
// back to the type's own (a page tab becomes a push button), a button's
// checked and checkable states to the button's own, and a password field is
// marked as one, which hides its name (its label) from every reader. Where
// this file exposes the field, it says itself whether the text is hidden.
// What QML declared is read just before the switch (this observer
// is installed before any control exists, so it runs before theirs) and put
// back once theirs have run.
class DeclarationKeeper : public QAccessible::ActivationObserver {
public:
    // Takes the snapshot at once, while the declared values still stand, and queues the restore so
    // that it runs from the event loop, after the observers of this switch have been called.
    void accessibilityActiveChanged(bool active) override
    {
        if (!active)
            return;
        QList<Declared> declared;
        QSet<QObject *> seen;
        const auto windows = QGuiApplication::allWindows();
        for (QWindow *window : windows)
            collect(window, seen, declared);
        if (!declared.isEmpty())
            QMetaObject::invokeMethod(
                qApp, [declared] { restore(declared); }, Qt::QueuedConnection);
    }

private:
    struct Declared {
        // The item may be destroyed between the snapshot and the queued restore; the pointer is
        // then null and the entry is skipped.
        QPointer<QObject> attached;
        int role = QAccessible::NoRole;
        QString name;
        bool checked = false;
        bool checkable = false;
        bool secretField = false;
        bool passwordEdit = false;
    };

    // Every Accessible object under `object`: its children, and an item's
    // child items too (an item shown in one place may belong to another).
    static void collect(QObject *object, QSet<QObject *> &seen, QList<Declared> &out)
    {
        // An object can be reached both as a QObject child and as a child item; the set keeps it
        // from being recorded twice.
        if (!object || seen.contains(object))
            return;
        seen.insert(object);
        if (object->inherits("QQuickAccessibleAttached")) {
            // The parent of the attached object is the item it describes, which tells whether this
            // is a secret field.
            out.append({object, object->property("role").toInt(), object->property("name").toString(),
                        object->property("checked").toBool(), object->property("checkable").toBool(),
                        object->parent() && canHoldSecret(object->parent()), object->property("passwordEdit").toBool()});
            return;
        }
        const auto children = object->children();
        for (QObject *child : children)
            collect(child, seen, out);
        if (object->isQuickItemType()) {
            const auto items = static_cast<QQuickItem *>(object)->childItems();
            for (QQuickItem *child : items)
                collect(child, seen, out);
        }
    }

    // Only what QML set: an unset role or name, or a state left false, is
    // the control's own to fill in.
    static void restore(const QList<Declared> &declared)
    {
        for (const Declared &d : declared) {
            QObject *attached = d.attached;
            if (!attached)
                continue;
            // This flag is put back in both directions, since for a secret field a declared false
            // matters too: left true, it would hide the label. The states below are only ever
            // raised to true.
            if (d.secretField && attached->property("passwordEdit").toBool() != d.passwordEdit)
                attached->setProperty("passwordEdit", d.passwordEdit);
            if (d.role != QAccessible::NoRole && attached->property("role").toInt() != d.role)
                attached->setProperty("role", QVariant::fromValue(QAccessible::Role(d.role)));
            if (!d.name.isEmpty() && attached->property("name").toString() != d.name)
                attached->setProperty("name", d.name);
            if (d.checkable && !attached->property("checkable").toBool())
                attached->setProperty("checkable", true);
            if (d.checked && !attached->property("checked").toBool())
                attached->setProperty("checked", true);
        }
    }
};

} // namespace

// ControlAccessible

ControlAccessible::ControlAccessible(QQuickItem *item) : QAccessibleObject(item) {}

// The initializer of the function's static runs once, so repeated calls add no second factory or
// observer. The keeper is static because QAccessible keeps a pointer to it.
void ControlAccessible::install()
{
    static const bool installed = [] {
        QAccessible::installFactory(controlFactory);
        static DeclarationKeeper keeper;
        QAccessible::installActivationObserver(&keeper);
        return true;
    }();
    Q_UNUSED(installed);
}

// Null once the item has been destroyed: an interface can outlive its object, so callers check
// before use. The cast holds because controlFactory accepts items only.
QQuickItem *ControlAccessible::item() const { return static_cast<QQuickItem *>(object()); }

QObject *ControlAccessible::attached() const { return item() ? attachedOf(item()) : nullptr; }

QWindow *ControlAccessible::window() const { return item() ? item()->window() : nullptr; }

// The counterpart of collectAccessible: climbs past unexposed ancestors to the nearest exposed
// one, and to the window when there is none. If the two disagreed, a reader could find a child
// whose parent does not list it.
QAccessibleInterface *ControlAccessible::parent() const
{
    if (!item())
        return nullptr;
    QQuickWindow *window = item()->window();
    QQuickItem *content = window ? window->contentItem() : nullptr;
    for (QQuickItem *up = item()->parentItem(); up && up != content; up = up->parentItem())
        if (isExposed(up))
            return QAccessible::queryAccessibleInterface(up);
    return window ? QAccessible::queryAccessibleInterface(window) : nullptr;
}

// Walks the items anew at each call, so an index holds only until the tree changes.
QList<QQuickItem *> ControlAccessible::accessibleChildren() const
{
    QList<QQuickItem *> children;
    if (item())
        collectAccessible(item(), children);
    return children;
}

QAccessibleInterface *ControlAccessible::child(int index) const
{
    const QList<QQuickItem *> children = accessibleChildren();
    return index >= 0 && index < children.size() ? QAccessible::queryAccessibleInterface(children.at(index)) : nullptr;
}

int ControlAccessible::childCount() const { return int(accessibleChildren().size()); }

int ControlAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    // An interface without an item casts to null, which the list does not contain, so the result
    // is -1.
    return child ? int(accessibleChildren().indexOf(qobject_cast<QQuickItem *>(child->object()))) : -1;
}

QAccessibleInterface *ControlAccessible::childAt(int x, int y) const
{
    const QList<QQuickItem *> children = accessibleChildren();
    // Goes from last to first, because a later sibling is painted over an earlier one of the same
    // z and should be hit first.
    for (auto it = children.crbegin(); it != children.crend(); ++it) {
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(*it);
        if (iface && !iface->state().invisible && iface->rect().contains(x, y))
            return iface;
    }
    return nullptr;
}

// Kinds other than name and description give no text here; SecretFieldAccessible adds the value.
QString ControlAccessible::text(QAccessible::Text type) const
{
    const QObject *accessible = attached();
    if (!accessible)
        return {};
    switch (type) {
    case QAccessible::Name:
        return accessible->property("name").toString();
    case QAccessible::Description:
        return accessible->property("description").toString();
    default:
        return {};
    }
}

// In screen coordinates, as childAt needs: the item's origin is mapped to the scene and then
// through the window. An item that is hidden or has no window gets an empty rectangle.
QRect ControlAccessible::rect() const
{
    QQuickItem *it = item();
    if (!it || !it->window() || !it->isVisible())
        return {};
    const QPointF scene = it->mapToScene(QPointF(0, 0));
    return QRect(it->window()->mapToGlobal(scene.toPoint()), QSize(int(it->width()), int(it->height())));
}

QAccessible::Role ControlAccessible::role() const
{
    const QObject *accessible = attached();
    const int role = accessible ? accessible->property("role").toInt() : 0;
    // An undeclared role is 0 and becomes Button; a declared one, such as a page tab, is kept.
    return role > 0 ? QAccessible::Role(role) : QAccessible::Button;
}

// Starts from the states declared in QML and then corrects them from the item, so the order of the
// steps counts.
QAccessible::State ControlAccessible::state() const
{
    QAccessible::State state;
    QQuickItem *it = item();
    if (!it)
        return state;
    // What QML set through Accessible.
    const QObject *accessible = attached();
    state.checkable = flag(accessible, "checkable");
    state.checked = flag(accessible, "checked");
    state.editable = flag(accessible, "editable");
    state.focusable = flag(accessible, "focusable");
    state.multiLine = flag(accessible, "multiLine");
    state.readOnly = flag(accessible, "readOnly");
    state.selected = flag(accessible, "selected");
    state.selectable = flag(accessible, "selectable");
    state.pressed = flag(accessible, "pressed");
    state.checkStateMixed = flag(accessible, "checkStateMixed");
    state.defaultButton = flag(accessible, "defaultButton");
    state.searchEdit = flag(accessible, "searchEdit");
    // What the item itself says.
    QWindow *window = it->window();
    // isVisible() already covers hidden ancestors; the opacity looked at is the item's own.
    state.invisible = !window || !window->isVisible() || !it->isVisible() || qFuzzyIsNull(it->opacity());
    const QAccessible::Role r = role();
    // Lets a check box or radio button count as checked by its own property when QML declared no
    // checked state.
    if ((r == QAccessible::CheckBox || r == QAccessible::RadioButton) && it->property("checked").toBool())
        state.checked = true;
    if (it->activeFocusOnTab())
        state.focusable = true;
    state.focused = it->hasActiveFocus();
    // Has to follow the focus test above, which could otherwise make a disabled control focusable
    // again.
    if (!it->isEnabled()) {
        state.disabled = true;
        state.focusable = false;
    }
    return state;
}

void *ControlAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::ActionInterface)
        return static_cast<QAccessibleActionInterface *>(this);
    return QAccessibleObject::interface_cast(type);
}

// What is offered follows the role and state. An enabled, focusable check box lists toggle, press
// and set focus; a secret field, whose role is EditableText, lists set focus alone; a disabled
// control lists nothing.
QStringList ControlAccessible::actionNames() const
{
    QStringList actions;
    if (!item() || !item()->isEnabled())
        return actions;
    const QAccessible::Role r = role();
    if (r == QAccessible::CheckBox || r == QAccessible::RadioButton)
        actions << QAccessibleActionInterface::toggleAction();
    if (r != QAccessible::EditableText)
        actions << QAccessibleActionInterface::pressAction();
    if (state().focusable)
        actions << QAccessibleActionInterface::setFocusAction();
    return actions;
}

void ControlAccessible::doAction(const QString &actionName)
{
    QQuickItem *it = item();
    // Checked again, since the control may have been disabled after a reader fetched the action
    // names.
    if (!it || !it->isEnabled())
        return;
    if (actionName == QAccessibleActionInterface::setFocusAction()) {
        it->forceActiveFocus(Qt::OtherFocusReason);
        return;
    }
    // Toggle and press share one path below, as pressing a check box is what toggles it. Unknown
    // actions are ignored.
    if (actionName != QAccessibleActionInterface::pressAction() && actionName != QAccessibleActionInterface::toggleAction())
        return;
    // As a tap does: the control's own press (AbstractButton), else the
    // Accessible.onPressAction handler.
    if (it->metaObject()->indexOfMethod("accessiblePressAction()") >= 0)
        QMetaObject::invokeMethod(it, "accessiblePressAction");
    else if (QObject *accessible = attached())
        QMetaObject::invokeMethod(accessible, "pressAction");
}

QStringList ControlAccessible::keyBindingsForAction(const QString &) const { return {}; }

// SecretFieldAccessible

SecretFieldAccessible::SecretFieldAccessible(QQuickItem *field) : ControlAccessible(field) {}

// Decides what a reader may get of the field's content, for the value, the ranges and the
// character count alike. `secret` and the echo mode are read at each call, because the interface
// can be older than their final values.
QString SecretFieldAccessible::exposedText(const QQuickItem *field)
{
    if (!field)
        return {};
    const int echo = field->property("echoMode").toInt();
    if (echo == echoNormal || !field->property("secret").toBool())
        return field->property("text").toString();
    if (echo == echoNoEcho)
        return {};
    // The remaining echo modes give one mask character for each typed one: five characters with
    // the mask * read as *****. A bullet stands in when the field names no mask. The length is
    // read on its own, so the real text is not fetched here.
    const QString mask = field->property("passwordCharacter").toString();
    const int length = field->property("length").toInt();
    return QString(length, mask.isEmpty() ? QChar(0x2022) : mask.at(0));
}

QString SecretFieldAccessible::text(QAccessible::Text type) const
{
    // The base class has no value to give; the name and description still come from it, so the
    // label stays readable.
    if (type == QAccessible::Value)
        return exposedText(item());
    return ControlAccessible::text(type);
}

// Fixed, whatever role QML declared; actionNames relies on it to leave out the press action.
QAccessible::Role SecretFieldAccessible::role() const { return QAccessible::EditableText; }

// Replaces some of the base class's answers: an enabled field is focusable even when Tab skips it,
// and editable is the opposite of readOnly. passwordEdit follows the echo mode, so it goes off
// while the text is shown as typed.
QAccessible::State SecretFieldAccessible::state() const
{
    QAccessible::State state = ControlAccessible::state();
    if (!item())
        return state;
    state.focusable = item()->isEnabled();
    state.readOnly = item()->property("readOnly").toBool();
    state.editable = !state.readOnly;
    state.passwordEdit = item()->property("echoMode").toInt() != echoNormal;
    return state;
}

void *SecretFieldAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // Only the text part is added; a request for the action interface is answered by the base
    // class.
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    return ControlAccessible::interface_cast(type);
}

// A field has one selection, with index 0. For another index, or once the field is gone, both
// offsets stay 0.
void SecretFieldAccessible::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    *startOffset = 0;
    *endOffset = 0;
    if (selectionIndex == 0 && item()) {
        *startOffset = item()->property("selectionStart").toInt();
        *endOffset = item()->property("selectionEnd").toInt();
    }
}

int SecretFieldAccessible::selectionCount() const
{
    int start = 0, end = 0;
    selection(0, &start, &end);
    // Equal offsets mean a bare cursor, which does not count as a selection.
    return start != end ? 1 : 0;
}

// Requests to change the selection are accepted without effect; the selection can only be read
// through this interface, whereas the cursor can be moved.
void SecretFieldAccessible::addSelection(int, int) {}
void SecretFieldAccessible::removeSelection(int) {}
void SecretFieldAccessible::setSelection(int, int, int) {}

int SecretFieldAccessible::cursorPosition() const { return item() ? item()->property("cursorPosition").toInt() : 0; }

void SecretFieldAccessible::setCursorPosition(int position)
{
    if (item())
        item()->setProperty("cursorPosition", position);
}

QString SecretFieldAccessible::text(int startOffset, int endOffset) const
{
    // The end offset is exclusive, and the range is cut from the exposed text: 2 to 5 of a masked
    // field gives three mask characters.
    return exposedText(item()).mid(startOffset, endOffset - startOffset);
}

// Counted on the exposed text, so it agrees with the ranges that text() returns, and is 0 for a
// secret field with NoEcho.
int SecretFieldAccessible::characterCount() const { return int(exposedText(item()).size()); }

// No character positions are given out: the rectangle is empty, and offsetAtPoint answers -1 for
// no character.
QRect SecretFieldAccessible::characterRect(int) const { return {}; }

int SecretFieldAccessible::offsetAtPoint(const QPoint &) const { return -1; }

void SecretFieldAccessible::scrollToSubstring(int, int) {}

// Reports no formatting, as an empty run at the offset asked for: offset 4 gives 4 to 4. Both
// outputs are set because the caller reads them.
QString SecretFieldAccessible::attributes(int offset, int *startOffset, int *endOffset) const
{
    *startOffset = offset;
    *endOffset = offset;
    return {};
}

} // namespace qv::theme
