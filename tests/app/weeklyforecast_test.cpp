/*
 * Tests the weekly task's forecast choice at three levels: the team picker's grid rules, the free
 * functions for rounds, capacity and score completion, and tForecastChoice over a week record. It
 * also tests the TSlowForecastsForm dialog, driven by mouse, keys and buttons. The rule tests
 * build a tTeamPicker or tForecastChoice directly over a record made by Record(). The dialog tests
 * use the ForecastDialog fixture. It writes that record into the small season's state, can
 * forecast the scheduled games first, then shows the dialog and caches its picker and buttons. A
 * tRecordedMessages collects the errors and questions the tests check, and it takes queued
 * answers.
 */
#include "tasks/forecastchoice.h"
#include "tasks/forecastchoicedlg.h"
#include "tasks/teampicker.h"
#include "tasks/teampickergrid.h"
#include "tasks/weeklyplan.h"

#include "drawncell.h"
#include "forecast.h"
#include "messagerecorder.h"
#include "weekly_fixture.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>

#include <vector>

namespace prognova {
namespace {

using testing::SmallLeague;
using testing::SmallRankings;

TEST(TeamPickerRules, ColumnsAreDivisionsAndPicksAlternateByTeamNumber)
{
    // SmallLeague's era 0 has divisions {3 1 5}, {6 2} and {4}, so the picker has one column per
    // division.
    const tLeagueStructure league = SmallLeague();
    tTeamPicker picker(league, 0);
    ASSERT_EQ(picker.Columns(), 3);
    // Row 0 is the header and the longest division adds three teams, so 1 + 3 = 4 rows.
    EXPECT_EQ(picker.Rows(), 4);
    EXPECT_EQ(picker.DivisionName(0), "North Division");
    EXPECT_EQ(picker.DivisionName(2), "East Division");
    // TeamAt takes the column first, then the row. Column 0 rows 1 to 3 hold teams 3, 1 and 5 in
    // division order.
    EXPECT_EQ(picker.TeamAt(0, 1), 3);
    EXPECT_EQ(picker.TeamAt(0, 3), 5);
    EXPECT_EQ(picker.TeamAt(1, 3), -1);  // empty cell below a short division
    EXPECT_EQ(picker.TeamAt(0, 0), -1);  // the header

    // Header, empty cells and cells outside the picker pick nothing.
    for (const auto& [column, row] : std::vector<std::pair<int, int>>{{0, 0}, {2, 2}, {3, 1}, {-1, 1}, {0, 9}})
        EXPECT_FALSE(picker.PickCell(column, row)) << column << "," << row;
    // None of the refused cells above filled a slot, so slot 1 still holds NoPick.
    EXPECT_EQ(picker.Pick(1), NoPick);
    EXPECT_FALSE(picker.PicksReady());

    // Picks alternate; a third pick replaces the first.
    EXPECT_TRUE(picker.PickCell(0, 2));  // team 1
    // A pick that lands moves the slot from 1 to 2, so the next pick fills the second slot.
    EXPECT_EQ(picker.PickSlot(), 2);
    EXPECT_FALSE(picker.PicksReady());
    // Team 1 picked again still lands in slot 2, but two equal picks never make PicksReady true.
    EXPECT_TRUE(picker.PickCell(0, 2));  // team 1 again: not two teams
    EXPECT_FALSE(picker.PicksReady());
    // Both slots were used, so the slot wraps back to 1. Team 4 (column 2, row 1) overwrites the
    // first pick, and slot 2 keeps team 1.
    EXPECT_TRUE(picker.PickCell(2, 1));  // team 4 replaces the first pick
    EXPECT_EQ(picker.Pick(1), 4);
    EXPECT_EQ(picker.Pick(2), 1);
    EXPECT_TRUE(picker.PicksReady());
    // Only the two picked cells are highlighted; team 3's cell at (0,1) is not.
    EXPECT_TRUE(picker.Highlighted(2, 1));
    EXPECT_TRUE(picker.Highlighted(0, 2));
    EXPECT_FALSE(picker.Highlighted(0, 1));

    // ClearPicks empties both picks, puts the slot back to 1 and drops the highlights.
    picker.ClearPicks();
    EXPECT_EQ(picker.Pick(1), NoPick);
    EXPECT_EQ(picker.PickSlot(), 1);
    EXPECT_FALSE(picker.Highlighted(2, 1));
}

// Cell (1,1) holds team 6, the first team of division {6 2}. Once team 6 is marked used that cell
// is refused, while team 2 at (1,2) can still be picked. ClearUsed lifts the block.
TEST(TeamPickerRules, UsedTeamsCannotBePicked)
{
    const tLeagueStructure league = SmallLeague();
    tTeamPicker picker(league, 0);
    picker.MarkUsed(6);
    EXPECT_TRUE(picker.IsUsed(6));
    EXPECT_FALSE(picker.PickCell(1, 1));
    EXPECT_TRUE(picker.PickCell(1, 2));
    EXPECT_EQ(picker.Pick(1), 2);
    picker.ClearUsed();
    EXPECT_TRUE(picker.PickCell(1, 1));
}

// With four rounds, week codes 100 to 103 are rounds 1 to 4. Codes 99 and 104 fall outside and
// give round 0. Only the last round, code 103, is on neutral ground.
TEST(TeamPickerRules, RoundsFillAtTheirGameCountAndNeverPastTheCapacity)
{
    // Four rounds: week code 100 forecasts round 1, 103 the final on neutral ground.
    EXPECT_EQ(ForecastRound(100, 4), 1);
    EXPECT_EQ(ForecastRound(103, 4), 4);
    EXPECT_EQ(ForecastRound(99, 4), 0);
    EXPECT_EQ(ForecastRound(104, 4), 0);
    EXPECT_TRUE(ForecastOnNeutralGround(103, 4));
    EXPECT_FALSE(ForecastOnNeutralGround(102, 4));
    // With no rounds at all, no week code is neutral.
    EXPECT_FALSE(ForecastOnNeutralGround(99, 0));

    // The arguments are the forecast count, the record's capacity, the round and that round's game
    // count. Round 1 of 6 games is full at 6 forecasts, not at 5.
    EXPECT_FALSE(SpreadListFull(5, 18, 1, 6));
    EXPECT_TRUE(SpreadListFull(6, 18, 1, 6));
    // The capacity caps a round that is too large: 18 forecasts fill a record of 18 even though
    // the round has 40 games.
    EXPECT_TRUE(SpreadListFull(18, 18, 1, 40));  // a round larger than the record holds
    EXPECT_FALSE(SpreadListFull(17, 18, 0, 1));  // outside the rounds only the capacity counts
    EXPECT_TRUE(SpreadListFull(18, 18, 0, 0));

    // Score entry of a round completes at its game count or when no pair is left.
    EXPECT_FALSE(ScoreRoundComplete(11, 32, 101, 4, 6));
    EXPECT_TRUE(ScoreRoundComplete(13, 32, 101, 4, 6));
    // Code 104 with 4 rounds counts as one game; with one game the round completes at slot 3.
    EXPECT_TRUE(ScoreRoundComplete(3, 32, 104, 4, 1));
    // Code 105 is past the four rounds, so only the 32 slots count. At 31 one pair (31, 32) still
    // fits; at 33 none does.
    EXPECT_FALSE(ScoreRoundComplete(31, 32, 105, 4, 0));  // other games: room for one more
    EXPECT_TRUE(ScoreRoundComplete(33, 32, 105, 4, 0));
}

// A week record of the small league with `scheduled` games already forecast.
tQuickRec Record(std::int32_t weekCode, int scheduled)
{
    // PresetWeekRecord is given six teams and three games.
    tQuickRec q;
    PresetWeekRecord(q, 6, 3);
    q.WeekNumber = weekCode;
    const std::int32_t pairs[][2] = {{1, 2}, {3, 4}, {5, 6}};
    // Game s takes SpreadTeams slots 2s−1 and 2s, counted from slot 1. For example, scheduled = 3
    // fills slots 1 to 6 with teams 1 to 6. NumSpreads is left alone; ForecastAllGames fills it
    // where a test needs it.
    for (int s = 1; s <= scheduled; ++s) {
        q.SpreadTeams[2 * s - 1] = pairs[s - 1][0];
        q.SpreadTeams[2 * s] = pairs[s - 1][1];
    }
    q.NumToForecast = scheduled;
    return q;
}

TEST(ForecastChoiceRules, APlayoffRoundFillsAndDoneEnablesExactlyThen)
{
    const tRankings rankings = SmallRankings();
    tQuickRec q = Record(100, 0);
    tSaveFlags flags;
    // Week 100 with 2 rounds is round 1. PlayoffRoundGames supplies its game count, which is 2 for
    // era 0. An empty record puts the choice in choose-all mode.
    tForecastChoice choice(q, flags, 100, 2, PlayoffRoundGames(SmallLeague(), 0, 1));
    EXPECT_TRUE(choice.ChooseAllMode());
    EXPECT_EQ(choice.Round(), 1);
    EXPECT_FALSE(choice.Neutral());
    // A capacity of 5 fits a record whose Spreads are used from slot 1, since the vector holds six
    // entries.
    EXPECT_EQ(choice.Capacity(), 5);
    EXPECT_EQ(choice.CancelQuestion(), QuestionNoTeamsChosen);

    using F = tForecastChoice::tForecast;
    // A repeated team or a missing pick adds nothing, so NumSpreads stays 0.
    EXPECT_EQ(choice.ForecastTeams(rankings, 3, 3), F::NotTwoTeams);
    EXPECT_EQ(choice.ForecastTeams(rankings, 3, NoPick), F::NotTwoTeams);
    EXPECT_EQ(q.NumSpreads, 0);
    EXPECT_EQ(choice.ForecastTeams(rankings, 3, 1), F::Forecast);
    EXPECT_FALSE(choice.DoneEnabled());
    EXPECT_FALSE(choice.Full());
    // The second game fills round 1's two games. The result is Full, and Done becomes enabled
    // exactly then.
    EXPECT_EQ(choice.ForecastTeams(rankings, 6, 4), F::Full);
    EXPECT_TRUE(choice.DoneEnabled());
    // Once the round is full, any further pair is refused with ListFull and is not stored.
    EXPECT_EQ(choice.ForecastTeams(rankings, 2, 5), F::ListFull);
    EXPECT_EQ(q.NumSpreads, 2);
    // With forecasts in the record, Cancel now asks to discard them instead of the no-teams
    // question.
    EXPECT_EQ(choice.CancelQuestion(), QuestionDiscardAllForecasts);
}

TEST(ForecastChoiceRules, ARoundLargerThanTheRecordFillsAtTheRecordsCapacity)
{
    const tRankings rankings = SmallRankings();
    tQuickRec q = Record(100, 0);
    tSaveFlags flags;
    // A 40-game round is larger than the record, so the capacity of 5 decides. Four forecasts
    // leave Done off, and the fifth fills the list.
    tForecastChoice choice(q, flags, 100, 2, 40);
    const std::int32_t games[][2] = {{1, 2}, {3, 4}, {5, 6}, {1, 3}};
    for (const auto& g : games)
        EXPECT_EQ(choice.ForecastTeams(rankings, g[0], g[1]), tForecastChoice::tForecast::Forecast);
    EXPECT_FALSE(choice.DoneEnabled());
    EXPECT_EQ(choice.ForecastTeams(rankings, 2, 4), tForecastChoice::tForecast::Full);
    EXPECT_TRUE(choice.DoneEnabled());
    EXPECT_EQ(choice.ForecastTeams(rankings, 5, 6), tForecastChoice::tForecast::ListFull);
    EXPECT_EQ(q.NumSpreads, 5);
}

TEST(ForecastChoiceRules, CancelTakesBackOnlyThisDialogsForecasts)
{
    const tRankings rankings = SmallRankings();
    tQuickRec q = Record(5, 3);
    tSaveFlags flags;
    // The three scheduled games are forecast first, so the choice opens in the additional mode.
    // Its new forecasts start at slot 4.
    ASSERT_TRUE(ForecastAllGames(rankings, q, flags));
    // This flag is set before the choice exists, so TakeBack must leave it as it is.
    flags.ArchiveSaved = true;
    const std::vector<double> scheduled = q.Spreads;
    const std::vector<std::int32_t> scheduledTeams = q.SpreadTeams;

    tForecastChoice choice(q, flags, 5, 2, 0);
    EXPECT_FALSE(choice.ChooseAllMode());
    EXPECT_EQ(choice.FirstNewSpread(), 4);
    EXPECT_EQ(choice.CancelQuestion(), 0);  // nothing new: closes at once
    // Outside the playoff rounds a single forecast is enough to enable Done.
    EXPECT_EQ(choice.ForecastTeams(rankings, 1, 4), tForecastChoice::tForecast::Forecast);
    EXPECT_TRUE(choice.DoneEnabled());  // any forecast may stand outside the rounds
    EXPECT_EQ(choice.ForecastTeams(rankings, 2, 6), tForecastChoice::tForecast::Full);  // 3 + 2 fill the list
    EXPECT_EQ(choice.CancelQuestion(), QuestionDiscardAdditionalForecasts);

    // TakeBack lowers NumSpreads from 5 back to 3 and sets slots 4 and 5 back to 99.0. Spreads
    // 99.0 is also what the untouched record in the choose-all case below holds.
    choice.TakeBack();
    EXPECT_EQ(q.NumSpreads, 3);
    EXPECT_EQ(q.Spreads, (std::vector<double>{scheduled[0], scheduled[1], scheduled[2], scheduled[3], 99.0, 99.0}));
    // The pairs of the withdrawn games stay; the scheduled ones are untouched.
    for (int i = 0; i <= 6; ++i)
        EXPECT_EQ(q.SpreadTeams[i], scheduledTeams[i]) << i;
    EXPECT_TRUE(flags.ForecastDone);
    EXPECT_TRUE(flags.ArchiveSaved);

    // In the choose-all mode nothing forecast remains, nor the flag it set.
    tQuickRec playoff = Record(100, 0);
    // In choose-all mode every forecast belongs to the dialog. TakeBack empties the record and
    // also clears the ForecastDone flag that the forecast set.
    tSaveFlags playoffFlags;
    tForecastChoice all(playoff, playoffFlags, 100, 2, 2);
    all.ForecastTeams(rankings, 1, 2);
    all.TakeBack();
    EXPECT_EQ(playoff.NumSpreads, 0);
    EXPECT_EQ(playoff.Spreads, std::vector<double>(6, 99.0));
    EXPECT_FALSE(playoffFlags.ForecastDone);
}

TEST(ForecastChoiceRules, TheFinalIsForecastOnNeutralGround)
{
    // Teams 1 and 4 have the same rating: only the home advantage tells them apart.
    const tRankings rankings = SmallRankings();
    tSaveFlags flags;
    tQuickRec finalRound = Record(101, 0);
    tForecastChoice neutral(finalRound, flags, 101, 2, 1);
    EXPECT_TRUE(neutral.Neutral());
    // Week 101 with 2 rounds is the final: one game, so the first forecast is already Full. Teams
    // 1 and 4 both total 100.0, so the spread is 0.0.
    EXPECT_EQ(neutral.ForecastTeams(rankings, 1, 4), tForecastChoice::tForecast::Full);
    EXPECT_EQ(finalRound.Spreads[1], 0.0);
    const tSpreadRow even = SpreadRow(finalRound, 1);
    EXPECT_EQ(even.Team1, 1);
    EXPECT_EQ(even.Connector, " vs");
    EXPECT_EQ(even.By, "");
    EXPECT_EQ(even.Spread, " Even");

    // Week 100 is the first round, which is not neutral. The same equal pair gets a 2.0 spread
    // from home advantage alone, and the second team picked, 4, is the home team.
    tQuickRec semi = Record(100, 0);
    tForecastChoice home(semi, flags, 100, 2, 2);
    EXPECT_FALSE(home.Neutral());
    home.ForecastTeams(rankings, 1, 4);
    const tSpreadRow favoured = SpreadRow(semi, 1);
    EXPECT_EQ(favoured.Team1, 4);  // the home team, favourite first
    EXPECT_EQ(favoured.Team2, 1);
    EXPECT_EQ(favoured.Connector, " over");
    EXPECT_EQ(favoured.By, " by");
    EXPECT_EQ(favoured.Spread, "  2.0");
    // A slot past the record gives an empty row whose Team1 is NoEntry.
    EXPECT_EQ(SpreadRow(semi, 9).Team1, NoEntry);  // past the record: an empty row
}

// The forecast choice dialog on the small league (two playoff rounds of 2 and
// 1 games), shown.
class ForecastDialog : public ::testing::Test {
protected:
    TSlowForecastsForm& Open(std::int32_t weekCode, int scheduled = 0)
    {
        tQuickRec& q = season_.state.Quick;
        q = Record(weekCode, scheduled);
        if (scheduled > 0) {
            // Forecasting the scheduled games before the dialog exists makes it open in the
            // additional mode.
            EXPECT_TRUE(ForecastAllGames(*season_.state.Rankings, q, season_.state.Flags));
        }
        dialog_ = std::make_unique<TSlowForecastsForm>(season_.state, nullptr);
        dialog_->show();
        dialog_->activateWindow();
        // The window must be active for QTest key clicks to reach the picker and the dialog.
        EXPECT_TRUE(QTest::qWaitForWindowActive(dialog_.get()));
        picker_ = dialog_->Picker();
        forecast_ = dialog_->findChild<QPushButton*>("ForecastBtn");
        done_ = dialog_->findChild<QPushButton*>("DoneBtn");
        return *dialog_;
    }
    // Clicks a picker cell (grid row 0 holds each division's first team).
    void Click(int row, int column)
    {
        // The click goes to the centre of the cell's rectangle on the viewport, so it follows the
        // same mouse path a user would.
        const QRect cell = picker_->visualRect(picker_->model()->index(row, column));
        QTest::mouseClick(picker_->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    }
    // Picks with the space bar on the current cell.
    void Space(int row, int column)
    {
        // Space picks whichever cell is current, so the cell is set current first.
        picker_->setCurrentCell(row, column);
        QTest::keyClick(picker_, Qt::Key_Space);
    }
    QString Label(const char* name) const { return dialog_->findChild<QLabel*>(name)->text(); }
    QString Spread(int row, int column) const
    {
        const QTableWidgetItem* item = dialog_->findChild<QTableWidget*>("SpreadsGrid")->item(row, column);
        // Cells without an item read as an empty string, so blank columns compare equal to
        // QString().
        return item ? item->text() : QString();
    }

    testing::tSmallSeason season_;
    tRecordedMessages messages_;
    std::unique_ptr<TSlowForecastsForm> dialog_;
    tTeamPickerGrid* picker_ = nullptr;
    QPushButton* forecast_ = nullptr;
    QPushButton* done_ = nullptr;
};

TEST_F(ForecastDialog, APlayoffRoundFillsAndDoneEnablesExactlyThen)
{
    TSlowForecastsForm& dialog = Open(100);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral(" GRX Prognova: Weekly Task: Choose Teams for Wild Card"));
    EXPECT_EQ(picker_->horizontalHeaderItem(0)->text(), QStringLiteral("North Division"));
    // Grid rows start at each division's first team, so grid row r is picker row r + 1. Column 2,
    // row 0 is team 4.
    EXPECT_EQ(picker_->item(0, 2)->text(), QStringLiteral(" Chicago"));
    EXPECT_TRUE(picker_->item(1, 2)->text().isEmpty());  // a short division's empty cell
    EXPECT_FALSE(done_->isEnabled());

    Click(1, 2);  // empty: nothing
    EXPECT_TRUE(Label("TeamLabel1").isEmpty());
    // A mouse click and the space bar both pick; Boston fills the first label and New York the
    // second.
    Click(0, 0);  // Boston, team 3
    Space(1, 0);  // New York, team 1
    EXPECT_EQ(Label("TeamLabel1"), QStringLiteral("Boston"));
    EXPECT_EQ(Label("TeamLabel2"), QStringLiteral("New York"));
    EXPECT_EQ(picker_->item(0, 0)->background(), picker_->palette().brush(QPalette::Highlight));
    // Return presses the default Forecast button once. That stores one spread, clears the labels
    // and removes the highlight.
    QTest::keyClick(picker_, Qt::Key_Return);  // the default button, once
    EXPECT_EQ(season_.state.Quick.NumSpreads, 1);
    EXPECT_FALSE(done_->isEnabled());
    EXPECT_TRUE(Label("TeamLabel1").isEmpty());
    EXPECT_FALSE(Spread(0, 0).isEmpty());
    EXPECT_NE(picker_->item(0, 0)->background(), picker_->palette().brush(QPalette::Highlight));

    // The second game fills the two-game round. Done is enabled, Forecast and the picker are
    // disabled, and the stacked widget shows its page 1.
    Click(0, 1);  // San Francisco, team 6
    Click(0, 2);  // Chicago, team 4
    forecast_->click();
    EXPECT_EQ(season_.state.Quick.NumSpreads, 2);
    EXPECT_TRUE(done_->isEnabled());
    EXPECT_FALSE(forecast_->isEnabled());
    EXPECT_FALSE(picker_->isEnabled());
    EXPECT_EQ(dialog.findChild<QStackedWidget*>()->currentIndex(), 1);
    done_->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(messages_.errors.empty());
}

TEST_F(ForecastDialog, TeamsAreToldApartByNumberNotByName)
{
    TSlowForecastsForm& dialog = Open(100);
    forecast_->click();  // nothing picked
    Click(1, 0);         // New York, team 1
    forecast_->click();  // one pick
    Click(1, 0);
    forecast_->click();  // the same team twice
    // All three refusals report the same error number, and nothing is stored.
    EXPECT_EQ(messages_.ErrorNumbers(), (std::vector<int>{-24, -24, -24}));
    EXPECT_EQ(season_.state.Quick.NumSpreads, 0);

    // Teams 1 and 2 both show "New York" and still make a game.
    Click(1, 1);  // team 2
    // Teams 1 and 2 differ by number even though both are named New York, so the pair makes a
    // game. Both names appear in spread columns 0 and 2.
    forecast_->click();
    EXPECT_EQ(season_.state.Quick.NumSpreads, 1);
    EXPECT_EQ(Spread(0, 0), QStringLiteral("New York"));
    EXPECT_EQ(Spread(0, 2), QStringLiteral("New York"));
    // The round needs two games, so one forecast leaves the dialog open.
    EXPECT_TRUE(dialog.isVisible());
}

TEST_F(ForecastDialog, CancelTakesBackOnlyThisDialogsForecasts)
{
    // Nothing new in the additional mode: closes at once, scheduled forecasts kept.
    TSlowForecastsForm& first = Open(2, 3);
    EXPECT_EQ(first.windowTitle(), QStringLiteral(" GRX Prognova: Weekly Task: Choose Teams for Additional Forecasts"));
    // The scheduled forecasts already appear in the spreads grid when the dialog opens, here row
    // 2, column 4.
    EXPECT_FALSE(Spread(2, 4).isEmpty());
    const std::vector<double> scheduled = season_.state.Quick.Spreads;
    // Nothing new was forecast, so Cancel closes at once, asks no question and leaves the spreads
    // as they were.
    first.findChild<QPushButton*>("CancelBtn")->click();
    EXPECT_FALSE(first.isVisible());
    EXPECT_EQ(first.result(), QDialog::Rejected);
    EXPECT_TRUE(messages_.questions.empty());
    EXPECT_EQ(season_.state.Quick.Spreads, scheduled);

    // A second dialog over the same state starts a new additional round. Teams 3 and 4 then make
    // forecast number 4.
    dialog_ = std::make_unique<TSlowForecastsForm>(season_.state, nullptr);
    dialog_->show();
    picker_ = dialog_->Picker();
    Click(0, 0);
    Click(0, 2);
    dialog_->findChild<QPushButton*>("ForecastBtn")->click();
    EXPECT_EQ(season_.state.Quick.NumSpreads, 4);
    EXPECT_TRUE(dialog_->findChild<QPushButton*>("DoneBtn")->isEnabled());

    // Esc does nothing; the close button and Cancel ask question 7; No keeps everything.
    QTest::keyClick(dialog_.get(), Qt::Key_Escape);
    EXPECT_TRUE(dialog_->isVisible());
    EXPECT_TRUE(messages_.questions.empty());
    EXPECT_FALSE(dialog_->close());
    dialog_->findChild<QPushButton*>("CancelBtn")->click();
    ASSERT_EQ(messages_.questions.size(), 2u);
    EXPECT_EQ(messages_.questions[0].message, QuestionMessage(QuestionDiscardAdditionalForecasts, false));
    EXPECT_EQ(season_.state.Quick.NumSpreads, 4);

    // The queued IdYes answers the next question. Cancel then withdraws the new forecast, rejects
    // the dialog and leaves the scheduled spreads exactly as before.
    messages_.QueueAnswer(IdYes);
    dialog_->findChild<QPushButton*>("CancelBtn")->click();
    EXPECT_EQ(dialog_->result(), QDialog::Rejected);
    EXPECT_FALSE(dialog_->isVisible());
    EXPECT_EQ(season_.state.Quick.NumSpreads, 3);
    EXPECT_EQ(season_.state.Quick.Spreads, scheduled);
}

TEST_F(ForecastDialog, AListFullWhenOpenedOffersOnlyCancel)
{
    tQuickRec& q = season_.state.Quick;
    q = Record(2, 3);
    ASSERT_TRUE(ForecastAllGames(*season_.state.Rankings, q, season_.state.Flags));
    // Three scheduled forecasts plus two more reach the capacity of 5, so nothing can be added.
    q.NumSpreads = 5;  // two further games already forecast
    q.Spreads[4] = q.Spreads[5] = 3.0;
    TSlowForecastsForm dialog(season_.state, nullptr);
    dialog.show();
    EXPECT_FALSE(dialog.Picker()->isEnabled());
    EXPECT_FALSE(dialog.findChild<QPushButton*>("ForecastBtn")->isEnabled());
    EXPECT_FALSE(dialog.findChild<QPushButton*>("DoneBtn")->isEnabled());
    // Calling the handler directly, past the disabled button, still adds nothing.
    dialog.ForecastBtnClick();
    EXPECT_EQ(q.NumSpreads, 5);
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_TRUE(dialog.isVisible());
    // Nothing was forecast in this dialog, so Cancel closes without a question and keeps all five
    // forecasts.
    dialog.findChild<QPushButton*>("CancelBtn")->click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_TRUE(messages_.questions.empty());
    EXPECT_EQ(q.NumSpreads, 5);
}

TEST_F(ForecastDialog, ChooseAllModeAsksBeforeClosingEvenWithNothingForecast)
{
    TSlowForecastsForm& dialog = Open(100);
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_TRUE(messages_.questions.empty());
    // In choose-all mode, closing asks the no-teams question even with nothing forecast, and the
    // dialog stays open.
    EXPECT_FALSE(dialog.close());
    ASSERT_EQ(messages_.questions.size(), 1u);
    EXPECT_EQ(messages_.questions[0].message, QuestionMessage(QuestionNoTeamsChosen, false));
    EXPECT_TRUE(dialog.isVisible());
}

TEST_F(ForecastDialog, TheFinalIsForecastOnNeutralGround)
{
    // Two rounds: week code 101 forecasts the final; teams 1 and 4 are rated alike.
    TSlowForecastsForm& dialog = Open(101);
    EXPECT_TRUE(dialog.Choice().Neutral());
    Click(1, 0);  // team 1
    // Team 4, picked second, would have the home advantage. In the final that is ignored and the
    // spread is 0.0.
    Click(0, 2);  // team 4, second: it would have the home advantage
    forecast_->click();
    EXPECT_EQ(season_.state.Quick.Spreads[1], 0.0);
    EXPECT_EQ(Spread(0, 1), QStringLiteral(" vs"));
    // The " by" column stays empty for an even game.
    EXPECT_EQ(Spread(0, 3), QString());
    EXPECT_EQ(Spread(0, 4), QStringLiteral(" Even"));
    // The final has one game, so a single forecast enables Done.
    EXPECT_TRUE(done_->isEnabled());  // the final has one game

    // Drawn whole, " Even" too, and so is every team of the picker.
    const auto* spreads = dialog.findChild<QTableWidget*>("SpreadsGrid");
    for (int column = 0; column < 5; ++column)
        EXPECT_TRUE(testing::DrawnWhole(*spreads, 0, column)) << column;
    for (int column = 0; column < picker_->columnCount(); ++column)
        for (int row = 0; row < picker_->rowCount(); ++row)
            EXPECT_TRUE(testing::DrawnWhole(*picker_, row, column)) << row << "," << column;
}

}  // namespace
}  // namespace prognova
