import QtQuick
import Quilvane

// Text whose lines come out of nearly equal length: it wraps at the narrowest
// width that gives no more lines than `availableWidth` (the parent's width)
// gives. One line takes the whole available width. With an unbounded width
// (Infinity, NaN) the text shows plainly.
Item {
    id: root

    property string text
    property real availableWidth: parent ? parent.width : Number.POSITIVE_INFINITY
    property alias textStyle: label.textStyle
    property alias size: label.size
    property alias weight: label.weight
    property alias letterSpacing: label.letterSpacing
    property alias color: label.color
    property int textAlign: Text.AlignHCenter
    readonly property alias font: label.font
    readonly property real balancedWidth: _bounded ? TextBalancer.balancedWidth(text, label.font, availableWidth) : NaN

    readonly property bool _bounded: isFinite(availableWidth)

    implicitWidth: _bounded ? balancedWidth : label.implicitWidth
    implicitHeight: label.implicitHeight

    QvText {
        id: label
        anchors.horizontalCenter: parent.horizontalCenter
        width: root._bounded ? root.balancedWidth : implicitWidth
        text: root.text
        wrapMode: root._bounded ? Text.Wrap : Text.NoWrap
        horizontalAlignment: root.textAlign
    }
}
