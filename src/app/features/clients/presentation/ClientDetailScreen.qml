import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quilvane

// "/customers/:id": one client's profile, read only, and the way to book them.
Rectangle {
    id: screen
    objectName: "clientDetailScreen"
    color: AppColors.background

    // The path's id.
    property string clientId

    readonly property alias controller: controller

    ClientDetailController {
        id: controller
        clientId: screen.clientId
    }

    Keys.onEscapePressed: controller.back()

    component Stat: Column {
        property string value
        property string label
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        spacing: 2
        QvText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: parent.value
            textStyle: "display"
            size: 18
            weight: 700
            elide: Text.ElideRight
        }
        QvText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: parent.label
            size: 11.5
            weight: 600
            color: AppColors.textMuted
            elide: Text.ElideRight
        }
    }

    component ContactRow: Row {
        property string iconName
        property string text
        width: parent ? parent.width : 0
        spacing: 12
        topPadding: 10
        bottomPadding: 10
        Icon {
            name: parent.iconName
            size: 18
            color: AppColors.tealDark
        }
        QvText {
            width: parent.width - 30
            text: parent.text
            size: 14
            weight: 600
            wrapMode: Text.Wrap
        }
    }

    QvAppBar {
        id: appBar
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        title: qsTr("Client")
        showBack: true
        onBackRequested: controller.back()
    }

    Item {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: appBar.bottom
        anchors.bottom: parent.bottom
        clip: true

        QvSkeletonList {
            objectName: "clientDetailSkeleton"
            anchors.fill: parent
            visible: controller.client.state === ProviderWatcher.Loading
        }

        Column {
            objectName: "clientDetailError"
            visible: controller.client.state === ProviderWatcher.Error
            anchors.centerIn: parent
            width: Math.min(parent.width - 48, 420)
            spacing: 12
            QvText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: qsTr("Could not load client")
                weight: 700
            }
            QvButton {
                objectName: "clientDetailRetry"
                anchors.horizontalCenter: parent.horizontalCenter
                variant: "text"
                text: qsTr("Retry")
                onClicked: controller.client.retry()
            }
        }

        Flickable {
            objectName: "clientDetailContent"
            anchors.fill: parent
            visible: controller.client.state === ProviderWatcher.Content
                     || controller.client.state === ProviderWatcher.Empty
            contentWidth: width
            contentHeight: content.implicitHeight + 32
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

            Column {
                id: content
                x: 16
                y: 16
                width: parent.width - 32
                spacing: 16

                QvCard {
                    width: parent.width
                    padding: 20

                    Column {
                        width: parent.width
                        spacing: 10

                        QvAvatar {
                            anchors.horizontalCenter: parent.horizontalCenter
                            size: 72
                            initials: controller.initials
                            color: controller.color
                        }
                        BalancedText {
                            objectName: "clientDetailName"
                            width: parent.width
                            text: controller.name
                            textStyle: "brandName"
                        }
                        QvText {
                            objectName: "clientDetailTag"
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: controller.tagLabel
                            weight: 700
                            color: AppColors.tealDark
                        }
                        Item { width: 1; height: 4 }
                        RowLayout {
                            width: parent.width
                            spacing: 8
                            Stat { objectName: "clientDetailVisits"; value: controller.visits; label: qsTr("Visits") }
                            Stat { objectName: "clientDetailSpent"; value: controller.spent; label: qsTr("Spent") }
                            Stat { objectName: "clientDetailLastVisit"; value: controller.lastVisit; label: qsTr("Last visit") }
                        }
                    }
                }

                QvCard {
                    width: parent.width
                    topPadding: 6
                    bottomPadding: 6

                    Column {
                        width: parent.width
                        ContactRow { objectName: "clientDetailPhone"; iconName: "phone"; text: controller.phone }
                        QvDivider { width: parent.width }
                        ContactRow { objectName: "clientDetailEmail"; iconName: "mail"; text: controller.email }
                        QvDivider { width: parent.width; visible: controller.hasNotes }
                        ContactRow {
                            objectName: "clientDetailNotes"
                            visible: controller.hasNotes
                            iconName: "sticky_note_2"
                            text: controller.notes
                        }
                    }
                }

                QvButton {
                    objectName: "bookAppointmentButton"
                    width: parent.width
                    implicitHeight: 48
                    iconName: "event"
                    text: qsTr("Book appointment")
                    onClicked: controller.bookAppointment()
                }
            }
        }
    }
}
