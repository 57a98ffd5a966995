import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quilvane

// "/bookings/:id": one booking, and for an open one the three ways to close
// it. A change shows at once and can be undone for 6 seconds.
Rectangle {
    id: screen
    objectName: "bookingDetailScreen"
    color: AppColors.background

    // The path's id.
    property string bookingId

    readonly property alias controller: controller

    BookingDetailController {
        id: controller
        bookingId: screen.bookingId
    }

    Keys.onEscapePressed: controller.back()

    QvAppBar {
        id: appBar
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        title: qsTr("Booking")
        showBack: true
        onBackRequested: controller.back()
    }

    Item {
        id: body
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: appBar.bottom
        anchors.bottom: parent.bottom
        clip: true

        QvSkeletonList {
            objectName: "bookingDetailSkeleton"
            anchors.fill: parent
            visible: controller.booking.state === ProviderWatcher.Loading
        }

        Column {
            objectName: "bookingDetailError"
            visible: controller.booking.state === ProviderWatcher.Error
            anchors.centerIn: parent
            width: Math.min(parent.width - 48, 420)
            spacing: 8
            QvText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: qsTr("Could not load booking")
                color: AppColors.red
                weight: 600
            }
            QvText {
                objectName: "bookingDetailErrorText"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: controller.booking.errorText
                color: AppColors.textMuted
                size: 13
            }
            QvButton {
                objectName: "bookingDetailRetry"
                anchors.horizontalCenter: parent.horizontalCenter
                variant: "text"
                text: qsTr("Retry")
                onClicked: controller.booking.retry()
            }
        }

        Flickable {
            objectName: "bookingDetailContent"
            anchors.fill: parent
            visible: controller.booking.state === ProviderWatcher.Content
                     || controller.booking.state === ProviderWatcher.Empty
            contentWidth: width
            contentHeight: content.implicitHeight + 32
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

            Column {
                id: content
                x: 16
                y: 16
                width: parent.width - 32
                spacing: 16

                QvCard {
                    width: parent.width
                    padding: 16

                    Column {
                        width: parent.width
                        spacing: 14

                        Row {
                            width: parent.width
                            spacing: 14
                            QvAvatar {
                                size: 56
                                initials: controller.clientInitials
                                color: controller.accent
                                anchors.verticalCenter: parent.verticalCenter
                            }
                            Column {
                                width: parent.width - 56 - 14 - price.width - 14
                                spacing: 6
                                anchors.verticalCenter: parent.verticalCenter
                                QvText {
                                    objectName: "bookingDetailClient"
                                    width: parent.width
                                    text: controller.clientName
                                    textStyle: "titleMedium"
                                    weight: 700
                                    wrapMode: Text.Wrap
                                }
                                QvStatusBadge {
                                    objectName: "bookingDetailStatus"
                                    label: controller.statusLabel
                                    background: controller.statusBackground
                                    foreground: controller.statusForeground
                                }
                            }
                            QvText {
                                id: price
                                text: controller.priceFormatted
                                textStyle: "money"
                                size: 20
                                anchors.verticalCenter: parent.verticalCenter
                            }
                        }

                        QvDivider { width: parent.width }

                        component InfoRow: Row {
                            property string label
                            property string value
                            width: parent ? parent.width : 0
                            spacing: 12
                            Accessible.role: Accessible.StaticText
                            Accessible.name: label + ": " + value
                            QvText {
                                width: 96
                                text: parent.label
                                color: AppColors.textMuted
                                size: 14
                                elide: Text.ElideRight
                            }
                            QvText {
                                width: parent.width - 96 - 12
                                text: parent.value
                                size: 14
                                weight: 600
                                wrapMode: Text.Wrap
                            }
                        }

                        InfoRow { objectName: "bookingDetailService"; label: qsTr("Service"); value: controller.serviceName }
                        InfoRow { objectName: "bookingDetailStaff"; label: qsTr("Staff"); value: controller.staffName }
                        InfoRow { objectName: "bookingDetailWhen"; label: qsTr("When"); value: controller.whenText }
                        InfoRow { objectName: "bookingDetailDuration"; label: qsTr("Duration"); value: controller.durationLabel }
                        InfoRow {
                            objectName: "bookingDetailNote"
                            visible: controller.hasNote
                            label: qsTr("Note")
                            value: controller.note
                        }
                    }
                }

                Column {
                    objectName: "bookingDetailActions"
                    visible: controller.isOpen
                    width: parent.width
                    spacing: 10

                    QvButton {
                        objectName: "markCompletedButton"
                        width: parent.width
                        iconName: "check_circle"
                        text: qsTr("Mark completed")
                        onClicked: controller.markCompleted()
                    }
                    RowLayout {
                        width: parent.width
                        spacing: 10
                        QvButton {
                            objectName: "noShowButton"
                            Layout.fillWidth: true
                            Layout.preferredWidth: 1
                            variant: "outlined"
                            text: qsTr("No-show")
                            onClicked: controller.markNoShow()
                        }
                        QvButton {
                            objectName: "cancelBookingButton"
                            Layout.fillWidth: true
                            Layout.preferredWidth: 1
                            variant: "outlined"
                            destructive: true
                            text: qsTr("Cancel")
                            onClicked: controller.cancelBooking()
                        }
                    }
                }
            }
        }
    }
}
