import QtQuick
import QtQuick.Layouts
import Quilvane

// Today's figures above the bookings list: three equal cards.
RowLayout {
    id: strip

    property string todayValue: "—"
    property string upcomingValue: "—"
    property string revenueValue: "—"

    spacing: 10

    component MiniStat: Rectangle {
        id: stat
        property string iconName
        property color tint
        property string value
        property string label
        property bool display: false

        Layout.fillWidth: true
        Layout.preferredWidth: 1
        implicitHeight: column.implicitHeight + 24
        radius: 14
        color: AppColors.surface
        border.width: 1
        border.color: AppColors.border
        Accessible.role: Accessible.StaticText
        Accessible.name: label + ": " + value

        Column {
            id: column
            x: 12
            y: 12
            width: parent.width - 24
            spacing: 4
            Icon {
                name: stat.iconName
                size: 18
                color: stat.tint
            }
            QvText {
                width: parent.width
                text: stat.value
                textStyle: stat.display ? "money" : "ui"
                size: 18
                weight: 700
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            QvText {
                width: parent.width
                text: stat.label
                size: 12
                color: AppColors.textMuted
                elide: Text.ElideRight
                maximumLineCount: 1
            }
        }
    }

    MiniStat {
        objectName: "stripToday"
        iconName: "today"
        tint: AppColors.teal
        value: strip.todayValue
        label: qsTr("Today")
    }
    MiniStat {
        objectName: "stripUpcoming"
        iconName: "event_available"
        tint: AppColors.blue
        value: strip.upcomingValue
        label: qsTr("Upcoming")
    }
    MiniStat {
        objectName: "stripRevenue"
        iconName: "payments"
        tint: AppColors.ink
        value: strip.revenueValue
        label: qsTr("Revenue")
        display: true
    }
}
