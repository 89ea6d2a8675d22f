/*
 * Builds the plain data behind a view: empty rows, checked access to the loaded season and its
 * teams, maps between logical columns and display positions, the caption and the clipboard text.
 * CheckedSeason and CheckedTeam throw tViewDataError rather than hand back data that does not fit,
 * so rows are filled only after they pass. MoveColumn edits a ColHeaders map, and InverseColumns
 * turns that map into the matching ColOrder. ClipboardText reads each row's cells through
 * ColHeaders, so the text follows the display order while the rows keep logical order.
 */
#include "views/viewrows.h"

#include "datafile.h"
#include "displayformat.h"
#include "seasonstate.h"
#include "views/viewtables.h"

#include <algorithm>
#include <cstddef>

namespace prognova {

tViewRow EmptyRow(tRowKind kind, int count)
{
    // A negative count gives a row with no cells rather than a huge size from the cast.
    return tViewRow{kind, std::vector<std::string>(static_cast<std::size_t>(std::max(count, 0)))};
}

tRankings& CheckedSeason(tProgramState& state)
{
    if (!state.Rankings)
        throw tViewDataError("No season data is loaded");
    tRankings& r = *state.Rankings;
    // Teams and Order are indexed by team number from 1, so each needs NumTeams + 1 entries: a
    // season of 32 teams needs 33.
    const auto size = static_cast<std::size_t>(r.NumTeams) + 1;
    if (r.NumTeams < 1 || r.Teams.size() < size || r.Order.size() < size)
        throw tViewDataError("Invalid season data");
    return r;
}

const tTeamsRec& CheckedTeam(const tRankings& rankings, std::int32_t t)
{
    // The size test guards the index even when NumTeams claims more teams than Teams holds.
    if (t < 1 || t > rankings.NumTeams || static_cast<std::size_t>(t) >= rankings.Teams.size())
        throw tViewDataError("Invalid team number");
    return rankings.Teams[static_cast<std::size_t>(t)];
}

tColumnMap IdentityColumns(int count)
{
    tColumnMap map(static_cast<std::size_t>(std::max(count, 0)));
    for (std::size_t i = 0; i < map.size(); ++i)
        map[i] = static_cast<int>(i);
    return map;
}

tColumnMap InverseColumns(const tColumnMap& map)
{
    // Entries outside 0..n-1 are skipped, and slots no entry points at keep 0; for {2, 0, 1} the
    // result is {1, 2, 0}.
    tColumnMap inverse(map.size(), 0);
    for (std::size_t p = 0; p < map.size(); ++p)
        if (map[p] >= 0 && static_cast<std::size_t>(map[p]) < map.size())
            inverse[static_cast<std::size_t>(map[p])] = static_cast<int>(p);
    return inverse;
}

void MoveColumn(tColumnMap& colHeaders, int from, int to)
{
    const auto n = static_cast<int>(colHeaders.size());
    if (from == to || from < 0 || to < 0 || from >= n || to >= n)
        return;
    const int moved = colHeaders[static_cast<std::size_t>(from)];
    // Erase then insert: moving position 1 to 3 in {0, 1, 2, 3} gives {0, 2, 3, 1}.
    colHeaders.erase(colHeaders.begin() + from);
    colHeaders.insert(colHeaders.begin() + to, moved);
}

bool IsColumnPermutation(const tColumnMap& map, int count)
{
    if (count < 0 || map.size() != static_cast<std::size_t>(count))
        return false;
    // A column listed twice fails on its second sighting.
    std::vector<bool> seen(map.size(), false);
    for (const int column : map) {
        if (column < 0 || column >= count || seen[static_cast<std::size_t>(column)])
            return false;
        seen[static_cast<std::size_t>(column)] = true;
    }
    return true;
}

std::string ViewCaption(const tProgramState& state, TViewKind kind)
{
    std::string caption = KindInfo(kind).DesignCaption;
    const tRankings* r = state.Rankings.get();
    if (r != nullptr && r->Kind == KindArchive) {
        // Archives of SeasonFileVersion or later name their week; older ones name the file, or the
        // next week for archive spreads.
        if (r->Version >= SeasonFileVersion) {
            caption += " " + WeekCaption(state, kind == ViewArchiveSpreads, state.Quick.ArchiveWeek);
        } else {
            if (kind == ViewTeamRank || kind == ViewDivisionRank || kind == ViewCategoryRank)
                caption += "for ";
            caption += kind == ViewArchiveSpreads ? NextWeekCaption(state) : r->FileName;
        }
        if (kind == ViewArchiveScores && r->StoredAvg != 0.0)
            caption += ": APPG = " + FormatFixed(r->StoredAvg, 3, 1);
        // With no stored spreads or scores, " No" goes in front of everything built so far, the
        // average included.
        if ((kind == ViewArchiveSpreads && r->NumArchiveSpreads == 0) ||
            (kind == ViewArchiveScores && r->NumArchiveScores == 0))
            caption = " No" + caption;
        return caption;
    }
    // With no week chosen, " Current" stands in front of the design caption and neither the week
    // nor the average is added.
    if (state.Quick.WeekNumber == WeekNone)
        return " Current" + caption;
    caption += " " + WeekCaption(state, kind == ViewSpreads, state.Quick.WeekNumber);
    if (kind == ViewTeamRank && r != nullptr && r->WeekAvg != 0.0)
        caption += ": APPG = " + FormatFixed(r->WeekAvg, 3, 1);
    return caption;
}

std::string ClipboardText(const std::string& caption, const std::vector<std::string>& headers, const tViewRows& rows,
                          const tColumnMap& colHeaders)
{
    // A static empty string lets the lambda return a reference for a missing cell; a row shorter
    // than the map gets empty fields, so every line has the same number of tabs.
    static const std::string none;
    const auto cell = [](const std::vector<std::string>& cells, int column) -> const std::string& {
        return column >= 0 && static_cast<std::size_t>(column) < cells.size() ? cells[static_cast<std::size_t>(column)]
                                                                              : none;
    };
    const auto addLine = [&](std::string& text, const std::vector<std::string>& cells) {
        for (std::size_t p = 0; p < colHeaders.size(); ++p) {
            if (p > 0)
                text += '\t';
            text += cell(cells, colHeaders[p]);
        }
        text += "\r\n";
    };
    std::string text = "GRX Prognova\r\n" + caption + "\r\n";
    addLine(text, headers);
    for (const tViewRow& row : rows)
        addLine(text, row.Cells);
    return text;
}

}  // namespace prognova
