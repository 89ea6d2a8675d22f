// What the category rankings view shows and does, without widgets: the eight
// category columns side by side, the two picked teams (visitor and home) and
// the one-off forecast of that game, counting home advantage or not.
#pragma once

#include "defines.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace prognova {

struct tProgramState;

constexpr int CategoryViewColumns = 9;  // the Rank column and the eight categories

// One grid row by logical column: 0 the rank, 1..8 the categories.
using tCategoryRow = std::array<std::string, CategoryViewColumns>;

// The category whose order fills logical column L (1..8, in the order the
// rankings show them); none for the Rank column and any other L.
std::optional<SortKey> CategoryOfColumn(int logicalColumn);

// The first length characters of name, never splitting a UTF-8 character.
std::string ShortName(const std::string& name, int length);

// Fills Rankings.CategoryOrders and returns one row per team (element i is
// grid row i + 1): the rank, then each category's value, two blanks, the name
// cut to NamesLength and two blanks. Empty when no data is loaded or the
// orders cannot be built.
std::vector<tCategoryRow> BuildCategoryRows(tProgramState& state);

// The team in grid row `row` (1..NumTeams) of logical column L, as the last
// BuildCategoryRows ordered them; 0 for the Rank column or a row or team
// outside the season.
std::int32_t CategoryCellTeam(const tRankings& rankings, int logicalColumn, int row);

// Picks that do not name two different teams of the loaded season go back to
// teams 1 and 2, visitor first, with the next pick filling the visitor slot.
// Returns true when the picks were reset.
bool CheckPicks(tProgramState& state);

// Picks team: a team already picked changes nothing (false); otherwise the
// slot not filled last takes it and the picks are coloured again.
bool PickTeam(tProgramState& state, std::int32_t team);

// "<visitor> at <home>" with full names.
std::string PicksLabel(const tProgramState& state);

// The informal forecast of the picked visitor at the picked home team, with
// or without the home team's advantage; empty when the picks do not name two
// teams of the loaded season. Changes nothing of the week record.
std::string InformalForecast(const tProgramState& state, bool homeAdvantage);

// The clipboard text of the forecast list, top to bottom.
std::string InformalForecastsCopyText(const std::vector<std::string>& texts);

}  // namespace prognova
