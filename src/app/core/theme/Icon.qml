import QtQuick
import Quilvane

// A Material icon by its ligature name, e.g. Icon { name: "event" }: the round
// (filled) set, or the outlined set with `outlined`. Icons keep their size
// whatever the text size.
Text {
    id: root

    property string name
    property real size: 24
    property bool outlined: false

    text: name
    color: AppColors.text
    textFormat: Text.PlainText
    font.family: outlined ? AppTypography.outlinedIconFamily : AppTypography.iconFamily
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
