import QtQuick
import QtQuick.Controls.Basic
import Quilvane

// "/customers/new": creates one client from four texts, sent as typed (the
// first three one line each: the controller drops pasted line breaks). A
// success closes the form with the new id; a refusal keeps everything typed
// and shows the service's words at their fields.
Rectangle {
    id: screen
    objectName: "addClientScreen"
    color: AppColors.background

    readonly property alias controller: controller

    AddClientController {
        id: controller
    }

    Keys.onEscapePressed: controller.back()

    // One labelled field: the label upper-cased above a card with a borderless input.
    component Field: Column {
        id: field
        property string label
        property string errorText
        property alias input: input
        property alias inputName: input.objectName
        property alias text: input.text
        property int maximumLines: 1
        signal edited(string text)
        function enter(event) {
            if (maximumLines > 1) {
                event.accepted = false
                return
            }
            event.accepted = true
            input.nextItemInFocusChain().forceActiveFocus(Qt.TabFocusReason)
        }
        width: parent ? parent.width : 0
        spacing: 6
        QvText {
            text: field.label.toUpperCase()
            textStyle: "overline"
            color: AppColors.textMuted
        }
        QvCard {
            width: parent.width
            padding: 0
            TextArea {
                id: input
                width: parent.width
                leftPadding: 14
                rightPadding: 14
                topPadding: 14
                bottomPadding: 14
                wrapMode: field.maximumLines > 1 ? TextEdit.Wrap : TextEdit.NoWrap
                color: AppColors.text
                font: AppTypography.uiSized(15, 500)
                textFormat: TextEdit.PlainText
                selectionColor: AppColors.isDark ? "#4D2DD4BF" : "#3314B8A6"
                selectedTextColor: AppColors.text
                // The focus ring, red while the service refuses the field.
                background: Rectangle {
                    objectName: "focusRing"
                    radius: 16
                    color: "transparent"
                    border.width: input.activeFocus || field.errorText.length > 0 ? 2 : 0
                    border.color: field.errorText.length > 0 ? AppColors.red : AppColors.teal
                }
                Accessible.name: field.label
                Accessible.description: field.errorText
                onTextChanged: {
                    // The form may keep a cleaner text (no line breaks in a
                    // one-line field) and show it here: the cursor keeps its
                    // place from the end.
                    const typed = text
                    const fromEnd = length - cursorPosition
                    field.edited(text)
                    if (text !== typed)
                        cursorPosition = Math.max(0, length - fromEnd)
                }
                FontMetrics { id: metrics; font: input.font }
                height: Math.min(implicitHeight, topPadding + bottomPadding + field.maximumLines * metrics.height + 2)
                // Tab moves on, Enter in a one-line field too; the note takes new lines.
                Keys.onTabPressed: event => {
                    nextItemInFocusChain().forceActiveFocus(Qt.TabFocusReason)
                    event.accepted = true
                }
                Keys.onBacktabPressed: event => {
                    nextItemInFocusChain(false).forceActiveFocus(Qt.BacktabFocusReason)
                    event.accepted = true
                }
                Keys.onReturnPressed: event => field.enter(event)
                Keys.onEnterPressed: event => field.enter(event)
            }
        }
        QvFieldError {
            text: field.errorText
        }
    }

    QvAppBar {
        id: appBar
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        title: qsTr("Add client")
        showBack: true
        onBackRequested: controller.back()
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
            spacing: 16

            Field {
                inputName: "clientNameField"
                text: controller.name
                label: qsTr("Full name")
                errorText: controller.nameError
                onEdited: text => controller.name = text
                input.inputMethodHints: Qt.ImhNoPredictiveText
            }
            Field {
                inputName: "clientPhoneField"
                text: controller.phone
                label: qsTr("Phone")
                errorText: controller.phoneError
                onEdited: text => controller.phone = text
                input.inputMethodHints: Qt.ImhDialableCharactersOnly
            }
            Field {
                inputName: "clientEmailField"
                text: controller.email
                label: qsTr("Email")
                errorText: controller.emailError
                onEdited: text => controller.email = text
                input.inputMethodHints: Qt.ImhEmailCharactersOnly
            }
            Field {
                inputName: "clientNoteField"
                text: controller.note
                label: qsTr("Note")
                errorText: controller.noteError
                maximumLines: 3
                onEdited: text => controller.note = text
            }

            QvButton {
                objectName: "saveClientButton"
                width: parent.width
                implicitHeight: 50
                text: qsTr("Save client")
                busy: controller.saving
                enabled: controller.canSave
                onClicked: controller.save()
            }
        }
    }
}
