import QtQuick
import Quilvane

// The frame around the five tabs: a navigation rail from 900 wide (extended
// from 1200), a bottom bar below. Each tab shows its own router stack; the
// stacks live in one place whatever the layout, so a resize or a tab switch
// never rebuilds a screen.
Item {
    id: shell

    readonly property int layoutKind: ShellLayout.layoutFor(width)
    readonly property bool wide: layoutKind !== ShellLayout.BottomBar
    readonly property bool extended: layoutKind === ShellLayout.ExtendedRail
    readonly property int currentIndex: AppRouter.currentBranch

    readonly property var tabs: [
        { icon: "home", label: qsTr("Home") },
        { icon: "event_note", label: qsTr("Bookings") },
        { icon: "calendar_month", label: qsTr("Calendar") },
        { icon: "people", label: qsTr("Clients") },
        { icon: "menu", label: qsTr("More") }
    ]

    // The compact rail is 88 wide, wider when a label (in bold, as when
    // selected) would not fit under its icon, e.g. "Περισσότερα".
    readonly property real compactRailWidth: {
        // Measured again when the text scale (the font) or the language (the tabs) changes.
        const size = railLabelMetrics.font.pixelSize
        let widest = 0
        for (let i = 0; i < tabs.length; ++i)
            widest = Math.max(widest, railLabelMetrics.advanceWidth(tabs[i].label))
        return size > 0 ? Math.max(88, Math.ceil(widest) + 16) : 88
    }

    FontMetrics {
        id: railLabelMetrics
        font: Typography.make(Typography.Ui, 13, 700, 0, Math.min(Typography.scale, ShellLayout.railTextScaleCap))
    }

    // Both the rail and the bar: another tab shows as it was left, the
    // current one goes back to its first screen.
    function _onTap(index) {
        AppRouter.goBranch(index)
    }

    // The selected icon rises into place while it grows (still under reduced motion).
    component PopIn: Item {
        id: popIn

        property string name
        property color color
        property real size: 24
        property real value: 1

        implicitWidth: size
        implicitHeight: size

        function play() {
            if (Motion.reduced) {
                value = 1
                return
            }
            animation.restart()
        }

        NumberAnimation {
            id: animation
            target: popIn
            property: "value"
            from: 0.6
            to: 1.0
            duration: 520
            easing.type: Easing.Bezier
            easing.bezierCurve: MotionMath.springCurve
        }

        Icon {
            anchors.centerIn: parent
            name: popIn.name
            size: popIn.size
            color: popIn.color
            scale: popIn.value
            transform: Translate { y: (1 - popIn.value) * 6 }
        }
    }

    // One destination of the rail or the bar.
    component Destination: Item {
        id: destination

        property int index
        property bool horizontal: false // label beside the icon (extended rail)
        property real textScaleCap: 1
        property real labelSize: 13
        property string namePrefix
        readonly property bool selected: index === shell.currentIndex
        readonly property var tab: shell.tabs[index]

        Accessible.role: Accessible.PageTab
        Accessible.name: tab.label
        Accessible.checked: selected

        // Each time a selected icon is built (also the first tab's, and after a
        // switch between rail and bar) and each time a tab becomes selected.
        onSelectedChanged: if (selected) icon.play()
        Component.onCompleted: if (selected) icon.play()

        Rectangle {
            id: indicator
            color: AppColors.tealSoft
            visible: destination.selected
            radius: height / 2
            x: destination.horizontal ? 12 : (destination.width - width) / 2
            y: destination.horizontal ? (destination.height - height) / 2 : content.y - 4
            width: destination.horizontal ? destination.width - 24 : 56
            height: 32
        }

        Item {
            id: content
            anchors.centerIn: destination.horizontal ? undefined : parent
            anchors.verticalCenter: destination.horizontal ? parent.verticalCenter : undefined
            anchors.left: destination.horizontal ? parent.left : undefined
            anchors.leftMargin: destination.horizontal ? 28 : 0
            width: destination.horizontal ? destination.width - 40 : Math.max(icon.width, label.implicitWidth)
            height: destination.horizontal ? icon.height : icon.height + 4 + label.implicitHeight

            PopIn {
                id: icon
                objectName: destination.namePrefix.replace("Label", "Icon") + destination.index
                name: destination.tab.icon
                color: destination.selected ? AppColors.tealDark : AppColors.textMuted
                x: destination.horizontal ? 0 : (content.width - width) / 2
            }
            Text {
                id: label
                objectName: destination.namePrefix + destination.index
                text: destination.tab.label
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: destination.selected ? AppColors.tealDark : AppColors.textMuted
                font: Typography.make(Typography.Ui, destination.labelSize, destination.selected ? 700 : 500, 0,
                                      Math.min(Typography.scale, destination.textScaleCap))
                x: destination.horizontal ? icon.width + 12 : (content.width - width) / 2
                y: destination.horizontal ? (icon.height - height) / 2 : icon.height + 4
                width: destination.horizontal ? content.width - icon.width - 12 : Math.min(implicitWidth, destination.width - 4)
            }
        }

        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: shell._onTap(destination.index)
        }
    }

    Rectangle {
        anchors.fill: parent
        color: AppColors.background
    }

    Rectangle {
        id: rail
        objectName: "navigationRail"
        visible: shell.wide
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: shell.wide ? (shell.extended ? ShellLayout.extendedRailMinWidth : shell.compactRailWidth) : 0
        color: AppColors.surface

        Rectangle {
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            width: 1
            color: AppColors.border
        }

        QvBrandMark {
            id: brand
            anchors.top: parent.top
            anchors.topMargin: 20
            anchors.horizontalCenter: shell.extended ? undefined : parent.horizontalCenter
            anchors.left: shell.extended ? parent.left : undefined
            anchors.leftMargin: 24
            size: 40
        }

        Column {
            anchors.top: brand.bottom
            anchors.topMargin: 24
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.rightMargin: 1
            spacing: shell.extended ? 4 : 12

            Repeater {
                model: shell.tabs.length
                delegate: Destination {
                    required property int modelData
                    index: modelData
                    width: parent.width
                    height: shell.extended ? 52 : 64
                    horizontal: shell.extended
                    textScaleCap: ShellLayout.railTextScaleCap
                    namePrefix: "railLabel"
                }
            }
        }
    }

    Item {
        id: contentArea
        anchors.left: shell.wide ? rail.right : parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: shell.wide ? parent.bottom : bar.top

        Item {
            id: content
            objectName: "shellContent"
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(parent.width, ShellLayout.contentMaxWidth)
            clip: true

            Repeater {
                model: shell.tabs.length
                delegate: Loader {
                    id: tabLoader
                    required property int modelData
                    // The tab's stack exists once the tab has been shown.
                    readonly property var pages: AppRouter.revision >= 0 ? AppRouter.branchPages(modelData) : []
                    objectName: "tabStack" + modelData
                    anchors.fill: parent
                    active: pages.length > 0
                    visible: modelData === shell.currentIndex
                    sourceComponent: RouteStackView {
                        objectName: "tabStackView" + tabLoader.modelData
                        pages: tabLoader.pages
                    }
                }
            }
        }
    }

    Rectangle {
        id: bar
        objectName: "navigationBar"
        visible: !shell.wide
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: shell.wide ? 0 : ShellLayout.barHeight
        color: AppColors.surface

        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            height: 1
            color: AppColors.border
        }

        Row {
            anchors.fill: parent
            anchors.topMargin: 1

            Repeater {
                model: shell.tabs.length
                delegate: Destination {
                    required property int modelData
                    index: modelData
                    width: bar.width / shell.tabs.length
                    height: bar.height - 1
                    labelSize: 12
                    textScaleCap: ShellLayout.barTextScaleCap
                    namePrefix: "barLabel"
                }
            }
        }
    }
}
