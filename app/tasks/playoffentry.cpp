/*
 * Turns the program state into the week a tPlayoffEntry works on, then runs the playoff and
 * other-games entry as a state machine that the dialog only reflects. EnterGame takes the two
 * picked teams and typed scores, storing the teams at ScoreTeams nextPair_ and nextPair_+1 while
 * keeping the score texts in rows_. Once EntryComplete holds, it switches to checking. Done parses
 * every row before writing to Scores and then hands the scores to the rating update. Cancel's
 * question and its answer depend on whether any game went in and on whether the week is the final.
 */
#include "tasks/playoffentry.h"

#include "messages.h"
#include "programstate.h"
#include "ratings.h"

#include <algorithm>
#include <array>

namespace prognova {

namespace {

std::size_t Index(std::int32_t i)
{
    return static_cast<std::size_t>(i);
}

}  // namespace

tPlayoffWeek PlayoffWeekOf(const tProgramState& state)
{
    // Without a schedule, NumTeams and GamesPerWeek stay 0, so Start reserves only element 0 and
    // EnterGame finds no room.
    tPlayoffWeek week;
    week.WeekNumber = state.Quick.WeekNumber;
    if (state.Schedule) {
        week.NumTeams = state.Schedule->NumTeams;
        week.GamesPerWeek = state.Schedule->GamesPerWeek;
    }
    week.Rounds = PlayoffRounds(state.LeagueStructure, state.EraIndex);
    // RoundGames stays 0 outside rounds 1..Rounds, which is how other games are told apart from a
    // round. For example, WeekPlayoffBase+2 with 4 rounds gives round 2.
    const std::int32_t round = week.WeekNumber - WeekPlayoffBase;
    if (round >= 1 && round <= week.Rounds)
        week.RoundGames = PlayoffRoundGames(state.LeagueStructure, state.EraIndex, round);
    return week;
}

std::string PlayoffCaption(const tLeagueStructure& structure, std::int32_t weekNumber)
{
    return " GRX Prognova: Weekly Task: Enter Scores for " + RoundName(structure, weekNumber);
}

tPlayoffEntry::tPlayoffEntry(const tPlayoffWeek& week, tTeamPicker picker) : week_(week), picker_(std::move(picker)) {}

bool tPlayoffEntry::IsPlayoffRound() const
{
    return week_.WeekNumber > WeekPlayoffBase && week_.WeekNumber <= WeekPlayoffBase + week_.Rounds;
}

bool tPlayoffEntry::IsFinal() const
{
    return week_.Rounds > 0 && week_.WeekNumber == WeekPlayoffBase + week_.Rounds;
}

void tPlayoffEntry::Start(tQuickRec& quick) const
{
    // Element 0 is never used or reset; games occupy 1..NumTeams. For example, 8 teams need 9
    // elements, and elements 1 to 8 (plus any beyond) become NoEntry. Vectors are grown but never
    // shrunk.
    const std::size_t size = Index(std::max(week_.NumTeams, 0)) + 1;
    for (std::vector<std::int32_t>* values : {&quick.ScoreTeams, &quick.Scores}) {
        if (values->size() < size)
            values->resize(size);
        std::fill(values->begin() + 1, values->end(), NoEntry);
    }
}

bool tPlayoffEntry::EntryComplete() const
{
    return ScoreRoundComplete(nextPair_, week_.NumTeams, week_.WeekNumber, week_.Rounds, week_.RoundGames);
}

tPlayoffEntry::tEnterResult tPlayoffEntry::EnterGame(tQuickRec& quick, std::string_view score1, std::string_view score2)
{
    tEnterResult result;
    // This returns a result with no error and Entered false, so the caller shows nothing. It
    // happens outside entering, once complete, or when ScoreTeams has no slot for the second team
    // of the pair.
    if (!enteringScores_ || EntryComplete() || quick.ScoreTeams.size() <= Index(nextPair_ + 1))
        return result;
    const std::int32_t team1 = picker_.Pick(1);
    const std::int32_t team2 = picker_.Pick(2);
    if (!picker_.PicksReady() || picker_.IsUsed(team1) || picker_.IsUsed(team2)) {
        result.Error = ErrTwoDifferentTeams;
        return result;
    }
    const std::optional<std::int32_t> first = ParseScore(score1);
    const std::optional<std::int32_t> second = ParseScore(score2);
    if (!first || !second) {
        result.Error = ErrScoreRange;
        // The first unparsable box is named: box 2 only when box 1 parsed.
        result.BadBox = first ? 2 : 1;
        return result;
    }

    quick.ScoreTeams[Index(nextPair_)] = team1;
    quick.ScoreTeams[Index(nextPair_ + 1)] = team2;
    scoresEntered_ = true;
    // Other games may be confirmed after any one game. A playoff round waits until EntryComplete,
    // set below.
    if (!IsPlayoffRound())
        allScoresOkEnabled_ = true;
    rows_.push_back({team1, team2, std::string(score1), std::string(score2)});
    picker_.MarkUsed(team1);
    picker_.MarkUsed(team2);
    picker_.ClearPicks();
    // Pairs are odd indices: the first game fills 1 and 2, and the next starts at 3.
    nextPair_ += 2;
    result.Entered = true;

    if (EntryComplete()) {
        allScoresOkEnabled_ = true;
        EnterVerifyMode(false, quick);
        result.Complete = true;
    }
    return result;
}

void tPlayoffEntry::EnterVerifyMode(bool withNotDone, tQuickRec& quick)
{
    notDoneShown_ = withNotDone;
    // nextPair_ is one past the last filled slot, so 7 means three games (1-2, 3-4, 5-6).
    quick.NumScored = (nextPair_ - 1) / 2;
    enteringScores_ = false;
}

bool tPlayoffEntry::MayResume() const
{
    // There is room while the next odd slot is below NumTeams. With 8 teams, nextPair_ 7 can still
    // take 7 and 8, but 9 cannot.
    return nextPair_ < week_.NumTeams && !IsPlayoffRound();
}

bool tPlayoffEntry::ResumeEntering(bool allowed)
{
    // Not Done is hidden even when returning to entry is refused.
    notDoneShown_ = false;
    if (!allowed)
        return false;
    enteringScores_ = true;
    picker_.ClearPicks();
    return true;
}

int tPlayoffEntry::GridRows() const
{
    return std::max(week_.GamesPerWeek, GamesEntered());
}

void tPlayoffEntry::SetScoreText(int row, int column, const std::string& text)
{
    if (!RowSelectable(row))
        return;
    tScoreRow& r = rows_[static_cast<std::size_t>(row)];
    if (column == ScoreColumn1)
        r.Score1 = text;
    else if (column == ScoreColumn2)
        r.Score2 = text;
}

std::string tPlayoffEntry::ScoreText(int row, int column) const
{
    if (!RowSelectable(row))
        return {};
    const tScoreRow& r = rows_[static_cast<std::size_t>(row)];
    return column == ScoreColumn1 ? r.Score1 : column == ScoreColumn2 ? r.Score2 : std::string();
}

tPlayoffEntry::tDoneResult tPlayoffEntry::Done(tQuickRec& quick, tRankings& rankings, tSaveFlags& flags)
{
    tDoneResult result;
    // Only games both counted in NumScored and kept in rows_ are applied.
    const int games = std::min<int>(quick.NumScored, GamesEntered());
    std::vector<std::array<std::int32_t, 2>> scores;
    // Every row is parsed before anything is written, so a bad cell leaves Scores untouched.
    for (int i = 0; i < games; ++i) {
        const tScoreRow& row = rows_[static_cast<std::size_t>(i)];
        const std::optional<std::int32_t> first = ParseScore(row.Score1);
        const std::optional<std::int32_t> second = ParseScore(row.Score2);
        if (!first || !second) {
            result.Error = ErrScoreRange;
            result.Column = first ? ScoreColumn2 : ScoreColumn1;
            result.Row = i;
            return result;
        }
        scores.push_back({*first, *second});
    }
    // Scores must reach index 2*games, the second score of the last game.
    if (quick.Scores.size() <= Index(2 * games)) {
        result.Error = ErrScheduleMismatch;
        return result;
    }
    for (int g = 1; g <= games; ++g) {
        quick.Scores[Index(2 * g - 1)] = scores[static_cast<std::size_t>(g - 1)][0];
        quick.Scores[Index(2 * g)] = scores[static_cast<std::size_t>(g - 1)][1];
    }
    if (!UpdateRankings(rankings, quick, flags)) {
        // Nothing is stored unless the rankings took the scores.
        DiscardScores(quick);
        result.Error = ErrScheduleMismatch;
    }
    return result;
}

int tPlayoffEntry::CancelQuestion() const
{
    // There are four questions: the final or another round, crossed with games entered or not.
    if (!scoresEntered_)
        return IsFinal() ? QuestionNoFinalScore : QuestionNoScoresEntered;
    return IsFinal() ? QuestionDiscardFinalScore : QuestionDiscardPlayoffScores;
}

tPlayoffEntry::tCancelOutcome tPlayoffEntry::CancelAnswered(bool yes, tQuickRec& quick)
{
    // With nothing entered, No just keeps the dialog as it is.
    if (!scoresEntered_)
        return yes ? tCancelOutcome::Close : tCancelOutcome::Stay;
    if (yes) {
        DiscardScores(quick);
        return tCancelOutcome::Close;
    }
    // No hides Not Done and returns to entry only for other games with room left. Otherwise the
    // dialog stays in checking.
    return ResumeEntering(MayResume()) ? tCancelOutcome::Resumed : tCancelOutcome::Stay;
}

}  // namespace prognova
