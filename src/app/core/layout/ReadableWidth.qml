import QtQuick
import Quilvane

// The content at most maxWidth (760) wide, centred, top-aligned and as tall as
// the space given; narrower space gives it the full width.
Item {
    id: root

    default property Item child
    property real maxWidth: FrameMetrics.readableMaxWidth

    implicitHeight: child ? child.implicitHeight : 0

    onChildChanged: {
        if (child) {
            child.parent = slot
            child.anchors.fill = slot
        }
    }

    Item {
        id: slot
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        width: FrameMetrics.readableChildWidth(root.width, root.maxWidth)
        height: root.height
    }
}
