import QtQuick
import Quilvane

// The selected day from 08:00 to 19:00, 72 per hour: the hour rows, the
// blocks as the controller placed them for this width, and the now line on
// top when the day is today. Nothing clips: early and late blocks reach out.
Item {
    id: view

    required property CalendarController controller

    implicitHeight: 864

    onWidthChanged: controller.timelineWidth = width
    Component.onCompleted: controller.timelineWidth = width

    Repeater {
        model: 12
        Item {
            required property int index
            y: index * 72
            width: view.width
            height: 72
            QvText {
                width: 48
                text: (index + 8 < 10 ? "0" : "") + (index + 8) + ":00"
                size: 11.5
                weight: 600
                color: AppColors.textSoft
            }
            Rectangle {
                x: 48
                y: 8
                width: Math.max(0, parent.width - 48)
                height: 1
                color: AppColors.border
            }
        }
    }

    Repeater {
        model: view.controller.blocks
        EventBlock {
            required property string key
            required property double blockX
            required property double blockY
            required property double blockWidth
            required property double blockHeight
            objectName: "eventBlock_" + key
            x: blockX
            y: blockY
            width: blockWidth
            height: blockHeight
            onActivated: id => view.controller.openEvent(id)
        }
    }

    Item {
        objectName: "nowLine"
        visible: view.controller.showNow
        x: 48
        y: view.controller.nowTop
        width: Math.max(0, view.width - 48)
        height: 8
        Rectangle {
            width: 8
            height: 8
            radius: 4
            color: AppColors.red
        }
        Rectangle {
            x: 8
            y: 3
            width: Math.max(0, parent.width - 8)
            height: 2
            color: AppColors.red
            opacity: 0.85
        }
    }
}
