import QtQuick
import QtQuick.Controls.Basic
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
    readonly property int currentIndex: AppRouter.currentTab

    // The tabs as the route table gives them (label, icons, the stack's pages).
    readonly property TabModel tabs: AppRouter.tabs

    // The compact rail is 88 wide, wider when a label (in bold, as when
    // selected) would not fit under its icon, e.g. "Περισσότερα".
    readonly property real compactRailWidth: {
        // Measured again when the text scale (the font) or the language (the labels) changes.
        const size = railLabelMetrics.font.pixelSize
        const labels = tabs.labels
        let widest = 0
        for (let i = 0; i < labels.length; ++i)
            widest = Math.max(widest, railLabelMetrics.advanceWidth(labels[i]))
        return size > 0 ? Math.max(88, Math.ceil(widest) + 16) : 88
    }

    FontMetrics {
        id: railLabelMetrics
        font: Typography.make(Typography.Ui, 13, 700, 0, Math.min(Typography.scale, ShellLayout.railTextScaleCap))
    }

    // Both the rail and the bar: another tab shows as it was left, the
    // current one goes back to its first screen.
    function _onTap(index) {
        AppRouter.goTab(index)
    }

    // The selected icon rises into place while it grows (still under reduced motion).
    component PopIn: Item {
        id: popIn

        property string name
        property bool outlined: false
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
            outlined: popIn.outlined
            size: popIn.size
            color: popIn.color
            scale: popIn.value
            transform: Translate { y: (1 - popIn.value) * 6 }
        }
    }

    // One destination of the rail or the bar: a tab in the Tab order that
    // Enter, Return and Space switch to, with a focus ring.
    component Destination: AbstractButton {
        id: destination

        required property int index
        required property string label
        required property string iconName
        required property string selectedIconName
        property bool horizontal: false // label beside the icon (extended rail)
        property real textScaleCap: 1
        property real labelSize: 13
        property real labelSpacing: 0
        property real iconSize: 24
        property string namePrefix
        readonly property bool selected: index === shell.currentIndex

        objectName: namePrefix.replace("Label", "Tab") + index
        padding: 0
        hoverEnabled: true
        // Reached with Tab; a click leaves the focus where it was.
        focusPolicy: Qt.TabFocus
        Accessible.role: Accessible.PageTab
        Accessible.name: label
        Accessible.selectable: true
        Accessible.selected: selected
        Accessible.checkable: true
        Accessible.checked: selected

        onClicked: shell._onTap(index)
        Keys.onReturnPressed: shell._onTap(index)
        Keys.onEnterPressed: shell._onTap(index)

        // Each time a selected icon is built (also the first tab's, and after a
        // switch between rail and bar) and each time a tab becomes selected.
        onSelectedChanged: if (selected) tabIcon.play()
        Component.onCompleted: if (selected) tabIcon.play()

        // The selected tab's pill exists only on the selected tab: hidden, it
        // would still cost every frame of the window.
        OnDemand {
            target: destination
            active: destination.selected
            component: Rectangle {
                z: -1
                color: AppColors.tealSoft
                radius: height / 2
                x: destination.horizontal ? 12 : (destination.width - width) / 2
                y: destination.horizontal ? (destination.height - height) / 2 : content.y - 4
                width: destination.horizontal ? destination.width - 24 : 56
                height: 32
            }
        }

        Item {
            id: content
            anchors.centerIn: destination.horizontal ? undefined : parent
            anchors.verticalCenter: destination.horizontal ? parent.verticalCenter : undefined
            anchors.left: destination.horizontal ? parent.left : undefined
            anchors.leftMargin: destination.horizontal ? 28 : 0
            width: destination.horizontal ? destination.width - 40 : Math.max(tabIcon.width, labelText.implicitWidth)
            height: destination.horizontal ? tabIcon.height : tabIcon.height + 4 + labelText.implicitHeight

            PopIn {
                id: tabIcon
                objectName: destination.namePrefix.replace("Label", "Icon") + destination.index
                name: destination.selected ? destination.selectedIconName : destination.iconName
                outlined: !destination.selected
                size: destination.iconSize
                color: destination.selected ? AppColors.tealDark : AppColors.textMuted
                x: destination.horizontal ? 0 : (content.width - width) / 2
            }
            Text {
                id: labelText
                objectName: destination.namePrefix + destination.index
                text: destination.label
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: destination.selected ? AppColors.tealDark : AppColors.textMuted
                font: Typography.make(Typography.Ui, destination.labelSize, destination.selected ? 700 : 500,
                                      destination.labelSpacing, Math.min(Typography.scale, destination.textScaleCap))
                x: destination.horizontal ? tabIcon.width + 12 : (content.width - width) / 2
                y: destination.horizontal ? (tabIcon.height - height) / 2 : tabIcon.height + 4
                width: destination.horizontal ? content.width - tabIcon.width - 12 : Math.min(implicitWidth, destination.width - 4)
            }
        }

        Rectangle {
            objectName: destination.namePrefix.replace("Label", "FocusRing") + destination.index
            anchors.fill: parent
            anchors.margins: 2
            radius: 12
            color: "transparent"
            border.width: 2
            border.color: AppColors.teal
            visible: destination.visualFocus
        }

        HoverHandler {
            cursorShape: Qt.PointingHandCursor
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

        // Its content exists only while the rail shows: the bar stands in
        // for it below 900.
        OnDemand {
            target: rail
            active: shell.wide
            component: Item {
                anchors.fill: parent

                Rectangle {
                    anchors.right: parent.right
                    anchors.top: parent.top
                    anchors.bottom: parent.bottom
                    width: 1
                    color: AppColors.border
                }

                // Placed by x, not by switching anchors: a switch that sets the left
                // anchor before it clears the centre one stretches the mark between them.
                QvBrandMark {
                    id: brand
                    objectName: "railBrandMark"
                    x: shell.extended ? 24 : Math.max(0, (rail.width - width) / 2)
                    y: 20
                    size: 40
                }

                Column {
                    id: railTabs
                    anchors.top: brand.bottom
                    anchors.topMargin: 24
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.rightMargin: 1
                    spacing: shell.extended ? 4 : 12

                    Repeater {
                        model: shell.tabs
                        delegate: Destination {
                            width: railTabs.width
                            height: shell.extended ? 52 : 64
                            horizontal: shell.extended
                            textScaleCap: ShellLayout.railTextScaleCap
                            namePrefix: "railLabel"
                        }
                    }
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
                model: shell.tabs
                // Another tab's stack keeps its state out of the scene.
                delegate: SceneHold {
                    id: tabHold
                    required property int index
                    required property PageModel pages
                    anchors.fill: parent
                    visible: index === shell.currentIndex

                    Loader {
                        objectName: "tabStack" + tabHold.index
                        width: tabHold.width
                        height: tabHold.height
                        // The tab's stack exists once the tab has been shown.
                        active: tabHold.pages.count > 0
                        sourceComponent: RouteStackView {
                            objectName: "tabStackView" + tabHold.index
                            pages: tabHold.pages
                        }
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

        // Its content exists only while the bar shows. While the shell is
        // being made its width is still 0, which would pick the bar: wait
        // for the real width, so a wide window never builds it. Read from
        // the width itself: through `wide`, which follows the width a step
        // later, the new width would meet the old layout for a moment.
        OnDemand {
            target: bar
            active: shell.width > 0 && ShellLayout.layoutFor(shell.width) === ShellLayout.BottomBar
            component: Item {
                anchors.fill: parent

                Rectangle {
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.top: parent.top
                    height: 1
                    color: AppColors.border
                }

                Row {
                    y: 1
                    width: bar.width
                    height: bar.height - 1

                    Repeater {
                        model: shell.tabs
                        delegate: Destination {
                            width: bar.width / shell.tabs.count
                            height: bar.height - 1
                            labelSize: ShellLayout.barLabelSize
                            labelSpacing: ShellLayout.barLabelLetterSpacing
                            iconSize: ShellLayout.barIconSize
                            textScaleCap: ShellLayout.barTextScaleCap
                            namePrefix: "barLabel"
                        }
                    }
                }
            }
        }
    }
}
