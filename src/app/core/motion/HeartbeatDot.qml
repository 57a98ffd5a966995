import QtQuick
import Quilvane

// A beating status dot: a glowing dot that beats twice per period while a ring
// grows out of it and fades. Under reduced motion only the still dot shows.
Item {
    id: root

    property color color: AppColors.green
    property real size: 8
    property int period: 1600

    readonly property bool _animated: !Motion.reduced
    readonly property real progress: loop.progress

    implicitWidth: _animated ? size * 3 : size
    implicitHeight: implicitWidth

    // On the shared motion clock. The beats and the ring's fast growth take
    // the first 40 % of the period (a beat lasts about a quarter of a
    // second): 20 steps a second there, the clock's full rate. Then the ring
    // only fades out slowly (from under a tenth of its strength), which 5
    // steps a second draw as smoothly, so the window draws fewer frames.
    // Dots of one period beat together.
    MotionLoop {
        id: loop
        aligned: true
        period: Math.max(1, root.period)
        rate: pose.beating ? 20 : 5
        running: root._animated && root.visible && root.period > 0
                 && (!root.Window.window || (root.Window.window.visible && root.Window.window.visibility !== Window.Minimized))
    }

    HeartbeatPose {
        id: pose
        progress: loop.progress
    }

    // The ring: from the dot's size to three times it, fading as it grows.
    // Drawn once at its largest and then only scaled, so a step redraws
    // nothing but the pixels it covers.
    GradientPaint {
        visible: root._animated
        anchors.centerIn: parent
        width: root.size * 3
        height: width
        form: GradientPaint.Round
        colors: [root.color, root.color]
        positions: [0, 1]
        scale: pose.ringScale
        opacity: pose.ringOpacity
    }

    // The dot and its glow, painted once and scaled with the beat.
    Item {
        anchors.centerIn: parent
        width: root.size * 3
        height: width
        scale: root._animated ? pose.dotScale : 1

        // The glow, drawn once and then only scaled with the beat.
        GradientPaint {
            anchors.fill: parent
            form: GradientPaint.Round
            colors: [Qt.rgba(root.color.r, root.color.g, root.color.b, 0.6),
                     Qt.rgba(root.color.r, root.color.g, root.color.b, 0.34),
                     Qt.rgba(root.color.r, root.color.g, root.color.b, 0.1),
                     Qt.rgba(root.color.r, root.color.g, root.color.b, 0)]
            positions: [0, 0.34, 0.62, 1]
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
