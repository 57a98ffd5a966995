import QtQuick
import QtQuick.Layouts
import Quilvane

// One inquiry: an unread dot, the sender and when, the e-mail address, the
// message, and "Mark read" or "Mark unread".
QvCard {
    id: card
    objectName: "inquiryCard"

    property string inquiryId
    property string name
    property string email
    property string message
    property bool isRead: false
    property string createdLabel
    property bool toggling: false

    signal toggleRequested()

    Accessible.name: name

    Column {
        width: parent.width
        spacing: 6

        RowLayout {
            width: parent.width
            spacing: 8
            Rectangle {
                objectName: "inquiryUnreadDot"
                visible: !card.isRead
                Layout.alignment: Qt.AlignTop
                Layout.topMargin: (senderName.implicitHeight - height) / 2
                width: 8
                height: 8
                radius: 4
                color: AppColors.teal
            }
            QvText {
                id: senderName
                objectName: "inquiryName"
                Layout.fillWidth: true
                text: card.name
                weight: 700
                wrapMode: Text.Wrap
            }
            QvText {
                objectName: "inquiryCreated"
                Layout.alignment: Qt.AlignTop
                text: card.createdLabel
                size: 12
                color: AppColors.textSoft
            }
        }

        QvText {
            objectName: "inquiryEmail"
            visible: card.email.length > 0
            width: parent.width
            text: card.email
            color: AppColors.textMuted
            elide: Text.ElideRight
        }

        QvText {
            objectName: "inquiryMessage"
            width: parent.width
            text: card.message
            wrapMode: Text.Wrap
        }

        QvButton {
            objectName: "inquiryToggle_" + card.inquiryId
            anchors.right: parent.right
            variant: "text"
            height: 40
            text: card.isRead ? qsTr("Mark unread") : qsTr("Mark read")
            busy: card.toggling
            Accessible.description: card.name
            onClicked: card.toggleRequested()
        }
    }
}
