import QtQuick
import Quilvane

// The loading shimmer: a light band (AppColors.skeletonHighlight between
// AppColors.skeleton) travels from left to right every 1.3 s across the
// content, painted over everything the content draws and only there: the
// skeleton cards and the QvBone blocks inside (ShimmerPaint) all show the
// band's colour at their position instead of their own, so the band sweeps
// over the whole skeleton. It runs while it is visible, whatever the motion
// setting (a loading state must look alive).
Item {
    id: root

    default property alias content: holder.data
    readonly property bool isQvShimmer: true
    property real progress: 0
    // The band's stops for this frame, worked out once for every block inside.
    readonly property var stops: MotionMath.shimmerStops(progress)

    implicitWidth: holder.childrenRect.width
    implicitHeight: holder.childrenRect.height

    NumberAnimation on progress {
        from: 0
        to: 1
        duration: 1300
        loops: Animation.Infinite
        running: root.visible && (!root.Window.window || (root.Window.window.visible && root.Window.window.visibility !== Window.Minimized))
    }

    Item {
        id: holder
        anchors.fill: parent
    }
}
