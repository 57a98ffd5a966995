import QtQuick
import Quilvane

// Press feedback for a tappable surface: the content shrinks to pressedScale
// while a pointer is down (160 ms, ease-out) and springs back on release
// (380 ms). It only watches the pointer (a passive grab), so the content's own
// taps work as usual. Still when pressEnabled is false or motion is reduced.
// (pressEnabled, not enabled: Item.enabled would also switch off the content.)
Item {
    id: root

    default property Item child
    property bool pressEnabled: true
    property real pressedScale: 0.97
    readonly property bool pressed: _pressed

    property bool _pressed: false
    readonly property bool _reacts: pressEnabled && !Motion.reduced

    implicitWidth: child ? child.implicitWidth : 0
    implicitHeight: child ? child.implicitHeight : 0

    onChildChanged: {
        if (child) {
            child.parent = root
            child.anchors.fill = root
        }
    }

    PointHandler {
        id: point
        enabled: root._reacts
        acceptedButtons: Qt.LeftButton
        onActiveChanged: root._pressed = active && root._reacts
    }

    on_ReactsChanged: {
        if (!_reacts) {
            _pressed = false
            scaleAnimation.stop()
            root.scale = 1
        }
    }

    on_PressedChanged: {
        if (!_reacts)
            return
        scaleAnimation.stop()
        scaleAnimation.to = _pressed ? pressedScale : 1
        scaleAnimation.duration = _pressed ? 160 : 380
        scaleAnimation.easing.bezierCurve = _pressed ? MotionMath.easeOutCurve : MotionMath.springCurve
        scaleAnimation.start()
    }

    NumberAnimation {
        id: scaleAnimation
        target: root
        property: "scale"
        easing.type: Easing.Bezier
    }
}
