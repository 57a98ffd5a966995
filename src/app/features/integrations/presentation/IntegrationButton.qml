import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quilvane

// The integration screens' full-width button: primary (navy with white bold
// text) or secondary (outlined, ink text), corners 12. Without an action it
// is disabled. Enter, Return and Space activate it.
Button {
    id: root

    property bool primary: true
    property var handler: null

    Layout.fillWidth: true
    enabled: typeof handler === "function"
    implicitHeight: AppTheme.controlHeight
    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    font: AppTypography.uiSized(14, root.primary ? 700 : 600, 0.1)
    Accessible.role: Accessible.Button
    Accessible.name: text
    onClicked: if (typeof handler === "function") handler()

    readonly property color _foreground: !enabled ? AppColors.textSoft
                                                  : (primary ? "#FFFFFF" : AppColors.ink)

    contentItem: Text {
        text: root.text
        font: root.font
        color: root._foreground
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    background: Rectangle {
        radius: 12
        color: root.primary ? (root.enabled ? AppColors.navy : AppColors.muted) : "transparent"
        border.width: root.primary ? 0 : 1
        border.color: AppColors.border

        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: root.primary || AppColors.isDark ? "#FFFFFF" : AppColors.ink
            opacity: !root.enabled ? 0 : (root.pressed ? 0.14 : (root.hovered ? 0.08 : 0))
        }
        Rectangle {
            objectName: "focusRing"
            anchors.fill: parent
            anchors.margins: -3
            radius: parent.radius + 3
            color: "transparent"
            border.width: 2
            border.color: AppColors.teal
            opacity: 0.55
            visible: root.visualFocus
        }
    }
}
