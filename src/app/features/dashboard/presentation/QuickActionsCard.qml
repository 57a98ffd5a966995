import QtQuick
import Quilvane

// The four most frequent creation tasks as large tiles on navy.
QvCard {
    id: root
    objectName: "quickActions"

    required property DashboardController controller
    readonly property real tileWidth: Math.max(0, (availableWidth - 8) / 2)

    color: AppColors.navy

    Column {
        width: root.availableWidth
        spacing: 10

        QvText {
            width: parent.width
            textStyle: "sectionTitle"
            color: "#FFFFFF"
            text: qsTr("Quick actions")
        }

        Grid {
            columns: 2
            spacing: 8
            Repeater {
                model: [
                    { key: "newBooking", label: qsTr("New booking"), icon: "calendar_month", primary: true, route: "/bookings/new" },
                    { key: "addClient", label: qsTr("Add client"), icon: "person_add", primary: false, route: "/customers/new" },
                    { key: "recordPayment", label: qsTr("Record payment"), icon: "credit_card", primary: false, route: "/payments/new" },
                    { key: "createOffer", label: qsTr("Create offer"), icon: "sell", primary: false, route: "/offers/new" }
                ]
                delegate: Pressable {
                    id: tile
                    required property var modelData
                    pressedScale: 0.95
                    width: root.tileWidth
                    height: Math.max(56, button.implicitHeight)
                    HomeTap {
                        id: button
                        objectName: "action_" + tile.modelData.key
                        radius: 12
                        darkInk: true
                        fill: tile.modelData.primary ? AppColors.teal : "#243447"
                        padding: 12
                        Accessible.name: tile.modelData.label
                        onClicked: root.controller.push(tile.modelData.route)
                        contentItem: Row {
                            spacing: 8
                            Icon {
                                anchors.verticalCenter: parent.verticalCenter
                                name: tile.modelData.icon
                                size: 18
                                color: "#FFFFFF"
                            }
                            QvText {
                                anchors.verticalCenter: parent.verticalCenter
                                width: Math.max(0, button.availableWidth - 18 - 16 - 16)
                                text: tile.modelData.label
                                size: 12
                                weight: 600
                                color: "#FFFFFF"
                                wrapMode: Text.Wrap
                                maximumLineCount: 2
                                elide: Text.ElideRight
                                Accessible.ignored: true
                            }
                            Icon {
                                anchors.verticalCenter: parent.verticalCenter
                                name: "chevron_right"
                                size: 16
                                color: Qt.rgba(1, 1, 1, 0.65)
                            }
                        }
                    }
                }
            }
        }
    }
}
