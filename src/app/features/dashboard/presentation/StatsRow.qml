import QtQuick
import Quilvane

// Four key figures, each leading to its list: one row of four from 720 wide
// (the row's own width), else two rows of two.
Item {
    id: root
    objectName: "statsRow"

    required property DashboardController controller
    readonly property bool oneRow: controller.statsInOneRow(width)
    readonly property int columns: oneRow ? 4 : 2
    readonly property real cellWidth: Math.max(0, (width - 10 * (columns - 1)) / columns)

    width: parent ? parent.width : implicitWidth
    implicitHeight: grid.implicitHeight

    Grid {
        id: grid
        width: parent.width
        columns: root.columns
        spacing: 10
        verticalItemAlignment: Grid.AlignTop

        Repeater {
            model: root.controller.stats
            delegate: QvCard {
                id: card
                required property int position
                required property string label
                required property string value
                required property string hint
                required property string icon
                required property string accent
                required property string soft
                required property bool positive

                objectName: "statCard" + position
                width: root.cellWidth
                padding: 14
                Accessible.name: label + ", " + value
                tapAction: () => root.controller.openStat(position)

                Column {
                    width: card.availableWidth
                    spacing: 4

                    Item {
                        width: parent.width
                        height: 32
                        Rectangle {
                            width: 32
                            height: 32
                            radius: 9
                            color: AppColors[card.soft]
                            Icon {
                                anchors.centerIn: parent
                                name: card.icon
                                size: 16
                                color: AppColors[card.accent]
                            }
                        }
                        // Decorative bars in the accent; they show no data.
                        Row {
                            anchors.right: parent.right
                            anchors.bottom: parent.bottom
                            anchors.bottomMargin: 8
                            height: 16
                            spacing: 2
                            Repeater {
                                model: [7, 12, 9, 16, 11]
                                GrowIn {
                                    id: grow
                                    required property int index
                                    required property int modelData
                                    delay: 250 + 70 * index
                                    duration: 800
                                    width: 3
                                    height: 16
                                    Rectangle {
                                        anchors.bottom: parent.bottom
                                        width: 3
                                        height: grow.modelData * Math.max(0.05, Math.min(1.2, grow.value))
                                        radius: 2
                                        color: Qt.rgba(AppColors[card.accent].r, AppColors[card.accent].g,
                                                       AppColors[card.accent].b, 0.5)
                                    }
                                }
                            }
                        }
                    }
                    Item { width: 1; height: 6 }
                    QvText {
                        width: parent.width
                        text: card.label
                        size: 11.5
                        weight: 600
                        color: AppColors.textMuted
                        wrapMode: Text.Wrap
                        maximumLineCount: 2
                        elide: Text.ElideRight
                    }
                    CountUpText {
                        objectName: "statValue" + card.position
                        width: parent.width
                        text: card.value
                        duration: 900
                        textStyle: "display"
                        size: 22
                        weight: 700
                        elide: Text.ElideRight
                    }
                    QvText {
                        objectName: "statHint" + card.position
                        width: parent.width
                        text: card.hint
                        size: 11
                        weight: 600
                        color: card.positive ? AppColors.green : AppColors.textSoft
                        elide: Text.ElideRight
                        maximumLineCount: 1
                    }
                }
            }
        }
    }
}
