import QtQuick
import Quilvane

// A value for drawings that grow in (bars, rings): 0 until `delay` has passed,
// then 0 → 1 over `duration` along the spring curve (briefly about 4 % past
// 1). The content binds to `value`; under reduced motion it is 1 at once.
//   GrowIn { id: grow; delay: 120; Rectangle { height: 80 * grow.value } }
Item {
    id: root

    property int delay: 0
    property int duration: 800
    property real value: 0
    readonly property alias started: delayed.started

    implicitWidth: childrenRect.width
    implicitHeight: childrenRect.height

    Delayed {
        id: delayed
        delay: root.delay
        onStartedChanged: {
            if (started && !Motion.reduced)
                grow.start()
        }
    }

    NumberAnimation {
        id: grow
        target: root
        property: "value"
        from: 0
        to: 1
        duration: Math.max(1, root.duration)
        easing.type: Easing.Bezier
        easing.bezierCurve: MotionMath.springCurve
    }

    Connections {
        target: Motion
        function onReducedChanged() {
            if (Motion.reduced) {
                grow.stop()
                root.value = 1
            }
        }
    }

    Component.onCompleted: if (Motion.reduced) value = 1
}
