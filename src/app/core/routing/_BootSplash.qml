import QtQuick
import Quilvane

// The start-up splash: the brand mark on navy until the session has been
// restored; it has no actions.
Rectangle {
    color: AppColors.navy

    QvBrandMark {
        objectName: "bootBrandMark"
        anchors.centerIn: parent
        size: 72
    }
}
