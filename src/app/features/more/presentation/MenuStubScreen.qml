import QtQuick
import Quilvane

// A menu entry that has no screen of its own yet (route "/more/item"). Built
// from the entry handed to the route (label, subtitle, icon), or from the
// route's fallbacks when none was given.
Rectangle {
    id: screen

    // A MoreMenuItem, or a map with label, subtitle and icon; may be undefined.
    property var item

    readonly property string title: _field("label") || qsTr("Menu")
    readonly property string subtitle: _field("subtitle")
    readonly property string icon: _field("icon") || "menu"

    function _field(name) {
        const value = item ? item[name] : undefined
        return value === undefined || value === null ? "" : String(value)
    }

    color: AppColors.background

    QvAppBar {
        id: bar
        anchors.left: parent.left
        anchors.right: parent.right
        title: screen.title
        showBack: AppRouter.canPop
        onBackRequested: AppRouter.pop()
    }

    Column {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: bar.height / 2
        width: Math.max(0, Math.min(parent.width - 48, 420))
        spacing: 16

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 72
            height: 72
            radius: 22
            color: AppColors.tealSoft

            Icon {
                anchors.centerIn: parent
                name: screen.icon
                size: 34
                color: AppColors.tealDark
            }
        }
        BalancedText {
            objectName: "menuStubTitle"
            anchors.horizontalCenter: parent.horizontalCenter
            text: screen.title
            textStyle: "brandName"
        }
        // The entry's own subtitle, or the coming-soon line when it has none.
        BalancedText {
            objectName: "menuStubSubtitle"
            anchors.horizontalCenter: parent.horizontalCenter
            text: screen.subtitle || qsTr("This section is coming soon — check back shortly.")
            color: AppColors.textMuted
        }
    }
}
