import QtQuick
import QtQuick.Layouts
import Quilvane

// "/reports/daily": today's report of the branch (the service's label for the
// day, four figures and the day's appointments). A card opens its booking.
Rectangle {
    id: screen
    objectName: "dailyReportScreen"
    color: AppColors.background

    readonly property alias controller: controller

    DailyReportController {
        id: controller
    }

    QvAppBar {
        id: appBar
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        title: qsTr("Daily report")
        showBack: AppRouter.canPop
        onBackRequested: AppRouter.pop()
    }

    RecordListBody {
        id: body
        name: "dailyReport"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: appBar.bottom
        anchors.bottom: parent.bottom
        watcher: controller.report
        spacing: 12

        QvText {
            objectName: "dailyReportDate"
            width: body.contentWidth
            text: controller.dateLabel
            textStyle: "sectionTitle"
            wrapMode: Text.Wrap
            Accessible.role: Accessible.Heading
        }

        GridLayout {
            width: body.contentWidth
            columns: 2
            columnSpacing: 12
            rowSpacing: 12
            StatTile {
                objectName: "dailyBookingsTile"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                label: qsTr("Bookings")
                value: controller.bookings
            }
            StatTile {
                objectName: "dailyCompletedTile"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                label: qsTr("Completed")
                value: controller.completed
            }
            StatTile {
                objectName: "dailyCancelledTile"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                label: qsTr("Cancelled")
                value: controller.cancelled
            }
            StatTile {
                objectName: "dailyRevenueTile"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                label: qsTr("Revenue")
                value: controller.revenue
                highlight: true
            }
        }

        QvText {
            width: body.contentWidth
            topPadding: 6
            text: qsTr("TODAY'S BOOKINGS")
            textStyle: "overline"
            color: AppColors.textMuted
            Accessible.role: Accessible.Heading
        }

        QvCard {
            objectName: "dailyReportEmpty"
            visible: !controller.hasAppointments
            width: body.contentWidth
            QvText {
                width: parent.width
                text: qsTr("No bookings today")
                color: AppColors.textMuted
                wrapMode: Text.Wrap
            }
        }

        Repeater {
            model: controller.appointments
            delegate: QvCard {
                id: card
                required property int index
                required property string id
                required property string time
                required property string client
                required property string detail
                required property string price
                objectName: "dailyAppointment_" + index
                width: body.contentWidth
                tapAction: () => controller.openBooking(card.id)
                Accessible.name: time + ", " + client + ", " + detail + ", " + price

                RowLayout {
                    width: card.availableWidth
                    spacing: 12
                    QvText {
                        objectName: "dailyTime"
                        // 56 wide, wider when the time needs it at the text
                        // size in force: a time always shows whole.
                        Layout.preferredWidth: Math.max(56, Math.ceil(implicitWidth))
                        Layout.alignment: Qt.AlignVCenter
                        text: card.time
                        weight: 700
                        color: AppColors.tealDark
                        elide: Text.ElideRight
                        Accessible.ignored: true
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 2
                        QvText {
                            Layout.fillWidth: true
                            text: card.client
                            weight: 700
                            elide: Text.ElideRight
                            Accessible.ignored: true
                        }
                        QvText {
                            Layout.fillWidth: true
                            text: card.detail
                            size: 13
                            color: AppColors.textMuted
                            elide: Text.ElideRight
                            Accessible.ignored: true
                        }
                    }
                    QvText {
                        Layout.alignment: Qt.AlignVCenter
                        text: card.price
                        weight: 700
                        Accessible.ignored: true
                    }
                }
            }
        }
    }
}
