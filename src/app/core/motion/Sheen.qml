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
    // Eased sweep progress, 0 to 1 (0 during the pause and while stopped).
    // Set only when it changes, so the pause between sweeps wakes nothing.
    property real sweep: 0
    function _follow() {
        const x = loop.progress / 0.22
        const s = loop.running && x > 0 && x < 1 ? MotionMath.easeInOut(x) : 0
        if (s !== sweep)
            sweep = s
    }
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

    // On the shared motion clock: the sweep takes the first 22 % of each
    // period, and nothing changes in the pause, so no frame is drawn then.
    MotionLoop {
        id: loop
        period: Math.max(1, root.period)
        rate: 20
        running: root._animated && root.visible && root.period > 0
                 && (!root.Window.window || (root.Window.window.visible && root.Window.window.visibility !== Window.Minimized))
        onProgressChanged: root._follow()
        onRunningChanged: root._follow()
    }

    // The band exists only while it sweeps, and is drawn again only when
    // it has moved.
    Loader {
        id: band
        anchors.fill: parent
        z: 1
        enabled: false
        active: root._animated && root.sweep > 0 && root.sweep < 1
        sourceComponent: GradientPaint {
            form: GradientPaint.Panel
            radius: root.radius
            // From (c − 0.6, −1) to (c + 0.6, 1) where the box runs from −1 to 1.
            start: Qt.point((root._centre - 0.6 + 1) / 2, 0)
            end: Qt.point((root._centre + 0.6 + 1) / 2, 1)
            colors: [Qt.rgba(1, 1, 1, 0), Qt.rgba(1, 1, 1, root.bandOpacity), Qt.rgba(1, 1, 1, 0)]
            positions: [0, 0.5, 1]
        }
    }
}
