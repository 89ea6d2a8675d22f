// What the tests of the main window's commands share: every command by name,
// the commands each state of the program turns on and running a command as
// the user would; the run of the program comes from programrun.h, the shipped
// files' check from testfolders.h.
#pragma once

#include "mainform_fixture.h"
#include "messagerecorder.h"
#include "programrun.h"
#include "testdialogs.h"
#include "testfolders.h"

#include "mainform.h"

#include <QAction>
#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace prognova::testing {

inline const QString NoFileCaption = QStringLiteral("GRX Prognova 7.22: No File Loaded");

// Every command of the menu bar and the tool bar, in menu order.
inline const QStringList AllCommands = {"mmFile",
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

// The eight help commands. NoData appends them, so with nothing loaded every help command counts
// as on alongside the mmHelp menu itself.
inline const QStringList HelpItems = {"smHelpOnPrognova", "smHelpContents",   "smHelpIntroduction", "smHelpOverview",
                                      "smHelpNewUsers",   "smHelpCatchingUp", "smHelpVisitWebSite", "smHelpAbout"};
// The nine sort commands. None of them is in NoData, AnyView, TwoViews or Data, so any expected
// state built by joining those lists has every sort command off.
inline const QStringList SortItems = {"smEditSort",        "smEditSortTotal",    "smEditSortOff",
                                      "smEditSortDef",     "smEditSortPtsPlus",  "smEditSortPtsMinus",
                                      "smEditSortAvgPlus", "smEditSortAvgMinus", "smEditSortPercent"};

// The commands on while the program runs with nothing loaded and no view open.
inline const QStringList NoData = QStringList{"mmFile",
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
inline const QStringList AnyView = {"smEditCopy",    "smWindowCascade", "smWindowTile",
                                    "Copy2ClipSBtn", "PrintSBtn",       "PrintPreviewSBtn"};
// Next and Previous cycle among views, so they count as on only with at least two views open.
// Expected lists add them on top of AnyView.
inline const QStringList TwoViews = {"smWindowNext", "smWindowPrevious"};
// Printing, layout save and restore, and the layout button depend on loaded data rather than on an
// open view.
inline const QStringList Data = {"smFilePrint",
                                 "smFilePrintPreview",
                                 "smWindowRestoreLayout",
                                 "smWindowSaveLayout",
                                 "smWindowRestoreDefaultWithDefaultFont",
                                 "smWindowRestoreDefaultWithCurrentFont",
                                 "RestoreLayoutSBtn"};

// The commands whose state is on, in menu order. A command that shows enabled
// must also be asked for: nothing is enabled behind the rules' back.
inline QStringList EnabledCommands(const TMainForm& form)
{
    // The result comes from the form's rules (commandWanted), not from the actions' enabled flags.
    // An action that is off although wanted is not reported here. One that is on although not
    // wanted is.
    QStringList enabled;
    for (const QString& name : AllCommands) {
        // The rule is asked once per name. That one answer both decides membership and judges
        // every action sharing that name.
        const bool wanted = form.commandWanted(name);
        if (wanted)
            enabled << name;
        // Every action with this object name is checked, not only the first. A command reachable
        // from more than one place therefore cannot slip through on a second copy. EXPECT keeps
        // the loop running so all offenders are reported in one run.
        for (const QAction* action : form.findChildren<QAction*>(name))
            EXPECT_TRUE(!action->isEnabled() || wanted) << name.toStdString() << " is enabled against its rule";
    }
    // The names follow AllCommands order. An order-sensitive comparison must use a list in the
    // same order, or pass both sides through Sorted.
    return enabled;
}

// Takes the list by value and sorts that copy, so two command lists can be compared without regard
// to order. For example, Sorted(EnabledCommands(form)) can be checked against Sorted(NoData +
// AnyView). The default QStringList sort is case-sensitive.
inline QStringList Sorted(QStringList list)
{
    list.sort();
    return list;
}

// Several objects may carry the same object name. Only the first whose "commandWanted" property is
// set counts as the command, and the rest are skipped. It returns nullptr when no object with that
// name has the property, which Trigger turns into a failed assertion naming the command.
inline QAction* Command(const TMainForm& form, const char* name)
{
    for (QAction* action : form.findChildren<QAction*>(QString::fromLatin1(name)))
        if (action->property("commandWanted").isValid())
            return action;
    return nullptr;
}

// Runs a command as the user would: only while it is enabled.
inline void Trigger(TMainForm& form, const char* name)
{
    // ASSERT_* inside a void helper returns from Trigger only and not from the calling test. The
    // caller goes on after a missing or disabled command, with the failure already recorded.
    QAction* action = Command(form, name);
    ASSERT_NE(action, nullptr) << name;
    // Refusing a disabled command keeps a test from reaching a handler that the menu state would
    // have kept the user away from.
    ASSERT_TRUE(action->isEnabled()) << name;
    action->trigger();
    // Running pending events lets queued work started by the command finish before the caller
    // checks views, dialogs or state.
    QCoreApplication::processEvents();
}

}  // namespace prognova::testing
