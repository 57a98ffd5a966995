import QtQuick
import QtQuick.Layouts
import Quilvane

// The owner's menu: name and e-mail as they were when it opened, then
// Settings, Switch branch and Sign out. Each closes the sheet first.
QvBottomSheet {
    id: sheet
    objectName: "profileMenu"

    required property DashboardController controller
    property string ownerName: ""
    property string email: ""

    function openWith() {
        ownerName = controller.header.ownerName
        email = controller.header.email
        open()
    }

    onOpened: {
        const first = actions.itemAt(0)
        if (first)
            first.forceActiveFocus(Qt.TabFocusReason)
    }
    onFinished: result => {
        if (result === "settings")
            controller.push("/settings")
        else if (result === "branch")
            controller.openBranchSwitcher()
        else if (result === "signOut")
            controller.signOut.run()
    }

    Column {
        x: 20
        width: parent.width - 40
        spacing: 2
        bottomPadding: 14
        QvText {
            objectName: "profileName"
            width: parent.width
            textStyle: "sectionTitle"
            text: sheet.ownerName
            elide: Text.ElideRight
        }
        QvText {
            objectName: "profileEmail"
            width: parent.width
            text: sheet.email
            size: 12.5
            color: AppColors.textMuted
            elide: Text.ElideRight
        }
    }

    Column {
        x: 16
        width: parent.width - 32
        spacing: 8
        Repeater {
            id: actions
            model: [
                { key: "settings", label: qsTr("Settings"), icon: "settings", destructive: false },
                { key: "branch", label: qsTr("Switch branch"), icon: "storefront", destructive: false },
                { key: "signOut", label: qsTr("Sign out"), icon: "logout", destructive: true }
            ]
            delegate: HomeTap {
                id: action
                required property var modelData
                objectName: "profile_" + modelData.key
                width: parent ? parent.width : 0
                implicitHeight: 52
                radius: 12
                fill: AppColors.background
                Accessible.name: modelData.label
                onClicked: sheet.finish(modelData.key)
                contentItem: RowLayout {
                    spacing: 12
                    Item { Layout.preferredWidth: 2 }
                    Icon {
                        name: action.modelData.icon
                        size: 20
                        color: action.modelData.destructive ? AppColors.red : AppColors.text
                    }
                    QvText {
                        Layout.fillWidth: true
                        text: action.modelData.label
                        size: 14.5
                        weight: 600
                        color: action.modelData.destructive ? AppColors.red : AppColors.text
                        Accessible.ignored: true
                    }
                }
            }
        }
    }
}
