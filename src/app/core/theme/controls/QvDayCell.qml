import QtQuick
import QtQuick.Controls.Basic
import Quilvane

// The day cell of a date picker (a MonthGrid delegate): selected days are
// filled teal, today is outlined, days outside the month or the allowed range
// are dimmed and cannot be picked. It takes keyboard focus with a ring.
AbstractButton {
    id: root

    property int day: 1
    property bool selected: false
    property bool today: false
    property bool inMonth: true

    implicitWidth: 40
    implicitHeight: 40
    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    text: String(day)
    font: AppTypography.uiSized(14, selected || today ? 700 : 500)
    Accessible.role: Accessible.Button
    Accessible.name: text

    contentItem: Text {
        text: root.text
        font: root.font
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        textFormat: Text.PlainText
        color: root.selected ? AppTheme.onPrimary
             : !root.enabled || !root.inMonth ? AppColors.textSoft
             : root.today ? AppColors.tealDark : AppColors.text
    }
    background: Rectangle {
        radius: width / 2
        color: root.selected ? AppColors.teal
             : root.enabled && root.hovered ? AppColors.muted : "transparent"
        border.width: root.today && !root.selected ? 1 : 0
        border.color: AppColors.teal

        // Keyboard focus ring, outside the selection fill.
        Rectangle {
            objectName: "focusRing"
            anchors.fill: parent
            anchors.margins: -3
            radius: width / 2
            color: "transparent"
            border.width: 2
            border.color: AppColors.teal
            visible: root.visualFocus
        }
    }
}
