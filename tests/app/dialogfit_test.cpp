// The weekly task's dialogs on the shipped season, shown at their opening
// size: every row of a regular week's scores and every team of the picker are
// in view without scrolling, the picker takes no more room than its rows, and
// the grids' columns leave no blank strip beside them.
#include "tasks/forecastchoicedlg.h"
#include "tasks/playoffdlg.h"
#include "tasks/scoreentrydlg.h"
#include "tasks/scoreentrygrid.h"
#include "tasks/teampickergrid.h"
#include "tasks/weeklyplan.h"
#include "views/sixweeksdlg.h"

#include "messagerecorder.h"
#include "playoffseason.h"

#include <QHeaderView>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace prognova {
namespace {

using testing::tPlayoffSeason;

// Rows of a grid that are wholly in view.
int RowsInView(const QTableView& grid)
{
    return grid.viewport()->height() / grid.verticalHeader()->defaultSectionSize();
}

// The columns reach the grid's right edge: no blank strip beside them.
void ExpectColumnsFillTheGrid(const QTableView& grid)
{
    EXPECT_EQ(grid.horizontalHeader()->length(), grid.viewport()->width()) << grid.objectName().toStdString();
    EXPECT_EQ(grid.horizontalScrollBar()->maximum(), 0) << grid.objectName().toStdString();
}

// The dialog opens on the screen, whole.
void ExpectWithinScreen(const QWidget& dialog)
{
    ASSERT_NE(dialog.screen(), nullptr);
    const QRect screen = dialog.screen()->availableGeometry();
    const QRect frame = dialog.frameGeometry();
    EXPECT_TRUE(screen.contains(frame)) << frame.x() << "," << frame.y() << " " << frame.width() << "x"
                                        << frame.height() << " on " << screen.x() << "," << screen.y() << " "
                                        << screen.width() << "x" << screen.height();
}

// The picker shows all its rows and at most one row's height more.
void ExpectPickerFitsItsRows(const tTeamPickerGrid& picker)
{
    EXPECT_EQ(picker.verticalScrollBar()->maximum(), 0);
    EXPECT_GE(RowsInView(picker), picker.rowCount());
    EXPECT_LE(picker.viewport()->height(), (picker.rowCount() + 1) * picker.verticalHeader()->defaultSectionSize());
}

TEST(DialogFit, TheScoreDialogShowsAWholeRegularWeek)
{
    tPlayoffSeason season;
    REQUIRE_SHIPPED(season);
    tRecordedMessages messages;
    tProgramState& state = season.state;
    const std::int32_t teams = state.Rankings->NumTeams;
    const std::int32_t games = state.Schedule->GamesPerWeek;
    ASSERT_EQ(games, tScoreGrid::FullyShownGames);
    PresetWeekRecord(state.Quick, teams, games);
    for (std::int32_t g = 1; g <= games; ++g) {
        state.Quick.ScoreTeams[static_cast<std::size_t>(2 * g - 1)] = 2 * g - 1;
        state.Quick.ScoreTeams[static_cast<std::size_t>(2 * g)] = 2 * g;
    }
    state.Quick.NumScored = games;
    state.Quick.WeekNumber = 2;

    TQGetScoresDlg dialog(state, nullptr);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    auto* grid = dialog.findChild<tScoreGrid*>(QStringLiteral("ScoresGrid"));
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->verticalScrollBar()->maximum(), 0);
    EXPECT_GE(RowsInView(*grid), games);
    ExpectColumnsFillTheGrid(*grid);
    ExpectWithinScreen(dialog);
}

TEST(DialogFit, ThePlayoffDialogShowsThePickerAndAWholeWeekOfScores)
{
    tPlayoffSeason season;
    REQUIRE_SHIPPED(season);
    tRecordedMessages messages;
    tProgramState& state = season.state;
    state.Quick.WeekNumber = 101;

    TSlowScoresForm form(state);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    ExpectPickerFitsItsRows(*form.TeamsGrid);
    EXPECT_EQ(form.ScoresGrid->verticalScrollBar()->maximum(), 0);
    EXPECT_GE(RowsInView(*form.ScoresGrid), form.ScoresGrid->rowCount());
    ExpectColumnsFillTheGrid(*form.TeamsGrid);
    ExpectColumnsFillTheGrid(*form.ScoresGrid);
    ExpectWithinScreen(form);
}

TEST(DialogFit, TheForecastDialogGivesItsRoomToTheSpreads)
{
    tPlayoffSeason season;
    REQUIRE_SHIPPED(season);
    tRecordedMessages messages;
    tProgramState& state = season.state;
    PresetWeekRecord(state.Quick, state.Rankings->NumTeams, state.Schedule->GamesPerWeek);
    state.Quick.WeekNumber = 100;

    TSlowForecastsForm dialog(state, nullptr);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    ExpectPickerFitsItsRows(*dialog.Picker());
    // The spreads list scrolls to keep its newest row in view from the
    // sixteenth on, so fifteen rows are in view at once.
    auto* spreads = dialog.findChild<QTableWidget*>(QStringLiteral("SpreadsGrid"));
    ASSERT_NE(spreads, nullptr);
    EXPECT_GE(RowsInView(*spreads), 15);
    ExpectColumnsFillTheGrid(*dialog.Picker());
    ExpectColumnsFillTheGrid(*spreads);
    ExpectWithinScreen(dialog);
}

// The columns question from the keyboard: with the focus moved from OK to a
// column count (as its mnemonic does), Return still confirms; it never falls
// to Cancel.
TEST(DialogFit, ReturnConfirmsTheColumnsQuestionWhereverTheFocusIs)
{
    TSixWeeksDlg dialog(nullptr);
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    dialog.FifteenWeeksRB->setFocus(Qt::ShortcutFocusReason);
    dialog.FifteenWeeksRB->click();
    QTest::keyClick(dialog.FifteenWeeksRB, Qt::Key_Return);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.Columns(), 3);
}

}  // namespace
}  // namespace prognova
