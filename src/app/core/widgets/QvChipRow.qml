import QtQuick
import Quilvane

// A row of chips that scrolls sideways when it is wider than its place: by
// dragging, and by the mouse wheel turned either way (SidewaysWheel). The
// chips are its children, `spacing` apart, with `sideMargin` before the first
// and after the last.
Flickable {
    id: root

    default property alias chips: row.data
    property alias spacing: row.spacing
    property real sideMargin: 16

    implicitHeight: row.implicitHeight
    contentWidth: row.width + 2 * sideMargin
    flickableDirection: Flickable.HorizontalFlick
    boundsBehavior: Flickable.StopAtBounds
    clip: true
    SidewaysWheel.enabled: true

    Row {
        id: row
        x: root.sideMargin
        spacing: 8
    }
}
