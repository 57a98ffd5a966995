import QtQuick
import QtQuick.Layouts
import Quilvane

// This month's new customers: their avatars, the count, and the change
// against last month.
QvCard {
    id: root
    objectName: "newCustomers"

    required property DashboardController controller

    Accessible.name: qsTr("New customers") + ", " + controller.newCustomers.text
    tapAction: () => controller.go("/customers")

    Column {
        width: root.availableWidth
        spacing: 12

        QvSectionHeader {
            title: qsTr("New customers")
            actionLabel: qsTr("View all")
            action: () => root.controller.go("/customers")
        }

        RowLayout {
            width: parent.width
            spacing: 8

            Item {
                id: avatars
                objectName: "newCustomersAvatars"
                readonly property int count: root.controller.recentCustomers.count + (root.controller.newCustomers.more > 0 ? 1 : 0)
                visible: root.controller.recentCustomers.count > 0
                implicitWidth: count > 0 ? 36 + (count - 1) * 22 : 0
                implicitHeight: 36
                Repeater {
                    model: root.controller.recentCustomers
                    // A 32 avatar in a 2 px ring of the card's surface.
                    delegate: QvAvatar {
                        required property int index
                        required initials
                        required color
                        x: index * 22
                        width: 36
                        height: 36
                        radius: 18
                        border.width: 2
                        border.color: AppColors.surface
                        size: 32
                    }
                }
                // "+n" after the avatars, made only when there are more.
                OnDemand {
                    target: avatars
                    active: root.controller.newCustomers.more > 0
                    component: Rectangle {
                        objectName: "newCustomersMore"
                        x: root.controller.recentCustomers.count * 22
                        width: 36
                        height: 36
                        radius: 18
                        color: AppColors.surface
                        Rectangle {
                            anchors.centerIn: parent
                            width: 32
                            height: 32
                            radius: 16
                            color: AppColors.background
                            border.width: 1
                            border.color: AppColors.border
                            QvText {
                                anchors.centerIn: parent
                                text: "+" + root.controller.newCustomers.more
                                size: 11
                                weight: 700
                                color: AppColors.textMuted
                            }
                        }
                    }
                }
            }
            QvText {
                objectName: "newCustomersText"
                Layout.fillWidth: true
                text: root.controller.newCustomers.text
                size: 13.5
                weight: 600
                color: root.controller.newCustomers.muted ? AppColors.textMuted : AppColors.text
                wrapMode: Text.WordWrap
            }
            Rectangle {
                objectName: "newCustomersPill"
                visible: root.controller.newCustomers.pill.length > 0
                implicitWidth: pill.implicitWidth + 16
                implicitHeight: pill.implicitHeight + 6
                radius: height / 2
                color: root.controller.newCustomers.pillNegative ? AppColors.redSoft : AppColors.greenSoft
                QvText {
                    id: pill
                    anchors.centerIn: parent
                    text: root.controller.newCustomers.pill
                    size: 12
                    weight: 700
                    color: root.controller.newCustomers.pillNegative ? AppColors.red : AppColors.green
                }
            }
        }
    }
}
