// The report options dialog: the controls each kind shows, the date title
// caption, the title and initials lengths, and OK storing into the kind's
// layout (which the preferences file keeps) while Cancel stores nothing.
#include "reportoptionsdlg.h"

#include "inifile.h"
#include "messagerecorder.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace prognova;

namespace {

// Builds the layout each dialog test starts from. The frame and date title are both ticked, and
// the title and initials are filled, so the tests can see whether hidden or disabled fields keep
// their text.
tReportLayoutRec Layout()
{
    tReportLayoutRec layout;
    layout.FontName = "Arial";
    layout.FontSize = 10;
    layout.Frame = true;
    // With the date title ticked, the dialog opens with the title edit and its label disabled, as
    // the second test checks.
    layout.DateTitle = true;
    layout.Title = "Your Name";
    layout.Initials = "YOU";
    return layout;
}

TEST(ReportOptionsDlg, ShowsTheControlsOfEachKind)
{
    // Each row gives a kind and whether its initials edit and label, vertical lines box and row
    // highlight box are expected to be visible.
    struct Case {
        TReportKind kind;
        bool initials, vertLines, highlight;
    };
    using K = TReportKind;
    // The three ranking kinds show vertical lines and row highlight. Only the two grid kinds show
    // initials. Plain spreads and archive scores show none of the optional controls.
    const Case cases[] = {{K::Team, false, true, true},
                          {K::Div, false, true, true},
                          {K::Cat, false, true, true},
                          {K::SpreadsPlain, false, false, false},
                          {K::SpreadsGrid, true, false, false},
                          {K::ArchiveSpreadsPlain, false, false, false},
                          {K::ArchiveSpreadsGrid, true, false, false},
                          {K::ArchiveScores, false, false, false}};
    for (const Case& c : cases) {
        // Each kind gets a fresh dialog, so visibility set up for one kind cannot carry into the
        // next.
        TPrintPrefsDlg dialog(Layout(), c.kind);
        // isVisible is only true for widgets of a shown window, so the dialog is shown and exposed
        // before any visibility is checked.
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        // Streaming the kind number names the failing row in the assertion message.
        EXPECT_EQ(dialog.SpreadsInitialsEdit->isVisible(), c.initials) << ReportKindNumber(c.kind);
        EXPECT_EQ(dialog.SpreadsInitialsLabel->isVisible(), c.initials) << ReportKindNumber(c.kind);
        EXPECT_EQ(dialog.VertLinesCB->isVisible(), c.vertLines) << ReportKindNumber(c.kind);
        EXPECT_EQ(dialog.RowHighlightCB->isVisible(), c.highlight) << ReportKindNumber(c.kind);
        // The frame box, date title box and title edit are expected for every kind in the table.
        EXPECT_TRUE(dialog.FrameReportCB->isVisible());
        EXPECT_TRUE(dialog.DateTitleCB->isVisible());
        EXPECT_TRUE(dialog.ReportTitleEdit->isVisible());
    }
}

TEST(ReportOptionsDlg, DateTitleCaptionLimitsAndTheDisabledTitle)
{
    const QDate day(2026, 12, 17);
    // A fixed day makes the caption predictable. SpreadsGrid is used so the initials edit is
    // present for the length check below.
    TPrintPrefsDlg dialog(Layout(), TReportKind::SpreadsGrid, nullptr, day);
    EXPECT_EQ(dialog.windowTitle(), " GRX Prognova: Preview/Print Options");
    // The expected caption is built with ShortDateText of the same day, so the test does not
    // depend on the date format. The next check stops an empty date text from passing unnoticed.
    EXPECT_EQ(dialog.DateTitleCB->text(), "&Use Date as Report Title (ex." + ShortDateText(day) + ")");
    EXPECT_FALSE(ShortDateText(day).isEmpty());
    // The date title ticked: the title is disabled but keeps its text.
    EXPECT_TRUE(dialog.DateTitleCB->isChecked());
    EXPECT_FALSE(dialog.ReportTitleEdit->isEnabled());
    EXPECT_FALSE(dialog.ReportTitleLabel->isEnabled());
    EXPECT_EQ(dialog.ReportTitleEdit->text(), "Your Name");
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    // Unticking the date title with a real mouse click enables the title edit again; the click
    // needs the shown dialog.
    QTest::mouseClick(dialog.DateTitleCB, Qt::LeftButton);
    EXPECT_TRUE(dialog.ReportTitleEdit->isEnabled());

    dialog.ReportTitleEdit->clear();
    // keyClicks types one character at a time, so the edit's length limit cuts the text. Counting
    // gives "A title longer " as the first fifteen characters, including the trailing space.
    QTest::keyClicks(dialog.ReportTitleEdit, "A title longer than fifteen");
    EXPECT_EQ(dialog.ReportTitleEdit->text(), "A title longer ");
    dialog.SpreadsInitialsEdit->clear();
    // The initials take at most three characters, so "ABCD" ends as "ABC".
    QTest::keyClicks(dialog.SpreadsInitialsEdit, "ABCD");
    EXPECT_EQ(dialog.SpreadsInitialsEdit->text(), "ABC");
}

TEST(ReportOptionsDlg, OkStoresIntoTheKindsLayoutAndTheFileKeepsIt)
{
    tPrefsRec prefs;
    tSchedPrintLayouts sched;
    tNameStyle nameStyle{};
    // The built-in preferences supply every kind's layout. The division layout is copied so the
    // test can show that editing the team layout leaves its neighbour alone.
    SetBuiltInPrefs(false, prefs, sched, nameStyle);
    const tReportLayoutRec divisionBefore = prefs.ReportSettings.Layouts[2];

    // OK on the team layout: the ticks and texts changed in the dialog.
    const bool ok = EditReportOptions(prefs.ReportSettings.Layouts[1], TReportKind::Team, nullptr, [](QDialog& d) {
        // The step receives the built dialog, sets its controls as a user would, and returns the
        // dialog result code that EditReportOptions reads as OK.
        auto& dialog = static_cast<TPrintPrefsDlg&>(d);
        dialog.VertLinesCB->setChecked(true);
        dialog.RowHighlightCB->setChecked(true);
        dialog.FrameReportCB->setChecked(false);
        // Unticking the date title is what lets the new title text matter for the stored layout.
        dialog.DateTitleCB->setChecked(false);
        dialog.ReportTitleEdit->setText("League Office");
        return static_cast<int>(QDialog::Accepted);
    });
    ASSERT_TRUE(ok);
    const tReportLayoutRec& team = prefs.ReportSettings.Layouts[1];
    EXPECT_TRUE(team.VertLines);
    EXPECT_TRUE(team.RowHighlight);
    EXPECT_FALSE(team.Frame);
    EXPECT_FALSE(team.DateTitle);
    EXPECT_EQ(team.Title, "League Office");
    EXPECT_EQ(team.Initials, "YOU");  // hidden for the team report: stored as filled
    // Editing the team layout must leave the division layout equal to its copy from before.
    EXPECT_EQ(prefs.ReportSettings.Layouts[2], divisionBefore);

    // Cancel stores nothing.
    const tReportLayoutRec teamAfterOk = team;
    EXPECT_FALSE(EditReportOptions(prefs.ReportSettings.Layouts[1], TReportKind::Team, nullptr, [](QDialog& d) {
        // This change is made inside a dialog that returns Rejected, so it must not reach the
        // stored layout.
        static_cast<TPrintPrefsDlg&>(d).VertLinesCB->setChecked(false);
        return static_cast<int>(QDialog::Rejected);
    }));
    EXPECT_EQ(prefs.ReportSettings.Layouts[1], teamAfterOk);

    // The preferences file keeps the options for the next start.
    tIniFile ini("unused.ini");
    WritePrefsToIni(ini, prefs, sched);
    tPrefsRec reread;
    tSchedPrintLayouts rereadSched;
    // The options are read back into fresh records, so any matching value must have come from the
    // ini object.
    ReadPrefsFromIni(ini, false, reread, rereadSched, nameStyle);
    EXPECT_EQ(reread.ReportSettings.Layouts[1].Title, "League Office");
    EXPECT_TRUE(reread.ReportSettings.Layouts[1].VertLines);
    EXPECT_FALSE(reread.ReportSettings.Layouts[1].Frame);
    // The division frame comes back unchanged, so writing the team layout did not overwrite it.
    EXPECT_EQ(reread.ReportSettings.Layouts[2].Frame, divisionBefore.Frame);
}

TEST(ReportOptionsDlg, AFailureIsErrorSevenAndKeepsTheLayout)
{
    tMessageRecorder recorder;
    // While the guard lives, reported errors go to the recorder that the assertions below read.
    tMessageRecorderGuard guard(recorder);
    tReportLayoutRec layout = Layout();
    // A step that throws stands for a dialog that cannot open. EditReportOptions must catch it,
    // return false, report ErrOpenOptions once with the exception text in the message, and leave
    // the layout equal to a fresh Layout().
    EXPECT_FALSE(EditReportOptions(layout, TReportKind::SpreadsGrid, nullptr,
                                   [](QDialog&) -> int { throw std::runtime_error("no room"); }));
    ASSERT_EQ(recorder.ErrorNumbers(), std::vector<int>{ErrOpenOptions});
    EXPECT_NE(recorder.errors[0].message.find("no room"), std::string::npos);
    EXPECT_EQ(layout, Layout());
}

}  // namespace
