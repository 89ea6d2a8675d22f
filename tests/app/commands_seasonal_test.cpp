// Zeroing, reverting and replacing the main data file through the main window.
#include "commands_fixture.h"
#include "messagerecorder.h"
#include "shippedseason.h"
#include "testdialogs.h"
#include "testfolders.h"

#include "datafile.h"
#include "defines.h"
#include "mainform.h"
#include "seasonstate.h"
#include "tasks/scoreentrydlg.h"
#include "tasks/zeromaindata.h"
#include "views/displayform.h"
#include "views/viewmanager.h"
#include "views/viewtables.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace prognova {
namespace {

using namespace testing;

// --- Zero, revert and replace through the window ---

// Week 1 through Tasks|Weekly: scores entered, spreads forecast, both files saved.
void RunWeekOne(tRun& run, tRecordedMessages& messages)
{
    ASSERT_TRUE(ShowWeekChooserOnce(run.form.library(), run.state));

    // Tasks|Weekly asks the week through the dialog seam and fills the score dialog with
    // EnterScores(1); the three queued answers are used in order by the task's three questions
    // that follow.
    run.dialogs.ExpectWeek(1).ExpectExec("TQGetScoresDlg", EnterScores(1));
    messages.QueueAnswer(IdNo);   // no additional forecasts
    messages.QueueAnswer(IdYes);  // save
    messages.QueueAnswer(IdNo);   // no reports
    Trigger(run.form, "smTasksWeekly");
    // No pending dialogs and no leftover answers mean the task asked exactly what was expected, so
    // no stale answer can be taken by a later step of the calling test.
    ASSERT_EQ(run.dialogs.Pending(), 0u);
    ASSERT_TRUE(messages.answers.empty());
    // Saving week 1 moves the quick record on to week 2, and DataUnsaved turning false shows the
    // saves cleared the unsaved state.
    ASSERT_EQ(run.state.Quick.WeekNumber, 2);
    ASSERT_FALSE(DataUnsaved(run.state));
}

TEST(Commands, RevertAfterAWeeklySaveGivesBackTheStartupFileByteForByte)
{
    REQUIRE_SHIPPED_FILES();
    tTestFolders folders;
    tRecordedMessages messages;
    tRun run(folders);
    run.Start();
    const QString main = folders.data() + MainDataFileName;
    // The startup bytes are taken before week 1 runs, so the later comparison can prove the revert
    // restored them exactly.
    const QByteArray startup = ReadAll(main);
    ASSERT_FALSE(startup.isEmpty());

    RunWeekOne(run, messages);
    // The weekly save must have changed the main file; otherwise the equality after the revert
    // would prove nothing.
    ASSERT_NE(ReadAll(main), startup);
    // The week's forecasts are shown in the spreads view; with it active the
    // commands are those of current data.
    run.Activate(ViewSpreads);
    EXPECT_EQ(Sorted(EnabledCommands(run.form)), Sorted(NoData + AnyView + TwoViews + Data));

    // No at the warning changes nothing.
    messages.Clear();
    Trigger(run.form, "smFileRevert");
    // Only the warning is asked; the rankings staying loaded shows the revert went no further.
    EXPECT_EQ(messages.questions.size(), 1u);
    EXPECT_NE(run.state.Rankings, nullptr);

    messages.Clear();
    messages.QueueAnswer(IdYes);
    Trigger(run.form, "smFileRevert");
    EXPECT_TRUE(messages.errors.empty());
    // Yes at the warning brings the main file back to the startup bytes, with no error and one
    // plain success message.
    EXPECT_EQ(ReadAll(main), startup);
    ASSERT_EQ(messages.plains.size(), 1u);
    EXPECT_EQ(messages.plains[0].caption, " Revert");
    EXPECT_EQ(messages.plains[0].message, "Reversion successful.");
    // Nothing is loaded any more, and the commands show it.
    EXPECT_EQ(run.state.Rankings, nullptr);
    EXPECT_TRUE(run.form.mdiArea()->subWindowList().isEmpty());
    EXPECT_EQ(run.form.windowTitle(), NoFileCaption);
    // These commands need loaded data or an open view, so each must now be off.
    for (const char* name : {"RestoreLayoutSBtn", "smFilePrint", "smWindowSaveLayout", "Copy2ClipSBtn"})
        EXPECT_FALSE(run.form.commandWanted(name)) << name;
    // The copy is still there for another revert.
    EXPECT_TRUE(run.form.commandWanted("smFileRevert"));
}

TEST(Commands, RevertAndZeroOfferUnsavedDataFirstAndCancelStopsThem)
{
    REQUIRE_SHIPPED_FILES();
    tTestFolders folders;
    tRecordedMessages messages;
    tRun run(folders);
    run.Start();
    Trigger(run.form, "smViewCurrent");
    const QByteArray before = ReadAll(folders.data() + MainDataFileName);
    // Setting the flags by hand marks the data unsaved without running a week.
    run.state.Flags.RankingsUpdated = true;
    run.state.Flags.MainSaved = false;
    ASSERT_TRUE(DataUnsaved(run.state));

    // The first answer confirms the revert and the second cancels the save-first question, whose
    // Cancel button the second recorded question must show.
    messages.QueueAnswer(IdYes);     // revert: go on
    messages.QueueAnswer(IdCancel);  // save first? Cancel
    Trigger(run.form, "smFileRevert");
    ASSERT_EQ(messages.questions.size(), 2u);
    EXPECT_TRUE(messages.questions[1].withCancel);

    messages.QueueAnswer(IdCancel);  // zero: save first? Cancel (and no dialog)
    Trigger(run.form, "smTasksSeasonalZero");
    // Zeroing adds just one question, its save-first question; Cancel there ends the command.
    EXPECT_EQ(messages.questions.size(), 3u);

    // Neither command unloaded data, closed a view, wrote the main file or reported success.
    EXPECT_NE(run.state.Rankings, nullptr);
    EXPECT_FALSE(run.form.mdiArea()->subWindowList().isEmpty());
    EXPECT_EQ(ReadAll(folders.data() + MainDataFileName), before);
    EXPECT_TRUE(messages.plains.empty());
}

TEST(Commands, ZeroThroughTheWindowKeepsTheOldSeasonAndNamesTheNewFile)
{
    REQUIRE_SHIPPED_FILES();
    tTestFolders folders;
    tRecordedMessages messages;
    tRun run(folders);
    run.Start();
    Trigger(run.form, "smViewCurrent");
    const std::string archive = run.WriteArchive("WEEK-17.26");
    const QByteArray oldSeason = ReadAll(folders.data() + MainDataFileName);
    // The expected file text is built directly from the archive's text through ZeroMainDataText,
    // so the window's result is checked against that function's output.
    const std::string expected =
        ZeroMainDataText(ReadAll(QString::fromStdString(archive)).toStdString(), true, run.state.LeagueStructure).Text;
    ASSERT_FALSE(expected.empty());

    run.dialogs.ExpectExec("TZeroMainDataDlg", [&](QDialog& dialog) {
        auto* edit = dialog.findChild<QLineEdit*>("InputFileEdit");
        // The dialog's input field opens on a preset path in the data folder; it is replaced by
        // the written archive before Keep is clicked.
        EXPECT_EQ(edit->text(), folders.data() + "WEEK-17.");
        edit->setText(QString::fromStdString(archive));
        dialog.findChild<QPushButton*>("KeepBtn")->click();
        return tTestDialogs::DialogResult;
    });
    Trigger(run.form, "smTasksSeasonalZero");
    EXPECT_TRUE(messages.errors.empty());
    EXPECT_EQ(ReadAll(folders.data() + MainDataFileName).toStdString(), expected);
    // The season before zeroing is kept byte for byte under OldMainFileName.
    EXPECT_EQ(ReadAll(folders.data() + OldMainFileName), oldSeason);
    ASSERT_EQ(messages.plains.size(), 1u);
    // The success message must name the path of the new main data file.
    EXPECT_NE(messages.plains[0].message.find(folders.dataFolder() + MainDataFileName), std::string::npos);
    // The data shown are not reloaded.
    EXPECT_NE(run.state.Rankings, nullptr);
}

TEST(Commands, ReplaceMainDataFromALoadedArchive)
{
    REQUIRE_SHIPPED_FILES();
    tTestFolders folders;
    tRecordedMessages messages;
    tRun run(folders);
    run.Start();
    const QString main = folders.data() + MainDataFileName;
    const QByteArray startup = ReadAll(main);
    RunWeekOne(run, messages);
    messages.Clear();
    messages.QueueAnswer(IdYes);
    Trigger(run.form, "smFileRevert");
    // After week 1 and a revert the main file is the startup file again, while the archive week 1
    // wrote stays in the data folder.
    ASSERT_EQ(ReadAll(main), startup);

    // Week 1's archive loaded for viewing, written as the main data file.
    const QString archive = folders.data() + "WEEK-01.26";
    ASSERT_TRUE(QFileInfo::exists(archive));
    run.dialogs.ExpectOpenFile(archive);
    Trigger(run.form, "smViewArchive");
    ASSERT_TRUE(run.form.commandWanted("smFileReplaceMain"));
    messages.Clear();
    // Two questions come in order: the help offer, declined, then the overwrite, confirmed.
    messages.QueueAnswer(IdNo);   // no help first
    messages.QueueAnswer(IdYes);  // overwrite
    Trigger(run.form, "smFileReplaceMain");
    EXPECT_TRUE(messages.errors.empty());
    EXPECT_EQ(messages.questions.size(), 2u);

    // The main data file holds the archive's ratings; the archive stays shown.
    tRankings archived;
    tRankings replaced;
    // Loads a file into `rankings` only; the quick record, flags, sort keys and era go into locals
    // that are thrown away.
    const auto load = [&](const QString& path, tDataKind kind, tRankings& rankings) {
        tQuickRec quick;
        tSaveFlags flags;
        SortKey sort = SortTotal;
        SortKey prev = SortTotal;
        std::int32_t era = 0;
        return LoadDataFile(path.toStdString(), kind, rankings, quick, flags, sort, prev, era,
                            run.state.LeagueStructure);
    };
    ASSERT_TRUE(load(archive, KindArchive, archived));
    ASSERT_TRUE(load(main, KindMain, replaced));
    ASSERT_EQ(replaced.NumTeams, archived.NumTeams);
    // Teams are numbered from 1 to NumTeams; every team's total in the main file must equal the
    // archive's.
    for (int t = 1; t <= archived.NumTeams; ++t)
        EXPECT_EQ(replaced.Teams[t].Total, archived.Teams[t].Total) << t;
    EXPECT_NE(ReadAll(main), startup);
    // Replacing writes the file only: the loaded data stay the archive's and its scores view stays
    // open.
    EXPECT_EQ(run.state.Rankings->Kind, KindArchive);
    EXPECT_NE(run.view(ViewArchiveScores), nullptr);
}

}  // namespace
}  // namespace prognova
