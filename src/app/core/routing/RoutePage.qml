import QtQuick
import Quilvane

// One page of a router stack: builds the route's screen from its
// description ({url, props, framed, placeholder, screenName, uri}) and hands
// it new arguments while the page is kept. Full-screen routes that ask for it
// stand in the wide frame.
Item {
    id: page

    property real pageKey: -1
    property var descriptor: ({})
    readonly property Item screen: loader.item

    onDescriptorChanged: _update()

    function _properties() {
        if (descriptor.placeholder)
            return { screenName: descriptor.screenName, routePath: descriptor.uri }
        return descriptor.props || {}
    }

    function _update() {
        if (!loader.item)
            return
        const props = _properties()
        for (const name in props) {
            if (loader.item[name] !== props[name])
                loader.item[name] = props[name]
        }
    }

    Component.onCompleted: loader.setSource(descriptor.url, _properties())

    // Framing (stands in for WideFrame(860)): from 900 wide the screen is at
    // most 860 wide in the middle, on the page background.
    readonly property bool _framed: page.descriptor.framed === true && page.width >= 900

    Rectangle {
        anchors.fill: parent
        visible: page._framed
        color: AppColors.background
    }

    Loader {
        id: loader
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: page._framed ? Math.min(860, page.width) : Math.max(0, page.width)
    }
}
