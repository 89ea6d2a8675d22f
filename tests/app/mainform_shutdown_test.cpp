// The main window's shutdown: the splash closed first, preferences written,
// the reversion copy, and unsaved data asked about.
#include "filesizelimit.h"
#include "mainform_fixture.h"
#include "messagerecorder.h"
#include "programrun.h"
#include "testfolders.h"

#include "datafile.h"
#include "defines.h"
#include "mainform.h"
#include "startup.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTimer>

#include <gtest/gtest.h>

namespace prognova {
namespace {

using namespace testing;

TEST(MainFormShutdown, ClosingWhileTheSplashIsUpClosesItFirst)
{
    REQUIRE_SHIPPED_FILES();
    tTestFolders folders;
    tRecordedMessages recorder;
    tRun run(folders);
    run.form.FormCreate();
    run.form.show();
    ASSERT_TRUE(SplashShown());
    EXPECT_TRUE(run.form.close());
    EXPECT_FALSE(SplashShown());
    EXPECT_FALSE(run.form.mainTimer()->isActive());
    EXPECT_FALSE(run.form.library().IsBound());
    EXPECT_FALSE(QFileInfo::exists(folders.data() + "main-dta.rvt"));
    run.form.MainTimerClick();  // a tick already queued finds nothing to do
    EXPECT_TRUE(recorder.errors.empty());
}

TEST(MainFormShutdown, PreferencesAreWrittenAtCloseAfterAFailedStartup)
{
    tTestFolders folders;
    folders.remove("libPigskan.so");
    const QString config = folders.data() + "Pigskan.cfg";
    tRecordedMessages recorder;
    {
        tRun run(folders);
        run.form.FormCreate();
        ASSERT_EQ(recorder.ErrorNumbers(), std::vector<int>{-31});
        EXPECT_FALSE(QFileInfo::exists(config));
        // File|Exit closes the program.
        run.form.show();
        run.form.findChild<QAction*>("smFileExit")->trigger();
        EXPECT_FALSE(run.form.isVisible());
        EXPECT_TRUE(QFileInfo::exists(config));
    }
    const QByteArray written = ReadAll(config);
    EXPECT_TRUE(written.contains("[General]"));
    EXPECT_TRUE(written.contains("FlyBy=1"));
}

// A reversion copy an earlier run left may be the only copy of a season: a
// start-up that failed before it could offer it leaves it alone.
TEST(MainFormShutdown, AReversionCopyLeftFromEarlierOutlivesAFailedStartup)
{
    tTestFolders folders;
    folders.remove("libPigskan.so");
    QDir().mkpath(folders.data());
    const QString copy = folders.data() + "main-dta.rvt";
    ASSERT_TRUE(folders.write(copy, "5.1\r\nMD\r\n"));
    tRecordedMessages recorder;
    tRun run(folders);
    run.form.FormCreate();
    run.form.close();
    EXPECT_EQ(ReadAll(copy), QByteArray("5.1\r\nMD\r\n"));
}

// A revert that could not write the main data file (a full disk) says the
// file is unchanged, and the reversion copy outlives the close.
TEST(MainFormShutdown, AnUnfinishedRevertKeepsTheCopy)
{
    REQUIRE_SHIPPED_FILES();
    tTestFolders folders;
    tRecordedMessages recorder;
    const QString main = folders.data() + "MAIN-DTA.GRX";
    const QString copy = folders.data() + "main-dta.rvt";
    {
        tRun run(folders);
        run.Start();
        ASSERT_TRUE(QFileInfo::exists(copy));
        const QByteArray current("5.1\r\nMD\r\nafter a weekly save\r\n");
        ASSERT_TRUE(folders.write(main, current));
        recorder.Clear();
        Q_EMIT run.form.findChild<QMenu*>("mmFile")->aboutToShow();
        QAction* revert = run.form.findChild<QAction*>("smFileRevert");
        ASSERT_TRUE(revert && revert->isEnabled());
        recorder.QueueAnswer(IdYes);
        {
            testing::tFileSizeLimit full(current.size());
            ASSERT_TRUE(full.Holds());
            revert->trigger();
        }
        ASSERT_EQ(recorder.ErrorNumbers(), std::vector<int>{ErrRevert});
        EXPECT_NE(recorder.errors[0].message.find("File too large"), std::string::npos);
        ASSERT_FALSE(recorder.plains.empty());
        EXPECT_EQ(recorder.plains.back().message,
                  "Reversion incomplete. Main-dta.grx is unchanged; main-dta.rvt is kept.");
        EXPECT_EQ(ReadAll(main), current);
        run.form.close();
    }
    EXPECT_EQ(ReadAll(copy), ReadAll(folders.program() + StarterFileName));
}

TEST(MainFormShutdown, ClosingWithUnsavedDataAsksAndCancelKeepsTheProgramOpen)
{
    tTestFolders folders;
    folders.remove("libPigskan.so");
    tRecordedMessages recorder;
    tRun run(folders);
    run.form.FormCreate();
    run.form.show();
    recorder.Clear();

    run.state.Flags.RankingsUpdated = true;
    run.state.Flags.MainSaved = false;
    recorder.QueueAnswer(IdCancel);
    EXPECT_FALSE(run.form.close());
    EXPECT_TRUE(run.form.isVisible());
    EXPECT_EQ(recorder.questions.size(), 1u);
    EXPECT_TRUE(recorder.questions[0].withCancel);

    recorder.QueueAnswer(IdNo);
    EXPECT_TRUE(run.form.close());
    EXPECT_FALSE(run.form.isVisible());
    EXPECT_EQ(recorder.questions.size(), 2u);
}

}  // namespace
}  // namespace prognova
