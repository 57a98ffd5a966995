import QtQuick
import Quilvane

// One page of the week strip: Monday to Sunday, a dot under every day with
// bookings (all staff counted), the selected day in navy and today outlined.
Item {
    id: strip

    // "yyyy-MM-dd" of the week's Monday and of the selected day.
    required property string mondayKey
    required property string selectedKey

    signal dayChosen(string key)

    // Texts grow with the text size, at most to 1.35 times.
    readonly property real textScale: Math.max(1.0, Math.min(1.35, AppTypography.scale))
    // Sizes are scaled by the text size in force: this undoes what goes past the clamp.
    readonly property real fontFactor: Math.min(1.35, AppTypography.scale) / AppTypography.scale

    WeekStripController {
        id: week
        mondayKey: strip.mondayKey
        selectedKey: strip.selectedKey
    }

    Row {
        id: cells
        x: 12
        width: parent.width - 24
        height: parent.height
        spacing: 6

        Repeater {
            model: week.days
            DayCell {}
        }
    }

    component DayCell: Item {
        id: cell

        required property string day
        required property string letter
        required property int dayNumber
        required property bool hasDot
        required property bool isToday
        required property bool isSelected
        required property string spoken

        objectName: "weekDay_" + day
        width: (cells.width - 6 * cells.spacing) / 7
        height: cells.height - 8
        y: 4
        activeFocusOnTab: true
        Accessible.role: Accessible.Button
        Accessible.name: spoken
        Accessible.checked: isSelected
        Accessible.onPressAction: strip.dayChosen(day)
        Keys.onPressed: event => {
            if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space) {
                event.accepted = true
                strip.dayChosen(cell.day)
            }
        }

        Rectangle {
            objectName: "focusRing" // its outline shows the keyboard focus
            anchors.fill: parent
            radius: 14
            color: cell.isSelected ? AppColors.navy : AppColors.surface
            border.width: cell.activeFocus ? 2 : 1
            border.color: cell.activeFocus ? AppColors.teal
                        : cell.isSelected ? (AppColors.isDark ? AppColors.teal : AppColors.navy)
                        : cell.isToday ? AppColors.teal : AppColors.border
            Rectangle {
                anchors.fill: parent
                radius: parent.radius
                color: AppColors.text
                opacity: tap.pressed ? 0.06 : (hover.hovered && !cell.isSelected ? 0.03 : 0)
            }
        }

        Column {
            anchors.centerIn: parent
            spacing: 4 * strip.textScale
            QvText {
                anchors.horizontalCenter: parent.horizontalCenter
                text: cell.letter
                size: 12 * strip.fontFactor
                weight: 600
                color: cell.isSelected ? "#B3FFFFFF" : AppColors.textMuted
            }
            QvText {
                anchors.horizontalCenter: parent.horizontalCenter
                text: cell.dayNumber
                textStyle: "display"
                size: 18 * strip.fontFactor
                weight: 700
                color: cell.isSelected ? "#FFFFFF" : cell.isToday ? AppColors.tealDark : AppColors.text
            }
            Item {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 6
                height: 6
                Rectangle {
                    objectName: "dot_" + cell.day
                    visible: cell.hasDot
                    anchors.fill: parent
                    radius: 3
                    color: cell.isSelected ? AppColors.teal : AppColors.tealDark
                }
            }
        }

        HoverHandler { id: hover; cursorShape: Qt.PointingHandCursor }
        TapHandler { id: tap; onTapped: strip.dayChosen(cell.day) }
    }
}
