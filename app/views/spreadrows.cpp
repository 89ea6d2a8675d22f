/*
 * Builds the rows of the three game lists: the forecast spreads of the week record, and the
 * spreads and scores stored in an archive. Each builder first requires a season with at least one
 * team, then checks the stored game count against the stored records and each team number against
 * the season. Any failed check throws tViewDataError, so a builder returns either every row or
 * none.
 */
#include "views/spreadrows.h"

#include "displayformat.h"
#include "views/viewtables.h"

#include <cstddef>

namespace prognova {

namespace {

const tRankings& Season(const tProgramState& state)
{
    // Throws when no rankings are loaded or the season has no teams. Every builder calls this
    // first, so NameCell can dereference Rankings safely afterwards.
    if (!state.Rankings || state.Rankings->NumTeams < 1)
        throw tViewDataError("No season data is loaded");
    return *state.Rankings;
}

// Team numbers from files and the week record name a team of the season.
std::int32_t CheckedTeamNumber(const tRankings& rankings, std::int32_t team)
{
    // Valid team numbers are 1..NumTeams; 0 and anything above the count throw.
    if (team < 1 || team > rankings.NumTeams)
        throw tViewDataError("Invalid team number");
    return team;
}

std::string NameCell(const tProgramState& state, std::int32_t team)
{
    return " " + state.TeamName(CheckedTeamNumber(*state.Rankings, team));
}

}  // namespace

tViewRow SpreadRow(const tProgramState& state, std::int32_t first, std::int32_t second, double spread)
{
    // Called only for its check; the rankings it returns are not needed here.
    Season(state);
    tViewRow row = EmptyRow(tRowKind::Team, ColumnCount(ViewSpreads));
    // Only a spread of exactly 0.0 counts as even; 0.4 still gets the " over"/" by" wording.
    const bool even = spread == 0.0;
    row.Cells[0] = NameCell(state, first);
    // Connectors 0 and 2 join an uneven game, 1 and 3 an even one.
    row.Cells[1] = Connectors[even ? 1 : 0];
    row.Cells[2] = NameCell(state, second);
    row.Cells[3] = Connectors[even ? 3 : 2];
    row.Cells[4] = even ? std::string(" Even") : FormatRounded(spread, 5);
    return row;
}

tViewRows BuildSpreadsRows(const tProgramState& state)
{
    Season(state);
    const tQuickRec& quick = state.Quick;
    // A negative count is read as 0.
    const auto count = static_cast<std::size_t>(quick.NumSpreads < 0 ? 0 : quick.NumSpreads);
    // The forecast tables start at index 1: game i uses Spreads[i] and SpreadTeams[2i - 1] and
    // [2i]. Three games therefore need at least 4 spreads and 7 team entries.
    if (count > 0 && (quick.Spreads.size() < count + 1 || quick.SpreadTeams.size() < 2 * count + 1))
        throw tViewDataError("Invalid forecast");
    tViewRows rows;
    for (std::size_t i = 1; i <= count; ++i)
        rows.push_back(SpreadRow(state, quick.SpreadTeams[2 * i - 1], quick.SpreadTeams[2 * i], quick.Spreads[i]));
    return rows;
}

tViewRows BuildArchiveSpreadsRows(const tProgramState& state)
{
    const tRankings& r = Season(state);
    // The archive tables start at index 0, and the stored count may not exceed the records held.
    if (r.NumArchiveSpreads < 0 || static_cast<std::size_t>(r.NumArchiveSpreads) > r.ArchiveSpreads.size())
        throw tViewDataError("Invalid archived spreads");
    tViewRows rows;
    for (std::int32_t i = 0; i < r.NumArchiveSpreads; ++i) {
        const tArchiveSpreadsRec& game = r.ArchiveSpreads[static_cast<std::size_t>(i)];
        rows.push_back(SpreadRow(state, game.Team1, game.Team2, game.Spread));
    }
    return rows;
}

tViewRows BuildArchiveScoresRows(const tProgramState& state)
{
    const tRankings& r = Season(state);
    if (r.NumArchiveScores < 0 || static_cast<std::size_t>(r.NumArchiveScores) > r.ArchiveScores.size())
        throw tViewDataError("Invalid archived scores");
    tViewRows rows;
    for (std::int32_t i = 0; i < r.NumArchiveScores; ++i) {
        const tArchiveScoresRec& game = r.ArchiveScores[static_cast<std::size_t>(i)];
        tViewRow row = EmptyRow(tRowKind::Team, ColumnCount(ViewArchiveScores));
        row.Cells[0] = NameCell(state, game.Team1);
        // Each score is formatted in three places.
        row.Cells[1] = FormatInteger(game.Score1, 3);
        row.Cells[2] = NameCell(state, game.Team2);
        row.Cells[3] = FormatInteger(game.Score2, 3);
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace prognova
