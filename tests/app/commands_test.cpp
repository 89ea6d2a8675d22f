// The main window's commands as a user meets them: every menu item's and tool
// button's state in each state of the program, shortcuts of disabled items
// doing nothing, and a command checking its own precondition when it runs.
#include "commands_fixture.h"
#include "messagerecorder.h"
#include "testdialogs.h"
#include "testfolders.h"

#include "datafile.h"
#include "defines.h"
#include "mainform.h"
#include "views/displayform.h"
#include "views/viewmanager.h"
#include "views/viewtables.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

#include <map>

namespace prognova {
namespace {

using namespace testing;

// --- The state of every command ---

TEST(Commands, EveryCommandsStateInEachStateOfTheProgram)
{
    REQUIRE_SHIPPED_FILES();
    tRecordedMessages messages;

    // After a failed start-up only File (without Printer Setup) and Help.
    {
        tTestFolders folders;
        folders.remove("libPigskan.so");
        tRun run(folders);
        run.form.FormCreate();
        run.form.show();
        EXPECT_EQ(EnabledCommands(run.form),
                  QStringList({"mmFile", "smFileLocations", "smFileExit", "mmHelp"}) + HelpItems);
    }
    messages.Clear();

    tTestFolders folders;
    tRun run(folders);
    for (TViewKind kind : AllViewKinds)
        ASSERT_TRUE(run.form.viewManager().KindRegistered(kind)) << kind;
    // Every item and button has its command: none stays off for want of one.
    for (const QString& name : AllCommands) {
        const QAction* action = Command(run.form, name.toLatin1().constData());
        ASSERT_NE(action, nullptr) << name.toStdString();
        if (action->menu() == nullptr) {
            EXPECT_TRUE(action->property("commandWired").toBool()) << name.toStdString() << " has no command";
        }
    }

    // Starting: File alone until the timer has seen a good start.
    run.form.FormCreate();
    run.form.show();
    EXPECT_EQ(EnabledCommands(run.form),
              QStringList({"mmFile", "smFilePrinterSetup", "smFileRevert", "smFileLocations", "smFileExit"}));
    run.form.MainTimerClick();
    run.form.MainTimerClick();
    QCoreApplication::processEvents();

    const auto without = [](QStringList list, const QStringList& gone) {
        for (const QString& name : gone)
            list.removeAll(name);
        return list;
    };

    struct tCase {
        const char* name;
        std::function<void()> reach;
        QStringList enabled;
    };
    const std::vector<tCase> cases = {
        {"no data", [] {}, NoData},
        {"no data, schedule view", [&] { Trigger(run.form, "smViewSchedule"); },
         without(NoData, {"smViewSchedule", "XversusYSBtn"}) + AnyView},
        {"current data, team view active",
         [&] {
             run.CloseViews();
             Trigger(run.form, "smViewCurrent");
         },
         NoData + AnyView + TwoViews + Data + SortItems},
        {"current data, division view active", [&] { run.Activate(ViewDivisionRank); },
         NoData + AnyView + TwoViews + Data},
        {"current data, category view active", [&] { run.Activate(ViewCategoryRank); },
         NoData + AnyView + TwoViews + Data},
        {"current data, schedule view active", [&] { Trigger(run.form, "XversusYSBtn"); },
         without(NoData, {"smViewSchedule", "XversusYSBtn"}) + AnyView + TwoViews + Data},
        {"current data, no view open (Save Layout stays)", [&] { run.CloseViews(); },
         NoData + Data + QStringList{"smWindowTeamRank", "smWindowDivRank", "smWindowCatRank"}},
        {"current data with forecast spreads",
         [&] {
             ASSERT_GE(run.state.Quick.Spreads.size(), 2u);
             run.state.Quick.Spreads[1] = 3.5;
             Trigger(run.form, "smWindowTeamRank");
         },
         NoData + AnyView + Data + SortItems + QStringList{"smWindowDivRank", "smWindowCatRank", "smWindowSpreads"}},
        {"archive data, archive spreads view active",
         [&] {
             run.state.Quick.Spreads[1] = NoSpread;
             const std::string archive = run.WriteArchive("WEEK-01.26");
             run.dialogs.ExpectOpenFile(QString::fromStdString(archive));
             Trigger(run.form, "smViewArchive");
         },
         NoData + AnyView + TwoViews + Data + QStringList{"smFileReplaceMain"}},
        {"archive data, archive scores view active", [&] { run.Activate(ViewArchiveScores); },
         NoData + AnyView + TwoViews + Data + QStringList{"smFileReplaceMain"}},
        {"archive data, team view active", [&] { run.Activate(ViewTeamRank); },
         NoData + AnyView + TwoViews + Data + SortItems + QStringList{"smFileReplaceMain"}},
        {"archive data, archive views closed",
         [&] {
             run.view(ViewArchiveScores)->close();
             run.view(ViewArchiveSpreads)->close();
             QCoreApplication::processEvents();
             run.Activate(ViewTeamRank);
         },
         NoData + AnyView + TwoViews + Data + SortItems +
             QStringList{"smFileReplaceMain", "smWindowArchScores", "smWindowArchSpreads"}},
    };
    for (const tCase& c : cases) {
        SCOPED_TRACE(c.name);
        c.reach();
        EXPECT_TRUE(messages.errors.empty());
        EXPECT_EQ(Sorted(EnabledCommands(run.form)), Sorted(c.enabled));
    }
}

TEST(Commands, AShortcutOfADisabledItemDoesNothing)
{
    REQUIRE_SHIPPED_FILES();
    tTestFolders folders;
    tRecordedMessages messages;
    tRun run(folders);
    run.Start();
    run.form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&run.form));

    std::map<QString, int> ran;
    std::vector<QAction*> withKeys;
    for (const QString& name : AllCommands) {
        QAction* action = Command(run.form, name.toLatin1().constData());
        ASSERT_NE(action, nullptr) << name.toStdString();
        if (action->shortcut().isEmpty())
            continue;
        withKeys.push_back(action);
        QObject::connect(action, &QAction::triggered, [&ran, name] { ++ran[name]; });
    }
    ASSERT_EQ(withKeys.size(), 14u);  // Copy, the eight sort keys, Next, Previous and the three restores
    const auto press = [&run](QAction* action) {
        const QKeyCombination key = action->shortcut()[0];
        QTest::keyClick(&run.form, key.key(), key.keyboardModifiers());
        QCoreApplication::processEvents();
    };

    // No data, no view: every item with a shortcut is off, and its key does nothing.
    for (QAction* action : withKeys) {
        ASSERT_FALSE(action->isEnabled()) << action->objectName().toStdString();
        press(action);
    }
    EXPECT_TRUE(ran.empty());
    EXPECT_TRUE(run.form.mdiArea()->subWindowList().isEmpty());
    EXPECT_EQ(run.state.Rankings, nullptr);

    // With the team view active its sort keys work (the keys do reach the window) ...
    Trigger(run.form, "smViewCurrent");
    ASSERT_EQ(run.state.SortCategory, SortTotal);
    QTest::keyClick(&run.form, Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(run.state.SortCategory, SortOff);
    EXPECT_EQ(ran["smEditSortOff"], 1);
    // ... and with another view active they do nothing.
    run.Activate(ViewDivisionRank);
    ran.clear();
    for (QAction* action : withKeys)
        if (action->objectName().startsWith("smEditSort"))
            press(action);
    EXPECT_TRUE(ran.empty());
    EXPECT_EQ(run.state.SortCategory, SortOff);
}

TEST(Commands, ACommandChecksItsOwnPreconditionWhenItRuns)
{
    REQUIRE_SHIPPED_FILES();
    tTestFolders folders;
    tRecordedMessages messages;
    tRun run(folders);
    run.Start();
    Trigger(run.form, "smViewCurrent");
    run.CloseViews();

    // The spreads item offered for forecast spreads that are then gone
    // without the window having been told: triggering it opens nothing.
    run.state.Quick.Spreads[1] = 3.5;
    Trigger(run.form, "smWindowTeamRank");
    QAction* spreads = Command(run.form, "smWindowSpreads");
    ASSERT_TRUE(spreads->isEnabled());
    run.state.Quick.Spreads[1] = NoSpread;
    spreads->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(run.view(ViewSpreads), nullptr);
    EXPECT_FALSE(spreads->isEnabled());
    EXPECT_TRUE(messages.errors.empty());
}

}  // namespace
}  // namespace prognova
