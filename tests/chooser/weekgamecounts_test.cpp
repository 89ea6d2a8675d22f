/*
 * Tests WeekGameCounts on its own. assign copies a table whose element 0 is the week count.
 * forecastGames and scoreGames turn a week number into the range of game indices to forecast or to
 * score. The cases cover weeks past the end, weeks zero or below, rejected input and sums past 32
 * bits.
 */
#include "weekgamecounts.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>

using namespace pigskan;

namespace {

// Element 0 is the number of weeks, as the program's table holds it.
const std::int32_t SixteenSixteenFourteen[] = {3, 16, 16, 14};

}  // namespace

TEST(WeekGameCounts, RangesOfEachWeek)
{
    WeekGameCounts counts;
    counts.assign(SixteenSixteenFourteen, 3);
    ASSERT_EQ(counts.weekCount(), 3);

    struct Case {
        std::int32_t week;
        GameRange forecast;
        GameRange scores;
    };
    // Week 4 is past the three weeks, so its forecast is OutOfRange (0 to 1), while its scores are
    // week 3's 32 to 46. Weeks zero or below give 0 to 0.
    const Case cases[] = {
        {1, {0, 16}, {0, 0}},  {2, {16, 32}, {0, 16}},    {3, {32, 46}, {16, 32}},
        {4, {0, 1}, {32, 46}}, {5, {0, 1}, {0, 1}},       {0, {0, 0}, {0, 0}},
        {-7, {0, 0}, {0, 0}},  {INT_MAX, {0, 1}, {0, 1}}, {INT_MIN, {0, 0}, {0, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(counts.forecastGames(c.week), c.forecast) << "week " << c.week;
        EXPECT_EQ(counts.scoreGames(c.week), c.scores) << "week " << c.week;
    }
}

TEST(WeekGameCounts, KeepsItsOwnCopy)
{
    std::int32_t table[] = {3, 16, 16, 14};
    WeekGameCounts counts;
    counts.assign(table, 3);
    // The table changes after assign, yet week 3 still starts at 16 + 16 = 32.
    table[1] = 99;
    EXPECT_EQ(counts.forecastGames(3), (GameRange{32, 46}));

    // Fewer weeks handed over than the table holds: later weeks are out of range.
    counts.assign(table, 1);
    // This assign reads the changed 99, so week 1 runs from 0 to 99.
    EXPECT_EQ(counts.forecastGames(1), (GameRange{0, 99}));
    EXPECT_EQ(counts.forecastGames(2), WeekGameCounts::OutOfRange);
}

TEST(WeekGameCounts, RejectsBadInput)
{
    WeekGameCounts none;
    EXPECT_EQ(none.forecastGames(1), WeekGameCounts::OutOfRange);

    struct Case {
        const std::int32_t* counts;
        std::int32_t high;
    };
    const Case cases[] = {
        {nullptr, 3},
        {SixteenSixteenFourteen, -1},
        {SixteenSixteenFourteen, INT_MIN},
        {SixteenSixteenFourteen, WeekGameCounts::MaxWeeks + 1},
        {SixteenSixteenFourteen, INT_MAX},
    };
    for (const Case& c : cases) {
        WeekGameCounts counts;
        counts.assign(SixteenSixteenFourteen, 3);
        // A rejected assign clears the valid table assigned before it rather than keeping it.
        counts.assign(c.counts, c.high);
        EXPECT_EQ(counts.weekCount(), 0) << c.high;
        EXPECT_EQ(counts.forecastGames(1), WeekGameCounts::OutOfRange) << c.high;
        EXPECT_EQ(counts.scoreGames(1), (GameRange{0, 0})) << c.high;
    }

    // Sums that do not fit 32 bits are out of range rather than wrapped.
    const std::int32_t huge[] = {2, INT_MAX, INT_MAX};
    WeekGameCounts counts;
    counts.assign(huge, 2);
    EXPECT_EQ(counts.forecastGames(1), (GameRange{0, INT_MAX}));
    // Week 2 would start at INT_MAX + INT_MAX, which does not fit.
    EXPECT_EQ(counts.forecastGames(2), WeekGameCounts::OutOfRange);
}
