import QtQuick
import QtQuick.Window
import Quilvane

// An image from the service (https only, at most 5 MB; other addresses show
// the placeholder), in a box of exactly its width and height. While it loads
// the placeholder shows softened; when it arrives the placeholder fades out
// (260 ms) and the image in (320 ms, ease-out). An image already in memory
// shows at once. A failure shows `error`, or else the plain placeholder.
Item {
    id: root

    property string url
    property int fit: Image.PreserveAspectCrop
    property Component placeholder: defaultPlaceholder
    property Component error: null
    readonly property int status: loader.status

    clip: true

    NetworkImageLoader {
        id: loader
        url: root.url
        decodeWidth: Math.round(root.width * Screen.devicePixelRatio)
        onStatusChanged: root._statusChanged()
    }

    property bool _instant: false
    readonly property bool _failed: loader.status === NetworkImageLoader.Error
                                    || loader.status === NetworkImageLoader.Idle

    function _statusChanged() {
        if (loader.status !== NetworkImageLoader.Ready) {
            image.opacity = 0
            cover.opacity = 1
            return
        }
        if (_instant || loader.fromCache || Motion.reduced) {
            image.opacity = 1
            cover.opacity = 0
            return
        }
        fadeIn.restart()
    }

    Component.onCompleted: {
        _instant = loader.status === NetworkImageLoader.Ready
        _statusChanged()
    }

    Component {
        id: defaultPlaceholder
        Rectangle { color: AppColors.skeleton }
    }

    Loader {
        id: cover
        anchors.fill: parent
        sourceComponent: root._failed && root.error ? root.error : root.placeholder
        // Softened while loading: drawn small and scaled up smoothly.
        layer.enabled: !root._failed && root.width > 0 && root.height > 0
        layer.smooth: true
        layer.textureSize: Qt.size(Math.max(1, Math.round(root.width / 10)), Math.max(1, Math.round(root.height / 10)))
    }

    Image {
        id: image
        anchors.fill: parent
        opacity: 0
        source: loader.status === NetworkImageLoader.Ready ? loader.source : ""
        fillMode: root.fit
        asynchronous: false
        smooth: true
    }

    ParallelAnimation {
        id: fadeIn
        NumberAnimation { target: cover; property: "opacity"; to: 0; duration: 260; easing.type: Easing.Bezier; easing.bezierCurve: MotionMath.easeOutCurve }
        NumberAnimation { target: image; property: "opacity"; from: 0; to: 1; duration: 320; easing.type: Easing.Bezier; easing.bezierCurve: MotionMath.easeOutCurve }
    }
}
