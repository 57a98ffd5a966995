import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quilvane

// "/settings": appearance, language and subscription cards; the brand and
// payment settings; four switches, each saved at once.
Rectangle {
    id: screen
    objectName: "settingsScreen"
    color: AppColors.background

    readonly property alias controller: controller

    SettingsController {
        id: controller
    }

    LanguagePicker {
        id: languagePicker
        context: screen
    }

    QvAppBar {
        id: appBar
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        title: qsTr("Settings")
        showBack: AppRouter.canPop
        onBackRequested: AppRouter.pop()
    }

    Item {
        id: body
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: appBar.bottom
        anchors.bottom: parent.bottom
        clip: true

        QvSkeletonList {
            objectName: "settingsSkeleton"
            anchors.fill: parent
            visible: controller.settings.state === ProviderWatcher.Loading
        }

        QvButton {
            objectName: "settingsRetry"
            anchors.centerIn: parent
            visible: controller.settings.state === ProviderWatcher.Error
            variant: "text"
            text: qsTr("Retry")
            onClicked: controller.settings.retry()
        }

        // The thin bar of a save in flight.
        ProgressBar {
            objectName: "settingsSaving"
            z: 1
            anchors.left: parent.left
            anchors.right: parent.right
            height: 2
            visible: controller.saving
            indeterminate: true
            background: Rectangle { color: AppColors.tealSoft }
            contentItem: Item {
                clip: true
                Rectangle {
                    id: runner
                    width: parent.width * 0.3
                    height: parent.height
                    color: AppColors.teal
                    NumberAnimation on x {
                        running: controller.saving && !Motion.reduced
                        loops: Animation.Infinite
                        from: -runner.width
                        to: body.width
                        duration: 1100
                    }
                }
            }
        }

        Flickable {
            id: list
            objectName: "settingsList"
            anchors.fill: parent
            visible: controller.settings.state === ProviderWatcher.Content
                     || controller.settings.state === ProviderWatcher.Empty
            contentWidth: width
            contentHeight: content.implicitHeight
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

            ColumnLayout {
                id: content
                x: 16
                width: Math.max(0, list.width - 32)
                spacing: 0

                SettingsSectionLabel { label: qsTr("Appearance"); topPadding: 12 }
                SettingsNavCard {
                    objectName: "appearanceCard"
                    Layout.fillWidth: true
                    icon: "palette"
                    title: qsTr("Appearance")
                    subtitle: qsTr("Theme and text size")
                    tapAction: function () { controller.openAppearance() }
                }

                SettingsSectionLabel { label: qsTr("Language") }
                SettingsNavCard {
                    objectName: "languageCard"
                    Layout.fillWidth: true
                    icon: "language"
                    title: qsTr("App language")
                    subtitle: AppLocale.nativeLabel(AppLocale.code)
                    tapAction: function () { languagePicker.showLanguagePicker() }
                }

                SettingsSectionLabel { label: qsTr("Subscription") }
                SettingsNavCard {
                    objectName: "subscriptionCard"
                    Layout.fillWidth: true
                    icon: "workspace_premium"
                    iconColor: "#FBBF24" // amber in both themes: the dark member of orange
                    title: controller.planLabel
                    subtitle: qsTr("Manage billing & invoices")
                    tapAction: function () { controller.openSubscription() }
                }

                SettingsSectionLabel { label: qsTr("Brand") }
                QvCard {
                    Layout.fillWidth: true
                    ColumnLayout {
                        width: parent.width
                        spacing: 12
                        SettingsInfoRow {
                            objectName: "brandColoursRow"
                            Layout.fillWidth: true
                            icon: "palette"
                            title: qsTr("Brand colours")
                            subtitle: controller.brandSubtitle
                        }
                        QvDivider { Layout.fillWidth: true }
                        SettingsInfoRow {
                            objectName: "logoRow"
                            Layout.fillWidth: true
                            icon: "image"
                            title: qsTr("Logo & assets")
                            subtitle: controller.logoSubtitle
                        }
                    }
                }

                SettingsSectionLabel { label: qsTr("Booking") }
                QvCard {
                    Layout.fillWidth: true
                    ColumnLayout {
                        width: parent.width
                        spacing: 10
                        SettingsSwitchRow {
                            objectName: "onlineBooking"
                            Layout.fillWidth: true
                            title: qsTr("Online booking")
                            checked: controller.onlineBooking
                            busy: controller.saving
                            onToggled: value => controller.setSwitch(SettingsController.OnlineBooking, value)
                        }
                        QvDivider { Layout.fillWidth: true; Layout.leftMargin: 4 }
                        SettingsSwitchRow {
                            objectName: "emailConfirmations"
                            Layout.fillWidth: true
                            title: qsTr("Email confirmations")
                            checked: controller.emailConfirmations
                            busy: controller.saving
                            onToggled: value => controller.setSwitch(SettingsController.EmailConfirmations, value)
                        }
                    }
                }

                SettingsSectionLabel { label: qsTr("Messaging") }
                QvCard {
                    Layout.fillWidth: true
                    ColumnLayout {
                        width: parent.width
                        spacing: 10
                        SettingsSwitchRow {
                            objectName: "whatsappReminders"
                            Layout.fillWidth: true
                            title: qsTr("WhatsApp reminders")
                            checked: controller.whatsappReminders
                            busy: controller.saving
                            onToggled: value => controller.setSwitch(SettingsController.WhatsappReminders, value)
                        }
                        QvDivider { Layout.fillWidth: true; Layout.leftMargin: 4 }
                        SettingsSwitchRow {
                            objectName: "smsFallback"
                            Layout.fillWidth: true
                            title: qsTr("SMS fallback")
                            checked: controller.smsFallback
                            busy: controller.saving
                            onToggled: value => controller.setSwitch(SettingsController.SmsFallback, value)
                        }
                    }
                }

                SettingsSectionLabel { label: qsTr("Payments") }
                QvCard {
                    Layout.fillWidth: true
                    ColumnLayout {
                        width: parent.width
                        spacing: 12
                        SettingsInfoRow {
                            objectName: "depositRow"
                            Layout.fillWidth: true
                            icon: "percent"
                            title: qsTr("Deposits")
                            subtitle: controller.depositText
                        }
                        QvDivider { Layout.fillWidth: true }
                        SettingsInfoRow {
                            objectName: "vatRow"
                            Layout.fillWidth: true
                            icon: "receipt_long"
                            title: qsTr("VAT & currency")
                            subtitle: controller.vatText
                        }
                    }
                }

                Item { Layout.preferredHeight: 24 }
            }
        }
    }
}
