import QtQuick
import QtQuick.Layouts
import Quilvane

// The dashboard's header: the business and branch (tap: the branch
// switcher), the bell with its unread dot, and the owner's button (tap: the
// profile menu). The second line shows the long branch name from a window
// 400 wide, else the short one.
Rectangle {
    id: root

    required property DashboardController controller
    signal profileRequested()

    color: AppColors.surface
    implicitHeight: row.implicitHeight + 20

    readonly property bool _wideWindow: Window.window ? Window.window.width >= 400 : true

    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 1
        color: AppColors.border
    }

    RowLayout {
        id: row
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        anchors.leftMargin: 16
        anchors.rightMargin: 12
        spacing: 8

        HomeTap {
            id: business
            objectName: "dashboardBusiness"
            Layout.fillWidth: true
            Layout.minimumWidth: 0
            Accessible.name: root.controller.header.brand + ", "
                             + (root._wideWindow ? root.controller.header.branch : root.controller.header.branchShort)
            onClicked: root.controller.openBranchSwitcher()

            contentItem: RowLayout {
                spacing: 10
                QvBrandMark { size: 40 }
                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.minimumWidth: 0
                    spacing: 1
                    RowLayout {
                        Layout.fillWidth: true
                        spacing: 2
                        QvText {
                            objectName: "dashboardBrand"
                            // Whole pixels: the layout rounds a width down,
                            // and a name a fraction too narrow is elided.
                            Layout.fillWidth: true
                            Layout.preferredWidth: Math.ceil(implicitWidth)
                            Layout.maximumWidth: Math.ceil(implicitWidth)
                            Layout.minimumWidth: 0
                            textStyle: "brandName"
                            text: root.controller.header.brand
                            elide: Text.ElideRight
                            maximumLineCount: 1
                        }
                        Icon { name: "keyboard_arrow_down"; size: 18; color: AppColors.textMuted }
                        Item { Layout.fillWidth: true }
                    }
                    QvText {
                        objectName: "dashboardBranch"
                        Layout.fillWidth: true
                        Layout.minimumWidth: 0
                        text: root._wideWindow ? root.controller.header.branch : root.controller.header.branchShort
                        size: 11.5
                        color: AppColors.textMuted
                        elide: Text.ElideRight
                        maximumLineCount: 1
                    }
                }
            }
        }

        HomeTap {
            objectName: "dashboardBell"
            implicitWidth: 44
            implicitHeight: 44
            Accessible.name: qsTr("Notifications")
            onClicked: root.controller.push("/notifications")
            // The bell is the content (22 square in the middle), the unread
            // dot its child.
            padding: 11
            contentItem: Icon {
                id: bell
                name: "notifications_none"
                outlined: true
                size: 22
                color: AppColors.text

                HeartbeatDot {
                    objectName: "dashboardUnreadDot"
                    visible: root.controller.hasUnread
                    color: AppColors.red
                    size: 8
                    period: 1800
                    // Over the bell's top right corner.
                    x: bell.width - 6 - (width - 8) / 2
                    y: -2 - (height - 8) / 2
                }
            }
        }

        HomeTap {
            objectName: "dashboardOwner"
            implicitHeight: 44
            implicitWidth: ownerRow.implicitWidth + 12
            Accessible.name: root.controller.header.ownerName
            onClicked: root.profileRequested()
            contentItem: Item {
                Row {
                    id: ownerRow
                    anchors.centerIn: parent
                    spacing: 2
                    QvAvatar {
                        anchors.verticalCenter: parent.verticalCenter
                        size: 30
                        color: AppColors.navy
                        initials: root.controller.header.initials
                    }
                    Icon {
                        anchors.verticalCenter: parent.verticalCenter
                        name: "keyboard_arrow_down"
                        size: 18
                        color: AppColors.textMuted
                    }
                }
            }
        }
    }
}
