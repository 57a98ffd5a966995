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

    // The cards stand as tall as the tallest, so that a hint on two lines
    // (a long translation in a narrow card) leaves no ragged row.
    property real tallest: 0
    function measure() {
        let most = 0
        for (let i = 0; i < cards.count; ++i) {
            const card = cards.itemAt(i)
            if (card)
                most = Math.max(most, card.implicitHeight)
        }
        tallest = most
    }

    // One of a card's decorative bars in the accent (they show no data): 3
    // wide, `level` high once grown, five in a row ending at `rightEdge`, each
    // growing in after 250 + 70 × index ms (800 ms, the spring curve; at
    // once under reduced motion). Timers and animations, not items: the
    // bar is the only item.
    component StatBar: Rectangle {
        id: bar
        required property int index
        required property int level
        required property real rightEdge
        required property color accent
        property real grown: 0

        x: rightEdge - 23 + 5 * index
        y: 24 - height
        width: 3
        height: level * Math.max(0.05, Math.min(1.2, grown))
        radius: 2
        color: Qt.rgba(accent.r, accent.g, accent.b, 0.5)

        Timer {
            id: delay
            interval: 250 + 70 * bar.index
            onTriggered: if (!Motion.reduced) growth.start()
        }
        NumberAnimation {
            id: growth
            target: bar
            property: "grown"
            from: 0
            to: 1
            duration: 800
            easing.type: Easing.Bezier
            easing.bezierCurve: MotionMath.springCurve
        }
        Connections {
            target: Motion
            function onReducedChanged() {
                if (Motion.reduced) {
                    growth.stop()
                    bar.grown = 1
                }
            }
        }
        Component.onCompleted: {
            if (Motion.reduced)
                grown = 1
            delay.start()
        }
    }

    Grid {
        id: grid
        width: parent.width
        columns: root.columns
        spacing: 10
        verticalItemAlignment: Grid.AlignTop

        Repeater {
            id: cards
            model: root.controller.stats
            onItemAdded: root.measure()
            onItemRemoved: root.measure()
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
                height: Math.max(implicitHeight, root.tallest)
                onImplicitHeightChanged: root.measure()
                padding: 14
                Accessible.name: label + ", " + value
                tapAction: () => root.controller.openStat(position)

                // Stacked by hand, 4 apart and 10 more below the tile (a
                // column would be one more item in every card). The icon's tile; it also holds the decorative bars at the
                // card's right (8 above the tile's foot), so they cost no
                // items of their own.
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
                    StatBar { index: 0; level: 7; rightEdge: card.availableWidth; accent: AppColors[card.accent] }
                    StatBar { index: 1; level: 12; rightEdge: card.availableWidth; accent: AppColors[card.accent] }
                    StatBar { index: 2; level: 9; rightEdge: card.availableWidth; accent: AppColors[card.accent] }
                    StatBar { index: 3; level: 16; rightEdge: card.availableWidth; accent: AppColors[card.accent] }
                    StatBar { index: 4; level: 11; rightEdge: card.availableWidth; accent: AppColors[card.accent] }
                }
                QvText {
                    id: statLabel
                    y: 46
                    width: parent.width
                    text: card.label
                    size: 11.5
                    weight: 600
                    color: AppColors.textMuted
                    wrapMode: Text.WordWrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                }
                CountUpText {
                    id: statValue
                    objectName: "statValue" + card.position
                    y: statLabel.y + statLabel.height + 4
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
                    y: statValue.y + statValue.height + 4
                    width: parent.width
                    text: card.hint
                    size: 11
                    weight: 600
                    color: card.positive ? AppColors.green : AppColors.textSoft
                    // One line, cut with an ellipsis when too long for the card.
                    wrapMode: Text.NoWrap
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
            }
        }
    }
}
