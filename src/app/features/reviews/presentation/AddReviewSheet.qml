import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quilvane

// The add-review sheet: stars, the client's name, an optional comment and
// whether it shows on the public site. It finishes with true once the review
// has been created; dismissing it gives no result. Each opening is a new
// sheet, so it always starts at five stars, empty and visible.
QvBottomSheet {
    id: sheet
    objectName: "addReviewSheet"

    AddReviewController {
        id: form
        onSaved: sheet.finish(true)
    }

    readonly property alias form: form

    onOpened: nameField.forceActiveFocus()

    ColumnLayout {
        x: 20
        width: parent.width - 40
        spacing: 0

        QvText {
            objectName: "addReviewTitle"
            Layout.fillWidth: true
            text: qsTr("Add a review")
            size: 18
            weight: 700
            wrapMode: Text.Wrap
        }
        QvText {
            Layout.fillWidth: true
            Layout.topMargin: 4
            text: qsTr("Share feedback from a client visit")
            color: AppColors.textMuted
            wrapMode: Text.Wrap
        }

        QvText {
            Layout.topMargin: 18
            text: qsTr("Rating")
            weight: 600
        }
        Row {
            id: stars
            objectName: "addReviewStars"
            Layout.topMargin: 4
            Layout.leftMargin: -8
            Repeater {
                model: 5
                delegate: QvIconButton {
                    required property int index
                    readonly property int stars: index + 1
                    objectName: "addReviewStar" + stars
                    width: 44
                    height: 44
                    iconName: stars <= form.rating ? "star" : "star_outline"
                    iconColor: AppColors.orange
                    iconSize: 28
                    checkable: false
                    Accessible.name: qsTr("Rating") + " " + stars
                    Accessible.checkable: true
                    Accessible.checked: stars === form.rating
                    onClicked: form.rating = stars
                    Keys.onReturnPressed: form.rating = stars
                    Keys.onEnterPressed: form.rating = stars
                }
            }
        }

        QvText {
            Layout.topMargin: 14
            text: qsTr("Customer name")
            weight: 600
        }
        QvTextField {
            id: nameField
            objectName: "addReviewName"
            Layout.fillWidth: true
            Layout.topMargin: 6
            placeholderText: qsTr("e.g. first name and last initial")
            Accessible.name: qsTr("Customer name")
            text: form.name
            onTextEdited: form.name = text
            onAccepted: commentField.forceActiveFocus()
        }

        QvText {
            Layout.topMargin: 14
            text: qsTr("Comment")
            weight: 600
        }
        // Up to three lines show; more scroll.
        ScrollView {
            id: commentBox
            Layout.fillWidth: true
            Layout.topMargin: 6
            Layout.preferredHeight: Math.min(commentField.implicitHeight,
                                             commentField.topPadding + commentField.bottomPadding
                                             + 3 * fontMetrics.lineSpacing)
            Layout.minimumHeight: 48
            FontMetrics {
                id: fontMetrics
                font: commentField.font
            }
            TextArea {
                id: commentField
                objectName: "addReviewComment"
                placeholderText: qsTr("Optional")
                Accessible.name: qsTr("Comment")
                text: form.comment
                onTextChanged: if (text !== form.comment) form.comment = text
                wrapMode: TextEdit.Wrap
                font: AppTypography.uiSized(15, 500)
                color: AppColors.text
                placeholderTextColor: AppColors.textSoft
                selectionColor: AppColors.isDark ? "#4D2DD4BF" : "#3314B8A6"
                leftPadding: 14
                rightPadding: 14
                topPadding: 13
                bottomPadding: 13
                KeyNavigation.priority: KeyNavigation.BeforeItem
                KeyNavigation.tab: visibleSwitch
                background: Rectangle {
                    radius: AppTheme.fieldRadius
                    color: AppColors.surface
                    border.width: commentField.activeFocus ? 2 : 1
                    border.color: commentField.activeFocus ? AppColors.teal
                                : commentField.hovered ? AppColors.textSoft : AppColors.border
                }
            }
        }

        QvSwitch {
            id: visibleSwitch
            objectName: "addReviewVisible"
            Layout.fillWidth: true
            Layout.topMargin: 14
            text: qsTr("Visible on site")
            checked: form.visibleOnSite
            onToggled: form.visibleOnSite = checked
            Accessible.name: text
        }

        QvButton {
            objectName: "addReviewSubmit"
            Layout.fillWidth: true
            Layout.topMargin: 18
            Layout.preferredHeight: 50
            Layout.bottomMargin: 20
            text: form.saving ? "" : qsTr("Add review")
            Accessible.name: qsTr("Add review")
            enabled: form.canSave || form.saving
            busy: form.saving
            onClicked: form.save()
        }
    }
}
