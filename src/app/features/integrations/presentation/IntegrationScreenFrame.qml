import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quilvane

// The frame of every integration screen: the app bar and, by the state of the
// integrations, the loading list, "Retry", or the content (its children, in a
// column 16 from the sides). With pullToRefresh a pull reloads the
// integrations without waiting: the list springs back at once and changes
// when the new reply arrives.
Rectangle {
    id: frame

    property string title
    property var watcher
    property bool pullToRefresh: false
    // Names the frame's own items for tests: <prefix>Skeleton, Retry, List.
    property string namePrefix
    default property alias content: column.data

    color: AppColors.background

    QvAppBar {
        id: appBar
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        title: frame.title
        showBack: AppRouter.canPop
        onBackRequested: AppRouter.pop()
    }

    Item {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: appBar.bottom
        anchors.bottom: parent.bottom
        clip: true

        QvSkeletonList {
            objectName: frame.namePrefix + "Skeleton"
            anchors.fill: parent
            visible: frame.watcher && frame.watcher.state === ProviderWatcher.Loading
        }

        QvButton {
            objectName: frame.namePrefix + "Retry"
            anchors.centerIn: parent
            visible: frame.watcher && frame.watcher.state === ProviderWatcher.Error
            variant: "text"
            text: qsTr("Retry")
            onClicked: frame.watcher.retry()
        }

        Flickable {
            id: list
            objectName: frame.namePrefix + "List"
            anchors.fill: parent
            visible: frame.watcher && (frame.watcher.state === ProviderWatcher.Content
                                       || frame.watcher.state === ProviderWatcher.Empty)
            contentWidth: width
            contentHeight: frame.pullToRefresh ? Math.max(column.implicitHeight + 28, height + 1)
                                               : column.implicitHeight + 28
            flickableDirection: Flickable.VerticalFlick
            boundsBehavior: frame.pullToRefresh ? Flickable.DragOverBounds : Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

            onDraggingChanged: {
                if (frame.pullToRefresh && !dragging && -contentY >= 72)
                    frame.watcher.retry()
            }

            ColumnLayout {
                id: column
                x: 16
                y: 12
                width: Math.max(0, list.width - 32)
                spacing: 12
            }
        }
    }
}
