import QtQuick
import QtQuick.Templates as T
import Quilvane

// A tappable area of the dashboard (rows, tiles, header buttons): the content
// on an optional fill, with hover and press ink in its corners and a focus
// ring. It takes keyboard focus; Enter and Space activate it.
T.AbstractButton {
    id: root

    property real radius: 12
    property color fill: "transparent"
    property bool darkInk: false
    // Below 1: the press feedback of a tile, which shrinks to this scale while
    // a pointer is down (160 ms, ease-out) and springs back on release
    // (380 ms). It only watches the pointer (a passive grab), so taps work as
    // usual. Still under reduced motion.
    property real pressedScale: 1

    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    padding: 0
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    Accessible.role: Accessible.Button

    // The fill, the ink and the focus ring exist only while they show: the
    // dashboard holds dozens of these, and a hidden or transparent item still
    // costs every frame. All three sit below the content, in the background's
    // place (inside the insets).
    OnDemand {
        target: root
        active: root.fill.a > 0
        component: Rectangle {
            z: -1
            x: root.leftInset
            y: root.topInset
            width: root.width - root.leftInset - root.rightInset
            height: root.height - root.topInset - root.bottomInset
            radius: root.radius
            color: root.fill
        }
    }
    OnDemand {
        target: root
        active: root.pressed || root.hovered
        component: Rectangle {
            z: -1
            x: root.leftInset
            y: root.topInset
            width: root.width - root.leftInset - root.rightInset
            height: root.height - root.topInset - root.bottomInset
            radius: root.radius
            color: root.darkInk || AppColors.isDark ? "#FFFFFF" : AppColors.navy
            opacity: root.pressed ? 0.08 : (root.hovered ? 0.04 : 0)
        }
    }
    OnDemand {
        target: root
        active: root.visualFocus
        component: Rectangle {
            objectName: "focusRing"
            z: -0.5
            x: root.leftInset - 2
            y: root.topInset - 2
            width: root.width - root.leftInset - root.rightInset + 4
            height: root.height - root.topInset - root.bottomInset + 4
            radius: root.radius + 2
            color: "transparent"
            border.width: 2
            border.color: AppColors.teal
        }
    }

    HoverHandler { cursorShape: Qt.PointingHandCursor }

    property bool _pointerDown: false
    readonly property bool _scales: pressedScale < 1 && !Motion.reduced

    PointHandler {
        enabled: root._scales
        acceptedButtons: Qt.LeftButton
        onActiveChanged: root._pointerDown = active && root._scales
    }

    on_ScalesChanged: {
        if (!_scales) {
            _pointerDown = false
            scaleAnimation.stop()
            root.scale = 1
        }
    }

    on_PointerDownChanged: {
        if (!_scales)
            return
        scaleAnimation.stop()
        scaleAnimation.to = _pointerDown ? pressedScale : 1
        scaleAnimation.duration = _pointerDown ? 160 : 380
        scaleAnimation.easing.bezierCurve = _pointerDown ? MotionMath.easeOutCurve : MotionMath.springCurve
        scaleAnimation.start()
    }

    NumberAnimation {
        id: scaleAnimation
        target: root
        property: "scale"
        easing.type: Easing.Bezier
    }
}
