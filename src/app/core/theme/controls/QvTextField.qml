import QtQuick
import QtQuick.Controls.Basic
import Quilvane

// A single-line input: rounded field on the surface, teal outline while
// focused, red when hasError. Optional leading icon. Put it in a QvFormField
// for a label and an error or help text; the form field's label names it for
// assistive technology (the placeholder only when there is no label).
TextField {
    id: root

    property bool hasError: false
    property string iconName: ""
    // The field's accessible name; QvFormField sets it from its label.
    property string label

    implicitHeight: 48
    leftPadding: iconName.length > 0 ? 44 : 14
    rightPadding: 14
    topPadding: 0
    bottomPadding: 0
    verticalAlignment: TextInput.AlignVCenter
    font: AppTypography.uiSized(15, 500)
    color: enabled ? AppColors.text : AppColors.textMuted
    placeholderTextColor: AppColors.textSoft
    selectionColor: AppColors.isDark ? "#4D2DD4BF" : "#3314B8A6"
    selectedTextColor: AppColors.text
    hoverEnabled: true
    Accessible.name: label.length > 0 ? label : placeholderText

    background: Rectangle {
        radius: AppTheme.fieldRadius
        color: root.enabled ? AppColors.surface : AppColors.muted
        border.width: root.activeFocus || root.hasError ? 2 : 1
        border.color: root.hasError ? AppColors.red
                    : root.activeFocus ? AppColors.teal
                    : root.hovered ? AppColors.textSoft : AppColors.border
        Behavior on border.color { enabled: !Motion.reduced && !AppColors.flipping; ColorAnimation { duration: 120 } }

        Icon {
            visible: root.iconName.length > 0
            name: root.iconName
            size: 20
            color: root.activeFocus ? AppColors.tealDark : AppColors.textMuted
            anchors.left: parent.left
            anchors.leftMargin: 14
            anchors.verticalCenter: parent.verticalCenter
        }
    }
}
