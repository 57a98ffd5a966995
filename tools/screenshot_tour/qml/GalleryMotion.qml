import QtQuick
import QtQuick.Layouts
import Quilvane

// The motion views. Under reduced motion (the tour's default) each shows its
// end state; with --motion they run and the grab catches them mid-way.
Rectangle {
    id: root
    color: AppColors.background
    readonly property int settleMs: Motion.reduced ? 0 : 700

    readonly property var t: ({
        en: { live: "Live now", bookings: "12 bookings", revenue: "€1.234,56", hero: "Welcome back" },
        el: { live: "Σε εξέλιξη", bookings: "12 κρατήσεις", revenue: "€1.234,56", hero: "Καλώς ήρθατε ξανά" },
        sq: { live: "Në proces", bookings: "12 rezervime", revenue: "€1.234,56", hero: "Mirë se erdhët përsëri" }
    })[typeof shotLanguage === "string" ? shotLanguage : "en"]

    Column {
        x: 16
        y: 16
        width: root.width - 32
        spacing: 16

        // A dark hero panel with the breathing orb, the sheen and a counting figure.
        Sheen {
            width: parent.width
            height: 180
            radius: 20
            Rectangle {
                radius: 20
                clip: true
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0; color: AppColors.navy }
                    GradientStop { position: 1; color: AppColors.navySoft }
                }
                BreathingOrb {
                    x: parent.width - 170
                    y: -60
                    size: 220
                    color: AppColors.teal
                    intensity: 0.3
                }
                Column {
                    x: 20
                    y: 22
                    spacing: 6
                    QvText { text: AppLocale.upper(root.t.hero); textStyle: "overline"; color: "#9AA8BD" }
                    CountUpText { text: root.t.revenue; textStyle: "money"; size: 40; color: "#FFFFFF" }
                    Row {
                        spacing: 6
                        HeartbeatDot { anchors.verticalCenter: parent.verticalCenter; color: AppColors.green; size: 8 }
                        QvText { anchors.verticalCenter: parent.verticalCenter; text: root.t.live; color: "#E7EDF6" }
                    }
                }
            }
        }

        Repeater {
            model: 3
            Entrance {
                index: model.index
                width: parent.width
                QvCard {
                    padding: 14
                    tapAction: function() {}
                    RowLayout {
                        width: parent.width
                        spacing: 12
                        QvAvatar { initials: ["AK", "ΕΛ", "JD"][index]; color: [AppColors.teal, AppColors.blue, AppColors.orange][index] }
                        CountUpText { Layout.fillWidth: true; text: root.t.bookings; weight: 700 }
                        HeartbeatDot { color: AppColors.teal; size: 8 }
                    }
                }
            }
        }

        // Bars that grow in.
        Row {
            height: 120
            spacing: 14
            Repeater {
                model: [0.35, 0.6, 0.9, 0.5, 0.75, 0.25, 0.55]
                GrowIn {
                    delay: index * 60
                    width: 22
                    height: 120
                    Rectangle {
                        width: 22
                        height: 120 * modelData * parent.value
                        y: 120 - height
                        radius: 6
                        color: index === 2 ? AppColors.teal : Qt.rgba(AppColors.teal.r, AppColors.teal.g, AppColors.teal.b, 0.3)
                    }
                }
            }
        }
    }
}
