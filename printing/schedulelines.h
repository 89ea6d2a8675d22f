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

// The print modes: 0 the complete schedule in one column, 1..7 a weekday
// filter and 8 on a team's games (one column), -1 and -2 the complete
// schedule in two and three columns.
constexpr std::int32_t ScheduleTwoColumns = -1;
constexpr std::int32_t ScheduleThreeColumns = -2;

// True when the grid shows nothing but the " No Games" row.
bool ScheduleGridHasNoGames(const tScheduleGrid& grid);

// One column per page (mode 0 or a filter). regularWeeks is the number of
// regular weeks; the headings after them are the round titles. For a filter
// (mode > 0) title gains ": " and itemText. Appends to lines.
void BuildOneColumnLines(const tScheduleGrid& grid, std::int32_t mode, std::int32_t regularWeeks,
                         const std::string& itemText, std::string& title, tReportLines& lines);

// Two (mode -1) or three (mode -2) week columns side by side, from the grid
// of the complete schedule. Appends to lines.
void BuildMultiColumnLines(const tScheduleGrid& grid, std::int32_t mode, tReportLines& lines);

}  // namespace prognova
