import QtQuick
import Quilvane

// "/subcategories": the service sub-categories with their parent category,
// read-only.
Rectangle {
    id: screen
    objectName: "subcategoriesScreen"
    color: AppColors.background

    readonly property alias controller: controller

    SubcategoriesController {
        id: controller
    }

    QvAppBar {
        id: appBar
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        title: qsTr("Sub-categories")
        showBack: AppRouter.canPop
        onBackRequested: AppRouter.pop()
    }

    RecordListBody {
        id: body
        name: "subcategories"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: appBar.bottom
        anchors.bottom: parent.bottom
        watcher: controller.subcategories

        QvCard {
            objectName: "subcategoriesEmpty"
            visible: controller.subcategories.state === ProviderWatcher.Empty
            width: body.contentWidth
            QvText {
                width: parent.width
                wrapMode: Text.Wrap
                text: qsTr("No sub-categories yet")
                color: AppColors.textMuted
            }
        }

        Repeater {
            model: controller.rows
            delegate: QvCard {
                id: card
                required property int index
                required property string name
                required property string parentName
                objectName: "subcategoryCard_" + index
                width: body.contentWidth
                Accessible.name: parentName.length > 0 ? name + ", " + parentName : name

                Row {
                    width: card.availableWidth
                    spacing: 14
                    IconTile {
                        id: tile
                        anchors.verticalCenter: parent.verticalCenter
                        color: AppColors.purpleSoft
                        iconName: "sell"
                        iconColor: AppColors.purple
                    }
                    Column {
                        anchors.verticalCenter: parent.verticalCenter
                        width: Math.max(0, parent.width - tile.width - parent.spacing)
                        spacing: 3
                        QvText {
                            width: parent.width
                            text: card.name
                            weight: 700
                            wrapMode: Text.Wrap
                        }
                        QvText {
                            objectName: "subcategoryParent"
                            width: parent.width
                            visible: card.parentName.length > 0
                            text: card.parentName
                            color: AppColors.textSoft
                            size: 13
                            wrapMode: Text.Wrap
                        }
                    }
                }
            }
        }
    }
}
