import QtQuick
import QtQuick.Layouts
import Quilvane

// The muted line that opens an integration screen.
QvText {
    Layout.fillWidth: true
    color: AppColors.textMuted
    wrapMode: Text.WordWrap
}
