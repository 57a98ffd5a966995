import QtQuick
import Quilvane

// Stands in for a screen that is not part of the application yet: it names
// the route and its screen, and offers the way back.
Rectangle {
    id: screen

    property string screenName
    property string routePath

    color: AppColors.background

    QvAppBar {
        id: bar
        anchors.left: parent.left
        anchors.right: parent.right
        title: screen.screenName
        showBack: AppRouter.canPop
        divider: true
        onBackRequested: AppRouter.pop()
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
