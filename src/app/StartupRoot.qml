import QtQuick
import Quilvane

// What the window is given at start: the start-up splash alone for the first
// frame, then the root view (QuilvaneBrandsApp) once `contentWanted` is set,
// which the start-up does right after that frame. The splash needs neither
// the bundled fonts nor the controls, so the window shows before they load;
// the root view opens on "/boot" with the same splash, so the hand-over does
// not show.
Item {
    id: start

    property bool contentWanted: false
    // The root view once it is built.
    readonly property Item content: contentLoader.item

    Loader {
        id: contentLoader
        objectName: "rootViewLoader"
        anchors.fill: parent
        active: start.contentWanted
        source: "QuilvaneBrandsApp.qml"
    }

    Loader {
        objectName: "startupSplash"
        anchors.fill: parent
        active: !contentLoader.item
        source: "core/routing/_BootSplash.qml"
    }
}
