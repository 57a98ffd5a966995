import QtQuick
import QtQuick.Layouts
import Quilvane

// One theme choice: a miniature screen in the choice's own fixed colours
// (whatever the theme in force), then its icon and name.
Pressable {
    id: tile
    property int choice: 0 // AppThemeChoice: 0 system, 1 light, 2 dark
    property bool selected: false
    property string label
    property string icon
    signal activated()

    pressedScale: 0.97
    implicitHeight: frame.implicitHeight

    readonly property color _panel: choice === 2 ? "#0A1220" : "#F4F6F8"
    readonly property color _line: choice === 0 ? "#E9EDF2" : (choice === 1 ? "#FFFFFF" : "#182438")
    readonly property color _lineOutline: choice === 1 ? "#D5DCE5" : "#34445E"

    Rectangle {
        id: frame
        objectName: "themeTile" + tile.choice
        implicitHeight: column.implicitHeight + 20
        radius: 16
        color: AppColors.surface
        border.width: tile.selected ? 2 : 1
        border.color: tile.selected ? AppColors.teal : AppColors.border
        Behavior on border.color { enabled: !Motion.reduced && !AppColors.flipping; ColorAnimation { duration: 420; easing.type: Easing.OutCubic } }

        activeFocusOnTab: true
        Accessible.role: Accessible.Button
        Accessible.name: tile.label
        Accessible.checkable: true
        Accessible.checked: tile.selected
        Accessible.onPressAction: tile.activated()
        Keys.onPressed: event => {
            if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space) {
                event.accepted = true
                tile.activated()
            }
        }

        TapHandler { onTapped: tile.activated() }

        Rectangle {
            objectName: "focusRing"
            anchors.fill: parent
            anchors.margins: -4
            radius: 20
            color: "transparent"
            border.width: 2
            border.color: AppColors.teal
            opacity: 0.55
            visible: frame.activeFocus
        }

        ColumnLayout {
            id: column
            x: 10
            y: 10
            width: parent.width - 20
            spacing: 8

            Rectangle {
                id: miniature
                Layout.fillWidth: true
                Layout.preferredHeight: width / 0.9
                radius: 10
                color: tile._panel
                clip: true

                // The automatic tile: light top left, dark bottom right.
                Canvas {
                    anchors.fill: parent
                    visible: tile.choice === 0
                    onWidthChanged: requestPaint()
                    onHeightChanged: requestPaint()
                    onPaint: {
                        const ctx = getContext("2d")
                        ctx.reset()
                        ctx.fillStyle = "#0A1220"
                        ctx.beginPath()
                        ctx.moveTo(width, 0)
                        ctx.lineTo(width, height)
                        ctx.lineTo(0, height)
                        ctx.closePath()
                        ctx.fill()
                    }
                }

                Column {
                    x: parent.width * 0.12
                    y: parent.height * 0.14
                    width: parent.width * 0.76
                    spacing: parent.height * 0.08
                    Rectangle { width: parent.width * 0.5; height: 8; radius: 4; color: "#14B8A6" }
                    Rectangle { width: parent.width; height: 14; radius: 5; color: tile._line; border.width: 1; border.color: tile._lineOutline }
                    Rectangle { width: parent.width * 0.7; height: 14; radius: 5; color: tile._line; border.width: 1; border.color: tile._lineOutline }
                }
            }

            // Icon and name on one line, centred; a long name is shrunk to fit.
            Row {
                Layout.alignment: Qt.AlignHCenter
                spacing: 6
                Icon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: tile.icon
                    size: 18
                    color: tile.selected ? AppColors.tealDark : AppColors.textMuted
                }
                QvText {
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.min(implicitWidth, column.width - 24)
                    text: tile.label
                    size: 13
                    weight: 700
                    color: tile.selected ? AppColors.text : AppColors.textMuted
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 8
                }
            }
        }
    }
}
