import QtQuick
import QtQuick.Layouts
import Quilvane

// "/integrations/whatsapp": three switches that change local choices, and one
// button that saves all three. Offered only when the platform has enabled
// WhatsApp for the salon.
IntegrationScreenFrame {
    id: screen
    objectName: "whatsappScreen"
    namePrefix: "whatsapp"
    title: "WhatsApp Business"
    watcher: controller.integrations

    readonly property alias controller: controller

    WhatsAppIntegrationController {
        id: controller
    }

    component SwitchRow: RowLayout {
        id: row
        property string title
        property string subtitle
        property bool bold: false
        property color switchColor: AppColors.teal
        property bool checked
        property bool busy: false
        signal toggled(bool value)
        Layout.fillWidth: true
        spacing: 12
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            QvText {
                Layout.fillWidth: true
                text: row.title
                weight: row.bold ? 700 : 500
                size: 15
                wrapMode: Text.WordWrap
            }
            QvText {
                Layout.fillWidth: true
                visible: row.subtitle.length > 0
                text: row.subtitle
                size: 13
                color: AppColors.textMuted
                wrapMode: Text.WordWrap
            }
        }
        QvSwitch {
            objectName: row.objectName + "Switch"
            Layout.preferredWidth: 44
            Layout.preferredHeight: 26
            onColor: row.switchColor
            checked: row.checked
            enabled: !row.busy
            Accessible.name: row.title
            onToggled: {
                const wanted = checked
                checked = Qt.binding(function () { return row.checked })
                row.toggled(wanted)
            }
        }
    }

    IntegrationIntro {
        text: qsTr("Send booking confirmations and reminders on WhatsApp.")
    }

    QvCard {
        objectName: "whatsappSwitches"
        Layout.fillWidth: true
        visible: controller.whatsapp.platformEnabled === true
        ColumnLayout {
            width: parent.width
            spacing: 10
            SwitchRow {
                objectName: "whatsappCloud"
                title: qsTr("Enable WhatsApp for salon")
                bold: true
                switchColor: AppColors.tealDark
                checked: controller.cloud
                busy: controller.saving
                onToggled: value => controller.cloud = value
            }
            QvDivider { Layout.fillWidth: true }
            SwitchRow {
                objectName: "whatsappConfirm"
                title: qsTr("Booking confirmation")
                subtitle: qsTr("After each new booking")
                checked: controller.confirm
                busy: controller.saving
                onToggled: value => controller.confirm = value
            }
            QvDivider { Layout.fillWidth: true }
            SwitchRow {
                objectName: "whatsappReminder"
                title: qsTr("Day-before reminder")
                checked: controller.reminder
                busy: controller.saving
                onToggled: value => controller.reminder = value
            }
        }
    }
    QvText {
        objectName: "whatsappLastError"
        Layout.fillWidth: true
        visible: controller.whatsapp.platformEnabled === true && text.length > 0
        text: controller.whatsapp.lastError || ""
        weight: 600
        color: "#D32F2F"
        wrapMode: Text.Wrap
    }
    IntegrationButton {
        objectName: "saveWhatsApp"
        visible: controller.whatsapp.platformEnabled === true
        text: controller.saving ? qsTr("Saving…") : qsTr("Save WhatsApp settings")
        handler: controller.saving ? null : function () { controller.save() }
    }

    QvCard {
        objectName: "whatsappNotLive"
        Layout.fillWidth: true
        visible: controller.whatsapp.platformEnabled !== true
        QvText {
            width: parent.width
            text: qsTr("WhatsApp is not live for this salon yet.")
            weight: 600
            color: AppColors.orange
            wrapMode: Text.WordWrap
        }
    }
}
