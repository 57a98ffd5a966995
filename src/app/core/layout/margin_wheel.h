#pragma once
// The mouse wheel over the empty sides of a framed screen scrolls the screen:
// the wheel is handed to the outermost Flickable of `page` that can scroll
// up and down at the same height, as if the pointer stood at the page's
// nearest edge. Over the page itself it does nothing (the page's own items
// have had the wheel).
//
//   Item { id: frame
//       MarginWheel { anchors.fill: parent; page: slot }   // beneath the page
//       Item { id: slot; ... } }

#include <QPointF>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace qv::layout {

// The outermost visible Flickable under `scenePoint` in `root`'s tree that
// scrolls up and down, or none.
QQuickItem *verticalScrollerAt(QQuickItem *root, QPointF scenePoint);

class MarginWheel : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem *page READ page WRITE setPage NOTIFY pageChanged)

public:
    explicit MarginWheel(QQuickItem *parent = nullptr);

    QQuickItem *page() const { return m_page; }
    void setPage(QQuickItem *page);

signals:
    void pageChanged();

protected:
    void wheelEvent(QWheelEvent *event) override;

private:
    QPointer<QQuickItem> m_page;
};

} // namespace qv::layout
