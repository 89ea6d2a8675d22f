// The team picker of the forecast choice and playoff score dialogs, without
// widgets: one column per division of the era, its name in row 0 and its
// teams in rows 1 and below; two picks that alternate, told apart by team
// number; teams already used this week; and the rules that say when a list of
// games is full or a round complete.
#pragma once

#include "structure.h"

#include <cstdint>
#include <string>
#include <vector>

namespace prognova {

// The text of a picker cell whose team has played this week.
inline constexpr const char* UsedTeamMark = "----------";

// No team picked.
constexpr std::int32_t NoPick = 99;

class tTeamPicker {
public:
    tTeamPicker(const tLeagueStructure& structure, int era);

    // Divisions of the era, conference after conference.
    int Columns() const { return static_cast<int>(columns_.size()); }
    // The header row and one row per team of the largest division.
    int Rows() const { return rows_; }
    std::string DivisionName(int column) const;
    // The team at a body cell (row 1 and below); -1 for the header, an empty
    // cell or a cell outside the picker.
    std::int32_t TeamAt(int column, int row) const;

    // Picks the team of a body cell into the slot that is next, and turns to
    // the other slot. The header, empty cells, cells outside the picker and
    // used teams are ignored. True when a team was picked.
    bool PickCell(int column, int row);
    // The team of slot 1 or 2; NoPick when none.
    std::int32_t Pick(int slot) const;
    // The slot the next pick fills (1 or 2).
    int PickSlot() const { return pickSlot_; }
    // Two picks, both real teams of the picker, different team numbers.
    bool PicksReady() const;
    // Both picks forgotten; the next pick goes to slot 1.
    void ClearPicks();
    // A cell is painted highlighted: its team is one of the picks while the
    // picks are shown.
    bool Highlighted(int column, int row) const;

    // A team that played this week: its cell shows UsedTeamMark and cannot
    // be picked.
    void MarkUsed(std::int32_t team);
    bool IsUsed(std::int32_t team) const;
    void ClearUsed() { used_.clear(); }

private:
    std::vector<std::string> names_;
    std::vector<std::vector<std::int32_t>> columns_;
    int rows_ = 1;
    std::int32_t picks_[2] = {NoPick, NoPick};
    int pickSlot_ = 1;
    bool highlightPicks_ = false;
    std::vector<std::int32_t> used_;
};

// The playoff round whose games a week code forecasts: week code 100 + k - 1
// forecasts round k (k = 1..R); 0 for other week codes.
int ForecastRound(std::int32_t weekCode, int playoffRounds);
// The final is forecast on neutral ground: week code 99 + R.
bool ForecastOnNeutralGround(std::int32_t weekCode, int playoffRounds);
// The forecast list is full: at the capacity of the week record (the last
// element of Spreads), or, while a playoff round is forecast, at the round's
// number of games.
bool SpreadListFull(std::int32_t numSpreads, std::int32_t capacity, int round, std::int32_t roundGames);

// Playoff score entry is complete: no room for another game (nextPair, the
// odd element of the next pair, at or past lastSlot, the last element of
// ScoreTeams: T), or a playoff round k (week code 100 + k) with all its
// roundGames games entered.
bool ScoreRoundComplete(std::int32_t nextPair, std::int32_t lastSlot, std::int32_t weekCode, int playoffRounds,
                        std::int32_t roundGames);

}  // namespace prognova
