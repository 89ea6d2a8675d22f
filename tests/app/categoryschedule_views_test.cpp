// The category rankings and schedule view windows: what they show and copy,
// picking teams with the mouse and keys, the informal forecast list, the name
// length, the schedule's filters and window height, a schedule view without
// season data, a failed opening, and the columns-per-page dialog.
#include "categoryschedule_fixture.h"
#include "mainform.h"
#include "messagerecorder.h"
#include "programrun.h"
#include "qlocalescope.h"
#include "testdialogs.h"
#include "testfolders.h"
#include "views/categoryview.h"
#include "views/categoryviewrows.h"
#include "views/scheduleview.h"
#include "views/sixweeksdlg.h"
#include "views/viewmodel.h"
#include "views/viewtables.h"
#include "viewsfixture.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace prognova {
namespace {

using testing::CrLfLines;
using testing::FixtureLines;
using testing::LoadFixtureState;
using testing::LoadShippedState;
using testing::tTestDialogs;
using testing::tViewDesk;

// The views format days, months and times in the en_US locale.
class CategoryScheduleViews : public ::testing::Test {
    // Held as a member, so it exists for the whole of each test: every view built here formats
    // days, months and times in the en_US locale that the expected strings use.
    testing::tQLocaleScope locale_{testing::TestLocale()};
};

// Reads the system clipboard as UTF-8 text, so it can be split by CrLfLines and compared with the
// lines the copy commands write.
std::string ClipboardText()
{
    return QGuiApplication::clipboard()->text().toStdString();
}

// Clicks the cell of data row `row` (1-based) in logical column L.
void ClickCell(TDisplayForm& form, int row, int logicalColumn)
{
    QTableView* grid = form.Grid();
    // The model holds only data rows, so data row 1 is model row 0. visualRect gives viewport
    // coordinates, so the click goes to the viewport at the cell's centre.
    const QRect rect = grid->visualRect(form.Model().index(row - 1, logicalColumn));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
}

// Makes the cell current without any mouse event, so the key press that follows (Return or Space)
// acts on that cell.
void GoToCell(TDisplayForm& form, int row, int logicalColumn)
{
    form.Grid()->setCurrentIndex(form.Model().index(row - 1, logicalColumn));
}

// ---- category view ----

TEST_F(CategoryScheduleViews, CategoryViewClipboardPicksAndForecastTexts)
{
    tProgramState state;
    LoadFixtureState(state);
    state.Prefs.CatToolbar = true;
    tViewDesk desk(state);
    // CreateView gives the new subwindow, or null when the view cannot open. qobject_cast also
    // yields null if the window is not a category form, so the ASSERT covers both cases.
    auto* form = qobject_cast<TCategoryRankForm*>(desk.manager->CreateView(ViewCategoryRank));
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(state.ViewOpen[ViewCategoryRank]);

    // The copy holds the program name, the caption, the tab-separated header, then one line per
    // rank. Each category column is in its own order: row 3 has Fairview under Total but Eastport
    // under Off.
    const std::vector<std::string> grid = {
        "GRX Prognova",
        " Category Rankings  2026-27: Week 3  ",
        " Rank\t Total\t Off\t Def\t Pts+\t Pts-\t Avg+\t Avg-\t  %",
        "  1\t 104.3  Aurora  \t 103  Aurora  \t 101  Aurora  \t  81  Aurora  \t  40  Aurora  \t 27.0  Aurora  \t "
        "13.3  Aurora  \t 1.000  Aurora  ",
        "  2\t 102.1  Eastport  \t 102  Fairview  \t 101  Eastport  \t  70  Eastport  \t  45  Eastport  \t 23.3  "
        "Eastport  \t 15.0  Eastport  \t 0.833  Eastport  ",
        "  3\t 100.3  Fairview  \t 101  Eastport  \t 100  Fairview  \t  60  Cedar Falls  \t  60  Cedar Falls  \t "
        "20.0  Cedar Falls  \t 20.0  Cedar Falls  \t 0.500  Cedar Falls  ",
        "  4\t 100.0  Cedar Falls  \t 101  Cedar Falls  \t 100  Bayside  \t  55  Fairview  \t  60  Fairview  \t 18.3  "
        "Fairview  \t 20.0  Fairview  \t 0.333  Fairview  ",
        "  5\t  97.6  Bayside  \t  97  Dunmore  \t  99  Cedar Falls  \t  50  Bayside  \t  66  Bayside  \t 16.7  "
        "Bayside  \t 22.0  Bayside  \t 0.333  Bayside  ",
        "  6\t  95.7  Dunmore  \t  96  Bayside  \t  99  Dunmore  \t  30  Dunmore  \t  75  Dunmore  \t 10.0  Dunmore  "
        "\t "
        "25.0  Dunmore  \t 0.000  Dunmore  ",
    };
    EXPECT_EQ(CrLfLines(form->ClipboardString()), grid);

    // First opening: teams 1 and 2, red and blue wherever they stand.
    EXPECT_EQ(form->HighlightLabel->text(), QStringLiteral("Aurora at Bayside"));
    // Row 0 is the header, so data row r is rank r. Aurora (team 1, visitor) is rank 1 in Total
    // and gets red with white text. Bayside (team 2, home) is rank 5 in Total and rank 6 in Off,
    // and gets blue in both cells.
    EXPECT_EQ(form->CellLook(1, 1).Background, QColor(255, 0, 0));  // Aurora, Total
    EXPECT_EQ(form->CellLook(1, 1).Text, QColor(Qt::white));
    EXPECT_EQ(form->CellLook(5, 1).Background, QColor(0, 0, 255));  // Bayside, Total
    EXPECT_EQ(form->CellLook(6, 2).Background, QColor(0, 0, 255));  // Bayside, Off
    EXPECT_FALSE(form->CellLook(1, 0).Highlighted);                 // the Rank column
    EXPECT_FALSE(form->CellLook(0, 1).Highlighted);                 // the header row

    // Forecasts from the popup menu, newest first.
    form->DisplayPopupInformalForecastHTA->trigger();
    form->DisplayPopupInformalForecastNoHTA->trigger();
    // A click picks the visitor slot, Enter the home slot and forecasts with HTA.
    ClickCell(*form, 4, 1);  // Cedar Falls
    EXPECT_EQ(form->HighlightLabel->text(), QStringLiteral("Cedar Falls at Bayside"));
    // Data row 2 under Total is Eastport. Return then fills the home slot, which replaces Bayside.
    GoToCell(*form, 2, 1);  // Eastport
    QTest::keyClick(form->Grid(), Qt::Key_Return);
    EXPECT_EQ(form->HighlightLabel->text(), QStringLiteral("Cedar Falls at Eastport"));
    // The forecast made by Return goes to index 0, the top of the list, and is the current entry.
    EXPECT_EQ(form->InstantSpreadsCB->currentIndex(), 0);

    // Alt+I pops up the list's menu while the toolbar is shown.
    desk.area.show();
    desk.area.activateWindow();
    QApplication::setActiveWindow(&desk.area);
    desk.area.setActiveSubWindow(form);
    form->Grid()->setFocus();
    QTest::keyClick(form->Grid(), Qt::Key_I, Qt::AltModifier);
    EXPECT_TRUE(form->InstantForecastPopupMenu->isVisible());
    form->InstantForecastPopupMenu->close();

    // The copy keeps the list order, newest first: Return's HTA forecast for Cedar Falls at
    // Eastport, then the two popup-menu forecasts for Aurora at Bayside.
    form->InstantCopyClick();
    EXPECT_EQ(CrLfLines(ClipboardText()), (std::vector<std::string>{
                                              "GRX Prognova",
                                              "Informal Forecasts",
                                              "Eastport (w/ HTA) over Cedar Falls by  2",
                                              "Aurora over Bayside by  1 (no HTA)",
                                              "Bayside (w/ HTA) over Aurora by  1",
                                          }));
    // The picks outlive the window.
    form->close();
    // Events are processed so that the close has taken effect before ViewOpen is read.
    QApplication::processEvents();
    EXPECT_FALSE(state.ViewOpen[ViewCategoryRank]);
    // Picks are stored in the program state, not in the form: 3 is Cedar Falls and 5 is Eastport,
    // the teams picked above.
    EXPECT_EQ(state.PickedTeams[1], 3);
    EXPECT_EQ(state.PickedTeams[2], 5);
}

TEST_F(CategoryScheduleViews, CategoryViewPicksOnlyFromCategoryCells)
{
    tProgramState state;
    LoadFixtureState(state);
    tViewDesk desk(state);
    auto* form = qobject_cast<TCategoryRankForm*>(desk.manager->CreateView(ViewCategoryRank));
    ASSERT_NE(form, nullptr);

    // Cells in the Rank column name no team, so neither a click nor Return there picks a team.
    // Return there also adds no forecast to the list.
    ClickCell(*form, 3, 0);  // the Rank column
    GoToCell(*form, 3, 0);
    QTest::keyClick(form->Grid(), Qt::Key_Return);
    EXPECT_EQ(form->InstantSpreadsCB->count(), 0);
    // Clicking a team already in a slot leaves both slots and the label unchanged, whichever
    // category column the click lands in.
    ClickCell(*form, 1, 2);  // Aurora, already picked
    EXPECT_EQ(form->HighlightLabel->text(), QStringLiteral("Aurora at Bayside"));

    // Space picks without forecasting; a double click forecasts.
    GoToCell(*form, 3, 5);  // Pts-: Cedar Falls
    QTest::keyClick(form->Grid(), Qt::Key_Space);
    EXPECT_EQ(form->HighlightLabel->text(), QStringLiteral("Cedar Falls at Bayside"));
    EXPECT_EQ(form->InstantSpreadsCB->count(), 0);
    // Model row 5 is data row 6, so this cell under Pts- is Dunmore. The single click fills the
    // home slot. The double click on the same cell then adds one forecast, even though Dunmore is
    // already picked.
    const QRect rect = form->Grid()->visualRect(form->Model().index(5, 5));  // Dunmore
    QTest::mouseClick(form->Grid()->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
    QTest::mouseDClick(form->Grid()->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
    EXPECT_EQ(form->HighlightLabel->text(), QStringLiteral("Cedar Falls at Dunmore"));
    EXPECT_EQ(form->InstantSpreadsCB->count(), 1);

    // The list's menu follows its texts; deleting the only text empties it.
    form->InstantForecastPopupMenuPopup();
    EXPECT_TRUE(form->InstantCopy->isEnabled());
    form->InstantDeleteClick();
    EXPECT_EQ(form->InstantSpreadsCB->count(), 0);
    // After the only text is deleted, opening the menu again disables every list action.
    form->InstantForecastPopupMenuPopup();
    EXPECT_FALSE(form->InstantCopy->isEnabled());
    EXPECT_FALSE(form->InstantDelete->isEnabled());
    EXPECT_FALSE(form->InstantClear->isEnabled());
    EXPECT_FALSE(form->InstantPrint->isEnabled());  // printing waits for the report window

    // With the toolbar hidden, Alt+I has no effect.
    EXPECT_FALSE(form->TheToolbar->isVisible());
    desk.area.show();
    desk.area.setActiveSubWindow(form);
    QTest::keyClick(form->Grid(), Qt::Key_I, Qt::AltModifier);
    EXPECT_FALSE(form->InstantForecastPopupMenu->isVisible());
    EXPECT_FALSE(form->PopupInstantMenu());
}

TEST_F(CategoryScheduleViews, CategoryViewNameLengthWidensOnlyTheCategoryColumns)
{
    tProgramState state;
    LoadFixtureState(state);
    state.Prefs.CatToolbar = true;
    // Row 6 of the city list is Fairview, the sixth team. At 16 characters, the new name is longer
    // than the starting name length of 13.
    state.NamesLists[CityNameList][6] = "Fairview Heights";  // longer than 13 characters
    tViewDesk desk(state);
    auto* form = qobject_cast<TCategoryRankForm*>(desk.manager->CreateView(ViewCategoryRank));
    ASSERT_NE(form, nullptr);
    // The spin box starts at 13. The read-only edit next to it shows the length and cannot be
    // typed into.
    EXPECT_EQ(form->NameLengthSpin->value(), 13);
    ASSERT_NE(form->NameLengthEdit, nullptr);
    EXPECT_TRUE(form->NameLengthEdit->isReadOnly());

    // Section widths are recorded at length 13. The Rank column must keep its width while the
    // Total column shrinks and grows with the name length.
    QHeaderView* header = form->Grid()->horizontalHeader();
    const int rank = header->sectionSize(0);
    const int total = header->sectionSize(1);
    form->NameLengthSpin->setValue(3);
    EXPECT_EQ(state.NamesLength, 3);
    EXPECT_LT(header->sectionSize(1), total);
    EXPECT_EQ(header->sectionSize(0), rank);
    // Model row 3 is data row 4, Cedar Falls under Total. Only the name is cut to three
    // characters; the number and the padding stay.
    EXPECT_EQ(form->Model().Rows()[3].Cells[1], " 100.0  Ced  ");
    form->NameLengthSpin->setValue(20);
    EXPECT_GT(header->sectionSize(1), total);
    EXPECT_EQ(header->sectionSize(0), rank);
    // QSpinBox clamps a value above its maximum, so 25 becomes 20, and the state follows the
    // control.
    form->NameLengthSpin->setValue(25);  // the control stops at 20
    EXPECT_EQ(state.NamesLength, 20);
}

TEST_F(CategoryScheduleViews, CategoryViewResetsPicksOutOfRangeAndNeedsData)
{
    tProgramState state;
    LoadFixtureState(state);
    // Team 29 does not exist in the six-team fixture league, so opening the view resets the picks
    // to teams 1 and 2.
    state.PickedTeams = {0, 4, 29};  // picked in a 32-team season before this load
    state.LastPickSlot = 1;
    tViewDesk desk(state);
    auto* form = qobject_cast<TCategoryRankForm*>(desk.manager->CreateView(ViewCategoryRank));
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->HighlightLabel->text(), QStringLiteral("Aurora at Bayside"));
    // DoForecast(false) adds the forecast without home advantage for the reset picks, Aurora at
    // Bayside. It is the only text in the list.
    form->DoForecast(false);
    EXPECT_EQ(form->ForecastTexts(), std::vector<std::string>{"Aurora over Bayside by  1 (no HTA)"});
    form->close();
    QApplication::processEvents();

    // No data: the view does not open.
    state.Rankings.reset();
    EXPECT_EQ(desk.manager->CreateView(ViewCategoryRank), nullptr);
    EXPECT_FALSE(state.ViewOpen[ViewCategoryRank]);
}

TEST_F(CategoryScheduleViews, CategoryViewOnTheShippedSeason)
{
    tProgramState state;
    // Two weeks are entered on the starter file, so the shipped season has rankings to show.
    LoadShippedState(state, 2);
    tViewDesk desk(state);
    auto* form = qobject_cast<TCategoryRankForm*>(desk.manager->CreateView(ViewCategoryRank));
    ASSERT_NE(form, nullptr);
    const std::vector<std::string> lines = CrLfLines(form->ClipboardString());
    // Three lines (program name, caption, header) come before one line for each of the 32 teams.
    // So lines[3] is rank 1 and lines[34] is rank 32.
    ASSERT_EQ(lines.size(), 3u + 32u);
    EXPECT_EQ(lines[3],
              "  1\t 118.4  Indianapolis  \t 131  Nashville  \t 133  New Orleans  \t  67  Tampa Bay  \t  "
              "26  New Orleans  \t 33.5  Tampa Bay  \t 13.0  New Orleans  \t 1.000  New Orleans  ");
    EXPECT_EQ(lines[34],
              " 32\t  78.4  Detroit  \t  69  Green Bay  \t  74  Detroit  \t  28  Green Bay  \t  60  "
              "Detroit  \t 14.0  Green Bay  \t 30.0  Detroit  \t 0.000  Detroit  ");
    // Teams 1 and 2 of the shipped league: Boston (97.1) at Brooklyn (111.0).
    EXPECT_EQ(form->HighlightLabel->text(), QStringLiteral("Boston at Brooklyn"));
    // The HTA forecast is made first and the no-HTA one second. Newest first, the copy lists the
    // no-HTA text on top.
    form->DoForecast(true);
    form->DoForecast(false);
    form->InstantCopyClick();
    EXPECT_EQ(CrLfLines(ClipboardText()),
              (std::vector<std::string>{"GRX Prognova", "Informal Forecasts", "Brooklyn over Boston by  3 (no HTA)",
                                        "Brooklyn (w/ HTA) over Boston by  4"}));
}

// ---- schedule view ----

TEST_F(CategoryScheduleViews, ScheduleViewFixtureClipboardForEveryFilter)
{
    tProgramState state;
    LoadFixtureState(state);
    // The schedule toolbar carries the filter combo box, ScheduleTypeCB, that the cases below
    // drive.
    state.Prefs.SchedToolbar = true;
    tViewDesk desk(state);
    auto* form = qobject_cast<TScheduleForm*>(desk.manager->CreateView(ViewSchedule));
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(state.ViewOpen[ViewSchedule]);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Fixture League 2026: Complete Schedule"));
    // The second header cell is empty because it sits over the "at" column. Week and round
    // headings sit in the third cell, under Team 2.
    const std::string header = " Team 1\t\t Team 2\t Day\t Date\t Time";
    EXPECT_EQ(CrLfLines(form->ClipboardString()), (std::vector<std::string>{
                                                      "GRX Prognova",
                                                      "Fixture League 2026: Complete Schedule",
                                                      header,
                                                      "\t\t Week  1\t\t\t",
                                                      " Aurora\t at\t Bayside\t Thu\t Sep 10\t 8:15 PM",
                                                      " Cedar Falls\t at\t Dunmore\t Sun\t Sep 13\t 1:00 PM",
                                                      " Eastport\t at\t Fairview\t Sun\t Sep 13\t 6:00 PM",
                                                      "\t\t Week  2\t\t\t",  // a week with no games
                                                      "\t\t Week  3\t\t\t",
                                                      " Bayside\t at\t Aurora\t Sun\t Sep 27\t 6:00 PM",
                                                      " Fairview\t at\t Eastport\t Mon\t Sep 28\t TBA",
                                                      "\t\t Week  4\t\t\t",
                                                      " Dunmore\t at\t Aurora\t Mon\t Oct 5\t 8:30 PM",
                                                      " Eastport\t at\t Bayside\t Tue\t Oct 6\t 11:45 AM",
                                                      "\t\t Final\t\t\t",
                                                      " Unknown\t at\t Unknown\t Sun\t Jan 17\t 4:30 PM",
                                                      " Cedar Falls\t at\t Fairview\t Sun\t Jan 24\t 12:00 PM",
                                                  }));

    struct tCase {
        tScheduleItem choice;
        std::vector<std::string> rows;
    };
    const tCase cases[] = {
        {tScheduleItem::Thursday, {" Aurora\t at\t Bayside\t Thu\t Sep 10\t 8:15 PM"}},
        {tScheduleItem::Sunday,
         {" Eastport\t at\t Fairview\t Sun\t Sep 13\t 6:00 PM", " Bayside\t at\t Aurora\t Sun\t Sep 27\t 6:00 PM"}},
        {tScheduleItem::Monday, {" Dunmore\t at\t Aurora\t Mon\t Oct 5\t 8:30 PM"}},
        {TeamItem(0),
         {" Aurora\t at\t Bayside\t Thu\t Sep 10\t 8:15 PM", " Open Date\t\t\t\t\t",
          " Bayside\t at\t Aurora\t Sun\t Sep 27\t 6:00 PM", " Dunmore\t at\t Aurora\t Mon\t Oct 5\t 8:30 PM"}},
        {tScheduleItem::Friday, {" No Games\t\t\t\t\t"}},
    };
    for (const tCase& c : cases) {
        const int place = static_cast<int>(c.choice);
        // Sets the combo box's place and runs its change handler. The handler stores the choice in
        // state.ScheduleChoice and rebuilds the rows. The caption's filter name is read back from
        // the combo box text at the same place, e.g. place 8 gives Aurora.
        form->ScheduleTypeCB->setCurrentIndex(place);
        form->ScheduleTypeCBChange(place);
        EXPECT_EQ(state.ScheduleChoice, c.choice);
        std::vector<std::string> expected = {
            "GRX Prognova", "Fixture League 2026: " + form->ScheduleTypeCB->itemText(place).toStdString(), header};
        expected.insert(expected.end(), c.rows.begin(), c.rows.end());
        EXPECT_EQ(CrLfLines(form->ClipboardString()), expected) << place;
    }

    // With row highlighting the headings are banded, game and open-date rows not.
    form->ScheduleTypeCBChange(0);
    state.Prefs.GridHighlight = true;
    EXPECT_TRUE(form->CellLook(1, 3).Highlighted);
    EXPECT_FALSE(form->CellLook(2, 3).Highlighted);
    state.Prefs.GridHighlight = false;
    EXPECT_FALSE(form->CellLook(1, 3).Highlighted);
}

TEST_F(CategoryScheduleViews, ScheduleViewShippedFiltersWithoutSeasonData)
{
    tProgramState state;
    LoadShippedState(state);
    // Only Schedule and WeekGameCounts are used to build the schedule view.
    state.Rankings.reset();  // the schedule view needs no season data
    tViewDesk desk(state);
    auto* form = qobject_cast<TScheduleForm*>(desk.manager->CreateView(ViewSchedule));
    ASSERT_NE(form, nullptr);
    std::vector<std::string> complete = CrLfLines(form->ClipboardString());
    ASSERT_GT(complete.size(), 5u);
    EXPECT_EQ(std::vector<std::string>(complete.begin(), complete.begin() + 5),
              (std::vector<std::string>{"GRX Prognova", "GRX 2026-27 Schedule: Complete Schedule",
                                        " Team 1\t\t Team 2\t Day\t Date\t Time", "\t\t Week  1\t\t\t",
                                        " Jacksonville\t at\t Buffalo\t Thu\t Sep 10\t 8:15 PM"}));
    EXPECT_EQ(complete.back(), " Pacific\t at\t Atlantic\t Sun\t Feb 14\t 6:30 PM");

    // Places in the filter list: 1 Sunday night, 2 Monday night, 5 Thursday, and 8 the first team,
    // Boston.
    const struct {
        int choice;
        const char* file;
    } cases[] = {{5, "shipped_thursday.txt"},
                 {1, "shipped_sundaynight.txt"},
                 {2, "shipped_mondaynight.txt"},
                 {8, "shipped_boston.txt"}};
    for (const auto& c : cases) {
        form->ScheduleTypeCBChange(c.choice);
        EXPECT_EQ(CrLfLines(form->ClipboardString()), FixtureLines(c.file)) << c.file;
    }
    // The filter is kept when the view is opened again.
    form->close();
    QApplication::processEvents();
    EXPECT_FALSE(state.ViewOpen[ViewSchedule]);
    // The choice made above stays in state.ScheduleChoice after the close, so the reopened view
    // starts on Boston and titles itself with that name.
    form = qobject_cast<TScheduleForm*>(desk.manager->CreateView(ViewSchedule));
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("GRX 2026-27 Schedule: Boston"));
    EXPECT_EQ(form->ScheduleTypeCB->currentIndex(), 8);
}

TEST_F(CategoryScheduleViews, ScheduleViewFitsItsHeightToTheFilter)
{
    tProgramState state;
    LoadShippedState(state);
    tViewDesk desk(state);
    auto* form = qobject_cast<TScheduleForm*>(desk.manager->CreateView(ViewSchedule));
    ASSERT_NE(form, nullptr);
    // At opening, the whole schedule fills the window to the bottom of the MDI area's viewport at
    // most.
    const int full = form->height();
    EXPECT_LE(form->y() + full, desk.area.viewport()->height());
    form->ScheduleTypeCBChange(3);  // Tuesday: no games, one row
    const int small = form->height();
    EXPECT_LT(small, full);
    // The Thursday filter has more rows than the single No Games row, so the window grows again.
    form->ScheduleTypeCBChange(5);  // Thursday: 19 rows, more than one row needs
    EXPECT_GT(form->height(), small);
    form->ScheduleTypeCBChange(0);  // back to the whole schedule: as tall as the area allows
    EXPECT_LE(form->y() + form->height(), desk.area.viewport()->height());
    // Going back to the complete schedule gives at most the area's height and at least one pixel
    // less than the first height.
    EXPECT_GE(form->height(), full - 1);
}

TEST_F(CategoryScheduleViews, ScheduleViewThatCannotOpenSaysSoAndOpensNothing)
{
    tProgramState state;
    LoadFixtureState(state);
    state.Schedule.reset();
    tViewDesk desk(state);
    tRecordedMessages rec;
    // Without a schedule, CreateView gives null and reports ErrOpenView once. It also sets no
    // ViewOpen flag and adds no subwindow.
    EXPECT_EQ(desk.manager->CreateView(ViewSchedule), nullptr);
    EXPECT_EQ(rec.ErrorNumbers(), std::vector<int>{ErrOpenView});
    EXPECT_FALSE(state.ViewOpen[ViewSchedule]);
    EXPECT_TRUE(desk.area.subWindowList().isEmpty());
}

// ---- printing the schedule ----

TEST_F(CategoryScheduleViews, ColumnsPerPageDialog)
{
    tTestDialogs dialogs;
    // ExpectExec handles the next dialog run with object name SixWeeksDlg: the lambda sets the
    // radio buttons and presses OK or Cancel, as a user would.
    dialogs.ExpectExec("SixWeeksDlg", [](QDialog& d) {
        auto& dialog = static_cast<TSixWeeksDlg&>(d);
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral(" Preview/Print Schedule"));
        EXPECT_TRUE(dialog.ContinuousRB->isChecked());
        dialog.SixWeeksRB->setChecked(true);
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("OKBtn")), Qt::LeftButton);
        return tTestDialogs::DialogResult;
    });
    // Continuous is checked at start. Choosing SixWeeks and pressing OK gives two columns per
    // page.
    EXPECT_EQ(ChooseScheduleColumns(dialogs, nullptr), 2);
    // A new dialog every time: one column again.
    dialogs.ExpectExec("SixWeeksDlg", [](QDialog& d) {
        QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("OKBtn")), Qt::LeftButton);
        return tTestDialogs::DialogResult;
    });
    EXPECT_EQ(ChooseScheduleColumns(dialogs, nullptr), 1);
    // Cancel gives 0 whatever radio button is checked, even FifteenWeeks.
    dialogs.ExpectExec("SixWeeksDlg", [](QDialog& d) {
        static_cast<TSixWeeksDlg&>(d).FifteenWeeksRB->setChecked(true);
        QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("CancelBtn")), Qt::LeftButton);
        return tTestDialogs::DialogResult;
    });
    EXPECT_EQ(ChooseScheduleColumns(dialogs, nullptr), 0);
}

TEST_F(CategoryScheduleViews, SchedulePrintRefusesNothingAndHonoursCancel)
{
    tProgramState state;
    LoadFixtureState(state);
    tRecordedMessages rec;
    tScheduleViewContent view;
    ASSERT_TRUE(BuildScheduleView(state, tScheduleItem::Wednesday, testing::TestLocale(), view));  // no games
    tSchedulePrint print;
    // A grid with no games is refused with ErrNoGamesToPrint before the column chooser is asked.
    // The chooser would give 1 here.
    EXPECT_FALSE(BuildSchedulePrint(
        view, 4, "T", false, [] { return 1; }, print));
    EXPECT_EQ(rec.ErrorNumbers(), std::vector<int>{ErrNoGamesToPrint});
    rec.Clear();

    ASSERT_TRUE(BuildScheduleView(state, tScheduleItem::Complete, testing::TestLocale(), view));
    // A chooser result of 0 stands for Cancel: nothing is built and no error is reported.
    EXPECT_FALSE(BuildSchedulePrint(
        view, 4, "T", false, [] { return 0; }, print));  // cancelled: no message
    EXPECT_TRUE(rec.errors.empty());
    // A result of 3 gives three columns. The preview flag passes through to print.Preview. The
    // first line is a bold heading over weeks 1 to 3.
    ASSERT_TRUE(BuildSchedulePrint(
        view, 4, "T", true, [] { return 3; }, print));
    EXPECT_EQ(print.Mode, ScheduleThreeColumns);
    EXPECT_TRUE(print.Preview);
    EXPECT_EQ(print.Lines.front(), "{$B}||| Week 1||||||| Week  2||||||| Week  3");

    ASSERT_TRUE(BuildScheduleView(state, TeamItem(1), testing::TestLocale(), view));
    int asked = 0;
    ASSERT_TRUE(BuildSchedulePrint(
        view, 4, "T", false, [&asked] { return ++asked; }, print));
    // The counter would be raised by any call, so a result of 0 shows the chooser was never called
    // for a team filter.
    EXPECT_EQ(asked, 0);  // a filter prints in one column without asking
    // Bayside's item is at place 9 in the filter list, and the mode carries that place. The title
    // is the given title joined with the item name.
    EXPECT_EQ(print.Mode, ScheduleFiltered(9));
    EXPECT_EQ(print.Title, "T: Bayside");
    EXPECT_EQ(print.Lines[1], "||| Open Date");
}

// ---- the main window's commands ----

TEST_F(CategoryScheduleViews, MainWindowOpensBothViewsAndTheScheduleButtonFollows)
{
    REQUIRE_SHIPPED_FILES();
    testing::tTestFolders folders;
    tRecordedMessages messages;
    testing::tRun run(folders);
    run.Start();
    TMainForm& form = run.form;
    const tProgramState& state = run.state;
    ASSERT_FALSE(form.startupFailed());
    // Actions are found by object name among the main form's children.
    const auto action = [&form](const char* name) { return form.findChild<QAction*>(QString::fromLatin1(name)); };
    // Events are processed twice, then aboutToShow is emitted on the View and Window menus. Their
    // handlers set the actions' enabled states, as when a user opens those menus.
    const auto settle = [&form] {
        QApplication::processEvents();
        QApplication::processEvents();
        Q_EMIT form.findChild<QMenu*>(QStringLiteral("mmView"))->aboutToShow();
        Q_EMIT form.findChild<QMenu*>(QStringLiteral("mmWindow"))->aboutToShow();
    };

    // No data loaded: the schedule opens from its button; the button and
    // View|Schedule are off while it is open.
    settle();
    EXPECT_TRUE(action("XversusYSBtn")->isEnabled());
    EXPECT_TRUE(action("smViewSchedule")->isEnabled());
    EXPECT_FALSE(action("smWindowCatRank")->isEnabled());
    action("XversusYSBtn")->trigger();
    settle();
    ASSERT_TRUE(state.ViewOpen[ViewSchedule]);
    EXPECT_FALSE(action("XversusYSBtn")->isEnabled());
    EXPECT_FALSE(action("smViewSchedule")->isEnabled());
    form.viewManager().View(ViewSchedule)->close();
    settle();
    EXPECT_FALSE(state.ViewOpen[ViewSchedule]);
    EXPECT_TRUE(action("XversusYSBtn")->isEnabled());
    action("smViewSchedule")->trigger();
    settle();
    EXPECT_TRUE(state.ViewOpen[ViewSchedule]);

    // With data, Window|Category Rankings opens the category view once.
    action("smViewCurrent")->trigger();
    settle();
    ASSERT_NE(state.Rankings, nullptr);
    // Loading may already have opened the category view. It is closed so that the command below is
    // the one that opens it.
    if (form.viewManager().View(ViewCategoryRank) != nullptr)
        form.viewManager().View(ViewCategoryRank)->close();
    settle();
    // The action is enabled only while data is loaded and the category view is closed. Once the
    // view is open, the action is disabled, so the view opens once.
    ASSERT_TRUE(action("smWindowCatRank")->isEnabled());
    action("smWindowCatRank")->trigger();
    settle();
    EXPECT_TRUE(state.ViewOpen[ViewCategoryRank]);
    EXPECT_FALSE(action("smWindowCatRank")->isEnabled());
    EXPECT_TRUE(messages.errors.empty());
}

}  // namespace
}  // namespace prognova
