import QtQuick
import QtQuick.Controls.Basic
import Quilvane

// "/inquiries": messages that visitors of the public site sent, with the
// service's count of unread ones. Each can be marked read or unread.
Rectangle {
    id: screen
    objectName: "inquiriesScreen"
    color: AppColors.background

    readonly property alias controller: controller

    InquiriesController {
        id: controller
    }

    Shortcut {
        sequences: [StandardKey.Refresh]
        enabled: controller.inquiries.state !== ProviderWatcher.Loading
        onActivated: list.startRefresh()
    }

    QvAppBar {
        id: appBar
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        title: qsTr("Inquiries")
        showBack: AppRouter.canPop
        onBackRequested: AppRouter.pop()
    }

    Item {
        id: body
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: appBar.bottom
        anchors.bottom: parent.bottom
        clip: true

        QvSkeletonList {
            objectName: "inquiriesSkeleton"
            anchors.fill: parent
            visible: controller.inquiries.state === ProviderWatcher.Loading
        }

        QvButton {
            objectName: "inquiriesRetry"
            anchors.centerIn: parent
            visible: controller.inquiries.state === ProviderWatcher.Error
            variant: "text"
            text: qsTr("Retry")
            onClicked: controller.inquiries.retry()
        }

        Flickable {
            id: list
            objectName: "inquiriesList"
            anchors.fill: parent
            visible: controller.inquiries.state === ProviderWatcher.Content
                     || controller.inquiries.state === ProviderWatcher.Empty
            contentWidth: width
            contentHeight: Math.max(content.implicitHeight, height)
            flickableDirection: Flickable.VerticalFlick
            boundsBehavior: Flickable.DragOverBounds
            ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

            property bool refreshing: false
            readonly property real pullDistance: 72
            readonly property real pulled: Math.max(0, -contentY)

            function startRefresh() {
                if (refreshing)
                    return
                refreshing = true
                controller.inquiries.refresh()
            }

            onDraggingChanged: {
                if (!dragging && pulled >= pullDistance)
                    startRefresh()
            }

            Connections {
                target: controller.inquiries
                function onRefreshFinished() { list.refreshing = false }
            }

            Column {
                id: content
                x: 16
                y: 12
                width: Math.max(0, list.width - 32)
                spacing: 10
                bottomPadding: 16

                QvText {
                    objectName: "inquiriesUnread"
                    visible: controller.unreadText.length > 0
                    width: parent.width
                    text: controller.unreadText
                    weight: 700
                    color: AppColors.tealDark
                }

                QvCard {
                    objectName: "inquiriesEmpty"
                    visible: controller.inquiries.state === ProviderWatcher.Empty
                    QvText {
                        width: parent.width
                        text: qsTr("No inquiries yet")
                        color: AppColors.textMuted
                        wrapMode: Text.Wrap
                    }
                }

                Repeater {
                    model: controller.rows
                    delegate: Entrance {
                        id: entry
                        required index
                        required property string id
                        required property string name
                        required property string email
                        required property string message
                        required property bool isRead
                        required property string createdLabel
                        required property bool toggling
                        width: content.width
                        offset: 18
                        step: 55
                        InquiryCard {
                            inquiryId: entry.id
                            name: entry.name
                            email: entry.email
                            message: entry.message
                            isRead: entry.isRead
                            createdLabel: entry.createdLabel
                            toggling: entry.toggling
                            onToggleRequested: controller.toggleRead(entry.id)
                        }
                    }
                }
            }
        }

        // The pull-to-refresh indicator: follows the pull, then spins until
        // the new list has arrived or failed.
        Rectangle {
            objectName: "inquiriesRefreshIndicator"
            readonly property real pullProgress: Math.min(1, list.pulled / list.pullDistance)
            visible: list.visible && (list.refreshing || list.pulled > 4)
            width: 36
            height: 36
            radius: 18
            color: AppColors.surface
            border.width: 1
            border.color: AppColors.border
            anchors.horizontalCenter: parent.horizontalCenter
            y: list.refreshing ? 12 : Math.min(list.pulled, list.pullDistance) - height + 8
            QvSpinner {
                anchors.centerIn: parent
                width: 20
                height: 20
                color: AppColors.teal
                opacity: list.refreshing ? 1 : parent.pullProgress
            }
        }
    }
}
