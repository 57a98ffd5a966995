#include "accessibility_walk.h"

#include <QDebug>
#include <QRegularExpression>
#include <QWindow>

namespace qv::test {

namespace {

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

void walk(QAccessibleInterface *iface, int depth, QList<AccessibleNode> &out)
{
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
    out.append(node);
    for (int i = 0; i < iface->childCount(); ++i)
        walk(iface->child(i), depth + 1, out);
}

} // namespace

bool isInteractiveRole(QAccessible::Role role)
{
    return isInteractive(role);
}

QString AccessibleNode::describe() const
{
    QString out;
    QDebug(&out).nospace() << role << " \"" << name << "\" (" << (object ? object->objectName() : QString()) << ' '
                           << (object ? object->metaObject()->className() : "gone") << ')';
    return out;
}

void activateAccessibility()
{
    QAccessible::setActive(true);
}

QList<AccessibleNode> accessibleTree(QWindow *window)
{
    QList<AccessibleNode> tree;
    walk(QAccessible::queryAccessibleInterface(window), 0, tree);
    return tree;
}

QList<AccessibleNode> nodesOf(const QList<AccessibleNode> &tree, QAccessible::Role role, const QString &name)
{
    QList<AccessibleNode> found;
    for (const AccessibleNode &node : tree)
        if (node.shown() && node.role == role && (name.isNull() || node.name == name))
            found.append(node);
    return found;
}

const AccessibleNode *nodeFor(const QList<AccessibleNode> &tree, const QObject *object)
{
    for (const AccessibleNode &node : tree)
        if (node.object == object)
            return &node;
    return nullptr;
}

QStringList accessibilityProblems(const QList<AccessibleNode> &tree, const QStringList &secrets)
{
    static const QRegularExpression ligature(QStringLiteral("^[a-z0-9]+(_[a-z0-9]+)*$"));
    QStringList problems;
    for (const AccessibleNode &node : tree) {
        for (const QString &secret : secrets) {
            for (const QString &exposed : {node.name, node.description, node.value, node.text})
                if (!secret.isEmpty() && exposed.contains(secret)) {
                    problems << QStringLiteral("secret exposed by ") + node.describe();
                    break;
                }
        }
        if (!node.shown() || !isInteractive(node.role))
            continue;
        if (node.name.trimmed().isEmpty())
            problems << QStringLiteral("unnamed ") + node.describe();
        else if (ligature.match(node.name).hasMatch())
            problems << QStringLiteral("named by an icon ligature: ") + node.describe();
    }
    return problems;
}

} // namespace qv::test
