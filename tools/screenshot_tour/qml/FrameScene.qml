import QtQuick
import Quilvane

// A framed screen on a window 1,000 wide (860 in the middle, 70 each side),
// with a ReadableWidth list inside it.
Item {
    id: root

    WideFrame {
        anchors.fill: parent
        Rectangle {
            color: AppColors.surface
            ReadableWidth {
                anchors.fill: parent
                maxWidth: 760
                QvSkeletonList { count: 5 }
            }
        }
    }
}
