// The main window's own commands: printer setup through the seam, tool buttons
// and window items following the open views, hints, the file items, about and
// help.
#include "mainform_fixture.h"
#include "messagerecorder.h"
#include "programrun.h"
#include "testfolders.h"

#include "defines.h"
#include "help/helpsystem.h"
#include "mainform.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPrinter>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QToolBar>

#include <gtest/gtest.h>

namespace prognova {
namespace {

using namespace testing;

// File|Printer Setup goes through the dialog seam and keeps the printer chosen.
TEST(MainFormCommands, PrinterSetupGoesThroughTheSeam)
{
    REQUIRE_SHIPPED_FILES();
    tTestFolders folders;
    tRecordedMessages recorder;
    tRun run(folders);
    run.Start();
    ASSERT_TRUE(recorder.errors.empty());

    // Two dialog expectations are queued in order, so the first trigger opens a setup that
    // switches the printer to landscape and accepts it, and the second trigger gets a cancelled
    // dialog.
    run.dialogs.ExpectPrinterSetup([](QPrinter& printer) { printer.setPageOrientation(QPageLayout::Landscape); })
        .ExpectPrinterSetupCancel();
    QAction* setup = run.form.findChild<QAction*>("smFilePrinterSetup");
    ASSERT_NE(setup, nullptr);
    ASSERT_TRUE(setup->isEnabled());
    setup->trigger();
    EXPECT_EQ(run.form.printer().pageLayout().orientation(), QPageLayout::Landscape);
    setup->trigger();
    // The cancelled dialog leaves the printer as the accepted one set it, still landscape, rather
    // than resetting it.
    EXPECT_EQ(run.form.printer().pageLayout().orientation(), QPageLayout::Landscape);
    // No expectations left over means each trigger opened exactly one printer setup dialog.
    EXPECT_EQ(run.dialogs.Pending(), 0u);
}

TEST(MainFormCommands, ToolButtonsWindowItemsAndIconFollowTheOpenViews)
{
    REQUIRE_SHIPPED_FILES();
    tTestFolders folders;
    tRecordedMessages recorder;
    tRun run(folders);
    run.Start();

    // The check asks whether the form wants the command, which is read separately from the
    // action's enabled state.
    const auto wanted = [&run](const char* name) { return run.form.commandWanted(name); };
    EXPECT_FALSE(wanted("Copy2ClipSBtn"));
    EXPECT_FALSE(ActionEnabled(run.form, "smWindowCascade"));

    // A bare widget is enough to count as an open view; processing events lets the form react to
    // the new sub-window before the checks.
    QMdiSubWindow* first = run.form.mdiArea()->addSubWindow(new QWidget);
    first->show();
    QCoreApplication::processEvents();
    for (const char* button : {"Copy2ClipSBtn", "PrintSBtn", "PrintPreviewSBtn"})
        EXPECT_TRUE(wanted(button)) << button;
    ExpectProgramIcon(run.form);
    ExpectProgramIcon(*first);
    EXPECT_TRUE(ActionEnabled(run.form, "smWindowCascade"));
    EXPECT_TRUE(ActionEnabled(run.form, "smWindowTile"));
    // With only one view there is nothing to move to, so Next stays off while Cascade and Tile
    // come on.
    EXPECT_FALSE(ActionEnabled(run.form, "smWindowNext"));

    QMdiSubWindow* second = run.form.mdiArea()->addSubWindow(new QWidget);
    second->show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(ActionEnabled(run.form, "smWindowNext"));
    EXPECT_TRUE(ActionEnabled(run.form, "smWindowPrevious"));

    run.form.mdiArea()->closeAllSubWindows();
    // Flushing deferred deletions makes the closed sub-windows actually go away before the form's
    // state is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    for (const char* button : {"Copy2ClipSBtn", "PrintSBtn", "PrintPreviewSBtn"})
        EXPECT_FALSE(wanted(button)) << button;
    EXPECT_FALSE(ActionEnabled(run.form, "smWindowCascade"));

    // A view of the program's own shows the icon too.
    run.form.findChild<QAction*>("XversusYSBtn")->trigger();
    QCoreApplication::processEvents();
    // The schedule button opens exactly one view of the program's own, whose icon is then checked.
    ASSERT_EQ(run.form.mdiArea()->subWindowList().size(), 1);
    ExpectProgramIcon(*run.form.mdiArea()->subWindowList().first());
    run.form.mdiArea()->closeAllSubWindows();
}

TEST(MainFormCommands, WindowMenuListsTheOpenViews)
{
    REQUIRE_SHIPPED_FILES();
    tTestFolders folders;
    tRecordedMessages recorder;
    tRun run(folders);
    run.Start();
    QMenu* window = run.form.findChild<QMenu*>("mmWindow");
    ASSERT_NE(window, nullptr);
    // The count of the menu's fixed items marks where the generated list of views begins.
    const qsizetype ownItems = window->actions().size();

    // The list below the menu's own items: "&n caption", the current view checked.
    const auto listed = [&] {
        // Emitting aboutToShow makes the form rebuild the list just as opening the menu would.
        Q_EMIT window->aboutToShow();
        const QList<QAction*> actions = window->actions();
        QStringList texts;
        for (qsizetype i = ownItems; i < actions.size(); ++i)
            texts << (actions[i]->isSeparator() ? QStringLiteral("-")
                                                : actions[i]->text() + (actions[i]->isChecked() ? "*" : ""));
        return texts;
    };
    // With no views open, nothing is appended, not even the separator.
    EXPECT_EQ(listed(), QStringList());

    QMdiSubWindow* team = run.form.mdiArea()->addSubWindow(new QWidget);
    team->setWindowTitle("Team Rankings");
    team->show();
    QMdiSubWindow* other = run.form.mdiArea()->addSubWindow(new QWidget);
    other->setWindowTitle("Wins & Losses");
    other->show();
    run.form.mdiArea()->setActiveSubWindow(other);
    // Two views give a separator and then entries numbered in the order the views were added; the
    // ampersand in "Wins & Losses" is doubled so it shows as text, and the star marks the active
    // view.
    EXPECT_EQ(listed(), (QStringList{"-", "&1 Team Rankings", "&2 Wins && Losses*"}));
    // A second rebuild still gives three entries, so the old list is replaced rather than added
    // to.
    EXPECT_EQ(listed().size(), 3);  // rebuilt, not appended again

    // Choosing an entry brings its view to the front.
    window->actions()[ownItems + 1]->trigger();
    // ownItems + 1 skips the separator and picks "&1 Team Rankings".
    EXPECT_EQ(run.form.mdiArea()->currentSubWindow(), team);

    run.form.mdiArea()->closeAllSubWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(listed(), QStringList());
}

TEST(MainFormCommands, ToolButtonHintsSplitIntoToolTipAndStatusLine)
{
    tTestFolders folders;
    // With the library removed, the form is only created and shown, never started, and the buttons
    // and hints are still checked.
    folders.remove("libPigskan.so");
    tRecordedMessages recorder;
    tRun run(folders);
    run.form.FormCreate();
    run.form.show();
    const struct {
        const char* button;
        const char* tip;
        const char* status;
    } cases[] = {
        {"QuickSBtn", "Weekly Tasks", "Quickly enter scores, obtain forecasts, save data, print reports"},
        {"XversusYSBtn", "View schedule", "View the current schedule"},
        {"PrintPreviewSBtn", "Print Preview", "Print Preview"},
    };
    for (const auto& c : cases) {
        QWidget* button = run.form.findChild<QToolBar*>("MainToolBar")->findChild<QWidget*>(c.button);
        ASSERT_NE(button, nullptr) << c.button;
        // The tooltip holds only the short part of the hint; for Print Preview the short and long
        // parts are the same text.
        EXPECT_EQ(button->toolTip(), QString::fromLatin1(c.tip));
        // The status line shows the long part of the hint under the pointer.
        QStatusTipEvent tip(button->statusTip());
        // The status tip event goes to the button and reaches the main window, which puts its text
        // on the status bar.
        QCoreApplication::sendEvent(button, &tip);
        EXPECT_EQ(run.form.statusBar()->currentMessage(), QString::fromLatin1(c.status)) << c.button;
    }
}

TEST(MainFormCommands, FileItemsFollowTheLoadedData)
{
    REQUIRE_SHIPPED_FILES();
    tTestFolders folders;
    tRecordedMessages recorder;
    tRun run(folders);
    run.form.FormCreate();
    QMenu* file = run.form.findChild<QMenu*>("mmFile");
    const struct {
        tDataKind kind;  // KindNone: nothing loaded
        bool print;
        bool replace;
    } cases[] = {{KindNone, false, false}, {KindMain, true, false}, {KindArchive, true, true}};
    for (const auto& c : cases) {
        // Resetting first means the KindNone case runs with no rankings at all, not with those
        // left by the previous case.
        run.state.Rankings.reset();
        if (c.kind != KindNone) {
            run.state.Rankings = std::make_unique<tRankings>();
            run.state.Rankings->Kind = c.kind;
        }
        // The file menu's aboutToShow is where the form works out which file items are wanted.
        Q_EMIT file->aboutToShow();
        EXPECT_EQ(run.form.commandWanted("smFilePrint"), c.print) << c.kind;
        EXPECT_EQ(run.form.commandWanted("smFilePrintPreview"), c.print) << c.kind;
        EXPECT_EQ(run.form.commandWanted("smFileReplaceMain"), c.replace) << c.kind;
    }
    run.form.close();
    EXPECT_EQ(run.state.Rankings, nullptr);  // the season data is freed at close
}

TEST(MainFormCommands, AboutAndHelpAfterAFailedLibraryLoadDoNoHarm)
{
    REQUIRE_SHIPPED_FILES();
    tTestFolders folders;
    folders.remove("libPigskan.so");
    tRecordedMessages recorder;
    tRun run(folders);
    run.form.FormCreate();
    // Clearing drops the errors from the failed library load, so only the errors raised by About
    // are counted.
    recorder.Clear();

    QAction* about = run.form.findChild<QAction*>("smHelpAbout");
    ASSERT_TRUE(about->isEnabled());
    about->trigger();
    // About reports exactly one error, numbered -31, and nothing else.
    EXPECT_EQ(recorder.ErrorNumbers(), std::vector<int>{-31});

    // Help was never set up; a help item sets it up from the program folder.
    recorder.Clear();
    run.form.findChild<QAction*>("smHelpIntroduction")->trigger();
    // Triggering a help item with help never set up raises no error and leaves a help window open.
    EXPECT_TRUE(recorder.errors.empty());
    ASSERT_NE(CurrentHelpWindow(), nullptr);
    // The help window opened here is closed before the test ends.
    CloseHelp();
}

TEST(MainFormCommands, HelpItemsRepeatTheMissingHelpFileError)
{
    REQUIRE_SHIPPED_FILES();
    tTestFolders folders;
    folders.remove("Pigskan.rcc");
    tRecordedMessages recorder;
    tRun run(folders);
    run.Start();
    // Starting without the help resource reports error -52 once.
    ASSERT_EQ(recorder.ErrorNumbers(), std::vector<int>{-52});
    run.form.findChild<QAction*>("smHelpContents")->trigger();
    // Help Contents reports the same -52 again instead of staying silent.
    EXPECT_EQ(recorder.ErrorNumbers(), (std::vector<int>{-52, -52}));
    // The repeated error is raised with its help option turned off, and no help window appears.
    EXPECT_FALSE(recorder.errors.back().helpEnabled);
    EXPECT_EQ(CurrentHelpWindow(), nullptr);
}

}  // namespace
}  // namespace prognova
