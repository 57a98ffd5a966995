import QtQuick
import QtQuick.Controls.Basic
import Quilvane

// "/reviews": the branch's reviews with their average and count. A review can
// be hidden from or shown on the public site, or deleted (with 6 seconds to
// undo); "Add review" records one by hand.
Rectangle {
    id: screen
    objectName: "reviewsScreen"
    color: AppColors.background

    readonly property alias controller: controller

    ReviewsController {
        id: controller
    }

    function showAddSheet() {
        const sheet = addSheet.createObject(screen)
        if (!sheet)
            return
        sheet.finished.connect(function (result) {
            if (result === true)
                controller.reviewAdded()
            sheet.destroy(500)
        })
        sheet.open()
    }

    Component {
        id: addSheet
        AddReviewSheet {}
    }

    Shortcut {
        sequences: [StandardKey.Refresh]
        enabled: controller.reviews.state !== ProviderWatcher.Loading
        onActivated: list.startRefresh()
    }

    QvAppBar {
        id: appBar
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        title: qsTr("Reviews")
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
            objectName: "reviewsSkeleton"
            anchors.fill: parent
            visible: controller.reviews.state === ProviderWatcher.Loading
        }

        QvButton {
            objectName: "reviewsRetry"
            anchors.centerIn: parent
            visible: controller.reviews.state === ProviderWatcher.Error
            variant: "text"
            text: qsTr("Retry")
            onClicked: controller.reviews.retry()
        }

        Flickable {
            id: list
            objectName: "reviewsList"
            anchors.fill: parent
            visible: controller.reviews.state === ProviderWatcher.Content
                     || controller.reviews.state === ProviderWatcher.Empty
            contentWidth: width
            contentHeight: Math.max(content.y + content.implicitHeight, height)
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
                controller.reviews.refresh()
            }

            onDraggingChanged: {
                if (!dragging && pulled >= pullDistance)
                    startRefresh()
            }

            Connections {
                target: controller.reviews
                function onRefreshFinished() { list.refreshing = false }
            }

            Column {
                id: content
                x: 16
                y: 12
                width: Math.max(0, list.width - 32)
                spacing: 10
                // Room below the last card for the floating button, also
                // when it has risen above a snack bar, so that it never
                // covers the last card's buttons.
                bottomPadding: addButton.height + addButton.raisedMargin + 16

                QvCard {
                    objectName: "reviewsSummary"
                    Accessible.name: controller.averageText + ", " + controller.countText

                    Row {
                        spacing: 10
                        QvText {
                            objectName: "reviewsAverage"
                            text: controller.averageText
                            textStyle: "display"
                            size: 28
                            anchors.verticalCenter: parent.verticalCenter
                        }
                        Icon {
                            name: "star"
                            size: 26
                            color: AppColors.orange
                            anchors.verticalCenter: parent.verticalCenter
                        }
                        QvText {
                            objectName: "reviewsCount"
                            text: controller.countText
                            color: AppColors.textMuted
                            anchors.verticalCenter: parent.verticalCenter
                        }
                    }
                }

                QvCard {
                    objectName: "reviewsEmpty"
                    visible: controller.reviews.state === ProviderWatcher.Empty
                    QvText {
                        width: parent.width
                        text: qsTr("No reviews yet")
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
                        required property string clientName
                        required property string ratingText
                        required property string comment
                        required property bool isVisible
                        required property string createdLabel
                        required property bool toggling
                        width: content.width
                        offset: 18
                        step: 55
                        ReviewCard {
                            reviewId: entry.id
                            clientName: entry.clientName
                            ratingText: entry.ratingText
                            comment: entry.comment
                            isVisible: entry.isVisible
                            createdLabel: entry.createdLabel
                            toggling: entry.toggling
                            onToggleRequested: controller.toggleVisibility(entry.id)
                            onDeleteRequested: controller.confirmDelete(entry.id)
                        }
                    }
                }
            }
        }

        // The pull-to-refresh indicator: follows the pull, then spins until
        // the new list has arrived or failed.
        Rectangle {
            objectName: "reviewsRefreshIndicator"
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

        QvButton {
            id: addButton
            objectName: "addReviewButton"
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.rightMargin: 16
            // Rises above a snack bar (which floats 12 above the bottom) instead of hiding under it.
            readonly property real raisedMargin: 76
            anchors.bottomMargin: SnackHost.showing ? raisedMargin : 16
            Behavior on anchors.bottomMargin {
                enabled: !Motion.reduced
                NumberAnimation { duration: 200; easing.type: Easing.OutCubic }
            }
            height: 52
            iconName: "add"
            text: qsTr("Add review")
            onClicked: screen.showAddSheet()
        }
    }
}
