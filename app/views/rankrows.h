// Rows of the team rankings and division standings views, built from the
// loaded season. Building re-sorts the team order by the sort key; the
// division rows also write each team's overall Rank and the division order.
#pragma once

#include "views/viewrows.h"

namespace prognova {

// Cells 1..12 of a team's row (name, ratings, points, averages, win
// fraction, wins, losses, ties) after the Rank cell rank.
tViewRow TeamRow(const tProgramState& state, std::int32_t team, const std::string& rank);

// One row per team in the order of the sort key, then the averages row.
tViewRows BuildTeamRankRows(tProgramState& state);

// For every division of the era, in order: a heading row with the
// division's name in the Team column, then its teams by win fraction, each
// with its overall place under the sort key in the Rank column.
tViewRows BuildDivisionRankRows(tProgramState& state);

}  // namespace prognova
