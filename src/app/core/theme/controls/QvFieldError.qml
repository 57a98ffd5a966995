import QtQuick
import Quilvane

// The service's words about one form field, in red below it; it takes no
// room while there are none.
QvText {
    width: parent ? parent.width : 0
    visible: text.length > 0
    color: AppColors.red
    size: 12.5
    wrapMode: Text.Wrap
}
