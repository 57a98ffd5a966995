import QtQuick
import Quilvane

// The start-up splash: the brand mark on navy until the session has been
// restored; it has no actions.
Rectangle {
    color: AppColors.navy

    // Stands in for QvBrandMark(72).
    Rectangle {
        anchors.centerIn: parent
        width: 72
        height: 72
        radius: 20
        color: AppColors.navySoft

        Text {
            anchors.centerIn: parent
            text: "Q"
            color: AppColors.teal
            font.family: Typography.displayFamily
            font.pixelSize: 40
            font.weight: Font.Bold
        }
    }
}
