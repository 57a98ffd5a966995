#include "window_geometry.h"

#include <algorithm>

namespace qv::host {

namespace {
// 90 % of a length, in whole pixels (integer arithmetic: 0.9 × n in floating
// point lands just below a whole number for some n).
int ninetyPercent(int length) { return int((qint64(length) * 9) / 10); }
} // namespace

QRect initialWindowGeometry(const QRect &available, bool hasScreen)
{
    const QRect area = (hasScreen && available.isValid()) ? available : fallbackScreenArea;
    const int width = std::max(std::min(ninetyPercent(area.width()), 1400), minimumWindowWidth);
    const int height = std::max(std::min(ninetyPercent(area.height()), 900), minimumWindowHeight);
    // Centre minus half the size; an odd leftover pixel goes to the right/bottom.
    const int x = area.x() + (area.width() - width) / 2;
    const int y = area.y() + (area.height() - height) / 2;
    return QRect(x, y, width, height);
}

std::optional<QRect> usableSavedFrame(const QRect &saved, const QList<QRect> &screens, QSize minimum)
{
    if (!saved.isValid() || saved.width() < minimum.width() || saved.height() < minimum.height())
        return std::nullopt;
    for (const QRect &screen : screens) {
        const QRect visible = saved.intersected(screen);
        if (visible.width() >= std::min(minimumVisiblePart.width(), saved.width())
            && visible.height() >= std::min(minimumVisiblePart.height(), saved.height()))
            return saved;
    }
    return std::nullopt;
}

} // namespace qv::host
