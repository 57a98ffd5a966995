import QtQuick
import Quilvane

// A rounded surface panel with the theme's outline and, when elevated, a soft
// navy shadow (menus, dialogs, sheets).
Item {
    id: root

    property real radius: AppTheme.cardRadius
    property color color: AppColors.surface
    property color borderColor: AppColors.border
    property bool elevated: false
    // Corners at the bottom stay square (bottom sheets).
    property bool squareBottom: false

    // Shadow: a few stacked translucent rounded rectangles (no effects module needed).
    Repeater {
        model: root.elevated ? 4 : 0
        Rectangle {
            required property int index
            anchors.fill: parent
            anchors.topMargin: root.squareBottom ? -2 - index * 2 : 2 + index
            anchors.bottomMargin: -(3 + index * 3)
            anchors.leftMargin: -(index * 2)
            anchors.rightMargin: -(index * 2)
            radius: root.radius + index * 2
            color: AppColors.isDark ? "#000000" : AppColors.navy
            opacity: AppColors.isDark ? 0.16 - index * 0.03 : 0.05 - index * 0.01
        }
    }
    Rectangle {
        anchors.fill: parent
        anchors.bottomMargin: root.squareBottom ? -root.radius : 0
        radius: root.radius
        color: root.color
        border.width: 1
        border.color: root.borderColor
    }
}
