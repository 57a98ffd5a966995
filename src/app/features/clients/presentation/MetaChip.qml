import QtQuick
import Quilvane

// A small figure on a client card: an icon and a label; the highlighted one
// (the amount spent) in the display face with a teal icon.
Rectangle {
    id: chip

    property string iconName
    property string label
    property bool highlight: false

    implicitWidth: row.implicitWidth + 16
    implicitHeight: Math.max(24, row.implicitHeight + 8)
    radius: 8
    color: AppColors.background

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 4
        Icon {
            name: chip.iconName
            size: 13
            color: chip.highlight ? AppColors.tealDark : AppColors.textMuted
            anchors.verticalCenter: parent.verticalCenter
        }
        QvText {
            text: chip.label
            textStyle: chip.highlight ? "display" : "ui"
            size: chip.highlight ? 12 : 11.5
            weight: chip.highlight ? 700 : 600
            color: chip.highlight ? AppColors.text : AppColors.textMuted
            anchors.verticalCenter: parent.verticalCenter
        }
    }
}
