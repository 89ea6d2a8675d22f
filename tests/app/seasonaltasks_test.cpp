/*
 * Checks two tasks: restoring the main data file from its reversion copy, and applying the
 * preferences dialog's choices. The RevertFiles fixture gives each test its own temporary folder
 * and a recorder of error messages. Its Write and Read helpers work on plain names inside that
 * folder, so each test sets up the files first, calls RevertMainDataFile on the folder, then reads
 * back what is left. The preferences test feeds ChoiceFromPrefs output, edited field by field,
 * back through ApplyPrefsChoice and checks what that call reports and stores.
 */
#include "tasks/seasonaltasks.h"
#include "dialogs/prefsdlg.h"

#include "messagerecorder.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace prognova {
namespace {

class RevertFiles : public ::testing::Test {
protected:
    // The folder path with a trailing '/', the form RevertMainDataFile is given in these tests.
    std::string Folder() const { return dir_.path().toStdString() + "/"; }
    void Write(const char* name, const QByteArray& bytes) const
    {
        QFile file(dir_.path() + "/" + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QByteArray Read(const char* name) const
    {
        QFile file(dir_.path() + "/" + name);
        // An absent file reads as "<missing>", so a deleted file cannot pass as empty content.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    QTemporaryDir dir_;
    tRecordedMessages recorder_;
};

TEST_F(RevertFiles, TheCopyComesBackByteForByte)
{
    // Mixed line ends stay exactly as they are.
    const QByteArray startUp("5.1\r\nMD\n2\r\n rest of the season\r\n");
    // The copy mixes "\r\n" and "\n" line ends; after the revert, the main file must equal it byte
    // for byte, and the copy must stay in place.
    Write("main-dta.rvt", startUp);
    Write("MAIN-DTA.GRX", "5.1\r\nMD\r\n2\r\n after a weekly save\r\n");
    EXPECT_EQ(RevertMainDataFile(Folder()), tRevertOutcome::Done);
    EXPECT_EQ(Read("MAIN-DTA.GRX"), startUp);
    EXPECT_EQ(Read("main-dta.rvt"), startUp);
    EXPECT_TRUE(recorder_.errors.empty());
}

TEST_F(RevertFiles, ABadOrMissingCopyLeavesTheMainDataFileAlone)
{
    Write("MAIN-DTA.GRX", "current\r\n");
    // With no copy the outcome is Incomplete. A copy tagged AD instead of MD is Invalid. The two
    // errors are recorded in that order, and the main file is left unchanged.
    EXPECT_EQ(RevertMainDataFile(Folder()), tRevertOutcome::Incomplete);
    Write("main-dta.rvt", "5.1\r\nAD\r\n");
    EXPECT_EQ(RevertMainDataFile(Folder()), tRevertOutcome::Invalid);
    EXPECT_EQ(recorder_.ErrorNumbers(), (std::vector<int>{-44, -43}));
    EXPECT_EQ(Read("MAIN-DTA.GRX"), QByteArray("current\r\n"));
}

TEST(PrefsChoice, GridsAndNamesChangeOnlyWithTheViewPreferences)
{
    tPrefsRec prefs;
    prefs.GridVertLines = true;
    prefs.TeamToolbar = true;
    tNameStyle nameStyle = NicknameList;

    // Nothing changed: nothing to redraw.
    tPrefsChoice same = ChoiceFromPrefs(prefs);
    // An unchanged choice asks for no redraw, and ToolbarChanged equals its value-initialised
    // form.
    tPrefsChange change = ApplyPrefsChoice(same, prefs, nameStyle);
    EXPECT_FALSE(change.RedrawViews);
    EXPECT_EQ(change.ToolbarChanged, decltype(change.ToolbarChanged){});

    // City names: every view is redrawn and the name style follows.
    tPrefsChoice city = same;
    city.CityNames = true;
    change = ApplyPrefsChoice(city, prefs, nameStyle);
    EXPECT_TRUE(change.RedrawViews);
    EXPECT_TRUE(prefs.CityNames);
    EXPECT_EQ(nameStyle, CityNameList);

    // A view's tool bar: stored, and that kind is named for the open view.
    tPrefsChoice toolbars = ChoiceFromPrefs(prefs);
    toolbars.TeamToolbar = false;
    toolbars.SchedToolbar = true;
    toolbars.Toolbar = true;
    // Only the two view kinds whose toolbar setting changed are flagged; the category view stays
    // false. The new settings are also stored in prefs.
    change = ApplyPrefsChoice(toolbars, prefs, nameStyle);
    EXPECT_TRUE(change.ToolbarChanged[ViewTeamRank]);
    EXPECT_TRUE(change.ToolbarChanged[ViewSchedule]);
    EXPECT_FALSE(change.ToolbarChanged[ViewCategoryRank]);
    EXPECT_FALSE(prefs.TeamToolbar);
    EXPECT_TRUE(prefs.SchedToolbar);
    EXPECT_TRUE(prefs.Toolbar);
}

}  // namespace
}  // namespace prognova
