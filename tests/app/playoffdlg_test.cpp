#include "tasks/playoffdlg.h"
#include "tasks/scoreentrygrid.h"
#include "tasks/teampickergrid.h"

#include "drawncell.h"
#include "messagerecorder.h"
#include "playoffseason.h"
#include "programstate.h"
#include "ratings.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

namespace prognova {
namespace {

using testing::tPlayoffSeason;

// The picker cell of a team: column and row (row 1 is the first team row).
std::pair<int, int> PickerCell(const TSlowScoresForm& form, std::int32_t team)
{
    const tTeamPicker& picker = form.Entry().Picker();
    for (int column = 0; column < picker.Columns(); ++column)
        for (int row = 1; row < picker.Rows(); ++row)
            if (picker.TeamAt(column, row) == team)
                return {column, row};
    return {-1, -1};
}

void ClickTeam(TSlowScoresForm& form, std::int32_t team)
{
    const auto [column, row] = PickerCell(form, team);
    ASSERT_GE(column, 0) << team;
    QTableWidget* grid = form.TeamsGrid;
    const QRect cell = grid->visualRect(grid->model()->index(row - 1, column));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
}

void TypeScore(QComboBox* box, const QString& text)
{
    box->lineEdit()->selectAll();
    QTest::keyClicks(box->lineEdit(), text);
}

// The open cell editor of a grid, else the grid: where the user's keys go.
QWidget* KeyTarget(QTableWidget* grid)
{
    for (QLineEdit* editor : grid->findChildren<QLineEdit*>())
        if (editor->isVisible())
            return editor;
    return grid;
}

void TypeInGrid(QTableWidget* grid, const QString& text)
{
    for (const QChar c : text)
        QTest::keyClicks(KeyTarget(grid), QString(c));
}

// One game as a user enters it: two clicks, two scores and one Return.
void EnterGame(TSlowScoresForm& form, std::int32_t a, std::int32_t b, const QString& scoreA, const QString& scoreB)
{
    ClickTeam(form, a);
    ClickTeam(form, b);
    TypeScore(form.ScoresCombo1, scoreA);
    TypeScore(form.ScoresCombo2, scoreB);
    QTest::keyClick(form.ScoresCombo2->lineEdit(), Qt::Key_Return);
}

TEST(PlayoffDialog, AWildCardRoundFromPickerToDone)
{
    tPlayoffSeason season;
    REQUIRE_SHIPPED(season);
    tRecordedMessages messages;
    tProgramState& state = season.state;
    state.Quick.WeekNumber = 101;
    const std::int32_t games = PlayoffRoundGames(state.LeagueStructure, state.EraIndex, 1);
    ASSERT_GE(games, 2);
    const tRankings before = *state.Rankings;

    TSlowScoresForm form(state);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    EXPECT_EQ(form.windowTitle(), QStringLiteral(" GRX Prognova: Weekly Task: Enter Scores for Wild Card"));
    EXPECT_EQ(form.ScoresCombo1->currentText(), QStringLiteral("21"));
    EXPECT_FALSE(form.AllScoresOKBtn->isEnabled());
    EXPECT_FALSE(form.ScoresGrid->isEnabled());

    // Two picks fill the labels; one Return enters exactly one game.
    ClickTeam(form, 1);
    ClickTeam(form, 2);
    EXPECT_EQ(form.TeamLabel1->text().toStdString(), state.TeamName(1));
    EXPECT_EQ(form.TeamLabel2->text().toStdString(), state.TeamName(2));
    TypeScore(form.ScoresCombo1, QStringLiteral("07"));
    QTest::keyClick(form.ScoresCombo1->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(form.Entry().GamesEntered(), 1);
    EXPECT_EQ(form.ScoresGrid->item(0, 1)->text(), QStringLiteral("07"));
    EXPECT_EQ(form.ScoresGrid->item(0, 0)->text().toStdString(), " " + state.TeamName(1));
    EXPECT_TRUE(form.TeamLabel1->text().isEmpty());
    EXPECT_EQ(form.ScoresCombo1->currentText(), QStringLiteral("21"));
    const auto [column, row] = PickerCell(form, 1);
    EXPECT_EQ(form.TeamsGrid->item(row - 1, column)->text(), QStringLiteral("----------"));
    EXPECT_FALSE(form.AllScoresOKBtn->isEnabled());
    const int entering = testing::DarkestGrey(*form.ScoresGrid, 0, 0);

    // A used team cannot be picked; a bad score names its box.
    ClickTeam(form, 1);
    EXPECT_TRUE(form.TeamLabel1->text().isEmpty());
    ClickTeam(form, 3);
    ClickTeam(form, 4);
    TypeScore(form.ScoresCombo2, QStringLiteral("99"));
    QTest::keyClick(form.ScoresCombo2->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(messages.ErrorNumbers(), (std::vector<int>{ErrScoreRange}));
    EXPECT_EQ(form.Entry().GamesEntered(), 1);
    QTest::keyClicks(form.ScoresCombo2->lineEdit(), QStringLiteral("9"));  // the bad text is selected
    QTest::keyClick(form.ScoresCombo2->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(form.Entry().GamesEntered(), 2);

    // Esc does nothing, in a score box and on the picker; the close button
    // asks as Cancel does; No stays.
    QTest::keyClick(form.ScoresCombo1->lineEdit(), Qt::Key_Escape);
    QTest::keyClick(form.TeamsGrid, Qt::Key_Escape);
    EXPECT_TRUE(messages.questions.empty());
    EXPECT_TRUE(form.isVisible());
    EXPECT_FALSE(form.close());
    ASSERT_EQ(messages.questions.size(), 1u);
    EXPECT_EQ(messages.questions[0].message, QuestionMessage(QuestionDiscardPlayoffScores, false));
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.Entry().GamesEntered(), 2);

    for (std::int32_t g = 3; g <= games; ++g)
        EnterGame(form, 2 * g - 1, 2 * g, QStringLiteral("%1").arg(10 + g), QStringLiteral("3"));
    EXPECT_FALSE(form.Entry().EnteringScores());
    EXPECT_TRUE(form.AllOKPanel->isVisible());
    EXPECT_FALSE(form.NotDoneBtn->isVisible());
    EXPECT_EQ(form.AllScoresOKBtn->text(), QStringLiteral("&Done"));
    EXPECT_TRUE(form.ScoresGrid->isEnabled());
    EXPECT_FALSE(form.Scores2OKBtn->isEnabled());
    EXPECT_EQ(state.Quick.NumScored, games);
    // The first game read as well while entering as it does now.
    EXPECT_EQ(entering, testing::DarkestGrey(*form.ScoresGrid, 0, 0));

    // Checking: Enter and Esc in the grid leave the dialog open.
    QTableWidget* grid = form.ScoresGrid;
    ASSERT_TRUE(grid->hasFocus());
    QTest::keyClick(grid, Qt::Key_Return);
    QTest::keyClick(KeyTarget(grid), Qt::Key_Return);
    QTest::keyClick(grid, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_TRUE(form.isVisible());
    EXPECT_FALSE(state.Flags.RankingsUpdated);

    // An edit still open when Done is pressed is taken.
    grid->setCurrentCell(1, 3);
    TypeInGrid(grid, QStringLiteral("17"));
    form.AllScoresOKBtn->click();
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_EQ(state.Quick.Scores[1], 7);
    EXPECT_EQ(state.Quick.Scores[4], 17);
    EXPECT_TRUE(state.Flags.RankingsUpdated);

    tRankings direct = before;
    tSaveFlags flags;
    ASSERT_TRUE(UpdateRankings(direct, state.Quick, flags));
    for (std::size_t t = 1; t < direct.Teams.size(); ++t)
        EXPECT_EQ(direct.Teams[t].Total, state.Rankings->Teams[t].Total) << t;
}

TEST(PlayoffDialog, CheckingOtherGamesRefusesBadCellsAndGoesBackWithNotDone)
{
    tPlayoffSeason season;
    REQUIRE_SHIPPED(season);
    tRecordedMessages messages;
    tProgramState& state = season.state;
    state.Quick.WeekNumber = 100 + PlayoffRounds(state.LeagueStructure, state.EraIndex) + 1;

    TSlowScoresForm form(state);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    EnterGame(form, 5, 9, QStringLiteral("20"), QStringLiteral("10"));
    EXPECT_TRUE(form.AllScoresOKBtn->isEnabled());
    EnterGame(form, 6, 10, QStringLiteral("3"), QStringLiteral("0"));
    form.AllScoresOKBtn->click();
    EXPECT_TRUE(form.NotDoneBtn->isVisible());
    EXPECT_TRUE(form.AllOKPanel->isVisible());

    // Only digits reach a cell; a cell without a valid score cannot be left;
    // rows beyond the last game cannot be reached.
    QTableWidget* grid = form.ScoresGrid;
    grid->setCurrentCell(1, 1);
    TypeInGrid(grid, QStringLiteral("9x9"));
    QTest::keyClick(KeyTarget(grid), Qt::Key_Tab);
    EXPECT_EQ(grid->item(1, 1)->text(), QStringLiteral("99"));
    EXPECT_EQ(grid->currentRow(), 1);
    EXPECT_EQ(grid->currentColumn(), 1);
    EXPECT_EQ(messages.ErrorNumbers(), (std::vector<int>{ErrScoreRange}));
    grid->item(1, 1)->setText(QStringLiteral("9"));
    QTest::keyClick(grid, Qt::Key_Down);
    EXPECT_EQ(grid->currentRow(), 1);
    // A click on a team's name selects a score cell.
    const auto click = [grid](int row, int column) {
        const QRect cell = grid->visualRect(grid->model()->index(row, column));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    };
    click(0, 0);
    EXPECT_EQ(grid->currentRow(), 0);
    EXPECT_EQ(grid->currentColumn(), 1);
    click(0, 2);
    EXPECT_EQ(grid->currentColumn(), 3);
    click(3, 1);  // an empty row
    EXPECT_EQ(grid->currentRow(), 0);

    form.NotDoneBtn->click();
    EXPECT_TRUE(form.Entry().EnteringScores());
    EXPECT_FALSE(form.AllOKPanel->isVisible());
    EXPECT_FALSE(form.NotDoneBtn->isVisible());
    EXPECT_TRUE(form.Scores2OKBtn->isEnabled());
    EXPECT_FALSE(grid->isEnabled());

    // Cancel, Yes: the scores are taken back and the dialog closes.
    messages.QueueAnswer(IdYes);
    form.CancelBtn->click();
    EXPECT_EQ(form.result(), QDialog::Rejected);
    EXPECT_FALSE(form.isVisible());
    EXPECT_FALSE(state.Flags.RankingsUpdated);
}

}  // namespace
}  // namespace prognova
