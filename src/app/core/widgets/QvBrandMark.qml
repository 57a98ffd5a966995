import QtQuick
import QtQuick.Window
import Quilvane

// The brand mark: the bundled image at `size`, or, when it cannot be loaded,
// a navy tile with the product's initial in teal.
Item {
    id: root

    property real size: 40
    // Corner radius of the letter tile; NaN: 0.28 × size.
    property real radius: NaN
    // The packaged mark (assets/images/brand_mark.png), decoded once for every size.
    property url source: "image://quilvane/brand_mark"

    readonly property string _productName: "Quilvane Orv"
    readonly property bool showsImage: image.status === Image.Ready

    width: size
    height: size
    implicitWidth: size
    implicitHeight: size

    Image {
        id: image
        anchors.fill: parent
        source: root.source
        sourceSize.width: Math.ceil(root.size * Screen.devicePixelRatio)
        sourceSize.height: Math.ceil(root.size * Screen.devicePixelRatio)
        fillMode: Image.PreserveAspectFit
        smooth: true
        mipmap: true
        visible: root.showsImage
    }

    // Made only when the image is missing, so a brand mark that shows its
    // image (the start-up splash's) needs no fonts, and costs the window no
    // item for the tile it does not show.
    OnDemand {
        target: root
        active: image.status === Image.Error || (image.status === Image.Null && String(root.source) === "")
        component: Rectangle {
            anchors.fill: parent
            visible: !root.showsImage
            color: AppColors.navy
            radius: isNaN(root.radius) ? 0.28 * root.size : root.radius

            Text {
                anchors.centerIn: parent
                text: AppLocale.upper(root._productName.charAt(0))
                textFormat: Text.PlainText
                color: AppColors.teal
                font.family: AppTypography.uiFamily
                font.pixelSize: Math.max(1, 0.45 * root.size)
                font.weight: Font.ExtraBold
            }
        }
    }
}
