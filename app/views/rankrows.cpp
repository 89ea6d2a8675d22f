/*
 * Turns the season's rankings into the text rows of the team and division ranking views. Both sort
 * the 1-based Order by the current sort key, then format each team into thirteen cells. The team
 * view lists teams in that order and ends with a league averages row. The division view first
 * writes each team's overall place into its Rank. Then, for each division, it adds a heading row
 * and that division's teams, sorted by win fraction within their slice of DivisionOrder. Both
 * builders change the rankings they read, so Order, Rank and DivisionOrder keep what the last
 * build left there.
 */
#include "views/rankrows.h"

#include "displayformat.h"
#include "rankorders.h"
#include "views/viewtables.h"

#include <cstddef>

namespace prognova {

namespace {

// Cell 0 holds the rank and cell 1 the name; cells 10 to 12 hold wins, losses and ties. The
// category cells sit where SortKeyColumn places them.
constexpr int RankColumns = 13;

// " %2d"
std::string RankText(std::int64_t rank)
{
    // For example, rank 7 becomes a leading space followed by 7 formatted to width 2.
    return " " + FormatInteger(rank, 2);
}

// The cell of a category's column.
std::string& CategoryCell(std::vector<std::string>& cells, SortKey category)
{
    return cells[static_cast<std::size_t>(SortKeyColumn[static_cast<std::size_t>(category)])];
}

// Sorts Order by the sort key and checks every entry names a team.
void SortChecked(tProgramState& state, tRankings& r)
{
    // Order is 1-based, so entries 1 to NumTeams are checked and slot 0 is never read.
    SortByCategory(r, state.SortCategory);
    for (std::int32_t i = 1; i <= r.NumTeams; ++i)
        CheckedTeam(r, r.Order[static_cast<std::size_t>(i)]);
}

}  // namespace

tViewRow TeamRow(const tProgramState& state, std::int32_t team, const std::string& rank)
{
    // Each team row has the full 13 cells. The name gets a leading space, as the rank text does.
    const tTeamsRec& t = CheckedTeam(*state.Rankings, team);
    tViewRow row = EmptyRow(tRowKind::Team, RankColumns);
    std::vector<std::string>& c = row.Cells;
    c[0] = rank;
    c[1] = " " + state.TeamName(team);
    for (const SortKey category : AllSortKeys)
        CategoryCell(c, category) = FormatCategory(t, category, CategoryViewWidth(category));
    c[10] = FormatInteger(t.Wins, 3);
    c[11] = FormatInteger(t.Losses, 3);
    c[12] = FormatInteger(t.Ties, 3);
    return row;
}

tViewRows BuildTeamRankRows(tProgramState& state)
{
    tRankings& r = CheckedSeason(state);
    SortChecked(state, r);

    tViewRows rows;
    // One slot per team plus one for the averages row.
    rows.reserve(static_cast<std::size_t>(r.NumTeams) + 1);
    for (std::int32_t i = 1; i <= r.NumTeams; ++i)
        rows.push_back(TeamRow(state, r.Order[static_cast<std::size_t>(i)], RankText(i)));

    const tLeagueAverages league = LeagueAverages(r);
    tViewRow averages = EmptyRow(tRowKind::Averages, RankColumns);
    averages.Cells[1] = "Averages";
    for (const SortKey category : AllSortKeys)
        CategoryCell(averages.Cells, category) = FormatLeagueAverage(league, category, CategoryViewWidth(category));
    rows.push_back(std::move(averages));
    return rows;
}

tViewRows BuildDivisionRankRows(tProgramState& state)
{
    tRankings& r = CheckedSeason(state);
    SortChecked(state, r);
    for (std::int32_t i = 1; i <= r.NumTeams; ++i)
        r.Teams[static_cast<std::size_t>(r.Order[static_cast<std::size_t>(i)])].Rank = static_cast<std::int16_t>(i);

    const tLeagueStructure& league = state.LeagueStructure;
    // An era index outside the league structure's eras stops the build with tViewDataError.
    if (state.EraIndex < 0 || static_cast<std::size_t>(state.EraIndex) >= league.DivisionTeams.size())
        throw tViewDataError("Invalid league era");
    // DivisionOrder is 1-based like Order. Every slot from 1 up to the last team placed is written
    // below, so nothing left over from earlier builds is read.
    r.DivisionOrder.resize(static_cast<std::size_t>(r.NumTeams) + 1, 0);

    tViewRows rows;
    // The counter runs across all conferences, so the second conference's first division gets the
    // next name index, not 0.
    int division = 0;  // counted across the conferences
    std::size_t pos = 1;
    for (const auto& conference : league.DivisionTeams[static_cast<std::size_t>(state.EraIndex)]) {
        for (const auto& teams : conference) {
            tViewRow heading = EmptyRow(tRowKind::Heading, RankColumns);
            heading.Cells[1] = DivisionName(league, state.EraIndex, division++);
            rows.push_back(std::move(heading));
            // The division's teams fill DivisionOrder[first .. pos - 1]. SortByWinPct gets that
            // inclusive range. A division with no teams still gets its heading row, but it skips
            // the sort.
            const std::size_t first = pos;
            for (const std::int32_t team : teams) {
                CheckedTeam(r, team);
                // A team listed twice would run past the order.
                if (pos > static_cast<std::size_t>(r.NumTeams))
                    throw tViewDataError("Invalid league structure");
                r.DivisionOrder[pos++] = team;
            }
            if (pos > first)
                SortByWinPct(r, static_cast<int>(first), static_cast<int>(pos - 1));
            for (std::size_t i = first; i < pos; ++i) {
                const std::int32_t team = r.DivisionOrder[i];
                // For example, a team placed third overall that leads its division is listed first
                // and shows rank 3.
                rows.push_back(TeamRow(state, team, RankText(CheckedTeam(r, team).Rank)));
            }
        }
    }
    return rows;
}

}  // namespace prognova
