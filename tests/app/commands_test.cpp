// The main window's commands as a user meets them: every menu item's and tool
// button's state in each state of the program, shortcuts of disabled items
// doing nothing, preferences applied at once and kept across a restart, the
// welcome and file-locations dialogs, and zeroing, reverting and replacing
// the main data file through the window.
#include "messagerecorder.h"
#include "modalanswer.h"
#include "testdialogs.h"
#include "testfolders.h"

#include "datafile.h"
#include "defines.h"
#include "mainform.h"
#include "seasonstate.h"
#include "tasks/scoreentrydlg.h"
#include "tasks/zeromaindata.h"
#include "teamnames.h"
#include "views/displayform.h"
#include "views/viewmanager.h"
#include "views/viewtables.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <QToolBar>
#include <QToolTip>

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace prognova {
namespace {

using testing::ReadAll;
using testing::tTestDialogs;
using testing::tTestFolders;

const QString NoFileCaption = QStringLiteral("GRX Prognova 7.22: No File Loaded");

// Every command of the menu bar and the tool bar, in menu order.
const QStringList AllCommands = {"mmFile",
                                 "smFilePrint",
                                 "smFilePrintPreview",
                                 "smFilePrinterSetup",
                                 "smFileReplaceMain",
                                 "smFileRevert",
                                 "smFileLocations",
                                 "smFileExit",
                                 "mmTasks",
                                 "smTasksWeekly",
                                 "smTasksSeasonal",
                                 "smTasksSeasonalZero",
                                 "smTasksSeasonalSchedulePrint",
                                 "smTasksSeasonalSchedulePreview",
                                 "mmView",
                                 "smViewCurrent",
                                 "smViewArchive",
                                 "smViewSchedule",
                                 "mmEdit",
                                 "smEditCopy",
                                 "smEditSort",
                                 "smEditSortTotal",
                                 "smEditSortOff",
                                 "smEditSortDef",
                                 "smEditSortPtsPlus",
                                 "smEditSortPtsMinus",
                                 "smEditSortAvgPlus",
                                 "smEditSortAvgMinus",
                                 "smEditSortPercent",
                                 "mmOptions",
                                 "smOptionsPreferences",
                                 "smOptionsFont",
                                 "mmWindow",
                                 "smWindowCascade",
                                 "smWindowTile",
                                 "smWindowNext",
                                 "smWindowPrevious",
                                 "smWindowRestoreLayout",
                                 "smWindowSaveLayout",
                                 "smWindowRestoreDefaultWithDefaultFont",
                                 "smWindowRestoreDefaultWithCurrentFont",
                                 "smWindowTeamRank",
                                 "smWindowDivRank",
                                 "smWindowCatRank",
                                 "smWindowSpreads",
                                 "smWindowArchScores",
                                 "smWindowArchSpreads",
                                 "mmHelp",
                                 "smHelpOnPrognova",
                                 "smHelpContents",
                                 "smHelpIntroduction",
                                 "smHelpOverview",
                                 "smHelpNewUsers",
                                 "smHelpCatchingUp",
                                 "smHelpVisitWebSite",
                                 "smHelpAbout",
                                 "QuickSBtn",
                                 "RestoreLayoutSBtn",
                                 "XversusYSBtn",
                                 "Copy2ClipSBtn",
                                 "PrintSBtn",
                                 "PrintPreviewSBtn"};

const QStringList HelpItems = {"smHelpOnPrognova", "smHelpContents",   "smHelpIntroduction", "smHelpOverview",
                               "smHelpNewUsers",   "smHelpCatchingUp", "smHelpVisitWebSite", "smHelpAbout"};
const QStringList SortItems = {"smEditSort",        "smEditSortTotal",    "smEditSortOff",
                               "smEditSortDef",     "smEditSortPtsPlus",  "smEditSortPtsMinus",
                               "smEditSortAvgPlus", "smEditSortAvgMinus", "smEditSortPercent"};

// The commands on while the program runs with nothing loaded and no view open.
const QStringList NoData = QStringList{"mmFile",
                                       "smFilePrinterSetup",
                                       "smFileRevert",
                                       "smFileLocations",
                                       "smFileExit",
                                       "mmTasks",
                                       "smTasksWeekly",
                                       "smTasksSeasonal",
                                       "smTasksSeasonalZero",
                                       "smTasksSeasonalSchedulePrint",
                                       "smTasksSeasonalSchedulePreview",
                                       "mmView",
                                       "smViewCurrent",
                                       "smViewArchive",
                                       "smViewSchedule",
                                       "mmEdit",
                                       "mmOptions",
                                       "smOptionsPreferences",
                                       "smOptionsFont",
                                       "mmWindow",
                                       "mmHelp",
                                       "QuickSBtn",
                                       "XversusYSBtn"} +
                           HelpItems;
// What one open view adds, what a second one adds, and what loaded data add.
const QStringList AnyView = {"smEditCopy",    "smWindowCascade", "smWindowTile",
                             "Copy2ClipSBtn", "PrintSBtn",       "PrintPreviewSBtn"};
const QStringList TwoViews = {"smWindowNext", "smWindowPrevious"};
const QStringList Data = {"smFilePrint",
                          "smFilePrintPreview",
                          "smWindowRestoreLayout",
                          "smWindowSaveLayout",
                          "smWindowRestoreDefaultWithDefaultFont",
                          "smWindowRestoreDefaultWithCurrentFont",
                          "RestoreLayoutSBtn"};

bool Shipped()
{
    for (const QString& name : testing::ShippedFiles())
        if (!QFileInfo::exists(testing::BinDir() + QLatin1Char('/') + name))
            return false;
    return true;
}

#define REQUIRE_SHIPPED_FILES() ASSERT_TRUE(Shipped()) << "the shipped files are not all built"

// The commands whose state is on, in menu order. A command that shows enabled
// must also be asked for: nothing is enabled behind the rules' back.
QStringList EnabledCommands(const TMainForm& form)
{
    QStringList enabled;
    for (const QString& name : AllCommands) {
        const bool wanted = form.commandWanted(name);
        if (wanted)
            enabled << name;
        for (const QAction* action : form.findChildren<QAction*>(name))
            EXPECT_TRUE(!action->isEnabled() || wanted) << name.toStdString() << " is enabled against its rule";
    }
    return enabled;
}

QStringList Sorted(QStringList list)
{
    list.sort();
    return list;
}

QAction* Command(const TMainForm& form, const char* name)
{
    for (QAction* action : form.findChildren<QAction*>(QString::fromLatin1(name)))
        if (action->property("commandWanted").isValid())
            return action;
    return nullptr;
}

// Runs a command as the user would: only while it is enabled.
void Trigger(TMainForm& form, const char* name)
{
    QAction* action = Command(form, name);
    ASSERT_NE(action, nullptr) << name;
    ASSERT_TRUE(action->isEnabled()) << name;
    action->trigger();
    QCoreApplication::processEvents();
}

// One lifetime of the program over a pair of folders.
struct tRun {
    tProgramState state;
    tTestDialogs dialogs;
    TMainForm form;

    explicit tRun(const tTestFolders& folders) : form(state, dialogs, {folders.programFolder(), folders.dataFolder()})
    {
    }
    // Start-up, the window shown and the timer past the splash.
    void Start()
    {
        form.FormCreate();
        form.show();
        form.MainTimerClick();
        form.MainTimerClick();
        QCoreApplication::processEvents();
    }
    TDisplayForm* View(int kind) const { return form.viewManager().View(kind); }
    void Activate(int kind)
    {
        QMdiSubWindow* view = View(kind);
        ASSERT_NE(view, nullptr) << kind;
        form.mdiArea()->setActiveSubWindow(view);
        QCoreApplication::processEvents();
    }
    void CloseViews()
    {
        form.mdiArea()->closeAllSubWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
    // An archive of the loaded data written beside the main data file.
    std::string WriteArchive(const char* name)
    {
        state.Quick.ArchiveExt = ".26";
        const std::string path = state.DataFolder + name;
        EXPECT_TRUE(WriteDataFile(state, WriteModeArchive, path));
        return path;
    }
};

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
    for (int kind = FirstViewKind; kind <= LastViewKind; ++kind)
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
             run.View(ViewArchiveScores)->close();
             run.View(ViewArchiveSpreads)->close();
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
    EXPECT_EQ(run.View(ViewSpreads), nullptr);
    EXPECT_FALSE(spreads->isEnabled());
    EXPECT_TRUE(messages.errors.empty());
}

// --- Preferences, font, welcome and file locations ---

// Presses the preferences dialog's buttons as a user would.
tTestDialogs::tExecAnswer ChangePreferences()
{
    return [](QDialog& dialog) {
        const auto box = [&dialog](const char* name) {
            auto* check = dialog.findChild<QCheckBox*>(QString::fromLatin1(name));
            EXPECT_NE(check, nullptr) << name;
            return check;
        };
        box("ToolbarCB")->click();      // main tool bar off
        box("TeamToolbarCB")->click();  // the team view's own tool bar off
        box("VertLinesCB")->click();    // vertical grid lines off
        for (QRadioButton* radio : dialog.findChildren<QRadioButton*>())
            if (radio->text() == QStringLiteral("&Team"))
                radio->click();
        for (QPushButton* button : dialog.findChildren<QPushButton*>())
            if (button->text() == QStringLiteral("OK"))
                button->click();
        return tTestDialogs::DialogResult;
    };
}

TEST(Commands, PreferencesChangeTheOpenViewsAtOnceAndLastAcrossARestart)
{
    REQUIRE_SHIPPED_FILES();
    tTestFolders folders;
    tRecordedMessages messages;
    const auto nicknameOfTeam1 = [](const tProgramState& state) {
        return NameOfRow(state.NamesLists, NicknameList,
                         TeamNameRow(state.SortedNamesIndex, state.LeagueStructure, state.EraIndex, 1));
    };
    {
        tRun run(folders);
        run.Start();
        Trigger(run.form, "smViewCurrent");
        TDisplayForm* team = run.View(ViewTeamRank);
        ASSERT_NE(team, nullptr);
        ASSERT_TRUE(team->Toolbar()->isVisible());
        const std::string before = team->ClipboardString();
        ASSERT_EQ(before.find(nicknameOfTeam1(run.state)), std::string::npos);

        // Cancel changes nothing.
        run.dialogs.ExpectExec("TPrefsDlg", QDialog::Rejected);
        Trigger(run.form, "smOptionsPreferences");
        EXPECT_EQ(team->ClipboardString(), before);

        run.dialogs.ExpectExec("TPrefsDlg", ChangePreferences());
        Trigger(run.form, "smOptionsPreferences");
        EXPECT_FALSE(team->Toolbar()->isVisible());
        EXPECT_FALSE(run.form.findChild<QToolBar*>("MainToolBar")->isVisible());
        EXPECT_FALSE(team->VertLines());
        EXPECT_EQ(run.state.NameStyle, NicknameList);
        EXPECT_NE(team->ClipboardString().find(nicknameOfTeam1(run.state)), std::string::npos);
        // The other views follow too.
        EXPECT_NE(run.View(ViewDivisionRank)->ClipboardString().find(nicknameOfTeam1(run.state)), std::string::npos);
        run.form.close();
    }
    // The next start takes them from the preferences file.
    tRun run(folders);
    run.Start();
    EXPECT_FALSE(run.form.findChild<QToolBar*>("MainToolBar")->isVisible());
    EXPECT_FALSE(run.state.Prefs.CityNames);
    EXPECT_FALSE(run.state.Prefs.GridVertLines);
    EXPECT_FALSE(run.state.Prefs.TeamToolbar);
    Trigger(run.form, "smViewCurrent");
    TDisplayForm* team = run.View(ViewTeamRank);
    ASSERT_NE(team, nullptr);
    EXPECT_FALSE(team->Toolbar()->isVisible());
    EXPECT_NE(team->ClipboardString().find(nicknameOfTeam1(run.state)), std::string::npos);
    EXPECT_TRUE(messages.errors.empty());
}

TEST(Commands, TheFontItemSetsTheViewsFontAndItLastsAcrossARestart)
{
    REQUIRE_SHIPPED_FILES();
    tTestFolders folders;
    tRecordedMessages messages;
    QFont chosen(QStringLiteral("Courier"));
    chosen.setPointSize(13);
    chosen.setItalic(true);
    {
        tRun run(folders);
        run.Start();
        Trigger(run.form, "smViewCurrent");
        run.dialogs.ExpectFont(chosen);
        Trigger(run.form, "smOptionsFont");
        EXPECT_EQ(run.View(ViewTeamRank)->Grid()->font().pointSize(), 13);
        EXPECT_TRUE(run.View(ViewTeamRank)->Grid()->font().italic());
        run.form.close();
    }
    tRun run(folders);
    run.Start();
    EXPECT_EQ(run.form.viewFont().family(), QStringLiteral("Courier"));
    EXPECT_EQ(run.form.viewFont().pointSize(), 13);
    EXPECT_TRUE(run.form.viewFont().italic());
}

// The font dialog starts on the font and colour the views are drawn in; OK
// with nothing changed leaves the preferences file as it was, byte for byte.
// A colour chosen there colours the views and is stored as the preference.
TEST(Commands, TheFontDialogStartsOnTheFontInUseAndItsColourReachesTheViews)
{
    REQUIRE_SHIPPED_FILES();
    tTestFolders folders;
    tRecordedMessages messages;
    const QString config = folders.data() + "Pigskan.cfg";
    {
        tRun run(folders);
        run.Start();
        Trigger(run.form, "smViewCurrent");
        run.form.close();
    }
    const QByteArray before = ReadAll(config);
    ASSERT_FALSE(before.isEmpty());
    {
        tRun run(folders);
        run.Start();
        Trigger(run.form, "smViewCurrent");
        TDisplayForm* team = run.View(ViewTeamRank);
        ASSERT_NE(team, nullptr);
        run.dialogs.ExpectFontUntouched();
        Trigger(run.form, "smOptionsFont");
        ASSERT_EQ(run.dialogs.Asked().size(), 1u);
        const auto& asked = run.dialogs.Asked()[0];
        EXPECT_EQ(asked.font, team->Grid()->font());
        EXPECT_EQ(asked.font, run.form.viewFont());
        EXPECT_EQ(asked.font.family(), QString::fromStdString(run.state.Prefs.FontName));
        EXPECT_EQ(asked.color, team->Grid()->palette().color(QPalette::Text));
        EXPECT_EQ(asked.helpContext, 450);
        run.form.close();
    }
    EXPECT_EQ(ReadAll(config), before);

    tRun run(folders);
    run.Start();
    Trigger(run.form, "smViewCurrent");
    const QFont font = run.form.viewFont();
    run.dialogs.ExpectFont(font, QColor(0x80, 0x10, 0x20));
    // The views' popup item runs the same command.
    TDisplayForm* division = run.View(ViewDivisionRank);
    ASSERT_NE(division, nullptr);
    Q_EMIT division->PopupMenu()->aboutToShow();
    division->PopupMenu()->findChild<QAction*>("DisplayPopupFont")->trigger();
    EXPECT_EQ(run.state.Prefs.FontColor, 0x201080);
    for (int kind : {ViewTeamRank, ViewDivisionRank, ViewCategoryRank})
        EXPECT_EQ(run.View(kind)->Grid()->palette().color(QPalette::Text), QColor(0x80, 0x10, 0x20)) << kind;
    EXPECT_EQ(run.form.viewFont(), font);
    EXPECT_TRUE(messages.errors.empty());
}

TEST(Commands, TheWelcomeDialogShowsAtStartUntilTheUserSaysNotTo)
{
    REQUIRE_SHIPPED_FILES();
    tTestFolders folders;
    tRecordedMessages messages;
    {
        tRun run(folders);
        run.form.FormCreate();
        run.form.show();
        run.form.MainTimerClick();
        ASSERT_TRUE(run.state.Prefs.Welcome);
        // Not before the splash has gone and the menus are usable.
        run.dialogs.ExpectExec(tTestDialogs::WelcomeDialogClass, [&run](QDialog& dialog) {
            EXPECT_TRUE(run.form.commandWanted("mmTasks"));
            dialog.findChild<QCheckBox*>("DoNotShowCB")->click();
            dialog.findChild<QPushButton*>("ContinueBtn")->click();
            return tTestDialogs::DialogResult;
        });
        run.form.MainTimerClick();
        EXPECT_EQ(run.dialogs.Pending(), 0u);
        EXPECT_FALSE(run.state.Prefs.Welcome);
        run.form.close();
    }
    // The next start shows no welcome.
    tRun run(folders);
    run.dialogs.ExpectExec(tTestDialogs::WelcomeDialogClass, QDialog::Rejected);
    run.Start();
    EXPECT_EQ(run.dialogs.Pending(), 1u);
    EXPECT_FALSE(run.state.Prefs.Welcome);
    tDialogSeam& seam = run.dialogs;
    QDialog drain;
    drain.setObjectName(tTestDialogs::WelcomeDialogClass);
    seam.Exec(drain);  // takes the step that start-up left
}

// With Fly-by hints off no tip shows anywhere: not on the main tool bar, the
// team view's sort buttons, the schedule view's buttons and filter box or the
// category view's name length box; with them on, each shows its own.
TEST(Commands, FlybyHintsOffMeansNoTipAnywhere)
{
    REQUIRE_SHIPPED_FILES();
    tTestFolders folders;
    tRecordedMessages messages;
    tRun run(folders);
    run.Start();
    Trigger(run.form, "smViewCurrent");
    Trigger(run.form, "smViewSchedule");
    QList<QWidget*> tipped;
    QStringList names;
    for (QWidget* widget : run.form.findChildren<QWidget*>()) {
        if (!widget->toolTip().isEmpty() && widget->isVisible() && widget->isEnabled()) {
            tipped << widget;
            names << widget->objectName();
        }
    }
    for (const char* name : {"QuickSBtn", "SortOffSBtn", "ScheduleTypeCB", "ShowPreviewSBtn", "NameLengthSpin"})
        EXPECT_TRUE(names.contains(QString::fromLatin1(name))) << name << " in " << names.join(' ').toStdString();
    const auto tipOf = [](QWidget* widget) {
        QHelpEvent event(QEvent::ToolTip, QPoint(3, 3), widget->mapToGlobal(QPoint(3, 3)));
        QCoreApplication::sendEvent(widget, &event);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    run.state.Prefs.Flyby = false;
    for (QWidget* widget : tipped)
        EXPECT_EQ(tipOf(widget), QString()) << widget->objectName().toStdString();
    run.state.Prefs.Flyby = true;
    for (QWidget* widget : tipped)
        EXPECT_EQ(tipOf(widget), widget->toolTip()) << widget->objectName().toStdString();
}

// The value of each row of the file-locations dialog.
std::map<QString, QString> LocationRows(QDialog& dialog)
{
    std::map<QString, QString> rows;
    const QList<QLabel*> labels = dialog.findChildren<QLabel*>();
    for (qsizetype i = 0; i + 1 < labels.size(); i += 2)
        rows[labels[i]->text()] = labels[i + 1]->text();
    return rows;
}

TEST(Commands, FileLocationsAfterAGoodAndAFailedStart)
{
    REQUIRE_SHIPPED_FILES();
    tRecordedMessages messages;
    const auto expectRows = [](tRun& run, std::map<QString, QString> expected) {
        run.dialogs.ExpectExec("TLocationsDlg", [expected](QDialog& dialog) {
            EXPECT_EQ(LocationRows(dialog), expected);
            dialog.findChild<QPushButton*>("CloseBtn")->click();
            return tTestDialogs::DialogResult;
        });
        Trigger(run.form, "smFileLocations");
        EXPECT_EQ(run.dialogs.Pending(), 0u);
    };
    const QString program = QCoreApplication::applicationFilePath();
    {
        tTestFolders folders;
        tRun run(folders);
        run.Start();
        const QString data = folders.data();
        expectRows(run, {{"Program:", program},
                         {"Schedule:", folders.program() + "GRXSchedule.qzs"},
                         {"Names:", folders.program() + "GRXNames.qzn"},
                         {"League:", folders.program() + "GRXStructure.txt"},
                         {"Help:", folders.program() + "Pigskan.rcc"},
                         {"Configuration:", data + "Pigskan.cfg"},
                         {"Main Data:", data + "MAIN-DTA.GRX"},
                         {"Weekly Archive:", data + "WEEK-??" + QString::fromStdString(run.state.Quick.ArchiveExt)}});
    }
    // After a failed start what is known is shown, the rest "Unknown".
    tTestFolders folders;
    folders.remove("GRXStructure.txt");
    tRun run(folders);
    run.form.FormCreate();
    ASSERT_TRUE(run.form.startupFailed());
    const QString data = folders.data();
    expectRows(run, {{"Program:", program},
                     {"Schedule:", folders.program() + "GRXSchedule.qzs"},
                     {"Names:", "Unknown"},
                     {"League:", folders.program() + "GRXStructure.txt"},
                     {"Help:", folders.program() + "Pigskan.rcc"},
                     {"Configuration:", data + "Pigskan.cfg"},
                     {"Main Data:", data + "MAIN-DTA.GRX"},
                     {"Weekly Archive:", data + "WEEK-??.xx"}});
}

// --- Zero, revert and replace through the window ---

// The score of each side of game g of a week.
std::pair<int, int> ScoreOf(std::int32_t week, std::int32_t g)
{
    return {static_cast<int>((g * 7 + week * 3) % 45), static_cast<int>((g * 11 + week * 5 + 4) % 38)};
}

// Enters every game of the score dialog from the keyboard, then Done.
tTestDialogs::tExecAnswer EnterScores(std::int32_t week)
{
    return [week](QDialog& d) {
        auto& dialog = static_cast<TQGetScoresDlg&>(d);
        auto* box1 = d.findChild<QComboBox*>("ScoresCombo1");
        auto* box2 = d.findChild<QComboBox*>("ScoresCombo2");
        d.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&d));
        for (std::int32_t g = 1; g <= dialog.Entry().Games(); ++g) {
            const auto [a, b] = ScoreOf(week, g);
            box1->setEditText(QString::number(a));
            box2->setEditText(QString::number(b));
            QTest::keyClick(box1, Qt::Key_Return);
        }
        QTest::keyClick(&d, Qt::Key_D, Qt::AltModifier);
        for (int i = 0; i < 200 && d.isVisible(); ++i)
            QTest::qWait(10);
        return tTestDialogs::DialogResult;
    };
}

// Week 1 through Tasks|Weekly: scores entered, spreads forecast, both files saved.
void RunWeekOne(tRun& run, tRecordedMessages& messages)
{
    // The library learns the number of regular weeks when its chooser first
    // opens; the test seam answers the chooser without it.
    testing::AnswerNextModal([](QWidget* chooser) {
        if (auto* dialog = qobject_cast<QDialog*>(chooser))
            dialog->reject();
    });
    std::int32_t weeks = RegularWeeks(run.state);
    std::int32_t row = -1;
    ASSERT_EQ(run.form.library().ShowGetWeekDlg(nullptr, &weeks, &row, nullptr), 0);

    run.dialogs.ExpectWeek(1).ExpectExec("TQGetScoresDlg", EnterScores(1));
    messages.QueueAnswer(IdNo);   // no additional forecasts
    messages.QueueAnswer(IdYes);  // save
    messages.QueueAnswer(IdNo);   // no reports
    Trigger(run.form, "smTasksWeekly");
    ASSERT_EQ(run.dialogs.Pending(), 0u);
    ASSERT_TRUE(messages.answers.empty());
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
    const QByteArray startup = ReadAll(main);
    ASSERT_FALSE(startup.isEmpty());

    RunWeekOne(run, messages);
    ASSERT_NE(ReadAll(main), startup);
    // The week's forecasts are shown in the spreads view; with it active the
    // commands are those of current data.
    run.Activate(ViewSpreads);
    EXPECT_EQ(Sorted(EnabledCommands(run.form)), Sorted(NoData + AnyView + TwoViews + Data));

    // No at the warning changes nothing.
    messages.Clear();
    Trigger(run.form, "smFileRevert");
    EXPECT_EQ(messages.questions.size(), 1u);
    EXPECT_NE(run.state.Rankings, nullptr);

    messages.Clear();
    messages.QueueAnswer(IdYes);
    Trigger(run.form, "smFileRevert");
    EXPECT_TRUE(messages.errors.empty());
    EXPECT_EQ(ReadAll(main), startup);
    ASSERT_EQ(messages.plains.size(), 1u);
    EXPECT_EQ(messages.plains[0].caption, " Revert");
    EXPECT_EQ(messages.plains[0].message, "Reversion successful.");
    // Nothing is loaded any more, and the commands show it.
    EXPECT_EQ(run.state.Rankings, nullptr);
    EXPECT_TRUE(run.form.mdiArea()->subWindowList().isEmpty());
    EXPECT_EQ(run.form.windowTitle(), NoFileCaption);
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
    run.state.Flags.RankingsUpdated = true;
    run.state.Flags.MainSaved = false;
    ASSERT_TRUE(DataUnsaved(run.state));

    messages.QueueAnswer(IdYes);     // revert: go on
    messages.QueueAnswer(IdCancel);  // save first? Cancel
    Trigger(run.form, "smFileRevert");
    ASSERT_EQ(messages.questions.size(), 2u);
    EXPECT_TRUE(messages.questions[1].withCancel);

    messages.QueueAnswer(IdCancel);  // zero: save first? Cancel (and no dialog)
    Trigger(run.form, "smTasksSeasonalZero");
    EXPECT_EQ(messages.questions.size(), 3u);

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
    const std::string expected = ZeroMainDataText(ReadAll(QString::fromStdString(archive)).toStdString(), true).Text;
    ASSERT_FALSE(expected.empty());

    run.dialogs.ExpectExec("TZeroMainDataDlg", [&](QDialog& dialog) {
        auto* edit = dialog.findChild<QLineEdit*>("InputFileEdit");
        EXPECT_EQ(edit->text(), folders.data() + "WEEK-17.");
        edit->setText(QString::fromStdString(archive));
        dialog.findChild<QPushButton*>("KeepBtn")->click();
        return tTestDialogs::DialogResult;
    });
    Trigger(run.form, "smTasksSeasonalZero");
    EXPECT_TRUE(messages.errors.empty());
    EXPECT_EQ(ReadAll(folders.data() + MainDataFileName).toStdString(), expected);
    EXPECT_EQ(ReadAll(folders.data() + OldMainFileName), oldSeason);
    ASSERT_EQ(messages.plains.size(), 1u);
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
    ASSERT_EQ(ReadAll(main), startup);

    // Week 1's archive loaded for viewing, written as the main data file.
    const QString archive = folders.data() + "WEEK-01.26";
    ASSERT_TRUE(QFileInfo::exists(archive));
    run.dialogs.ExpectOpenFile(archive);
    Trigger(run.form, "smViewArchive");
    ASSERT_TRUE(run.form.commandWanted("smFileReplaceMain"));
    messages.Clear();
    messages.QueueAnswer(IdNo);   // no help first
    messages.QueueAnswer(IdYes);  // overwrite
    Trigger(run.form, "smFileReplaceMain");
    EXPECT_TRUE(messages.errors.empty());
    EXPECT_EQ(messages.questions.size(), 2u);

    // The main data file holds the archive's ratings; the archive stays shown.
    tRankings archived;
    tRankings replaced;
    const auto load = [&](const QString& path, std::int32_t kind, tRankings& rankings) {
        tQuickRec quick;
        tSaveFlags flags;
        std::int16_t sort = 0;
        std::int16_t prev = 0;
        std::int32_t era = 0;
        return LoadDataFile(path.toStdString(), kind, rankings, quick, flags, sort, prev, era,
                            run.state.LeagueStructure);
    };
    ASSERT_TRUE(load(archive, KindArchive, archived));
    ASSERT_TRUE(load(main, KindMain, replaced));
    ASSERT_EQ(replaced.NumTeams, archived.NumTeams);
    for (int t = 1; t <= archived.NumTeams; ++t)
        EXPECT_EQ(replaced.Teams[t].Total, archived.Teams[t].Total) << t;
    EXPECT_NE(ReadAll(main), startup);
    EXPECT_EQ(run.state.Rankings->Kind, KindArchive);
    EXPECT_NE(run.View(ViewArchiveScores), nullptr);
}

}  // namespace
}  // namespace prognova
