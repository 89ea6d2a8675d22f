// The weekly task end to end on the shipped season, every modal step answered
// through the test dialog seam: the files it writes, the ratings and spreads
// against the engine's, and what a Cancel at each step leaves.
#include "tasks/weeklytask.h"
#include "tasks/forecastchoicedlg.h"
#include "tasks/scoreentrydlg.h"
#include "tasks/teampickergrid.h"

#include "datafile.h"
#include "forecast.h"
#include "mainform.h"
#include "messagerecorder.h"
#include "modalanswer.h"
#include "pigskanlibrary.h"
#include "programrun.h"
#include "ratings.h"
#include "seasonstate.h"
#include "shippedseason.h"
#include "startup.h"
#include "testdialogs.h"
#include "testfolders.h"
#include "views/viewhost.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QMdiArea>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <map>

namespace prognova {
namespace {

using testing::EnterScores;
using testing::ExpectSameRatings;
using testing::FolderBytes;
using testing::ScoreOf;
using testing::StartSeason;
using testing::tTestDialogs;
using testing::tTestFolders;

// Records what the task asks of the views; freeing the rankings is real.
class tFakeViews : public tViewHost {
public:
    explicit tFakeViews(tProgramState& state) : state_(state) {}
    // Records "close+free" or "close" and, when asked to free, resets the real state's rankings,
    // so later checks see a null Rankings exactly as the task leaves it after closing the views.
    void CloseAllViews(bool freeRankings) override
    {
        calls.push_back(freeRankings ? "close+free" : "close");
        if (freeRankings)
            state_.Rankings.reset();
    }
    void RedrawChildren(bool, bool) override { calls.push_back("redraw"); }
    // Records the font mode as a number; the regular week expects "reopen 2".
    void RestoreDefaultLayout(tFontMode fontMode) override { calls.push_back("reopen " + std::to_string(fontMode)); }

    // Every request in the order made, compared as whole vectors so both order and count are
    // checked.
    std::vector<std::string> calls;

private:
    // Bound to the fixture's state_, which is declared before views_, so the reference is valid
    // when views_ is built.
    tProgramState& state_;
};

class WeeklyTask : public ::testing::Test {
protected:
    // StartSeason runs first, so the starter_ snapshot holds exactly the files the season began
    // with; the cancel and no-games tests compare against it byte for byte.
    void SetUp() override
    {
        ASSERT_TRUE(StartSeason(state_, folders_, library_));
        // The null argument is the parent widget; the hooks set below replace the main window's
        // caption and layout commands with recorders.
        task_ = std::make_unique<tWeeklyTask>(state_, dialogs_, library_, views_, nullptr);
        task_->Hooks.SetCaption = [this](const QString& caption) { caption_ = caption; };
        task_->Hooks.LayoutCommandsEnabled = [this](bool on) { layoutCalls_.push_back(on); };
        starter_ = FolderBytes(folders_.data());
    }

    QString Data(const QString& name) const { return folders_.data() + name; }
    QString Archive(std::int32_t week) const
    {
        // In the first test, Archive(2), the name for the week being forecast after week 1 is
        // scored, is expected to be WEEK-01.26.
        return QString::fromStdString(ArchiveFileName(week, 18, state_.Quick.ArchiveExt));
    }

    // The engine alone on a copy of the starter file: for each week, the
    // scheduled games scored with ScoreOf, the rankings updated, the next
    // week forecast and both files saved, as the task does by hand.
    void DirectWeeks(std::int32_t lastWeek, tProgramState& direct, const tTestFolders& folders)
    {
        tPigskanLibrary library;
        // A library of its own, separate from the fixture's, so the direct run shares no state
        // with the task under test.
        ASSERT_TRUE(StartSeason(direct, folders, library));
        // Index in Schedule->Games of the current week's first game; it advances by that week's
        // count, so if week 1 has 16 games, week 2 starts at index 16.
        std::int32_t first = 0;
        for (std::int32_t week = 1; week <= lastWeek; ++week) {
            // Fresh rankings reloaded from the main data file saved by the previous loop, so each
            // week starts from what was written, not from memory.
            direct.Rankings = std::make_unique<tRankings>();
            ASSERT_TRUE(LoadDataFile(direct, direct.DataFolder + MainDataFileName, KindMain));
            tQuickRec& q = direct.Quick;
            const std::int32_t games = direct.WeekGameCounts[week];
            const std::int32_t nextGames = direct.WeekGameCounts[week + 1];
            // Slot 0 is unused and unset slots hold 99: game g fills slots 2g-1 and 2g, so game 16
            // fills 31 and 32.
            q.ScoreTeams.assign(33, 99);
            q.Scores.assign(33, 99);
            q.SpreadTeams.assign(37, 99);
            q.Spreads.assign(direct.Schedule->GamesPerWeek + 3, 99.0);
            for (std::int32_t g = 1; g <= games; ++g) {
                const tGameRec& game = direct.Schedule->Games[first + g - 1];
                q.ScoreTeams[2 * g - 1] = game.Team1 - 2;
                q.ScoreTeams[2 * g] = game.Team2 - 2;
                std::tie(q.Scores[2 * g - 1], q.Scores[2 * g]) = ScoreOf(week, g);
            }
            for (std::int32_t s = 1; s <= nextGames; ++s) {
                // Next week's games follow this week's in the schedule, hence the offset first +
                // games.
                const tGameRec& game = direct.Schedule->Games[first + games + s - 1];
                q.SpreadTeams[2 * s - 1] = game.Team1 - 2;
                q.SpreadTeams[2 * s] = game.Team2 - 2;
            }
            q.NumScored = games;
            q.NumToForecast = nextGames;
            // Zero before forecasting; ForecastAllGames is left to fill the spreads.
            q.NumSpreads = 0;
            // The record names the week being forecast, so scoring week 1 leaves week 2, as the
            // task's state is expected to.
            q.WeekNumber = week + 1;
            // ASSERT in this void helper only returns from the helper; the caller still goes on
            // and compares, but the test is already marked failed.
            ASSERT_TRUE(UpdateRankings(*direct.Rankings, q, direct.Flags));
            ASSERT_TRUE(ForecastAllGames(*direct.Rankings, q, direct.Flags));
            ASSERT_TRUE(SaveWeekFiles(direct));
            first += games;
        }
    }

    tTestFolders folders_;
    tProgramState state_;
    tPigskanLibrary library_;
    // Declared after state_ because it binds a reference to it.
    tFakeViews views_{state_};
    tTestDialogs dialogs_;
    tRecordedMessages messages_;
    std::unique_ptr<tWeeklyTask> task_;
    QString caption_;
    std::vector<bool> layoutCalls_;
    std::map<QString, QByteArray> starter_;
};

// Answers are consumed in the order the task asks: additional forecasts, save, reports.
TEST_F(WeeklyTask, ARegularWeekThroughTheSeamsSavesBothFilesWithTheEnginesRatingsAndSpreads)
{
    dialogs_.ExpectWeek(1).ExpectExec("TQGetScoresDlg", EnterScores(1));
    messages_.QueueAnswer(IdNo);   // Q2: no additional forecasts
    messages_.QueueAnswer(IdYes);  // Q4: save
    messages_.QueueAnswer(IdNo);   // Q1: no reports
    task_->smTasksWeeklyClick();

    EXPECT_TRUE(messages_.errors.empty());
    ASSERT_EQ(messages_.questions.size(), 3u);
    EXPECT_EQ(messages_.questions[0].message, QuestionMessage(QuestionAdditional, false));
    EXPECT_EQ(messages_.questions[1].message, QuestionMessage(QuestionSaveUpdated, false));
    EXPECT_EQ(messages_.questions[2].message, QuestionMessage(QuestionPrint, false));
    // The views close with the rankings freed before the week and reopen in the default layout
    // after saving.
    EXPECT_EQ(views_.calls, (std::vector<std::string>{"close+free", "reopen 2"}));
    // Layout commands are disabled during the task and enabled again once it ends.
    EXPECT_EQ(layoutCalls_, (std::vector<bool>{false, true}));
    EXPECT_EQ(caption_, QStringLiteral("GRX Prognova 7.22: MAIN-DTA.GRX"));
    EXPECT_EQ(state_.Quick.WeekNumber, 2);
    EXPECT_EQ(state_.Quick.NumScored, 16);
    EXPECT_EQ(state_.Quick.NumSpreads, state_.Quick.NumToForecast);
    EXPECT_FALSE(DataUnsaved(state_));

    // Both files are written; the archive is the one of week 1.
    const std::map<QString, QByteArray> after = FolderBytes(folders_.data());
    EXPECT_NE(after.at("MAIN-DTA.GRX"), starter_.at("MAIN-DTA.GRX"));
    ASSERT_EQ(after.count(Archive(2)), 1u) << Archive(2).toStdString();
    // The archive is named for the week scored, one less than the week number now recorded.
    EXPECT_EQ(Archive(2), QStringLiteral("WEEK-01.26"));

    // The engine alone gives the same bits and the same files.
    tTestFolders directFolders;
    tProgramState direct;
    DirectWeeks(1, direct, directFolders);
    ExpectSameRatings(*state_.Rankings, *direct.Rankings);
    EXPECT_EQ(state_.Quick.Spreads, direct.Quick.Spreads);
    EXPECT_EQ(state_.Quick.SpreadTeams, direct.Quick.SpreadTeams);
    // Whole folders must match byte for byte, the main data file as well as the archive.
    EXPECT_EQ(after, FolderBytes(directFolders.data()));
}

TEST_F(WeeklyTask, ThreeWeeksInARowEqualTheRatingUpdateAppliedDirectly)
{
    // Each pass runs one full task, so every week starts from the files the previous pass saved.
    for (std::int32_t week = 1; week <= 3; ++week) {
        dialogs_.ExpectWeek(week).ExpectExec("TQGetScoresDlg", EnterScores(week));
        for (const int answer : {IdNo, IdYes, IdNo})
            messages_.QueueAnswer(answer);
        task_->smTasksWeeklyClick();
        ASSERT_FALSE(DataUnsaved(state_)) << "week " << week;
    }
    EXPECT_TRUE(messages_.errors.empty());

    tTestFolders directFolders;
    tProgramState direct;
    DirectWeeks(3, direct, directFolders);
    ExpectSameRatings(*state_.Rankings, *direct.Rankings);
    EXPECT_EQ(state_.Quick.Spreads, direct.Quick.Spreads);
    EXPECT_EQ(FolderBytes(folders_.data()), FolderBytes(directFolders.data()));
}

TEST_F(WeeklyTask, CancelAtEachStepWritesNothing)
{
    // Nothing written and no queued dialog left unanswered after each step.
    const auto unchanged = [this](const char* step) {
        EXPECT_EQ(FolderBytes(folders_.data()), starter_) << step;
        EXPECT_EQ(dialogs_.Pending(), 0u) << step;
    };

    // The week chooser: nothing at all happens.
    dialogs_.ExpectWeekCancel();
    task_->smTasksWeeklyClick();
    // A cancelled chooser comes before any view is closed.
    EXPECT_TRUE(views_.calls.empty());
    unchanged("chooser");

    // The score dialog: the task ends at once, no question is asked.
    dialogs_.ExpectWeek(4).ExpectExec("TQGetScoresDlg", QDialog::Rejected);
    task_->smTasksWeeklyClick();
    EXPECT_TRUE(messages_.questions.empty());
    // By the score dialog the views are already closed and freed, and they are not reopened after
    // its Cancel.
    EXPECT_EQ(views_.calls, (std::vector<std::string>{"close+free"}));
    unchanged("score dialog");

    // The forecast choice, then No to saving: the data stay unsaved.
    dialogs_.ExpectWeek(4)
        .ExpectExec("TQGetScoresDlg", EnterScores(4))
        .ExpectExec("TSlowForecastsForm", QDialog::Rejected);
    // Yes to additional forecasts opens the forecast choice, which is rejected; then No to saving
    // and No to reports.
    for (const int answer : {IdYes, IdNo, IdNo})
        messages_.QueueAnswer(answer);
    task_->smTasksWeeklyClick();
    // Rejecting the forecast choice still leaves a spread for every game to forecast.
    EXPECT_EQ(state_.Quick.NumSpreads, state_.Quick.NumToForecast);
    EXPECT_TRUE(DataUnsaved(state_));
    unchanged("forecast choice and save question");

    // The next task first asks whether to save; Cancel stops it there.
    messages_.Clear();
    // The next task's opening save question offers Cancel, and Cancel ends the task before the
    // chooser.
    messages_.QueueAnswer(IdCancel);
    task_->smTasksWeeklyClick();
    ASSERT_EQ(messages_.questions.size(), 1u);
    EXPECT_TRUE(messages_.questions[0].withCancel);
    unchanged("save before the next week");
}

TEST_F(WeeklyTask, AFailedSaveIsReportedAndTheDataStayUnsaved)
{
    dialogs_.ExpectWeek(1).ExpectExec("TQGetScoresDlg", EnterScores(1));
    for (const int answer : {IdNo, IdYes, IdNo})
        messages_.QueueAnswer(answer);
    // A folder where the archive should go makes its write fail.
    ASSERT_TRUE(QDir(folders_.data()).mkdir(QStringLiteral("WEEK-01.26")));
    // Without its archive the main data file is not replaced either.
    const QByteArray main = testing::ReadAll(folders_.data() + QLatin1String(MainDataFileName));
    task_->smTasksWeeklyClick();
    // The archive error comes first, then the main data error, since the main file is written only
    // after its archive.
    EXPECT_EQ(messages_.ErrorNumbers(), (std::vector<int>{ErrArchiveWrite, ErrMainDataWrite}));
    EXPECT_EQ(testing::ReadAll(folders_.data() + QLatin1String(MainDataFileName)), main);
    EXPECT_TRUE(DataUnsaved(state_));

    // Asked again before going on; the save fails again and nothing goes on.
    messages_.Clear();
    messages_.QueueAnswer(IdYes);
    // Even after Yes, a save that fails makes PromptToSaveChanges return IdCancel, so the caller
    // does not go on.
    EXPECT_EQ(task_->PromptToSaveChanges(), IdCancel);
    EXPECT_EQ(messages_.ErrorNumbers(), (std::vector<int>{ErrArchiveWrite, ErrMainDataWrite}));
    EXPECT_TRUE(DataUnsaved(state_));
}

TEST_F(WeeklyTask, WeekOneForecastsWithoutScoresAndAsksQuestionThree)
{
    // Row 0 expects no score dialog: week 1 has nothing to score yet.
    dialogs_.ExpectWeek(0);
    for (const int answer : {IdNo, IdYes, IdNo})
        messages_.QueueAnswer(answer);
    task_->smTasksWeeklyClick();
    ASSERT_EQ(messages_.questions.size(), 3u);
    // In week 1 the save question asks about forecasts, not updated data.
    EXPECT_EQ(messages_.questions[1].message, QuestionMessage(QuestionSaveForecasts, false));
    EXPECT_EQ(state_.Quick.WeekNumber, 1);
    EXPECT_EQ(state_.Quick.NumScored, 0);
    EXPECT_EQ(state_.Quick.NumSpreads, 16);
    EXPECT_FALSE(DataUnsaved(state_));
}

TEST_F(WeeklyTask, AWeekWithoutGamesRunsNeitherTheScoreDialogNorTheForecast)
{
    // Weeks 1 and 2 without games: row 1 has nothing to score and nothing to forecast.
    state_.WeekGameCounts[1] = 0;
    state_.WeekGameCounts[2] = 0;
    // The changed counts are handed to the library so it sees the same weeks without games.
    HandTablesToLibrary(library_, state_);
    dialogs_.ExpectWeek(1);
    for (const int answer : {IdNo, IdNo, IdNo})
        messages_.QueueAnswer(answer);
    task_->smTasksWeeklyClick();
    EXPECT_TRUE(messages_.errors.empty());
    EXPECT_EQ(messages_.questions.size(), 3u);
    EXPECT_EQ(state_.Quick.NumScored, 0);
    EXPECT_EQ(state_.Quick.NumToForecast, 0);
    EXPECT_EQ(state_.Quick.NumSpreads, 0);
    EXPECT_FALSE(DataUnsaved(state_));
    // With nothing scored or forecast, the No to saving leaves every file as it was.
    EXPECT_EQ(FolderBytes(folders_.data()), starter_);
}

// Picks the teams of each game in the forecast choice (team numbers) and ends with Done.
tTestDialogs::tExecAnswer ChooseGames(std::vector<std::pair<int, int>> games)
{
    // The game pairs are captured by value, so the answer stays valid after ChooseGames returns.
    return [games](QDialog& d) {
        // Unchecked cast: the answer must be attached only to the forecast choice dialog.
        auto& dialog = static_cast<TSlowForecastsForm&>(d);
        tTeamPickerGrid* picker = dialog.Picker();
        auto* forecast = d.findChild<QPushButton*>("ForecastBtn");
        // Team t of the shipped era sits in division (t-1)/4 at place (t-1)%4 + 1.
        const auto pick = [picker](int team) {
            // Row is the place and column the division: team 5 is at (0, 1), team 21 at (0, 5).
            picker->setCurrentCell((team - 1) % 4, (team - 1) / 4);
            QTest::keyClick(picker, Qt::Key_Space);
        };
        for (const auto& [a, b] : games) {
            pick(a);
            pick(b);
            // Forecast after each pair, so every game becomes one forecast in the order given.
            QTest::mouseClick(forecast, Qt::LeftButton);
        }
        QTest::mouseClick(d.findChild<QPushButton*>("DoneBtn"), Qt::LeftButton);
        return tTestDialogs::DialogResult;
    };
}

TEST_F(WeeklyTask, WeekCodeOneHundredScoresTheLastWeekAndForecastsTheFirstRound)
{
    const std::vector<std::pair<int, int>> wildCard = {{5, 1}, {9, 13}, {2, 3}, {21, 17}, {25, 29}, {18, 22}};
    // Row 18 scores week 18 and then forecasts the first playoff round, so the forecast choice
    // opens without an additional-forecasts question.
    dialogs_.ExpectWeek(18)
        .ExpectExec("TQGetScoresDlg", EnterScores(18))
        .ExpectExec("TSlowForecastsForm", ChooseGames(wildCard));
    for (const int answer : {IdYes, IdNo})
        messages_.QueueAnswer(answer);
    task_->smTasksWeeklyClick();

    EXPECT_TRUE(messages_.errors.empty());
    ASSERT_EQ(messages_.questions.size(), 2u);
    EXPECT_EQ(messages_.questions[0].message, QuestionMessage(QuestionSaveUpdated, false));
    // Asked()[2] is the third dialog shown: chooser, score entry, forecast choice.
    EXPECT_EQ(dialogs_.Asked()[2].caption, QStringLiteral(" GRX Prognova: Weekly Task: Choose Teams for ") +
                                               QString::fromStdString(RoundName(state_.LeagueStructure, 101)));
    EXPECT_EQ(state_.Quick.WeekNumber, 100);
    EXPECT_EQ(state_.Quick.NumScored, 16);
    EXPECT_EQ(state_.Quick.NumSpreads, 6);
    EXPECT_FALSE(DataUnsaved(state_));
    // The archive is still named for week 18, although the week code is now 100.
    EXPECT_EQ(FolderBytes(folders_.data()).count(QStringLiteral("WEEK-18.26")), 1u);
    // Each game forecast with the home advantage for the second team picked.
    for (std::int32_t s = 1; s <= 6; ++s) {
        const auto [a, b] = wildCard[static_cast<std::size_t>(s - 1)];
        tQuickRec one;
        // Slot 0 unused, as in the task's arrays; the last argument false is passed to
        // ForecastGame unchanged for every game.
        one.SpreadTeams = {99, a, b};
        one.Spreads = {99.0, 99.0};
        one.NumSpreads = 1;
        tSaveFlags flags;
        ASSERT_TRUE(ForecastGame(*state_.Rankings, one, flags, false));
        EXPECT_EQ(state_.Quick.Spreads[s], one.Spreads[1]) << s;
        EXPECT_EQ(state_.Quick.SpreadTeams[2 * s - 1], one.SpreadTeams[1]) << s;
    }
}

// Stands in for the playoff score dialog: the round's games with fixed scores.
class tPlayoffStandIn {
public:
    explicit tPlayoffStandIn(std::vector<std::pair<int, int>> games) : games_(std::move(games)) {}
    // Writes the round's games into the quick record with the first team winning each by 10, game
    // g scoring 20+g to 10+g (game 1: 21 to 11), then updates the rankings as the real dialog
    // would.
    int operator()(tProgramState& state, tDialogSeam&, QWidget*) const
    {
        tQuickRec& q = state.Quick;
        std::int32_t g = 0;
        for (const auto& [a, b] : games_) {
            ++g;
            q.ScoreTeams[2 * g - 1] = a;
            q.ScoreTeams[2 * g] = b;
            q.Scores[2 * g - 1] = 20 + g;
            q.Scores[2 * g] = 10 + g;
        }
        // The count of pairs given becomes the number of games scored.
        q.NumScored = g;
        // Accepted only if the ranking update succeeds; otherwise the task sees a rejected dialog.
        return UpdateRankings(*state.Rankings, q, state.Flags) ? QDialog::Accepted : QDialog::Rejected;
    }

private:
    std::vector<std::pair<int, int>> games_;
};

TEST_F(WeeklyTask, APlayoffRoundsForecastsAndTheFinalsPlugInTheirScoresAndSaveAs)
{
    std::vector<std::int32_t> savedAs;
    int printed = 0;
    // Records the week saved and marks both files saved, so the data count as saved without
    // writing anything.
    task_->Hooks.SaveWeekAs = [&savedAs](tProgramState& state, tDialogSeam&, QWidget*) {
        savedAs.push_back(state.Quick.WeekNumber);
        state.Flags.MainSaved = true;
        state.Flags.ArchiveSaved = true;
        return IdYes;
    };
    task_->Hooks.PrintReports = [&printed] { ++printed; };

    // Row 19, week code 101: the wild card scores, then the division round chosen.
    task_->Hooks.RunPlayoffScores = tPlayoffStandIn({{5, 1}, {9, 13}, {2, 3}, {21, 17}, {25, 29}, {18, 22}});
    dialogs_.ExpectWeek(19).ExpectExec("TSlowForecastsForm", ChooseGames({{5, 9}, {2, 21}, {25, 18}, {30, 31}}));
    // Yes to saving, then Yes to reports, which runs the print hook once.
    for (const int answer : {IdYes, IdYes})
        messages_.QueueAnswer(answer);
    task_->smTasksWeeklyClick();
    EXPECT_TRUE(messages_.errors.empty());
    EXPECT_EQ(state_.Quick.WeekNumber, 101);
    EXPECT_EQ(state_.Quick.NumSpreads, 4);
    EXPECT_EQ(messages_.questions[0].message, QuestionMessage(QuestionSaveUpdated, false));
    EXPECT_EQ(savedAs, std::vector<std::int32_t>{101});
    EXPECT_EQ(printed, 1);

    // Row 22, week code 104: the final, no forecast choice; question 5 then save as.
    messages_.Clear();
    // The final has one game and no next round to choose.
    task_->Hooks.RunPlayoffScores = tPlayoffStandIn({{5, 2}});
    dialogs_.ExpectWeek(22);
    // Yes to question 5, which saves through the save-as hook; No to reports, so printed stays 1.
    for (const int answer : {IdYes, IdNo})
        messages_.QueueAnswer(answer);
    task_->smTasksWeeklyClick();
    EXPECT_EQ(messages_.questions[0].message, QuestionMessage(QuestionSaveRankings, false));
    EXPECT_EQ(savedAs, (std::vector<std::int32_t>{101, 104}));
    EXPECT_EQ(printed, 1);

    // Without its score dialog plugged in, a playoff week stops before anything is written.
    task_->Hooks.RunPlayoffScores = nullptr;
    messages_.Clear();
    dialogs_.ExpectWeek(20);
    task_->smTasksWeeklyClick();
    EXPECT_TRUE(messages_.questions.empty());
    EXPECT_EQ(savedAs.size(), 2u);
}

TEST_F(WeeklyTask, AMissingMainDataFileOrAnotherTeamCountStopsAfterTheViewsClosed)
{
    // With the main data file gone, loading fails after the views have closed and freed the
    // rankings.
    ASSERT_TRUE(QFile::remove(Data(QString::fromLatin1(MainDataFileName))));
    dialogs_.ExpectWeek(3);
    task_->smTasksWeeklyClick();
    EXPECT_EQ(caption_, QStringLiteral("GRX Prognova 7.22: No File Loaded"));
    EXPECT_EQ(state_.Rankings, nullptr);
    // Only the disable is recorded: the task stops before layout commands come back.
    EXPECT_EQ(layoutCalls_, std::vector<bool>{false});
    EXPECT_EQ(messages_.ErrorNumbers(), std::vector<int>{ErrMainDataOpen});

    InstallStarterDataFile(state_.ProgramFolder, state_.DataFolder);
    // A team count that differs from the data file's makes the load report a mismatch; the
    // rankings are loaded, but the task asks nothing.
    state_.Schedule->NumTeams = 30;
    messages_.Clear();
    dialogs_.ExpectWeek(3);
    task_->smTasksWeeklyClick();
    EXPECT_EQ(messages_.ErrorNumbers(), std::vector<int>{ErrScheduleMismatch});
    EXPECT_NE(state_.Rankings, nullptr);
    EXPECT_TRUE(messages_.questions.empty());
}

TEST(WeeklyTaskInTheMainWindow, TheQuickButtonRunsTheTaskAndReopensTheViews)
{
    tTestFolders folders;
    tRecordedMessages messages;
    // The whole program started in test folders, with its own dialog seam, so the task runs from
    // the main window's actions.
    testing::tRun run(folders);
    run.Start();
    ASSERT_FALSE(run.form.startupFailed());
    QAction* quick = run.form.findChild<QAction*>(QStringLiteral("QuickSBtn"));
    ASSERT_TRUE(quick->isEnabled());
    EXPECT_TRUE(run.form.findChild<QAction*>(QStringLiteral("smTasksWeekly"))->isEnabled());

    run.dialogs.ExpectWeek(1).ExpectExec("TQGetScoresDlg", EnterScores(1));
    for (const int answer : {IdNo, IdYes, IdNo})
        messages.QueueAnswer(answer);
    // The quick button's action runs the same weekly task as the menu command checked enabled
    // above.
    quick->trigger();

    EXPECT_TRUE(messages.errors.empty());
    EXPECT_EQ(run.form.windowTitle(), QStringLiteral("GRX Prognova 7.22: MAIN-DTA.GRX"));
    // After the task, the views are back in the main window's area.
    EXPECT_FALSE(run.form.mdiArea()->subWindowList().isEmpty());
    EXPECT_TRUE(run.form.commandWanted(QStringLiteral("RestoreLayoutSBtn")));
    EXPECT_FALSE(DataUnsaved(run.state));
    EXPECT_TRUE(QFileInfo::exists(folders.data() + QStringLiteral("WEEK-01.26")));
    // Nothing unsaved: closing asks nothing.
    messages.Clear();
    // Everything was saved, so closing the window asks no question.
    EXPECT_TRUE(run.form.close());
    EXPECT_TRUE(messages.questions.empty());
}

}  // namespace
}  // namespace prognova
