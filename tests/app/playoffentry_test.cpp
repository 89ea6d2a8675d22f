/*
 * These tests drive tPlayoffEntry without widgets: tWeek loads era 0 of a fixture, fills the week
 * record with stale values, lets Start clear it, and picks teams through the picker's cells before
 * each EnterGame. They follow the order the entry expects: picks, then EnterGame, then checking
 * (entered automatically after a playoff round's last game, or by EnterVerifyMode), then Done or
 * the Cancel question. Done is compared with UpdateRankings applied directly to the same starting
 * rankings, so both paths must agree field by field.
 */
#include "tasks/playoffentry.h"

#include "datafile.h"
#include "messages.h"
#include "ratings.h"
#include "structure.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace prognova {
namespace {

// Era 0 of the fixture: six teams in divisions of three (3 1 5), two (6 2)
// and one (4); two playoff rounds of 2 and 1 games (week codes 101, 102).
tLeagueStructure Structure()
{
    tLeagueStructure s;
    // EXPECT rather than ASSERT, since gtest's fatal assertions cannot be used in a function that
    // returns a value; a failed load lets the test run on with a default structure.
    EXPECT_TRUE(LoadLeagueStructure(std::string(PROGNOVA_FIXTURES) + "/structure/two-eras.txt", s));
    return s;
}

// The entry is optional because it can only be built in the constructor body, once the week
// description and the picker are ready.
struct tWeek {
    tLeagueStructure structure = Structure();
    tQuickRec quick;
    std::optional<tPlayoffEntry> entry;

    // weekNumber 101, 102 (the final) or above for other games.
    explicit tWeek(std::int32_t weekNumber, std::int32_t gamesPerWeek = 2)
    {
        quick.WeekNumber = weekNumber;
        // Seven slots, 0 plus teams 1 to 6, all 5: Start must overwrite slots 1 to 6 with 99 and
        // leave slot 0 alone, as the Start test checks.
        quick.ScoreTeams.assign(7, 5);  // leftovers of an earlier week
        quick.Scores.assign(7, 5);
        tPlayoffWeek week;
        week.WeekNumber = weekNumber;
        week.NumTeams = 6;
        week.GamesPerWeek = gamesPerWeek;
        week.Rounds = PlayoffRounds(structure, 0);
        // Only weeks 101 to 100 + Rounds get round games; the fixture has two rounds, so 103 stays
        // a week of other games.
        if (weekNumber > 100 && weekNumber <= 100 + week.Rounds)
            week.RoundGames = PlayoffRoundGames(structure, 0, weekNumber - 100);
        entry.emplace(week, tTeamPicker(structure, 0));
        entry->Start(quick);
    }

    // Row 0 of the picker holds no team, so the scan starts at row 1; false means the team was not
    // found or its cell refused the pick.
    bool Pick(std::int32_t team)
    {
        for (int column = 0; column < entry->Picker().Columns(); ++column)
            for (int row = 1; row < entry->Picker().Rows(); ++row)
                if (entry->Picker().TeamAt(column, row) == team)
                    return entry->Picker().PickCell(column, row);
        return false;
    }

    tPlayoffEntry::tEnterResult Game(std::int32_t a, std::int32_t b, const char* scoreA = "21",
                                     const char* scoreB = "14")
    {
        Pick(a);
        Pick(b);
        return entry->EnterGame(quick, scoreA, scoreB);
    }
};

// Each Total differs (StartTotal + t), so a score applied to the wrong team shows up in the
// comparison; slot 0 stays unused.
tRankings StartRankings()
{
    tRankings r;
    r.Kind = KindMain;
    r.NumTeams = 6;
    r.Teams.resize(7);
    r.Order = {0, 1, 2, 3, 4, 5, 6};
    for (std::size_t t = 1; t <= 6; ++t) {
        r.Teams[t].Total = StartTotal + static_cast<double>(t);
        r.Teams[t].Off = StartOff;
        r.Teams[t].Def = StartDef;
    }
    return r;
}

void ExpectSameTeams(const tRankings& a, const tRankings& b)
{
    ASSERT_EQ(a.Teams.size(), b.Teams.size());
    for (std::size_t t = 1; t < a.Teams.size(); ++t) {
        EXPECT_EQ(a.Teams[t].Total, b.Teams[t].Total) << t;
        EXPECT_EQ(a.Teams[t].Off, b.Teams[t].Off) << t;
        EXPECT_EQ(a.Teams[t].Def, b.Teams[t].Def) << t;
        EXPECT_EQ(a.Teams[t].PtsFor, b.Teams[t].PtsFor) << t;
        EXPECT_EQ(a.Teams[t].Wins, b.Teams[t].Wins) << t;
    }
    EXPECT_EQ(a.WeekAvg, b.WeekAvg);
}

TEST(PlayoffEntry, TeamsMustBeTwoDifferentTeamsByNumberAndUnused)
{
    tWeek w(101);
    // Nothing picked, one team, the same team twice: -24, nothing entered.
    EXPECT_EQ(w.entry->EnterGame(w.quick, "21", "14").Error, ErrTwoDifferentTeams);
    w.Pick(2);
    EXPECT_EQ(w.entry->EnterGame(w.quick, "21", "14").Error, ErrTwoDifferentTeams);
    w.Pick(2);
    EXPECT_EQ(w.entry->EnterGame(w.quick, "21", "14").Error, ErrTwoDifferentTeams);
    EXPECT_EQ(w.entry->GamesEntered(), 0);

    // Teams are told apart by number only (teams 1 and 3 may well share a name).
    const auto first = w.Game(3, 1);
    EXPECT_EQ(first.Error, 0);
    EXPECT_TRUE(first.Entered);
    EXPECT_EQ(w.quick.ScoreTeams[1], 3);
    EXPECT_EQ(w.quick.ScoreTeams[2], 1);

    // A team that has played cannot be picked again, nor play a second game.
    tTeamPicker& p = w.entry->Picker();
    EXPECT_TRUE(p.IsUsed(3));
    EXPECT_TRUE(p.IsUsed(1));
    // With teams 3 and 1 used, both picks fail and pick slot 1 stays empty; after picking 5,
    // picking 1 is refused too, so EnterGame sees a single team.
    EXPECT_FALSE(w.Pick(3));
    EXPECT_EQ(p.Pick(1), NoPick);
    w.Pick(5);
    EXPECT_FALSE(w.Pick(1));
    EXPECT_EQ(w.entry->EnterGame(w.quick, "21", "14").Error, ErrTwoDifferentTeams);
    EXPECT_EQ(w.entry->GamesEntered(), 1);
}

TEST(PlayoffEntry, BadScoresNameTheFirstBadBoxAndEnterNothing)
{
    const struct {
        const char* a;
        const char* b;
        int badBox;
    } cases[] = {{"99", "3", 1}, {"", "3", 1}, {"3", "-1", 2}, {"x", "y", 1}, {"07", "98", 0}};
    for (const auto& c : cases) {
        tWeek w(101);
        const auto result = w.Game(2, 6, c.a, c.b);
        EXPECT_EQ(result.Error, c.badBox ? ErrScoreRange : 0) << c.a << ' ' << c.b;
        EXPECT_EQ(result.BadBox, c.badBox) << c.a << ' ' << c.b;
        EXPECT_EQ(w.entry->GamesEntered(), c.badBox ? 0 : 1);
        if (!c.badBox) {
            // Shown as typed.
            EXPECT_EQ(w.entry->Rows()[0].Team1, 2);
            EXPECT_EQ(w.entry->Rows()[0].Score1, "07");
            EXPECT_EQ(w.entry->Rows()[0].Team2, 6);
            EXPECT_EQ(w.entry->Rows()[0].Score2, "98");
        }
    }
}

TEST(PlayoffEntry, ARoundSwitchesToCheckingAfterItsLastGameAndNeverBack)
{
    tWeek w(101);  // round 1: two games
    EXPECT_FALSE(w.entry->AllScoresOkEnabled());
    const auto first = w.Game(3, 2);
    EXPECT_FALSE(first.Complete);
    EXPECT_FALSE(w.entry->AllScoresOkEnabled());  // never in a playoff round while entering
    EXPECT_TRUE(w.entry->EnteringScores());

    const auto second = w.Game(6, 4, "10", "17");
    EXPECT_TRUE(second.Complete);
    EXPECT_FALSE(w.entry->EnteringScores());
    EXPECT_FALSE(w.entry->NotDoneShown());
    EXPECT_TRUE(w.entry->AllScoresOkEnabled());
    EXPECT_EQ(w.quick.NumScored, 2);
    // Slots 1 to 4 hold teams 3, 2, 6 and 4 in the order they were paired; slots 5 and 6 keep
    // Start's 99, and the scores stay 99 because they are stored only by Done.
    EXPECT_EQ(w.quick.ScoreTeams, (std::vector<std::int32_t>{5, 3, 2, 6, 4, 99, 99}));
    EXPECT_EQ(w.quick.Scores, (std::vector<std::int32_t>{5, 99, 99, 99, 99, 99, 99}));

    // No way back: no further game, and No to Cancel keeps checking.
    EXPECT_FALSE(w.entry->MayResume());
    // Once checking starts after a playoff round's last game, a further game is refused and No to
    // Cancel keeps checking.
    EXPECT_FALSE(w.Game(1, 5).Entered);
    EXPECT_EQ(w.entry->CancelQuestion(), QuestionDiscardPlayoffScores);
    EXPECT_EQ(w.entry->CancelAnswered(false, w.quick), tPlayoffEntry::tCancelOutcome::Stay);
    EXPECT_FALSE(w.entry->EnteringScores());
}

TEST(PlayoffEntry, OtherGamesGoBackAndForthAndFillBeyondTheGamesPerWeek)
{
    // The schedule gives two games a week, but six teams allow three; the grid starts at two rows
    // and grows to three as the third game is entered.
    tWeek w(103, 2);  // other games; the schedule has two games a week, the teams allow three
    EXPECT_FALSE(w.entry->IsPlayoffRound());
    EXPECT_FALSE(w.entry->AllScoresOkEnabled());
    EXPECT_EQ(w.entry->GridRows(), 2);
    w.Game(1, 2);
    EXPECT_TRUE(w.entry->AllScoresOkEnabled());

    // All Games Entered, then Not Done.
    w.entry->EnterVerifyMode(true, w.quick);
    EXPECT_TRUE(w.entry->NotDoneShown());
    EXPECT_EQ(w.quick.NumScored, 1);
    EXPECT_TRUE(w.entry->MayResume());
    // Going back to entering empties the picks, so the next pick lands in slot 1.
    EXPECT_TRUE(w.entry->ResumeEntering(w.entry->MayResume()));
    EXPECT_TRUE(w.entry->EnteringScores());
    EXPECT_FALSE(w.entry->NotDoneShown());
    EXPECT_EQ(w.entry->Picker().PickSlot(), 1);
    EXPECT_EQ(w.entry->Picker().Pick(1), NoPick);

    // No to Cancel while checking goes back to entering too.
    w.entry->EnterVerifyMode(true, w.quick);
    EXPECT_EQ(w.entry->CancelAnswered(false, w.quick), tPlayoffEntry::tCancelOutcome::Resumed);
    EXPECT_TRUE(w.entry->EnteringScores());

    w.Game(3, 4);
    const auto last = w.Game(5, 6);
    // After three games all six teams are used, so the week is complete without a fourth pair and
    // Not Done is no longer offered.
    EXPECT_TRUE(last.Complete);  // no pair left
    EXPECT_FALSE(w.entry->NotDoneShown());
    EXPECT_FALSE(w.entry->MayResume());
    EXPECT_EQ(w.quick.NumScored, 3);
    EXPECT_EQ(w.entry->GridRows(), 3);
    EXPECT_EQ(w.quick.ScoreTeams, (std::vector<std::int32_t>{5, 1, 2, 3, 4, 5, 6}));
}

TEST(PlayoffEntry, GridRowsBeyondTheLastGameCannotBeSelected)
{
    tWeek w(103, 3);
    w.Game(1, 2);
    w.Game(3, 4, "07", "3");
    w.entry->EnterVerifyMode(true, w.quick);
    EXPECT_EQ(w.entry->GridRows(), 3);
    // Row 1 holds the last entered game, row 2 none; a negative row is refused as well.
    EXPECT_TRUE(w.entry->RowSelectable(1));
    EXPECT_FALSE(w.entry->RowSelectable(2));

    EXPECT_FALSE(w.entry->RowSelectable(-1));

    // Edits reach the score cells of entered rows only.
    w.entry->SetScoreText(1, 3, "9");
    w.entry->SetScoreText(1, 2, "x");
    w.entry->SetScoreText(2, 1, "5");
    // A write to row 2, beyond the entered games, adds no row.
    EXPECT_EQ(w.entry->Rows().size(), 2u);
    EXPECT_EQ(w.entry->ScoreText(1, 3), "9");
    EXPECT_EQ(w.entry->ScoreText(1, 1), "07");
    EXPECT_EQ(w.entry->ScoreText(2, 1), "");
}

TEST(PlayoffEntry, DoneChecksEveryRowThenUpdatesTheRankingsAsTheEngineDoes)
{
    tWeek w(101);
    w.Game(3, 2, "24", "07");
    w.Game(6, 4, "10", "17");
    tRankings rankings = StartRankings();
    tSaveFlags flags;

    // A bad cell is named and nothing is stored.
    w.entry->SetScoreText(1, 1, "");
    // The empty score at row 1, column 1 is named by row and column.
    auto done = w.entry->Done(w.quick, rankings, flags);
    EXPECT_EQ(done.Error, ErrScoreRange);
    EXPECT_EQ(done.Row, 1);
    EXPECT_EQ(done.Column, 1);
    w.entry->SetScoreText(1, 1, "13");
    w.entry->SetScoreText(0, 3, "123");
    // Row 1 is fixed, so the 123 at row 0, column 3 is the bad cell now reported.
    done = w.entry->Done(w.quick, rankings, flags);
    EXPECT_EQ(done.Error, ErrScoreRange);
    EXPECT_EQ(done.Row, 0);
    EXPECT_EQ(done.Column, 3);
    // On a refused Done every score slot keeps NoEntry and the rankings flag stays clear.
    for (std::size_t i = 1; i < w.quick.Scores.size(); ++i)
        EXPECT_EQ(w.quick.Scores[i], NoEntry);
    EXPECT_FALSE(flags.RankingsUpdated);

    // Corrected: stored as numbers and applied like UpdateRankings itself.
    w.entry->SetScoreText(0, 3, "7");
    done = w.entry->Done(w.quick, rankings, flags);
    EXPECT_EQ(done.Error, 0);
    // Slot order follows the pairings (teams 3, 2, 6, 4): 24 and 7 as typed, 13 from the corrected
    // cell, 17 from the second game; slots 5 and 6 keep 99.
    EXPECT_EQ(w.quick.Scores, (std::vector<std::int32_t>{5, 24, 7, 13, 17, 99, 99}));
    EXPECT_TRUE(flags.RankingsUpdated);

    tRankings direct = StartRankings();
    tSaveFlags directFlags;
    // The same week record applied by UpdateRankings to fresh starting rankings must give the same
    // teams as Done did.
    ASSERT_TRUE(UpdateRankings(direct, w.quick, directFlags));
    ExpectSameTeams(rankings, direct);
}

TEST(PlayoffEntry, DoneThatTheRankingsRefuseKeepsNothing)
{
    tWeek w(102);  // the final: one game
    w.Game(2, 5);
    tRankings rankings = StartRankings();
    // The final pairs teams 2 and 5, but these rankings hold only four teams, so the rankings
    // refuse the update.
    rankings.NumTeams = 4;  // team 5 does not fit
    rankings.Teams.resize(5);
    rankings.Order = {0, 1, 2, 3, 4};
    tSaveFlags flags;
    const auto done = w.entry->Done(w.quick, rankings, flags);
    // The error is not a score error, and neither score slot of the game is kept.
    EXPECT_NE(done.Error, 0);
    EXPECT_NE(done.Error, ErrScoreRange);
    EXPECT_EQ(w.quick.Scores[1], NoEntry);
    EXPECT_EQ(w.quick.Scores[2], NoEntry);
    EXPECT_FALSE(flags.RankingsUpdated);
}

TEST(PlayoffEntry, CancelAsksByWeekAndWhatWasEntered)
{
    struct tCase {
        std::int32_t week;
        bool gameEntered;
        int question;
    };
    // The question depends on the week (a round, the final at 102, other games at 103) and on
    // whether a game was entered; only other games with a game entered go back to entering on No.
    const tCase cases[] = {
        {101, false, QuestionNoScoresEntered},  {102, false, QuestionNoFinalScore},
        {103, false, QuestionNoScoresEntered},  {101, true, QuestionDiscardPlayoffScores},
        {102, true, QuestionDiscardFinalScore}, {103, true, QuestionDiscardPlayoffScores},
    };
    for (const tCase& c : cases) {
        tWeek w(c.week);
        if (c.gameEntered)
            w.Game(1, 2);
        EXPECT_EQ(w.entry->CancelQuestion(), c.question) << c.week << c.gameEntered;
        EXPECT_EQ(w.entry->CancelAnswered(false, w.quick), c.gameEntered && c.week == 103
                                                               ? tPlayoffEntry::tCancelOutcome::Resumed
                                                               : tPlayoffEntry::tCancelOutcome::Stay);
        // Yes clears stored scores only when a game was entered; with none the 30 stays.
        w.quick.Scores[1] = 30;  // as if stored
        EXPECT_EQ(w.entry->CancelAnswered(true, w.quick), tPlayoffEntry::tCancelOutcome::Close);
        EXPECT_EQ(w.quick.Scores[1], c.gameEntered ? NoEntry : 30);
    }
    // The questions exist.
    for (int code :
         {QuestionDiscardPlayoffScores, QuestionNoScoresEntered, QuestionNoFinalScore, QuestionDiscardFinalScore})
        EXPECT_FALSE(QuestionMessage(code, false).empty()) << code;
}

TEST(PlayoffEntry, StartMakesRoomForEveryTeamAndClearsTheWeek)
{
    tWeek w(101);
    EXPECT_EQ(w.quick.ScoreTeams, (std::vector<std::int32_t>{5, 99, 99, 99, 99, 99, 99}));
    EXPECT_EQ(w.quick.Scores, (std::vector<std::int32_t>{5, 99, 99, 99, 99, 99, 99}));
    tQuickRec small;
    // An empty record is grown to seven slots, one more than the six teams, so every team number
    // can index it.
    w.entry->Start(small);
    EXPECT_EQ(small.ScoreTeams.size(), 7u);
    EXPECT_EQ(small.Scores.size(), 7u);
    EXPECT_EQ(PlayoffCaption(w.structure, 102), " GRX Prognova: Weekly Task: Enter Scores for Semifinal");
}

}  // namespace
}  // namespace prognova
