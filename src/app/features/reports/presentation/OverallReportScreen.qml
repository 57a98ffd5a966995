import QtQuick
import QtQuick.Layouts
import Quilvane

// "/reports/overall": the branch's report over the range the service chose:
// the revenue card with the booking totals, then the top services and staff.
// Read-only: no row reacts to a tap.
Rectangle {
    id: screen
    objectName: "overallReportScreen"
    color: AppColors.background

    readonly property alias controller: controller

    OverallReportController {
        id: controller
    }

    component Header: QvText {
        width: parent ? parent.width : 0
        topPadding: 6
        textStyle: "overline"
        color: AppColors.textMuted
        Accessible.role: Accessible.Heading
    }

    component EmptyLine: QvCard {
        id: line
        property string text
        QvText {
            width: line.availableWidth
            text: line.text
            color: AppColors.textMuted
            wrapMode: Text.Wrap
        }
    }

    component RankList: Repeater {
        delegate: QvCard {
            id: row
            required property int index
            required property string name
            required property string detail
            required property string value
            width: parent ? parent.width : 0
            Accessible.name: name + ", " + detail + ", " + value
            RowLayout {
                width: row.availableWidth
                spacing: 12
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2
                    QvText {
                        Layout.fillWidth: true
                        text: row.name
                        weight: 700
                        elide: Text.ElideRight
                        Accessible.ignored: true
                    }
                    QvText {
                        Layout.fillWidth: true
                        text: row.detail
                        size: 13
                        color: AppColors.textMuted
                        elide: Text.ElideRight
                        Accessible.ignored: true
                    }
                }
                QvText {
                    Layout.alignment: Qt.AlignVCenter
                    text: row.value
                    weight: 700
                    color: AppColors.tealDark
                    Accessible.ignored: true
                }
            }
        }
    }

    QvAppBar {
        id: appBar
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        title: qsTr("Overall report")
        showBack: AppRouter.canPop
        onBackRequested: AppRouter.pop()
    }

    RecordListBody {
        id: body
        name: "overallReport"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: appBar.bottom
        anchors.bottom: parent.bottom
        watcher: controller.report
        spacing: 12

        QvText {
            objectName: "overallReportRange"
            width: body.contentWidth
            text: controller.rangeLabel
            textStyle: "sectionTitle"
            wrapMode: Text.Wrap
            Accessible.role: Accessible.Heading
        }

        QvCard {
            objectName: "overallRevenueCard"
            width: body.contentWidth
            color: AppColors.navy
            padding: 20
            Accessible.name: revenueCaption.text + ": " + controller.revenue + ", " + controller.summaryLine
            Column {
                width: parent.width
                spacing: 6
                QvText {
                    id: revenueCaption
                    text: qsTr("REVENUE")
                    textStyle: "overline"
                    color: Qt.rgba(1, 1, 1, 0.65)
                    Accessible.ignored: true
                }
                QvText {
                    objectName: "overallRevenue"
                    width: parent.width
                    text: controller.revenue
                    textStyle: "display"
                    size: 34
                    weight: 700
                    color: "#FFFFFF"
                    elide: Text.ElideRight
                    Accessible.ignored: true
                }
                QvText {
                    objectName: "overallSummaryLine"
                    width: parent.width
                    text: controller.summaryLine
                    size: 13.5
                    color: Qt.rgba(1, 1, 1, 0.7)
                    wrapMode: Text.Wrap
                    Accessible.ignored: true
                }
            }
        }

        Header { text: qsTr("TOP SERVICES") }
        EmptyLine {
            objectName: "overallNoServices"
            visible: !controller.hasTopServices
            width: body.contentWidth
            text: qsTr("No service data yet")
        }
        RankList { model: controller.topServices }

        Header { text: qsTr("TOP STAFF") }
        EmptyLine {
            objectName: "overallNoStaff"
            visible: !controller.hasTopStaff
            width: body.contentWidth
            text: qsTr("No staff data yet")
        }
        RankList { model: controller.topStaff }
    }
}
