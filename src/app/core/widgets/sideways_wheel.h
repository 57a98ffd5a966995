#pragma once
// The mouse wheel over a row that scrolls sideways only (a row of chips):
// turned either way, it moves the row sideways, one notch the length of a
// wheel step of the desktop; a touchpad's swipe moves it by the swipe. Once
// the row is at its end in that direction (or fits whole), the wheel is left
// to what lies below, so the page scrolls on.
//
//   Flickable { flickableDirection: Flickable.HorizontalFlick; SidewaysWheel.enabled: true }
//
// QvChipRow has it; a sideways ListView of chips sets it itself.

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class QQuickItem;
class QWheelEvent;

namespace qv::widgets {

// How far `event` moves a sideways row: pixels to add to its contentX
// (positive towards the row's end); wheel down and wheel right move on.
qreal sidewaysWheelDistance(const QWheelEvent &event);
// The contentX the row moves to from `contentX` by `distance`, within the
// Flickable's range (originX and margins included).
qreal sidewaysTarget(const QQuickItem &flickable, qreal distance);

class SidewaysWheelAttached : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool enabled READ isEnabled WRITE setEnabled NOTIFY enabledChanged)

public:
    explicit SidewaysWheelAttached(QObject *owner);

    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);

signals:
    void enabledChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<QQuickItem> m_flickable;
    bool m_enabled = false;
};

class SidewaysWheel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("SidewaysWheel has only attached properties")
    QML_ATTACHED(qv::widgets::SidewaysWheelAttached)

public:
    static SidewaysWheelAttached *qmlAttachedProperties(QObject *object);
};

} // namespace qv::widgets
