#pragma once
// The day timeline's geometry: twelve hour rows from 08:00 at 72 per hour,
// overlapping bookings side by side in first-fit columns, and which content a
// block has room for. Pure functions, so the layout is tested and measured
// without a view.

#include "features/calendar/data/calendar_mock.h"

#include <QList>
#include <QTime>

namespace qv::timeline {

inline constexpr int firstHour = 8;
inline constexpr int hourRows = 12;
inline constexpr double hourHeight = 72;
inline constexpr double height = hourRows * hourHeight; // 864
inline constexpr double labelWidth = 48;
inline constexpr double blocksLeft = 56;
inline constexpr double rightRoom = 8;
inline constexpr double columnGap = 4;
inline constexpr double minBlockHeight = 48;
inline constexpr double nowLineLeft = 48;

// One event placed by the overlap layout: its column in its cluster and the
// cluster's number of columns (at least 1).
struct LaidOut {
    CalendarEvent event;
    int column = 0;
    int columns = 1;
    bool operator==(const LaidOut &) const = default;
};

// Sorted by start, the later end first on equal starts, otherwise stable;
// clusters of strictly overlapping events; first-fit columns in each.
QList<LaidOut> layoutOverlapping(const QList<CalendarEvent> &events);

// The vertical place of a start (its hour and minute only); not clamped.
double topFor(const QTime &start);
// At least the least block height.
double heightFor(int durationMinutes);

// What a block shows, by its inner size (inside the margins and left border).
enum class BlockContent {
    compactNarrow, // client; staff from 40 high; service from 56 high
    threeLines, // client and price; service · staff; time range at the bottom
    twoLines, // client and price; service · time range
    oneLine, // client · service, price
};
BlockContent blockContentFor(bool compact, double innerWidth, double innerHeight);

struct Block {
    LaidOut placed;
    double x = 0, y = 0, width = 0, height = 0;
    bool compact = false;
    BlockContent content = BlockContent::oneLine;
    // The inner height the content was chosen by.
    double innerHeight = 0;
};

// Every block of a timeline `timelineWidth` wide, in the layout's order.
// Widths never go below 0: a crowded cluster in a narrow timeline gets
// columns of width 0 rather than negative ones.
QList<Block> layoutBlocks(const QList<CalendarEvent> &events, double timelineWidth);

} // namespace qv::timeline
