import QtQuick
import Quilvane

// A 1-pixel divider in the outline colour (horizontal; set vertical for a column rule).
Rectangle {
    property bool vertical: false
    implicitWidth: vertical ? 1 : 0
    implicitHeight: vertical ? 0 : 1
    color: AppColors.border
}
