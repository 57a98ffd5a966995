import QtQuick
import QtQuick.Layouts
import Quilvane

// The app bar of a screen: surface colour, no shadow, the title in the
// section-title style, an optional back button and actions at the end
// (children go into the action row).
Rectangle {
    id: root

    property string title
    property bool showBack: false
    property bool divider: false
    default property alias actions: actionRow.data
    signal backRequested()

    implicitHeight: 60
    color: AppColors.surface

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: root.showBack ? 8 : 20
        anchors.rightMargin: 12
        spacing: 4
        QvIconButton {
            objectName: "appBarBack"
            visible: root.showBack
            iconName: "arrow_back"
            iconColor: AppColors.text
            Accessible.name: qsTr("Back")
            onClicked: root.backRequested()
        }
        QvText {
            text: root.title
            textStyle: "sectionTitle"
            elide: Text.ElideRight
            Layout.fillWidth: true
            Layout.leftMargin: root.showBack ? 4 : 0
        }
        RowLayout {
            id: actionRow
            spacing: 4
        }
    }
    QvDivider {
        visible: root.divider
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
    }
}
