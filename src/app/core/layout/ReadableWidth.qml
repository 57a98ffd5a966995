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
            child.parent = root
            child.anchors.top = root.top
            child.anchors.horizontalCenter = root.horizontalCenter
            child.width = Qt.binding(() => FrameMetrics.readableChildWidth(root.width, root.maxWidth))
            child.height = Qt.binding(() => root.height)
        }
    }
}
