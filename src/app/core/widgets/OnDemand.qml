import QtQuick

// An item made while `active` and dropped when not, as a Loader would, but
// with no item of its own: an inactive Loader (or a hidden item) still sits
// in the window's item tree, and the software renderer walks every node of
// that tree on every frame. The item is made into `target`, after the
// children already there (give it a z to place it otherwise).
//   OnDemand { target: root; active: root.activeFocus; component: Rectangle { ... } }
QtObject {
    id: root

    property bool active: false
    property Component component: null
    property Item target: null
    readonly property Item item: _item

    property Item _item: null

    function _sync() {
        if (active && !_item && component && target) {
            _item = component.createObject(target)
        } else if ((!active || !target) && _item) {
            const gone = _item
            _item = null
            // Hidden at once and deleted in the next turn of the event loop;
            // it keeps its parent until then, so its bindings stay sound.
            gone.visible = false
            gone.destroy()
        }
    }

    onActiveChanged: _sync()
    onTargetChanged: _sync()
    onComponentChanged: if (_item === null) _sync()
    Component.onCompleted: _sync()
}
