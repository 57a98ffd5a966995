import QtQuick
import QtQuick.Controls.Basic
import Quilvane

// A category chip of the services screen: the selected one is filled with
// AppColors.navy and labelled in white; the others are outlined, labelled in
// AppColors.text. A tap, Enter or Space chooses it.
AbstractButton {
    id: root

    property bool selected: false

    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    implicitHeight: 36
    implicitWidth: label.implicitWidth + leftPadding + rightPadding
    leftPadding: 16
    rightPadding: 16
    font: AppTypography.uiSized(13, 600)
    Accessible.role: Accessible.RadioButton
    Accessible.name: text
    Accessible.checkable: true
    Accessible.checked: selected
    Keys.onReturnPressed: root.clicked()
    Keys.onEnterPressed: root.clicked()

    contentItem: Text {
        id: label
        text: root.text
        font: root.font
        color: root.selected ? "#FFFFFF" : AppColors.text
        textFormat: Text.PlainText
        verticalAlignment: Text.AlignVCenter
        horizontalAlignment: Text.AlignHCenter
    }

    background: Rectangle {
        radius: height / 2
        color: root.selected ? AppColors.navy : AppColors.surface
        border.width: root.selected ? 0 : 1
        border.color: root.hovered ? AppColors.textSoft : AppColors.border
        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: root.selected ? "#FFFFFF" : AppColors.text
            opacity: root.pressed ? 0.10 : (root.hovered ? 0.05 : 0)
        }
        Rectangle {
            objectName: "focusRing"
            anchors.fill: parent
            anchors.margins: -3
            radius: height / 2
            color: "transparent"
            border.width: 2
            border.color: AppColors.teal
            visible: root.visualFocus
        }
    }
}
