import QtQuick
import Quilvane

// Text in one of the app's styles, scaled with the text size and coloured for
// the theme in force. Plain text always: values from the service are never
// read as markup. Exposed to assistive technology as static text (headings,
// labels, messages); inside a control that already names itself (a button's
// label) set Accessible.ignored so it is not read twice.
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

    // More than one line: wrapping at this width, or a line break. Worked out
    // from the text and the widths only (never from lineCount, which the line
    // height itself can change), so the line height below cannot feed back.
    readonly property bool _multiLine: text.indexOf("\n") >= 0
                                       || (wrapMode !== Text.NoWrap && width > 0 && implicitWidth > width + 0.5)

    font: AppTypography.style(textStyle, size, weight, letterSpacing)
    color: AppTypography.isMuted(textStyle) ? AppColors.textMuted : AppColors.text
    textFormat: Text.PlainText
    lineHeightMode: Text.ProportionalHeight
    // Single lines keep their natural box (so they centre well); wrapped text
    // gets the style's line pitch.
    lineHeight: _multiLine
                ? Typography.lineHeightFactor(font, lineHeightScale > 0 ? lineHeightScale
                                                                        : AppTypography.lineHeightOf(textStyle))
                : 1.0

    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
