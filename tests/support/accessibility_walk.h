#pragma once
// The accessibility tree of a window as a screen reader reads it (through the
// same interfaces the desktop's accessibility bridge queries), and the
// problems it has: interactive items without a name, names that are icon
// ligatures, and secrets exposed in clear.

#include <QAccessible>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

class QWindow;

namespace qv::test {

struct AccessibleNode {
    QAccessible::Role role = QAccessible::NoRole;
    QString name;
    QString description;
    QString value;
    QString text; // the text interface's whole text, when there is one
    QAccessible::State state;
    QPointer<QObject> object;
    int depth = 0;

    bool shown() const { return !state.invisible; }
    QString describe() const;
};

// Whether a role is one the user operates (buttons, fields, tabs, rows...).
bool isInteractiveRole(QAccessible::Role role);

// Makes Qt Quick build accessibility interfaces (no bridge runs offscreen).
void activateAccessibility();

// Every node under the window, depth first, invisible ones included.
QList<AccessibleNode> accessibleTree(QWindow *window);

// The shown nodes of a role, optionally only those named `name`.
QList<AccessibleNode> nodesOf(const QList<AccessibleNode> &tree, QAccessible::Role role,
                              const QString &name = QString());
const AccessibleNode *nodeFor(const QList<AccessibleNode> &tree, const QObject *object);

// One line per problem: a shown interactive node without a name or named by
// an icon ligature ("visibility"), and any node whose name, description,
// value or text contains one of `secrets`.
QStringList accessibilityProblems(const QList<AccessibleNode> &tree, const QStringList &secrets = {});

} // namespace qv::test
