import QtQuick
import Quilvane

// A text holding a number ("€1.234,56", "12 bookings") that counts up to it:
// on first display from 0, on each new text from the value then on display
// (ease-out cubic over `duration`). Once a count ends, the exact text shows;
// a text without a number, or reduced motion, shows the text at once.
Item {
    id: root

    property string text
    property int duration: 900
    // The style, as QvText takes it.
    property alias textStyle: label.textStyle
    property alias size: label.size
    property alias weight: label.weight
    property alias letterSpacing: label.letterSpacing
    property alias color: label.color
    property alias horizontalAlignment: label.horizontalAlignment
    property alias elide: label.elide
    readonly property alias font: label.font
    readonly property alias displayText: counter.displayText

    implicitWidth: label.implicitWidth
    implicitHeight: label.implicitHeight

    CountUpCounter {
        id: counter
        text: root.text
        reduced: Motion.reduced
        onRestartRequested: root._restart()
        onDisplayChanged: if (!running && count.running) count.stop()
    }

    function _restart() {
        if (counter.running)
            count.restart()
        else
            count.stop()
    }

    NumberAnimation {
        id: count
        target: counter
        property: "progress"
        from: 0
        to: 1
        duration: Math.max(1, root.duration)
    }

    QvText {
        id: label
        anchors.fill: parent
        text: counter.displayText
        maximumLineCount: 1
    }

    Component.onCompleted: if (counter.running && !count.running) count.restart()
}
