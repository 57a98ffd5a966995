import QtQuick
import QtQuick.Layouts
import Quilvane

// A settings switch: the title and a switch whose position is the screen's,
// not the service's; `toggled(value)` asks for a change.
RowLayout {
    id: row
    property string title
    property bool checked
    property bool busy: false
    signal toggled(bool value)

    spacing: 12

    QvText {
        Layout.fillWidth: true
        text: row.title
        weight: 500
        size: 15
        elide: Text.ElideRight
    }
    QvSwitch {
        id: toggle
        objectName: row.objectName + "Switch"
        Layout.preferredWidth: 44
        Layout.preferredHeight: 26
        checked: row.checked
        enabled: !row.busy
        Accessible.name: row.title
        // The position comes back from the controller; never keep a local one.
        onToggled: {
            const wanted = checked
            checked = Qt.binding(function () { return row.checked })
            row.toggled(wanted)
        }
    }
}
