// What a view shows, as plain data: its rows with their cells by logical
// column, the column maps between logical columns and display positions, the
// caption built from the loaded data and the text a copy puts on the
// clipboard. Tests call all of it without widgets.
#pragma once

#include "programstate.h"
#include "views/viewtables.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace prognova {

// A row of a view: a team, a division heading, or the league averages.
enum class tRowKind { Team, Heading, Averages };

struct tViewRow {
    tRowKind Kind = tRowKind::Team;
    std::vector<std::string> Cells;  // by logical column; a cell not written is empty

    bool operator==(const tViewRow&) const = default;
};
using tViewRows = std::vector<tViewRow>;

// Data a view cannot show (no season loaded, a team number outside the
// season, orders or lists shorter than their counts). A first draw that
// meets it closes the view.
class tViewDataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A row of kind with count empty cells.
tViewRow EmptyRow(tRowKind kind, int count);

// The loaded season, checked to hold NumTeams teams and an order of that size.
tRankings& CheckedSeason(tProgramState& state);
// The record of team number t, which must be a team of the season.
const tTeamsRec& CheckedTeam(const tRankings& rankings, std::int32_t t);

// --- Column maps ---

// ColHeaders lists the logical column at each display position, ColOrder the
// display position of each logical column; both have one entry per column.
using tColumnMap = std::vector<int>;

tColumnMap IdentityColumns(int count);
// The inverse of a map that is a permutation of 0..n-1.
tColumnMap InverseColumns(const tColumnMap& map);
// A dragged column: the entry at from moves to to, the others close up.
// Positions outside the map change nothing.
void MoveColumn(tColumnMap& colHeaders, int from, int to);
// Whether map is a permutation of 0..count-1.
bool IsColumnPermutation(const tColumnMap& map, int count);

// --- Caption and clipboard ---

// The caption of a view of kind 2..7 for the loaded data: the kind's design
// caption with the week, the archive's name or week, the week's average points
// per game, and " Current" or " No" in front as the data says.
std::string ViewCaption(const tProgramState& state, TViewKind kind);

// The text a copy of a view puts on the clipboard: "GRX Prognova", the
// caption, the header row and every row, each line ending in CR LF, cells in
// display order (colHeaders) separated by tabs, as displayed.
std::string ClipboardText(const std::string& caption, const std::vector<std::string>& headers, const tViewRows& rows,
                          const tColumnMap& colHeaders);

}  // namespace prognova
