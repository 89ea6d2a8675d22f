#include "views/rankrows.h"

#include "displayformat.h"
#include "rankorders.h"
#include "views/viewtables.h"

#include <cstddef>

namespace prognova {

namespace {

constexpr int RankColumns = 13;

// " %2d"
std::string RankText(std::int64_t rank)
{
    return " " + FormatInteger(rank, 2);
}

// Sorts Order by the sort key and checks every entry names a team.
void SortChecked(tProgramState& state, tRankings& r)
{
    SortByCategory(r, state.SortCategory);
    for (std::int32_t i = 1; i <= r.NumTeams; ++i)
        CheckedTeam(r, r.Order[static_cast<std::size_t>(i)]);
}

}  // namespace

tViewRow TeamRow(const tProgramState& state, std::int32_t team, const std::string& rank)
{
    const tTeamsRec& t = CheckedTeam(*state.Rankings, team);
    tViewRow row = EmptyRow(tRowKind::Team, RankColumns);
    std::vector<std::string>& c = row.Cells;
    c[0] = rank;
    c[1] = " " + state.TeamName(team);
    for (std::int16_t category = SortTotal; category <= SortAvgAgainst; ++category)
        c[static_cast<std::size_t>(SortKeyColumn[static_cast<std::size_t>(category)])] =
            FormatCategory(t, category, CategoryWidth(category) + 1);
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
    rows.reserve(static_cast<std::size_t>(r.NumTeams) + 1);
    for (std::int32_t i = 1; i <= r.NumTeams; ++i)
        rows.push_back(TeamRow(state, r.Order[static_cast<std::size_t>(i)], RankText(i)));

    // Over the league, points against average the same as points for: the
    // against cells repeat the for cells.
    const tLeagueAverages league = LeagueAverages(r);
    tViewRow averages = EmptyRow(tRowKind::Averages, RankColumns);
    std::vector<std::string>& c = averages.Cells;
    c[1] = "Averages";
    c[2] = FormatFixed(league.Total, 6, 1);
    c[3] = FormatFixed(league.Off, 4, 0);
    c[4] = FormatFixed(league.Def, 4, 0);
    c[5] = FormatFixed(league.PtsFor, 4, 0);
    c[6] = c[5];
    c[7] = FormatFixed(league.AvgFor, 5, 1);
    c[8] = c[7];
    c[9] = FormatWinFraction(league.Wins, league.Losses, league.Ties, 6);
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
    if (state.EraIndex < 0 || static_cast<std::size_t>(state.EraIndex) >= league.DivisionTeams.size())
        throw tViewDataError("Invalid league era");
    r.DivisionOrder.resize(static_cast<std::size_t>(r.NumTeams) + 1, 0);

    tViewRows rows;
    int division = 0;  // counted across the conferences
    std::size_t pos = 1;
    for (const auto& conference : league.DivisionTeams[static_cast<std::size_t>(state.EraIndex)]) {
        for (const auto& teams : conference) {
            tViewRow heading = EmptyRow(tRowKind::Heading, RankColumns);
            heading.Cells[1] = DivisionName(league, state.EraIndex, division++);
            rows.push_back(std::move(heading));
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
                rows.push_back(TeamRow(state, team, RankText(CheckedTeam(r, team).Rank)));
            }
        }
    }
    return rows;
}

}  // namespace prognova
