import QtQuick

// `started` turns true `delay` ms after this item is created (at once for a
// delay of 0). Destroyed first, it does nothing.
Item {
    id: root

    property int delay: 0
    property bool started: false

    Timer {
        id: timer
        interval: Math.max(1, root.delay)
        onTriggered: root.started = true
    }

    Component.onCompleted: {
        if (delay <= 0)
            started = true
        else
            timer.start()
    }
}
