// The five views on the six-team fixture season: the exact text each copies
// to the clipboard (also after columns were moved), the team view's sort keys,
// averages and banding, the division view's headings and ranks, the spreads
// views' connectors and the "by" rule, and captions for current data and
// archives.
#include "viewsfixture.h"

#include "views/divisionrankform.h"
#include "views/rankrows.h"
#include "views/spreadrows.h"
#include "views/teamrankform.h"
#include "views/viewtables.h"

#include <QApplication>
#include <QHeaderView>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QTableView>
#include <QToolButton>

#include <gtest/gtest.h>

namespace prognova {
namespace {

using testing::CrLfLines;
using testing::LoadFixtureData;
using testing::LoadFixtureSeason;
using testing::tViewDesk;
using testing::ViewsFixture;

// Lines joined with CR LF, each ending in one; cells are given with '|'
// standing for a tab.
std::string Copied(std::initializer_list<std::string> lines)
{
    std::string text;
    for (std::string line : lines) {
        for (char& c : line)
            if (c == '|')
                c = '\t';
        text += line + "\r\n";
    }
    return text;
}

const std::string TeamHeader = " Rank| Team| Total| Off| Def| Pts+| Pts-| Avg+| Avg-|  %| W| L| T";

TEST(ViewsCopy, TeamRankingsAsDisplayedAndAfterMoves)
{
    tProgramState state;
    LoadFixtureSeason(state, KindMain);
    tViewDesk desk(state);
    TDisplayForm* view = desk.manager->CreateView(ViewTeamRank);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->ClipboardString(),
              Copied({"GRX Prognova", " Team Rankings  2026-27: Week 3  ", TeamHeader,
                      "  1| Aurora| 104.3| 103| 101|  81|  40| 27.0| 13.3| 1.000|  3|  0|  0",
                      "  2| Eastport| 102.1| 101| 101|  70|  45| 23.3| 15.0| 0.833|  2|  0|  1",
                      "  3| Fairview| 100.3| 102| 100|  55|  60| 18.3| 20.0| 0.333|  1|  2|  0",
                      "  4| Cedar Falls| 100.0| 101|  99|  60|  60| 20.0| 20.0| 0.500|  1|  1|  1",
                      "  5| Bayside|  97.6|  96| 100|  50|  66| 16.7| 22.0| 0.333|  1|  2|  0",
                      "  6| Dunmore|  95.7|  97|  99|  30|  75| 10.0| 25.0| 0.000|  0|  3|  0",
                      "|Averages| 100.0| 100| 100|  58|  58| 19.2| 19.2| 0.500|||"}));

    // Off to the front, then Pts+ to the end: every cell follows its header,
    // the averages row too, and a redraw keeps them there.
    view->MoveDisplayColumn(3, 0);
    view->MoveDisplayColumn(5, 12);
    desk.manager->RedrawChildren(false, false);
    EXPECT_EQ(view->ClipboardString(),
              Copied({"GRX Prognova", " Team Rankings  2026-27: Week 3  ",
                      " Off| Rank| Team| Total| Def| Pts-| Avg+| Avg-|  %| W| L| T| Pts+",
                      " 103|  1| Aurora| 104.3| 101|  40| 27.0| 13.3| 1.000|  3|  0|  0|  81",
                      " 101|  2| Eastport| 102.1| 101|  45| 23.3| 15.0| 0.833|  2|  0|  1|  70",
                      " 102|  3| Fairview| 100.3| 100|  60| 18.3| 20.0| 0.333|  1|  2|  0|  55",
                      " 101|  4| Cedar Falls| 100.0|  99|  60| 20.0| 20.0| 0.500|  1|  1|  1|  60",
                      "  96|  5| Bayside|  97.6| 100|  66| 16.7| 22.0| 0.333|  1|  2|  0|  50",
                      "  97|  6| Dunmore|  95.7|  99|  75| 10.0| 25.0| 0.000|  0|  3|  0|  30",
                      " 100||Averages| 100.0| 100|  58| 19.2| 19.2| 0.500||||  58"}));
}

TEST(ViewsCopy, DivisionStandingsAsDisplayedAndAfterMoves)
{
    tProgramState state;
    LoadFixtureSeason(state, KindMain);
    tViewDesk desk(state);
    TDisplayForm* view = desk.manager->CreateView(ViewDivisionRank);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(
        view->ClipboardString(),
        Copied({"GRX Prognova", " Division Rankings  2026-27: Week 3  ",
                " Rank| Team| Total| Off| Def| Pts+| Pts-| Avg+| Avg-|  *%| W| L| T", "|East Division|||||||||||",
                "  1| Aurora| 104.3| 103| 101|  81|  40| 27.0| 13.3| 1.000|  3|  0|  0",
                "  6| Dunmore|  95.7|  97|  99|  30|  75| 10.0| 25.0| 0.000|  0|  3|  0", "|West Division|||||||||||",
                "  4| Cedar Falls| 100.0| 101|  99|  60|  60| 20.0| 20.0| 0.500|  1|  1|  1",
                "  3| Fairview| 100.3| 102| 100|  55|  60| 18.3| 20.0| 0.333|  1|  2|  0",
                "|Harbour Division|||||||||||",
                "  2| Eastport| 102.1| 101| 101|  70|  45| 23.3| 15.0| 0.833|  2|  0|  1",
                "  5| Bayside|  97.6|  96| 100|  50|  66| 16.7| 22.0| 0.333|  1|  2|  0"}));

    // The Team column moved to the end: the division names go with it.
    view->MoveDisplayColumn(1, 12);
    desk.manager->RedrawChildren(false, false);
    const std::vector<std::string> lines = CrLfLines(view->ClipboardString());
    ASSERT_EQ(lines.size(), 12u);
    EXPECT_EQ(lines[2], " Rank\t Total\t Off\t Def\t Pts+\t Pts-\t Avg+\t Avg-\t  *%\t W\t L\t T\t Team");
    EXPECT_EQ(lines[3], "\t\t\t\t\t\t\t\t\t\t\t\tEast Division");
    EXPECT_EQ(lines[4], "  1\t 104.3\t 103\t 101\t  81\t  40\t 27.0\t 13.3\t 1.000\t  3\t  0\t  0\t Aurora");
}

TEST(ViewsCopy, SpreadsArchiveSpreadsAndScores)
{
    tProgramState state;
    LoadFixtureSeason(state, KindMain);
    tViewDesk desk(state);
    TDisplayForm* spreads = desk.manager->CreateView(ViewSpreads);
    ASSERT_NE(spreads, nullptr);
    const std::string spreadsText = Copied({"GRX Prognova", " Spreads  2026-27: Week 4  ", " Team 1|| Team 2|| Spread",
                                            " Eastport| over| Bayside| by|    7", " Cedar Falls| vs| Fairview|| Even",
                                            " Aurora| over| Dunmore| by|   10"});
    EXPECT_EQ(spreads->ClipboardString(), spreadsText);
    // These columns stay where they are.
    spreads->MoveDisplayColumn(0, 4);
    EXPECT_EQ(spreads->ClipboardString(), spreadsText);

    desk.manager->CloseAllViews(false);
    LoadFixtureData(state, ViewsFixture("WEEK-03.26"), KindArchive);
    TDisplayForm* archived = desk.manager->CreateView(ViewArchiveSpreads);
    TDisplayForm* scores = desk.manager->CreateView(ViewArchiveScores);
    ASSERT_NE(archived, nullptr);
    ASSERT_NE(scores, nullptr);
    EXPECT_EQ(archived->ClipboardString(),
              Copied({"GRX Prognova", " Spreads for  2026-27: Week 4  ", " Team 1|| Team 2|| Spread",
                      " Eastport| over| Bayside| by|    7", " Fairview| vs| Cedar Falls|| Even",
                      " Dunmore| over| Aurora| by|    3"}));
    const std::string scoresText =
        Copied({"GRX Prognova", " Scores for  2026-27: Week 3  : APPG = 17.8", " Team 1 || Team 2 |",
                " Aurora| 24| Dunmore| 10", " Bayside| 17| Eastport| 20", " Cedar Falls| 13| Fairview| 13"});
    EXPECT_EQ(scores->ClipboardString(), scoresText);
    scores->MoveDisplayColumn(2, 0);
    EXPECT_EQ(scores->ClipboardString(), scoresText);
}

// A view is as wide as its columns make it (frames, a scroll bar and ten
// pixels besides), and wider where its title bar needs more for the whole
// caption: the scores view's caption, with the week's average points, is
// longer than its grid.
TEST(ViewsSize, TheArchiveScoresViewIsWideEnoughForItsColumnsAndItsCaption)
{
    tProgramState state;
    LoadFixtureSeason(state, KindArchive);
    tViewDesk desk(state);
    TDisplayForm* scores = desk.manager->CreateView(ViewArchiveScores);
    ASSERT_NE(scores, nullptr);
    const QTableView* grid = scores->Grid();
    const int frame = scores->style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, scores);
    const int scrollBar = scores->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scores);
    EXPECT_GT(scores->fontMetrics().horizontalAdvance(scores->windowTitle()), grid->horizontalHeader()->length());
    EXPECT_GT(scores->width(),
              grid->horizontalHeader()->length() + 2 * frame + 2 * grid->frameWidth() + scrollBar + 10);
    // The title bar's label holds the whole caption, drawn bold as some styles do.
    QStyleOptionTitleBar option;
    option.initFrom(scores);
    option.rect =
        QRect(0, 0, scores->width(), scores->style()->pixelMetric(QStyle::PM_TitleBarHeight, &option, scores));
    option.subControls = QStyle::SC_All;
    option.titleBarFlags = scores->windowFlags();
    option.text = scores->windowTitle();
    const QRect label = scores->style()->subControlRect(QStyle::CC_TitleBar, &option, QStyle::SC_TitleBarLabel, scores);
    QFont bold = QApplication::font("QMdiSubWindowTitleBar");
    bold.setBold(true);
    EXPECT_GE(label.width(), QFontMetrics(bold).horizontalAdvance(scores->windowTitle()));
    EXPECT_LE(scores->geometry().right(), desk.area.viewport()->width());
}

TEST(ViewsCaption, CurrentDataAndArchives)
{
    tProgramState state;
    LoadFixtureSeason(state, KindMain);
    state.Rankings->WeekAvg = 21.25;
    struct tCase {
        std::int32_t week;
        TViewKind kind;
        const char* caption;
    };
    const tCase current[] = {
        {WeekNone, ViewTeamRank, " Current Team Rankings "},
        {WeekNone, ViewSpreads, " Current Spreads "},
        {4, ViewTeamRank, " Team Rankings  2026-27: Week 3  : APPG = 21.2"},
        {4, ViewDivisionRank, " Division Rankings  2026-27: Week 3  "},
        {4, ViewSpreads, " Spreads  2026-27: Week 4  "},
        // Week code 100 holds the last regular week's scores; its spreads are the first round's.
        {WeekPlayoffBase, ViewTeamRank, " Team Rankings  2026-27: Week 18  : APPG = 21.2"},
        {WeekPlayoffBase, ViewSpreads, " Spreads  2026-27: Final  "},
        {101, ViewDivisionRank, " Division Rankings  2026-27: Final  "},
    };
    for (const tCase& c : current) {
        state.Quick.WeekNumber = c.week;
        EXPECT_EQ(ViewCaption(state, c.kind), c.caption) << c.week << " kind " << c.kind;
    }

    LoadFixtureData(state, ViewsFixture("WEEK-03.26"), KindArchive);
    const std::pair<TViewKind, const char*> archive51[] = {
        {ViewTeamRank, " Team Rankings  2026-27: Week 3  "},
        {ViewArchiveSpreads, " Spreads for  2026-27: Week 4  "},
        {ViewArchiveScores, " Scores for  2026-27: Week 3  : APPG = 17.8"},
    };
    for (const auto& [kind, caption] : archive51)
        EXPECT_EQ(ViewCaption(state, kind), caption) << "5.1 kind " << kind;

    state.Rankings->Version = 50.0;
    const std::pair<TViewKind, const char*> archive50[] = {
        {ViewTeamRank, " Team Rankings for WEEK-03.26"},
        {ViewDivisionRank, " Division Rankings for WEEK-03.26"},
        {ViewCategoryRank, " Category Rankings for WEEK-03.26"},
        {ViewArchiveSpreads, " Spreads for week after WEEK-03.26"},
        {ViewArchiveScores, " Scores for WEEK-03.26: APPG = 17.8"},
    };
    for (const auto& [kind, caption] : archive50)
        EXPECT_EQ(ViewCaption(state, kind), caption) << "5.0 kind " << kind;

    // An archive without spreads or scores says so in front.
    state.Rankings->NumArchiveSpreads = 0;
    state.Rankings->NumArchiveScores = 0;
    state.Rankings->StoredAvg = 0.0;
    EXPECT_EQ(ViewCaption(state, ViewArchiveSpreads), " No Spreads for week after WEEK-03.26");
    EXPECT_EQ(ViewCaption(state, ViewArchiveScores), " No Scores for WEEK-03.26");
}

TEST(ViewsTeam, EverySortKeyHighlightsItsColumnAndOrdersTheRows)
{
    tProgramState state;
    LoadFixtureSeason(state, KindMain);
    tViewDesk desk(state);
    auto* view = static_cast<TTeamRankForm*>(desk.manager->CreateView(ViewTeamRank));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->SortButtonDown(), SortTotal);
    // The second team differs by key where the fixture allows.
    const std::pair<SortKey, const char*> secondTeam[] = {
        {SortTotal, " Eastport"},  {SortOff, " Fairview"},        {SortDef, " Eastport"},
        {SortPtsFor, " Eastport"}, {SortPtsAgainst, " Eastport"}, {SortWinPct, " Eastport"},
        {SortAvgFor, " Eastport"}, {SortAvgAgainst, " Eastport"},
    };
    int changes = 0;
    QObject::connect(desk.manager.get(), &tViewManager::SortCategoryChanged, [&changes](SortKey) { ++changes; });
    for (const auto& [key, second] : secondTeam) {
        desk.manager->ResortRankings(key);
        EXPECT_EQ(state.SortCategory, key);
        EXPECT_EQ(view->SortButtonDown(), key);
        for (int column = 0; column < 13; ++column)
            EXPECT_EQ(view->CellLook(0, column).Highlighted, column == SortKeyColumn[static_cast<std::size_t>(key)])
                << "key " << key << " column " << column;
        EXPECT_EQ(view->Rows()[0].Cells[1], " Aurora") << key;
        EXPECT_EQ(view->Rows()[1].Cells[1], second) << key;
    }
    EXPECT_EQ(changes, 7);  // the first key was already in force
    // The key in force again changes nothing.
    desk.manager->ResortRankings(SortAvgAgainst);
    EXPECT_EQ(changes, 7);
    EXPECT_EQ(state.PrevSortCategory, SortAvgAgainst);

    // A sort button sets the key for the program.
    view->SortButton(SortDef)->click();
    EXPECT_EQ(state.SortCategory, SortDef);
    EXPECT_EQ(view->CellLook(0, 4).Highlighted, true);
}

TEST(ViewsTeam, AveragesAndBanding)
{
    tProgramState state;
    LoadFixtureSeason(state, KindMain);
    const tViewRows rows = BuildTeamRankRows(state);
    ASSERT_EQ(rows.size(), 7u);
    EXPECT_EQ(rows[6].Kind, tRowKind::Averages);
    EXPECT_EQ(rows[6].Cells[0], "");
    EXPECT_EQ(rows[6].Cells[5], rows[6].Cells[6]);
    EXPECT_EQ(rows[6].Cells[7], rows[6].Cells[8]);

    // Every fifth team row is banded while row highlighting is on; the
    // averages row never, even on a multiple of five.
    for (int row = 1; row <= 35; ++row) {
        EXPECT_EQ(TeamRankHighlighted(state, row, 1, tRowKind::Team), row % 5 == 0) << row;
        EXPECT_FALSE(TeamRankHighlighted(state, row, 1, tRowKind::Averages)) << row;
    }
    state.Prefs.GridHighlight = false;
    EXPECT_FALSE(TeamRankHighlighted(state, 5, 1, tRowKind::Team));

    // No games yet anywhere: the win fraction of the averages is "0.000".
    for (tTeamsRec& team : state.Rankings->Teams)
        team.Wins = team.Losses = team.Ties = 0;
    EXPECT_EQ(BuildTeamRankRows(state)[6].Cells[9], "0.000");
}

TEST(ViewsDivision, HeadingsRanksAndHighlights)
{
    tProgramState state;
    LoadFixtureSeason(state, KindMain);
    state.SortCategory = SortOff;
    const tViewRows rows = BuildDivisionRankRows(state);
    ASSERT_EQ(rows.size(), 9u);  // three divisions and six teams
    std::vector<std::string> headings;
    std::vector<std::string> ranks;
    for (const tViewRow& row : rows) {
        if (row.Kind == tRowKind::Heading)
            headings.push_back(row.Cells[1]);
        else
            ranks.push_back(row.Cells[0] + row.Cells[1]);
    }
    EXPECT_EQ(headings, (std::vector<std::string>{"East Division", "West Division", "Harbour Division"}));
    // Within a division by win fraction; the Rank cell is the place under the sort key (Off).
    EXPECT_EQ(ranks, (std::vector<std::string>{"  1 Aurora", "  5 Dunmore", "  4 Cedar Falls", "  2 Fairview",
                                               "  3 Eastport", "  6 Bayside"}));
    // The places are written back, and so is the division order.
    EXPECT_EQ(state.Rankings->Teams[6].Rank, 2);
    EXPECT_EQ(state.Rankings->DivisionOrder, (tNumOfTeamsIntArray{0, 1, 4, 3, 6, 5, 2}));

    // The win fraction header always, the sort key's header, heading rows while highlighting.
    for (int column = 0; column < 13; ++column)
        EXPECT_EQ(DivisionRankHighlighted(state, 0, column, tRowKind::Team), column == 9 || column == 3) << column;
    EXPECT_TRUE(DivisionRankHighlighted(state, 1, 5, tRowKind::Heading));
    EXPECT_FALSE(DivisionRankHighlighted(state, 2, 5, tRowKind::Team));
    state.Prefs.GridHighlight = false;
    EXPECT_FALSE(DivisionRankHighlighted(state, 1, 5, tRowKind::Heading));
    EXPECT_TRUE(DivisionRankHighlighted(state, 0, 9, tRowKind::Team));
}

TEST(ViewsSpreads, ConnectorsAndTheByRule)
{
    tProgramState state;
    LoadFixtureSeason(state, KindMain);
    struct tCase {
        double spread;
        const char* connector;
        const char* by;
        const char* shown;
    };
    const tCase cases[] = {
        {7.0, " over", " by", "    7"}, {0.0, " vs", "", " Even"},        {2.5, " over", " by", "    2"},
        {3.5, " over", " by", "    4"}, {12.49, " over", " by", "   12"}, {0.4, " over", " by", "    0"},
    };
    for (const tCase& c : cases) {
        const tViewRow row = SpreadRow(state, 1, 2, c.spread);
        EXPECT_EQ(row.Cells, (std::vector<std::string>{" Aurora", c.connector, " Bayside", c.by, c.shown})) << c.spread;
    }
}

TEST(ViewsData, TeamNumbersAreCheckedBeforeUse)
{
    tProgramState state;
    LoadFixtureSeason(state, KindArchive);
    state.Rankings->ArchiveScores[1].Team2 = 7;  // one past the six teams
    EXPECT_THROW(BuildArchiveScoresRows(state), tViewDataError);
    state.Rankings->ArchiveSpreads[0].Team1 = 0;
    EXPECT_THROW(BuildArchiveSpreadsRows(state), tViewDataError);
    state.Rankings->NumArchiveSpreads = 9;  // more than are held
    EXPECT_THROW(BuildArchiveSpreadsRows(state), tViewDataError);

    state.Quick.NumSpreads = 1;
    state.Quick.Spreads = {0.0, 3.0};
    state.Quick.SpreadTeams = {0, 2, 99};
    EXPECT_THROW(BuildSpreadsRows(state), tViewDataError);
    state.Quick.NumSpreads = 2;  // a pair beyond the lists
    EXPECT_THROW(BuildSpreadsRows(state), tViewDataError);

    state.Rankings->Order[3] = 12;
    EXPECT_THROW(BuildTeamRankRows(state), tViewDataError);
    EXPECT_THROW(BuildDivisionRankRows(state), tViewDataError);

    // Such data opens no view, and the view is not counted open.
    tViewDesk desk(state);
    for (TViewKind kind : {ViewTeamRank, ViewDivisionRank, ViewSpreads, ViewArchiveSpreads, ViewArchiveScores}) {
        EXPECT_EQ(desk.manager->CreateView(kind), nullptr) << kind;
        EXPECT_FALSE(state.ViewOpen[static_cast<std::size_t>(kind)]) << kind;
    }
    EXPECT_TRUE(desk.area.subWindowList().isEmpty());
}

}  // namespace
}  // namespace prognova
