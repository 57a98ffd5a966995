import QtQuick
import Quilvane

// One page of a router stack: builds the row's screen with its arguments (the
// screen's initial properties) and hands it new ones while the page is kept. A framed page stands in the
// wide frame.
Item {
    id: page

    property real pageKey: -1
    property url screen
    property var screenArguments: ({})
    property bool framed: false
    property string location // path and query
    // The screen built from `screen`.
    readonly property Item screenItem: loader.item

    onScreenArgumentsChanged: {
        const item = loader.item
        const values = screenArguments
        if (!item || !values)
            return
        for (const name in values) {
            if (item[name] !== values[name])
                item[name] = values[name]
        }
    }

    Component.onCompleted: loader.setSource(screen, screenArguments || {})

    Loader {
        id: loader
        // Unframed it fills the page; framed, the frame places it.
        anchors.fill: page.framed ? undefined : page
    }

    Loader {
        anchors.fill: parent
        active: page.framed
        sourceComponent: WideFrame {
            child: loader
        }
    }
}
