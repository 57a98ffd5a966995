import QtQuick
import Quilvane

// One figure of a report: the label upper-cased over the value in the display
// face; the highlighted one (revenue) in teal.
QvCard {
    id: tile
    property string label
    property string value
    property bool highlight: false

    Accessible.name: label + ": " + value

    Column {
        width: tile.availableWidth
        spacing: 6
        QvText {
            width: parent.width
            text: AppLocale.upper(tile.label)
            textStyle: "overline"
            color: AppColors.textMuted
            elide: Text.ElideRight
            Accessible.ignored: true
        }
        QvText {
            objectName: tile.objectName + "Value"
            width: parent.width
            text: tile.value
            textStyle: "display"
            size: 24
            weight: 700
            color: tile.highlight ? AppColors.tealDark : AppColors.text
            elide: Text.ElideRight
            Accessible.ignored: true
        }
    }
}
