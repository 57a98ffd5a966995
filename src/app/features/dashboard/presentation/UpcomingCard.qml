import QtQuick
import QtQuick.Layouts
import Quilvane

// The appointments of the coming days, with the server's count in a pill.
QvCard {
    id: root
    objectName: "upcomingCard"

    required property DashboardController controller
    readonly property bool hasValue: controller.today.state === ProviderWatcher.Content

    Column {
        id: column
        width: root.availableWidth
        spacing: 0

        // The title and the pill keep their whole width; the button beside
        // them gives way: its label wraps at word boundaries, and when even
        // its widest word does not fit beside them it drops under the title.
        GridLayout {
            id: header
            width: parent.width
            columnSpacing: 8
            rowSpacing: 0
            columns: 4

            // The button at its narrowest: its widest word, the chevron, the
            // spacing and its padding.
            readonly property real buttonMinWidth: Math.min(root.availableWidth * 0.55,
                Math.ceil(root.controller.widestWord(nextLabel.text, nextLabel.font)) + 2 + 18 + next.leftPadding + next.rightPadding)
            readonly property bool stacked: root.controller.buttonBelowTitle(width, title.implicitWidth + columnSpacing + pill.width,
                                                                             buttonMinWidth, 2 * columnSpacing)

            QvText {
                id: title
                objectName: "upcomingTitle"
                Layout.row: 0
                Layout.column: 0
                // Its own width; elided only when even the pill cannot stand beside it.
                Layout.preferredWidth: Math.max(0, Math.min(implicitWidth, header.width - pill.width - header.columnSpacing))
                textStyle: "sectionTitle"
                text: qsTr("Upcoming")
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            Rectangle {
                id: pill
                Layout.row: 0
                Layout.column: 1
                implicitWidth: count.implicitWidth + 16
                implicitHeight: count.implicitHeight + 6
                radius: height / 2
                color: AppColors.blueSoft
                QvText {
                    id: count
                    objectName: "upcomingCount"
                    anchors.centerIn: parent
                    text: root.hasValue ? root.controller.upcomingCount : 0
                    size: 12
                    weight: 700
                    color: AppColors.blue
                }
            }
            Item {
                Layout.row: 0
                Layout.column: 2
                Layout.fillWidth: true
                // The row's height while the button is under it.
                implicitHeight: header.stacked ? 44 : 0
            }
            HomeTap {
                id: next
                objectName: "upcomingNext7"
                Layout.row: header.stacked ? 1 : 0
                Layout.column: header.stacked ? 0 : 3
                Layout.columnSpan: header.stacked ? 3 : 1
                Layout.alignment: header.stacked ? Qt.AlignLeft | Qt.AlignVCenter : Qt.AlignRight | Qt.AlignVCenter
                // Under the title its text lines up with the title's.
                Layout.leftMargin: header.stacked ? -leftPadding : 0
                Layout.maximumWidth: header.stacked ? root.availableWidth * 0.55 + leftPadding
                                                    : Math.max(header.buttonMinWidth,
                                                               Math.min(root.availableWidth * 0.55,
                                                                        header.width - title.implicitWidth - pill.width - 3 * header.columnSpacing))
                implicitHeight: Math.max(44, implicitContentHeight + topPadding + bottomPadding)
                radius: 10
                leftPadding: 8
                rightPadding: 4
                Accessible.name: qsTr("Next 7 days")
                onClicked: root.controller.go("/bookings?filter=upcoming")
                contentItem: RowLayout {
                    spacing: 2
                    QvText {
                        id: nextLabel
                        objectName: "upcomingNext7Label"
                        Layout.fillWidth: true
                        Layout.minimumWidth: 0
                        text: qsTr("Next 7 days")
                        size: 13
                        weight: 600
                        color: AppColors.tealDark
                        wrapMode: Text.WordWrap
                        // Wrapped beside the title, its lines end at the chevron.
                        horizontalAlignment: lineCount > 1 && !header.stacked ? Text.AlignRight : Text.AlignLeft
                        elide: Text.ElideRight
                        maximumLineCount: 2
                        Accessible.ignored: true
                    }
                    Icon { name: "chevron_right"; size: 18; color: AppColors.tealDark }
                }
            }
        }

        // Made only while it shows; it never shows beside a row.
        OnDemand {
            target: column
            active: root.hasValue && root.controller.upcoming.count === 0
            component: QvText {
                objectName: "upcomingEmpty"
                width: parent ? parent.width : 0
                topPadding: 8
                text: qsTr("Nothing booked for the next 7 days")
                size: 13
                color: AppColors.textMuted
                wrapMode: Text.WordWrap
            }
        }

        Repeater {
            model: root.hasValue ? root.controller.upcoming : null
            // A row with its divider below: the divider is the row's own
            // child in a 1 px inset under its background, not an item beside it.
            delegate: HomeTap {
                id: entry
                required property int bookingId
                required property string when
                required property string client
                required property string initials
                required property color color
                required property string detail
                required property int index

                objectName: "upcomingRow" + entry.index
                width: parent ? parent.width : 0
                radius: 10
                topPadding: 10
                bottomPadding: 11
                bottomInset: 1
                Accessible.name: entry.when + ", " + entry.client + ", " + entry.detail
                onClicked: root.controller.openBooking(entry.bookingId)
                contentItem: RowLayout {
                    spacing: 10
                    QvAvatar { size: 38; initials: entry.initials; color: entry.color }
                    ColumnLayout {
                        Layout.fillWidth: true
                        Layout.minimumWidth: 0
                        spacing: 2
                        QvText {
                            Layout.fillWidth: true
                            text: entry.when
                            size: 11.5
                            weight: 600
                            color: AppColors.tealDark
                            elide: Text.ElideRight
                            maximumLineCount: 1
                        }
                        QvText {
                            Layout.fillWidth: true
                            text: entry.client
                            size: 14
                            weight: 700
                            elide: Text.ElideRight
                            maximumLineCount: 1
                        }
                        QvText {
                            Layout.fillWidth: true
                            text: entry.detail
                            size: 12
                            color: AppColors.textMuted
                            elide: Text.ElideRight
                            maximumLineCount: 1
                        }
                    }
                    Icon { name: "chevron_right"; size: 20; color: AppColors.textSoft }
                }
                Rectangle { y: entry.height - 1; width: entry.width; height: 1; color: AppColors.border }
            }
        }
    }
}
