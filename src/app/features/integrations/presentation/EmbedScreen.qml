import QtQuick
import QtQuick.Layouts
import Quilvane

// "/integrations/embed": the service's two snippets for the salon's own
// website, shown and copied exactly as sent, and the two pages they lead to.
IntegrationScreenFrame {
    id: screen
    objectName: "embedScreen"
    namePrefix: "embed"
    title: qsTr("Website embed")
    watcher: controller.integrations

    readonly property alias controller: controller

    IntegrationsController {
        id: controller
    }

    IntegrationIntro {
        text: qsTr("Embed booking on your website with an iframe or popup button.")
    }

    QvText {
        Layout.fillWidth: true
        Layout.topMargin: 4
        text: qsTr("Iframe embed")
        weight: 700
        size: 16
    }
    QvCard {
        Layout.fillWidth: true
        SelectableServerText {
            objectName: "iframeSnippet"
            width: parent.width
            small: true
            text: controller.embed.iframeSnippet || ""
        }
    }
    IntegrationButton {
        objectName: "copyIframe"
        text: qsTr("Copy iframe")
        handler: function () { controller.copyText(controller.embed.iframeSnippet, qsTr("Embed code copied")) }
    }

    QvText {
        Layout.fillWidth: true
        Layout.topMargin: 4
        text: qsTr("JavaScript popup")
        weight: 700
        size: 16
    }
    QvCard {
        Layout.fillWidth: true
        SelectableServerText {
            objectName: "popupSnippet"
            width: parent.width
            small: true
            text: controller.embed.popupSnippet || ""
        }
    }
    IntegrationButton {
        objectName: "copyPopup"
        text: qsTr("Copy popup script")
        handler: function () { controller.copyText(controller.embed.popupSnippet, qsTr("Popup script copied")) }
    }
    IntegrationButton {
        objectName: "openEmbedPreview"
        primary: false
        text: qsTr("Open embed preview")
        handler: function () { controller.openLink(controller.embed.embedUrl) }
    }
    IntegrationButton {
        objectName: "openFullBookingPage"
        primary: false
        text: qsTr("Full booking page")
        handler: function () { controller.openLink(controller.embed.bookUrl) }
    }
}
