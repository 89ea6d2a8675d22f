/*
 * Tests the ranking-order routines on small seasons built by Season. SortByCategory reorders Order
 * by one of the categories 1..8, and SortByWinPct reorders one range of DivisionOrder.
 * BuildCategoryOrders runs every category in turn, each starting from the order the previous one
 * left, and stores each result. FormatCategory and FormatLeagueAverage render values at a
 * category's report width and at its view width. The tests pin tie order, sort direction,
 * rejection of bad orders and ranges, and each category's text.
 */
#include "rankorders.h"

#include <gtest/gtest.h>

#include <vector>

using namespace prognova;

namespace {

using Order = std::vector<std::int32_t>;

// A season of n teams with Order and DivisionOrder 1..n.
tRankings Season(int n)
{
    // Teams and Order get n + 1 slots so team numbers index them directly. Slot 0 holds 0, and the
    // tests expect it to stay first after every sort.
    tRankings r;
    r.Kind = KindMain;
    r.NumTeams = n;
    r.Teams.resize(static_cast<size_t>(n) + 1);
    r.Order.resize(static_cast<size_t>(n) + 1);
    for (int t = 0; t <= n; ++t)
        r.Order[t] = t;
    // DivisionOrder starts as the same identity order, so SortByWinPct tests can see which entries
    // moved.
    r.DivisionOrder = r.Order;
    return r;
}

}  // namespace

TEST(RankOrders, ExchangeSortKeepsItsOwnOrderOfTies)
{
    // Totals 1, 1, 1, 1, 2: the gap-2 passes move team 5 to the front past
    // team 3 and team 1, so equal teams end 2, 1, 4, 3 (a stable sort: 1, 2, 3, 4).
    tRankings r = Season(5);
    // Index 0 is filler for the unused slot 0.
    const double totals[] = {0, 1, 1, 1, 1, 2};
    for (int t = 1; t <= 5; ++t)
        r.Teams[t].Total = totals[t];
    ASSERT_TRUE(SortByCategory(r, SortTotal));
    EXPECT_EQ(r.Order, (Order{0, 5, 2, 1, 4, 3}));
}

TEST(RankOrders, DirectionsAndSortedOrdersStay)
{
    tRankings r = Season(4);
    // PtsFor gets the same values as PtsAgainst so the two opposite directions show. Against sorts
    // fewest first: 2 (10), 4 (15), 1 (20), 3 (30).
    const std::int16_t against[] = {0, 20, 10, 30, 15};
    for (int t = 1; t <= 4; ++t) {
        r.Teams[t].PtsAgainst = against[t];
        r.Teams[t].AvgAgainst = against[t] / 2.0;
        r.Teams[t].PtsFor = against[t];
    }
    ASSERT_TRUE(SortByCategory(r, SortPtsAgainst));
    EXPECT_EQ(r.Order, (Order{0, 2, 4, 1, 3}));
    // The reset makes the AvgAgainst sort start from the identity order again rather than from an
    // order that is already sorted.
    r.Order = {0, 1, 2, 3, 4};
    ASSERT_TRUE(SortByCategory(r, SortAvgAgainst));
    EXPECT_EQ(r.Order, (Order{0, 2, 4, 1, 3}));
    // PtsFor sorts most first and starts from 2, 4, 1, 3, giving the reverse: 3 (30), 1 (20), 4
    // (15), 2 (10).
    ASSERT_TRUE(SortByCategory(r, SortPtsFor));
    EXPECT_EQ(r.Order, (Order{0, 3, 1, 4, 2}));
    // Already in order: no pass exchanges anything.
    ASSERT_TRUE(SortByCategory(r, SortPtsFor));
    EXPECT_EQ(r.Order, (Order{0, 3, 1, 4, 2}));

    // Outside 1..8 nothing changes.
    for (const SortKey c : {SortKey{0}, SortKey{9}, SortKey{-1}}) {
        EXPECT_FALSE(SortByCategory(r, c));
        EXPECT_EQ(r.Order, (Order{0, 3, 1, 4, 2}));
    }

    // With a single team there is nothing to compare, yet the call still reports success.
    tRankings one = Season(1);
    EXPECT_TRUE(SortByCategory(one, SortTotal));
    EXPECT_EQ(one.Order, (Order{0, 1}));
}

TEST(RankOrders, WinPctSortsOneDivisionRange)
{
    // Entries 6..10 start with gap 5, which compares nothing; gaps 2 and 1 order them.
    tRankings r = Season(12);
    // Teams 11 and 12 lie outside the sorted range, so they keep their places despite holding the
    // highest and lowest values.
    const double pct[] = {0, 0.9, 0.8, 0.7, 0.6, 0.5, 0.1, 0.3, 0.5, 0.3, 0.9, 1.0, 0.0};
    for (int t = 1; t <= 12; ++t)
        r.Teams[t].WinPct = pct[t];
    ASSERT_TRUE(SortByWinPct(r, 6, 10));
    // Inside the range, highest first: 10 (0.9), 8 (0.5), then the 0.3 pair 7 and 9, then 6 (0.1).
    EXPECT_EQ(r.DivisionOrder, (Order{0, 1, 2, 3, 4, 5, 10, 8, 7, 9, 6, 11, 12}));

    // Entries 3..6 start with gap 3 (half of 6), comparing only entries 3 and 6,
    // so the equal teams end 4, 5, 3; starting with gap 2 (half of the four
    // entries) would give 3, 5, 4, a stable sort 3, 4, 5.
    tRankings d = Season(6);
    const double ties[] = {0, 0.2, 0.2, 0.5, 0.5, 0.5, 1.0};
    for (int t = 1; t <= 6; ++t)
        d.Teams[t].WinPct = ties[t];
    ASSERT_TRUE(SortByWinPct(d, 3, 6));
    EXPECT_EQ(d.DivisionOrder, (Order{0, 1, 2, 6, 4, 5, 3}));
}

TEST(RankOrders, CategoryOrdersChainFromTheOrderThePreviousCategoryLeft)
{
    // Off is equal for all, so category 2 keeps category 1's order rather
    // than returning to 1, 2, 3, 4; category 5 starts from 4, 3, 2, 1.
    tRankings r = Season(4);
    // Row fields map one to one onto the tTeamsRec fields assigned below. rows[0] is filler for
    // slot 0.
    struct Row {
        double total, off, def;
        std::int16_t ptsFor, ptsAgainst;
        double winPct, avgFor, avgAgainst;
    };
    const Row rows[] = {{},
                        {1, 50, 0, 10, 30, 0.5, 1, 3},
                        {2, 50, 0, 20, 10, 0.5, 2, 1},
                        {3, 50, 0, 30, 10, 0.5, 3, 1},
                        {4, 50, 9, 40, 20, 1.0, 4, 2}};
    for (int t = 1; t <= 4; ++t) {
        tTeamsRec& team = r.Teams[t];
        team.Total = rows[t].total;
        team.Off = rows[t].off;
        team.Def = rows[t].def;
        team.PtsFor = rows[t].ptsFor;
        team.PtsAgainst = rows[t].ptsAgainst;
        team.WinPct = rows[t].winPct;
        team.AvgFor = rows[t].avgFor;
        team.AvgAgainst = rows[t].avgAgainst;
    }
    ASSERT_TRUE(BuildCategoryOrders(r));
    // expected[c] is Order right after category c is sorted. Index 0 is unused.
    const Order expected[] = {{},
                              {0, 4, 3, 2, 1},
                              {0, 4, 3, 2, 1},
                              {0, 4, 3, 2, 1},
                              {0, 4, 3, 2, 1},
                              {0, 2, 3, 4, 1},
                              {0, 4, 3, 2, 1},
                              {0, 4, 3, 2, 1},
                              {0, 2, 3, 4, 1}};
    for (int c = 1; c <= 8; ++c)
        EXPECT_EQ(r.CategoryOrders[c], expected[c]) << c;
    // Order is left holding the result of the last category.
    EXPECT_EQ(r.Order, r.CategoryOrders[8]);
}

TEST(RankOrders, EachCategoryIsShownInItsOwnFormat)
{
    // Values chosen so each category's rounding shows, for example Off 101.5 as 102, Def 98.5 as
    // 98 and AvgAgainst 0.875 as 0.9.
    tTeamsRec t;
    t.Total = 103.25;
    t.Off = 101.5;
    t.Def = 98.5;
    t.PtsFor = 250;
    t.PtsAgainst = 7;
    t.WinPct = 0.6875;
    t.AvgFor = 31.25;
    t.AvgAgainst = 0.875;
    struct Case {
        SortKey category;
        const char* report;  // at the reports' width
        const char* view;    // at the views' width, one more
    };
    // Each view string is its report string with one more leading space.
    const Case cases[] = {
        {SortTotal, "103.2", " 103.2"}, {SortOff, "102", " 102"},          {SortDef, " 98", "  98"},
        {SortPtsFor, "250", " 250"},    {SortPtsAgainst, "  7", "   7"},   {SortWinPct, "0.688", " 0.688"},
        {SortAvgFor, "31.2", " 31.2"},  {SortAvgAgainst, " 0.9", "  0.9"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatCategory(t, c.category, CategoryWidth(c.category)), c.report) << c.category;
        EXPECT_EQ(FormatCategory(t, c.category, CategoryViewWidth(c.category)), c.view) << c.category;
    }
    // An unknown category formats as zero, padded to the requested width.
    EXPECT_EQ(FormatCategory(t, SortKey{9}, 3), "  0");
    // An invalid category gives the empty string for the league row, with no padding.
    EXPECT_EQ(FormatLeagueAverage(tLeagueAverages{}, SortKey{0}, 3), "");
}

TEST(RankOrders, TheLeagueRowShowsTheMeansAndTheSeasonsWinFraction)
{
    tRankings r = Season(2);
    r.Teams[1].Total = 101.0;
    r.Teams[2].Total = 98.0;
    r.Teams[1].PtsFor = 31;
    r.Teams[2].PtsFor = 20;
    // The team 1 mean alone would be 45. The expected 26 shows that the against cells take the for
    // means instead.
    r.Teams[1].PtsAgainst = 90;  // the against cells show the for means
    r.Teams[1].AvgFor = 15.5;
    r.Teams[2].AvgFor = 10.0;
    const auto shown = [](const tLeagueAverages& league, SortKey category) {
        return FormatLeagueAverage(league, category, CategoryViewWidth(category));
    };

    const tLeagueAverages league = LeagueAverages(r);
    // Expected values: (101 + 98) / 2 = 99.5, (31 + 20) / 2 = 25.5 shown as 26, and (15.5 + 10) /
    // 2 = 12.75 shown as 12.8.
    EXPECT_EQ(shown(league, SortTotal), "  99.5");
    EXPECT_EQ(shown(league, SortPtsFor), "  26");
    EXPECT_EQ(shown(league, SortPtsAgainst), "  26");
    EXPECT_EQ(shown(league, SortAvgFor), " 12.8");
    EXPECT_EQ(shown(league, SortAvgAgainst), " 12.8");
    // No game played: the text itself, not padded.
    EXPECT_EQ(shown(league, SortWinPct), "0.000");
    EXPECT_EQ(FormatLeagueAverage(league, SortWinPct, CategoryWidth(SortWinPct)), "0.000");

    struct Case {
        std::int16_t wins1, losses1, ties1, wins2, losses2, ties2;
        const char* view;
    };
    // Ties count half: 2 wins and 1 tie over 3 games give (2 + 0.5) / 3 = 0.833. The first case
    // gives 9 / 18 = 0.500.
    const Case cases[] = {
        {8, 0, 1, 0, 8, 1, " 0.500"},
        {3, 0, 0, 0, 0, 0, " 1.000"},
        {2, 0, 1, 0, 0, 0, " 0.833"},
        // Season sums beyond 16 bits do not wrap.
        {20000, 20000, 0, 20000, 20000, 0, " 0.500"},
    };
    for (const Case& c : cases) {
        r.Teams[1].Wins = c.wins1;
        r.Teams[1].Losses = c.losses1;
        r.Teams[1].Ties = c.ties1;
        r.Teams[2].Wins = c.wins2;
        r.Teams[2].Losses = c.losses2;
        r.Teams[2].Ties = c.ties2;
        EXPECT_EQ(shown(LeagueAverages(r), SortWinPct), c.view) << c.wins1;
    }
}

TEST(RankOrders, OrdersThatDoNotFitTheTeamsAreLeftAlone)
{
    struct Case {
        const char* what;
        Order order;
    };
    // Each order breaks a different rule: a repeated team 0, a team past NumTeams, a negative
    // team, or too few entries for the teams.
    const Case cases[] = {
        {"team 0", {0, 1, 0, 3}},
        {"team beyond the teams", {0, 1, 2, 4}},
        {"negative team", {0, -1, 2, 3}},
        {"short order", {0, 1}},
    };
    for (const Case& c : cases) {
        tRankings r = Season(3);
        r.Teams[3].Total = 5;
        r.Order = c.order;
        EXPECT_FALSE(SortByCategory(r, SortTotal)) << c.what;
        EXPECT_EQ(r.Order, c.order) << c.what;
        EXPECT_FALSE(BuildCategoryOrders(r)) << c.what;
        // BuildCategoryOrders rejects the order before storing even the first category.
        EXPECT_TRUE(r.CategoryOrders[1].empty()) << c.what;
    }
    tRankings r = Season(3);
    // Rejected ranges: an end past the teams, a negative start, and a start after the end.
    // DivisionOrder stays the identity order.
    EXPECT_FALSE(SortByWinPct(r, 2, 4));
    EXPECT_FALSE(SortByWinPct(r, -1, 2));
    EXPECT_FALSE(SortByWinPct(r, 3, 2));
    EXPECT_EQ(r.DivisionOrder, (Order{0, 1, 2, 3}));
}
