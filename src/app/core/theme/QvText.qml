import QtQuick
import Quilvane

// Text in one of the app's styles, scaled with the text size and coloured for
// the theme in force. Plain text always: values from the service are never
// read as markup.
Text {
    id: root

    // "ui", "display", "sectionTitle", "overline", "money", "brandName" or a
    // text-theme role ("titleMedium", "labelSmall", ...).
    property string textStyle: "ui"
    // Replacements of the style's defaults (0 / NaN: the style's own).
    property real size: 0
    property int weight: 0
    property real letterSpacing: NaN
    property real lineHeightScale: 0

    font: AppTypography.style(textStyle, size, weight, letterSpacing)
    color: AppTypography.isMuted(textStyle) ? AppColors.textMuted : AppColors.text
    textFormat: Text.PlainText
    lineHeightMode: Text.ProportionalHeight
    // Single lines keep their natural box (so they centre well); wrapped text
    // gets the style's line pitch.
    lineHeight: lineCount > 1
                ? Typography.lineHeightFactor(font, lineHeightScale > 0 ? lineHeightScale
                                                                        : AppTypography.lineHeightOf(textStyle))
                : 1.0
}
