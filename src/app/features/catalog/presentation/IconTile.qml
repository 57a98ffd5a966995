import QtQuick
import Quilvane

// The rounded square at the start of a record card: a tinted fill with an icon.
Rectangle {
    id: root

    property string iconName
    property color iconColor: AppColors.tealDark
    property real size: 44

    width: size
    height: size
    radius: 12
    color: AppColors.tealSoft

    Icon {
        anchors.centerIn: parent
        name: root.iconName
        size: Math.round(root.size * 0.5)
        color: root.iconColor
    }
}
