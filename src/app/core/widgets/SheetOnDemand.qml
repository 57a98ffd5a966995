import QtQuick

// A sheet made the first time it is wanted, then kept for the life of its
// owner: a screen that offers several sheets (menus, pickers) builds none of
// them until the user opens one.
//   SheetOnDemand { id: picker; owner: card; component: Component { PeriodPickerSheet { ... } } }
//   onClicked: picker.sheet().openFor(...)
QtObject {
    id: root

    // Lives as long as this item (the sheet is its child).
    property Item owner: null
    property Component component: null
    // The sheet once made, or null.
    readonly property QtObject item: _item

    property QtObject _item: null

    function sheet() {
        if (!_item && component) {
            _item = component.createObject(owner)
            if (!_item)
                console.warn("SheetOnDemand: the sheet could not be made:", component.errorString())
        }
        return _item
    }
}
