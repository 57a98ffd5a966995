import QtQuick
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

    readonly property real progress: loop.progress

    implicitWidth: size
    implicitHeight: size

    // On the shared motion clock. The glow is soft and slow (its edge moves
    // about 10 pixels a second at most): 5 steps a second move it by a
    // pixel or two of a blur that fades over a hundred.
    MotionLoop {
        id: loop
        period: Math.max(1, root.period)
        rate: 5
        running: !Motion.reduced && root.visible && root.period > 0
                 && (!root.Window.window || (root.Window.window.visible && root.Window.window.visibility !== Window.Minimized))
    }

    // Still at phase 0 under reduced motion.
    BreathingPose {
        id: pose
        progress: Motion.reduced ? 0 : loop.progress
        drift: root.drift
    }

    // Drawn once and then only moved and scaled: the gradient never changes.
    GradientPaint {
        width: root.size
        height: root.size
        enabled: false
        form: GradientPaint.Round
        colors: [Qt.rgba(root.color.r, root.color.g, root.color.b, Math.min(1, 1.6 * root.intensity)),
                 Qt.rgba(root.color.r, root.color.g, root.color.b, 0)]
        positions: [0, 1]
        scale: pose.scale
        transform: Translate {
            x: pose.dx
            y: pose.dy
        }
    }
}
