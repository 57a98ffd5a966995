import QtQuick
import QtQuick.Layouts
import Quilvane

// The services of a chosen period ranked by bookings, in the server's order;
// the leader's count sets the bars' scale.
QvCard {
    id: root
    objectName: "topServices"

    required property DashboardController controller

    Column {
        id: column
        width: root.availableWidth
        spacing: 10

        QvSectionHeader {
            title: qsTr("Top services")
            dropdown: QvPillDropdown {
                objectName: "rankingPeriod"
                label: root.controller.topServices.periodLabel
                title: qsTr("Top services")
                tapAction: () => periodSheet.sheet().openFor(DashboardController.Ranking)
            }
        }
        // Made only while it shows; it never shows beside a row.
        OnDemand {
            target: column
            active: root.controller.topServices.showsEmpty
            component: QvText {
                objectName: "topServicesEmpty"
                width: parent ? parent.width : 0
                text: qsTr("No bookings in this period yet")
                size: 13
                color: AppColors.textMuted
                wrapMode: Text.WordWrap
            }
        }
        Repeater {
            model: root.controller.services
            delegate: HomeTap {
                id: row
                required property int rank
                required property string name
                required property string revenue
                required property string bookings
                required property real share
                objectName: "serviceRow" + (rank - 1)
                width: parent ? parent.width : 0
                radius: 10
                topPadding: 4
                bottomPadding: 4
                Accessible.name: rank + ". " + name + ", " + revenue + ", " + bookings
                onClicked: root.controller.push("/services")
                contentItem: RowLayout {
                    spacing: 0
                    QvText {
                        Layout.preferredWidth: 22
                        textStyle: "display"
                        text: row.rank
                        size: 16
                        weight: 600
                        color: AppColors.textSoft
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        Layout.minimumWidth: 0
                        spacing: 0
                        RowLayout {
                            Layout.fillWidth: true
                            spacing: 8
                            QvText {
                                Layout.fillWidth: true
                                Layout.minimumWidth: 0
                                text: row.name
                                size: 14.5
                                weight: 700
                                elide: Text.ElideRight
                                maximumLineCount: 1
                            }
                            QvText {
                                textStyle: "display"
                                text: row.revenue
                                size: 15
                                weight: 700
                            }
                        }
                        QvText {
                            Layout.topMargin: 4
                            text: row.bookings
                            size: 12
                            color: AppColors.textMuted
                        }
                        Rectangle {
                            Layout.topMargin: 6
                            Layout.fillWidth: true
                            height: 6
                            radius: 3
                            color: AppColors.tealSoft
                            Rectangle {
                                width: parent.width * Math.max(0, Math.min(1, row.share))
                                height: parent.height
                                radius: 3
                                color: AppColors.teal
                            }
                        }
                    }
                    Icon {
                        Layout.leftMargin: 6
                        name: "chevron_right"
                        size: 20
                        color: AppColors.textSoft
                    }
                }
            }
        }
    }

    SheetOnDemand {
        id: periodSheet
        owner: root
        component: Component {
            PeriodPickerSheet {
                controller: root.controller
            }
        }
    }
}
