import QtQuick
import QtQuick.Controls.Basic
import Quilvane

// The body of a read-only record screen, following one ProviderWatcher: the
// standard loading list on the first load; the error view (an optional bold
// title over "Retry"); or the content, a column in a scrolling list that can
// be pulled down (or F5 pressed) to refresh: the indicator spins until the
// new result has arrived or failed, and the old content stays meanwhile.
// The list scrolls also when its content fits, so an empty one refreshes too.
// Object names start with `name`: <name>Skeleton, <name>Error, <name>Retry,
// <name>List, <name>RefreshIndicator.
Item {
    id: root

    required property ProviderWatcher watcher
    property string name
    // Shown in bold above "Retry" when set.
    property string errorTitle
    property real spacing: 10
    default property alias content: column.data
    readonly property real contentWidth: column.width
    readonly property bool refreshing: list.refreshing

    clip: true

    Shortcut {
        sequences: [StandardKey.Refresh]
        enabled: root.visible && list.visible
        onActivated: list.startRefresh()
    }

    QvSkeletonList {
        objectName: root.name + "Skeleton"
        anchors.fill: parent
        visible: root.watcher.state === ProviderWatcher.Loading
    }

    Column {
        objectName: root.name + "Error"
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 420)
        spacing: 8
        visible: root.watcher.state === ProviderWatcher.Error

        QvText {
            width: parent.width
            visible: root.errorTitle.length > 0
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: root.errorTitle
            weight: 700
        }
        QvButton {
            objectName: root.name + "Retry"
            anchors.horizontalCenter: parent.horizontalCenter
            variant: "text"
            text: qsTr("Retry")
            Accessible.name: root.errorTitle.length > 0 ? root.errorTitle + ", " + text : text
            onClicked: root.watcher.retry()
        }
    }

    Flickable {
        id: list
        objectName: root.name + "List"
        anchors.fill: parent
        visible: root.watcher.state === ProviderWatcher.Content || root.watcher.state === ProviderWatcher.Empty
        contentWidth: width
        contentHeight: Math.max(column.y + column.implicitHeight + 16, height + 1)
        flickableDirection: Flickable.VerticalFlick
        boundsBehavior: Flickable.DragOverBounds
        ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

        property bool refreshing: false
        readonly property real pullDistance: 72
        readonly property real pulled: Math.max(0, -contentY)

        function startRefresh() {
            if (refreshing)
                return
            refreshing = true
            root.watcher.refresh()
        }

        onDraggingChanged: {
            if (!dragging && pulled >= pullDistance)
                startRefresh()
        }

        Connections {
            target: root.watcher
            function onRefreshFinished() { list.refreshing = false }
        }

        Column {
            id: column
            x: 16
            y: 12
            width: Math.max(0, list.width - 32)
            spacing: root.spacing
        }
    }

    // Follows the pull, then spins (AppColors.teal) until the refresh ends.
    Rectangle {
        objectName: root.name + "RefreshIndicator"
        readonly property real pullProgress: Math.min(1, list.pulled / list.pullDistance)
        visible: list.visible && (list.refreshing || list.pulled > 4)
        width: 36
        height: 36
        radius: 18
        color: AppColors.surface
        border.width: 1
        border.color: AppColors.border
        anchors.horizontalCenter: parent.horizontalCenter
        y: list.refreshing ? 12 : Math.min(list.pulled, list.pullDistance) - height + 8
        Accessible.role: Accessible.ProgressBar
        Accessible.name: qsTr("Refresh")
        QvSpinner {
            anchors.centerIn: parent
            width: 20
            height: 20
            color: AppColors.teal
            opacity: list.refreshing ? 1 : parent.pullProgress
        }
    }
}
