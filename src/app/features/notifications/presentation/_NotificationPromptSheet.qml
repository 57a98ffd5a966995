import QtQuick
import Quilvane

// The invitation to turn notifications on. finished(true) for "Turn on
// notifications"; "Not now", a drag down, Escape or a tap outside give
// finished(false) or finished(undefined), both a refusal.
QvBottomSheet {
    id: sheet
    objectName: "notificationPromptSheet"

    Item {
        width: parent.width
        height: column.implicitHeight

        Column {
            id: column
            x: 24
            width: Math.max(0, parent.width - 48)
            spacing: 0

            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 56
                height: 56
                radius: 16
                color: AppColors.tealSoft
                Icon {
                    anchors.centerIn: parent
                    name: "notifications_active"
                    size: 28
                    color: AppColors.tealDark
                }
            }
            Item { width: 1; height: 18 }
            BalancedText {
                anchors.horizontalCenter: parent.horizontalCenter
                availableWidth: column.width
                text: qsTr("Know the moment someone books")
                textStyle: "display"
                size: 22
            }
            Item { width: 1; height: 10 }
            BalancedText {
                anchors.horizontalCenter: parent.horizontalCenter
                availableWidth: column.width
                text: qsTr("Get a notification for new online bookings, cancellations and messages from clients. You can change this anytime in Settings.")
                size: 14
                color: AppColors.textMuted
            }
            Item { width: 1; height: 24 }
            QvButton {
                objectName: "notificationPromptAccept"
                width: parent.width
                text: qsTr("Turn on notifications")
                onClicked: sheet.finish(true)
            }
            Item { width: 1; height: 6 }
            QvButton {
                objectName: "notificationPromptDecline"
                anchors.horizontalCenter: parent.horizontalCenter
                variant: "text"
                text: qsTr("Not now")
                onClicked: sheet.finish(false)
            }
        }
    }
}
