import QtQuick
import QtQuick.Layouts
import Quilvane

// "/integrations/booking-link": the public booking URL (copy, open) and the
// service's QR image, downloaded as a PNG and handed to the share sheet.
IntegrationScreenFrame {
    id: screen
    objectName: "bookingLinkScreen"
    namePrefix: "bookingLink"
    title: qsTr("Booking link & QR")
    watcher: controller.integrations

    readonly property alias controller: controller

    BookingLinkController {
        id: controller
    }

    IntegrationIntro {
        text: qsTr("Share this URL in bios, WhatsApp or email — clients open your full booking page.")
    }

    QvCard {
        Layout.fillWidth: true
        ColumnLayout {
            width: parent.width
            spacing: 4
            QvText {
                Layout.fillWidth: true
                text: qsTr("Public booking URL")
                size: 12
                color: AppColors.textMuted
            }
            SelectableServerText {
                objectName: "bookUrl"
                text: controller.booking.bookUrl || ""
            }
        }
    }

    IntegrationButton {
        objectName: "copyLink"
        text: qsTr("Copy link")
        handler: function () { controller.copyText(controller.booking.bookUrl, qsTr("Booking link copied")) }
    }
    IntegrationButton {
        objectName: "openBookingPage"
        primary: false
        text: qsTr("Open booking page")
        handler: function () { controller.openLink(controller.booking.bookUrl) }
    }

    QvText {
        Layout.fillWidth: true
        Layout.topMargin: 8
        text: qsTr("QR code")
        weight: 700
        size: 16
    }
    IntegrationIntro {
        text: qsTr("Print or display so clients can open booking with their camera.")
    }

    QvCard {
        Layout.alignment: Qt.AlignHCenter
        width: implicitWidth
        Item {
            // From the address, not from qrImage.visible: that is false until
            // the page is shown, and the size changing then would fetch the
            // picture a second time at the new size. Compared with "": Qt 6.4's
            // compiled form of (text || "").length crashes.
            width: controller.booking.qrUrl !== "" ? 200 : 180
            height: width
            QvNetworkImage {
                id: qrImage
                objectName: "qrImage"
                visible: controller.booking.qrUrl !== ""
                anchors.fill: parent
                url: controller.booking.qrUrl || ""
                fit: Image.PreserveAspectFit
                placeholder: Component {
                    QvShimmer {
                        QvBone { width: 200; height: 200; radius: 12 }
                    }
                }
                error: Component {
                    Item {
                        QvText {
                            objectName: "qrUnavailable"
                            anchors.centerIn: parent
                            width: 180
                            horizontalAlignment: Text.AlignHCenter
                            wrapMode: Text.WordWrap
                            text: qsTr("QR unavailable")
                            color: AppColors.textMuted
                        }
                    }
                }
            }
        }
    }

    IntegrationButton {
        objectName: "downloadQr"
        text: controller.downloading ? qsTr("Preparing…") : qsTr("Download QR (PNG)")
        handler: controller.downloading || controller.booking.qrUrl === ""
                ? null : function () { controller.downloadQr() }
    }
}
