// The schedule's print lines: the rows the schedule view shows turned into
// table lines for the report window, one schedule column per page (the
// complete schedule or a filtered list) or two or three week columns side by
// side. Cells are separated by "|"; a line that starts with "{$B}" prints bold.
#pragma once

#include "reportlines.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace prognova {

// The schedule view's columns, in the order of its grid.
enum tScheduleColumn : int {
    SchedTeam1 = 0,  // visiting team
    SchedAt = 1,     // " at" for a game, empty otherwise
    SchedTeam2 = 2,  // home team, or a week or round heading
    SchedDay = 3,
    SchedDate = 4,
    SchedTime = 5,
};
constexpr int ScheduleColumns = 6;

using tScheduleRow = std::array<std::string, ScheduleColumns>;
// The grid as shown: row 0 the header, then the rows.
using tScheduleGrid = std::vector<tScheduleRow>;

// How a schedule print lays its lines out across the page.
enum class tScheduleLayout : std::int8_t {
    OneColumn,     // one game block: the complete schedule or a filter's games
    TwoColumns,    // the complete schedule, two weeks side by side
    ThreeColumns,  // the complete schedule, three weeks side by side
    PlainLines,    // lines as they are, not games (the informal forecasts)
};

// What a schedule print hands the report window: the layout and, in one
// column, the filter item shown (0 the complete schedule, 1..7 a weekday's
// games, 8 on a team's games).
struct tSchedulePrintMode {
    tScheduleLayout Layout = tScheduleLayout::OneColumn;
    std::int32_t Filter = 0;

    bool operator==(const tSchedulePrintMode&) const = default;
};
constexpr tSchedulePrintMode ScheduleOneColumn{tScheduleLayout::OneColumn, 0};
constexpr tSchedulePrintMode ScheduleTwoColumns{tScheduleLayout::TwoColumns, 0};
constexpr tSchedulePrintMode ScheduleThreeColumns{tScheduleLayout::ThreeColumns, 0};
constexpr tSchedulePrintMode SchedulePlainLines{tScheduleLayout::PlainLines, 0};

// One column of the games filter item `item` shows.
constexpr tSchedulePrintMode ScheduleFiltered(std::int32_t item)
{
    return {tScheduleLayout::OneColumn, item};
}

// The game blocks side by side on a page: 2 or 3 for the complete schedule
// in columns, else 1.
constexpr int ScheduleBlocks(const tSchedulePrintMode& mode)
{
    return mode.Layout == tScheduleLayout::ThreeColumns ? 3 : mode.Layout == tScheduleLayout::TwoColumns ? 2 : 1;
}

// The element of the preferences' schedule page layouts a print uses: -1 for
// two columns, -2 for three, 0 for the rest.
constexpr int ScheduleLayoutElement(const tSchedulePrintMode& mode)
{
    return 1 - ScheduleBlocks(mode);
}

// True when the grid shows nothing but the " No Games" row.
bool ScheduleGridHasNoGames(const tScheduleGrid& grid);

// One column per page: the complete schedule (filter 0) or a filter item's
// games. regularWeeks is the number of regular weeks; the headings after them
// are the round titles. For a filter (> 0) title gains ": " and itemText.
// Appends to lines.
void BuildOneColumnLines(const tScheduleGrid& grid, std::int32_t filter, std::int32_t regularWeeks,
                         const std::string& itemText, std::string& title, tReportLines& lines);

// Two (ScheduleTwoColumns) or three (ScheduleThreeColumns) week columns side
// by side, from the grid of the complete schedule. Appends to lines.
void BuildMultiColumnLines(const tScheduleGrid& grid, const tSchedulePrintMode& mode, tReportLines& lines);

}  // namespace prognova
