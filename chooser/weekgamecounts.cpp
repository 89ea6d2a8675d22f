/*
 * Keeps a copy of each regular week's game count and turns a week number into a half-open range of
 * game positions by summing the counts of earlier weeks. forecastGames uses the week itself and
 * scoreGames the week before; both go through rangeOfWeek, which sums in 64 bits.
 */
#include "weekgamecounts.h"

#include <limits>

namespace pigskan {

void WeekGameCounts::assign(const std::int32_t* counts, std::int32_t high)
{
    m_counts.clear();
    if (!counts || high < 0 || high > MaxWeeks)
        return;
    // Skips counts[0]: counts {x, 16, 14} with high 2 holds {16, 14}, and high 0 holds none.
    m_counts.assign(counts + 1, counts + 1 + high);
}

GameRange WeekGameCounts::forecastGames(std::int32_t week) const
{
    return rangeOfWeek(week);
}

GameRange WeekGameCounts::scoreGames(std::int32_t week) const
{
    // Widened before subtracting, so week INT32_MIN cannot overflow.
    return rangeOfWeek(static_cast<std::int64_t>(week) - 1);
}

GameRange WeekGameCounts::rangeOfWeek(std::int64_t week) const
{
    // Weeks up to 0 need no count: both sums are empty.
    if (week > weekCount())
        return OutOfRange;

    std::int64_t first = 0;
    // With counts {16, 14, 15}, week 3 gives first 30 and last 45; week 0 or below gives {0, 0}.
    for (std::int64_t i = 1; i < week; ++i)
        first += m_counts[static_cast<std::size_t>(i - 1)];
    std::int64_t last = first;
    if (week >= 1)
        last += m_counts[static_cast<std::size_t>(week - 1)];

    constexpr std::int64_t lo = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t hi = std::numeric_limits<std::int32_t>::max();
    // Up to 99 counts can sum past the 32-bit range, and such a sum gives OutOfRange.
    if (first < lo || first > hi || last < lo || last > hi)
        return OutOfRange;
    return {static_cast<std::int32_t>(first), static_cast<std::int32_t>(last)};
}

}  // namespace pigskan
