import QtQuick
import QtQuick.Layouts
import Quilvane

// A labelled form row: the label above, the control (the child), then the
// error text (red) or, without an error, the help text.
ColumnLayout {
    id: root

    property string label
    property string errorText
    property string helpText
    default property alias content: holder.data

    spacing: 6

    QvText {
        visible: root.label.length > 0
        text: root.label
        textStyle: "labelLarge"
        color: AppColors.textMuted
        Layout.fillWidth: true
    }
    Item {
        id: holder
        Layout.fillWidth: true
        implicitHeight: childrenRect.height
        onChildrenChanged: {
            for (let i = 0; i < children.length; ++i) {
                const child = children[i]
                child.width = Qt.binding(() => holder.width)
                // A field is named by the label above it.
                if (child.label !== undefined && child.label.length === 0)
                    child.label = Qt.binding(() => root.label)
            }
        }
    }
    QvText {
        visible: text.length > 0
        text: root.errorText.length > 0 ? root.errorText : root.helpText
        textStyle: "bodySmall"
        color: root.errorText.length > 0 ? AppColors.red : AppColors.textMuted
        wrapMode: Text.Wrap
        Layout.fillWidth: true
    }
}
