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
    // For the whole application: a window shortcut is blocked while a popup
    // that closes on Escape (a drop-down's list, a sheet) is open.
    Shortcut {
        objectName: "quitShortcut"
        sequence: "Ctrl+Q"
        context: Qt.ApplicationShortcut
        onActivated: Qt.quit()
    }
}
