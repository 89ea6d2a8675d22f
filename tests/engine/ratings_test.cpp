#include "ratings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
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
    EXPECT_DOUBLE_EQ(winner.Off, (20.371 + 200) / 2 + 3.35);   // 113.5355
    EXPECT_DOUBLE_EQ(winner.Def, (20.371 + 200) / 2 + 3.35);
    EXPECT_DOUBLE_EQ(winner.Total, (100 + 2 * 113.5355) / 3);  // 109.0236...
    EXPECT_DOUBLE_EQ(loser.Off, (-20.371 + 200) / 2 - 3.35);   // 86.4645
    EXPECT_DOUBLE_EQ(loser.Def, (-20.371 + 200) / 2 - 3.35);
    EXPECT_DOUBLE_EQ(loser.Total, (100 + 2 * 86.4645) / 3);    // 90.9763...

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
    for (double p : pts) mean += p / 4;
    double sq = 0;
    for (double p : pts) sq += (p - mean) * (p - mean);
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
