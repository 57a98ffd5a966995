#pragma once
// The accessibility tree of a window as a screen reader reads it (through the
// same interfaces the desktop's accessibility bridge queries), and the
// problems it has: interactive items without a name, names that are icon
// ligatures or have no word in them, tabs without the selected one, drop-downs
// that do not say their choice, and secrets exposed in clear.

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
    int parent = -1; // index of the parent node in the tree, -1 for the root

    bool shown() const { return !state.invisible; }
    QString describe() const;
};

// Whether a role is one the user operates (buttons, fields, tabs, rows...).
bool isInteractiveRole(QAccessible::Role role);

// Makes Qt Quick build accessibility interfaces (no bridge runs offscreen).
void activateAccessibility();
// Switches accessibility off and on again, as when a screen reader starts (or
// its bridge connects) while the app runs and its controls exist, and lets
// the app answer the switch (in calls it posts) before the tree is read.
void activateAccessibilityAgain();

// Every node under the window, depth first, invisible ones included.
QList<AccessibleNode> accessibleTree(QWindow *window);

// The shown nodes of a role, optionally only those named `name`.
QList<AccessibleNode> nodesOf(const QList<AccessibleNode> &tree, QAccessible::Role role, const QString &name = QString());
const AccessibleNode *nodeFor(const QList<AccessibleNode> &tree, const QObject *object);

// One line per problem: a shown interactive node without a name or named by
// an icon ligature ("visibility"); a field named by no word at all (a mask
// "••••", a time "10:30"); a selected state on a role that has none (a tab exposed as a
// push button); shown tabs side by side of which not exactly one is selected;
// a drop-down whose name and value do not say the choice it shows; and any
// node whose name, description, value or text contains one of `secrets`.
QStringList accessibilityProblems(const QList<AccessibleNode> &tree, const QStringList &secrets = {});

} // namespace qv::test
