import QtQuick
import QtQuick.Controls.Basic
import Quilvane

// The language picker: English, Greek and Albanian under their own names,
// each with its name in the interface language, the current one checked.
// Its texts and the check mark are taken once, when it opens, so they stay
// as they were while the interface switches underneath. A tap on a row
// chooses that language (also the current one); closing it otherwise
// chooses nothing. `done` follows once the sheet has closed and a chosen
// language has been stored. From the keyboard: the current language's row
// has the focus when it opens, Tab or the arrows move between rows, Enter or
// Space chooses, Escape closes.
QvBottomSheet {
    id: sheet
    objectName: "languagePicker"

    onOpened: {
        const row = rowRepeater.itemAt(Math.max(0, sheet.rows.findIndex(r => r.code === sheet.currentCode)))
        if (row)
            row.forceActiveFocus(Qt.TabFocusReason)
    }

    property string currentCode: ""
    property string titleText: ""
    property var rows: []

    signal done(var chosenCode)

    function prepare() {
        currentCode = AppLocale.code
        titleText = qsTr("Choose language")
        // Evaluated once: plain values, not bindings.
        rows = [
            { code: "en", title: AppLocale.nativeLabel("en"), subtitle: qsTr("English") },
            { code: "el", title: AppLocale.nativeLabel("el"), subtitle: qsTr("Greek") },
            { code: "sq", title: AppLocale.nativeLabel("sq"), subtitle: qsTr("Albanian") }
        ]
    }

    onFinished: result => {
        if (result === undefined || result === null) {
            done(undefined)
            return
        }
        choice.pendingCode = result
        choice.choose(result)
    }

    LanguageChoice {
        id: choice
        property string pendingCode: ""
        onStored: sheet.done(pendingCode)
    }

    QvText {
        objectName: "languagePickerTitle"
        x: 20
        width: parent.width - 40
        text: sheet.titleText
        textStyle: "ui"
        size: 16
        weight: 700
        bottomPadding: 8
        elide: Text.ElideRight
    }

    Repeater {
        id: rowRepeater
        model: sheet.rows
        delegate: ItemDelegate {
            id: row
            required property var modelData
            required property int index
            objectName: "languageRow_" + modelData.code
            readonly property bool current: modelData.code === sheet.currentCode
            width: parent ? parent.width : 0
            height: Math.max(56, label.implicitHeight + 16)
            leftPadding: 20
            rightPadding: 20
            hoverEnabled: true
            focusPolicy: Qt.StrongFocus
            // The language's own name, then its name in the interface language.
            Accessible.name: modelData.title + ", " + modelData.subtitle
            Accessible.checkable: true
            Accessible.checked: current
            Keys.onUpPressed: event => row._moveFocus(-1, event)
            Keys.onDownPressed: event => row._moveFocus(1, event)

            function _moveFocus(step, event) {
                const next = rowRepeater.itemAt(row.index + step)
                if (next) {
                    next.forceActiveFocus(Qt.TabFocusReason)
                    event.accepted = true
                }
            }

            background: Rectangle {
                color: row.pressed ? Qt.rgba(AppColors.teal.r, AppColors.teal.g, AppColors.teal.b, 0.12)
                     : row.hovered ? Qt.rgba(AppColors.teal.r, AppColors.teal.g, AppColors.teal.b, 0.06) : "transparent"
                // Keyboard focus ring.
                Rectangle {
                    objectName: "focusRing"
                    anchors.fill: parent
                    anchors.leftMargin: 8
                    anchors.rightMargin: 8
                    radius: 10
                    color: "transparent"
                    border.width: 2
                    border.color: AppColors.teal
                    visible: row.visualFocus
                }
            }
            contentItem: Item {
                Column {
                    id: label
                    anchors.left: parent.left
                    anchors.right: check.left
                    anchors.rightMargin: 12
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 2
                    QvText {
                        objectName: "languageRowTitle"
                        Accessible.ignored: true
                        width: parent.width
                        text: row.modelData.title
                        size: 15
                        weight: 600
                        elide: Text.ElideRight
                    }
                    QvText {
                        objectName: "languageRowSubtitle"
                        Accessible.ignored: true
                        width: parent.width
                        text: row.modelData.subtitle
                        size: 12
                        color: AppColors.textMuted
                        elide: Text.ElideRight
                    }
                }
                Icon {
                    id: check
                    objectName: "languageRowCheck"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    name: "check"
                    size: 22
                    color: AppColors.teal
                    visible: row.current
                }
            }
            onClicked: sheet.finish(modelData.code)
        }
    }
}
