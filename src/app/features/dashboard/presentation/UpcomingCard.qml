import QtQuick
import QtQuick.Layouts
import Quilvane

// The appointments of the coming days, with the server's count in a pill.
QvCard {
    id: root
    objectName: "upcomingCard"

    required property DashboardController controller
    readonly property bool hasValue: controller.today.state === ProviderWatcher.Content

    Column {
        id: column
        width: root.availableWidth
        spacing: 0

        RowLayout {
            width: parent.width
            spacing: 8
            QvText {
                // Its own width, or what the pill and the button leave.
                Layout.preferredWidth: Math.max(0, Math.min(implicitWidth, parent.width - pill.width - next.width - 24))
                textStyle: "sectionTitle"
                text: qsTr("Upcoming")
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            Rectangle {
                id: pill
                implicitWidth: count.implicitWidth + 16
                implicitHeight: count.implicitHeight + 6
                radius: height / 2
                color: AppColors.blueSoft
                QvText {
                    id: count
                    objectName: "upcomingCount"
                    anchors.centerIn: parent
                    text: root.hasValue ? root.controller.upcomingCount : 0
                    size: 12
                    weight: 700
                    color: AppColors.blue
                }
            }
            Item { Layout.fillWidth: true }
            HomeTap {
                id: next
                objectName: "upcomingNext7"
                Layout.maximumWidth: root.availableWidth * 0.55
                implicitHeight: 44
                radius: 10
                leftPadding: 8
                rightPadding: 4
                Accessible.name: qsTr("Next 7 days")
                onClicked: root.controller.go("/bookings?filter=upcoming")
                contentItem: RowLayout {
                    spacing: 2
                    QvText {
                        Layout.fillWidth: true
                        Layout.minimumWidth: 0
                        text: qsTr("Next 7 days")
                        size: 13
                        weight: 600
                        color: AppColors.tealDark
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        Accessible.ignored: true
                    }
                    Icon { name: "chevron_right"; size: 18; color: AppColors.tealDark }
                }
            }
        }

        // Made only while it shows; it never shows beside a row.
        OnDemand {
            target: column
            active: root.hasValue && root.controller.upcoming.count === 0
            component: QvText {
                objectName: "upcomingEmpty"
                width: parent ? parent.width : 0
                topPadding: 8
                text: qsTr("Nothing booked for the next 7 days")
                size: 13
                color: AppColors.textMuted
                wrapMode: Text.Wrap
            }
        }

        Repeater {
            model: root.hasValue ? root.controller.upcoming : null
            // A row with its divider below: the divider is the row's own
            // child in a 1 px inset under its background, not an item beside it.
            delegate: HomeTap {
                id: entry
                required property int bookingId
                required property string when
                required property string client
                required property string initials
                required property color color
                required property string detail
                required property int index

                objectName: "upcomingRow" + entry.index
                width: parent ? parent.width : 0
                radius: 10
                topPadding: 10
                bottomPadding: 11
                bottomInset: 1
                Accessible.name: entry.when + ", " + entry.client + ", " + entry.detail
                onClicked: root.controller.openBooking(entry.bookingId)
                contentItem: RowLayout {
                    spacing: 10
                    QvAvatar { size: 38; initials: entry.initials; color: entry.color }
                    ColumnLayout {
                        Layout.fillWidth: true
                        Layout.minimumWidth: 0
                        spacing: 2
                        QvText {
                            Layout.fillWidth: true
                            text: entry.when
                            size: 11.5
                            weight: 600
                            color: AppColors.tealDark
                            elide: Text.ElideRight
                            maximumLineCount: 1
                        }
                        QvText {
                            Layout.fillWidth: true
                            text: entry.client
                            size: 14
                            weight: 700
                            elide: Text.ElideRight
                            maximumLineCount: 1
                        }
                        QvText {
                            Layout.fillWidth: true
                            text: entry.detail
                            size: 12
                            color: AppColors.textMuted
                            elide: Text.ElideRight
                            maximumLineCount: 1
                        }
                    }
                    Icon { name: "chevron_right"; size: 20; color: AppColors.textSoft }
                }
                Rectangle { y: entry.height - 1; width: entry.width; height: 1; color: AppColors.border }
            }
        }
    }
}
