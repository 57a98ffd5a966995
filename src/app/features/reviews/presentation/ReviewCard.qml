import QtQuick
import QtQuick.Layouts
import Quilvane

// One review: who and how many stars (with a "Hidden" pill when it is not on
// the public site), the comment, when, and the Show / Hide and Delete actions.
QvCard {
    id: card
    objectName: "reviewCard"

    property string reviewId
    property string clientName
    property string ratingText
    property string comment
    property bool isVisible: true
    property string createdLabel
    property bool toggling: false

    signal toggleRequested()
    signal deleteRequested()

    Accessible.name: clientName + ", " + ratingText

    Column {
        width: parent.width
        spacing: 6

        RowLayout {
            width: parent.width
            spacing: 8
            QvText {
                objectName: "reviewClientName"
                Layout.maximumWidth: Math.max(0, parent.width - rating.implicitWidth
                                                 - (hiddenPill.visible ? hiddenPill.implicitWidth + 8 : 0) - 16)
                text: card.clientName
                weight: 700
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            Rectangle {
                id: hiddenPill
                objectName: "reviewHiddenPill"
                visible: !card.isVisible
                implicitWidth: pillText.implicitWidth + 16
                implicitHeight: pillText.implicitHeight + 6
                radius: height / 2
                color: AppColors.border
                QvText {
                    id: pillText
                    anchors.centerIn: parent
                    text: qsTr("Hidden")
                    size: 11
                    weight: 600
                    color: AppColors.textMuted
                }
            }
            Item {
                Layout.fillWidth: true
            }
            QvText {
                id: rating
                objectName: "reviewRating"
                text: card.ratingText
                weight: 700
                color: AppColors.orange
            }
        }

        QvText {
            objectName: "reviewComment"
            visible: card.comment.length > 0
            width: parent.width
            text: card.comment
            color: AppColors.textMuted
            wrapMode: Text.Wrap
        }

        QvText {
            objectName: "reviewCreated"
            text: card.createdLabel
            size: 12
            color: AppColors.textSoft
        }

        Row {
            anchors.right: parent.right
            spacing: 4
            QvButton {
                objectName: "reviewToggle_" + card.reviewId
                variant: "text"
                height: 40
                text: card.isVisible ? qsTr("Hide") : qsTr("Show")
                busy: card.toggling
                Accessible.description: card.clientName
                onClicked: card.toggleRequested()
            }
            QvButton {
                objectName: "reviewDelete_" + card.reviewId
                variant: "text"
                destructive: true
                height: 40
                text: qsTr("Delete")
                Accessible.description: card.clientName
                onClicked: card.deleteRequested()
            }
        }
    }
}
