import QtQuick
import QtQuick.Controls.Basic
import Quilvane

// "/notifications": the branch's notices, newest first as the service sends
// them. A tap opens the notice's screen; "Mark all read" clears the unread marks.
Rectangle {
    id: screen
    objectName: "notificationsScreen"
    color: AppColors.background

    readonly property alias controller: controller

    NotificationsController {
        id: controller
    }

    Shortcut {
        sequences: [StandardKey.Refresh]
        enabled: controller.feed.state !== ProviderWatcher.Loading
        onActivated: list.startRefresh()
    }

    QvAppBar {
        id: appBar
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        title: qsTr("Notifications")
        showBack: AppRouter.canPop
        onBackRequested: AppRouter.pop()

        QvButton {
            objectName: "markAllReadButton"
            visible: controller.showsMarkAllRead
            variant: "text"
            text: controller.marking ? "…" : qsTr("Mark all read")
            enabled: !controller.marking
            onClicked: controller.markAllRead()
        }
    }

    Item {
        id: body
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: appBar.bottom
        anchors.bottom: parent.bottom
        clip: true

        QvSkeletonList {
            objectName: "notificationsSkeleton"
            anchors.fill: parent
            visible: controller.feed.state === ProviderWatcher.Loading
        }

        QvButton {
            objectName: "notificationsRetry"
            anchors.centerIn: parent
            visible: controller.feed.state === ProviderWatcher.Error
            variant: "text"
            text: qsTr("Retry")
            onClicked: controller.feed.retry()
        }

        Flickable {
            id: list
            objectName: "notificationsList"
            anchors.fill: parent
            visible: controller.feed.state === ProviderWatcher.Content
                     || controller.feed.state === ProviderWatcher.Empty
            contentWidth: width
            contentHeight: Math.max(content.implicitHeight, height)
            // Also a list that fits (or the empty text) can be pulled to refresh.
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
                controller.feed.refresh()
            }

            onDraggingChanged: {
                if (!dragging && pulled >= pullDistance)
                    startRefresh()
            }

            Connections {
                target: controller.feed
                function onRefreshFinished() { list.refreshing = false }
            }

            Column {
                id: content
                x: 16
                y: 12
                width: Math.max(0, list.width - 32)
                spacing: 10
                // Room below the last card.
                bottomPadding: 16

                QvText {
                    objectName: "notificationsEmpty"
                    visible: controller.feed.state === ProviderWatcher.Empty
                    width: parent.width
                    topPadding: 80 - content.y
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: qsTr("No notifications yet")
                    color: AppColors.textMuted
                }

                Repeater {
                    model: controller.items
                    delegate: Entrance {
                        id: entry
                        required index
                        required property string type
                        required property string title
                        required property string body
                        required property string timeLabel
                        required property string route
                        required property bool unread
                        required property string colorName
                        required property string icon
                        width: content.width
                        offset: 18
                        step: 55
                        NotificationCard {
                            title: entry.title
                            body: entry.body
                            timeLabel: entry.timeLabel
                            unread: entry.unread
                            colorName: entry.colorName
                            icon: entry.icon
                            onActivated: controller.open(entry.route)
                        }
                    }
                }
            }
        }

        // The pull-to-refresh indicator: follows the pull, then spins until
        // the new feed has arrived or failed.
        Rectangle {
            objectName: "notificationsRefreshIndicator"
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
