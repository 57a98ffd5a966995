import QtQuick
import QtQuick.Controls.Basic
import Quilvane

// The period sheet of the hero, the revenue overview and the top services:
// the card's period labels in order, the current one marked; a tap chooses
// that period. Closed any other way, nothing changes.
QvBottomSheet {
    id: sheet
    objectName: "periodSheet"

    required property DashboardController controller
    property int card: DashboardController.Hero
    property var labels: []
    property string current: ""
    property string title: ""

    function openFor(which) {
        card = which
        labels = controller.periodLabels(which)
        current = controller.currentPeriodLabel(which)
        title = controller.periodSheetTitle(which)
        open()
    }

    onOpened: {
        const row = rows.itemAt(Math.max(0, labels.indexOf(current)))
        if (row)
            row.forceActiveFocus(Qt.TabFocusReason)
    }
    onFinished: result => {
        if (typeof result === "string")
            controller.pickPeriod(card, result)
    }

    QvText {
        x: 20
        width: parent.width - 40
        textStyle: "sectionTitle"
        text: sheet.title
        bottomPadding: 12
        elide: Text.ElideRight
    }

    Column {
        x: 16
        width: parent.width - 32
        spacing: 8
        Repeater {
            id: rows
            model: sheet.labels
            delegate: HomeTap {
                id: row
                required property string modelData
                required property int index
                readonly property bool selected: modelData === sheet.current
                objectName: "periodRow" + index
                width: parent ? parent.width : 0
                implicitHeight: 52
                radius: 12
                fill: selected ? AppColors.tealSoft : AppColors.background
                Accessible.name: modelData
                Accessible.checkable: true
                Accessible.checked: selected
                onClicked: sheet.finish(modelData)
                contentItem: Item {
                    QvText {
                        anchors.left: parent.left
                        anchors.leftMargin: 16
                        anchors.right: check.left
                        anchors.verticalCenter: parent.verticalCenter
                        text: row.modelData
                        size: 14.5
                        weight: 600
                        elide: Text.ElideRight
                    }
                    Icon {
                        id: check
                        anchors.right: parent.right
                        anchors.rightMargin: 14
                        anchors.verticalCenter: parent.verticalCenter
                        visible: row.selected
                        name: "check_circle"
                        size: 20
                        color: AppColors.tealDark
                    }
                }
            }
        }
    }
}
