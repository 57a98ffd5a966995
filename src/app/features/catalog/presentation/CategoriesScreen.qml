import QtQuick
import Quilvane

// "/categories": the service categories with their number of sub-categories,
// read-only.
Rectangle {
    id: screen
    objectName: "categoriesScreen"
    color: AppColors.background

    readonly property alias controller: controller

    CategoriesController {
        id: controller
    }

    QvAppBar {
        id: appBar
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        title: qsTr("Categories")
        showBack: AppRouter.canPop
        onBackRequested: AppRouter.pop()
    }

    RecordListBody {
        id: body
        name: "categories"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: appBar.bottom
        anchors.bottom: parent.bottom
        watcher: controller.categories

        QvCard {
            objectName: "categoriesEmpty"
            visible: controller.categories.state === ProviderWatcher.Empty
            width: body.contentWidth
            QvText {
                width: parent.width
                wrapMode: Text.Wrap
                text: qsTr("No categories yet")
                color: AppColors.textMuted
            }
        }

        Repeater {
            model: controller.rows
            delegate: QvCard {
                id: card
                required property int index
                required property string name
                required property string countLabel
                objectName: "categoryCard_" + index
                width: body.contentWidth
                Accessible.name: name + ", " + countLabel

                Row {
                    width: card.availableWidth
                    spacing: 14
                    IconTile {
                        id: tile
                        anchors.verticalCenter: parent.verticalCenter
                        iconName: "layers"
                    }
                    QvText {
                        anchors.verticalCenter: parent.verticalCenter
                        width: Math.max(0, parent.width - tile.width - count.width - 2 * parent.spacing)
                        text: card.name
                        weight: 700
                        wrapMode: Text.Wrap
                    }
                    QvText {
                        id: count
                        objectName: "categoryCount"
                        anchors.verticalCenter: parent.verticalCenter
                        text: card.countLabel
                        color: AppColors.textSoft
                        size: 13
                        weight: 600
                    }
                }
            }
        }
    }
}
