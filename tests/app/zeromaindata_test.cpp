/*
 * Checks that zeroing turns a weekly archive or a main data file into the next season's main data
 * file, first as text and then on disk. ZeroMainDataText works on text and returns a number, a
 * detail and the new text. UpdateMainData reads an input file, uses tempfile.grx as its working
 * file, keeps the previous MAIN-DTA.GRX as MAIN-DTA.OLD and reports errors that a recorder
 * collects. The tests start from a two-team archive and edit one field at a time with Replace.
 * They check what the reader refuses, which files each failing step leaves, and how links and
 * read-only files are treated.
 */
#include "tasks/zeromaindata.h"

#include "datafile.h"
#include "programstate.h"
#include "seasonstate.h"

#include "filesizelimit.h"
#include "messagerecorder.h"
#include "shippedseason.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <string>

namespace prognova {
namespace {

using testing::ReadBack;

// A two-team archive: two teams, their archived scores and spreads, era 0,
// week 18, season 2011-12.
const std::string Archive =
    "5.1\r\n"
    "AD\r\n"
    "2\r\n"
    " 1.05250000000000E+0002 1.02500000000000E+0002 9.75000000000000E+0001 7.50000000000000E-0001  400  300 12  4  0  "
    "2\r\n"
    " 9.47500000000000E+0001 9.90000000000000E+0001 1.04250000000000E+0002 2.50000000000000E-0001  300  400  4 12  0  "
    "1\r\n"
    "3\r\n"
    " 2.14000000000000E+0001\r\n"
    "1\r\n"
    "  1  21  2  14\r\n"
    "1\r\n"
    "  1  2  7\r\n"
    "0\r\n"
    "18\r\n"
    "2011-12\r\n";

// One era of two teams, the era of Archive.
tLeagueStructure TwoTeams()
{
    tLeagueStructure structure;
    // A single era, so an archive that names era 1 is refused as not in the league.
    structure.Eras = {{2000, 2030, 2}};
    return structure;
}

std::string Replace(std::string text, const std::string& from, const std::string& to)
{
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos)
        text.replace(at, from.size(), to);
    return text;
}

// On a failed open, ASSERT_TRUE returns only from this helper; the calling test goes on with the
// failure already recorded.
void WriteText(const std::string& path, const std::string& text)
{
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.data(), static_cast<qint64>(text.size()));
}

// Gives "<missing>" when the file cannot be opened, so a file that must not exist can be checked
// with EXPECT_EQ like any content.
std::string ReadText(const std::string& path)
{
    QFile file(QString::fromStdString(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string("<missing>");
}

// Archive as a main data file: no archived scores.
std::string AsMainData(const std::string& archive)
{
    return Replace(Replace(archive, "AD\r\n", "MD\r\n"), "1\r\n  1  21  2  14\r\n", "");
}

// The new season read back as a main data file; the ratings of each team,
// whether kept or averaged.
void ExpectNewSeason(const std::string& text, bool keep)
{
    // Parses with the reader and league the program uses, so the text must be a valid main data
    // file for TwoTeams before any field is checked.
    tDataFileContent read;
    const tFileError failed = ParseDataFile(text, KindMain, "MAIN-DTA.GRX", TwoTeams(), read);
    ASSERT_FALSE(failed) << failed.Detail;
    const tRankings& r = read.Rankings;
    ASSERT_EQ(r.NumTeams, 2);
    // Row 0 is unused because teams are numbered from 1; rows 1 and 2 are the Total, Off and Def
    // of the two team lines of Archive, and averaging must instead give every team 100, 101 and
    // 99.
    const double kept[3][3] = {{0, 0, 0}, {105.25, 102.5, 97.5}, {94.75, 99.0, 104.25}};
    for (std::size_t i = 1; i <= 2; ++i) {
        SCOPED_TRACE(i);
        const tTeamsRec& t = r.Teams[i];
        EXPECT_EQ(t.Total, keep ? kept[i][0] : 100.0);
        EXPECT_EQ(t.Off, keep ? kept[i][1] : 101.0);
        EXPECT_EQ(t.Def, keep ? kept[i][2] : 99.0);
        // Win percentage, points and the won-lost-tied record all restart at zero; comparing them
        // as one vector shows all six on a mismatch.
        EXPECT_EQ(std::vector<double>({t.WinPct, double(t.PtsFor), double(t.PtsAgainst), double(t.Wins),
                                       double(t.Losses), double(t.Ties)}),
                  std::vector<double>(6, 0.0));
    }
    EXPECT_EQ(r.Order, (tNumOfTeamsIntArray{0, 2, 1}));  // the input's order, not sorted again
    // Sort category 3 and era 0 carry over, while the stored average and the spreads restart; week
    // 18 of 2011-12 becomes week code 1 of 2012-13.
    EXPECT_EQ(read.SortCategory, 3);
    EXPECT_EQ(r.StoredAvg, 0.0);
    EXPECT_EQ(read.NumSpreads, 0);
    EXPECT_EQ(read.EraIndex, 0);
    EXPECT_EQ(read.WeekCode, 1);
    EXPECT_EQ(r.SeasonLabel, "2012-13");
}

TEST(ZeroMainData, KeepAndAverageFromAnArchiveAndFromMainData)
{
    for (const bool keep : {true, false}) {
        SCOPED_TRACE(keep ? "keep" : "average");
        // Number 0 means success; otherwise Detail says where reading stopped.
        const tZeroResult fromArchive = ZeroMainDataText(Archive, keep, TwoTeams());
        ASSERT_EQ(fromArchive.Number, 0) << fromArchive.Detail;
        ExpectNewSeason(fromArchive.Text, keep);
        // A main data file has no archived scores; its forecasts are dropped the same way.
        EXPECT_EQ(ZeroMainDataText(AsMainData(Archive), keep, TwoTeams()).Text, fromArchive.Text);
    }
}

TEST(ZeroMainData, SeasonLabelsMoveOnByAYear)
{
    const struct {
        const char* label;
        const char* next;
    } cases[] = {{"2011-12", "2012-13"}, {"1999-00", "2000-01"}, {"1998-99", "1999-00"}, {"2008-09", "2009-10"}};
    for (const auto& c : cases) {
        std::string next;
        ASSERT_TRUE(NextSeasonLabel(c.label, next)) << c.label;
        EXPECT_EQ(next, c.next);
    }
    std::string next;
    // A label with a year missing, a one-digit second year or a non-digit in a year is refused.
    for (const char* bad : {"2011", "-12", "2011-1", "20x1-12", ""})
        EXPECT_FALSE(NextSeasonLabel(bad, next)) << bad;
}

// Every main data file and archive the data-file reader refuses is refused by
// zeroing too, with the reader's line and field, and replaces nothing.
TEST(ZeroMainData, WhatTheReaderRefusesIsRefusedAndReplacesNothing)
{
    const struct {
        const char* what;
        std::string text;
        int number;
        const char* detail;
    } cases[] = {
        {"version 5.0", Replace(Archive, "5.1\r\n", "5.0\r\n"), -18,
         "Line 1, version: \"5.0\" is not a version from 5.1 to 5.9"},
        {"version 6.0", Replace(Archive, "5.1\r\n", "6.0\r\n"), -18,
         "Line 1, version: \"6.0\" is not a version from 5.1 to 5.9"},
        {"wrong kind", Replace(Archive, "AD\r\n", "XD\r\n"), -7,
         "Line 2, kind: \"XD\" where \"AD\" or \"MD\" is expected"},
        {"cut short", Archive.substr(0, Archive.find("0\r\n18\r\n")), -42, "Line 12, era: Unexpected end of file"},
        {"label not a season", Replace(Archive, "2011-12", "2011"), -42,
         "Line 14, season label: \"2011\" does not name a season such as 2026-27"},
        {"label too long", Replace(Archive, "2011-12", "2011-12 and the season after"), -42,
         "Line 14, season label: 28 characters, more than 20"},
        {"Total beyond the bound", Replace(Archive, " 1.05250000000000E+0002", " 5.0E+0007"), -42,
         "Line 4, Total of team 1: Number out of range 5.00000000000000E+0007"},
        {"points not a number", Replace(Archive, "  400  300", "  4x0  300"), -42,
         "Line 4, PtsFor of team 1: Invalid numeric input \"4x0\""},
        {"order not a number", Replace(Archive, " 12  4  0  2", " 12  4  0  z"), -42,
         "Line 4, Order of team 1: Invalid numeric input \"z\""},
        {"order twice", Replace(Archive, "  4 12  0  1", "  4 12  0  2"), -42,
         "Line 5, Order of team 2: Invalid team order 2"},
        {"sort category 9", Replace(Archive, "\r\n3\r\n", "\r\n9\r\n"), -42,
         "Line 6, sort category: Number out of range 9 (1 to 8)"},
        {"team count too small", Replace(Archive, "AD\r\n2\r\n", "AD\r\n1\r\n"), -42,
         "Line 4, Order of team 1: Invalid team order 2; the team count on line 3 is 1"},
        {"100 teams", Replace(Archive, "AD\r\n2\r\n", "AD\r\n100\r\n"), -42,
         "Line 3, team count: Invalid team count 100"},
        {"era not in the league", Replace(Archive, "\r\n0\r\n18\r\n", "\r\n1\r\n18\r\n"), -42,
         "Line 12, era: Invalid era 1"},
        {"archived score of team 3", Replace(Archive, "  1  21  2  14", "  1  21  3  14"), -42,
         "Line 9, Team2 of archived score 1: Invalid team number 3"},
        {"week code 200", Replace(Archive, "\r\n18\r\n", "\r\n200\r\n"), -42,
         "Line 13, week code: Invalid week code 200"},
    };
    // One folder serves all cases; each case writes both files again, so nothing carries over from
    // the case before.
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString() + "/";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const tZeroResult result = ZeroMainDataText(c.text, true, TwoTeams());
        EXPECT_EQ(result.Number, c.number);
        EXPECT_EQ(result.Detail, c.detail);
        // A refused input yields no text at all.
        EXPECT_TRUE(result.Text.empty());

        // The same input as a file: refused with that number and detail, and
        // the main data file, its old copy and the temporary file untouched.
        WriteText(folder + "WEEK-18.11", c.text);
        WriteText(folder + "MAIN-DTA.GRX", "old season\r\n");
        // A recorder for each case, so ErrorNumbers holds only this case's single error.
        tRecordedMessages recorder;
        std::string written;
        // The refusal must come before any file in the folder is written or renamed, as the three
        // checks that follow show.
        EXPECT_FALSE(UpdateMainData(folder + "WEEK-18.11", true, TwoTeams(), written));
        ASSERT_EQ(recorder.ErrorNumbers(), std::vector<int>{c.number});
        EXPECT_NE(recorder.errors[0].message.find(c.detail), std::string::npos) << recorder.errors[0].message;
        EXPECT_EQ(ReadText(folder + "MAIN-DTA.GRX"), "old season\r\n");
        EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(folder + "MAIN-DTA.OLD")));
        EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(folder + "tempfile.grx")));
    }
    // Versions 5.1 to 5.9 are taken.
    EXPECT_EQ(ZeroMainDataText(Replace(Archive, "5.1\r\n", "5.9\r\n"), true, TwoTeams()).Number, 0);
}

// Each test gets its own empty folder and a recorder of the errors UpdateMainData reports.
// KeptText is what keeping the ratings of Archive yields, which every successful keep run must
// leave behind.
class ZeroMainDataFiles : public ::testing::Test {
protected:
    std::string Path(const char* name) const { return dir_.path().toStdString() + "/" + name; }
    void Write(const char* name, const std::string& text) const { WriteText(Path(name), text); }
    std::string Read(const char* name) const { return ReadText(Path(name)); }

    QTemporaryDir dir_;
    tRecordedMessages recorder_;
    const tLeagueStructure structure_ = TwoTeams();
    const std::string KeptText = ZeroMainDataText(Archive, true, TwoTeams()).Text;
};

TEST_F(ZeroMainDataFiles, NewMainDataInTheInputsFolderAndTheOldOneKept)
{
    Write("WEEK-18.11", Archive);
    Write("MAIN-DTA.GRX", "old season\r\n");
    // An existing MAIN-DTA.OLD shows that the previous main data replaces it rather than being
    // skipped.
    Write("MAIN-DTA.OLD", "older season\r\n");
    std::string written;
    ASSERT_TRUE(UpdateMainData(Path("WEEK-18.11"), true, structure_, written));
    // written reports the path of the new main data file, which lies in the input's folder.
    EXPECT_EQ(written, Path("MAIN-DTA.GRX"));
    EXPECT_EQ(Read("MAIN-DTA.GRX"), KeptText);
    EXPECT_EQ(Read("MAIN-DTA.OLD"), "old season\r\n");
    EXPECT_FALSE(QFile::exists(QString::fromStdString(Path("tempfile.grx"))));
    EXPECT_TRUE(recorder_.errors.empty());
}

// Zeroed from an archive and from a main data file, kept and averaged: the
// new main data file loads as the program loads it.
TEST_F(ZeroMainDataFiles, EveryZeroedFileLoads)
{
    // The folder is reused, so each pass overwrites WEEK-18.11 and the previous pass's output.
    for (const bool archive : {true, false})
        for (const bool keep : {true, false}) {
            SCOPED_TRACE(std::string(archive ? "archive, " : "main data, ") + (keep ? "keep" : "average"));
            Write("WEEK-18.11", archive ? Archive : AsMainData(Archive));
            std::string written;
            ASSERT_TRUE(UpdateMainData(Path("WEEK-18.11"), keep, structure_, written));
            tProgramState loaded;
            // Loads the file the way the program does; week code 1 appears there as week number 1.
            ASSERT_TRUE(ReadBack(loaded, structure_, written, KindMain));
            EXPECT_EQ(loaded.Quick.WeekNumber, 1);
            EXPECT_EQ(loaded.Rankings->SeasonLabel, "2012-13");
            EXPECT_EQ(loaded.Rankings->Teams[1].Total, keep ? 105.25 : 100.0);
            ExpectNewSeason(Read("MAIN-DTA.GRX"), keep);
        }
    EXPECT_TRUE(recorder_.errors.empty());
}

TEST_F(ZeroMainDataFiles, AFailureAtAnyStepLeavesTheMainDataFileReadable)
{
    Write("WEEK-18.11", Archive);
    Write("MAIN-DTA.GRX", "old season\r\n");
    std::string written;

    // Missing input, the temporary file as input, a broken input.
    EXPECT_FALSE(UpdateMainData(Path("WEEK-19.11"), true, structure_, written));
    // An input named like the temporary file, here in other letter case, is refused (the -42 in
    // the list below).
    Write("TempFile.grx", Archive);
    EXPECT_FALSE(UpdateMainData(Path("TempFile.grx"), true, structure_, written));
    Write("WEEK-17.11", Replace(Archive, "AD\r\n", "XD\r\n"));
    EXPECT_FALSE(UpdateMainData(Path("WEEK-17.11"), true, structure_, written));
    // The temporary file cannot be written; then the old copy cannot be kept.
    ASSERT_TRUE(QFile::remove(QString::fromStdString(Path("TempFile.grx"))));
    // A folder in place of the temporary file makes writing it fail with -38.
    ASSERT_TRUE(QDir(dir_.path()).mkdir("tempfile.grx"));
    EXPECT_FALSE(UpdateMainData(Path("WEEK-18.11"), true, structure_, written));
    ASSERT_TRUE(QDir(dir_.path()).rmdir("tempfile.grx"));
    // With the temporary file writable again, a folder named MAIN-DTA.OLD makes keeping the old
    // copy fail with -40.
    ASSERT_TRUE(QDir(dir_.path()).mkdir("MAIN-DTA.OLD"));
    EXPECT_FALSE(UpdateMainData(Path("WEEK-18.11"), true, structure_, written));

    // One error for each failed call, in call order: missing input, temporary-file name, wrong
    // kind, temporary file, old copy.
    EXPECT_EQ(recorder_.ErrorNumbers(), (std::vector<int>{-37, -42, -7, -38, -40}));
    EXPECT_EQ(Read("MAIN-DTA.GRX"), "old season\r\n");
}

// A disk that fills up while the old season is copied: the message names that
// step and its file.
TEST_F(ZeroMainDataFiles, AFullDiskNamesTheStepThatFailed)
{
    Write("WEEK-18.11", Archive);
    // 8012 bytes of old main data against a 4000-byte limit, so the copy to MAIN-DTA.OLD cannot
    // fit and the failure lands on that step.
    const std::string old = "old season\r\n" + std::string(8000, 'x');
    Write("MAIN-DTA.GRX", old);
    std::string written;
    {
        testing::tFileSizeLimit full(4000);
        ASSERT_TRUE(full.Holds());
        EXPECT_FALSE(UpdateMainData(Path("WEEK-18.11"), true, structure_, written));
    }
    ASSERT_EQ(recorder_.ErrorNumbers(), std::vector<int>{ErrZeroReadWrite});
    // rfind with position 0 matches only at the start, so the message must begin with the step and
    // its file.
    EXPECT_EQ(recorder_.errors[0].message.rfind("Writing \"" + Path("MAIN-DTA.OLD") + "\" (File too large)", 0), 0u)
        << recorder_.errors[0].message;
    EXPECT_EQ(Read("MAIN-DTA.GRX"), old);
    // No partial old copy is left behind.
    EXPECT_EQ(Read("MAIN-DTA.OLD"), "<missing>");
}

// A disk full while the new season is written names the writing, not a
// rename; the working files are never written through a link bearing their
// names, so what such a link leads to stays as it was.
TEST_F(ZeroMainDataFiles, WritingThatFailsIsNamedAndLinksAreNotWrittenThrough)
{
    Write("WEEK-18.11", Archive);
    Write("MAIN-DTA.GRX", "old season\r\n");
    std::string written;
    {
        // At 100 bytes even the new season's text cannot be written to tempfile.grx.
        testing::tFileSizeLimit full(100);
        ASSERT_TRUE(full.Holds());
        EXPECT_FALSE(UpdateMainData(Path("WEEK-18.11"), true, structure_, written));
    }
    ASSERT_EQ(recorder_.ErrorNumbers(), std::vector<int>{ErrZeroReadWrite});
    EXPECT_EQ(recorder_.errors[0].message.rfind("Writing \"" + Path("tempfile.grx") + "\" (File too large)", 0), 0u)
        << recorder_.errors[0].message;
    EXPECT_EQ(Read("MAIN-DTA.GRX"), "old season\r\n");

    // Drops the error above, so the next run's check starts from none.
    recorder_.Clear();
    Write("notes.txt", "my notes");
    // Links at both working names lead to notes.txt; the run must replace these links rather than
    // write into notes.txt.
    for (const char* name : {"tempfile.grx", "MAIN-DTA.OLD"})
        ASSERT_TRUE(QFile::link(QString::fromStdString(Path("notes.txt")), QString::fromStdString(Path(name))));
    ASSERT_TRUE(UpdateMainData(Path("WEEK-18.11"), true, structure_, written));
    EXPECT_TRUE(recorder_.errors.empty());
    EXPECT_EQ(Read("notes.txt"), "my notes");
    // MAIN-DTA.OLD is now a plain file holding the previous season.
    EXPECT_FALSE(QFileInfo(QString::fromStdString(Path("MAIN-DTA.OLD"))).isSymLink());
    EXPECT_EQ(Read("MAIN-DTA.OLD"), "old season\r\n");
    EXPECT_EQ(Read("MAIN-DTA.GRX"), KeptText);
}

// The new season goes through a link to the file it leads to; a main data
// file the user made read-only is not replaced.
TEST_F(ZeroMainDataFiles, TheNewSeasonFollowsALinkAndKeepsAReadOnlyFile)
{
    Write("WEEK-18.11", Archive);
    ASSERT_TRUE(QDir(dir_.path()).mkdir("disk"));
    Write("disk/season.grx", "old season\r\n");
    // MAIN-DTA.GRX is a link into disk, so the new season must land in disk/season.grx while the
    // link stays.
    ASSERT_TRUE(
        QFile::link(QString::fromStdString(Path("disk/season.grx")), QString::fromStdString(Path("MAIN-DTA.GRX"))));
    std::string written;
    ASSERT_TRUE(UpdateMainData(Path("WEEK-18.11"), true, structure_, written));
    EXPECT_TRUE(QFileInfo(QString::fromStdString(Path("MAIN-DTA.GRX"))).isSymLink());
    EXPECT_EQ(Read("disk/season.grx"), KeptText);
    EXPECT_EQ(Read("MAIN-DTA.OLD"), "old season\r\n");

    // The averaging run below would produce other text, so finding KeptText still in the read-only
    // target shows nothing was written.
    ASSERT_TRUE(QFile::setPermissions(QString::fromStdString(Path("disk/season.grx")), QFileDevice::ReadOwner));
    EXPECT_FALSE(UpdateMainData(Path("WEEK-18.11"), false, structure_, written));
    // The failure is reported at the rename of the temporary file, with the system's reason in the
    // message.
    ASSERT_EQ(recorder_.ErrorNumbers(), std::vector<int>{ErrZeroRenameTemp});
    EXPECT_NE(recorder_.errors[0].message.find("Permission denied"), std::string::npos);
    EXPECT_EQ(Read("disk/season.grx"), KeptText);
}

}  // namespace
}  // namespace prognova
