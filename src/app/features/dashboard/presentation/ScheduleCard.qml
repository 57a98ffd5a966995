import QtQuick
import QtQuick.Layouts
import Quilvane

// Today's appointments as a timeline; the one running now beats. A
// shimmering skeleton while there are no figures; a centred empty state for
// a day without bookings.
QvCard {
    id: root
    objectName: "scheduleCard"

    required property DashboardController controller
    readonly property bool hasValue: controller.today.state === ProviderWatcher.Content

    // The time column: 48 wide, wider when a time at the text size in force
    // needs it, so that every row's time shows whole and the dots line up.
    TextMetrics {
        id: timeSample
        font: AppTypography.style("ui", 12.5, 700)
        text: "00:00"
    }
    readonly property real _timeColumn: Math.max(48, Math.ceil(timeSample.advanceWidth))

    Column {
        id: column
        width: root.availableWidth
        spacing: 8

        QvSectionHeader {
            title: qsTr("Today's schedule")
            actionLabel: qsTr("View all")
            action: () => root.controller.go("/calendar")
        }

        // The skeleton while the figures load, and the empty state of a day
        // without bookings: each made only while it shows (hidden, they would
        // still cost every frame). Neither shows beside a row, so their place
        // after the rows changes nothing.
        OnDemand {
            target: column
            active: !root.hasValue
            component: QvShimmer {
                objectName: "scheduleSkeleton"
                width: parent ? parent.width : 0
                height: bones.implicitHeight
                Column {
                    id: bones
                    width: parent.width
                    spacing: 14
                    Repeater {
                        model: 3
                        Row {
                            width: bones.width
                            spacing: 10
                            QvBone { width: 40; height: 12; anchors.verticalCenter: parent.verticalCenter }
                            QvBone { circle: true; height: 34 }
                            QvBone { width: Math.max(0, bones.width - 40 - 34 - 56 - 30); height: 12; anchors.verticalCenter: parent.verticalCenter }
                            QvBone { width: 56; height: 18; anchors.verticalCenter: parent.verticalCenter }
                        }
                    }
                }
            }
        }

        OnDemand {
            target: column
            active: root.hasValue && root.controller.schedule.count === 0
            component: Column {
                objectName: "scheduleEmpty"
                width: parent ? parent.width : 0
                topPadding: 8
                bottomPadding: 8
                spacing: 6
                Rectangle {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 44
                    height: 44
                    radius: 14
                    color: AppColors.tealSoft
                    Icon { anchors.centerIn: parent; name: "event_available"; size: 22; color: AppColors.tealDark }
                }
                QvText {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: qsTr("No bookings today")
                    size: 14
                    weight: 700
                }
                BalancedText {
                    anchors.horizontalCenter: parent.horizontalCenter
                    availableWidth: parent.width
                    text: qsTr("Share your booking link so clients can book online.")
                    size: 12.5
                    color: AppColors.textMuted
                }
            }
        }

        Repeater {
            model: root.hasValue ? root.controller.schedule : null
            delegate: HomeTap {
                id: row
                required property int bookingId
                required property string time
                required property string client
                required property string clientInitials
                required property color clientColor
                required property string detail
                required property string staff
                required property string staffInitials
                required property color staffColor
                required property string badge
                required property string badgeBackground
                required property string badgeForeground
                required property bool inProgress
                required property bool last
                required property int index

                objectName: "scheduleRow" + index
                width: parent ? parent.width : 0
                radius: 12
                topPadding: 4
                bottomPadding: 10
                Accessible.name: time + ", " + client + ", " + detail + ", " + badge
                onClicked: root.controller.openBooking(bookingId)

                contentItem: RowLayout {
                    spacing: 0
                    // The time, then the timeline's 16 wide column: the
                    // connector down to the next row and the row's dot (or
                    // the beat of the appointment in progress) are the
                    // time's children, so the column costs no item of its own.
                    QvText {
                        id: timeText
                        objectName: "scheduleTime"
                        Layout.preferredWidth: Math.max(root._timeColumn, Math.ceil(implicitWidth))
                        Layout.rightMargin: 16
                        Layout.alignment: Qt.AlignTop
                        text: row.time
                        size: 12.5
                        weight: 700
                        elide: Text.ElideRight

                        // The connector down to the next row.
                        Rectangle {
                            visible: !row.last
                            x: timeText.width + 7
                            y: 9
                            width: 2
                            height: 72
                            color: AppColors.border
                        }
                        // Made only for the appointment in progress: a hidden
                        // dot would still cost every frame of the window.
                        OnDemand {
                            target: timeText
                            active: row.inProgress
                            component: HeartbeatDot {
                                objectName: "scheduleLive"
                                x: timeText.width + 3 - (width - 10) / 2
                                y: 4 - (height - 10) / 2
                                color: AppColors.green
                                size: 10
                                period: 1500
                            }
                        }
                        Rectangle {
                            visible: !row.inProgress
                            x: timeText.width + 1
                            y: 2
                            width: 14
                            height: 14
                            radius: 7
                            color: Qt.rgba(AppColors.blue.r, AppColors.blue.g, AppColors.blue.b, 0.35)
                            // The blue dot in a 2 px ring of the card's surface.
                            Rectangle {
                                anchors.centerIn: parent
                                width: 12
                                height: 12
                                radius: 6
                                color: AppColors.blue
                                border.width: 2
                                border.color: AppColors.surface
                            }
                        }
                    }
                    QvAvatar {
                        Layout.alignment: Qt.AlignTop
                        Layout.leftMargin: 8
                        size: 40
                        initials: row.clientInitials
                        color: row.clientColor
                    }
                    ColumnLayout {
                        Layout.leftMargin: 10
                        Layout.fillWidth: true
                        Layout.minimumWidth: 0
                        spacing: 2
                        QvText {
                            Layout.fillWidth: true
                            text: row.client
                            size: 14
                            weight: 700
                            elide: Text.ElideRight
                            maximumLineCount: 1
                        }
                        QvText {
                            Layout.fillWidth: true
                            text: row.detail
                            size: 12
                            color: AppColors.textMuted
                            elide: Text.ElideRight
                            maximumLineCount: 1
                        }
                        Flow {
                            Layout.fillWidth: true
                            Layout.topMargin: 4
                            spacing: 8
                            Row {
                                spacing: 6
                                height: Math.max(20, staffName.implicitHeight)
                                QvAvatar {
                                    anchors.verticalCenter: parent.verticalCenter
                                    size: 20
                                    initials: row.staffInitials
                                    color: row.staffColor
                                }
                                QvText {
                                    id: staffName
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: row.staff
                                    size: 11.5
                                    weight: 600
                                    color: AppColors.textMuted
                                }
                            }
                            QvStatusBadge {
                                objectName: "scheduleBadge"
                                label: row.badge
                                background: AppColors[row.badgeBackground]
                                foreground: AppColors[row.badgeForeground]
                            }
                        }
                    }
                    Icon {
                        Layout.alignment: Qt.AlignVCenter
                        name: "chevron_right"
                        size: 20
                        color: AppColors.textSoft
                    }
                }
            }
        }
    }
}
