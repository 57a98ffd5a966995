import QtQuick
import QtQuick.Controls.Basic
import Quilvane

// A round icon-only button (app-bar actions, close, back).
AbstractButton {
    id: root

    property string iconName
    property color iconColor: AppColors.ink
    property real iconSize: 22

    implicitWidth: 40
    implicitHeight: 40
    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.Button

    contentItem: Icon {
        name: root.iconName
        size: root.iconSize
        color: root.enabled ? root.iconColor : AppColors.textSoft
    }
    background: Rectangle {
        radius: width / 2
        color: AppColors.text
        opacity: !root.enabled ? 0 : (root.pressed ? 0.12 : (root.hovered ? 0.06 : 0))
        Rectangle {
            anchors.fill: parent
            anchors.margins: -2
            radius: width / 2
            color: "transparent"
            border.width: 2
            border.color: AppColors.teal
            visible: root.visualFocus
        }
    }
}
