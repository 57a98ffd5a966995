import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quilvane

// "/payments/new": records a payment for one of the branch's unpaid bookings.
// Choosing a booking fills in its amount due; a success closes the form.
Rectangle {
    id: screen
    objectName: "recordPaymentScreen"
    color: AppColors.background

    readonly property alias controller: controller

    RecordPaymentController {
        id: controller
    }

    Keys.onEscapePressed: controller.back()

    component SectionLabel: QvText {
        width: parent ? parent.width : 0
        textStyle: "overline"
        color: AppColors.textMuted
        topPadding: 4
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }

    QvAppBar {
        id: appBar
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        title: qsTr("Record payment")
        showBack: true
        onBackRequested: controller.back()
    }

    QvSkeletonList {
        objectName: "paymentSkeleton"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: appBar.bottom
        anchors.bottom: parent.bottom
        visible: controller.unpaid.state === ProviderWatcher.Loading
    }

    Column {
        objectName: "paymentError"
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 420)
        spacing: 8
        visible: controller.unpaid.state === ProviderWatcher.Error
        QvText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: qsTr("Could not load unpaid bookings")
        }
        QvButton {
            objectName: "paymentRetry"
            anchors.horizontalCenter: parent.horizontalCenter
            variant: "text"
            text: qsTr("Retry")
            onClicked: controller.unpaid.retry()
        }
    }

    Flickable {
        id: flick
        objectName: "paymentForm"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: appBar.bottom
        anchors.bottom: parent.bottom
        visible: controller.unpaid.state === ProviderWatcher.Content || controller.unpaid.state === ProviderWatcher.Empty
        clip: true
        contentWidth: width
        contentHeight: form.implicitHeight + 40
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

        Column {
            id: form
            x: 16
            y: 20
            width: parent.width - 32
            spacing: 10

            SectionLabel { text: qsTr("BOOKING") }
            QvCard {
                objectName: "noUnpaidBookings"
                visible: controller.unpaid.state === ProviderWatcher.Empty
                width: parent.width
                QvText {
                    width: parent.width
                    text: qsTr("No unpaid bookings")
                    color: AppColors.textMuted
                    wrapMode: Text.Wrap
                }
            }
            QvDropdown {
                objectName: "bookingDropdown"
                visible: controller.unpaid.state === ProviderWatcher.Content
                width: parent.width
                model: controller.bookingRows
                textRole: "label"
                valueRole: "id"
                hasError: controller.bookingError.length > 0
                currentIndex: controller.bookingIndex
                displayText: currentIndex < 0 ? qsTr("Select booking") : currentText
                Accessible.name: qsTr("Select booking")
                Accessible.description: controller.bookingError
                onActivated: index => controller.chooseBooking(valueAt(index))
            }
            QvFieldError { objectName: "bookingErrorText"; text: controller.bookingError }

            SectionLabel { text: qsTr("Amount (€)").toUpperCase() }
            QvTextField {
                id: amountField
                objectName: "amountField"
                width: parent.width
                label: qsTr("Amount (€)")
                text: controller.amount
                hasError: controller.amountError.length > 0
                inputMethodHints: Qt.ImhFormattedNumbersOnly
                Accessible.description: controller.amountError
                onTextEdited: controller.amount = text
                Keys.onReturnPressed: controller.save()
                Keys.onEnterPressed: controller.save()
            }
            QvFieldError { objectName: "amountErrorText"; text: controller.amountError }

            SectionLabel { text: qsTr("Method").toUpperCase() }
            Flow {
                width: parent.width
                spacing: 8
                Repeater {
                    model: controller.methodRows
                    delegate: AbstractButton {
                        id: chip
                        required property string code
                        required property string label
                        required property bool chosen
                        objectName: "methodChip_" + code
                        implicitHeight: 40
                        implicitWidth: chipText.implicitWidth + 32
                        focusPolicy: Qt.StrongFocus
                        hoverEnabled: true
                        Accessible.role: Accessible.RadioButton
                        Accessible.name: label
                        Accessible.checked: chosen
                        Keys.onReturnPressed: clicked()
                        Keys.onEnterPressed: clicked()
                        onClicked: controller.chooseMethod(code)
                        contentItem: QvText {
                            id: chipText
                            text: chip.label
                            weight: 600
                            size: 14
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            color: chip.chosen ? "#FFFFFF" : AppColors.text
                            Accessible.ignored: true
                        }
                        background: Rectangle {
                            radius: height / 2
                            color: chip.chosen ? AppColors.navy : AppColors.surface
                            border.width: chip.visualFocus ? 2 : 1
                            border.color: chip.visualFocus ? AppColors.teal
                                        : chip.chosen ? (AppColors.isDark ? AppColors.teal : AppColors.navy) : AppColors.border
                        }
                        HoverHandler { cursorShape: Qt.PointingHandCursor }
                    }
                }
            }
            QvFieldError { objectName: "methodErrorText"; text: controller.methodError }

            Item { width: 1; height: 6 }
            QvButton {
                objectName: "savePaymentButton"
                width: parent.width
                implicitHeight: 50
                text: qsTr("Save payment")
                busy: controller.saving
                enabled: controller.canSave
                onClicked: controller.save()
            }
        }
    }
}
