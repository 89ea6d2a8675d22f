// Score entry for unscheduled weeks (playoff rounds and the like): each game
// is built by choosing both teams from the division picker and typing its two
// scores; afterwards a grid shows them all for a last check before they are
// confirmed. Everything the dialog decides lives
// here, so tests reach it without widgets.
#pragma once

#include "defines.h"
#include "messages.h"
#include "structure.h"
#include "tasks/scoreentry.h"
#include "tasks/teampicker.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace prognova {

struct tProgramState;

// What the entry needs to know of the week.
struct tPlayoffWeek {
    std::int32_t WeekNumber = WeekNone;
    std::int32_t NumTeams = 0;      // T of the schedule
    std::int32_t GamesPerWeek = 0;  // of the schedule
    std::int32_t Rounds = 0;        // R of the era
    std::int32_t RoundGames = 0;    // games of the round being entered; 0 for other games
};

tPlayoffWeek PlayoffWeekOf(const tProgramState& state);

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
    // The entered games: their teams and their scores as typed or edited.
    const std::vector<tScoreRow>& Rows() const { return rows_; }
    // An edit of a score cell (columns 1 and 3 of an entered row).
    void SetScoreText(int row, int column, const std::string& text);
    std::string ScoreText(int row, int column) const;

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
};

// The dialog's caption for the week code.
std::string PlayoffCaption(const tLeagueStructure& structure, std::int32_t weekNumber);

}  // namespace prognova
