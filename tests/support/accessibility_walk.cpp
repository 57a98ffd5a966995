/*
 * Copies a window's accessibility interfaces into a flat list and checks that list for problems.
 * walk() fills it with a parent ahead of its children, and the lookups and accessibilityProblems()
 * then work on the copied texts and states. Only object names, class names and a drop-down's
 * displayText still come from the live object, through a pointer that turns null when the object
 * dies. A list does not follow later changes of the window, so take a new one with
 * accessibleTree() after each step of a test.
 */
#include "accessibility_walk.h"

#include <algorithm>

#include <QCoreApplication>
#include <QDebug>
#include <QHash>
#include <QRegularExpression>
#include <QWindow>

namespace qv::test {

namespace {

// Roles outside this list skip the name, selection and drop-down checks of
// accessibilityProblems(), but not the check for secrets.
bool isInteractive(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::Button:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::EditableText:
    case QAccessible::Link:
    case QAccessible::ListItem:
    case QAccessible::MenuItem:
    case QAccessible::PageTab:
    case QAccessible::Slider:
    case QAccessible::SpinBox:
        return true;
    default:
        return false;
    }
}

// Roles that can be heard as selected: one among others to choose from.
bool canBeSelected(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::PageTab:
    case QAccessible::ListItem:
    case QAccessible::MenuItem:
    case QAccessible::RadioButton:
    case QAccessible::Cell:
    case QAccessible::Row:
    case QAccessible::TreeItem:
        return true;
    default:
        return false;
    }
}

// Controls that hold a value: named by what the value is, not by the value
// or a placeholder alone.
bool isField(QAccessible::Role role)
{
    return role == QAccessible::EditableText || role == QAccessible::ComboBox || role == QAccessible::SpinBox
        || role == QAccessible::Slider;
}

// One letter of any script is enough: "5 km" passes, "10:30" does not.
bool hasWord(const QString &name)
{
    return std::any_of(name.cbegin(), name.cend(), [](QChar c) { return c.isLetter(); });
}

void walk(QAccessibleInterface *iface, int depth, int parent, QList<AccessibleNode> &out)
{
    // Nodes at depth 80 are still recorded, their children are not. A null or invalid interface
    // drops its whole subtree.
    if (!iface || !iface->isValid() || depth > 80)
        return;
    AccessibleNode node;
    node.role = iface->role();
    node.name = iface->text(QAccessible::Name);
    node.description = iface->text(QAccessible::Description);
    node.value = iface->text(QAccessible::Value);
    if (QAccessibleTextInterface *text = iface->textInterface())
        node.text = text->text(0, text->characterCount());
    node.state = iface->state();
    node.object = iface->object();
    node.depth = depth;
    node.parent = parent;
    out.append(node);
    // Kept as an index because the recursion appends to the same list, which may move its nodes in
    // memory.
    const int self = int(out.size()) - 1;
    for (int i = 0; i < iface->childCount(); ++i)
        walk(iface->child(i), depth + 1, self, out);
}

} // namespace

bool isInteractiveRole(QAccessible::Role role) { return isInteractive(role); }

QString AccessibleNode::describe() const
{
    QString out;
    // The temporary QDebug ends with this statement, so `out` is complete when it is returned. An
    // object that died, or never was, prints as "gone".
    QDebug(&out).nospace() << role << " \"" << name << "\" (" << (object ? object->objectName() : QString()) << ' '
                           << (object ? object->metaObject()->className() : "gone") << ')';
    return out;
}

void activateAccessibility() { QAccessible::setActive(true); }

void activateAccessibilityAgain()
{
    QAccessible::setActive(false);
    QAccessible::setActive(true);
    // Delivers just the queued calls, for all receivers; timers and input events stay pending.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
}

QList<AccessibleNode> accessibleTree(QWindow *window)
{
    QList<AccessibleNode> tree;
    walk(QAccessible::queryAccessibleInterface(window), 0, -1, tree);
    return tree;
}

QList<AccessibleNode> nodesOf(const QList<AccessibleNode> &tree, QAccessible::Role role, const QString &name)
{
    QList<AccessibleNode> found;
    // A null name matches every name, while an empty but non-null one matches only unnamed nodes.
    // The results are copies, yet their `parent` still indexes the original tree.
    for (const AccessibleNode &node : tree)
        if (node.shown() && node.role == role && (name.isNull() || node.name == name))
            found.append(node);
    return found;
}

const AccessibleNode *nodeFor(const QList<AccessibleNode> &tree, const QObject *object)
{
    // The pointer leads into `tree`, so the caller must keep that list alive and unchanged while
    // using it.
    for (const AccessibleNode &node : tree)
        if (node.object == object)
            return &node;
    return nullptr;
}

QStringList accessibilityProblems(const QList<AccessibleNode> &tree, const QStringList &secrets)
{
    // Matches "visibility" and "arrow_back" but not "Arrow back". A plain lower-case name such as
    // "save" matches too and is reported.
    static const QRegularExpression ligature(QStringLiteral("^[a-z0-9]+(_[a-z0-9]+)*$"));
    QStringList problems;
    for (const AccessibleNode &node : tree) {
        // Runs before the shown() filter, so hidden nodes are searched as well. The break gives
        // one line per node and secret, however many of the four texts hold it. Empty secrets are
        // skipped because every string contains the empty one.
        for (const QString &secret : secrets) {
            for (const QString &exposed : {node.name, node.description, node.value, node.text})
                if (!secret.isEmpty() && exposed.contains(secret)) {
                    problems << QStringLiteral("secret exposed by ") + node.describe();
                    break;
                }
        }
        if (!node.shown() || !isInteractive(node.role))
            continue;
        // At most one naming problem per node, the first that fits: a field named "12" is reported
        // as a ligature, one named "10:30" as lacking a word.
        if (node.name.trimmed().isEmpty())
            problems << QStringLiteral("unnamed ") + node.describe();
        else if (ligature.match(node.name).hasMatch())
            problems << QStringLiteral("named by an icon ligature: ") + node.describe();
        else if (isField(node.role) && !hasWord(node.name))
            problems << QStringLiteral("a field named without a word: ") + node.describe();
        if (node.state.selected && !canBeSelected(node.role))
            problems << QStringLiteral("selected, but not as something to choose from: ") + node.describe();
        // What a drop-down shows is what it is heard to hold.
        if (node.role == QAccessible::ComboBox && node.object) {
            // An object without this property gives an empty string and is passed over.
            // Containment is enough: "Language: English" says "English".
            const QString shown = node.object->property("displayText").toString();
            if (!shown.isEmpty() && !node.name.contains(shown) && !node.value.contains(shown))
                problems << QStringLiteral("does not say its choice \"%1\": ").arg(shown) + node.describe();
        }
    }
    // Tabs side by side: one of them is the current one.
    QHash<int, QList<const AccessibleNode *>> tabs;
    // Tabs are siblings when they share a parent index. The stored pointers hold because `tree`
    // does not change here.
    for (const AccessibleNode &node : tree)
        if (node.shown() && node.role == QAccessible::PageTab)
            tabs[node.parent].append(&node);
    for (const QList<const AccessibleNode *> &group : std::as_const(tabs)) {
        // Three tabs with none selected give "0 of 3 tabs selected"; a lone unselected tab is
        // reported too.
        const auto selected = std::count_if(group.cbegin(), group.cend(),
                                            [](const AccessibleNode *n) { return n->state.selected; });
        if (selected != 1)
            problems << QStringLiteral("%1 of %2 tabs selected, beside ").arg(selected).arg(group.size())
                    + group.first()->describe();
    }
    return problems;
}

} // namespace qv::test
