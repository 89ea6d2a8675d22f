// The main window's option commands: preferences applied at once and kept
// across a restart, the font, the welcome dialog, flyby hints and the
// file-locations dialog.
#include "commands_fixture.h"
#include "messagerecorder.h"
#include "testdialogs.h"
#include "testfolders.h"

#include "datafile.h"
#include "defines.h"
#include "mainform.h"
#include "teamnames.h"
#include "views/displayform.h"
#include "views/viewmanager.h"
#include "views/viewtables.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <QToolBar>
#include <QToolTip>

#include <gtest/gtest.h>

#include <map>

namespace prognova {
namespace {

using namespace testing;

// --- Preferences, font, welcome and file locations ---

// Presses the preferences dialog's buttons as a user would.
tTestDialogs::tExecAnswer ChangePreferences()
{
    // The lambda stands in for the dialog's exec call. The three clicks turn the boxes off only if
    // they start checked, which the later checks of hidden tool bars and no vertical lines rely
    // on. Both the radio and the button are matched by visible text, so the ampersand of the
    // mnemonic is part of "&Team".
    return [](QDialog& dialog) {
        // A check box is looked up by object name. A failure naming the missing box is recorded
        // before it is used.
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
        // After OK has been clicked, DialogResult is returned rather than a fixed QDialog code.
        return tTestDialogs::DialogResult;
    };
}

// Both runs share one tTestFolders. The inner scope destroys the first run before the second
// starts, so the second sees only what the first left in the data folder.
TEST(Commands, PreferencesChangeTheOpenViewsAtOnceAndLastAcrossARestart)
{
    REQUIRE_SHIPPED_FILES();
    tTestFolders folders;
    tRecordedMessages messages;
    // The nickname is recomputed from the run's state on each call. Team 1 is looked up through
    // the current sort index, league structure and era, so it stays correct in the restarted run.
    const auto nicknameOfTeam1 = [](const tProgramState& state) {
        return NameOfRow(state.NamesLists, NicknameList,
                         TeamNameRow(state.SortedNamesIndex, state.LeagueStructure, state.EraIndex, 1));
    };
    {
        tRun run(folders);
        run.Start();
        Trigger(run.form, "smViewCurrent");
        TDisplayForm* team = run.view(ViewTeamRank);
        ASSERT_NE(team, nullptr);
        ASSERT_TRUE(team->Toolbar()->isVisible());
        const std::string before = team->ClipboardString();
        // Team 1's nickname must be absent before the change. Otherwise finding it after choosing
        // "&Team" would prove nothing.
        ASSERT_EQ(before.find(nicknameOfTeam1(run.state)), std::string::npos);

        // Cancel changes nothing.
        run.dialogs.ExpectExec("TPrefsDlg", QDialog::Rejected);
        Trigger(run.form, "smOptionsPreferences");
        // After Cancel, the team view's clipboard text must be exactly what it was before.
        EXPECT_EQ(team->ClipboardString(), before);

        run.dialogs.ExpectExec("TPrefsDlg", ChangePreferences());
        Trigger(run.form, "smOptionsPreferences");
        EXPECT_FALSE(team->Toolbar()->isVisible());
        EXPECT_FALSE(run.form.findChild<QToolBar*>("MainToolBar")->isVisible());
        EXPECT_FALSE(team->VertLines());
        // Choosing the "&Team" radio is what switches the name style to nicknames.
        EXPECT_EQ(run.state.NameStyle, NicknameList);
        EXPECT_NE(team->ClipboardString().find(nicknameOfTeam1(run.state)), std::string::npos);
        // The other views follow too.
        EXPECT_NE(run.view(ViewDivisionRank)->ClipboardString().find(nicknameOfTeam1(run.state)), std::string::npos);
        run.form.close();
    }
    // The next start takes them from the preferences file.
    tRun run(folders);
    run.Start();
    EXPECT_FALSE(run.form.findChild<QToolBar*>("MainToolBar")->isVisible());
    // CityNames off is how the nickname choice shows up in the stored preferences.
    EXPECT_FALSE(run.state.Prefs.CityNames);
    EXPECT_FALSE(run.state.Prefs.GridVertLines);
    EXPECT_FALSE(run.state.Prefs.TeamToolbar);
    Trigger(run.form, "smViewCurrent");
    TDisplayForm* team = run.view(ViewTeamRank);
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
    // Family, size and italic all differ from what the views start with, so each one shows whether
    // the choice took effect.
    QFont chosen(QStringLiteral("Courier"));
    chosen.setPointSize(13);
    chosen.setItalic(true);
    {
        tRun run(folders);
        run.Start();
        Trigger(run.form, "smViewCurrent");
        // The font answer is queued before the command runs, so the dialog the command opens
        // receives it.
        run.dialogs.ExpectFont(chosen);
        Trigger(run.form, "smOptionsFont");
        // Size and italic are checked on the live grid. The family is checked only after the
        // restart, through viewFont.
        EXPECT_EQ(run.view(ViewTeamRank)->Grid()->font().pointSize(), 13);
        EXPECT_TRUE(run.view(ViewTeamRank)->Grid()->font().italic());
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
    // The preferences file lives in the data folder, not next to the program.
    const QString config = folders.data() + "Pigskan.cfg";
    {
        tRun run(folders);
        run.Start();
        Trigger(run.form, "smViewCurrent");
        run.form.close();
    }
    // The first run exists only to leave a written configuration file. Its bytes are the baseline,
    // and an empty read stops the test.
    const QByteArray before = ReadAll(config);
    ASSERT_FALSE(before.isEmpty());
    {
        tRun run(folders);
        run.Start();
        Trigger(run.form, "smViewCurrent");
        TDisplayForm* team = run.view(ViewTeamRank);
        ASSERT_NE(team, nullptr);
        // The dialog is answered with OK and the font and colour it was given, so nothing should
        // change.
        run.dialogs.ExpectFontUntouched();
        Trigger(run.form, "smOptionsFont");
        // Exactly one font request must have been made. Indexing the first entry depends on it.
        ASSERT_EQ(run.dialogs.Asked().size(), 1u);
        const auto& asked = run.dialogs.Asked()[0];
        EXPECT_EQ(asked.font, team->Grid()->font());
        EXPECT_EQ(asked.font, run.form.viewFont());
        EXPECT_EQ(asked.font.family(), QString::fromStdString(run.state.Prefs.FontName));
        EXPECT_EQ(asked.color, team->Grid()->palette().color(QPalette::Text));
        EXPECT_EQ(asked.helpContext, 450);
        run.form.close();
    }
    // The file is compared byte for byte after an unchanged OK and a close.
    EXPECT_EQ(ReadAll(config), before);

    tRun run(folders);
    run.Start();
    Trigger(run.form, "smViewCurrent");
    const QFont font = run.form.viewFont();
    // The font stays the same and only the colour changes, so the later checks isolate the colour.
    // Its components are red 0x80, green 0x10, blue 0x20.
    run.dialogs.ExpectFont(font, QColor(0x80, 0x10, 0x20));
    // The views' popup item runs the same command.
    TDisplayForm* division = run.view(ViewDivisionRank);
    ASSERT_NE(division, nullptr);
    // aboutToShow is emitted before the item is looked up and triggered, as a real popup would
    // emit it when opening.
    Q_EMIT division->PopupMenu()->aboutToShow();
    division->PopupMenu()->findChild<QAction*>("DisplayPopupFont")->trigger();
    // The stored value packs blue in the high byte and red in the low byte. That gives 0x20 << 16
    // | 0x10 << 8 | 0x80 = 0x201080.
    EXPECT_EQ(run.state.Prefs.FontColor, 0x201080);
    for (TViewKind kind : {ViewTeamRank, ViewDivisionRank, ViewCategoryRank})
        EXPECT_EQ(run.view(kind)->Grid()->palette().color(QPalette::Text), QColor(0x80, 0x10, 0x20)) << kind;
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
        // Start-up is driven by hand rather than with Start, so the test can stop between timer
        // ticks. After the first tick the welcome has not been asked for, and the fresh
        // preferences still have Welcome on.
        run.form.FormCreate();
        run.form.show();
        run.form.MainTimerClick();
        ASSERT_TRUE(run.state.Prefs.Welcome);
        // Not before the splash has gone and the menus are usable.
        run.dialogs.ExpectExec(tTestDialogs::WelcomeDialogClass, [&run](QDialog& dialog) {
            // Checked inside the dialog's answer, this proves the Tasks menu is already wanted at
            // the moment the welcome appears.
            EXPECT_TRUE(run.form.commandWanted("mmTasks"));
            dialog.findChild<QCheckBox*>("DoNotShowCB")->click();
            dialog.findChild<QPushButton*>("ContinueBtn")->click();
            return tTestDialogs::DialogResult;
        });
        // The second tick is the one that must show the welcome. A Pending count of zero
        // afterwards shows that the queued answer was used.
        run.form.MainTimerClick();
        EXPECT_EQ(run.dialogs.Pending(), 0u);
        EXPECT_FALSE(run.state.Prefs.Welcome);
        run.form.close();
    }
    // The next start shows no welcome.
    tRun run(folders);
    // The answer is queued before Start. If the welcome appeared it would consume the answer, so a
    // Pending count still at 1 proves it never showed.
    run.dialogs.ExpectExec(tTestDialogs::WelcomeDialogClass, QDialog::Rejected);
    run.Start();
    EXPECT_EQ(run.dialogs.Pending(), 1u);
    EXPECT_FALSE(run.state.Prefs.Welcome);
    tDialogSeam& seam = run.dialogs;
    // A bare dialog carrying the welcome class's object name matches the queued expectation, so
    // going through the seam uses it up.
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
    // Only widgets that are visible, enabled and have tip text are collected, after opening the
    // current views and the schedule view.
    QList<QWidget*> tipped;
    QStringList names;
    for (QWidget* widget : run.form.findChildren<QWidget*>()) {
        if (!widget->toolTip().isEmpty() && widget->isVisible() && widget->isEnabled()) {
            tipped << widget;
            names << widget->objectName();
        }
    }
    // These five names make sure the collection really reaches the main tool bar, the team view,
    // the schedule view and the category view.
    for (const char* name : {"QuickSBtn", "SortOffSBtn", "ScheduleTypeCB", "ShowPreviewSBtn", "NameLengthSpin"})
        EXPECT_TRUE(names.contains(QString::fromLatin1(name))) << name << " in " << names.join(' ').toStdString();
    // A synthetic tool-tip help event is sent at local point (3,3). The function returns the shown
    // tip's text, or an empty string when no tip is visible.
    const auto tipOf = [](QWidget* widget) {
        QHelpEvent event(QEvent::ToolTip, QPoint(3, 3), widget->mapToGlobal(QPoint(3, 3)));
        QCoreApplication::sendEvent(widget, &event);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    // Flyby is flipped directly in the state, with no dialog in between. The tests therefore rely
    // on the preference being read when each tip event arrives.
    run.state.Prefs.Flyby = false;
    for (QWidget* widget : tipped)
        EXPECT_EQ(tipOf(widget), QString()) << widget->objectName().toStdString();
    run.state.Prefs.Flyby = true;
    // With hints on, each widget must show exactly its own tool-tip text.
    for (QWidget* widget : tipped)
        EXPECT_EQ(tipOf(widget), widget->toolTip()) << widget->objectName().toStdString();
}

// The value of each row of the file-locations dialog.
std::map<QString, QString> LocationRows(QDialog& dialog)
{
    // Labels are paired as caption then value, in findChildren order. An odd last label is ignored
    // because the loop needs i + 1 < size.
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
    // The row check is queued, the command is triggered, and a Pending count of zero then proves
    // the locations dialog was actually shown.
    const auto expectRows = [](tRun& run, std::map<QString, QString> expected) {
        run.dialogs.ExpectExec("TLocationsDlg", [expected](QDialog& dialog) {
            EXPECT_EQ(LocationRows(dialog), expected);
            dialog.findChild<QPushButton*>("CloseBtn")->click();
            return tTestDialogs::DialogResult;
        });
        Trigger(run.form, "smFileLocations");
        EXPECT_EQ(run.dialogs.Pending(), 0u);
    };
    // The program row is expected to be the running test executable, since that is the application
    // here.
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
    // Removing the league file makes start-up fail. The expected rows keep the League path but
    // show Names as "Unknown", and the archive row uses ".xx" in place of the extension read on a
    // good start.
    folders.remove("GRXStructure.txt");
    tRun run(folders);
    // Only FormCreate is called. Start is not used here because start-up is expected to fail.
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

}  // namespace
}  // namespace prognova
