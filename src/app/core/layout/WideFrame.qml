import QtQuick
import Quilvane

// Keeps a full-screen route readable on wide windows: from a window width of
// 900 the screen stands in the middle, at most maxWidth (860) wide and as
// tall as the frame, on AppColors.background; below 900 it takes everything.
// The mouse wheel over the sides scrolls the screen as over the screen.
Item {
    id: root

    default property Item child
    property real maxWidth: FrameMetrics.wideFrameMaxWidth

    readonly property real screenWidth: ScreenClassX.screenWidth
    readonly property bool framed: FrameMetrics.isWide(screenWidth)

    onChildChanged: {
        if (child) {
            child.parent = slot
            child.anchors.fill = slot
        }
    }

    Rectangle {
        anchors.fill: parent
        visible: root.framed
        color: AppColors.background
    }

    // The wheel over the empty sides scrolls the screen.
    MarginWheel {
        anchors.fill: parent
        visible: root.framed
        page: slot
    }

    Item {
        id: slot
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: root.framed ? FrameMetrics.readableChildWidth(root.width, root.maxWidth) : Math.max(0, root.width)
    }
}
