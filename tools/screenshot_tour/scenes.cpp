#include "scenes.h"

namespace qv::shots {

// One entry per scene, in tour order. Keep names stable: reviewers compare
// the PNGs of one run with the next.
const QList<Scene> &scenes()
{
    static const QList<Scene> list{
        // Every shared view and the theme's controls.
        {QStringLiteral("gallery-widgets"), QUrl(QStringLiteral("qrc:/shots/Gallery.qml")), {}, {420, 1140}},
        // The motion views, at rest and mid-way (reduced motion shows end states).
        {QStringLiteral("gallery-motion"), QUrl(QStringLiteral("qrc:/shots/GalleryMotion.qml")), {}, {420, 900}},
        // The application's snack bar over a loading list.
        {QStringLiteral("snack-bar"), QUrl(QStringLiteral("qrc:/shots/SnackScene.qml")), {}, {420, 860}},
        // WideFrame and ReadableWidth on a wide window.
        {QStringLiteral("frames-wide"), QUrl(QStringLiteral("qrc:/shots/FrameScene.qml")), {}, {1000, 520}},
    };
    return list;
}

} // namespace qv::shots
