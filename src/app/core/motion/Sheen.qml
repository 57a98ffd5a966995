import QtQuick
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

    implicitWidth: child ? child.implicitWidth : 0
    implicitHeight: child ? child.implicitHeight : 0

    onChildChanged: {
        if (child) {
            child.parent = root
            child.anchors.fill = root
            band.z = 1
        }
    }

    // On the shared motion clock: the sweep takes the first 22 % of each
    // period. The band asks for a frame only when it has moved, so the
    // pause between sweeps draws nothing.
    MotionLoop {
        id: loop
        period: Math.max(1, root.period)
        rate: 20
        running: root._animated && root.visible && root.period > 0
                 && (!root.Window.window || (root.Window.window.visible && root.Window.window.visibility !== Window.Minimized))
    }

    SheenBand {
        id: band
        anchors.fill: parent
        z: 1
        visible: root._animated
        progress: loop.running ? loop.progress : 0
        bandOpacity: root.bandOpacity
        radius: root.radius
    }
}
