// The category and schedule views' rows, picks, informal forecasts and
// filters, without widgets, on the six-team fixture league and the shipped
// season.
#include "categoryschedule_fixture.h"
#include "views/categoryviewrows.h"
#include "views/scheduleviewrows.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

namespace prognova {
namespace {

using testing::LoadFixtureState;
using testing::LoadShippedState;
using testing::TestLocale;

// The rows below the header, cells joined by "|".
std::vector<std::string> Joined(const tScheduleGrid& grid)
{
    std::vector<std::string> out;
    for (std::size_t r = 1; r < grid.size(); ++r) {
        std::string line;
        for (std::size_t c = 0; c < grid[r].size(); ++c)
            line += (c ? "|" : "") + grid[r][c];
        out.push_back(line);
    }
    return out;
}

tScheduleViewContent View(const tProgramState& state, tScheduleItem choice)
{
    tScheduleViewContent content;
    EXPECT_TRUE(BuildScheduleView(state, choice, TestLocale(), content));
    return content;
}

// ---- category view ----

TEST(CategoryRows, EightCategoriesSideBySideEachInItsOwnOrder)
{
    tProgramState state;
    LoadFixtureState(state);
    const std::vector<tCategoryRow> rows = BuildCategoryRows(state);
    ASSERT_EQ(rows.size(), 6u);
    const tCategoryRow first = {"  1",
                                " 104.3  Aurora  ",
                                " 103  Aurora  ",
                                " 101  Aurora  ",
                                "  81  Aurora  ",
                                "  40  Aurora  ",
                                " 27.0  Aurora  ",
                                " 13.3  Aurora  ",
                                " 1.000  Aurora  "};
    EXPECT_EQ(rows[0], first);
    // Columns 6..8 show Avg+, Avg- and the win fraction (categories 7, 8, 6).
    const tCategoryRow third = {"  3",
                                " 100.3  Fairview  ",
                                " 101  Eastport  ",
                                " 100  Fairview  ",
                                "  60  Cedar Falls  ",
                                "  60  Cedar Falls  ",
                                " 20.0  Cedar Falls  ",
                                " 20.0  Cedar Falls  ",
                                " 0.500  Cedar Falls  "};
    EXPECT_EQ(rows[2], third);
    EXPECT_EQ(rows[5][0], "  6");
    EXPECT_EQ(rows[5][1], "  95.7  Dunmore  ");

    // The cells name the teams the orders give.
    EXPECT_EQ(CategoryCellTeam(*state.Rankings, 1, 1), 1);
    EXPECT_EQ(CategoryCellTeam(*state.Rankings, 2, 2), 6);
    EXPECT_EQ(CategoryCellTeam(*state.Rankings, 0, 1), 0);  // the Rank column names no team
    EXPECT_EQ(CategoryCellTeam(*state.Rankings, 1, 0), 0);  // nor does the header row
    EXPECT_EQ(CategoryCellTeam(*state.Rankings, 1, 7), 0);
}

TEST(CategoryRows, NameLengthCutsTheNamesOnly)
{
    tProgramState state;
    LoadFixtureState(state);
    state.NamesLength = 3;
    std::vector<tCategoryRow> rows = BuildCategoryRows(state);
    EXPECT_EQ(rows[2][4], "  60  Ced  ");
    EXPECT_EQ(rows[2][0], "  3");
    state.NamesLength = 20;
    rows = BuildCategoryRows(state);
    EXPECT_EQ(rows[2][4], "  60  Cedar Falls  ");

    EXPECT_EQ(ShortName("Cedar Falls", 5), "Cedar");
    EXPECT_EQ(ShortName("Saint-\xC3\x89tienne", 7), "Saint-\xC3\x89");  // a character is never split
    EXPECT_EQ(ShortName("Ab", 20), "Ab");
}

TEST(CategoryRows, NothingWithoutData)
{
    tProgramState state;
    EXPECT_TRUE(BuildCategoryRows(state).empty());
    EXPECT_EQ(InformalForecast(state, true), "");
    EXPECT_FALSE(CheckPicks(state));
}

TEST(CategoryPicks, AlternateBetweenVisitorAndHome)
{
    tProgramState state;
    LoadFixtureState(state);
    EXPECT_EQ(PicksLabel(state), "Aurora at Bayside");

    EXPECT_FALSE(PickTeam(state, 2));  // already picked: nothing changes
    EXPECT_FALSE(PickTeam(state, 1));
    EXPECT_EQ(state.LastPickSlot, 2);

    state.ShowPicks = false;
    EXPECT_TRUE(PickTeam(state, 3));  // the first pick fills the visitor slot
    EXPECT_TRUE(state.ShowPicks);
    EXPECT_EQ(PicksLabel(state), "Cedar Falls at Bayside");
    EXPECT_TRUE(PickTeam(state, 4));
    EXPECT_EQ(PicksLabel(state), "Cedar Falls at Dunmore");
    EXPECT_TRUE(PickTeam(state, 5));  // a third pick replaces the older one
    EXPECT_EQ(PicksLabel(state), "Eastport at Dunmore");
}

TEST(CategoryPicks, OutOfRangeAfterALoadResetToTheFirstTwoTeams)
{
    struct tCase {
        std::int32_t visitor, home, slot;
        bool reset;
    };
    const tCase cases[] = {
        {5, 6, 1, false}, {6, 5, 2, false},  // two teams of the season stay
        {5, 31, 1, true},                    // picked in a larger league
        {0, 2, 1, true},  {-3, 2, 1, true}, {4, 4, 2, true},
    };
    for (const tCase& c : cases) {
        tProgramState state;
        LoadFixtureState(state);
        state.PickedTeams = {0, c.visitor, c.home};
        state.LastPickSlot = c.slot;
        EXPECT_EQ(CheckPicks(state), c.reset) << c.visitor << " " << c.home;
        if (c.reset) {
            EXPECT_EQ(state.PickedTeams[1], 1);
            EXPECT_EQ(state.PickedTeams[2], 2);
            EXPECT_EQ(state.LastPickSlot, 2);  // the next pick takes the visitor slot
        } else {
            EXPECT_EQ(state.PickedTeams[1], c.visitor);
        }
        EXPECT_FALSE(InformalForecast(state, true).empty());
    }
}

TEST(InformalForecast, TextsWithAndWithoutHomeAdvantage)
{
    tProgramState state;
    LoadFixtureState(state);
    const tQuickRec quick = state.Quick;
    // Totals: Aurora 104.3, Bayside 97.6, Cedar Falls 100.0, Dunmore 95.7,
    // Eastport 102.1, Fairview 100.3.
    struct tCase {
        std::int32_t visitor, home;
        const char* withHta;
        const char* withoutHta;
    };
    const tCase cases[] = {
        // The advantage turns the game: the home team is favourite only with it.
        {1, 2, "Bayside (w/ HTA) over Aurora by  1", "Aurora over Bayside by  1 (no HTA)"},
        // The home team is favourite either way; only the HTA text marks it.
        {4, 1, "Aurora (w/ HTA) over Dunmore by  3", "Aurora over Dunmore by  2 (no HTA)"},
        // Unequal totals whose adjusted spread rounds to 0 are EVEN.
        {6, 3, "Cedar Falls (w/ HTA) over Fairview by  2", "Fairview at Cedar Falls EVEN (no HTA)"},
    };
    for (const tCase& c : cases) {
        state.PickedTeams = {0, c.visitor, c.home};
        EXPECT_EQ(InformalForecast(state, true), c.withHta);
        EXPECT_EQ(InformalForecast(state, false), c.withoutHta);
    }

    // The visitor stays favourite: the home team, as underdog, carries "(w/HTA)".
    const double dunmore = state.Rankings->Teams[4].Total;
    state.Rankings->Teams[4].Total = 80.0;
    state.PickedTeams = {0, 1, 4};
    EXPECT_EQ(InformalForecast(state, true), "Aurora over Dunmore (w/HTA) by  2");
    EXPECT_EQ(InformalForecast(state, false), "Aurora over Dunmore by  3 (no HTA)");
    // The advantage evens out the ratings.
    state.Rankings->Teams[4].Total = 92.0;
    EXPECT_EQ(InformalForecast(state, true), "Aurora at Dunmore (w/HTA) EVEN");
    state.Rankings->Teams[4].Total = dunmore;

    // Equal totals: EVEN without the advantage, the home team favourite with it.
    state.Rankings->Teams[3].Total = state.Rankings->Teams[5].Total;
    state.PickedTeams = {0, 3, 5};
    EXPECT_EQ(InformalForecast(state, false), "Cedar Falls at Eastport EVEN (no HTA)");
    EXPECT_EQ(InformalForecast(state, true), "Eastport (w/ HTA) over Cedar Falls by  2");

    // The forecast leaves the week record alone.
    EXPECT_EQ(state.Quick.Spreads, quick.Spreads);
    EXPECT_EQ(state.Quick.SpreadTeams, quick.SpreadTeams);
    EXPECT_EQ(state.Quick.NumSpreads, quick.NumSpreads);
}

TEST(InformalForecast, CopyTextListsEveryTextTopToBottom)
{
    EXPECT_EQ(InformalForecastsCopyText({}), "GRX Prognova\r\nInformal Forecasts\r\n");
    EXPECT_EQ(InformalForecastsCopyText({"B over A by  3", "A at B EVEN (no HTA)"}),
              "GRX Prognova\r\nInformal Forecasts\r\nB over A by  3\r\nA at B EVEN (no HTA)\r\n");
}

// ---- schedule view ----

TEST(ScheduleRows, CompleteScheduleWithWeeksRoundsAndAWeekWithoutGames)
{
    tProgramState state;
    LoadFixtureState(state);
    const tScheduleViewContent view = View(state, tScheduleItem::Complete);
    EXPECT_EQ(view.Caption, "Fixture League 2026: Complete Schedule");
    const std::vector<std::string> expected = {
        "|| Week  1|||",
        " Aurora| at| Bayside| Thu| Sep 10| 8:15 PM",
        " Cedar Falls| at| Dunmore| Sun| Sep 13| 1:00 PM",
        " Eastport| at| Fairview| Sun| Sep 13| 6:00 PM",
        "|| Week  2|||",
        "|| Week  3|||",
        " Bayside| at| Aurora| Sun| Sep 27| 6:00 PM",
        " Fairview| at| Eastport| Mon| Sep 28| TBA",
        "|| Week  4|||",
        " Dunmore| at| Aurora| Mon| Oct 5| 8:30 PM",
        " Eastport| at| Bayside| Tue| Oct 6| 11:45 AM",
        "|| Final|||",
        " Unknown| at| Unknown| Sun| Jan 17| 4:30 PM",        // keys without a name row show row 0
        " Cedar Falls| at| Fairview| Sun| Jan 24| 12:00 PM",  // no round: no heading of its own
    };
    EXPECT_EQ(Joined(view.Rows), expected);
    const tScheduleRow header = {" Team 1", "", " Team 2", " Day", " Date", " Time"};
    EXPECT_EQ(view.Rows[0], header);

    const std::vector<std::string> items = {"Complete Schedule",
                                            "Sunday Night Games",
                                            "Monday Night Games",
                                            "Tuesday Games",
                                            "Wednesday Games",
                                            "Thursday Games",
                                            "Friday Games",
                                            "Saturday Games",
                                            "Aurora",
                                            "Bayside",
                                            "Cedar Falls",
                                            "Dunmore",
                                            "Eastport",
                                            "Fairview"};
    EXPECT_EQ(view.Items, items);
    EXPECT_EQ(view.ItemKeys[8], 13);
    EXPECT_EQ(view.ItemKeys[13], 18);
}

TEST(ScheduleRows, WeekdayFiltersWithTheNightRuleForSundayAndMonday)
{
    tProgramState state;
    LoadFixtureState(state);
    struct tCase {
        tScheduleItem choice;
        std::vector<std::string> rows;
    };
    const tCase cases[] = {
        // 13:00 is left out; 18:00 and the game stored a hair before 18:00 are in.
        {tScheduleItem::Sunday,
         {" Eastport| at| Fairview| Sun| Sep 13| 6:00 PM", " Bayside| at| Aurora| Sun| Sep 27| 6:00 PM"}},
        // The TBA game (stored at 00:00) is no night game; nor any post-season game.
        {tScheduleItem::Monday, {" Dunmore| at| Aurora| Mon| Oct 5| 8:30 PM"}},
        {tScheduleItem::Tuesday, {" Eastport| at| Bayside| Tue| Oct 6| 11:45 AM"}},  // any hour
        {tScheduleItem::Thursday, {" Aurora| at| Bayside| Thu| Sep 10| 8:15 PM"}},
        {tScheduleItem::Wednesday, {" No Games|||||"}},
        {tScheduleItem::Saturday, {" No Games|||||"}},
    };
    for (const tCase& c : cases) {
        const tScheduleViewContent view = View(state, c.choice);
        EXPECT_EQ(Joined(view.Rows), c.rows) << static_cast<int>(c.choice);
        EXPECT_EQ(view.Caption, "Fixture League 2026: " + view.Items[static_cast<std::size_t>(c.choice)]);
    }
}

TEST(ScheduleRows, TeamFilterShowsEveryWeekWithOpenDates)
{
    tProgramState state;
    LoadFixtureState(state);
    tScheduleViewContent view = View(state, TeamItem(0));
    EXPECT_EQ(view.Caption, "Fixture League 2026: Aurora");
    const std::vector<std::string> aurora = {
        " Aurora| at| Bayside| Thu| Sep 10| 8:15 PM",
        " Open Date|||||",  // week 2 has no games at all
        " Bayside| at| Aurora| Sun| Sep 27| 6:00 PM",
        " Dunmore| at| Aurora| Mon| Oct 5| 8:30 PM",
    };
    EXPECT_EQ(Joined(view.Rows), aurora);
    view = View(state, TeamItem(2));
    const std::vector<std::string> cedar = {" Cedar Falls| at| Dunmore| Sun| Sep 13| 1:00 PM", " Open Date|||||",
                                            " Open Date|||||", " Open Date|||||"};
    EXPECT_EQ(Joined(view.Rows), cedar);

    // A choice past the items (a smaller schedule or name list) shows the complete schedule.
    view = View(state, TeamItem(6));
    EXPECT_EQ(view.Choice, tScheduleItem::Complete);
    EXPECT_EQ(view.Caption, "Fixture League 2026: Complete Schedule");
    EXPECT_EQ(View(state, static_cast<tScheduleItem>(-1)).Choice, tScheduleItem::Complete);

    // Team names follow the shown list.
    state.NameStyle = NicknameList;
    view = View(state, TeamItem(0));
    EXPECT_EQ(view.Items[8], "Owls");
    EXPECT_EQ(view.Caption, "Fixture League 2026: Owls");
}

TEST(ScheduleRows, KeysAndWeekTableNeverIndexPastTheData)
{
    tProgramState state;
    LoadFixtureState(state);
    // A key far past every table, and a week table that counts more games than there are.
    state.Schedule->Games[0].Team1 = 2000000000;
    state.WeekGameCounts = {5, 3, 0, 2, 2, 9};
    const tScheduleViewContent view = View(state, tScheduleItem::Complete);
    EXPECT_EQ(Joined(view.Rows)[1], " Unknown| at| Bayside| Thu| Sep 10| 8:15 PM");
    EXPECT_EQ(view.Items.back(), "Unknown");
    EXPECT_EQ(view.ItemKeys.back(), 2000000000);
    EXPECT_EQ(Joined(view.Rows).back(), " Cedar Falls| at| Fairview| Sun| Jan 24| 12:00 PM");
    EXPECT_EQ(Joined(view.Rows)[11], "|| Week  5|||");

    // No schedule: nothing is built.
    state.Schedule.reset();
    tScheduleViewContent none;
    EXPECT_FALSE(BuildScheduleView(state, tScheduleItem::Complete, TestLocale(), none));
}

TEST(ScheduleRows, TimesRoundToTheMinuteBeforeAnyTest)
{
    // 13:00 stored a little short of itself reads 13:00, not 12:59.
    tGameMoment m = GameMoment(EncodeGameDate(2026, 9, 13, 13 * 60) - 0.4 / 86400);
    EXPECT_EQ(m.Day, QDate(2026, 9, 13));
    EXPECT_EQ(m.Minute, 13 * 60);
    // A time that rounds to midnight belongs to the next day.
    m = GameMoment(EncodeGameDate(2026, 9, 13, 0) + 86399.8 / 86400);
    EXPECT_EQ(m.Day, QDate(2026, 9, 14));
    EXPECT_EQ(m.Minute, 0);

    tProgramState state;
    LoadFixtureState(state);
    tGameRec game{13, 14, 0, EncodeGameDate(2026, 9, 13, 13 * 60) - 0.4 / 86400};
    EXPECT_EQ(ScheduleGameRow(state, game, TestLocale())[SchedTime], " 1:00 PM");
    game.Flags = GameFlagTimeTBA;  // flagged: TBA whatever the time
    EXPECT_EQ(ScheduleGameRow(state, game, TestLocale())[SchedTime], " TBA");
    // Day and month names come from the locale.
    const tScheduleRow german = ScheduleGameRow(state, game, QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(german[SchedDay], " So.");
    EXPECT_EQ(german[SchedDate], " Sept. 13");
    // Kick-off times never show seconds, also where the short format has them.
    game.Flags = 0;
    EXPECT_EQ(ScheduleGameRow(state, game, QLocale(QLocale::German, QLocale::Germany))[SchedTime], " 13:00");
    EXPECT_EQ(ScheduleGameRow(state, game, QLocale::c())[SchedTime], " 13:00");
}

TEST(ScheduleRows, ShippedScheduleConferencePlaceholdersAndNightGames)
{
    tProgramState state;
    LoadShippedState(state);
    tScheduleViewContent view = View(state, tScheduleItem::Complete);
    EXPECT_EQ(view.Caption, "GRX 2026-27 Schedule: Complete Schedule");
    const std::vector<std::string> rows = Joined(view.Rows);
    ASSERT_GE(rows.size(), 4u);
    EXPECT_EQ(rows[0], "|| Week  1|||");
    EXPECT_EQ(rows[1], " Jacksonville| at| Buffalo| Thu| Sep 10| 8:15 PM");
    // The playoff games are between the conference placeholders, keys 1 and 2.
    const auto wildCard = std::find(rows.begin(), rows.end(), "|| Wild Card Playoffs|||");
    ASSERT_NE(wildCard, rows.end());
    EXPECT_EQ(*(wildCard + 1), " Atlantic| at| Atlantic| Sat| Jan 16| 4:30 PM");
    EXPECT_EQ(rows.back(), " Pacific| at| Atlantic| Sun| Feb 14| 6:30 PM");
    // 32 teams; the placeholders are no team items.
    EXPECT_EQ(view.Items.size(), 8u + 32u);
    EXPECT_EQ(view.ItemKeys[8], 3);

    // One Sunday night game in each of weeks 1..17 (week 18's times are TBA);
    // the post-season's are not shown.
    view = View(state, tScheduleItem::Sunday);
    EXPECT_EQ(Joined(view.Rows).front(), " New York| at| San Francisco| Sun| Sep 13| 8:20 PM");
    EXPECT_EQ(view.Rows.size(), 1u + 17u);
    for (std::size_t r = 1; r < view.Rows.size(); ++r)
        EXPECT_NE(view.Rows[r][SchedTime].find("PM"), std::string::npos) << r;

    // A team plays or is open in each of the 18 weeks.
    view = View(state, TeamItem(0));
    EXPECT_EQ(view.Rows.size(), 1u + 18u);
}

}  // namespace
}  // namespace prognova

namespace prognova {
namespace {

using testing::FixtureLines;

// The first lines of lines, as many as expected holds.
std::vector<std::string> Head(const tReportLines& lines, std::size_t count)
{
    return std::vector<std::string>(lines.begin(),
                                    lines.begin() + static_cast<std::ptrdiff_t>(std::min(count, lines.size())));
}

TEST(SchedulePrintLines, ShippedScheduleFirstPageInOneTwoAndThreeColumns)
{
    tProgramState state;
    LoadShippedState(state);
    const tScheduleViewContent view = View(state, tScheduleItem::Complete);
    const std::int32_t weeks = state.WeekGameCounts.at(0);

    std::string title = state.Schedule->Title;
    tReportLines one;
    BuildOneColumnLines(view.Rows, 0, weeks, view.Items[0], title, one);
    std::vector<std::string> expected = FixtureLines("shipped_onecolumn.txt");
    EXPECT_EQ(Head(one, expected.size()), expected);
    EXPECT_EQ(title, "GRX 2026-27 Schedule");
    // The round headings follow the 18 weeks.
    EXPECT_NE(std::find(one.begin(), one.end(), "{$B}||| Wild Card Playoffs"), one.end());
    EXPECT_EQ(one.back(), " Sun| Feb 14| 6:30 PM| Pacific|at| Atlantic");

    tReportLines two;
    BuildMultiColumnLines(view.Rows, ScheduleTwoColumns, two);
    expected = FixtureLines("shipped_twocolumns.txt");
    EXPECT_EQ(Head(two, expected.size()), expected);

    tReportLines three;
    BuildMultiColumnLines(view.Rows, ScheduleThreeColumns, three);
    expected = FixtureLines("shipped_threecolumns.txt");
    EXPECT_EQ(Head(three, expected.size()), expected);
    // 18 weeks and 4 rounds: 22 blocks in 8 groups of three.
    EXPECT_EQ(std::count_if(three.begin(), three.end(), [](const std::string& l) { return l.rfind("{$B}", 0) == 0; }),
              8);
    EXPECT_NE(std::find(three.begin(), three.end(), "{$B}||| Week 16||||||| Week 17||||||| Week 18"), three.end());
    EXPECT_NE(std::find(three.begin(), three.end(),
                        "{$B}||| Wild Card Playoffs||||||| Division Playoffs||||||| Conference Championships"),
              three.end());
}

TEST(SchedulePrintLines, FilteredPrintTitleAndOpenDates)
{
    tProgramState state;
    LoadFixtureState(state);
    const tScheduleViewContent view = View(state, TeamItem(2));
    std::string title = state.Schedule->Title;
    tReportLines lines;
    BuildOneColumnLines(view.Rows, 10, state.WeekGameCounts[0], view.Items[10], title, lines);
    EXPECT_EQ(title, "Fixture League 2026: Cedar Falls");
    const tReportLines expected = {" Sun| Sep 13| 1:00 PM| Cedar Falls|at| Dunmore", "||| Open Date", "||| Open Date",
                                   "||| Open Date"};
    EXPECT_EQ(lines, expected);
    EXPECT_TRUE(ScheduleGridHasNoGames(View(state, tScheduleItem::Wednesday).Rows));
    EXPECT_FALSE(ScheduleGridHasNoGames(View(state, tScheduleItem::Thursday).Rows));
}

}  // namespace
}  // namespace prognova
