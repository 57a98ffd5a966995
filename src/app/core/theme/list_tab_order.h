#pragma once
// Tab and Shift+Tab through the rows of a list view in the list's order.
//
// Qt Quick walks the focus chain in the order of the item tree, and a list
// view's rows sit in its content item in the order they were made: rows made
// while scrolling up come after those below them, and a row put aside for
// reuse stays in the tree, undrawn but still taking the focus. After some
// scrolling (or a detail and back) Tab would climb the list or land on a card
// nobody sees. While the focus is in the list, or about to enter it, this
// moves it itself: to the next shown row of the model that has a control, and
// out of the list past its rows at either end.
//
//   ListView { id: list; ListTabOrder { view: list } }

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

class QQuickWindow;

namespace qv::theme {

// The row of a list view that holds `item` (the content item's child), or
// null when `item` is in no list's rows (the header and footer are no rows).
QQuickItem *listRowOf(const QQuickItem *item, QQuickItem **view = nullptr);
// Whether `item` lies in a row that its list has put aside for reuse or not
// laid out: such a row is drawn nowhere, so it must not take the focus.
bool inHiddenListRow(const QQuickItem *item);

class ListTabOrder : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // A ListView.
    Q_PROPERTY(QQuickItem *view READ view WRITE setView NOTIFY viewChanged)

public:
    explicit ListTabOrder(QObject *parent = nullptr);

    QQuickItem *view() const { return m_view; }
    void setView(QQuickItem *view);

    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    void viewChanged();

private:
    void watchWindow(QQuickWindow *window);
    // Moves the focus one stop on from `from`; false when Qt's own order is right.
    bool step(QQuickItem *from, bool forward);
    // The model index of a shown row of the view, or -1.
    int indexOfRow(QQuickItem *row) const;
    // The row at `index`, made (and scrolled to) when the view has none there.
    QQuickItem *rowAt(int index) const;
    int rowCount() const;

    QPointer<QQuickItem> m_view;
    QPointer<QQuickWindow> m_window;
};

} // namespace qv::theme
