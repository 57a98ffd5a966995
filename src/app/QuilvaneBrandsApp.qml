import QtQuick
import Quilvane

// The root view: the themed window content with the router's screens (the
// tab shell or a full-screen route) and, above everything, the snack host.
// The dark flag and the text scale are applied by the theme in place: a flip
// repaints every screen and never rebuilds one, so typed input, scroll
// positions and open sheets stay.
QvThemeRoot {
    id: root

    RouteStackView {
        id: screens
        objectName: "rootStack"
        anchors.fill: parent
        pages: AppRouter.pages
    }

    // The one snack host of the application, above every screen.
    SnackOverlay {}

    // Window keys. An open sheet or dialog takes Escape first (it closes).
    Shortcut {
        objectName: "backShortcut"
        sequences: ["Esc", "Alt+Left"]
        enabled: AppRouter.canPop
        onActivated: AppRouter.pop()
    }
    Shortcut {
        objectName: "quitShortcut"
        sequence: "Ctrl+Q"
        onActivated: Qt.quit()
    }
}
