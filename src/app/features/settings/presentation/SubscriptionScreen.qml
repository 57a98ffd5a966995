import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quilvane

// "/subscription": the plan card with its status line and the cancel button,
// then the invoices. Pull to refresh waits for the new billing.
Rectangle {
    id: screen
    objectName: "subscriptionScreen"
    color: AppColors.background

    readonly property alias controller: controller
    readonly property alias cancelDialog: cancelDialog

    SubscriptionController {
        id: controller
    }

    QvDialog {
        id: cancelDialog
        objectName: "cancelDialog"
        title: qsTr("Cancel subscription?")
        QvText {
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            text: qsTr("Your %1 plan will stop renewing. You can subscribe again anytime.").arg(controller.planName)
        }
        actions: [
            QvButton {
                objectName: "keepPlan"
                variant: "text"
                text: qsTr("Keep plan")
                onClicked: cancelDialog.close()
            },
            QvButton {
                objectName: "confirmCancel"
                variant: "text"
                destructive: true
                text: qsTr("Cancel plan")
                onClicked: {
                    cancelDialog.close()
                    controller.cancel()
                }
            }
        ]
    }

    Shortcut {
        sequences: [StandardKey.Refresh]
        enabled: controller.billing.state !== ProviderWatcher.Loading
        onActivated: list.startRefresh()
    }

    QvAppBar {
        id: appBar
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        title: qsTr("Subscription")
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
            objectName: "subscriptionSkeleton"
            anchors.fill: parent
            visible: controller.billing.state === ProviderWatcher.Loading
        }

        QvButton {
            objectName: "subscriptionRetry"
            anchors.centerIn: parent
            visible: controller.billing.state === ProviderWatcher.Error
            variant: "text"
            text: qsTr("Retry")
            onClicked: controller.billing.retry()
        }

        Flickable {
            id: list
            objectName: "subscriptionList"
            anchors.fill: parent
            visible: controller.billing.state === ProviderWatcher.Content
                     || controller.billing.state === ProviderWatcher.Empty
            contentWidth: width
            contentHeight: Math.max(content.implicitHeight + 28, height)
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
                controller.billing.refresh()
            }

            onDraggingChanged: {
                if (!dragging && pulled >= pullDistance)
                    startRefresh()
            }

            Connections {
                target: controller.billing
                function onRefreshFinished() { list.refreshing = false }
            }

            ColumnLayout {
                id: content
                x: 16
                y: 12
                width: Math.max(0, list.width - 32)
                spacing: 10

                QvCard {
                    objectName: "planCard"
                    Layout.fillWidth: true
                    color: AppColors.navy
                    padding: 20
                    ColumnLayout {
                        width: parent.width
                        spacing: 8
                        RowLayout {
                            spacing: 10
                            // Amber in both themes: the dark member of orange.
                            Icon { objectName: "planBadge"; name: "workspace_premium"; size: 24; color: "#FBBF24" }
                            QvText {
                                Layout.fillWidth: true
                                text: controller.planName
                                weight: 700
                                color: "#FFFFFF"
                                elide: Text.ElideRight
                            }
                        }
                        QvText {
                            objectName: "planPrice"
                            Layout.fillWidth: true
                            text: controller.priceFormatted
                            textStyle: "display"
                            size: 32
                            color: "#FFFFFF"
                            elide: Text.ElideRight
                        }
                        QvText {
                            objectName: "statusLine"
                            Layout.fillWidth: true
                            text: controller.statusLine
                            color: Qt.rgba(1, 1, 1, 0.7)
                            wrapMode: Text.Wrap
                        }
                        QvButton {
                            id: cancelButton
                            objectName: "cancelSubscription"
                            Layout.fillWidth: true
                            Layout.topMargin: 8
                            visible: controller.canCancel
                            enabled: !controller.cancelling
                            busy: controller.cancelling
                            variant: "outlined"
                            destructive: true
                            // On the navy card in both themes: a light red
                            // label on a dark red outline.
                            labelColor: "#F87171"
                            outlineColor: "#D32F2F"
                            text: qsTr("Cancel subscription")
                            onClicked: cancelDialog.open()
                        }
                    }
                }

                QvText {
                    Layout.topMargin: 10
                    leftPadding: 4
                    text: AppLocale.upper(qsTr("Invoices"))
                    textStyle: "overline"
                    color: AppColors.textMuted
                    Accessible.role: Accessible.Heading
                }

                QvCard {
                    objectName: "noInvoices"
                    Layout.fillWidth: true
                    visible: controller.invoices.count === 0
                    QvText {
                        width: parent.width
                        text: qsTr("No invoices yet")
                        color: AppColors.textMuted
                    }
                }

                Repeater {
                    model: controller.invoices
                    delegate: QvCard {
                        id: invoice
                        required property string invoiceNumber
                        required property string amountFormatted
                        required property string status
                        required property string issueLabel
                        Layout.fillWidth: true
                        Accessible.name: invoiceNumber + ", " + amountFormatted + ", " + status
                        RowLayout {
                            width: parent.width
                            spacing: 12
                            ColumnLayout {
                                Layout.fillWidth: true
                                spacing: 2
                                QvText {
                                    Layout.fillWidth: true
                                    text: invoice.invoiceNumber
                                    weight: 700
                                    elide: Text.ElideRight
                                }
                                QvText {
                                    Layout.fillWidth: true
                                    text: invoice.issueLabel
                                    size: 13
                                    color: AppColors.textMuted
                                    elide: Text.ElideRight
                                }
                            }
                            ColumnLayout {
                                spacing: 2
                                QvText {
                                    Layout.alignment: Qt.AlignRight
                                    text: invoice.amountFormatted
                                    weight: 700
                                }
                                QvText {
                                    Layout.alignment: Qt.AlignRight
                                    text: invoice.status
                                    size: 13
                                    color: AppColors.tealDark
                                }
                            }
                        }
                    }
                }
            }
        }

        // The pull-to-refresh indicator: follows the pull, then spins until
        // the new billing has arrived or failed.
        Rectangle {
            objectName: "subscriptionRefreshIndicator"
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
