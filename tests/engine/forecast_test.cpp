/*
 * Tests the spread forecast: AdjustSpread and its rounding, ForecastGame for the one game that
 * NumSpreads selects, and ForecastAllGames for a whole week. Two helpers build the inputs.
 * SeasonOfTotals gives teams 1 to n a Total and nothing else. ForecastWeek lays each game out as
 * visitor and home in SpreadTeams slots 2s−1 and 2s, with spare slots after them. The tests check
 * that the favourite moves to the first slot of its pair, that the rounded spread is stored, and
 * how ForecastDone and ArchiveSaved change. A bad count or team must leave the arrays, the count
 * and the flags untouched.
 */
#include "forecast.h"

#include <gtest/gtest.h>

#include <vector>

using namespace prognova;

namespace {

tRankings SeasonOfTotals(const std::vector<double>& totals)
{
    tRankings r;
    r.Kind = KindMain;
    r.NumTeams = static_cast<int>(totals.size());
    // Slot 0 is left unused so that team numbers index Teams directly.
    r.Teams.resize(totals.size() + 1);
    for (size_t t = 0; t < totals.size(); ++t)
        r.Teams[t + 1].Total = totals[t];
    return r;
}

// Forecast games as (visitor, home) pairs, arrays sized as the weekly task does.
tQuickRec ForecastWeek(int numTeams, const std::vector<std::pair<int, int>>& games)
{
    tQuickRec q;
    q.NumToForecast = static_cast<int>(games.size());
    // Spare slots past the pairs, filled with NoEntry and NoSpread, let a test see that nothing
    // beyond the last game is written.
    q.SpreadTeams.assign(static_cast<size_t>(numTeams) + 5, NoEntry);
    q.Spreads.assign(games.size() + 3, NoSpread);
    for (size_t s = 1; s <= games.size(); ++s) {
        q.SpreadTeams[2 * s - 1] = games[s - 1].first;
        q.SpreadTeams[2 * s] = games[s - 1].second;
    }
    return q;
}

}  // namespace

TEST(Forecast, AdjustSpreadAndRounding)
{
    struct Case {
        double raw;
        double adjusted;
        double spread;
    };
    // adjusted is the value AdjustSpread returns; spread is that value rounded to a whole number.
    const Case cases[] = {
        {10.0, 7.255, 7},  // every step, then +0.1 in (5, 8]
        {2.2, 2.155, 2},   // step 1 only: step 2 tests the reduced 1.905
        {0.4, 0.4, 0},     {0.6, 0.85, 1},  {0.0, 0.0, 0},
        {1.082, 1.037, 1}, {2.995, 2.5, 2},  // exactly half way: to the even neighbour
        {4.445, 3.5, 4},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(AdjustSpread(c.raw), c.adjusted, 1e-12) << c.raw;
        EXPECT_EQ(RoundedAdjustedSpread(c.raw), c.spread) << c.raw;
    }
    // Exact equality proves that 2.995 lands exactly on 2.5, so the result 2 comes from rounding
    // halves to even and not from a value just below 2.5.
    EXPECT_EQ(AdjustSpread(2.995), 2.5);  // exactly, so the rounding case is real
    EXPECT_EQ(AdjustSpread(4.445), 3.5);
}

TEST(Forecast, HomeFavouriteComesFirst)
{
    const tRankings r = SeasonOfTotals({105, 98});
    tQuickRec q = ForecastWeek(2, {{1, 2}});
    // NumSpreads picks the game ForecastGame works on, here game 1.
    q.NumSpreads = 1;
    tSaveFlags flags;
    // false means the game is not on neutral ground; home team 2 is the favourite and moves into
    // slot 1.
    ASSERT_TRUE(ForecastGame(r, q, flags, false));
    // 21.42 against 19.992 + 2.51 = 22.502: raw 1.082, adjusted 1.037.
    EXPECT_EQ(q.SpreadTeams[1], 2);
    EXPECT_EQ(q.SpreadTeams[2], 1);
    EXPECT_EQ(q.Spreads[1], 1.0);
    EXPECT_TRUE(flags.ForecastDone);

    // On neutral ground the visitor is the favourite: raw 1.428, adjusted 1.383.
    tQuickRec neutral = ForecastWeek(2, {{1, 2}});
    neutral.NumSpreads = 1;
    ASSERT_TRUE(ForecastGame(r, neutral, flags, true));
    EXPECT_EQ(neutral.SpreadTeams[1], 1);
    EXPECT_EQ(neutral.Spreads[1], 1.0);
}

TEST(Forecast, EqualRatingsOnNeutralGroundKeepTheOrderEntered)
{
    const tRankings r = SeasonOfTotals({100, 100});
    tQuickRec q = ForecastWeek(2, {{2, 1}});
    q.NumSpreads = 1;
    tSaveFlags flags;
    ASSERT_TRUE(ForecastGame(r, q, flags, true));
    // A zero spread on neutral ground swaps nothing, so visitor 2 stays first.
    EXPECT_EQ(q.Spreads[1], 0.0);
    EXPECT_EQ(q.SpreadTeams[1], 2);
    EXPECT_EQ(q.SpreadTeams[2], 1);
}

TEST(Forecast, AllGamesForecastEveryScheduledGame)
{
    const tRankings r = SeasonOfTotals({100, 110, 90, 100});
    tQuickRec q = ForecastWeek(4, {{1, 2}, {3, 4}});
    tSaveFlags flags;
    // ArchiveSaved is set beforehand to show that forecasting the week clears it.
    flags.ArchiveSaved = true;
    ASSERT_TRUE(ForecastAllGames(r, q, flags));
    // ForecastAllGames sets NumSpreads to the number of games it forecast.
    EXPECT_EQ(q.NumSpreads, 2);
    EXPECT_TRUE(flags.ForecastDone);
    EXPECT_FALSE(flags.ArchiveSaved);
    // Game 1: home 22.44 + 2.51 against 20.4, raw 4.55: 4.255 -> 4.055 -> 3.605 -> 4.
    EXPECT_EQ(q.SpreadTeams[1], 2);
    EXPECT_EQ(q.Spreads[1], 4.0);
    // Game 2: home 20.4 + 2.51 against 18.36, raw 4.55 as well.
    EXPECT_EQ(q.SpreadTeams[3], 4);
    EXPECT_EQ(q.Spreads[2], 4.0);
    // The slot after the last game keeps NoSpread.
    EXPECT_EQ(q.Spreads[3], NoSpread);
}

TEST(Forecast, NothingToForecastOrGamesThatDoNotFitChangeNothing)
{
    const tRankings r = SeasonOfTotals({100, 110, 90, 100});
    struct Case {
        const char* what;
        tQuickRec week;
    };
    std::vector<Case> cases;
    cases.push_back({"no games", ForecastWeek(4, {})});
    tQuickRec negative = ForecastWeek(4, {{1, 2}});
    negative.NumToForecast = -2;
    cases.push_back({"negative count", negative});
    // A NoEntry team in the last game makes the whole week fail, including the valid first game.
    cases.push_back({"team 99 in the last game", ForecastWeek(4, {{1, 2}, {3, NoEntry}})});
    cases.push_back({"team 5 of 4", ForecastWeek(4, {{5, 2}})});
    tQuickRec tooMany = ForecastWeek(4, {{1, 2}});
    tooMany.NumToForecast = 5;  // Spreads holds 4 entries
    cases.push_back({"count beyond the arrays", tooMany});

    for (Case& c : cases) {
        // The copy taken before NumSpreads is set lets the loop check that the arrays come back
        // untouched.
        const tQuickRec before = c.week;
        // 7 marks the count, so any write to it shows.
        c.week.NumSpreads = 7;
        tSaveFlags flags;
        flags.ArchiveSaved = true;
        EXPECT_FALSE(ForecastAllGames(r, c.week, flags)) << c.what;
        EXPECT_EQ(c.week.NumSpreads, 7) << c.what;
        EXPECT_EQ(c.week.SpreadTeams, before.SpreadTeams) << c.what;
        EXPECT_EQ(c.week.Spreads, before.Spreads) << c.what;
        EXPECT_TRUE(flags.ArchiveSaved) << c.what;
        EXPECT_FALSE(flags.ForecastDone) << c.what;
    }

    tQuickRec q = ForecastWeek(4, {{1, 2}});
    tSaveFlags flags;
    // With one game only NumSpreads 1 is valid; 0, a negative count, 2 and 1000 are all refused.
    for (int s : {0, -1, 2, 1000}) {
        q.NumSpreads = s;
        EXPECT_FALSE(ForecastGame(r, q, flags, false)) << s;
    }
    EXPECT_FALSE(flags.ForecastDone);
}
