#include "tasks/weeklyplan.h"

#include "weekly_fixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace prognova {
namespace {

using testing::SmallSchedule;

TEST(WeeklyPlan, WeekCodesFromChooserRowsForEighteenWeeks)
{
    struct Case {
        std::int32_t row;
        std::int32_t code;
    };
    const Case cases[] = {{0, 1}, {1, 2}, {17, 18}, {18, 100}, {19, 101}, {23, 105}};
    for (const Case& c : cases)
        EXPECT_EQ(WeekCodeFromRow(c.row, 18), c.code) << "row " << c.row;
}

TEST(WeeklyPlan, StepsOfEachWeekCode)
{
    // Eighteen regular weeks, four playoff rounds: 104 is the final, 105 other games.
    using S = tScoreStep;
    using A = tAdditionalStep;
    using V = tSaveStep;
    struct Case {
        std::int32_t code;
        tWeeklyPlan plan;
    };
    const Case cases[] = {
        {1, {S::None, true, A::IfAsked, QuestionSaveForecasts, V::WeekFiles}},
        {2, {S::Schedule, true, A::IfAsked, QuestionSaveUpdated, V::WeekFiles}},
        {18, {S::Schedule, true, A::IfAsked, QuestionSaveUpdated, V::WeekFiles}},
        {100, {S::Schedule, false, A::Always, 0, V::WeekFiles}},
        {101, {S::Playoff, false, A::Always, 0, V::WeekAs}},
        {103, {S::Playoff, false, A::Always, 0, V::WeekAs}},
        {104, {S::Playoff, false, A::None, QuestionSaveRankings, V::WeekAs}},
        {105, {S::Playoff, false, A::Always, 0, V::WeekAs}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WeeklyPlanFor(c.code, 4), c.plan) << "week code " << c.code;
}

TEST(WeeklyPlan, SaveQuestionFollowsTheForecastChoiceOnlyWhereThePlanSaysSo)
{
    const tWeeklyPlan week100 = WeeklyPlanFor(100, 4);
    EXPECT_EQ(SaveQuestionAfter(week100, true), QuestionSaveUpdated);
    EXPECT_EQ(SaveQuestionAfter(week100, false), QuestionSaveRankings);
    const tWeeklyPlan regular = WeeklyPlanFor(7, 4);
    EXPECT_EQ(SaveQuestionAfter(regular, false), QuestionSaveUpdated);
    EXPECT_EQ(SaveQuestionAfter(WeeklyPlanFor(1, 4), true), QuestionSaveForecasts);
    EXPECT_EQ(SaveQuestionAfter(WeeklyPlanFor(104, 4), true), QuestionSaveRankings);
}

// The week record of chooser row r of the small schedule (three weeks).
tQuickRec FilledRecord(std::int32_t row)
{
    const tSchedule70 schedule = SmallSchedule();
    const tGameRange weeks[] = {{0, 0}, {0, 3}, {3, 5}, {5, 8}};  // [w] = week w
    tQuickRec quick;
    quick.NumScored = 42;  // a value rows above N keep
    quick.NumToForecast = 42;
    PresetWeekRecord(quick, schedule.NumTeams, schedule.GamesPerWeek);
    const tGameRange score = row >= 1 && row <= 3 ? weeks[row] : tGameRange{};
    const tGameRange forecast = row + 1 <= 3 ? weeks[row + 1] : tGameRange{};
    FillWeekGames(quick, schedule, row, 3, score, forecast);
    return quick;
}

TEST(WeeklyPlan, FillingTheWeekRecordFromTheScheduleByRow)
{
    // Row 0: only the forecasts of week 1 (a full week: all three games).
    tQuickRec q = FilledRecord(0);
    EXPECT_EQ(q.ScoreTeams, std::vector<std::int32_t>(7, 99));
    EXPECT_EQ(q.SpreadTeams, (std::vector<std::int32_t>{99, 1, 2, 3, 4, 5, 6, 99, 99, 99, 99}));
    EXPECT_EQ(q.NumScored, 0);
    EXPECT_EQ(q.NumToForecast, 3);
    EXPECT_EQ(q.Scores, std::vector<std::int32_t>(7, 99));
    EXPECT_EQ(q.Spreads, std::vector<double>(6, 99.0));
    EXPECT_EQ(q.NumSpreads, 0);

    // Row 1: the scores of week 1 and the forecasts of week 2.
    q = FilledRecord(1);
    EXPECT_EQ(q.ScoreTeams, (std::vector<std::int32_t>{99, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(q.SpreadTeams, (std::vector<std::int32_t>{99, 2, 3, 4, 5, 99, 99, 99, 99, 99, 99}));
    EXPECT_EQ(q.NumScored, 3);
    EXPECT_EQ(q.NumToForecast, 2);

    // Row N: only the scores of the last week.
    q = FilledRecord(3);
    EXPECT_EQ(q.ScoreTeams, (std::vector<std::int32_t>{99, 6, 1, 2, 4, 3, 5}));
    EXPECT_EQ(q.NumScored, 3);
    EXPECT_EQ(q.NumToForecast, 0);

    // Above N nothing is filled and the counts keep their values.
    q = FilledRecord(4);
    EXPECT_EQ(q.ScoreTeams, std::vector<std::int32_t>(7, 99));
    EXPECT_EQ(q.NumScored, 42);
    EXPECT_EQ(q.NumToForecast, 42);
}

TEST(WeeklyPlan, GameRangesNeverWritePastTheWeekRecordOrReadPastTheGames)
{
    const tSchedule70 schedule = SmallSchedule();
    struct Case {
        tGameRange range;
        std::int32_t copied;
    };
    const Case cases[] = {
        {{2, 2}, 0},   // empty range
        {{5, 3}, 0},   // reversed
        {{0, 8}, 3},   // eight games, room for three pairs
        {{6, 40}, 2},  // past the end of the game list
        {{-4, 1}, 1},  // a negative start counts from the first game
    };
    for (const Case& c : cases) {
        std::vector<std::int32_t> teams(7, NoEntry);
        EXPECT_EQ(CopyGames(schedule, c.range, teams, 6), c.copied) << c.range.First << ".." << c.range.Last;
        EXPECT_EQ(teams.size(), 7u);
        EXPECT_EQ(CountGames(teams, 6, 3), c.copied);
    }
    // A list shorter than its declared last slot is not passed either.
    std::vector<std::int32_t> shortList(4, NoEntry);
    EXPECT_EQ(CopyGames(schedule, {0, 8}, shortList, 6), 1);
    EXPECT_EQ(CountGames(shortList, 6, 3), 1);
    // Never more games than a week holds.
    std::vector<std::int32_t> full = {99, 1, 2, 3, 4, 5, 6};
    EXPECT_EQ(CountGames(full, 6, 2), 2);
}

}  // namespace
}  // namespace prognova
