import QtQuick
import Quilvane

// Shown for a path that the route table does not know.
Rectangle {
    id: screen

    property string path

    color: AppColors.background

    QvAppBar {
        id: bar
        anchors.left: parent.left
        anchors.right: parent.right
        showBack: AppRouter.canPop
        onBackRequested: AppRouter.pop()
    }

    Column {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: bar.height / 2
        width: Math.max(0, Math.min(parent.width - 48, 480))
        spacing: 12

        Icon {
            anchors.horizontalCenter: parent.horizontalCenter
            name: "explore_off"
            size: 48
            color: AppColors.textSoft
        }
        QvText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: qsTr("Page not found")
            textStyle: "titleLarge"
        }
        QvText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WrapAnywhere
            text: screen.path
            textStyle: "bodyMedium"
            color: AppColors.textMuted
        }
        QvButton {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("Go to Home")
            onClicked: AppRouter.go("/home")
        }
    }
}
