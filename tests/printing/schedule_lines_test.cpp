// The schedule's print lines in one, two and three columns, from small grids
// shaped like the schedule view's.
#include "schedulelines.h"

#include <gtest/gtest.h>

#include <string>

namespace prognova {
namespace {

// A round or week title row, its text in the third cell with the other five cells empty.
tScheduleRow Heading(const std::string& text)
{
    return {"", "", text, "", "", ""};
}

// Without day, date and time, a game falls on " Sun", " Sep 13", " 1:00 PM", so most expected
// lines share that start.
tScheduleRow Game(const std::string& visitor, const std::string& home, const std::string& day = " Sun",
                  const std::string& date = " Sep 13", const std::string& time = " 1:00 PM")
{
    // Cells go visitor, "at", home, day, date, time, but the expected print lines put day, date
    // and time first.
    return {" " + visitor, " at", " " + home, day, date, time};
}

// Every grid starts with this header row, and no expected output contains it.
const tScheduleRow Header = {" Team 1", "", " Team 2", " Day", " Date", " Time"};

// Three weeks (the third with one game fewer), then two rounds, the second
// followed by a game of no round.
tScheduleGrid CompleteGrid()
{
    // Week 3 has one game where the other weeks have two, and the last game has no heading of its
    // own, so it prints under Final.
    return {Header,
            Heading(" Week  1"),
            Game("A", "B"),
            Game("C", "D"),
            Heading(" Week  2"),
            Game("B", "C"),
            Game("D", "A"),
            Heading(" Week  3"),
            Game("A", "C", " Mon", " Sep 28", " 8:15 PM"),
            Heading(" Semis"),
            Game("A", "D", " Sat", " Jan 16", " TBA"),
            Heading(" Final"),
            Game("A", "B", " Sun", " Feb 14", " 6:30 PM"),
            Game("C", "D")};
}

TEST(ScheduleLines, OneColumnNumbersTheWeeksAndKeepsTheRoundTitles)
{
    std::string title = "GRX Schedule";
    tReportLines lines;
    BuildOneColumnLines(CompleteGrid(), 0, 3, "Complete Schedule", title, lines);
    // Each heading gets a blank line before it and prints bold after three empty cells; a week
    // title loses its double space (" Week  1" to " Week 1").
    const tReportLines expected = {
        "",
        "{$B}||| Week 1",  // no padding, unlike the grid's " Week  1"
        " Sun| Sep 13| 1:00 PM| A|at| B",
        " Sun| Sep 13| 1:00 PM| C|at| D",
        "",
        "{$B}||| Week 2",
        " Sun| Sep 13| 1:00 PM| B|at| C",
        " Sun| Sep 13| 1:00 PM| D|at| A",
        "",
        "{$B}||| Week 3",
        " Mon| Sep 28| 8:15 PM| A|at| C",
        "",
        "{$B}||| Semis",
        " Sat| Jan 16| TBA| A|at| D",
        "",
        "{$B}||| Final",
        " Sun| Feb 14| 6:30 PM| A|at| B",
        " Sun| Sep 13| 1:00 PM| C|at| D",
    };
    EXPECT_EQ(lines, expected);
    EXPECT_EQ(title, "GRX Schedule");  // the complete schedule keeps the title
}

TEST(ScheduleLines, OneColumnFilterAddsItsNameToTheTitle)
{
    // An Open Date row is not a heading: it prints without bold and without a blank line before
    // it.
    const tScheduleGrid grid = {Header, Game("A", "B"), {" Open Date", "", "", "", "", ""}, Game("C", "A")};
    std::string title = "GRX Schedule";
    tReportLines lines;
    // A filter name other than "Complete Schedule" is added to the title after ": ".
    BuildOneColumnLines(grid, 8, 3, "Aurora", title, lines);
    EXPECT_EQ(title, "GRX Schedule: Aurora");
    const tReportLines expected = {" Sun| Sep 13| 1:00 PM| A|at| B", "||| Open Date", " Sun| Sep 13| 1:00 PM| C|at| A"};
    EXPECT_EQ(lines, expected);
}

TEST(ScheduleLines, TwoColumnsPairTheWeeksWithAGapCell)
{
    tReportLines lines;
    // Groups pair in grid order (weeks 1 and 2, week 3 and Semis, then Final alone), with a blank
    // line between pairs. Where the right side is missing, the left side's rows end in seven empty
    // cells: the gap plus six.
    BuildMultiColumnLines(CompleteGrid(), ScheduleTwoColumns, lines);
    const tReportLines expected = {
        "{$B}||| Week 1||||||| Week  2",
        " Sun| Sep 13| 1:00 PM| A|at| B|| Sun| Sep 13| 1:00 PM| B|at| C",
        " Sun| Sep 13| 1:00 PM| C|at| D|| Sun| Sep 13| 1:00 PM| D|at| A",
        "",
        "{$B}||| Week  3||||||| Semis",
        " Mon| Sep 28| 8:15 PM| A|at| C|| Sat| Jan 16| TBA| A|at| D",
        "",
        "{$B}||| Final",
        " Sun| Feb 14| 6:30 PM| A|at| B|||||||",
        " Sun| Sep 13| 1:00 PM| C|at| D|||||||",
    };
    EXPECT_EQ(lines, expected);
    // Six cells, a gap, six: 13 cells.
    EXPECT_EQ(std::count(lines[1].begin(), lines[1].end(), '|'), 12);
}

TEST(ScheduleLines, ThreeColumnsLeaveAShortWeekEmpty)
{
    tReportLines lines;
    // The groups run three to a row with no blank line between rows. Week 3's short column leaves
    // its row without trailing cells, while Final's second game, which has no Semis game beside
    // it, gets seven empty cells before it.
    BuildMultiColumnLines(CompleteGrid(), ScheduleThreeColumns, lines);
    const tReportLines expected = {
        "{$B}||| Week 1||||||| Week  2||||||| Week  3",
        " Sun| Sep 13| 1:00 PM| A|at| B|| Sun| Sep 13| 1:00 PM| B|at| C|| Mon| Sep 28| 8:15 PM| A|at| C",
        " Sun| Sep 13| 1:00 PM| C|at| D|| Sun| Sep 13| 1:00 PM| D|at| A",
        "{$B}||| Semis||||||| Final",
        " Sat| Jan 16| TBA| A|at| D|| Sun| Feb 14| 6:30 PM| A|at| B",
        "||||||| Sun| Sep 13| 1:00 PM| C|at| D",
    };
    EXPECT_EQ(lines, expected);
    EXPECT_EQ(std::count(lines[1].begin(), lines[1].end(), '|'), 19);  // 20 cells
}

TEST(ScheduleLines, NoGamesAndDegenerateGrids)
{
    // A grid whose only row after the header is " No Games" counts as having no games.
    EXPECT_TRUE(ScheduleGridHasNoGames({Header, {" No Games", "", "", "", "", ""}}));
    EXPECT_FALSE(ScheduleGridHasNoGames({Header, Game("A", "B")}));
    EXPECT_FALSE(ScheduleGridHasNoGames({Header, Game("A", "B"), Game("C", "D")}));

    // A grid of headings only, or none at all, gives headings and no game lines.
    tReportLines lines;
    // Headings with no games still give their heading line, even with fewer groups than columns.
    BuildMultiColumnLines({Header, Heading(" Week  1"), Heading(" Week  2")}, ScheduleThreeColumns, lines);
    EXPECT_EQ(lines, tReportLines{"{$B}||| Week 1||||||| Week  2"});
    lines.clear();
    // A grid of the header alone gives no lines at all.
    BuildMultiColumnLines({Header}, ScheduleTwoColumns, lines);
    EXPECT_TRUE(lines.empty());
}

}  // namespace
}  // namespace prognova
