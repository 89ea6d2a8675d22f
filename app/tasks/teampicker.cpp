/*
 * Builds one picker column per division of an era from the league structure, and keeps the two
 * alternating picks and the teams already used this week; the free functions turn week codes into
 * playoff rounds and say when a forecast list or a score entry is full. Each division's teams are
 * read by position until DivisionTeam gives a negative number, so Rows() covers the largest
 * division plus the header. PickCell fills the slots in turn, and ClearPicks sends the next pick
 * back to slot 1 and ends the highlighting.
 */
#include "tasks/teampicker.h"

#include "defines.h"

#include <algorithm>

namespace prognova {

namespace {

// Week code k + 99 enters the scores before round k and forecasts it.
constexpr std::int32_t ForecastCodeBase = WeekPlayoffBase - 1;

}  // namespace

tTeamPicker::tTeamPicker(const tLeagueStructure& structure, int era)
{
    const int divisions = DivisionCount(structure, era);
    int largest = 0;
    for (int div = 0; div < divisions; ++div) {
        names_.push_back(prognova::DivisionName(structure, era, div));
        std::vector<std::int32_t> teams;
        // Positions start at 1; a division whose first position is already negative gives an empty
        // column.
        for (int pos = 1;; ++pos) {
            const std::int32_t team = DivisionTeam(structure, era, div, pos);
            if (team < 0)
                break;
            teams.push_back(team);
        }
        largest = std::max(largest, static_cast<int>(teams.size()));
        columns_.push_back(std::move(teams));
    }
    // The header row plus the largest division: divisions of 4, 5 and 5 teams give 6 rows; with no
    // divisions rows_ stays 1.
    rows_ = largest + 1;
}

std::string tTeamPicker::DivisionName(int column) const
{
    // Columns outside the picker give an empty name.
    return column >= 0 && column < Columns() ? names_[static_cast<std::size_t>(column)] : std::string();
}

std::int32_t tTeamPicker::TeamAt(int column, int row) const
{
    if (column < 0 || column >= Columns() || row < 1)
        return -1;
    const auto& teams = columns_[static_cast<std::size_t>(column)];
    // Row 1 is element 0; rows past a shorter division's end give -1.
    return row <= static_cast<int>(teams.size()) ? teams[static_cast<std::size_t>(row - 1)] : -1;
}

bool tTeamPicker::PickCell(int column, int row)
{
    const std::int32_t team = TeamAt(column, row);
    // A negative team covers the header, empty cells and cells outside the picker.
    if (team < 0 || IsUsed(team))
        return false;
    picks_[pickSlot_ - 1] = team;
    // The third pick overwrites slot 1 again, the fourth slot 2.
    pickSlot_ = pickSlot_ == 1 ? 2 : 1;
    // Stays on from the first pick until ClearPicks, so a single pick is already painted.
    highlightPicks_ = true;
    return true;
}

std::int32_t tTeamPicker::Pick(int slot) const
{
    return slot == 1 || slot == 2 ? picks_[slot - 1] : NoPick;
}

bool tTeamPicker::PicksReady() const
{
    // Teams are told apart by number: two teams of one city show the same
    // text in one name style and still make a game.
    return picks_[0] != NoPick && picks_[1] != NoPick && picks_[0] >= 0 && picks_[1] >= 0 && picks_[0] != picks_[1];
}

void tTeamPicker::ClearPicks()
{
    picks_[0] = NoPick;
    picks_[1] = NoPick;
    pickSlot_ = 1;
    highlightPicks_ = false;
}

bool tTeamPicker::Highlighted(int column, int row) const
{
    const std::int32_t team = TeamAt(column, row);
    return highlightPicks_ && team >= 0 && (team == picks_[0] || team == picks_[1]);
}

void tTeamPicker::MarkUsed(std::int32_t team)
{
    // Each team is stored once; lookups are a linear search.
    if (!IsUsed(team))
        used_.push_back(team);
}

bool tTeamPicker::IsUsed(std::int32_t team) const
{
    return std::find(used_.begin(), used_.end(), team) != used_.end();
}

int ForecastRound(std::int32_t weekCode, int playoffRounds)
{
    // With R = 3, code ForecastCodeBase + 1 gives round 1 and ForecastCodeBase + 3 round 3; codes
    // below or past these give 0.
    const std::int32_t round = weekCode - ForecastCodeBase;
    return round >= 1 && round <= playoffRounds ? static_cast<int>(round) : 0;
}

bool ForecastOnNeutralGround(std::int32_t weekCode, int playoffRounds)
{
    // Only the last round's forecast code; false when there are no playoff rounds.
    return playoffRounds >= 1 && weekCode == ForecastCodeBase + playoffRounds;
}

bool SpreadListFull(std::int32_t numSpreads, std::int32_t capacity, int round, std::int32_t roundGames)
{
    // The capacity limit holds for every week; the round's game count only adds a limit while a
    // round is forecast and has a positive game count.
    if (numSpreads >= capacity)
        return true;
    return round >= 1 && roundGames >= 1 && numSpreads >= roundGames;
}

bool ScoreRoundComplete(std::int32_t nextPair, std::int32_t lastSlot, std::int32_t weekCode, int playoffRounds,
                        std::int32_t roundGames)
{
    if (nextPair >= lastSlot)
        return true;
    // Scores of round k are entered at WeekPlayoffBase + k, one above the forecast code of that
    // round.
    const std::int32_t round = weekCode - WeekPlayoffBase;
    // Games fill pairs from element 1, so after g games nextPair is 2g + 1: with roundGames 2, two
    // entered games give nextPair 5 and the round is complete.
    return round >= 1 && round <= playoffRounds && roundGames >= 1 && nextPair >= 2 * roundGames + 1;
}

}  // namespace prognova
