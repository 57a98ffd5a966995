import QtQuick
import Quilvane

// Initials in white on a filled circle.
Rectangle {
    id: root

    property string initials
    property real size: 40

    width: size
    height: size
    radius: size / 2
    color: AppColors.blue

    QvText {
        anchors.centerIn: parent
        // Larger text sizes shrink to fit the circle rather than overflow it.
        width: root.size * 0.86
        horizontalAlignment: Text.AlignHCenter
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 6
        text: root.initials
        size: root.size * 0.34
        weight: 700
        color: "#FFFFFF"
        maximumLineCount: 1
        lineHeightScale: 1.0
    }
}
