import QtQuick
import QtQuick.Layouts
import Quilvane

// The revenue of the chosen period on a dark, animated banner: the live dot
// for "today", the overline, the period pill; the amount counting up, and the
// bookings and new customers of the period. "…" while the period first loads
// and "—" when it failed.
Item {
    id: root
    objectName: "revenueHero"

    required property DashboardController controller

    width: parent ? parent.width : implicitWidth
    implicitHeight: content.implicitHeight + 36

    Sheen {
        anchors.fill: parent
        period: 6000
        bandOpacity: 0.13
        radius: 18

        Item {
            // The diagonal gradient, top left to bottom right, in the card's rounded shape.
            GradientPaint {
                anchors.fill: parent
                form: GradientPaint.Panel
                radius: 18
                colors: [AppColors.navy, AppColors.navySoft,
                         Qt.rgba(AppColors.tealDark.r, AppColors.tealDark.g, AppColors.tealDark.b, 0.9)]
                positions: [0, 0.5, 1]
            }

            // The glows overhang the edges: the clip cuts them square, and
            // the caps after them round the cut to the card's corners.
            Item {
                anchors.fill: parent
                clip: true
                BreathingOrb {
                    x: parent.width + 40 - size
                    y: -60
                    size: 190
                    color: "#FFFFFF"
                    intensity: 0.08
                    period: 7000
                    drift: 10
                }
                BreathingOrb {
                    x: -50
                    y: parent.height + 80 - size
                    size: 170
                    color: AppColors.teal
                    intensity: 0.16
                    period: 9000
                    drift: 14
                }
            }
            CornerCaps {
                anchors.fill: parent
                radius: 18
                color: AppColors.background
            }

            ColumnLayout {
                id: content
                x: 18
                y: 18
                width: parent.width - 36
                spacing: 10

                RowLayout {
                    Layout.fillWidth: true
                    spacing: 2
                    HeartbeatDot {
                        objectName: "heroLiveDot"
                        visible: root.controller.hero.live
                        // The dark theme's green in both themes: the card is dark in both.
                        color: "#4ADE80"
                        size: 7
                        period: 1500
                    }
                    QvText {
                        objectName: "heroOverline"
                        Layout.fillWidth: true
                        Layout.leftMargin: root.controller.hero.live ? 2 : 0
                        textStyle: "overline"
                        color: Qt.rgba(1, 1, 1, 0.72)
                        text: root.controller.hero.overline
                        elide: Text.ElideRight
                        maximumLineCount: 1
                    }
                    QvPillDropdown {
                        objectName: "heroPeriod"
                        darkBackground: true
                        label: root.controller.hero.periodLabel
                        title: qsTranslate("qv::DashboardController", "Revenue period")
                        tapAction: () => periodSheet.sheet().openFor(DashboardController.Hero)
                    }
                }

                CountUpText {
                    objectName: "heroRevenue"
                    Layout.fillWidth: true
                    visible: root.controller.hero.hasValue
                    text: root.controller.hero.hasValue ? root.controller.hero.revenue : ""
                    duration: 1100
                    textStyle: "money"
                    size: 36
                    color: "#FFFFFF"
                    elide: Text.ElideRight
                }
                QvText {
                    objectName: "heroMark"
                    visible: !root.controller.hero.hasValue
                    text: root.controller.hero.revenue
                    textStyle: "money"
                    size: 36
                    color: "#FFFFFF"
                }
                QvText {
                    objectName: "heroSecondLine"
                    Layout.fillWidth: true
                    visible: root.controller.hero.hasValue
                    text: root.controller.hero.secondLine
                    size: 12.5
                    color: Qt.rgba(1, 1, 1, 0.78)
                    wrapMode: Text.WordWrap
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
