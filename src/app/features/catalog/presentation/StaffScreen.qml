import QtQuick
import Quilvane

// "/staff": the branch's team with today's bookings, read-only. Not narrowed
// to the width frame: on a wide window the rows span the whole width.
Rectangle {
    id: screen
    objectName: "staffScreen"
    color: AppColors.background

    readonly property alias controller: controller

    StaffController {
        id: controller
    }

    QvAppBar {
        id: appBar
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        title: qsTr("Staff")
        showBack: AppRouter.canPop
        onBackRequested: AppRouter.pop()
    }

    RecordListBody {
        id: body
        name: "staff"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: appBar.bottom
        anchors.bottom: parent.bottom
        watcher: controller.staff
        errorTitle: qsTr("Could not load staff")

        QvText {
            objectName: "staffEmpty"
            visible: controller.staff.state === ProviderWatcher.Empty
            width: body.contentWidth
            topPadding: 68
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: qsTr("No staff yet")
            color: AppColors.textMuted
        }

        Repeater {
            model: controller.rows
            delegate: QvCard {
                id: card
                required property string key
                required property string name
                required property string position
                required property string initials
                required property color avatarColor
                required property string todayLabel
                objectName: "staffCard_" + key
                width: body.contentWidth
                Accessible.name: name + ", " + position + ", " + todayLabel

                Row {
                    width: card.availableWidth
                    spacing: 14
                    QvAvatar {
                        id: avatar
                        objectName: "staffAvatar"
                        anchors.verticalCenter: parent.verticalCenter
                        size: 48
                        initials: card.initials
                        color: card.avatarColor
                    }
                    Column {
                        anchors.verticalCenter: parent.verticalCenter
                        width: Math.max(0, parent.width - avatar.width - chevron.width - 2 * parent.spacing)
                        spacing: 2
                        QvText {
                            width: parent.width
                            text: card.name
                            weight: 700
                            wrapMode: Text.Wrap
                        }
                        QvText {
                            width: parent.width
                            text: card.position
                            color: AppColors.textMuted
                            size: 13
                            wrapMode: Text.Wrap
                        }
                        QvText {
                            objectName: "staffToday"
                            width: parent.width
                            topPadding: 2
                            text: card.todayLabel
                            color: AppColors.tealDark
                            size: 13
                            weight: 600
                        }
                    }
                    Icon {
                        id: chevron
                        anchors.verticalCenter: parent.verticalCenter
                        name: "chevron_right"
                        color: AppColors.textSoft
                    }
                }
            }
        }
    }
}
