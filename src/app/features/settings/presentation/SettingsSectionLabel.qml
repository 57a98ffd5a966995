import QtQuick
import Quilvane

// A section label of the settings screens: the word upper-cased (accents
// kept), in the overline style.
QvText {
    property string label
    text: AppLocale.upper(label)
    textStyle: "overline"
    color: AppColors.textMuted
    leftPadding: 4
    topPadding: 18
    bottomPadding: 8
    Accessible.role: Accessible.Heading
    Accessible.name: label
}
