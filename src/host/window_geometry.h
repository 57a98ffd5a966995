#pragma once
#include <QRect>

namespace qv::host {

// The main window's first frame: 90 % of the screen's available area, at most
// 1400 × 900, centred in it. Without a screen, a 1440 × 900 area at the origin
// stands in.
QRect initialWindowGeometry(const QRect &available, bool hasScreen);

inline constexpr int minimumWindowWidth = 960;
inline constexpr int minimumWindowHeight = 640;

} // namespace qv::host
