import QtQuick
import QtQuick.Layouts
import Quilvane

// "/integrations/google": the booking link for the Google Business Profile,
// the help page, "I've added it", and where the service enables it, Reserve
// with Google with the Place ID. One action at a time.
IntegrationScreenFrame {
    id: screen
    objectName: "googleScreen"
    namePrefix: "google"
    title: "Google Business Profile"
    watcher: controller.integrations

    readonly property alias controller: controller

    GoogleIntegrationController {
        id: controller
    }

    IntegrationIntro {
        text: qsTr("Paste your Quilvane booking URL into Google Business Profile so Maps shows an appointment entry.")
    }

    QvCard {
        Layout.fillWidth: true
        ColumnLayout {
            width: parent.width
            spacing: 4
            QvText {
                Layout.fillWidth: true
                text: qsTr("Appointment link")
                size: 12
                color: AppColors.textMuted
            }
            SelectableServerText {
                objectName: "googleBookUrl"
                text: controller.google.bookUrl || ""
            }
        }
    }

    IntegrationButton {
        objectName: "copyBookingUrl"
        text: qsTr("Copy booking URL")
        handler: function () { controller.copyText(controller.google.bookUrl, qsTr("Booking URL copied")) }
    }
    IntegrationButton {
        objectName: "googleOpenBookingPage"
        primary: false
        text: qsTr("Open booking page")
        handler: function () { controller.openLink(controller.google.bookUrl) }
    }
    IntegrationButton {
        objectName: "openGbpHelp"
        primary: false
        text: qsTr("Open")
        handler: function () { controller.openLink(controller.google.gbpHelpUrl) }
    }

    QvCard {
        objectName: "googleConnected"
        Layout.fillWidth: true
        visible: controller.google.isLinked === true
        QvText {
            width: parent.width
            text: qsTr("Connected")
            weight: 700
            color: AppColors.green
        }
    }
    IntegrationButton {
        objectName: "markLinked"
        visible: controller.google.isLinked !== true
        text: controller.busy ? qsTr("Saving…") : qsTr("I've added it")
        handler: controller.busy ? null : function () { controller.markLinked() }
    }

    ColumnLayout {
        objectName: "reserveWithGoogle"
        Layout.fillWidth: true
        Layout.topMargin: 8
        visible: controller.google.rwgEnabled === true
        spacing: 12

        QvText {
            Layout.fillWidth: true
            text: "Reserve with Google"
            weight: 700
            size: 16
        }
        QvText {
            objectName: "rwgNote"
            Layout.fillWidth: true
            text: controller.google.rwgSandbox === true ? qsTr("Sandbox mode — test before going live.")
                                                        : qsTr("Connect your Place ID to sync availability with Google.")
            color: AppColors.textMuted
            wrapMode: Text.WordWrap
        }
        QvFormField {
            Layout.fillWidth: true
            label: "Google Place ID"
            QvTextField {
                id: placeIdField
                objectName: "placeIdField"
                text: controller.placeId
                placeholderText: "ChIJ…"
                enabled: !controller.busy
                onTextEdited: controller.placeId = text
            }
        }
        IntegrationButton {
            objectName: "connectPlaceId"
            text: controller.busy ? qsTr("Working…") : qsTr("Connect Place ID")
            handler: controller.busy ? null : function () { controller.connectPlaceId() }
        }
        IntegrationButton {
            objectName: "syncNow"
            visible: controller.google.hasPlaceId === true
            primary: false
            text: qsTr("Sync now")
            handler: controller.busy ? null : function () { controller.syncNow() }
        }
        IntegrationButton {
            objectName: "toggleSchedule"
            visible: controller.google.hasPlaceId === true
            primary: false
            text: controller.google.scheduleEnabled === true ? qsTr("Disable schedule sync")
                                                             : qsTr("Enable schedule sync")
            handler: controller.busy ? null : function () { controller.toggleSchedule() }
        }
        QvText {
            objectName: "googleLastError"
            Layout.fillWidth: true
            visible: text.length > 0
            text: controller.google.lastError || ""
            weight: 600
            color: "#D32F2F"
            wrapMode: Text.Wrap
        }
    }
}
