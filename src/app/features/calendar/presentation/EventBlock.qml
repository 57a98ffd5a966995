import QtQuick
import Quilvane

// One booking on the timeline: its colour at 14 % with a 3.5 wide edge, and
// as much as its inner size has room for (chosen in C++). A tap, Enter or
// Space opens the booking.
Item {
    id: block

    required property string eventId
    required property bool compact
    required property int content
    required property double innerHeight
    required property string client
    required property string service
    required property string staff
    required property string price
    required property string timeRange
    required property color color

    signal activated(string eventId)

    readonly property real sideMargin: compact ? 6 : 10

    activeFocusOnTab: width > 0
    Accessible.role: Accessible.Button
    Accessible.name: client + ", " + service + ", " + staff + ", " + timeRange
    Accessible.onPressAction: activated(eventId)
    Keys.onPressed: event => {
        if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space) {
            event.accepted = true
            block.activated(block.eventId)
        }
    }

    Rectangle {
        objectName: "focusRing" // its outline shows the keyboard focus
        anchors.fill: parent
        radius: 12
        color: Qt.rgba(block.color.r, block.color.g, block.color.b, 0.14)
        border.width: block.activeFocus ? 2 : 0
        border.color: AppColors.teal
        clip: true

        Rectangle {
            width: 3.5
            height: parent.height
            color: block.color
        }
        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: AppColors.text
            opacity: tap.pressed ? 0.06 : (hover.hovered ? 0.03 : 0)
        }

        Item {
            id: inner
            x: 3.5 + block.sideMargin
            y: 4
            width: Math.max(0, parent.width - 3.5 - 2 * block.sideMargin)
            height: Math.max(0, parent.height - 8)
            clip: true

            // Only the layout that the block's size chose exists: the
            // others, hidden, would still cost every frame.
            // Compact and narrow: client, then staff and service as the height allows.
            OnDemand {
                target: inner
                active: block.content === 0
                component: Column {
                    objectName: "blockLayout0"
                    width: parent.width
                    spacing: 2
                    QvText {
                        width: parent.width
                        text: block.client
                        size: 11.5
                        weight: 700
                        elide: Text.ElideRight
                        maximumLineCount: 1
                    }
                    QvText {
                        visible: block.innerHeight >= 40
                        width: parent.width
                        text: block.staff
                        size: 10.5
                        weight: 600
                        color: block.color
                        elide: Text.ElideRight
                        maximumLineCount: 1
                    }
                    QvText {
                        visible: block.innerHeight >= 56
                        width: parent.width
                        text: block.service
                        size: 10.5
                        color: AppColors.textMuted
                        elide: Text.ElideRight
                        maximumLineCount: 1
                    }
                }
            }

            // Three lines: the time range at the bottom.
            OnDemand {
                target: inner
                active: block.content === 1
                component: Item {
                    objectName: "blockLayout1"
                    anchors.fill: parent
                    Row {
                        id: top3
                        width: parent.width
                        spacing: 6
                        QvText {
                            width: Math.max(0, parent.width - price3.width - 6)
                            text: block.client
                            size: 13
                            weight: 700
                            elide: Text.ElideRight
                            maximumLineCount: 1
                        }
                        QvText {
                            id: price3
                            text: block.price
                            textStyle: "display"
                            size: 12.5
                            weight: 700
                        }
                    }
                    QvText {
                        anchors.top: top3.bottom
                        anchors.topMargin: 2
                        width: parent.width
                        text: block.service + " · " + block.staff
                        size: 11.5
                        color: AppColors.textMuted
                        elide: Text.ElideRight
                        maximumLineCount: 1
                    }
                    QvText {
                        anchors.bottom: parent.bottom
                        text: block.timeRange
                        size: 11
                        weight: 600
                        color: block.color
                    }
                }
            }

            // Two lines, centred.
            OnDemand {
                target: inner
                active: block.content === 2
                component: Column {
                    objectName: "blockLayout2"
                    width: parent.width
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 2
                    Row {
                        width: parent.width
                        spacing: 6
                        QvText {
                            width: Math.max(0, parent.width - price2.width - 6)
                            text: block.client
                            size: 12.5
                            weight: 700
                            elide: Text.ElideRight
                            maximumLineCount: 1
                        }
                        QvText {
                            id: price2
                            text: block.price
                            textStyle: "display"
                            size: 12
                            weight: 700
                        }
                    }
                    QvText {
                        width: parent.width
                        text: block.service + " · " + block.timeRange
                        size: 11
                        color: AppColors.textMuted
                        elide: Text.ElideRight
                        maximumLineCount: 1
                    }
                }
            }

            // One line, centred.
            OnDemand {
                target: inner
                active: block.content === 3
                component: Row {
                    objectName: "blockLayout3"
                    width: parent.width
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 6
                    QvText {
                        width: Math.max(0, parent.width - price1.width - 6)
                        text: block.client + " · " + block.service
                        size: 12
                        weight: 700
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        anchors.verticalCenter: parent.verticalCenter
                    }
                    QvText {
                        id: price1
                        text: block.price
                        textStyle: "display"
                        size: 12
                        weight: 700
                        anchors.verticalCenter: parent.verticalCenter
                    }
                }
            }
        }

        HoverHandler { id: hover; cursorShape: Qt.PointingHandCursor }
        TapHandler { id: tap; onTapped: block.activated(block.eventId) }
    }
}
