pragma Singleton
import QtQuick
import Quilvane

// The text styles for views. Every font here follows the text scale in force:
// bindings that read these properties or call these functions are re-evaluated
// when the scale changes. Colours are not part of a font: text takes the
// colour the themes give its style, AppColors.text, except the overline,
// which takes AppColors.textMuted (see isMuted). QvText applies all of this
// at once.
QtObject {
    readonly property real scale: Typography.scale
    readonly property string displayFamily: Typography.displayFamily
    readonly property string uiFamily: Typography.uiFamily
    readonly property string iconFamily: Typography.iconFamily
    readonly property string outlinedIconFamily: Typography.outlinedIconFamily

    readonly property font ui: style("ui")
    readonly property font sectionTitle: style("sectionTitle")
    readonly property font overline: style("overline")
    readonly property font brandName: style("brandName")

    // The roles of the text theme.
    readonly property font displayLarge: style("displayLarge")
    readonly property font displayMedium: style("displayMedium")
    readonly property font displaySmall: style("displaySmall")
    readonly property font headlineLarge: style("headlineLarge")
    readonly property font headlineMedium: style("headlineMedium")
    readonly property font headlineSmall: style("headlineSmall")
    readonly property font titleLarge: style("titleLarge")
    readonly property font titleMedium: style("titleMedium")
    readonly property font titleSmall: style("titleSmall")
    readonly property font bodyLarge: style("bodyLarge")
    readonly property font bodyMedium: style("bodyMedium")
    readonly property font bodySmall: style("bodySmall")
    readonly property font labelLarge: style("labelLarge")
    readonly property font labelMedium: style("labelMedium")
    readonly property font labelSmall: style("labelSmall")

    function _given(value) { return value !== undefined && value !== null && !isNaN(value) }

    // Fraunces at `size`, weight 700, letter spacing -0.6 unless given.
    function display(size, weight, letterSpacing) {
        return Typography.make(Typography.Display, size, _given(weight) ? weight : 700,
                               _given(letterSpacing) ? letterSpacing : -0.6, Typography.scale)
    }
    // Fraunces at `size`, weight 700, letter spacing -1.0.
    function money(size) {
        return Typography.make(Typography.Display, size, 700, -1.0, Typography.scale)
    }
    // Outfit with the ui defaults (14, 500, 0) replaced where given.
    function uiSized(size, weight, letterSpacing) {
        return Typography.make(Typography.Ui, _given(size) && size > 0 ? size : 14,
                               _given(weight) && weight > 0 ? weight : 500,
                               _given(letterSpacing) ? letterSpacing : 0, Typography.scale)
    }
    // Any named style ("ui", "display", "sectionTitle", "overline", "money",
    // "brandName" or a text-theme role) with optional replacements.
    function style(name, size, weight, letterSpacing) {
        const d = Typography.styleDefaults(name)
        return Typography.make(d.face, _given(size) && size > 0 ? size : d.size,
                               _given(weight) && weight > 0 ? weight : d.weight,
                               _given(letterSpacing) ? letterSpacing : d.letterSpacing, Typography.scale)
    }
    // The style's line height as a multiple of its size.
    function lineHeightOf(name) { return Typography.styleDefaults(name).height }
    function isMuted(name) { return Typography.styleDefaults(name).muted }
}
