// The rules of score entry, without widgets: what a score is, the games
// entered one by one in schedule order, the grid in which they are checked,
// and what Done and Cancel do to the week record.
#pragma once

#include "defines.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace prognova {

constexpr std::int32_t MaxScore = 98;
// The score both boxes show before each game.
inline constexpr const char* PresetScore = "21";

// A score as typed: the whole text is one or more decimal digits (no blank,
// sign or other character) whose value is 0 to 98. "07" counts 7.
std::optional<std::int32_t> ParseScore(std::string_view text);

// Characters that reach a score cell of the grid: the digits, Backspace and
// Enter. Anything typed or pasted is checked again on Done.
bool ScoreGridAccepts(char32_t character);

// The grid: column 0 the first team, 1 its score, 2 the second team, 3 its
// score; row g-1 holds game g.
constexpr int ScoreColumn1 = 1;
constexpr int ScoreColumn2 = 3;

struct tScoreCell {
    int Row = 0;
    int Column = ScoreColumn1;
    bool operator==(const tScoreCell&) const = default;
};

// Where a move from the current score cell to (toRow, toColumn) lands: only
// the score columns can be current, so a name column leads to a score cell of
// the target row (column 0 to column 1; column 2 to column 3, except that from
// column 3 to column 2 of the same row the move goes to column 1).
tScoreCell ScoreGridMove(tScoreCell from, int toRow, int toColumn);

// One row of the grid.
struct tScoreRow {
    std::int32_t Team1 = NoEntry;
    std::int32_t Team2 = NoEntry;
    std::string Score1;  // as typed
    std::string Score2;
};

// The score entry of a week whose games come from the week record: NumScored
// games, their teams at ScoreTeams 2g-1 and 2g.
class tScoreEntry {
public:
    explicit tScoreEntry(const tQuickRec& quick);

    // Games of the week: NumScored, never more than ScoreTeams holds.
    std::int32_t Games() const { return static_cast<std::int32_t>(rows_.size()); }
    // Odd element of ScoreTeams of the game to enter next: 1, 3, 5, ...
    std::int32_t NextPair() const { return nextPair_; }
    // Row of the grid the next game goes to.
    int NextRow() const { return (nextPair_ + 1) / 2 - 1; }
    // Team 1 or 2 of the next game; NoEntry once all are entered.
    std::int32_t NextTeam(int which) const;
    // True during entry, false once the grid is shown for checking.
    bool Entering() const { return entering_; }
    // At least one game was entered.
    bool ScoresEntered() const { return scoresEntered_; }

    enum class tEnter {
        Entered,      // the game is in; more follow
        AllEntered,   // the last game is in: the checking mode begins
        BadFirst,     // box 1 holds no score (ErrScoreRange); nothing changed
        BadSecond,    // box 2 holds no score (ErrScoreRange); nothing changed
        NotEntering,  // the checking mode has begun; nothing changed
    };
    // Enters the next game with the two boxes' texts, kept as typed.
    tEnter EnterGame(std::string_view score1, std::string_view score2);

    const std::vector<tScoreRow>& Rows() const { return rows_; }
    // A score cell edited in the grid (column 1 or 3).
    void SetCellText(int row, int column, std::string text);
    std::string CellText(int row, int column) const;
    // The cell holds a score.
    bool CellValid(tScoreCell cell) const;
    // The first cell, row by row, that holds no score; nothing when all do.
    std::optional<tScoreCell> FirstBadCell() const;

    // Done: every row checked, the scores stored at Scores 2g-1 and 2g, then
    // the rating update. Applied only when it took them; on BadCell or
    // Refused the week record and the rankings are as they were.
    enum class tApply { Applied, BadCell, Refused };
    tApply Apply(tRankings& rankings, tQuickRec& quick, tSaveFlags& flags) const;

private:
    std::vector<tScoreRow> rows_;
    std::int32_t nextPair_ = 1;
    bool entering_ = true;
    bool scoresEntered_ = false;
};

// Cancel after entries, answered Yes: every score of the week record back to 99.
void DiscardScores(tQuickRec& quick);

// The week shown in the score dialog's caption: N for week code 100, else the
// week before the week code.
std::int32_t ScoredWeek(std::int32_t weekCode, std::int32_t regularWeeks);

}  // namespace prognova
