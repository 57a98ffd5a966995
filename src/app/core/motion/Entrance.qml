import QtQuick
import Quilvane

// A staggered entrance for list items and cards: after step × min(index, 10)
// the content fades in, rises `offset` into place and grows from 98.5 %
// (650 ms, ease-out cubic). Shown at its end state at once under reduced motion.
Item {
    id: root

    default property Item child
    property int index: 0
    property real offset: 18
    property int step: 55

    // Eased progress, 0 to 1.
    property real progress: 0

    implicitWidth: child ? child.implicitWidth : 0
    implicitHeight: child ? child.implicitHeight : 0

    opacity: Math.max(0, Math.min(1, progress))
    scale: 0.985 + 0.015 * progress
    transform: Translate { y: (1 - root.progress) * root.offset }

    onChildChanged: {
        if (child) {
            child.parent = root
            child.anchors.fill = root
        }
    }

    function _finish() {
        delay.stop()
        rise.stop()
        progress = 1
    }

    Timer {
        id: delay
        interval: MotionMath.entranceDelay(root.index, root.step)
        onTriggered: rise.start()
    }

    NumberAnimation {
        id: rise
        target: root
        property: "progress"
        from: 0
        to: 1
        duration: 650
        easing.type: Easing.Bezier
        easing.bezierCurve: MotionMath.easeOutCubicCurve
    }

    Connections {
        target: Motion
        function onReducedChanged() {
            if (Motion.reduced)
                root._finish()
        }
    }

    Component.onCompleted: {
        if (Motion.reduced)
            _finish()
        else if (delay.interval <= 0)
            rise.start()
        else
            delay.start()
    }
}
