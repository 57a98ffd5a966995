/*
 * Places a day's events on the timeline in two stages. First the events are sorted, cut into
 * clusters that overlap in time, and given columns; then each column and clock time becomes a
 * rectangle, whose inner size decides the content shown. Horizontal place depends on the cluster
 * and the timeline width, vertical place only on the event's own start and duration. No state is
 * kept, so a new width means laying out again.
 */
#include "features/calendar/presentation/day_timeline.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace qv::timeline {

QList<LaidOut> layoutOverlapping(const QList<CalendarEvent> &events)
{
    QList<LaidOut> out;
    if (events.isEmpty())
        return out;
    // Keys on the clock's digits, worked out once (no time-zone work per comparison).
    struct Key {
        qint64 start, end;
        qsizetype index;
    };
    std::vector<Key> keys;
    keys.reserve(size_t(events.size()));
    for (qsizetype i = 0; i < events.size(); ++i)
        keys.push_back({events[i].startMinute(), events[i].endMinute(), i});
    // The cluster scan below relies on ascending starts. With the longer event first on a tie,
    // 9:00 to 11:00 takes column 0 and 9:00 to 10:00 goes to its right.
    std::stable_sort(keys.begin(), keys.end(), [](const Key &a, const Key &b) {
        if (a.start != b.start)
            return a.start < b.start;
        return a.end > b.end;
    });

    out.reserve(events.size());
    std::vector<qint64> columnEnds;
    size_t i = 0;
    while (i < keys.size()) {
        // One cluster: every following event that starts strictly before its end.
        size_t j = i + 1;
        qint64 clusterEnd = keys[i].end;
        // The end grows as events join, so overlaps chain: 9:00-10:00, 9:30-11:00 and 10:30-11:30
        // form one cluster although the first and last never meet. An event starting exactly at
        // the end opens a new cluster.
        while (j < keys.size() && keys[j].start < clusterEnd) {
            clusterEnd = std::max(clusterEnd, keys[j].end);
            ++j;
        }
        columnEnds.clear();
        const qsizetype first = out.size();
        for (size_t k = i; k < j; ++k) {
            // Checking only each column's last end is enough because starts ascend. In the chain
            // above, the third event reuses column 0, free since 10:00, so the cluster needs two
            // columns.
            const auto free = std::find_if(columnEnds.begin(), columnEnds.end(),
                                           [&](qint64 end) { return end <= keys[k].start; });
            int column;
            if (free == columnEnds.end()) {
                column = int(columnEnds.size());
                columnEnds.push_back(keys[k].end);
            } else {
                column = int(free - columnEnds.begin());
                *free = keys[k].end;
            }
            out.append(LaidOut{events[keys[k].index], column, 1});
        }
        // The column count is known only once the whole cluster is placed, so the provisional 1
        // given to its events is replaced here.
        const int columns = std::max(1, int(columnEnds.size()));
        for (qsizetype k = first; k < out.size(); ++k)
            out[k].columns = columns;
        i = j;
    }
    return out;
}

// 9:30 is 90 minutes after 8:00, which gives 108. A start before 8:00 gives a negative place.
double topFor(const QTime &start) { return double(start.hour() * 60 + start.minute() - firstHour * 60) / 60.0 * hourHeight; }

double heightFor(int durationMinutes) { return std::max(minBlockHeight, double(durationMinutes) / 60.0 * hourHeight); }

BlockContent blockContentFor(bool compact, double innerWidth, double innerHeight)
{
    if (compact && innerWidth < 120)
        return BlockContent::compactNarrow;
    if (innerHeight >= 70)
        return BlockContent::threeLines;
    if (innerHeight >= 52)
        return BlockContent::twoLines;
    return BlockContent::oneLine;
}

QList<Block> layoutBlocks(const QList<CalendarEvent> &events, double timelineWidth)
{
    const double available = std::max(0.0, timelineWidth - blocksLeft - rightRoom);
    QList<Block> blocks;
    const QList<LaidOut> laid = layoutOverlapping(events);
    blocks.reserve(laid.size());
    for (const LaidOut &l : laid) {
        Block b;
        b.placed = l;
        b.y = topFor(l.event.start.time());
        b.height = heightFor(l.event.durationMinutes);
        b.compact = l.columns > 1;
        if (l.columns == 1) {
            b.x = blocksLeft;
            b.width = available;
        } else {
            // The gaps come off before the division, so the last column ends where a lone block
            // would. A width of 364 leaves 300; three columns are then about 97.3 wide, and the
            // third runs from about 258.7 to 356.
            const double w = std::max(0.0, (available - columnGap * (l.columns - 1)) / l.columns);
            b.x = blocksLeft + l.column * (w + columnGap);
            b.width = w;
        }
        const double sideMargin = b.compact ? 6 : 10;
        const double innerWidth = std::max(0.0, b.width - 3.5 - 2 * sideMargin);
        // An hour is 72 high and 64 inside, which gets two lines; half an hour is raised to 48,
        // leaving 40 and one line, unless the block is compact and narrow.
        b.innerHeight = b.height - 8;
        b.content = blockContentFor(b.compact, innerWidth, b.innerHeight);
        blocks.append(b);
    }
    return blocks;
}

} // namespace qv::timeline
