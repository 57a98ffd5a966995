import QtQuick
import QtQuick.Controls.Basic
import Quilvane

// A round icon-only button (app-bar actions, close, back). An icon says
// nothing to assistive technology: give every one an Accessible.name that
// says what it does. With toggleButton set it is a two-state switch that
// exposes `checked` (bind it to the state it shows; a tap does not flip it by
// itself, the clicked handler changes the state). It takes keyboard focus,
// shows a focus ring, and Enter, Return and Space activate it.
AbstractButton {
    id: root

    property string iconName
    property color iconColor: AppColors.ink
    property real iconSize: 22
    property bool toggleButton: false

    implicitWidth: 40
    implicitHeight: 40
    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    Accessible.role: toggleButton ? Accessible.CheckBox : Accessible.Button
    Accessible.checkable: toggleButton
    Accessible.checked: toggleButton && checked

    contentItem: Icon {
        name: root.iconName
        size: root.iconSize
        color: root.enabled ? root.iconColor : AppColors.textSoft
    }
    background: Item {
        // Hover and press.
        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: AppColors.text
            opacity: !root.enabled ? 0 : (root.pressed ? 0.12 : (root.hovered ? 0.06 : 0))
        }
        // Keyboard focus ring (a sibling of the state layer, so it shows
        // whatever the layer's opacity).
        Rectangle {
            objectName: "focusRing"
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
