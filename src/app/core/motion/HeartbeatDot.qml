import QtQuick
import QtQuick.Shapes
import Quilvane

// A beating status dot: a glowing dot that beats twice per period while a ring
// grows out of it and fades. Under reduced motion only the still dot shows.
Item {
    id: root

    property color color: AppColors.green
    property real size: 8
    property int period: 1600

    readonly property bool _animated: !Motion.reduced
    property real progress: 0

    implicitWidth: _animated ? size * 3 : size
    implicitHeight: implicitWidth

    NumberAnimation on progress {
        from: 0
        to: 1
        duration: Math.max(1, root.period)
        loops: Animation.Infinite
        running: root._animated && root.visible && root.period > 0
                 && (!root.Window.window || (root.Window.window.visible && root.Window.window.visibility !== Window.Minimized))
    }

    // The ring: from the dot's size to three times it, fading as it grows.
    Rectangle {
        readonly property real e: MotionMath.easeOut(root.progress)
        visible: root._animated
        anchors.centerIn: parent
        width: root.size * (1 + 2 * e)
        height: width
        radius: width / 2
        color: root.color
        opacity: (1 - e) * 0.35
    }

    // The dot and its glow, painted once and scaled with the beat.
    Item {
        anchors.centerIn: parent
        width: root.size * 3
        height: width
        scale: root._animated ? 1 + 0.35 * MotionMath.heartbeat(root.progress) : 1

        Shape {
            anchors.fill: parent
            // Drawn once and then only scaled with the beat.
            layer.enabled: true
            layer.smooth: true
            ShapePath {
                strokeColor: "transparent"
                fillGradient: RadialGradient {
                    centerX: root.size * 1.5
                    centerY: root.size * 1.5
                    centerRadius: root.size * 1.5
                    focalX: centerX
                    focalY: centerY
                    GradientStop { position: 0.0; color: Qt.rgba(root.color.r, root.color.g, root.color.b, 0.6) }
                    GradientStop { position: 0.34; color: Qt.rgba(root.color.r, root.color.g, root.color.b, 0.34) }
                    GradientStop { position: 0.62; color: Qt.rgba(root.color.r, root.color.g, root.color.b, 0.1) }
                    GradientStop { position: 1.0; color: Qt.rgba(root.color.r, root.color.g, root.color.b, 0) }
                }
                PathAngleArc {
                    centerX: root.size * 1.5
                    centerY: root.size * 1.5
                    radiusX: root.size * 1.5
                    radiusY: root.size * 1.5
                    startAngle: 0
                    sweepAngle: 360
                }
            }
        }

        Rectangle {
            anchors.centerIn: parent
            width: root.size
            height: root.size
            radius: root.size / 2
            color: root.color
        }
    }
}
