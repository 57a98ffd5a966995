import QtQuick
import QtQuick.Controls.Basic
import Quilvane

// An on/off switch: when on, the thumb takes the on colour over a lighter
// track of the same colour; when off, a white thumb over a grey track.
Switch {
    id: root

    property color onColor: AppColors.teal

    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    spacing: 12
    font: AppTypography.uiSized(15, 500)
    padding: 0
    // Named by its text; a switch without one is named where it is used.
    Accessible.name: text

    indicator: Rectangle {
        id: track
        implicitWidth: 44
        implicitHeight: 26
        x: root.text.length > 0 ? root.width - width - root.rightPadding : root.leftPadding
        y: (root.height - height) / 2
        radius: height / 2
        color: !root.enabled ? AppColors.muted
             : root.checked ? Qt.rgba(root.onColor.r, root.onColor.g, root.onColor.b, 0.45)
             : (AppColors.isDark ? "#33475F" : "#CBD5E1")
        Behavior on color { enabled: !Motion.reduced && !AppColors.flipping; ColorAnimation { duration: 160 } }

        Rectangle {
            id: thumb
            width: 20
            height: 20
            radius: 10
            y: 3
            x: root.checked ? track.width - width - 3 : 3
            color: !root.enabled ? AppColors.border : root.checked ? root.onColor : "#FFFFFF"
            Behavior on color { enabled: !Motion.reduced && !AppColors.flipping; ColorAnimation { duration: 160 } }
            border.width: AppColors.isDark ? 0 : 0.5
            border.color: "#1A0F172A"
            scale: root.pressed ? 0.92 : 1.0
            Behavior on x { enabled: !Motion.reduced; NumberAnimation { duration: 180; easing.type: Easing.OutCubic } }
            Behavior on scale { enabled: !Motion.reduced; NumberAnimation { duration: 120 } }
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

    contentItem: Text {
        text: root.text
        font: root.font
        color: root.enabled ? AppColors.text : AppColors.textSoft
        textFormat: Text.PlainText
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        leftPadding: 0
        rightPadding: root.text.length > 0 ? root.indicator.width + root.spacing : 0
    }
}
