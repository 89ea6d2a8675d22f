// The file layer: the bounded whole-file reader and the atomic writer.
#include "atomicfile.h"
#include "filebytes.h"
#include "tempfolder.h"
#include "unwritablefolder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace prognova {
namespace {

namespace fs = std::filesystem;
using testing::ReadAll;
using testing::TempFileLeftFor;
using testing::WriteAll;

constexpr tReadErrors Numbers{-9, -8};

fs::perms Mode(const fs::path& path)
{
    return fs::status(path).permissions();
}

class FileLayerTest : public ::testing::Test {
protected:
    prognova::testing::tTempFolder folder_;
    fs::path dir = folder_.Path();
};

TEST_F(FileLayerTest, TheReaderRefusesWhatItMustNotReadAndLeavesTheContent)
{
    WriteAll(dir / "limit", std::string(100, 'x'));
    WriteAll(dir / "over", std::string(101, 'x'));
    WriteAll(dir / "empty", "");
    fs::create_directory(dir / "folder");
    ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);

    const struct {
        const char* name;
        int number;
        const char* detail;
    } cases[] = {
        {"limit", 0, ""},
        {"empty", 0, ""},
        {"over", -8, "File too large"},
        {"absent", -9, "No such file or directory"},
        {"folder", -9, "Not a regular file"},
        {"pipe", -9, "Not a regular file"},  // refused without waiting for a writer
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string content = "before";
        const tFileError failure = ReadWholeFile((dir / c.name).string(), 100, Numbers, content);
        EXPECT_EQ(failure.Number, c.number);
        EXPECT_EQ(failure.Detail, c.detail);
        EXPECT_EQ(static_cast<bool>(failure), c.number != 0);
        EXPECT_EQ(content, c.number == 0 ? ReadAll(dir / c.name) : "before");
    }
}

TEST_F(FileLayerTest, TheNewFileTakesTheBitsOfTheOneItReplacesOrTheUmasks)
{
    const fs::path secret = dir / "Pigskan.cfg";
    WriteAll(secret, "old");
    fs::permissions(secret, fs::perms(0600));
    const fs::path shared = dir / "MAIN-DTA.GRX";
    WriteAll(shared, "old");
    fs::permissions(shared, fs::perms(0664));

    const mode_t savedMask = ::umask(027);
    std::string failure;
    const bool written = WriteFileAtomically(secret.string(), "new prefs", failure) &&
                         WriteFileAtomically(shared.string(), "new data", failure) &&
                         WriteFileAtomically((dir / "fresh").string(), "fresh", failure);
    ::umask(savedMask);

    ASSERT_TRUE(written) << failure;
    EXPECT_EQ(ReadAll(secret), "new prefs");
    EXPECT_EQ(Mode(secret), fs::perms(0600));
    EXPECT_EQ(Mode(shared), fs::perms(0664));
    EXPECT_EQ(Mode(dir / "fresh"), fs::perms(0640));
    EXPECT_FALSE(TempFileLeftFor(secret));
}

TEST_F(FileLayerTest, LeftoversOfEarlierWritesNeitherStopASaveNorAreWrittenThrough)
{
    const fs::path target = dir / "MAIN-DTA.GRX";
    const fs::path elsewhere = dir / "elsewhere";
    WriteAll(elsewhere, "untouched");
    // A temporary file a killed writer left, a link in a temporary file's
    // name, and a folder where the fixed-name writers put theirs.
    WriteAll(AtomicTempPrefix(target.string()) + "Ab3dE6", "half a fi");
    fs::create_symlink(elsewhere, AtomicTempPrefix(target.string()) + "link00");
    fs::create_directory(target.string() + ".tmp");

    for (const char* content : {"first", "second"}) {
        std::string failure;
        ASSERT_TRUE(WriteFileAtomically(target.string(), content, failure)) << failure;
        EXPECT_EQ(ReadAll(target), content);
    }
    EXPECT_EQ(ReadAll(elsewhere), "untouched");
    EXPECT_EQ(ReadAll(AtomicTempPrefix(target.string()) + "Ab3dE6"), "half a fi");
}

TEST_F(FileLayerTest, AFailedWriteLeavesTheOldFileAndNoTemporaryFile)
{
    const fs::path target = dir / "MAIN-DTA.GRX";
    WriteAll(target, "old");
    std::string failure;
    {
        testing::tUnwritableFolder unwritable(dir);
        ASSERT_TRUE(unwritable.Holds());
        EXPECT_FALSE(WriteFileAtomically(target.string(), "new", failure));
    }
    EXPECT_EQ(failure, "Permission denied");
    EXPECT_EQ(ReadAll(target), "old");

    // The rename fails: a folder holding a file is in the target's place.
    const fs::path folder = dir / "WEEK-01.26";
    fs::create_directories(folder / "inside");
    EXPECT_FALSE(WriteFileAtomically(folder.string(), "new", failure));
    EXPECT_FALSE(failure.empty());
    EXPECT_TRUE(fs::is_directory(folder / "inside"));
    EXPECT_FALSE(TempFileLeftFor(folder));
    EXPECT_FALSE(TempFileLeftFor(target));
}

// A save through a link replaces the file the link leads to and keeps the
// link; a link that loops is refused; a link to a file not there yet gives
// that file, in the target's folder.
TEST_F(FileLayerTest, ASaveThroughALinkReplacesItsTargetAndKeepsTheLink)
{
    fs::create_directories(dir / "disk" / "season");
    const fs::path real = dir / "disk" / "season" / "MAIN-DTA.GRX";
    WriteAll(real, "old season");
    fs::permissions(real, fs::perms(0640));
    const fs::path link = dir / "MAIN-DTA.GRX";
    fs::create_symlink("disk/season/MAIN-DTA.GRX", link);  // relative, through a second link below
    const fs::path chained = dir / "Pigskan.cfg";
    fs::create_symlink(link, chained);
    const fs::path fresh = dir / "WEEK-01.03";
    fs::create_symlink(dir / "disk" / "season" / "WEEK-01.03", fresh);
    const fs::path loop = dir / "loop";
    fs::create_symlink(loop, loop);

    std::string failure;
    ASSERT_TRUE(WriteFileAtomically(chained.string(), "new season", failure)) << failure;
    ASSERT_TRUE(WriteFileAtomically(fresh.string(), "an archive", failure)) << failure;
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_TRUE(fs::is_symlink(chained));
    EXPECT_TRUE(fs::is_symlink(fresh));
    EXPECT_EQ(ReadAll(real), "new season");
    EXPECT_EQ(Mode(real), fs::perms(0640));
    EXPECT_EQ(ReadAll(dir / "disk" / "season" / "WEEK-01.03"), "an archive");

    EXPECT_FALSE(WriteFileAtomically(loop.string(), "x", failure));
    EXPECT_EQ(failure, "Too many levels of symbolic links");
    EXPECT_TRUE(fs::is_symlink(loop));
    // A link into a folder that is not there (a disk not mounted).
    const fs::path dangling = dir / "dangling";
    fs::create_symlink(dir / "unmounted" / "MAIN-DTA.GRX", dangling);
    EXPECT_FALSE(WriteFileAtomically(dangling.string(), "x", failure));
    EXPECT_EQ(failure, "No such file or directory");
    EXPECT_TRUE(fs::is_symlink(dangling));
    EXPECT_FALSE(fs::exists(dir / "unmounted"));
    for (const fs::path& p : {link, real, fresh})
        EXPECT_FALSE(TempFileLeftFor(p)) << p;
}

// A file the user made read-only is kept, for root too; the folder stays
// writable, so only that file's own bits refuse the save.
TEST_F(FileLayerTest, AReadOnlyFileIsNotReplaced)
{
    const fs::path target = dir / "MAIN-DTA.GRX";
    WriteAll(target, "old");
    fs::permissions(target, fs::perms(0444));
    std::string failure;
    EXPECT_FALSE(WriteFileAtomically(target.string(), "new", failure));
    EXPECT_EQ(failure, "Permission denied");
    EXPECT_EQ(ReadAll(target), "old");
    EXPECT_EQ(Mode(target), fs::perms(0444));
    EXPECT_FALSE(TempFileLeftFor(target));
    // Writable again, it is replaced as usual.
    fs::permissions(target, fs::perms(0644));
    EXPECT_TRUE(WriteFileAtomically(target.string(), "new", failure)) << failure;
    EXPECT_EQ(ReadAll(target), "new");
}

// The temporaries of the write in progress, seen from the write-step hook.
std::vector<std::string> SeenTemporaries;
fs::path WatchedFolder;

void NoteTemporaries()
{
    for (const auto& entry : fs::directory_iterator(WatchedFolder))
        if (!AtomicTempTarget(entry.path().filename().string()).empty())
            SeenTemporaries.push_back(entry.path().filename().string());
}

// A name up to the file system's limit is saved: its temporary's name stays
// within the limit, carrying the target's name shortened (never inside a
// UTF-8 character), and is known as a temporary of that target and of no
// other.
TEST_F(FileLayerTest, ANameUpToTheLimitIsSavedThroughATemporaryWithinIt)
{
    const long limit = ::pathconf(dir.c_str(), _PC_NAME_MAX);
    ASSERT_GE(limit, 255);
    const std::string ascii = "WEEK-" + std::string(242, 'x') + ".26";  // 250 bytes
    std::string accented;
    while (accented.size() + 2 <= 250)
        accented += "\xc3\xa9";  // two bytes each
    const struct {
        std::string name;
        std::size_t carried;  // bytes of the name its temporaries carry
    } cases[] = {
        {"MAIN-DTA.GRX", 12}, {std::string(235, 'a'), 235},                   // just fits whole
        {ascii, 235},         {std::string(255, 'b'), 235}, {accented, 234},  // 235 would split a character
    };
    WatchedFolder = dir;
    SetWriteStepHook(NoteTemporaries);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.size());
        const fs::path target = dir / c.name;
        SeenTemporaries.clear();
        std::string failure;
        ASSERT_TRUE(WriteFileAtomically(target.string(), "saved", failure)) << failure;
        EXPECT_EQ(ReadAll(target), "saved");
        ASSERT_FALSE(SeenTemporaries.empty());
        const std::string& temp = SeenTemporaries.front();
        EXPECT_LE(temp.size(), static_cast<std::size_t>(limit));
        EXPECT_EQ(AtomicTempTarget(temp), c.name.substr(0, c.carried));
        EXPECT_TRUE(IsAtomicTempOf(temp, target.string()));
        EXPECT_FALSE(IsAtomicTempOf(temp, (dir / (c.name.substr(0, c.carried - 1) + "y")).string()));
        EXPECT_FALSE(TempFileLeftFor(target));
    }
    SetWriteStepHook(nullptr);
    // A longer name than the file system takes fails as it always did.
    std::string failure;
    EXPECT_FALSE(WriteFileAtomically((dir / std::string(256, 'c')).string(), "x", failure));
}

TEST(FileLayerNames, OnlyTheWritersOwnTemporaryNamesGiveATarget)
{
    const struct {
        const char* name;
        const char* target;
    } cases[] = {
        {"MAIN-DTA.GRX.prognova-tmp-Ab3dE6", "MAIN-DTA.GRX"},
        {"WEEK-05.03.prognova-tmp-000000", "WEEK-05.03"},
        {"Wild Card.26.prognova-tmp-zZ09aA", "Wild Card.26"},
        {"MAIN-DTA.GRX.prognova-tmp-Ab3dE", ""},    // five letters
        {"MAIN-DTA.GRX.prognova-tmp-Ab3dE67", ""},  // seven
        {"MAIN-DTA.GRX.prognova-tmp-Ab_dE6", ""},
        {"MAIN-DTA.GRX.prognova-tmpxAb3dE6", ""},
        {"MAIN-DTA.GRX.tmp-Ab3dE6", ""},  // a name anyone might give
        {".prognova-tmp-Ab3dE6", ""},
        {"MAIN-DTA.GRX", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AtomicTempTarget(c.name), c.target) << c.name;
    EXPECT_EQ(AtomicTempTarget(AtomicTempPrefix("Pigskan.cfg") + "zZ09aA"), "Pigskan.cfg");
}

}  // namespace
}  // namespace prognova
