/*
 * Tests the chooser's row text. chooserRows builds a forecast-only first row, one row per week,
 * four playoff rows and an Other row. weekLabel pads week numbers to two characters. weekMap keeps
 * only the row indices that exist for a week count.
 */
#include "weekrows.h"

#include <gtest/gtest.h>

#include <climits>

using namespace pigskan;

TEST(ChooserRows, SeventeenWeeks)
{
    const QStringList rows = chooserRows(17);
    ASSERT_EQ(rows.size(), 23);
    EXPECT_EQ(rows[0], "                       Week  1 spreads");
    EXPECT_EQ(rows[1], " Week  1 scores........Week  2 spreads");
    EXPECT_EQ(rows[2], " Week  2 scores........Week  3 spreads");
    EXPECT_EQ(rows[9], " Week  9 scores........Week 10 spreads");
    EXPECT_EQ(rows[16], " Week 16 scores........Week 17 spreads");
    EXPECT_EQ(rows[17], " Week 17 scores........Wild Card spreads");
    EXPECT_EQ(rows[18], " Wild Card scores......Division spreads");
    EXPECT_EQ(rows[19], " Division scores.......Championship spreads");
    EXPECT_EQ(rows[20], " Championship scores...Super Bowl spreads");
    EXPECT_EQ(rows[21], " Super Bowl score");
    EXPECT_EQ(rows[22], " Other scores..........Other spreads");

    EXPECT_EQ(rows[0].size(), 38);
    EXPECT_EQ(rows[16].size(), 38);
    // The score part of each row is padded to 23 characters, so rows 0 and 16 are 38 long, and row
    // 17 is 40 because Wild Card is two characters longer than Week 17.
    EXPECT_EQ(rows[17].size(), 40);
    // Every row with a forecast starts it at the forecast column, right after the leader.
    for (const QString& row : rows) {
        // The Super Bowl row has no forecast and is skipped.
        if (!row.contains(QLatin1String("spreads")))
            continue;
        EXPECT_TRUE(row[ForecastColumn].isLetter()) << qPrintable(row);
        EXPECT_FALSE(row[ForecastColumn - 1].isLetter()) << qPrintable(row);
    }
}

TEST(ChooserRows, WeekCountBounds)
{
    struct Case {
        int weeks;
        int rows;
        const char* lastWeekRow;
    };
    // One to 99 weeks give weeks + 6 rows, e.g. 51 weeks give 57 rows; zero, negative or 100 weeks
    // give none.
    const Case cases[] = {
        {1, 7, " Week  1 scores........Wild Card spreads"},
        {51, 57, " Week 51 scores........Wild Card spreads"},
        {99, 105, " Week 99 scores........Wild Card spreads"},
        {0, 0, nullptr},
        {-1, 0, nullptr},
        {100, 0, nullptr},
        {INT_MIN, 0, nullptr},
    };
    for (const Case& c : cases) {
        const QStringList rows = chooserRows(c.weeks);
        EXPECT_EQ(rows.size(), c.rows) << c.weeks;
        // Indexing only when the count matched keeps a wrong count from reading past the list.
        if (c.lastWeekRow && rows.size() == c.rows) {
            EXPECT_EQ(rows[c.weeks], c.lastWeekRow) << c.weeks;
        }
    }
    EXPECT_EQ(chooserRows(1)[0], "                       Week  1 spreads");
}

TEST(ChooserRows, WeekLabels)
{
    EXPECT_EQ(weekLabel(1), " 1");
    EXPECT_EQ(weekLabel(9), " 9");
    EXPECT_EQ(weekLabel(10), "10");
    EXPECT_EQ(weekLabel(51), "51");
}

TEST(ChooserRows, WeekMap)
{
    struct Case {
        int row;
        int weeks;
        int mapped;
    };
    // For 17 weeks, rows 0 to 22 map to themselves and all others to 0, and with no weeks the last
    // kept row is 5. With INT_MAX weeks the row limit would pass INT_MAX, yet row INT_MAX still
    // maps to itself.
    const Case cases[] = {
        {0, 17, 0},
        {5, 17, 5},
        {17, 17, 17},
        {22, 17, 22},
        {23, 17, 0},
        {-1, 17, 0},
        {-100, 17, 0},
        {INT_MAX, 17, 0},
        {5, 0, 5},
        {6, 0, 0},
        {INT_MAX, INT_MAX, INT_MAX},
        {0, INT_MIN, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(weekMap(c.row, c.weeks), c.mapped) << c.row << " of " << c.weeks;
}
