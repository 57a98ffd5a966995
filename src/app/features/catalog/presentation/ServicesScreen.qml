import QtQuick
import QtQuick.Controls.Basic
import Quilvane

// "/services": the branch's service catalogue, read-only. The chips filter
// the list by category; the row of chips stays in place while the list
// scrolls and is not part of what pulls to refresh.
Rectangle {
    id: screen
    objectName: "servicesScreen"
    color: AppColors.background

    readonly property alias controller: controller

    ServicesController {
        id: controller
    }

    QvAppBar {
        id: appBar
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        title: qsTr("Services")
        showBack: AppRouter.canPop
        onBackRequested: AppRouter.pop()
    }

    readonly property bool showsList: controller.services.state === ProviderWatcher.Content
                                      || controller.services.state === ProviderWatcher.Empty

    ListView {
        id: chipRow
        objectName: "servicesChips"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: appBar.bottom
        height: screen.showsList ? 56 : 0
        visible: screen.showsList
        orientation: ListView.Horizontal
        SidewaysWheel.enabled: true
        spacing: 8
        leftMargin: 16
        rightMargin: 16
        topMargin: 0
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        activeFocusOnTab: false
        model: controller.chips
        Accessible.role: Accessible.List
        Accessible.name: qsTr("Services")
        delegate: Item {
            id: chipSlot
            required property int index
            required property string key
            required property string label
            required property bool selected
            width: chip.implicitWidth
            height: chipRow.height
            CategoryChip {
                id: chip
                objectName: "serviceChip_" + chipSlot.key
                anchors.verticalCenter: parent.verticalCenter
                text: chipSlot.label
                selected: chipSlot.selected
                onActiveFocusChanged: if (activeFocus) chipRow.positionViewAtIndex(chipSlot.index, ListView.Contain)
                onClicked: controller.choose(chipSlot.key)
            }
        }
    }

    RecordListBody {
        id: body
        name: "services"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: chipRow.bottom
        anchors.bottom: parent.bottom
        watcher: controller.services
        errorTitle: qsTr("Could not load services")

        QvText {
            objectName: "servicesEmpty"
            visible: controller.services.state === ProviderWatcher.Empty
            width: body.contentWidth
            topPadding: 68
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: qsTr("No services yet")
            color: AppColors.textMuted
        }

        Repeater {
            model: controller.rows
            delegate: QvCard {
                id: card
                required property string key
                required property string name
                required property string detail
                required property string price
                required property string colorName
                readonly property color tint: AppColors[colorName] || AppColors.textMuted
                objectName: "serviceCard_" + key
                width: body.contentWidth
                Accessible.name: name + ", " + detail + ", " + price

                Row {
                    width: card.availableWidth
                    spacing: 14
                    IconTile {
                        id: tile
                        anchors.verticalCenter: parent.verticalCenter
                        color: Qt.rgba(card.tint.r, card.tint.g, card.tint.b, 0.12)
                        iconName: "content_cut"
                        iconColor: card.tint
                    }
                    Column {
                        anchors.verticalCenter: parent.verticalCenter
                        width: Math.max(0, parent.width - tile.width - priceText.width - 2 * parent.spacing)
                        spacing: 3
                        QvText {
                            width: parent.width
                            text: card.name
                            weight: 700
                            wrapMode: Text.Wrap
                        }
                        QvText {
                            width: parent.width
                            text: card.detail
                            color: AppColors.textMuted
                            size: 13
                            wrapMode: Text.Wrap
                        }
                    }
                    QvText {
                        id: priceText
                        anchors.verticalCenter: parent.verticalCenter
                        text: card.price
                        textStyle: "display"
                        size: 17
                        weight: 700
                        letterSpacing: -0.2
                    }
                }
            }
        }
    }
}
