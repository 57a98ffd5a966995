import QtQuick
import Quilvane

// The card: the content inside `padding`, on `color` (AppColors.surface), with
// a 1 px AppColors.border outline, corner radius 16 and a soft navy shadow.
// With a tapAction the card is tappable: it shows the press feedback (ink and
// a 0.97 press scale), takes keyboard focus and runs tapAction on a tap,
// Enter or Space; without one it does not react.
Item {
    id: root

    default property alias content: body.data
    property real padding: 16
    property real leftPadding: padding
    property real rightPadding: padding
    property real topPadding: padding
    property real bottomPadding: padding
    property color color: AppColors.surface
    property var tapAction: null
    readonly property bool tappable: typeof tapAction === "function"
    readonly property real radius: 16
    readonly property real availableWidth: Math.max(0, width - leftPadding - rightPadding)

    signal tapped()

    width: parent ? parent.width : implicitWidth
    implicitWidth: body.childrenRect.width + leftPadding + rightPadding
    implicitHeight: body.childrenRect.y + body.childrenRect.height + topPadding + bottomPadding

    activeFocusOnTab: tappable
    Accessible.role: tappable ? Accessible.Button : Accessible.Pane
    Accessible.onPressAction: _tap()
    Keys.onPressed: event => {
        if (tappable && (event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space)) {
            event.accepted = true
            _tap()
        }
    }

    function _tap() {
        if (!tappable)
            return
        tapped()
        tapAction()
    }

    // Every card of every screen draws through these few items: the shadow's
    // innermost ring holds the rest (its other rings, the surface and the
    // content) and takes the press scale for all of them. The ink and the
    // focus ring exist only while they show.

    // A soft shadow below the card: AppColors.navy at about 4 %, 6 down,
    // spread like a 16 px blur, in four rings drawn widest last.
    component ShadowRing: Rectangle {
        required property real spread
        required property real alpha
        required property Item card
        // Placed in the card's frame (the innermost ring, at (-2, 4)).
        x: 2 - spread
        y: 2 - spread
        width: card.width + 2 * spread
        height: card.height + 2 * spread
        radius: card.radius + spread
        color: Qt.rgba(AppColors.navy.r, AppColors.navy.g, AppColors.navy.b, alpha)
    }

    Rectangle {
        id: frame
        x: -2
        y: 4
        width: root.width + 4
        height: root.height + 4
        radius: root.radius + 2
        color: Qt.rgba(AppColors.navy.r, AppColors.navy.g, AppColors.navy.b, 0.016)
        // The press scale, about the card's centre.
        transform: Scale {
            origin.x: root.width / 2 + 2
            origin.y: root.height / 2 - 4
            xScale: root._pressScale
            yScale: root._pressScale
        }

        ShadowRing { card: root; spread: 6; alpha: 0.012 }
        ShadowRing { card: root; spread: 11; alpha: 0.008 }
        ShadowRing { card: root; spread: 16; alpha: 0.005 }

        Rectangle {
            id: surface
            x: 2
            y: -4
            width: root.width
            height: root.height
            radius: root.radius
            color: root.color
            border.width: 1
            border.color: AppColors.border
        }

        Item {
            id: body
            z: 2
            x: 2 + root.leftPadding
            y: -4 + root.topPadding
            width: root.availableWidth
            height: Math.max(0, root.height - root.topPadding - root.bottomPadding)
        }
    }

    // Ink: hover and press on tappable cards, fading in and out.
    readonly property real _inkOpacity: !tappable ? 0 : (_pressed || tap.pressed ? 0.07 : (hover.hovered ? 0.035 : 0))
    property Item _ink: null
    on_InkOpacityChanged: {
        if (_inkOpacity > 0 && !_ink) {
            // Made at 0 and then bound, so the first hover fades in too.
            _ink = inkComponent.createObject(frame, { opacity: 0 })
            _ink.opacity = Qt.binding(() => root._inkOpacity)
        }
    }
    function _dropInk() {
        const gone = _ink
        _ink = null
        gone.visible = false
        gone.destroy()
    }
    Component {
        id: inkComponent
        Rectangle {
            z: 1
            x: 2
            y: -4
            width: root.width
            height: root.height
            radius: root.radius
            color: AppColors.isDark ? "#FFFFFF" : AppColors.navy
            Behavior on opacity { NumberAnimation { duration: Motion.reduced ? 0 : 120 } }
            // Gone once faded out.
            onOpacityChanged: if (opacity <= 0 && root._inkOpacity <= 0 && root._ink === this) root._dropInk()
        }
    }

    OnDemand {
        target: frame
        active: root.activeFocus
        component: Rectangle {
            objectName: "focusRing"
            z: 1.5
            x: -1
            y: -7
            width: root.width + 6
            height: root.height + 6
            radius: root.radius + 3
            color: "transparent"
            border.width: 2
            border.color: AppColors.teal
        }
    }

    // The press scale: the card shrinks to 0.97 while a pointer is down
    // (160 ms, ease-out) and springs back on release (380 ms). It only watches
    // the pointer (a passive grab), so the content's own taps work as usual.
    // Still when the card is not tappable or motion is reduced.
    property real _pressScale: 1
    property bool _pressed: false
    readonly property bool _reacts: tappable && !Motion.reduced

    PointHandler {
        enabled: root._reacts
        acceptedButtons: Qt.LeftButton
        onActiveChanged: root._pressed = active && root._reacts
    }

    on_ReactsChanged: {
        if (!_reacts) {
            _pressed = false
            pressAnimation.stop()
            _pressScale = 1
        }
    }

    on_PressedChanged: {
        if (!_reacts)
            return
        pressAnimation.stop()
        pressAnimation.to = _pressed ? 0.97 : 1
        pressAnimation.duration = _pressed ? 160 : 380
        pressAnimation.easing.bezierCurve = _pressed ? MotionMath.easeOutCurve : MotionMath.springCurve
        pressAnimation.start()
    }

    NumberAnimation {
        id: pressAnimation
        target: root
        property: "_pressScale"
        easing.type: Easing.Bezier
    }

    HoverHandler {
        id: hover
        enabled: root.tappable
        cursorShape: Qt.PointingHandCursor
    }
    TapHandler {
        id: tap
        enabled: root.tappable
        gesturePolicy: TapHandler.ReleaseWithinBounds
        onTapped: root._tap()
    }
}
