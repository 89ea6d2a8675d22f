#include "ratings.h"

#include "datafile.h"
#include "forecast.h"
#include "messagerecorder.h"
#include "schedule.h"
#include "structure.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

using namespace prognova;

namespace {

// A season of fresh teams, each rated as an average team.
tRankings FreshSeason(int numTeams)
{
    tRankings r;
    r.Kind = KindMain;
    r.NumTeams = numTeams;
    r.Teams.resize(static_cast<size_t>(numTeams) + 1);
    for (int t = 1; t <= numTeams; ++t) {
        r.Teams[t].Off = 100;
        r.Teams[t].Def = 100;
        r.Teams[t].Total = 100;
    }
    return r;
}

struct Game {
    int visitor, visitorScore, home, homeScore;
};

tQuickRec Week(int numTeams, const std::vector<Game>& games)
{
    tQuickRec q;
    q.NumScored = static_cast<int>(games.size());
    // NumTeams + 1 as the weekly task sizes them; more when a team plays twice.
    const size_t size = std::max(static_cast<size_t>(numTeams), 2 * games.size()) + 1;
    q.Scores.assign(size, NoEntry);
    q.ScoreTeams.assign(size, NoEntry);
    for (size_t g = 0; g < games.size(); ++g) {
        q.ScoreTeams[2 * g + 1] = games[g].visitor;
        q.Scores[2 * g + 1] = games[g].visitorScore;
        q.ScoreTeams[2 * g + 2] = games[g].home;
        q.Scores[2 * g + 2] = games[g].homeScore;
    }
    return q;
}

}  // namespace

TEST(Ratings, TwentyFourToSeventeenBetweenFreshTeams)
{
    tRankings r = FreshSeason(2);
    const tQuickRec q = Week(2, {{1, 24, 2, 17}});
    tSaveFlags flags;
    ASSERT_TRUE(UpdateRankings(r, q, flags));
    EXPECT_TRUE(flags.RankingsUpdated);
    EXPECT_DOUBLE_EQ(r.WeekAvg, 20.5);

    // Mean 20.5 and deviation 3.5 over the season points 24 and 17: z = +1 / -1.
    const tTeamsRec& winner = r.Teams[1];
    const tTeamsRec& loser = r.Teams[2];
    EXPECT_DOUBLE_EQ(winner.Off, (20.371 + 200) / 2 + 3.35);  // 113.5355
    EXPECT_DOUBLE_EQ(winner.Def, (20.371 + 200) / 2 + 3.35);
    EXPECT_DOUBLE_EQ(winner.Total, (100 + 2 * 113.5355) / 3);  // 109.0236...
    EXPECT_DOUBLE_EQ(loser.Off, (-20.371 + 200) / 2 - 3.35);   // 86.4645
    EXPECT_DOUBLE_EQ(loser.Def, (-20.371 + 200) / 2 - 3.35);
    EXPECT_DOUBLE_EQ(loser.Total, (100 + 2 * 86.4645) / 3);  // 90.9763...

    EXPECT_EQ(winner.PtsFor, 24);
    EXPECT_EQ(winner.PtsAgainst, 17);
    EXPECT_EQ(winner.Wins, 1);
    EXPECT_EQ(loser.Losses, 1);
    EXPECT_DOUBLE_EQ(winner.WinPct, 1.0);
    EXPECT_DOUBLE_EQ(loser.WinPct, 0.0);
    EXPECT_DOUBLE_EQ(winner.AvgFor, 24.0);
    EXPECT_DOUBLE_EQ(loser.AvgAgainst, 24.0);
}

TEST(Ratings, StepsRunInOrderWithModuleState)
{
    // The same game through the single steps, showing mean and deviation.
    tRankings r = FreshSeason(2);
    tRatingState state;
    AddGameResult(r, state, 1, 1, 2, 24, 17);
    EXPECT_EQ(state.WeekPointsTotal, 41);
    EXPECT_DOUBLE_EQ(r.WeekAvg, 20.5);
    state.PointsForMean = 20.5;
    state.PointsForStdDev = 3.5;
    RateGame(r, state, 1, 2, 24, 17);
    EXPECT_DOUBLE_EQ(r.Teams[1].Off, 113.5355);
    EXPECT_DOUBLE_EQ(r.Teams[2].Def, 86.4645);
}

TEST(Ratings, TieWithEqualPointsUsesDeviationOneAndNoBonus)
{
    tRankings r = FreshSeason(2);
    r.Teams[1].Off = 90;
    r.Teams[2].Off = 120;
    tSaveFlags flags;
    ASSERT_TRUE(UpdateRankings(r, Week(2, {{1, 10, 2, 10}}), flags));
    for (int t : {1, 2}) {
        EXPECT_EQ(r.Teams[t].Ties, 1);
        EXPECT_EQ(r.Teams[t].Wins, 0);
        EXPECT_EQ(r.Teams[t].Losses, 0);
        EXPECT_DOUBLE_EQ(r.Teams[t].WinPct, 0.5);
        // Points allowed equal the common points scored: z = 0 for defense too.
        EXPECT_DOUBLE_EQ(r.Teams[t].Def, 100.0);
    }
    // Deviation 0 becomes 1, z = 0: Off moves halfway to 100.
    EXPECT_DOUBLE_EQ(r.Teams[1].Off, 95.0);
    EXPECT_DOUBLE_EQ(r.Teams[2].Off, 110.0);
    EXPECT_DOUBLE_EQ(r.Teams[1].Total, (100 + 95.0 + 100) / 3);
}

TEST(Ratings, DefenseUsesPlainDifferenceWhenAllScoredTheSame)
{
    // All four teams scored 14: mean 14, deviation 1.
    tRankings r = FreshSeason(4);
    r.Teams[3].PtsAgainst = 4;  // earlier weeks
    tSaveFlags flags;
    ASSERT_TRUE(UpdateRankings(r, Week(4, {{1, 14, 2, 14}, {3, 14, 4, 14}}), flags));
    // Team 3 has allowed 18 in all: z = -(18 - 14) / 1 = -4.
    EXPECT_DOUBLE_EQ(r.Teams[3].Def, (20.371 * -4 + 100 + 100) / 2);
    EXPECT_DOUBLE_EQ(r.WeekAvg, 14.0);
}

TEST(Ratings, SecondGameOfATeamStartsFromTheRatingsTheFirstLeft)
{
    tRankings twice = FreshSeason(3);
    tSaveFlags flags;
    ASSERT_TRUE(UpdateRankings(twice, Week(3, {{1, 21, 2, 7}, {3, 10, 1, 3}}), flags));
    EXPECT_EQ(twice.Teams[1].Wins, 1);
    EXPECT_EQ(twice.Teams[1].Losses, 1);
    EXPECT_DOUBLE_EQ(twice.WeekAvg, 41.0 / 4);

    // Redo by hand: stats over the slots 1, 2, 3, 1 (team 1 counts twice).
    const double pts[] = {24, 7, 10, 24};
    double mean = 0;
    for (double p : pts)
        mean += p / 4;
    double sq = 0;
    for (double p : pts)
        sq += (p - mean) * (p - mean);
    const double dev = std::sqrt(sq / 4);
    double off = (20.371 * (24 - mean) / dev + 100 + 100) / 2 + 3.35;  // game 1, a win
    off = (20.371 * (24 - mean) / dev + 100 + off) / 2 - 3.35;         // game 2, a loss
    EXPECT_DOUBLE_EQ(twice.Teams[1].Off, off);
}

TEST(Ratings, NothingChangesWithoutScoredGamesOrWithGamesThatDoNotFit)
{
    const tRankings before = FreshSeason(4);
    struct Case {
        const char* what;
        tQuickRec week;
    };
    std::vector<Case> cases;
    cases.push_back({"no games", Week(4, {})});
    cases.push_back({"team 99", Week(4, {{1, 3, 2, 0}, {3, 7, NoEntry, 0}})});
    cases.push_back({"team 0", Week(4, {{0, 3, 2, 0}})});
    cases.push_back({"score not entered", Week(4, {{1, 3, 2, NoEntry}})});
    cases.push_back({"negative score", Week(4, {{1, -3, 2, 0}})});
    tQuickRec tooMany = Week(4, {{1, 3, 2, 0}});
    tooMany.NumScored = 3;  // arrays hold two games
    cases.push_back({"count beyond the arrays", tooMany});
    tQuickRec negative = Week(4, {{1, 3, 2, 0}});
    negative.NumScored = -1;
    cases.push_back({"negative count", negative});

    for (const Case& c : cases) {
        tRankings r = before;
        r.WeekAvg = 3.25;
        tSaveFlags flags;
        EXPECT_FALSE(UpdateRankings(r, c.week, flags)) << c.what;
        EXPECT_FALSE(flags.RankingsUpdated) << c.what;
        EXPECT_DOUBLE_EQ(r.WeekAvg, 3.25) << c.what;
        for (int t = 1; t <= 4; ++t) {
            EXPECT_EQ(r.Teams[t].PtsFor, 0) << c.what;
            EXPECT_DOUBLE_EQ(r.Teams[t].Off, 100) << c.what;
        }
    }
}

// A real week of the shipped season: the 32 teams of the starter file play week 1
// of the shipped schedule with the scores below, then week 2 is forecast. The
// ratings are pinned to their exact bits. Contracting a * b + c into one fused
// multiply-add (any -march with FMA, every ARM64 build) changes the last bit of
// the marked ones; the engine is built with -ffp-contract=off so it cannot.
TEST(RatingsBits, AWeekOfTheShippedSeasonGivesTheSameBitsOnEveryMachine)
{
    const std::string bin = PROGNOVA_BIN_DIR;
    tRecordedMessages rec;
    tLeagueStructure structure;
    ASSERT_TRUE(LoadLeagueStructure(bin + "/" + StructureFileName, structure));
    tSchedule70 schedule;
    std::vector<std::int32_t> counts;
    tQuickRec q;
    tSaveFlags flags;
    ASSERT_TRUE(schedule.LoadSchedule(bin + "/" + ScheduleFileName, counts, q, flags));
    tRankings r;
    SortKey sortCategory = SortTotal;
    SortKey prevSortCategory = SortTotal;
    std::int32_t era = 0;
    ASSERT_TRUE(LoadDataFile(bin + "/" + StarterFileName, KindMain, r, q, flags, sortCategory, prevSortCategory, era,
                             structure));
    ASSERT_EQ(r.NumTeams, 32);

    // Week 1 in schedule order, visitor first: JAX-BUF, DAL-SEA, BOS-CHA, DET-KC,
    // NO-ATL, BAL-ARI, MIA-SD, LA-CHI, MIN-TB, IND-PHI, GB-LV, PIT-BKN,
    // WAS-NSH, DEN-HOU, NY-SF, CLE-CIN.
    const std::int32_t scores[][2] = {{20, 27}, {31, 24}, {17, 13}, {10, 34}, {24, 21}, {38, 7},  {14, 16}, {23, 23},
                                      {27, 30}, {13, 20}, {35, 17}, {21, 28}, {6, 19},  {24, 10}, {28, 31}, {17, 20}};
    const std::int32_t week1 = counts.at(1);
    ASSERT_EQ(week1, 16);
    q.NumScored = week1;
    q.Scores.assign(2 * week1 + 1, NoEntry);
    q.ScoreTeams.assign(2 * week1 + 1, NoEntry);
    for (std::int32_t g = 0; g < week1; ++g) {
        // Games name teams by their name key, the team number plus 2.
        q.ScoreTeams[2 * g + 1] = schedule.Games[g].Team1 - 2;
        q.ScoreTeams[2 * g + 2] = schedule.Games[g].Team2 - 2;
        q.Scores[2 * g + 1] = scores[g][0];
        q.Scores[2 * g + 2] = scores[g][1];
    }
    ASSERT_TRUE(UpdateRankings(r, q, flags));

    const auto bits = [](double value) { return std::bit_cast<std::uint64_t>(value); };
    EXPECT_EQ(bits(r.WeekAvg), 0x4035800000000000u);  // 21.5
    struct Pinned {
        int team;
        std::uint64_t off, def, total;
    };
    const Pinned pinned[] = {
        {1, 0x405888145e1054b7u, 0x405c6a56af08f994u, 0x4059fb79045dc4c4u},
        {3, 0x405bb61ffecf9875u, 0x405a3081be8316f6u, 0x405a4ce09470e523u},   // Off differs with FMA
        {4, 0x4055e710e10a26ccu, 0x4059c9533202cba9u, 0x40583acc0659a627u},   // Def
        {11, 0x4057cf7e417ce90au, 0x405649e00130678bu, 0x4057b31f6b8f1adcu},  // Def and Total
        {16, 0x405836accdfd3457u, 0x405c18ef1ef5d934u, 0x4059c533f9a659d9u},  // Off
        {28, 0x405caa56af08f994u, 0x4057f6accdfd3457u, 0x4059e0567f020f4fu},  // Def
        {32, 0x4053ad3bf084442du, 0x4052ca6cd05e036eu, 0x405527e2eaf617deu},
    };
    for (const Pinned& p : pinned) {
        const tTeamsRec& team = r.Teams[static_cast<std::size_t>(p.team)];
        EXPECT_EQ(bits(team.Off), p.off) << "team " << p.team << " Off " << team.Off;
        EXPECT_EQ(bits(team.Def), p.def) << "team " << p.team << " Def " << team.Def;
        EXPECT_EQ(bits(team.Total), p.total) << "team " << p.team << " Total " << team.Total;
    }

    // Week 2's forecasts from these ratings, favourite first.
    const std::int32_t week2 = counts.at(2);
    ASSERT_EQ(week2, 16);
    q.NumToForecast = week2;
    q.SpreadTeams.assign(2 * week2 + 1, NoEntry);
    q.Spreads.assign(week2 + 1, NoSpread);
    for (std::int32_t g = 0; g < week2; ++g) {
        q.SpreadTeams[2 * g + 1] = schedule.Games[week1 + g].Team1 - 2;
        q.SpreadTeams[2 * g + 2] = schedule.Games[week1 + g].Team2 - 2;
    }
    ASSERT_TRUE(ForecastAllGames(r, q, flags));
    struct Forecast {
        std::int32_t favourite, underdog;
        double spread;
    };
    const Forecast expected[] = {{24, 13, 0}, {16, 15, 3}, {3, 1, 3},   {21, 18, 3}, {9, 25, 2},  {5, 7, 5},
                                 {2, 22, 4},  {26, 30, 1}, {10, 11, 3}, {27, 31, 3}, {14, 12, 1}, {8, 32, 5},
                                 {4, 28, 1},  {23, 20, 4}, {17, 19, 2}, {29, 6, 3}};
    for (std::int32_t s = 1; s <= week2; ++s) {
        const Forecast& e = expected[s - 1];
        EXPECT_EQ(q.SpreadTeams[2 * s - 1], e.favourite) << "game " << s;
        EXPECT_EQ(q.SpreadTeams[2 * s], e.underdog) << "game " << s;
        EXPECT_EQ(bits(q.Spreads[s]), bits(e.spread)) << "game " << s << " spread " << q.Spreads[s];
    }
    EXPECT_TRUE(rec.errors.empty());
}
