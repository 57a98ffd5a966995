import QtQuick
import Quilvane

// The loading placeholder of a list screen: `count` skeleton cards one under
// the other (each followed by a gap of 10), inside the padding, shimmering.
// The defaults are the standard loading list of the list screens (6 cards,
// padding 16/12/16/16, filling the body without scrolling). With shrinkWrap
// it is as tall as its content, for use inside another scrolling view.
QvShimmer {
    id: root

    property int count: 6
    property real leftPadding: 16
    property real topPadding: 12
    property real rightPadding: 16
    property real bottomPadding: 16
    property bool shrinkWrap: false

    width: parent ? parent.width : implicitWidth
    height: shrinkWrap || !parent ? implicitHeight : parent.height
    implicitHeight: topPadding + bottomPadding + cards.implicitHeight
    clip: !shrinkWrap

    Accessible.role: Accessible.ProgressBar
    Accessible.name: qsTr("Refresh")

    Column {
        id: cards
        x: root.leftPadding
        y: root.topPadding
        width: Math.max(0, root.width - root.leftPadding - root.rightPadding)

        // The cards exist only while they show: a list screen keeps its
        // skeleton for its whole life, hidden once the first list is in.
        Repeater {
            model: root.visible ? Math.max(0, root.count) : 0
            Item {
                width: cards.width
                height: card.implicitHeight + 10
                SkeletonCard {
                    id: card
                    width: parent.width
                    height: implicitHeight
                    wide: index % 2 === 0
                }
            }
        }
    }
}
