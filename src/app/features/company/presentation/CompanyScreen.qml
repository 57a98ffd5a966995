import QtQuick
import QtQuick.Layouts
import Quilvane

// "/company": the business's profile, read-only: logo, name and plan, the
// contact details, the public booking address, and where to edit it all.
Rectangle {
    id: screen
    objectName: "companyScreen"
    color: AppColors.background

    readonly property alias controller: controller

    CompanyController {
        id: controller
    }

    // The logo, 56 × 56 with corners of 14, or the storefront tile: while the
    // image loads the tile shows softened, and plain if it fails.
    component Logo: Item {
        id: logo
        property string url
        implicitWidth: 56
        implicitHeight: 56

        Component {
            id: fallbackTile
            Rectangle {
                radius: 14
                color: AppColors.tealSoft
                Icon {
                    anchors.centerIn: parent
                    name: "storefront"
                    size: 28
                    color: AppColors.tealDark
                }
            }
        }
        Loader {
            objectName: "companyLogoFallback"
            anchors.fill: parent
            active: logo.url.length === 0
            sourceComponent: fallbackTile
        }
        QvNetworkImage {
            objectName: "companyLogo"
            anchors.fill: parent
            visible: logo.url.length > 0
            url: logo.url
            placeholder: fallbackTile
        }
        // Rounds the image's corners: a frame in the card's colour around a
        // rounded hole of radius 14.
        Rectangle {
            visible: logo.url.length > 0
            anchors.fill: parent
            anchors.margins: -8
            radius: 22
            color: "transparent"
            border.width: 8
            border.color: AppColors.surface
        }
    }

    // One line of the details card: icon, label over value, a divider below
    // unless it is the last.
    component Row: Item {
        id: row
        property string icon
        property string label
        property string value
        property bool last: false
        width: parent ? parent.width : implicitWidth
        implicitHeight: line.implicitHeight + 28
        Accessible.role: Accessible.StaticText
        Accessible.name: label + ": " + value

        RowLayout {
            id: line
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: 16
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            spacing: 14
            Icon {
                Layout.alignment: Qt.AlignVCenter
                name: row.icon
                size: 22
                color: AppColors.tealDark
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2
                QvText {
                    Layout.fillWidth: true
                    text: row.label
                    size: 12
                    weight: 600
                    color: AppColors.textSoft
                }
                QvText {
                    Layout.fillWidth: true
                    text: row.value
                    weight: 600
                    wrapMode: Text.Wrap
                }
            }
        }
        QvDivider {
            visible: !row.last
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
        }
    }

    QvAppBar {
        id: appBar
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        title: qsTr("Company")
        showBack: AppRouter.canPop
        onBackRequested: AppRouter.pop()
    }

    RecordListBody {
        id: body
        name: "company"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: appBar.bottom
        anchors.bottom: parent.bottom
        watcher: controller.profile
        spacing: 12

        QvCard {
            objectName: "companyHeader"
            width: body.contentWidth
            Accessible.name: controller.planLabel.length > 0 ? controller.name + ", " + controller.planLabel
                                                             : controller.name
            RowLayout {
                width: parent.width
                spacing: 14
                Logo {
                    url: controller.logoUrl
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2
                    QvText {
                        objectName: "companyName"
                        Layout.fillWidth: true
                        text: controller.name
                        size: 18
                        weight: 700
                        wrapMode: Text.Wrap
                    }
                    QvText {
                        objectName: "companyPlan"
                        Layout.fillWidth: true
                        visible: controller.planLabel.length > 0
                        text: controller.planLabel
                        color: AppColors.tealDark
                        weight: 600
                    }
                }
            }
        }

        QvCard {
            objectName: "companyDetails"
            width: body.contentWidth
            leftPadding: 0
            rightPadding: 0
            topPadding: 4
            bottomPadding: 4
            Column {
                width: parent.width
                Row {
                    objectName: "companyEmail"
                    icon: "mail_outline"
                    label: qsTr("Email")
                    value: controller.email
                }
                Row {
                    objectName: "companyPhone"
                    icon: "phone"
                    label: qsTr("Phone")
                    value: controller.phone
                }
                Row {
                    objectName: "companyAddress"
                    icon: "place"
                    label: qsTr("Address")
                    value: controller.address
                }
                Row {
                    objectName: "companyLocation"
                    icon: "location_city"
                    label: qsTr("Location")
                    value: controller.location
                    last: true
                }
            }
        }

        QvCard {
            objectName: "companyBookingLink"
            visible: controller.bookingUrl.length > 0
            width: body.contentWidth
            Accessible.name: bookingCaption.text + ": " + controller.bookingUrl
            Column {
                width: parent.width
                spacing: 6
                QvText {
                    id: bookingCaption
                    text: qsTr("Online booking")
                    size: 12
                    weight: 700
                    color: AppColors.textMuted
                }
                QvText {
                    width: parent.width
                    text: controller.bookingUrl
                    color: AppColors.tealDark
                    weight: 600
                    wrapMode: Text.WrapAnywhere
                }
            }
        }

        QvText {
            objectName: "companyNote"
            width: body.contentWidth
            topPadding: 4
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: qsTr("Edit salon profile on the web dashboard for full branding options.")
            color: AppColors.textSoft
            size: 13
        }
    }
}
