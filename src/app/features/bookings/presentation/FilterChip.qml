import QtQuick
import QtQuick.Controls.Basic
import Quilvane

// A choice chip of the bookings filters: the chosen one filled navy with a
// white label (outlined in teal in the dark theme, where navy is close to
// the surface), the others outlined on the surface.
AbstractButton {
    id: root

    property bool chosen: false

    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    implicitHeight: 36
    implicitWidth: label.implicitWidth + 32
    Accessible.role: Accessible.RadioButton
    Accessible.name: text
    Accessible.checked: chosen
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    contentItem: QvText {
        id: label
        text: root.text
        size: 13
        weight: 600
        color: root.chosen ? "#FFFFFF" : AppColors.text
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }

    background: Rectangle {
        radius: height / 2
        color: root.chosen ? AppColors.navy : AppColors.surface
        border.width: root.visualFocus ? 2 : 1
        // In the dark theme navy is close to the surface: the chosen chip is outlined in teal.
        border.color: root.visualFocus ? AppColors.teal
                    : root.chosen ? (AppColors.isDark ? AppColors.teal : AppColors.navy) : AppColors.border
        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: root.chosen ? "#FFFFFF" : AppColors.text
            opacity: root.pressed ? 0.10 : (root.hovered ? 0.05 : 0)
        }
    }

    HoverHandler { cursorShape: Qt.PointingHandCursor }
}
