import QtQuick
import QtQuick.Layouts
import Quilvane

// "/integrations/stripe": whether Stripe is connected, the service's hint,
// and the way to the business settings.
IntegrationScreenFrame {
    id: screen
    objectName: "stripeScreen"
    namePrefix: "stripe"
    title: "Stripe"
    watcher: controller.integrations

    readonly property alias controller: controller

    IntegrationsController {
        id: controller
    }

    IntegrationIntro {
        text: qsTr("Card deposits and checkout for client bookings.")
    }

    QvCard {
        Layout.fillWidth: true
        Accessible.name: stripeStatus.text + ". " + stripeHint.text
        RowLayout {
            width: parent.width
            spacing: 12
            Rectangle {
                Layout.preferredWidth: 42
                Layout.preferredHeight: 42
                Layout.alignment: Qt.AlignTop
                radius: 12
                color: AppColors.tealSoft
                Icon {
                    anchors.centerIn: parent
                    name: "payments"
                    size: 22
                    color: AppColors.tealDark
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2
                QvText {
                    id: stripeStatus
                    objectName: "stripeStatus"
                    Layout.fillWidth: true
                    text: controller.stripe.connected ? qsTr("Connected") : qsTr("Not connected")
                    weight: 700
                    size: 15
                }
                QvText {
                    id: stripeHint
                    objectName: "stripeHint"
                    Layout.fillWidth: true
                    text: controller.stripe.hint || ""
                    size: 13
                    color: AppColors.textMuted
                    wrapMode: Text.Wrap
                }
            }
        }
    }

    IntegrationButton {
        objectName: "stripeOpenSettings"
        text: qsTr("Open settings")
        handler: function () { controller.openScreen("/settings") }
    }
}
