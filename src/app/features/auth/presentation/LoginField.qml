import QtQuick
import QtQuick.Controls.Basic
import Quilvane

// A field of the sign-in form: on the page background, bordered, teal while focused.
// Assistive technology hears it by its label (not the placeholder); a secret
// field (the password) exposes only its mask.
TextField {
    id: root

    // The visible label above the field: the field's accessible name.
    property string label
    // Holds a secret: assistive technology gets the mask, never the text.
    property bool secret: false

    implicitHeight: 48
    leftPadding: 14
    rightPadding: 14
    topPadding: 0
    bottomPadding: 0
    verticalAlignment: TextInput.AlignVCenter
    font: AppTypography.uiSized(15, 500)
    color: AppColors.text
    placeholderTextColor: AppColors.textSoft
    selectionColor: AppColors.isDark ? "#4D2DD4BF" : "#3314B8A6"
    selectedTextColor: AppColors.text
    selectByMouse: true
    hoverEnabled: true
    Accessible.name: label.length > 0 ? label : placeholderText

    background: Rectangle {
        radius: 12
        color: AppColors.background
        border.width: root.activeFocus ? 2 : 1
        border.color: root.activeFocus ? AppColors.teal : AppColors.border
    }
}
