import QtQuick
import QtQuick.Controls.Basic
import Quilvane

// A drop-down choice (ComboBox) looking like a QvTextField, with a rounded
// floating list; the current item carries a check mark. Assistive technology
// hears the label and then what the field shows ("Service: Haircut"), so the
// name follows each choice.
ComboBox {
    id: root

    property bool hasError: false
    // What is being chosen, e.g. "Service".
    property string label

    implicitHeight: 48
    leftPadding: 14
    rightPadding: 40
    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    font: AppTypography.uiSized(15, 500)
    Accessible.name: label.length > 0 && label !== displayText ? label + ": " + displayText : displayText

    contentItem: Text {
        text: root.displayText
        font: root.font
        color: root.enabled ? AppColors.text : AppColors.textMuted
        textFormat: Text.PlainText
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    indicator: Icon {
        name: "expand_more"
        size: 22
        color: root.enabled ? AppColors.textMuted : AppColors.textSoft
        x: root.width - width - 12
        y: (root.height - height) / 2
        rotation: root.popup.visible ? 180 : 0
        Behavior on rotation { enabled: !Motion.reduced; NumberAnimation { duration: 160 } }
    }

    background: Rectangle {
        radius: AppTheme.fieldRadius
        color: root.enabled ? AppColors.surface : AppColors.muted
        border.width: root.visualFocus || root.popup.visible || root.hasError ? 2 : 1
        border.color: root.hasError ? AppColors.red
                    : (root.visualFocus || root.popup.visible) ? AppColors.teal
                    : root.hovered ? AppColors.textSoft : AppColors.border
    }

    delegate: ItemDelegate {
        id: option
        // Only `model` is asked for: a list model of named roles (the screens'
        // row models) has no modelData, and a required one it cannot give
        // leaves the whole list empty.
        required property int index
        required property var model
        width: ListView.view ? ListView.view.width : implicitWidth
        implicitHeight: 42
        leftPadding: 12
        rightPadding: 12
        hoverEnabled: true
        highlighted: root.highlightedIndex === index
        objectName: "dropdownOption" + index
        // The option's text is also its name for assistive technology.
        text: {
            const row = option.model
            if (root.textRole.length === 0)
                return String(row.modelData)
            if (row[root.textRole] !== undefined)
                return String(row[root.textRole])
            // A plain list of objects: the role is a member of the element.
            const element = row.modelData
            return element !== null && typeof element === "object" && element[root.textRole] !== undefined
                   ? String(element[root.textRole]) : ""
        }
        Accessible.name: text
        Accessible.checkable: true
        Accessible.checked: root.currentIndex === index
        contentItem: Item {
            implicitHeight: label.implicitHeight
            Text {
                id: label
                anchors.left: parent.left
                anchors.right: check.left
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                text: option.text
                font: AppTypography.uiSized(14, root.currentIndex === option.index ? 600 : 500)
                color: root.currentIndex === option.index ? AppColors.tealDark : AppColors.text
                textFormat: Text.PlainText
                elide: Text.ElideRight
            }
            Icon {
                id: check
                name: "check"
                size: 18
                color: AppColors.tealDark
                visible: root.currentIndex === option.index
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
            }
        }
        background: Rectangle {
            radius: 8
            color: option.highlighted || option.hovered ? AppColors.muted : "transparent"
        }
    }

    popup: Popup {
        y: root.height + 6
        width: root.width
        implicitHeight: Math.min(contentItem.implicitHeight + topPadding + bottomPadding, 320)
        padding: 6
        palette: root.palette
        contentItem: ListView {
            clip: true
            implicitHeight: contentHeight
            model: root.popup.visible ? root.delegateModel : null
            currentIndex: root.highlightedIndex
            boundsBehavior: Flickable.StopAtBounds
            ScrollIndicator.vertical: ScrollIndicator {}
        }
        background: QvSurface {
            radius: 12
            elevated: true
        }
        enter: Transition {
            enabled: !Motion.reduced
            NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 120 }
            NumberAnimation { property: "scale"; from: 0.97; to: 1; duration: 160; easing.type: Easing.OutCubic }
        }
        exit: Transition {
            enabled: !Motion.reduced
            NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 90 }
        }
    }
}
