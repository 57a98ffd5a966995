import QtQuick
import QtQuick.Layouts
import Quilvane

// The branches to switch to, the current one marked. A tap on another
// branch selects it and every card reloads for it.
QvBottomSheet {
    id: sheet
    objectName: "branchSwitcher"

    required property DashboardController controller

    // `from`: the control the focus goes back to on closing (when opened
    // from the owner's menu, the one that opened the menu).
    function openWith(from, reason) {
        if (from) {
            returnFocusTo = from
            returnFocusReason = reason
        }
        open()
    }

    onOpened: {
        const first = tiles.itemAt(0)
        if (first)
            first.forceActiveFocus(Qt.TabFocusReason)
    }
    onFinished: result => {
        if (typeof result === "string")
            controller.chooseBranch(result)
    }

    Column {
        x: 20
        width: parent.width - 40
        spacing: 2
        bottomPadding: 14
        QvText {
            width: parent.width
            textStyle: "sectionTitle"
            text: qsTr("Switch branch")
        }
        QvText {
            width: parent.width
            text: qsTr("Dashboard updates for the selected salon")
            size: 12.5
            color: AppColors.textMuted
            wrapMode: Text.Wrap
        }
    }

    Column {
        x: 16
        width: parent.width - 32
        spacing: 8
        Repeater {
            id: tiles
            model: sheet.controller.branchTiles
            delegate: HomeTap {
                id: tile
                required property string branchId
                required property string branch
                required property string detail
                required property bool selected
                required property int index
                objectName: "branchTile" + index
                width: parent ? parent.width : 0
                radius: 14
                padding: 12
                fill: selected ? AppColors.tealSoft : AppColors.background
                Accessible.name: branch + ", " + detail
                Accessible.checkable: true
                Accessible.checked: selected
                onClicked: sheet.finish(branchId)
                contentItem: RowLayout {
                    spacing: 12
                    Rectangle {
                        width: 40
                        height: 40
                        radius: 12
                        gradient: Gradient {
                            orientation: Gradient.Horizontal
                            GradientStop { position: 0; color: AppColors.teal }
                            GradientStop { position: 1; color: AppColors.tealDark }
                        }
                        Icon { anchors.centerIn: parent; name: "storefront"; size: 20; color: "#FFFFFF" }
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 2
                        QvText {
                            Layout.fillWidth: true
                            text: tile.branch
                            size: 14.5
                            weight: 700
                            elide: Text.ElideRight
                        }
                        QvText {
                            Layout.fillWidth: true
                            text: tile.detail
                            size: 12
                            color: AppColors.textMuted
                            elide: Text.ElideRight
                        }
                    }
                    Icon {
                        visible: tile.selected
                        name: "check_circle"
                        size: 22
                        color: AppColors.tealDark
                    }
                }
            }
        }
    }
}
