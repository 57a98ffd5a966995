import QtQuick
import QtQuick.Templates as T
import Quilvane

// A pill-shaped drop-down trigger: the label (the current choice) and a down
// arrow. darkBackground gives the look for dark panels (white on translucent
// white). A tap anywhere on the pill runs tapAction. (darkBackground, not
// onDark: QML reads "on..." as a signal handler.) Assistive technology hears
// a drop-down named by the title and the choice ("Revenue period: Today").
T.AbstractButton {
    id: root

    property string label
    // What is being chosen, e.g. "Revenue period".
    property string title
    // The choice shown, as a ComboBox calls it.
    readonly property string displayText: label
    property bool darkBackground: false
    property var tapAction: null

    readonly property color _foreground: darkBackground ? "#FFFFFF" : AppColors.text

    leftPadding: 12
    rightPadding: 12
    topPadding: 8
    bottomPadding: 8
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    Accessible.role: Accessible.ComboBox
    Accessible.name: title.length > 0 ? title + ": " + label : label
    onClicked: if (typeof tapAction === "function") tapAction()

    contentItem: Row {
        spacing: 4
        QvText {
            anchors.verticalCenter: parent.verticalCenter
            Accessible.ignored: true
            text: root.label
            size: 12
            weight: 600
            color: root._foreground
        }
        Icon {
            anchors.verticalCenter: parent.verticalCenter
            name: "keyboard_arrow_down"
            size: 16
            color: root._foreground
        }
    }

    background: Rectangle {
        radius: height / 2
        color: root.darkBackground ? Qt.rgba(1, 1, 1, 0.14) : AppColors.background
        border.width: 1
        border.color: root.darkBackground ? Qt.rgba(1, 1, 1, 0.28) : AppColors.border
    }

    // The ink and the focus ring exist only while they show (a hidden item
    // still costs every frame).
    OnDemand {
        target: root.background
        active: root.pressed || root.hovered
        component: Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: root.darkBackground || AppColors.isDark ? "#FFFFFF" : AppColors.navy
            opacity: root.pressed ? 0.1 : (root.hovered ? 0.05 : 0)
        }
    }
    OnDemand {
        target: root.background
        active: root.visualFocus
        component: Rectangle {
            objectName: "focusRing"
            z: 1
            anchors.fill: parent
            anchors.margins: -3
            radius: height / 2
            color: "transparent"
            border.width: 2
            border.color: AppColors.teal
        }
    }

    HoverHandler { cursorShape: Qt.PointingHandCursor }
}
