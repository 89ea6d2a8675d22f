// Score entry for the weeks whose games are not in the schedule: the playoff
// rounds and other games. The user picks the two teams of each game in a
// picker laid out by division, types the two scores and enters the game; then
// checks the scores in a grid and confirms them. Everything the dialog decides
// lives here, so tests reach it without widgets.
#pragma once

#include "defines.h"
#include "structure.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace prognova {

struct tProgramState;

// A score typed in a box or a grid cell: a whole number 0..98 written with
// digits only (leading zeros allowed, "07" is 7); nothing for anything else.
std::optional<std::int32_t> ParseScore(std::string_view text);

// The text a used team shows in the picker.
inline constexpr const char* UsedTeamText = "----------";

// The team picker: one column per division of the era, conference after
// conference; row 0 holds the division names, rows 1.. a blank and the name of
// each team of the division. Picks are team numbers.
class tTeamPicker {
public:
    tTeamPicker() = default;
    tTeamPicker(const tLeagueStructure& structure, int era, const std::function<std::string(std::int32_t)>& teamName);

    int Columns() const { return static_cast<int>(columns_.size()); }
    // The largest division's teams + 1 (the header row).
    int Rows() const { return rows_; }
    // The team in a body cell; 0 for the header row and empty cells.
    std::int32_t TeamAt(int column, int row) const;
    // The cell's text: the division name in row 0, " " + the team's name, or
    // UsedTeamText once the team has played this week; empty where no team is.
    std::string Text(int column, int row) const;
    std::string TeamName(std::int32_t team) const;
    // Where a team sits; false when it is in no division of the era.
    bool Find(std::int32_t team, int& column, int& row) const;

    bool Used(std::int32_t team) const;
    void MarkUsed(std::int32_t team);

    // Picks the team of a cell into the current slot and moves to the other
    // slot, so a third pick replaces the first. Header, empty and used cells
    // are ignored (false).
    bool PickTeam(int column, int row);
    // Picks[0] and Picks[1]; NoEntry when that slot holds no team.
    const std::array<std::int32_t, 2>& Picks() const { return picks_; }
    int PickSlot() const { return pickSlot_; }
    bool HighlightPicks() const { return highlightPicks_; }
    // The label of slot 0 or 1: the picked team's name, empty without a pick.
    std::string PickLabel(int slot) const;
    // True when the cell's team is one of the picks and picks are highlighted.
    bool Highlighted(int column, int row) const;

    void ClearPicks();
    void ResetPickSlot() { pickSlot_ = 1; }

private:
    struct tColumn {
        std::string Name;
        std::vector<std::int32_t> Teams;
    };
    std::vector<tColumn> columns_;
    int rows_ = 1;
    std::vector<std::string> names_;  // by team number; 0 unused
    std::vector<bool> used_;          // by team number
    std::array<std::int32_t, 2> picks_{NoEntry, NoEntry};
    int pickSlot_ = 1;
    bool highlightPicks_ = false;
};

// What the entry needs to know of the week.
struct tPlayoffWeek {
    std::int32_t WeekNumber = WeekNone;
    std::int32_t NumTeams = 0;      // T of the schedule
    std::int32_t GamesPerWeek = 0;  // of the schedule
    std::int32_t Rounds = 0;        // R of the era
    std::int32_t RoundGames = 0;    // games of the round being entered; 0 for other games
};

tPlayoffWeek PlayoffWeekOf(const tProgramState& state);

// One game as the score grid shows it: columns 0..3.
struct tScoreRow {
    std::array<std::string, 4> Cells;  // " " + name, score as typed, " " + name, score as typed
};

class tPlayoffEntry {
public:
    tPlayoffEntry(const tPlayoffWeek& week, tTeamPicker picker);

    const tPlayoffWeek& Week() const { return week_; }
    bool IsPlayoffRound() const;
    bool IsFinal() const;

    // Readies the week record: the game and score arrays hold room for every
    // team and say "no game" and "not entered" throughout.
    void Start(tQuickRec& quick) const;

    tTeamPicker& Picker() { return picker_; }
    const tTeamPicker& Picker() const { return picker_; }

    std::int32_t NextPair() const { return nextPair_; }
    int GamesEntered() const { return static_cast<int>(rows_.size()); }
    bool ScoresEntered() const { return scoresEntered_; }
    bool EnteringScores() const { return enteringScores_; }
    // "All Games Entered" / "Done" can be pressed.
    bool AllScoresOkEnabled() const { return allScoresOkEnabled_; }
    bool NotDoneShown() const { return notDoneShown_; }

    // Enter Game Score with the two boxes' texts.
    struct tEnterResult {
        int Error = 0;   // 0, ErrTwoDifferentTeams or ErrScoreRange
        int BadBox = 0;  // 1 or 2 with ErrScoreRange
        bool Entered = false;
        bool Complete = false;  // the entry switched to checking by itself
    };
    tEnterResult EnterGame(tQuickRec& quick, std::string_view score1, std::string_view score2);
    // No room for another game, or the round's last game is in.
    bool EntryComplete() const;

    // Checking mode, with or without the way back to entering.
    void EnterVerifyMode(bool withNotDone, tQuickRec& quick);
    // Other games with room for another game may go back to entering.
    bool MayResume() const;
    // Not Done, and No to Cancel's question: hides Not Done; goes back to
    // entering when allowed. True when entering again.
    bool ResumeEntering(bool allowed);

    // The score grid: at least GamesPerWeek rows, more when more games are in;
    // only the rows of entered games can be selected or edited.
    int GridRows() const;
    bool RowSelectable(int row) const { return row >= 0 && row < GamesEntered(); }
    const std::vector<tScoreRow>& Rows() const { return rows_; }
    // An edit of a score cell (columns 1 and 3 of an entered row).
    void SetScoreText(int row, int column, const std::string& text);

    // Where a move of the current grid cell from (fromColumn, fromRow) to
    // (column, row) lands: refused for rows beyond the last game and, while
    // checking, when the cell being left holds no valid score (Error is then
    // ErrScoreRange); name columns are turned into score cells.
    struct tCellMove {
        bool Allowed = false;
        int Column = 0;
        int Row = 0;
        int Error = 0;
    };
    tCellMove SelectCell(int fromColumn, int fromRow, int column, int row) const;

    // Done while checking: every entered row must hold two valid scores; the
    // first bad cell is named. Then the scores go into the week record and the
    // rating update applies them; if it refuses, the scores are taken back.
    struct tDoneResult {
        int Error = 0;  // 0, ErrScoreRange or ErrScheduleMismatch
        int Column = 0;
        int Row = 0;
    };
    tDoneResult Done(tQuickRec& quick, tRankings& rankings, tSaveFlags& flags);

    // The question Cancel asks: 11 or 12 before any game, 8 or 13 after.
    int CancelQuestion() const;
    enum class tCancelOutcome { Close, Stay, Resumed };
    // The answer to that question: Yes closes (taking back the scores when
    // games were entered); No stays, going back to entering where allowed.
    tCancelOutcome CancelAnswered(bool yes, tQuickRec& quick);

private:
    tPlayoffWeek week_;
    tTeamPicker picker_;
    std::int32_t nextPair_ = 1;
    bool scoresEntered_ = false;
    bool enteringScores_ = true;
    bool allScoresOkEnabled_ = false;
    bool notDoneShown_ = false;
    std::vector<tScoreRow> rows_;
    std::vector<std::array<std::int32_t, 2>> games_;  // the teams of each entered game
};

// The dialog's caption for the week code.
std::string PlayoffCaption(const tLeagueStructure& structure, std::int32_t weekNumber);

// Question codes of Cancel.
constexpr int QuestionScoresDiscarded = 8;
constexpr int QuestionNoScores = 11;
constexpr int QuestionNoFinalScore = 12;
constexpr int QuestionFinalScoreDiscarded = 13;

}  // namespace prognova
