import QtQuick
import QtQuick.Layouts
import Quilvane

// The account's plan; leads to the subscription (owners and admins) or the settings.
QvCard {
    id: root
    objectName: "planCard"

    required property DashboardController controller

    color: AppColors.proCard
    Accessible.name: controller.plan.title
    tapAction: () => controller.openPlan()

    RowLayout {
        width: root.availableWidth
        spacing: 12
        Rectangle {
            width: 40
            height: 40
            radius: 12
            color: AppColors.surface
            Icon { anchors.centerIn: parent; name: "workspace_premium"; size: 22; color: "#F59E0B" }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            QvText {
                objectName: "planTitle"
                Layout.fillWidth: true
                text: root.controller.plan.title
                size: 14.5
                weight: 700
                wrapMode: Text.WordWrap
            }
            QvText {
                Layout.fillWidth: true
                text: root.controller.plan.subtitle
                size: 12
                color: AppColors.textMuted
                wrapMode: Text.WordWrap
            }
        }
        Icon { name: "chevron_right"; size: 20; color: AppColors.textSoft }
    }
}
