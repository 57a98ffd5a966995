#include "window_geometry.h"

#include <algorithm>
#include <cmath>

namespace qv::host {

QRect initialWindowGeometry(const QRect &available, bool hasScreen)
{
    const QRect area = hasScreen ? available : QRect(0, 0, 1440, 900);
    const int width = int(std::min(std::floor(area.width() * 0.9), 1400.0));
    const int height = int(std::min(std::floor(area.height() * 0.9), 900.0));
    const int x = area.x() + (area.width() - width) / 2;
    const int y = area.y() + (area.height() - height) / 2;
    return QRect(x, y, width, height);
}

} // namespace qv::host
