import QtQuick
import QtQuick.Layouts
import Quilvane

// One text size: its name drawn at the scale this size would give (not the
// scale in force), and a check when selected.
Rectangle {
    id: row
    property int choice: 1 // TextSizeChoice: 0 small .. 3 extraLarge
    property bool selected: false
    property string label
    signal activated()

    objectName: "sizeRow" + choice
    implicitHeight: Math.max(52, name.implicitHeight + 24)
    color: ink.pressed ? AppColors.muted : "transparent"
    radius: 12

    activeFocusOnTab: true
    Accessible.role: Accessible.RadioButton
    Accessible.name: label
    Accessible.checkable: true
    Accessible.checked: selected
    Accessible.onPressAction: activated()
    Keys.onPressed: event => {
        if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space) {
            event.accepted = true
            row.activated()
        }
    }

    TapHandler { id: ink; onTapped: row.activated() }

    Rectangle {
        objectName: "focusRing"
        anchors.fill: parent
        radius: row.radius
        color: "transparent"
        border.width: 2
        border.color: AppColors.teal
        opacity: 0.55
        visible: row.activeFocus
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        spacing: 12

        Text {
            id: name
            objectName: "sizeLabel" + row.choice
            Layout.fillWidth: true
            text: row.label
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: AppColors.text
            font.family: AppTypography.uiFamily
            font.pixelSize: 15 * (AppearanceController.systemTextScale > 0 ? AppearanceController.previewScale(row.choice) : 1)
            font.weight: row.selected ? Font.Bold : Font.Medium
        }
        // The check and the empty circle trade places by scaling, one
        // growing as the other shrinks.
        Item {
            implicitWidth: 24
            implicitHeight: 24
            Icon {
                objectName: "sizeCheck" + row.choice
                anchors.fill: parent
                name: "check_circle"
                size: 24
                color: AppColors.teal
                scale: row.selected ? 1 : 0
                visible: scale > 0
                NumberAnimation { id: checkScale; objectName: "sizeCheckScale"; duration: 160 }
                Behavior on scale { enabled: !Motion.reduced; animation: checkScale }
            }
            Icon {
                objectName: "sizeCircle" + row.choice
                anchors.fill: parent
                name: "radio_button_unchecked"
                size: 24
                color: AppColors.border
                scale: row.selected ? 0 : 1
                visible: scale > 0
                NumberAnimation { id: circleScale; objectName: "sizeCircleScale"; duration: 160 }
                Behavior on scale { enabled: !Motion.reduced; animation: circleScale }
            }
        }
    }
}
