import QtQuick
import QtQuick.Shapes
import Quilvane

// A soft glow that breathes (±8 % scale) and drifts along an ellipse (the
// drift across, 0.6 × the drift up and down) once per period. Still, at phase
// 0, under reduced motion.
Item {
    id: root

    property real size: 220
    property color color: AppColors.teal
    property real intensity: 0.35
    property int period: 9000
    property real drift: 14

    property real progress: 0
    readonly property real _phase: Motion.reduced ? 0 : 2 * Math.PI * progress

    implicitWidth: size
    implicitHeight: size

    NumberAnimation on progress {
        from: 0
        to: 1
        duration: Math.max(1, root.period)
        loops: Animation.Infinite
        running: !Motion.reduced && root.visible && root.period > 0
                 && (!root.Window.window || (root.Window.window.visible && root.Window.window.visibility !== Window.Minimized))
    }

    Shape {
        width: root.size
        height: root.size
        enabled: false
        // Drawn once and then only moved and scaled: the gradient never changes.
        layer.enabled: true
        layer.smooth: true
        scale: 1 + 0.08 * Math.sin(root._phase)
        transform: Translate {
            x: Math.sin(root._phase) * root.drift
            y: 0.6 * root.drift * Math.cos(root._phase)
        }

        ShapePath {
            strokeColor: "transparent"
            fillGradient: RadialGradient {
                centerX: root.size / 2
                centerY: root.size / 2
                centerRadius: root.size / 2
                focalX: centerX
                focalY: centerY
                GradientStop {
                    position: 0
                    color: Qt.rgba(root.color.r, root.color.g, root.color.b, Math.min(1, 1.6 * root.intensity))
                }
                GradientStop { position: 1; color: Qt.rgba(root.color.r, root.color.g, root.color.b, 0) }
            }
            PathAngleArc {
                centerX: root.size / 2
                centerY: root.size / 2
                radiusX: root.size / 2
                radiusY: root.size / 2
                startAngle: 0
                sweepAngle: 360
            }
        }
    }
}
