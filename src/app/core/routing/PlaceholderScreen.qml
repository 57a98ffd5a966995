import QtQuick
import Quilvane

// Stands in for a screen that is not part of the application yet: it names
// the route and its screen, and offers the way back. Home's stand-in also
// offers the two ways out that the finished home screen's header has into
// screens that exist: the notifications bell and "Sign out".
Rectangle {
    id: screen

    property string screenName
    property string routePath

    color: AppColors.background

    readonly property bool _home: screen.routePath === "/home"

    SignOutAction { id: signOut }

    QvAppBar {
        id: bar
        anchors.left: parent.left
        anchors.right: parent.right
        title: screen.screenName
        showBack: AppRouter.canPop
        divider: true
        onBackRequested: AppRouter.pop()

        QvIconButton {
            objectName: "placeholderNotifications"
            visible: screen._home
            iconName: "notifications_none"
            Accessible.name: qsTr("Notifications")
            onClicked: AppRouter.push("/notifications")
        }
        QvButton {
            objectName: "placeholderSignOut"
            visible: screen._home
            variant: "text"
            destructive: true
            busy: signOut.running
            text: qsTr("Sign out")
            onClicked: signOut.run()
        }
    }

    Column {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: bar.height / 2
        width: Math.max(0, Math.min(parent.width - 48, 480))
        spacing: 8

        QvText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: screen.screenName
            textStyle: "titleLarge"
        }
        QvText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WrapAnywhere
            text: screen.routePath
            textStyle: "bodyMedium"
            color: AppColors.textMuted
        }
    }
}
