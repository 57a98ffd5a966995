import QtQuick
import QtQuick.Shapes
import Quilvane

// The revenue of a chosen period (this week, this month, the last 30 days)
// with its change and a bar chart. The summary holds every period, so a new
// choice asks the service for nothing.
QvCard {
    id: root
    objectName: "revenueOverview"

    required property DashboardController controller

    Column {
        width: root.availableWidth
        spacing: 6

        QvSectionHeader {
            title: qsTr("Revenue overview")
            dropdown: QvPillDropdown {
                objectName: "overviewPeriod"
                label: root.controller.overview.periodLabel
                title: qsTr("Revenue overview")
                tapAction: () => periodSheet.sheet().openFor(DashboardController.Overview)
            }
        }
        QvText {
            objectName: "overviewTotal"
            width: parent.width
            textStyle: "money"
            size: 30
            text: root.controller.overview.total
            elide: Text.ElideRight
        }
        QvText {
            objectName: "overviewComparison"
            width: parent.width
            text: root.controller.overview.comparison
            size: 12.5
            weight: 600
            color: AppColors[root.controller.overview.comparisonColor]
            wrapMode: Text.WordWrap
        }

        // The chart: 140 high, the bars over a 28 high label row.
        Item {
            id: chart
            objectName: "overviewChart"
            width: parent.width
            height: 140
            readonly property int count: root.controller.bars.count
            readonly property real column: count > 0 ? width / count : 0

            Repeater {
                model: root.controller.bars
                // A bar's label is the delegate: its bar and the peak's tag
                // are its children, above it (the label row is the chart's
                // foot), so a bar costs no item of its own.
                delegate: QvText {
                    id: bar
                    required property string label
                    required property real barHeight
                    required property bool peak
                    required property int index
                    x: index * chart.column
                    y: chart.height - 28 + 8
                    width: chart.column
                    horizontalAlignment: Text.AlignHCenter
                    text: bar.label
                    size: 11
                    weight: 600
                    letterSpacing: 0.2
                    color: AppColors.textSoft
                    elide: Text.ElideRight
                    maximumLineCount: 1

                    Shape {
                        id: shape
                        x: 4
                        y: -8 - height
                        width: Math.max(0, bar.width - 8)
                        height: bar.barHeight
                        readonly property real r: Math.min(8, width / 2, height)
                        ShapePath {
                            strokeColor: "transparent"
                            fillGradient: LinearGradient {
                                x1: 0; y1: 0; x2: 0; y2: shape.height
                                GradientStop { position: 0; color: Qt.rgba(0x60 / 255, 0xA5 / 255, 0xFA / 255, bar.peak ? 0.85 : 0.55) }
                                GradientStop {
                                    position: 1
                                    color: AppColors.isDark ? Qt.rgba(0x1E / 255, 0x3A / 255, 0x5F / 255, 0.35)
                                                            : Qt.rgba(0xBF / 255, 0xDB / 255, 0xFE / 255, 0.35)
                                }
                            }
                            startX: 0
                            startY: shape.height
                            PathLine { x: 0; y: shape.r }
                            PathArc { x: shape.r; y: 0; radiusX: shape.r; radiusY: shape.r }
                            PathLine { x: shape.width - shape.r; y: 0 }
                            PathArc { x: shape.width; y: shape.r; radiusX: shape.r; radiusY: shape.r }
                            PathLine { x: shape.width; y: shape.height }
                            PathLine { x: 0; y: shape.height }
                        }
                    }
                    // The peak's tag, made only on the peak's bar (at most 0
                    // from the chart's top).
                    OnDemand {
                        target: bar
                        active: bar.peak
                        component: Rectangle {
                            objectName: "overviewPeakTag"
                            anchors.horizontalCenter: parent.horizontalCenter
                            y: Math.max(0, chart.height - 28 - bar.barHeight - height - 4) - bar.y
                            width: tag.implicitWidth + 12
                            height: tag.implicitHeight + 6
                            radius: 8
                            color: AppColors.navy
                            z: 1
                            QvText {
                                id: tag
                                anchors.centerIn: parent
                                text: root.controller.overview.peakTag
                                size: 11
                                weight: 700
                                color: "#FFFFFF"
                            }
                        }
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
