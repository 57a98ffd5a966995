import QtQuick
import Quilvane

// A Material icon (round set) by its ligature name, e.g. Icon { name: "event" }.
// Icons keep their size whatever the text size.
Text {
    id: root

    property string name
    property real size: 24

    text: name
    color: AppColors.text
    textFormat: Text.PlainText
    font.family: AppTypography.iconFamily
    font.pixelSize: Math.max(1, Math.round(size))
    font.weight: Font.Normal
    font.letterSpacing: 0
    width: size
    height: size
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    renderType: Text.QtRendering
    Accessible.ignored: true
}
