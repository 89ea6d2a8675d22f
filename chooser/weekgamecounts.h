#ifndef WEEKGAMECOUNTS_H
#define WEEKGAMECOUNTS_H

#include <cstdint>
#include <vector>

namespace pigskan {

// A half-open range [first, last) of 0-based positions in the schedule's game list.
struct GameRange {
    std::int32_t first = 0;
    std::int32_t last = 0;
    bool operator==(const GameRange&) const = default;
};

// The library's own copy of the games of each regular week. Every range is checked against the
// weeks held here, so a caller's bad week never reads outside the copy.
class WeekGameCounts {
public:
    // The most weeks the schedule file can describe (two decimal digits).
    static constexpr std::int32_t MaxWeeks = 99;

    // Copies counts[1..high]; counts[0] is not read. A null pointer or a high outside 0..MaxWeeks
    // leaves no weeks held.
    void assign(const std::int32_t* counts, std::int32_t high);

    int weekCount() const { return static_cast<int>(m_counts.size()); }

    // The games of week: sums of weeks 1..week-1 and 1..week.
    GameRange forecastGames(std::int32_t week) const;
    // The games of the week before week, whose scores are entered.
    GameRange scoreGames(std::int32_t week) const;

    // What a week that needs a count not held gives.
    static constexpr GameRange OutOfRange{0, 1};

private:
    GameRange rangeOfWeek(std::int64_t week) const;

    std::vector<std::int32_t> m_counts;  // m_counts[i] holds week i + 1
};

}  // namespace pigskan

#endif  // WEEKGAMECOUNTS_H
