import QtQuick
import QtQuick.Shapes
import Quilvane

// A periodic light sweep over the content: a diagonal white band crosses it
// in the first 22 % of each period (ease-in-out), then a pause. The band
// ignores the pointer. Under reduced motion only the content shows.
// (bandOpacity, not opacity: that is the whole item's.)
Item {
    id: root

    default property Item child
    property int period: 6000
    property real bandOpacity: 0.13
    // The content's corner radius, so that the band keeps to its shape.
    property real radius: 0

    readonly property bool _animated: !Motion.reduced
    // Eased sweep progress, 0 to 1 (0 during the pause).
    property real sweep: 0
    readonly property real _centre: 3.2 * sweep - 1.6

    implicitWidth: child ? child.implicitWidth : 0
    implicitHeight: child ? child.implicitHeight : 0

    onChildChanged: {
        if (child) {
            child.parent = root
            child.anchors.fill = root
            band.z = 1
        }
    }

    SequentialAnimation {
        loops: Animation.Infinite
        running: root._animated && root.visible && root.period > 0
                 && (!root.Window.window || (root.Window.window.visible && root.Window.window.visibility !== Window.Minimized))
        onRunningChanged: if (!running) root.sweep = 0

        NumberAnimation {
            target: root
            property: "sweep"
            from: 0
            to: 1
            duration: Math.max(1, root.period * 0.22)
            easing.type: Easing.Bezier
            easing.bezierCurve: MotionMath.easeInOutCurve
        }
        PropertyAction { target: root; property: "sweep"; value: 0 }
        PauseAnimation { duration: Math.max(0, root.period * 0.78) }
    }

    Shape {
        id: band
        anchors.fill: parent
        visible: root._animated && root.sweep > 0 && root.sweep < 1
        enabled: false

        ShapePath {
            id: bandPath
            readonly property real w: band.width
            readonly property real h: band.height
            readonly property real r: Math.max(0, Math.min(root.radius, w / 2, h / 2))
            strokeColor: "transparent"
            fillGradient: LinearGradient {
                x1: (root._centre - 0.6 + 1) / 2 * band.width
                y1: 0
                x2: (root._centre + 0.6 + 1) / 2 * band.width
                y2: band.height
                GradientStop { position: 0.0; color: Qt.rgba(1, 1, 1, 0) }
                GradientStop { position: 0.5; color: Qt.rgba(1, 1, 1, root.bandOpacity) }
                GradientStop { position: 1.0; color: Qt.rgba(1, 1, 1, 0) }
            }
            startX: r
            startY: 0
            PathLine { x: band.width - bandPath.r; y: 0 }
            PathArc { x: band.width; y: bandPath.r; radiusX: bandPath.r; radiusY: bandPath.r }
            PathLine { x: band.width; y: band.height - bandPath.r }
            PathArc { x: band.width - bandPath.r; y: band.height; radiusX: bandPath.r; radiusY: bandPath.r }
            PathLine { x: bandPath.r; y: band.height }
            PathArc { x: 0; y: band.height - bandPath.r; radiusX: bandPath.r; radiusY: bandPath.r }
            PathLine { x: 0; y: bandPath.r }
            PathArc { x: bandPath.r; y: 0; radiusX: bandPath.r; radiusY: bandPath.r }
        }
    }
}
