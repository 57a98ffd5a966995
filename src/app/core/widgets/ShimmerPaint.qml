import QtQuick
import Quilvane

// A painted block of a loading skeleton (QvBone, the skeleton card). On its
// own it shows `color`; inside a QvShimmer it shows, instead of its own
// colours, the part of the shimmer's band (AppColors.skeleton and
// AppColors.skeletonHighlight) that lies over it, outline included. So the
// band sweeps over the whole skeleton as one picture, as if painted on top of
// everything the skeleton draws: nested blocks take the same colour as the
// block around them at each point.
Rectangle {
    id: root

    // The QvShimmer this block lies in, found when it is built.
    property Item shimmer: null
    readonly property bool inShimmer: shimmer !== null

    gradient: inShimmer ? band : null
    border.width: 0

    Component.onCompleted: {
        for (let p = parent; p; p = p.parent) {
            if (p.isQvShimmer === true) {
                shimmer = p
                break
            }
        }
    }

    // The band runs over the shimmer's whole width; this block shows the part
    // of it that lies over the block: five stops [position, highlight mix].
    readonly property var _stops: {
        if (!shimmer || width <= 0 || shimmer.width <= 0)
            return [0, 0, 0, 0, 0, 0, 0, 0, 1, 0]
        const s = shimmer.stops
        const left = root.mapToItem(shimmer, 0, 0).x / shimmer.width
        const right = left + width / shimmer.width
        // How much highlight there is at shimmer position u (0..1 mix). Where
        // the band is cut off at an edge of the shimmer, the edge itself takes
        // the highlight beside it: a block that starts or ends at that edge
        // shows the band as the blocks inside it do.
        function mix(u) {
            if (s[2] <= s[0] || u < s[0] || u > s[2])
                return 0
            if (u <= s[1])
                return s[1] > s[0] ? (u - s[0]) / (s[1] - s[0]) : 1
            return s[2] > s[1] ? (s[2] - u) / (s[2] - s[1]) : 1
        }
        function local(u) { return Math.max(0, Math.min(1, (u - left) / (right - left))) }
        function at(pos) { return mix(left + pos * (right - left)) }
        const p1 = local(s[0]), p2 = local(s[1]), p3 = local(s[2])
        return [0, at(0), p1, at(p1), p2, at(p2), p3, at(p3), 1, at(1)]
    }

    function _tint(k) {
        const a = AppColors.skeleton, b = AppColors.skeletonHighlight
        return Qt.rgba(a.r + (b.r - a.r) * k, a.g + (b.g - a.g) * k, a.b + (b.b - a.b) * k, 1)
    }

    Gradient {
        id: band
        orientation: Gradient.Horizontal
        GradientStop { position: root._stops[0]; color: root._tint(root._stops[1]) }
        GradientStop { position: root._stops[2]; color: root._tint(root._stops[3]) }
        GradientStop { position: root._stops[4]; color: root._tint(root._stops[5]) }
        GradientStop { position: root._stops[6]; color: root._tint(root._stops[7]) }
        GradientStop { position: root._stops[8]; color: root._tint(root._stops[9]) }
    }
}
