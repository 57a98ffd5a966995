import QtQuick
import QtQuick.Layouts
import Quilvane

// A text from the service that the user can select and copy, shown exactly
// as sent: plain text, never markup.
TextEdit {
    id: root

    property bool small: false

    Layout.fillWidth: true
    readOnly: true
    selectByMouse: true
    selectByKeyboard: true
    persistentSelection: false
    activeFocusOnTab: true
    textFormat: TextEdit.PlainText
    wrapMode: TextEdit.Wrap
    font: root.small ? AppTypography.uiSized(12, 400) : AppTypography.uiSized(15, 600)
    color: root.small ? AppColors.textMuted : AppColors.text
    selectionColor: AppColors.isDark ? "#4D2DD4BF" : "#3314B8A6"
    selectedTextColor: AppColors.text
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
