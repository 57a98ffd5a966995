#pragma once
// The main window's frame rules, kept free of any window so they can be tested.

#include <QList>
#include <QRect>
#include <QSize>

#include <optional>

namespace qv::host {

inline constexpr int minimumWindowWidth = 960;
inline constexpr int minimumWindowHeight = 640;
inline constexpr QSize minimumWindowSize(minimumWindowWidth, minimumWindowHeight);

// The area used when the system reports no screen at all.
inline constexpr QRect fallbackScreenArea(0, 0, 1440, 900);

// The main window's first frame: 90 % of the screen's available area, at most
// 1400 × 900, centred in it. Without a screen (or with an empty one), a
// 1440 × 900 area at the origin stands in. A screen so small that 90 % of it
// is below the minimum gets the minimum size, still centred (the window then
// overhangs the area, as it would after the user's first resize attempt).
QRect initialWindowGeometry(const QRect &available, bool hasScreen);

// Decides whether a frame saved in an earlier run may be used again. It is
// dropped when it is invalid, smaller than the minimum, or no longer shows a
// grabbable piece on any of the given screens (a monitor was removed or the
// layout changed); the computed frame then stands.
std::optional<QRect> usableSavedFrame(const QRect &saved, const QList<QRect> &screens, QSize minimum = minimumWindowSize);

// How much of a saved frame must still lie on one screen to keep it.
inline constexpr QSize minimumVisiblePart(120, 80);

} // namespace qv::host
