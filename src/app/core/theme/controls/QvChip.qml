import QtQuick
import QtQuick.Controls.Basic
import Quilvane

// A choice chip (filters, period pickers): a pill that is checked or not.
// Checked: soft teal fill, teal outline and a check mark.
AbstractButton {
    id: root

    property string iconName: ""

    checkable: true
    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    implicitHeight: 34
    implicitWidth: row.implicitWidth + leftPadding + rightPadding
    leftPadding: checked || iconName.length > 0 ? 10 : 14
    rightPadding: 14
    font: AppTypography.uiSized(13, 600)
    Accessible.role: Accessible.CheckBox
    Accessible.name: text
    Accessible.checked: checked

    contentItem: Item {
        implicitWidth: row.implicitWidth
        implicitHeight: row.implicitHeight
        Row {
            id: row
            spacing: 6
            anchors.verticalCenter: parent.verticalCenter
            Icon {
                visible: root.checked || root.iconName.length > 0
                name: root.checked ? "check" : root.iconName
                size: 16
                color: root.checked ? AppColors.tealDark : AppColors.textMuted
                anchors.verticalCenter: parent.verticalCenter
            }
            Text {
                text: root.text
                font: root.font
                color: !root.enabled ? AppColors.textSoft : root.checked ? AppColors.tealDark : AppColors.text
                textFormat: Text.PlainText
                anchors.verticalCenter: parent.verticalCenter
            }
        }
    }

    background: Rectangle {
        radius: height / 2
        color: root.checked ? AppColors.tealSoft : AppColors.surface
        border.width: 1
        border.color: root.checked ? AppColors.teal : (root.hovered ? AppColors.textSoft : AppColors.border)
        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: AppColors.text
            opacity: root.pressed ? 0.08 : (root.hovered ? 0.04 : 0)
        }
        Rectangle {
            objectName: "focusRing"
            anchors.fill: parent
            anchors.margins: -3
            radius: height / 2
            color: "transparent"
            border.width: 2
            border.color: AppColors.teal
            opacity: 0.55
            visible: root.visualFocus
        }
    }
}
