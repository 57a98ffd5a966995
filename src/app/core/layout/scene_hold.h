#pragma once
// Takes its content out of the window's scene while it is hidden, and puts it
// back, as it was, when it shows again. Qt Quick's software renderer walks
// every item of the scene on every frame, hidden ones included, so a hidden
// tab would cost each frame of whatever moves on screen. Its content keeps
// its state (objects, bindings, scroll positions); only its scene-graph
// nodes are dropped and made again. For content that need not keep its
// state while hidden, OnDemand makes it only while it shows.
//
//   SceneHold { anchors.fill: parent; visible: shown; Column { Repeater { ... } } }
//
// Give it containers, not a Repeater of its own: a repeater that moves makes
// all its rows anew.

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace qv::layout {

class SceneHold : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    // Whether the content is out of the scene now.
    Q_PROPERTY(bool holding READ holding NOTIFY holdingChanged)

public:
    explicit SceneHold(QQuickItem *parent = nullptr);

    bool holding() const { return m_holding; }

signals:
    void holdingChanged();

protected:
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    void hold();
    void release();

    QQuickItem *m_limbo;
    bool m_holding = false;
    bool m_releasing = false;
};

} // namespace qv::layout
