import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quilvane

// "/offers/new": publishes a discount offer for all services or one, valid
// until a chosen day. A success closes the form.
Rectangle {
    id: screen
    objectName: "createOfferScreen"
    color: AppColors.background

    readonly property alias controller: controller

    CreateOfferController {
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

    component ErrorLine: QvText {
        width: parent ? parent.width : 0
        visible: text.length > 0
        color: AppColors.red
        size: 12.5
        wrapMode: Text.Wrap
    }

    QvAppBar {
        id: appBar
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        title: qsTr("Create offer")
        showBack: true
        onBackRequested: controller.back()
    }

    BookingDatePicker {
        id: picker
        objectName: "offerDatePicker"
        firstDay: controller.pickerFirstDay
        lastDay: controller.pickerLastDay
        onPicked: day => controller.setEndsOn(day)
    }

    Flickable {
        id: flick
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: appBar.bottom
        anchors.bottom: parent.bottom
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

            SectionLabel { text: AppLocale.upper(qsTr("Title")) }
            QvTextField {
                objectName: "offerTitleField"
                width: parent.width
                label: qsTr("Title")
                text: controller.title
                hasError: controller.titleError.length > 0
                Accessible.description: controller.titleError
                onTextEdited: controller.title = text
            }
            ErrorLine { objectName: "offerTitleError"; text: controller.titleError }

            SectionLabel { text: AppLocale.upper(qsTr("Service (optional)")) }
            ProgressBar {
                width: parent.width
                height: 4
                visible: controller.services.state === ProviderWatcher.Loading
                indeterminate: true
                Accessible.name: qsTr("Service (optional)")
            }
            QvText {
                objectName: "offerServicesError"
                width: parent.width
                visible: controller.services.state === ProviderWatcher.Error
                text: controller.services.errorText
                color: AppColors.red
                size: 13
                wrapMode: Text.Wrap
            }
            QvDropdown {
                objectName: "offerServiceDropdown"
                width: parent.width
                visible: controller.services.state === ProviderWatcher.Content
                         || controller.services.state === ProviderWatcher.Empty
                model: controller.serviceRows
                textRole: "label"
                valueRole: "id"
                hasError: controller.serviceError.length > 0
                currentIndex: controller.serviceIndex
                displayText: currentIndex < 0 ? qsTr("All services") : currentText
                label: qsTr("Service (optional)")
                Accessible.description: controller.serviceError
                onActivated: index => controller.chooseService(valueAt(index))
            }
            ErrorLine { objectName: "offerServiceError"; text: controller.serviceError }

            SectionLabel { text: AppLocale.upper(qsTr("Discount %")) }
            QvTextField {
                objectName: "offerDiscountField"
                width: parent.width
                label: qsTr("Discount %")
                text: controller.discount
                hasError: controller.discountError.length > 0
                inputMethodHints: Qt.ImhDigitsOnly
                Accessible.description: controller.discountError
                onTextEdited: controller.discount = text
            }
            ErrorLine { objectName: "offerDiscountError"; text: controller.discountError }

            SectionLabel { text: AppLocale.upper(qsTr("Valid until")) }
            AbstractButton {
                id: endCard
                objectName: "offerEndCard"
                width: parent.width
                implicitHeight: 52
                focusPolicy: Qt.StrongFocus
                Accessible.role: Accessible.Button
                Accessible.name: qsTr("Valid until") + ": " + controller.endsOnText
                Accessible.description: controller.endsOnError
                Keys.onReturnPressed: clicked()
                Keys.onEnterPressed: clicked()
                onClicked: {
                    controller.preparePicker()
                    picker.openAt(controller.pickerDay)
                }
                contentItem: Row {
                    leftPadding: 14
                    spacing: 10
                    Icon {
                        name: "calendar_today"
                        size: 20
                        color: AppColors.tealDark
                        anchors.verticalCenter: parent.verticalCenter
                    }
                    QvText {
                        objectName: "offerEndText"
                        text: controller.endsOnText
                        weight: 600
                        anchors.verticalCenter: parent.verticalCenter
                        Accessible.ignored: true
                    }
                }
                background: Rectangle {
                    radius: 14
                    color: AppColors.surface
                    border.width: endCard.visualFocus || controller.endsOnError.length > 0 ? 2 : 1
                    border.color: controller.endsOnError.length > 0 ? AppColors.red
                                : endCard.visualFocus ? AppColors.teal : AppColors.border
                    Rectangle {
                        anchors.fill: parent
                        radius: parent.radius
                        color: AppColors.text
                        opacity: endCard.pressed ? 0.06 : (endCard.hovered ? 0.03 : 0)
                    }
                }
                HoverHandler { cursorShape: Qt.PointingHandCursor }
            }
            ErrorLine { objectName: "offerEndError"; text: controller.endsOnError }

            Item { width: 1; height: 6 }
            QvButton {
                objectName: "publishOfferButton"
                width: parent.width
                implicitHeight: 50
                text: qsTr("Publish offer")
                busy: controller.saving
                enabled: controller.canSave
                onClicked: controller.save()
            }
        }
    }
}
