/*
 * Holds the widget-free rules shared by the score dialogs: parsing a typed score, the keys and
 * cell moves of the four-column score grid, and tScoreEntry. tScoreEntry takes the games already
 * listed in the week record, lets them be scored one by one in order, then checks the grid before
 * Apply writes and rates them. Scores are kept as typed text until Apply, which parses each again,
 * writes them at Scores 2g-1 and 2g, and restores the earlier Scores if the rating update refuses.
 * DiscardScores and ScoredWeek serve the Cancel path and the caption.
 */
#include "tasks/scoreentry.h"

#include "ratings.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace prognova {

std::optional<std::int32_t> ParseScore(std::string_view text)
{
    if (text.empty())
        return std::nullopt;
    std::int32_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        // Scanning stops at the first value above 98, so the largest intermediate value is 989.
        // For example, "123" is rejected at 123 on its third digit.
        value = value * 10 + (c - '0');
        // Past the range already: no need to read on (and no overflow).
        if (value > MaxScore)
            return std::nullopt;
    }
    return value;
}

bool ScoreGridAccepts(char32_t character)
{
    // Carriage return and line feed both count as Enter.
    return (character >= U'0' && character <= U'9') || character == U'\b' || character == U'\r' || character == U'\n';
}

tScoreCell ScoreGridMove(tScoreCell from, int toRow, int toColumn)
{
    switch (toColumn) {
        case 0:
            return {toRow, ScoreColumn1};
        case 2:
            // Moving left from column 3 onto column 2 of the same row skips the name and lands on
            // column 1. From any other cell, column 2 leads to column 3.
            if (from.Column == ScoreColumn2 && from.Row == toRow)
                return {toRow, ScoreColumn1};
            return {toRow, ScoreColumn2};
        // Score columns and any other column pass through unchanged.
        default:
            return {toRow, toColumn};
    }
}

tScoreEntry::tScoreEntry(const tQuickRec& quick)
{
    // Game g uses ScoreTeams 2g-1 and 2g, so a 9-element array holds 4 pairs. An empty array holds
    // none.
    const std::int64_t pairs = static_cast<std::int64_t>(quick.ScoreTeams.size()) > 0
                                   ? (static_cast<std::int64_t>(quick.ScoreTeams.size()) - 1) / 2
                                   : 0;
    // NumScored is clamped to the pairs present: 6 with 4 pairs gives 4 rows, and a negative value
    // gives none.
    const std::int64_t games = std::clamp<std::int64_t>(quick.NumScored, 0, pairs);
    rows_.resize(static_cast<std::size_t>(games));
    for (std::size_t g = 0; g < rows_.size(); ++g) {
        rows_[g].Team1 = quick.ScoreTeams[2 * g + 1];
        rows_[g].Team2 = quick.ScoreTeams[2 * g + 2];
    }
    // A week with no games starts directly in checking mode.
    entering_ = !rows_.empty();
}

std::int32_t tScoreEntry::NextTeam(int which) const
{
    const int row = NextRow();
    if (!entering_ || row < 0 || row >= Games())
        return NoEntry;
    const tScoreRow& r = rows_[static_cast<std::size_t>(row)];
    return which == 1 ? r.Team1 : r.Team2;
}

tScoreEntry::tEnter tScoreEntry::EnterGame(std::string_view score1, std::string_view score2)
{
    // Both boxes are checked before anything changes, so a bad box leaves the row and nextPair_ as
    // they were.
    if (!entering_)
        return tEnter::NotEntering;
    if (!ParseScore(score1))
        return tEnter::BadFirst;
    if (!ParseScore(score2))
        return tEnter::BadSecond;
    scoresEntered_ = true;
    tScoreRow& row = rows_[static_cast<std::size_t>(NextRow())];
    row.Score1 = std::string(score1);
    row.Score2 = std::string(score2);
    nextPair_ += 2;
    // After the last game, nextPair_ is 2*Games+1. With 3 games it reaches 7, which is past 6.
    if (nextPair_ > 2 * Games()) {
        entering_ = false;
        return tEnter::AllEntered;
    }
    return tEnter::Entered;
}

void tScoreEntry::SetCellText(int row, int column, std::string text)
{
    if (row < 0 || row >= Games())
        return;
    tScoreRow& r = rows_[static_cast<std::size_t>(row)];
    if (column == ScoreColumn1)
        r.Score1 = std::move(text);
    else if (column == ScoreColumn2)
        r.Score2 = std::move(text);
}

std::string tScoreEntry::CellText(int row, int column) const
{
    if (row < 0 || row >= Games())
        return std::string();
    const tScoreRow& r = rows_[static_cast<std::size_t>(row)];
    if (column == ScoreColumn1)
        return r.Score1;
    return column == ScoreColumn2 ? r.Score2 : std::string();
}

bool tScoreEntry::CellValid(tScoreCell cell) const
{
    return ParseScore(CellText(cell.Row, cell.Column)).has_value();
}

std::optional<tScoreCell> tScoreEntry::FirstBadCell() const
{
    for (int row = 0; row < Games(); ++row) {
        for (const int column : {ScoreColumn1, ScoreColumn2}) {
            if (!CellValid({row, column}))
                return tScoreCell{row, column};
        }
    }
    return std::nullopt;
}

tScoreEntry::tApply tScoreEntry::Apply(tRankings& rankings, tQuickRec& quick, tSaveFlags& flags) const
{
    if (FirstBadCell())
        return tApply::BadCell;
    const auto slots = static_cast<std::size_t>(Games()) * 2;
    // Scores needs index 2*Games, the last game's second score.
    if (quick.Scores.size() <= slots)
        return tApply::Refused;
    // The snapshot lets a refused rating update leave the week record exactly as it was.
    const std::vector<std::int32_t> before = quick.Scores;
    for (std::size_t g = 0; g < rows_.size(); ++g) {
        quick.Scores[2 * g + 1] = *ParseScore(rows_[g].Score1);
        quick.Scores[2 * g + 2] = *ParseScore(rows_[g].Score2);
    }
    if (!UpdateRankings(rankings, quick, flags)) {
        // Nothing was applied: the week record goes back to how it was.
        quick.Scores = before;
        return tApply::Refused;
    }
    return tApply::Applied;
}

void DiscardScores(tQuickRec& quick)
{
    // Element 0 is left as it is; games start at index 1.
    if (quick.Scores.size() > 1)
        std::fill(quick.Scores.begin() + 1, quick.Scores.end(), NoEntry);
}

std::int32_t ScoredWeek(std::int32_t weekCode, std::int32_t regularWeeks)
{
    // Week code WeekPlayoffBase scores the last regular week. Any other code scores the week
    // before, so code 5 gives 4.
    return weekCode == WeekPlayoffBase ? regularWeeks : weekCode - 1;
}

}  // namespace prognova
