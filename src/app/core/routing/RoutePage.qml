import QtQuick
import QtQuick.Controls.Basic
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

    Component.onCompleted: {
        // Once the page has gone (popped, its stack cleared), its memory is given back.
        MemoryTrim.watchPage(page)
        loader.setSource(screen, screenArguments || {})
    }

    // The control that last had the keyboard focus on this page takes it
    // back when the page shows again (after a pop), so Tab and Enter go on
    // from where the user left instead of from the top of the window; a new
    // page gives it to its first control (the stack view gives it to the page).
    property Item _lastFocus: null
    property int _lastFocusReason: Qt.OtherFocusReason
    Connections {
        target: page.Window.window
        function onActiveFocusItemChanged() {
            const item = page.Window.activeFocusItem
            if (item && item !== page && page.StackView.status === StackView.Active && FocusReturn.holds(page, item)) {
                page._lastFocus = item
                page._lastFocusReason = FocusReturn.reasonOf(item)
            }
        }
    }
    StackView.onActivated: {
        FocusReturn.restore(_lastFocus, _lastFocusReason, page)
        FocusReturn.enterPage(page)
    }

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
