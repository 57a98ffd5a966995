import QtQuick
import QtQuick.Controls.Basic
import Quilvane

// The themed root of the window: page background, the interface font (scaled)
// and the theme's palette for the standard controls below it. The root view
// puts everything it shows inside one of these; a dark flip or a text-size
// change repaints and re-lays out in place.
Control {
    id: root

    default property alias content: holder.data

    padding: 0
    font: AppTypography.ui
    palette.window: AppColors.background
    palette.windowText: AppColors.text
    palette.base: AppColors.surface
    palette.alternateBase: AppColors.muted
    palette.text: AppColors.text
    palette.placeholderText: AppColors.textSoft
    palette.button: AppColors.surface
    palette.buttonText: AppColors.text
    palette.highlight: AppColors.teal
    palette.highlightedText: AppTheme.onPrimary
    palette.toolTipBase: AppColors.navy
    palette.toolTipText: "#FFFFFF"
    palette.link: AppColors.tealDark
    palette.mid: AppColors.border
    palette.dark: AppColors.textMuted
    palette.shadow: AppColors.navy

    background: Rectangle { color: AppColors.background }
    contentItem: Item { id: holder }
}
