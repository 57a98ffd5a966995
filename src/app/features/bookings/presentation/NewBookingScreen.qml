import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quilvane

// "/bookings/new": books one appointment for an existing or a new client.
Rectangle {
    id: screen
    objectName: "newBookingScreen"
    color: AppColors.background

    readonly property alias controller: controller

    NewBookingController {
        id: controller
    }

    Keys.onEscapePressed: controller.back()

    component SectionLabel: QvText {
        width: parent ? parent.width : 0
        textStyle: "overline"
        color: AppColors.textMuted
        topPadding: 6
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }

    // A thin bar while a list loads, the error's text when it failed.
    component ListState: Item {
        property var watcher
        width: parent ? parent.width : 0
        visible: watcher.state === ProviderWatcher.Loading || watcher.state === ProviderWatcher.Error
        implicitHeight: watcher.state === ProviderWatcher.Error ? errorText.implicitHeight : 4
        ProgressBar {
            visible: parent.watcher.state === ProviderWatcher.Loading
            width: parent.width
            height: 4
            indeterminate: true
            Accessible.name: qsTr("Loading")
        }
        QvText {
            id: errorText
            visible: parent.watcher.state === ProviderWatcher.Error
            width: parent.width
            text: parent.watcher.errorText
            color: AppColors.red
            size: 13
            wrapMode: Text.Wrap
        }
    }

    component ModeTab: AbstractButton {
        property bool chosen: false
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        implicitHeight: 40
        focusPolicy: Qt.StrongFocus
        Accessible.role: Accessible.PageTab
        Accessible.name: text
        Accessible.checked: chosen
        Keys.onReturnPressed: clicked()
        Keys.onEnterPressed: clicked()
        contentItem: QvText {
            text: parent.text
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            weight: 600
            color: parent.chosen ? "#FFFFFF" : AppColors.textMuted
            Behavior on color { enabled: !Motion.reduced && !AppColors.flipping; ColorAnimation { duration: 200 } }
        }
        background: Rectangle {
            radius: 10
            color: parent.chosen ? AppColors.navy : "transparent"
            // Navy is close to the dark surface: the chosen tab is outlined there.
            border.width: parent.visualFocus ? 2 : (parent.chosen && AppColors.isDark ? 1 : 0)
            border.color: AppColors.teal
            Behavior on color { enabled: !Motion.reduced && !AppColors.flipping; ColorAnimation { duration: 200 } }
        }
        HoverHandler { cursorShape: Qt.PointingHandCursor }
    }

    component InlineField: Column {
        property alias label: fieldLabel.text
        property alias field: input
        property alias inputName: input.objectName
        property alias errorName: error.objectName
        property alias errorText: error.text
        width: parent ? parent.width : 0
        spacing: 6
        QvText {
            id: fieldLabel
            textStyle: "overline"
            color: AppColors.textMuted
        }
        QvTextField {
            id: input
            width: parent.width
            hasError: error.text.length > 0
            Accessible.name: fieldLabel.text
            Accessible.description: error.text
        }
        QvFieldError { id: error }
    }

    QvAppBar {
        id: appBar
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        title: qsTr("New booking")
        showBack: true
        onBackRequested: controller.back()
    }

    BookingDatePicker {
        id: picker
        firstDay: controller.firstDay
        lastDay: controller.lastDay
        onPicked: day => controller.setDate(day)
    }

    // Keyboard focus moving down the form brings the focused control into view.
    Connections {
        target: screen.Window.window
        function onActiveFocusItemChanged() {
            const item = screen.Window.activeFocusItem
            if (!item || !form.contentItem || item === form)
                return
            let up = item
            while (up && up !== form.contentItem)
                up = up.parent
            if (!up)
                return
            const top = item.mapToItem(form.contentItem, 0, 0).y
            if (top - 16 < form.contentY)
                form.contentY = Math.max(0, top - 16)
            else if (top + item.height + 16 > form.contentY + form.height)
                form.contentY = Math.min(Math.max(0, form.contentHeight - form.height), top + item.height + 16 - form.height)
        }
    }

    Flickable {
        id: form
        objectName: "newBookingForm"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: appBar.bottom
        anchors.bottom: parent.bottom
        clip: true
        contentWidth: width
        contentHeight: column.implicitHeight + 40
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

        Column {
            id: column
            x: 16
            y: 16
            width: form.width - 32
            spacing: 12

            SectionLabel { text: qsTr("Client").toUpperCase() }

            Rectangle {
                width: parent.width
                height: 52
                radius: 14
                color: AppColors.surface
                border.width: 1
                border.color: AppColors.border
                RowLayout {
                    anchors.fill: parent
                    anchors.margins: 6
                    spacing: 6
                    ModeTab {
                        objectName: "modeExisting"
                        text: qsTr("Existing")
                        chosen: controller.mode === NewBookingController.Existing
                        onClicked: controller.mode = NewBookingController.Existing
                    }
                    ModeTab {
                        objectName: "modeNewClient"
                        text: qsTr("New client")
                        chosen: controller.mode === NewBookingController.NewClient
                        onClicked: controller.mode = NewBookingController.NewClient
                    }
                }
            }

            Column {
                width: parent.width
                spacing: 8
                visible: controller.mode === NewBookingController.Existing
                QvDropdown {
                    objectName: "clientDropdown"
                    width: parent.width
                    visible: controller.clients.state === ProviderWatcher.Content
                             || controller.clients.state === ProviderWatcher.Empty
                    model: controller.clientRows
                    textRole: "label"
                    valueRole: "id"
                    currentIndex: controller.clientIndex
                    displayText: currentIndex < 0 ? qsTr("Select client") : currentText
                    hasError: controller.clientError.length > 0
                    Accessible.name: qsTr("Select client")
                    Accessible.description: controller.clientError
                    onActivated: index => controller.chooseClient(valueAt(index))
                }
                QvFieldError { objectName: "clientErrorText"; text: controller.clientError }
                ListState { watcher: controller.clients }
            }

            Column {
                width: parent.width
                spacing: 10
                visible: controller.mode === NewBookingController.NewClient
                InlineField {
                    inputName: "nameInput"
                    errorName: "nameErrorText"
                    errorText: controller.nameError
                    label: qsTr("Full name").toUpperCase()
                    field.text: controller.name
                    field.onTextEdited: controller.name = field.text
                }
                InlineField {
                    inputName: "phoneInput"
                    errorName: "phoneErrorText"
                    errorText: controller.phoneError
                    label: qsTr("Phone").toUpperCase()
                    field.text: controller.phone
                    field.inputMethodHints: Qt.ImhDialableCharactersOnly
                    field.onTextEdited: controller.phone = field.text
                }
                InlineField {
                    inputName: "emailInput"
                    errorName: "emailErrorText"
                    errorText: controller.emailError
                    label: qsTr("Email (optional)").toUpperCase()
                    field.text: controller.email
                    field.inputMethodHints: Qt.ImhEmailCharactersOnly
                    field.onTextEdited: controller.email = field.text
                }
            }

            SectionLabel { text: qsTr("Service").toUpperCase() }
            QvDropdown {
                objectName: "serviceDropdown"
                width: parent.width
                visible: controller.services.state === ProviderWatcher.Content
                         || controller.services.state === ProviderWatcher.Empty
                model: controller.serviceRows
                textRole: "label"
                valueRole: "id"
                currentIndex: controller.serviceIndex
                displayText: currentIndex < 0 ? qsTr("Select service") : currentText
                hasError: controller.serviceError.length > 0
                Accessible.name: qsTr("Select service")
                Accessible.description: controller.serviceError
                onActivated: index => controller.chooseService(valueAt(index))
            }
            QvFieldError { objectName: "serviceErrorText"; text: controller.serviceError }
            ListState { watcher: controller.services }

            SectionLabel { text: qsTr("Staff").toUpperCase() }
            QvChipRow {
                objectName: "staffChips"
                width: parent.width
                sideMargin: 0
                visible: controller.staff.state === ProviderWatcher.Content
                Repeater {
                    model: controller.staffRows
                    delegate: AbstractButton {
                        id: chip
                        required property string id
                        required property string name
                        required property string initials
                        required property color color
                        required property bool chosen
                        objectName: "staffChip_" + id
                        implicitHeight: 40
                        implicitWidth: chipRow.implicitWidth + leftPadding + rightPadding
                        focusPolicy: Qt.StrongFocus
                        hoverEnabled: true
                        Accessible.role: Accessible.RadioButton
                        Accessible.name: name
                        Accessible.checked: chosen
                        Keys.onReturnPressed: clicked()
                        Keys.onEnterPressed: clicked()
                        onClicked: controller.chooseStaff(id)
                        leftPadding: 7
                        rightPadding: 14
                        contentItem: Row {
                            id: chipRow
                            spacing: 8
                            QvAvatar {
                                size: 26
                                initials: chip.initials
                                color: chip.color
                                anchors.verticalCenter: parent.verticalCenter
                            }
                            QvText {
                                text: chip.name
                                weight: 600
                                size: 14
                                color: chip.chosen ? "#FFFFFF" : AppColors.text
                                anchors.verticalCenter: parent.verticalCenter
                            }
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
            QvFieldError { objectName: "staffErrorText"; text: controller.staffError }
            ListState { watcher: controller.staff }

            SectionLabel { text: qsTr("Date & time").toUpperCase() }
            RowLayout {
                width: parent.width
                spacing: 10
                AbstractButton {
                    id: dayCard
                    objectName: "dayCard"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    implicitHeight: 52
                    focusPolicy: Qt.StrongFocus
                    Accessible.role: Accessible.Button
                    Accessible.name: qsTr("Date & time") + ": " + controller.dateText
                    Accessible.description: controller.dateError
                    Keys.onReturnPressed: clicked()
                    Keys.onEnterPressed: clicked()
                    onClicked: picker.openAt(controller.date)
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
                            objectName: "dayText"
                            text: controller.dateText
                            weight: 600
                            anchors.verticalCenter: parent.verticalCenter
                        }
                    }
                    background: Rectangle {
                        radius: 14
                        color: AppColors.surface
                        border.width: dayCard.visualFocus || controller.dateError.length > 0 ? 2 : 1
                        border.color: controller.dateError.length > 0 ? AppColors.red
                                    : dayCard.visualFocus ? AppColors.teal : AppColors.border
                        Rectangle {
                            anchors.fill: parent
                            radius: parent.radius
                            color: AppColors.text
                            opacity: dayCard.pressed ? 0.06 : (dayCard.hovered ? 0.03 : 0)
                        }
                    }
                    HoverHandler { cursorShape: Qt.PointingHandCursor }
                }
                QvDropdown {
                    objectName: "slotDropdown"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    implicitHeight: 52
                    model: controller.timeSlots
                    currentIndex: controller.timeSlots.indexOf(controller.slot)
                    Accessible.name: controller.slot
                    onActivated: index => controller.setSlot(controller.timeSlots[index])
                }
            }
            QvFieldError { objectName: "dateErrorText"; text: controller.dateError }
            QvText {
                objectName: "serviceLine"
                visible: controller.serviceLine.length > 0
                width: parent.width
                text: controller.serviceLine
                color: AppColors.tealDark
                size: 13
                weight: 600
                wrapMode: Text.Wrap
            }

            SectionLabel { text: qsTr("Note (optional)").toUpperCase() }
            // Up to three lines show; a longer note scrolls inside.
            Rectangle {
                width: parent.width
                height: Math.min(Math.max(52, notes.implicitHeight), notes.topPadding + notes.bottomPadding
                                 + 3 * fontInfo.height + 4)
                objectName: "focusRing" // the note's frame shows its keyboard focus
                radius: AppTheme.fieldRadius
                color: AppColors.surface
                border.width: notes.activeFocus || controller.notesError.length > 0 ? 2 : 1
                border.color: controller.notesError.length > 0 ? AppColors.red
                            : notes.activeFocus ? AppColors.teal : AppColors.border
                FontMetrics { id: fontInfo; font: notes.font }
                Flickable {
                    id: noteScroll
                    anchors.fill: parent
                    clip: true
                    boundsBehavior: Flickable.StopAtBounds
                    TextArea.flickable: TextArea {
                        id: notes
                        objectName: "notesField"
                        leftPadding: 14
                        rightPadding: 14
                        topPadding: 14
                        bottomPadding: 14
                        wrapMode: TextEdit.Wrap
                        placeholderText: qsTr("Allergies or preferences")
                        placeholderTextColor: AppColors.textSoft
                        color: AppColors.text
                        font: AppTypography.uiSized(15, 500)
                        textFormat: TextEdit.PlainText
                        background: null
                        text: controller.notes
                        Accessible.name: qsTr("Note (optional)")
                        Accessible.description: controller.notesError
                        onTextChanged: if (controller.notes !== text) controller.notes = text
                        Keys.onTabPressed: event => {
                            nextItemInFocusChain().forceActiveFocus(Qt.TabFocusReason)
                            event.accepted = true
                        }
                    }
                }
            }

            QvFieldError { objectName: "notesErrorText"; text: controller.notesError }

            QvButton {
                objectName: "createBookingButton"
                width: parent.width
                implicitHeight: 52
                text: qsTr("Create booking")
                busy: controller.saving
                enabled: controller.canSave
                onClicked: controller.save()
            }
        }
    }
}
