#include "tasks/zeromaindata.h"

#include "filesizelimit.h"
#include "messagerecorder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <string>

namespace prognova {
namespace {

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

const std::string KeptText =
    "5.1\r\n"
    "MD\r\n"
    "2\r\n"
    " 1.05250000000000E+0002 1.02500000000000E+0002 9.75000000000000E+0001 0 0 0 0 0 0  2\r\n"
    " 9.47500000000000E+0001 9.90000000000000E+0001 1.04250000000000E+0002 0 0 0 0 0 0  1\r\n"
    "3\r\n"
    "  0\r\n"
    " 0\r\n"
    "0\r\n"
    " 1\r\n"
    "2012-13\r\n";

std::string Replace(std::string text, const std::string& from, const std::string& to)
{
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos)
        text.replace(at, from.size(), to);
    return text;
}

TEST(ZeroMainData, KeepAndAverageFromAnArchiveAndFromMainData)
{
    const tZeroResult kept = ZeroMainDataText(Archive, true);
    ASSERT_EQ(kept.Number, 0) << kept.Detail;
    EXPECT_EQ(kept.Text, KeptText);

    const std::string averaged = Replace(
        Replace(KeptText, " 1.05250000000000E+0002 1.02500000000000E+0002 9.75000000000000E+0001", "100 101 99 "),
        " 9.47500000000000E+0001 9.90000000000000E+0001 1.04250000000000E+0002", "100 101 99 ");
    EXPECT_EQ(ZeroMainDataText(Archive, false).Text, averaged);

    // A main data file has no archived scores; its forecasts are dropped the same way.
    std::string main = Replace(Archive, "AD\r\n", "MD\r\n");
    main = Replace(main, "1\r\n  1  21  2  14\r\n", "");
    EXPECT_EQ(ZeroMainDataText(main, true).Text, KeptText);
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
    for (const char* bad : {"2011", "-12", "2011-1", "20x1-12", ""})
        EXPECT_FALSE(NextSeasonLabel(bad, next)) << bad;
}

TEST(ZeroMainData, RefusedInputsSayWhy)
{
    const struct {
        std::string text;
        int number;
        const char* detail;
    } cases[] = {
        {Replace(Archive, "5.1\r\n", "5.0\r\n"), -18, ""},
        {Replace(Archive, "5.1\r\n", "6.0\r\n"), -18, ""},
        {Replace(Archive, "AD\r\n", "XD\r\n"), -7, ""},
        {Archive.substr(0, Archive.find("0\r\n18\r\n")), -42, "Unexpected end of file"},
        {Replace(Archive, "2011-12", "2011"), -42, "Invalid season label"},
        {Replace(Archive, "  400  300", "  4x0  300"), -42, "'4x0' is not a valid floating point value"},
        {Replace(Archive, " 12  4  0  2", " 12  4  0  z"), -42, "'z' is not a valid integer value"},
        {Replace(Archive, "2\r\n 1.0525", "100\r\n 1.0525"), -42, "Invalid team count"},
    };
    for (const auto& c : cases) {
        const tZeroResult result = ZeroMainDataText(c.text, true);
        EXPECT_EQ(result.Number, c.number) << c.text;
        EXPECT_EQ(result.Detail, c.detail);
        EXPECT_TRUE(result.Text.empty());
    }
    // Versions 5.1 to 5.9 are taken.
    EXPECT_EQ(ZeroMainDataText(Replace(Archive, "5.1\r\n", "5.9\r\n"), true).Number, 0);
}

class ZeroMainDataFiles : public ::testing::Test {
protected:
    std::string Path(const char* name) const { return dir_.path().toStdString() + "/" + name; }
    void Write(const char* name, const std::string& text) const
    {
        QFile file(QString::fromStdString(Path(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.data(), static_cast<qint64>(text.size()));
    }
    std::string Read(const char* name) const
    {
        QFile file(QString::fromStdString(Path(name)));
        return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string("<missing>");
    }

    QTemporaryDir dir_;
    tRecordedMessages recorder_;
};

TEST_F(ZeroMainDataFiles, NewMainDataInTheInputsFolderAndTheOldOneKept)
{
    Write("WEEK-18.11", Archive);
    Write("MAIN-DTA.GRX", "old season\r\n");
    Write("MAIN-DTA.OLD", "older season\r\n");
    std::string written;
    ASSERT_TRUE(UpdateMainData(Path("WEEK-18.11"), true, written));
    EXPECT_EQ(written, Path("MAIN-DTA.GRX"));
    EXPECT_EQ(Read("MAIN-DTA.GRX"), KeptText);
    EXPECT_EQ(Read("MAIN-DTA.OLD"), "old season\r\n");
    EXPECT_FALSE(QFile::exists(QString::fromStdString(Path("tempfile.grx"))));
    EXPECT_TRUE(recorder_.errors.empty());
}

TEST_F(ZeroMainDataFiles, AFailureAtAnyStepLeavesTheMainDataFileReadable)
{
    Write("WEEK-18.11", Archive);
    Write("MAIN-DTA.GRX", "old season\r\n");
    std::string written;

    // Missing input, the temporary file as input, a broken input.
    EXPECT_FALSE(UpdateMainData(Path("WEEK-19.11"), true, written));
    Write("TempFile.grx", Archive);
    EXPECT_FALSE(UpdateMainData(Path("TempFile.grx"), true, written));
    Write("WEEK-17.11", Replace(Archive, "AD\r\n", "XD\r\n"));
    EXPECT_FALSE(UpdateMainData(Path("WEEK-17.11"), true, written));
    // The temporary file cannot be written; then the old copy cannot be kept.
    ASSERT_TRUE(QFile::remove(QString::fromStdString(Path("TempFile.grx"))));
    ASSERT_TRUE(QDir(dir_.path()).mkdir("tempfile.grx"));
    EXPECT_FALSE(UpdateMainData(Path("WEEK-18.11"), true, written));
    ASSERT_TRUE(QDir(dir_.path()).rmdir("tempfile.grx"));
    ASSERT_TRUE(QDir(dir_.path()).mkdir("MAIN-DTA.OLD"));
    EXPECT_FALSE(UpdateMainData(Path("WEEK-18.11"), true, written));

    EXPECT_EQ(recorder_.ErrorNumbers(), (std::vector<int>{-37, -42, -7, -38, -40}));
    EXPECT_EQ(Read("MAIN-DTA.GRX"), "old season\r\n");
}

// A disk that fills up while the old season is copied: the message names that
// step and its file.
TEST_F(ZeroMainDataFiles, AFullDiskNamesTheStepThatFailed)
{
    Write("WEEK-18.11", Archive);
    const std::string old = "old season\r\n" + std::string(8000, 'x');
    Write("MAIN-DTA.GRX", old);
    std::string written;
    {
        testing::tFileSizeLimit full(4000);
        ASSERT_TRUE(full.Holds());
        EXPECT_FALSE(UpdateMainData(Path("WEEK-18.11"), true, written));
    }
    ASSERT_EQ(recorder_.ErrorNumbers(), std::vector<int>{ErrZeroReadWrite});
    EXPECT_EQ(recorder_.errors[0].message.rfind("Writing \"" + Path("MAIN-DTA.OLD") + "\" (File too large)", 0), 0u)
        << recorder_.errors[0].message;
    EXPECT_EQ(Read("MAIN-DTA.GRX"), old);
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
        testing::tFileSizeLimit full(100);
        ASSERT_TRUE(full.Holds());
        EXPECT_FALSE(UpdateMainData(Path("WEEK-18.11"), true, written));
    }
    ASSERT_EQ(recorder_.ErrorNumbers(), std::vector<int>{ErrZeroReadWrite});
    EXPECT_EQ(recorder_.errors[0].message.rfind("Writing \"" + Path("tempfile.grx") + "\" (File too large)", 0), 0u)
        << recorder_.errors[0].message;
    EXPECT_EQ(Read("MAIN-DTA.GRX"), "old season\r\n");

    recorder_.Clear();
    Write("notes.txt", "my notes");
    for (const char* name : {"tempfile.grx", "MAIN-DTA.OLD"})
        ASSERT_TRUE(QFile::link(QString::fromStdString(Path("notes.txt")), QString::fromStdString(Path(name))));
    ASSERT_TRUE(UpdateMainData(Path("WEEK-18.11"), true, written));
    EXPECT_TRUE(recorder_.errors.empty());
    EXPECT_EQ(Read("notes.txt"), "my notes");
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
    ASSERT_TRUE(
        QFile::link(QString::fromStdString(Path("disk/season.grx")), QString::fromStdString(Path("MAIN-DTA.GRX"))));
    std::string written;
    ASSERT_TRUE(UpdateMainData(Path("WEEK-18.11"), true, written));
    EXPECT_TRUE(QFileInfo(QString::fromStdString(Path("MAIN-DTA.GRX"))).isSymLink());
    EXPECT_EQ(Read("disk/season.grx"), KeptText);
    EXPECT_EQ(Read("MAIN-DTA.OLD"), "old season\r\n");

    ASSERT_TRUE(QFile::setPermissions(QString::fromStdString(Path("disk/season.grx")), QFileDevice::ReadOwner));
    EXPECT_FALSE(UpdateMainData(Path("WEEK-18.11"), false, written));
    ASSERT_EQ(recorder_.ErrorNumbers(), std::vector<int>{ErrZeroRenameTemp});
    EXPECT_NE(recorder_.errors[0].message.find("Permission denied"), std::string::npos);
    EXPECT_EQ(Read("disk/season.grx"), KeptText);
}

}  // namespace
}  // namespace prognova
