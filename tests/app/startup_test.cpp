// The start-up steps that need no window: folders, the starter file, the
// reversion copy and the splash timer's rule.
#include "filesizelimit.h"
#include "messagerecorder.h"
#include "tempfolder.h"
#include "testfolders.h"
#include "unwritablefolder.h"

#include "atomicfile.h"
#include "datafile.h"
#include "defines.h"
#include "pigskanlibrary.h"
#include "startup.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

namespace prognova {
namespace {

using testing::ReadAll;

TEST(StartupFolders, EveryFolderEndsWithExactlyOneSlash)
{
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"/opt/prognova", "/opt/prognova/"},
        {"/opt/prognova/", "/opt/prognova/"},
        {"/opt/prognova//", "/opt/prognova/"},
        {"/", "/"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WithTrailingSlash(c.in), c.out) << c.in;
}

TEST(StartupFolders, PathsFollowTheProgramAndDataFolders)
{
    tProgramState state;
    SetPaths(state, {"/p", "/d//"});
    EXPECT_EQ(state.ProgramFolder, "/p/");
    EXPECT_EQ(state.StructurePath, "/p/GRXStructure.txt");
    EXPECT_EQ(state.SchedulePath, "/p/GRXSchedule.qzs");
    EXPECT_EQ(state.DataFolder, "/d/");
    EXPECT_EQ(state.ConfigPath, "/d/Pigskan.cfg");
    EXPECT_EQ(tPigskanLibrary::LibraryPath(state.ProgramFolder), "/p/libPigskan.so");
}

#if !defined(PROGNOVA_MACHINE_WIDE_DATA)
TEST(StartupFolders, DataFolderLiesUnderXdgDataHomeWhenItIsAbsolute)
{
    const QByteArray saved = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", "/tmp/xdg-test");
    EXPECT_EQ(DefaultDataFolder(), "/tmp/xdg-test/Quarry/Prognova/");
    // A relative value is not a base directory; the default takes its place.
    qputenv("XDG_DATA_HOME", "relative/dir");
    EXPECT_EQ(DefaultDataFolder(), QDir::homePath().toStdString() + "/.local/share/Quarry/Prognova/");
    qunsetenv("XDG_DATA_HOME");
    EXPECT_EQ(DefaultDataFolder(), QDir::homePath().toStdString() + "/.local/share/Quarry/Prognova/");
    // A home whose name is not UTF-8 is the folder those very bytes name.
    const QByteArray savedHome = qgetenv("HOME");
    qputenv("HOME", "/tmp/h\xe9me");
    EXPECT_EQ(DefaultDataFolder(), "/tmp/h\xe9me/.local/share/Quarry/Prognova/");
    // No file dialog can be given that folder; one in UTF-8 it can.
    EXPECT_EQ(DialogFolder(DefaultDataFolder()), QString());
    qputenv("HOME", "/tmp/h\xc3\xa9me");
    EXPECT_EQ(DialogFolder(DefaultDataFolder()), QString::fromUtf8("/tmp/h\xc3\xa9me/.local/share/Quarry/Prognova/"));
    qputenv("HOME", savedHome);
    if (!saved.isNull())
        qputenv("XDG_DATA_HOME", saved);
}

// A data folder that cannot be made is named in the error, with the reason.
TEST(StartupFolders, ADataFolderThatCannotBeMadeIsNamed)
{
    QTemporaryDir dir;
    const std::string data = dir.path().toStdString() + "/locked/Quarry/Prognova/";
    ASSERT_TRUE(QDir().mkdir(dir.path() + "/locked"));
    tRecordedMessages recorder;
    {
        testing::tUnwritableFolder locked(dir.path().toStdString() + "/locked");
        ASSERT_TRUE(locked.Holds());
        EXPECT_FALSE(EnsureDataFolder(data));
    }
    ASSERT_EQ(recorder.ErrorNumbers(), std::vector<int>{ErrMainDataWrite});
    EXPECT_EQ(
        recorder.errors[0].message.rfind("The data folder \"" + data + "\" cannot be created (Permission denied)", 0),
        0u)
        << recorder.errors[0].message;
    EXPECT_TRUE(EnsureDataFolder(dir.path().toStdString() + "/new/"));
}

// A path a dialog gives back inside a data folder whose name is not UTF-8
// keeps the folder's own bytes.
TEST(StartupFolders, ADialogsPathInTheDataFolderKeepsItsBytes)
{
    const std::string data = "/tmp/h\xe9me/Quarry/Prognova/";
    const QString shown = QFile::decodeName(QByteArray::fromStdString(data)) + QStringLiteral("Wild Card.26");
    EXPECT_EQ(FileSystemPath(shown, data), data + "Wild Card.26");
    EXPECT_EQ(FileSystemPath(QStringLiteral("/elsewhere/WEEK-01.26"), data), "/elsewhere/WEEK-01.26");
}
#else
TEST(StartupFolders, MachineWideDataFolderIsTheSameForEveryUser)
{
    EXPECT_EQ(DefaultDataFolder(), "/var/lib/Quarry/Prognova/");
}
#endif

TEST(StartupFolders, StarterFileIsCopiedOnlyWhenNoMainDataFileExists)
{
    QTemporaryDir dir;
    const std::string program = dir.path().toStdString() + "/program/";
    const std::string data = dir.path().toStdString() + "/deep/data/";
    QDir().mkpath(QString::fromStdString(program));
    {
        QFile starter(QString::fromStdString(program + StarterFileName));
        ASSERT_TRUE(starter.open(QIODevice::WriteOnly));
        starter.write("5.1\r\nMD\r\nstarter\r\n");
    }
    ASSERT_TRUE(EnsureDataFolder(data));
    const QString main = QString::fromStdString(data + MainDataFileName);

    EXPECT_TRUE(InstallStarterDataFile(program, data));
    EXPECT_EQ(ReadAll(main), QByteArray("5.1\r\nMD\r\nstarter\r\n"));

    // A user's own main data file is never replaced.
    QFile::remove(main);
    {
        QFile own(main);
        ASSERT_TRUE(own.open(QIODevice::WriteOnly));
        own.write("mine");
    }
    EXPECT_FALSE(InstallStarterDataFile(program, data));
    EXPECT_EQ(ReadAll(main), QByteArray("mine"));
    // No temporary file is left behind.
    EXPECT_EQ(QDir(QString::fromStdString(data)).entryList(QDir::Files),
              QStringList{QString::fromLatin1(MainDataFileName)});
}

TEST(StartupFolders, MissingStarterFileCopiesNothing)
{
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString() + "/";
    EXPECT_FALSE(InstallStarterDataFile(folder, folder));
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(folder + MainDataFileName)));
}

// A main data file that is a link leading nowhere (a disk not mounted, a
// link that loops) is reported with its path and gets no starter file in its
// place; a starter that cannot be written (a full disk) is reported too.
TEST(StartupFolders, AStarterNotInstalledIsReported)
{
    QTemporaryDir dir;
    const std::string program = dir.path().toStdString() + "/program/";
    const std::string data = dir.path().toStdString() + "/data/";
    QDir().mkpath(QString::fromStdString(program));
    QDir().mkpath(QString::fromStdString(data));
    const std::string starterText(2000, 'x');
    {
        QFile starter(QString::fromStdString(program + StarterFileName));
        ASSERT_TRUE(starter.open(QIODevice::WriteOnly));
        starter.write(starterText.data(), static_cast<qint64>(starterText.size()));
    }
    const std::string main = data + MainDataFileName;
    tRecordedMessages recorder;
    for (const std::string& to : {dir.path().toStdString() + "/unmounted/MAIN-DTA.GRX", main}) {
        SCOPED_TRACE(to);
        recorder.Clear();
        QFile::remove(QString::fromStdString(main));
        ASSERT_TRUE(QFile::link(QString::fromStdString(to), QString::fromStdString(main)));
        EXPECT_FALSE(InstallStarterDataFile(program, data));
        ASSERT_EQ(recorder.ErrorNumbers(), std::vector<int>{ErrMainDataOpen});
        EXPECT_EQ(
            recorder.errors[0].message.rfind("\"" + main + "\" is a link to \"" + to + "\" that leads to no file (", 0),
            0u)
            << recorder.errors[0].message;
        EXPECT_TRUE(QFileInfo(QString::fromStdString(main)).isSymLink());
        EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(to)));
    }

    recorder.Clear();
    QFile::remove(QString::fromStdString(main));
    {
        testing::tFileSizeLimit full(1000);
        ASSERT_TRUE(full.Holds());
        EXPECT_FALSE(InstallStarterDataFile(program, data));
    }
    ASSERT_EQ(recorder.ErrorNumbers(), std::vector<int>{ErrMainDataWrite});
    EXPECT_EQ(recorder.errors[0].message.rfind("\"" + main + "\" (File too large)", 0), 0u);
    EXPECT_TRUE(QDir(QString::fromStdString(data)).isEmpty());
}

// Every temporary file in the writer's pattern goes, whatever file it was
// for, and so does zeroing's "tempfile.grx"; everything else in the folder
// stays, whatever its name looks like. Nothing goes while another copy holds
// the folder.
TEST(StartupFolders, TemporariesOfInterruptedSavesAreRemovedAndNothingElse)
{
    QTemporaryDir dir;
    const QString folder = dir.path() + "/";
    const std::string longName = "WEEK-" + std::string(242, 'x') + ".26";  // 250 bytes
    const QString longTemp =
        QString::fromStdString(AtomicTempPrefix(folder.toStdString() + longName)).mid(folder.size()) + "Ab12Cd";
    const QStringList removed = {"MAIN-DTA.GRX.prognova-tmp-Ab3dE6",
                                 "WEEK-05.03.prognova-tmp-000000",
                                 "main-dta.rvt.prognova-tmp-a1b2c3",
                                 "Pigskan.cfg.prognova-tmp-QWERTY",
                                 "OTHER-01.26.prognova-tmp-abcdef",
                                 "Wild Card.26.prognova-tmp-zzzzzz",
                                 "tempfile.grx",
                                 longTemp};
    const QStringList kept = {"MAIN-DTA.GRX",
                              "WEEK-05.03",
                              "MAIN-DTA.OLD",
                              "TEMPFILE.GRX",
                              "tempfile.grx.bak",
                              "notes.txt.tmp-abcdef",
                              "MAIN-DTA.GRX.tmp-Ab3dE6",
                              "MAIN-DTA.GRX.prognova-tmp-abcde",
                              "MAIN-DTA.GRX.prognova-tmp-abc_ef",
                              "MAIN-DTA.GRX.prognova-tmp",
                              QString::fromStdString(longName)};
    ASSERT_LE(longTemp.size(), 255);
    for (const QString& name : removed + kept) {
        QFile file(folder + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << name.toStdString();
        file.write("x");
    }
    // A folder and a link in the pattern stay too, and so does what the link leads to.
    ASSERT_TRUE(QDir().mkdir(folder + "WEEK-01.03.prognova-tmp-abcdef"));
    ASSERT_TRUE(QFile::link(folder + "notes.txt.tmp-abcdef", folder + "MAIN-DTA.GRX.prognova-tmp-link00"));
    const QStringList before = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);

    // Held by another copy: nothing is removed.
    tDataFolderLock other;
    ASSERT_EQ(other.Take(folder.toStdString()), tDataFolderLock::tResult::Held);
    tDataFolderLock lock;
    EXPECT_EQ(lock.Take(folder.toStdString()), tDataFolderLock::tResult::InUse);
    EXPECT_EQ(RemoveInterruptedSaves(lock), 0);
    EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System), before);
    other.Release();

    ASSERT_EQ(lock.Take(folder.toStdString()), tDataFolderLock::tResult::Held);
    EXPECT_EQ(RemoveInterruptedSaves(lock), removed.size());
    QStringList left = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);
    QStringList expected = kept + QStringList{"WEEK-01.03.prognova-tmp-abcdef", "MAIN-DTA.GRX.prognova-tmp-link00"};
    left.sort();
    expected.sort();
    EXPECT_EQ(left, expected);
    for (const QString& name : removed)
        EXPECT_TRUE(RemovedAtStart(name.toStdString())) << name.toStdString();
}

// A save through a link writes its temporary beside the file the link leads
// to: the clean-up at start looks there too, for that file's temporaries only,
// a 250-byte name's too.
TEST(StartupFolders, TemporariesBesideALinksTargetAreRemovedToo)
{
    QTemporaryDir dir;
    const QString data = dir.path() + "/data/";
    const QString disk = dir.path() + "/disk/";
    ASSERT_TRUE(QDir().mkpath(data) && QDir().mkpath(disk));
    const std::string longName = std::string(247, 'r') + ".26";  // 250 bytes
    const std::string longTemp =
        AtomicTempPrefix(disk.toStdString() + longName).substr(disk.size()) + "Ab3dE6";  // the name shortened
    const std::string otherLongTemp = std::string(234, 'r') + "s.prognova-tmp-Ab3dE6";   // another file's
    for (const std::string& name :
         {std::string("season.grx"), std::string("season.grx.prognova-tmp-Ab3dE6"),
          std::string("round.26.prognova-tmp-Ab3dE6"), std::string("other.grx.prognova-tmp-Ab3dE6"),
          std::string("season.grx.prognova-tmp-x"), longName, longTemp, otherLongTemp}) {
        QFile file(disk + QString::fromStdString(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << name;
        file.write("x");
    }
    ASSERT_TRUE(QFile::link(disk + "season.grx", data + "MAIN-DTA.GRX"));
    ASSERT_TRUE(QFile::link(disk + "round.26", data + "Wild Card.26"));  // an archive named by the user
    ASSERT_TRUE(QFile::link(disk + QString::fromStdString(longName), data + "Long.26"));

    tDataFolderLock lock;
    ASSERT_EQ(lock.Take(data.toStdString()), tDataFolderLock::tResult::Held);
    EXPECT_EQ(RemoveInterruptedSaves(lock), 3);
    QStringList left = QDir(disk).entryList(QDir::Files);
    left.sort();
    QStringList expected{"other.grx.prognova-tmp-Ab3dE6", "season.grx", "season.grx.prognova-tmp-x",
                         QString::fromStdString(longName), QString::fromStdString(otherLongTemp)};
    expected.sort();
    EXPECT_EQ(left, expected);
}

// The data folder's lock is taken whenever its lock file can be opened, if
// need be for reading only; a folder that could be written but not locked
// is refused with the lock file and why; a folder where nothing can be
// written is viewed unlocked.
TEST(StartupLock, TakenWheneverTheLockFileOpensRefusedWhereAFolderCouldBeWrittenButNotLocked)
{
    enum class tSetup { Fresh, ReadableFile, UnreadableFile, Folder, Link, ReadOnlyFolder, ReadOnlyFolderWithFile };
    const struct {
        const char* what;
        tSetup setup;
        tDataFolderLock::tResult result;
        const char* why;  // in Failure(), for Refused
    } cases[] = {
        {"a folder without lock file", tSetup::Fresh, tDataFolderLock::tResult::Held, ""},
        {"another user's lock file", tSetup::ReadableFile, tDataFolderLock::tResult::Held, ""},
        {"a lock file that cannot be read", tSetup::UnreadableFile, tDataFolderLock::tResult::Refused,
         "(Permission denied)"},
        {"a folder of that name", tSetup::Folder, tDataFolderLock::tResult::Refused, "(a folder, not a lock file)"},
        {"a link of that name", tSetup::Link, tDataFolderLock::tResult::Refused, "(a link, not a lock file)"},
        {"a read-only folder", tSetup::ReadOnlyFolder, tDataFolderLock::tResult::ReadOnly, ""},
        {"a read-only folder with a lock file", tSetup::ReadOnlyFolderWithFile, tDataFolderLock::tResult::Held, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testing::tTempFolder folder;
        const std::string data = folder.Folder();
        const std::string lockPath = data + FolderLockFileName;
        const std::string temp = data + "MAIN-DTA.GRX.prognova-tmp-Ab12Cd";
        std::ofstream(temp) << "x";
        // Another user works in this folder too.
        std::filesystem::permissions(folder.Path(), std::filesystem::perms(0777));
        switch (c.setup) {
            case tSetup::ReadableFile:
            case tSetup::ReadOnlyFolderWithFile:
                std::ofstream(lockPath) << "";
                std::filesystem::permissions(lockPath, std::filesystem::perms(0444));
                break;
            case tSetup::UnreadableFile:
                std::ofstream(lockPath) << "";
                std::filesystem::permissions(lockPath, std::filesystem::perms::none);
                break;
            case tSetup::Folder:
                std::filesystem::create_directory(lockPath);
                break;
            case tSetup::Link:
                std::filesystem::create_symlink(temp, lockPath);
                break;
            default:
                break;
        }
        const bool readOnly = c.setup == tSetup::ReadOnlyFolder || c.setup == tSetup::ReadOnlyFolderWithFile;
        std::optional<testing::tUnwritableFolder> unwritable;
        std::optional<testing::tOtherUser> otherUser;
        if (readOnly)
            unwritable.emplace(folder.Path());
        else
            otherUser.emplace();

        tDataFolderLock lock;
        EXPECT_EQ(lock.Take(data), c.result);
        EXPECT_EQ(lock.Held(), c.result == tDataFolderLock::tResult::Held);
        if (c.result == tDataFolderLock::tResult::Refused) {
            EXPECT_EQ(lock.Failure(), "\"" + lockPath + "\" " + c.why);
        }
        if (lock.Held()) {
            // Held, as a second copy finds out.
            tDataFolderLock second;
            EXPECT_EQ(second.Take(data), tDataFolderLock::tResult::InUse);
            EXPECT_EQ(lock.Folder(), data);
        }
        // The clean-up runs only under the lock (a read-only folder keeps what it has).
        EXPECT_EQ(RemoveInterruptedSaves(lock), lock.Held() && !readOnly ? 1 : 0);
        EXPECT_EQ(std::filesystem::exists(temp), !lock.Held() || readOnly);
        lock.Release();
    }
}

TEST(StartupMessages, CannotFunctionDetailQuotesThePath)
{
    EXPECT_EQ(CannotFunctionDetail("/p/GRXStructure.txt"),
              " \"/p/GRXStructure.txt\"  -- GRX Prognova cannot function without this file. ");
}

TEST(RevertCopy, OnlyMainDataFilesOfVersionsFourToFiveNineQualify)
{
    const struct {
        const char* text;
        bool valid;
    } cases[] = {
        {"5.1\r\nMD\r\n", true},
        {"4.0\nMD\n", true},
        {"5.9\r\nMD\r\nrest", true},
        {"  5.1  \r\nMD\r\n", true},
        // What the data file reader takes as a version line.
        {"+5.1\r\nMD\r\n", true},
        {"5.1 x\r\nMD\r\n", true},
        {"\r\n5.1\r\nMD\r\n", true},
        {"+-5.1\r\nMD\r\n", false},
        {"5.1\rMD\r\n", false},
        {"3.95\r\nMD\r\n", true},   // 39.5 rounds to the even 40
        {"5.95\r\nMD\r\n", false},  // 59.5 rounds to the even 60
        {"3.9\r\nMD\r\n", false},
        {"6.0\r\nMD\r\n", false},
        {"5.1\r\nAD\r\n", false},  // an archive
        {"5.1\r\nMD \r\n", false},
        {"5.1", false},
        {"five\r\nMD\r\n", false},
        {"5.1x\r\nMD\r\n", false},
        {"", false},
        {"nan\r\nMD\r\n", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsRevertableMainData(c.text), c.valid) << c.text;
}

// A main data file the program loads always gets its reversion copy: the
// check reads the version and the tag as the data file reader reads them.
TEST(RevertCopy, EveryMainDataFileThatLoadsQualifies)
{
    const std::string golden = ReadAll(QStringLiteral(PROGNOVA_FIXTURES "/datafile/golden-main.grx")).toStdString();
    const std::string body = golden.substr(golden.find("\r\n") + 2);
    tLeagueStructure league;
    league.Eras = {{1990, 1999, 3}, {2000, 2030, 3}};
    const struct {
        const char* firstLine;
        bool loads;
    } cases[] = {
        {"5.1", true},     {"+5.1", true},  {" 5.1", true},   {"5.1 x", true}, {"5.1\tx", true},
        {"\r\n5.1", true}, {"51e-1", true}, {"5.0", false},   {"6.0", false},  {"+-5.1", false},
        {"5.1x", false},   {"", false},     {"--5.1", false},
    };
    for (const auto& c : cases) {
        const std::string text = std::string(c.firstLine) + "\r\n" + body;
        tDataFileContent content;
        const bool loads = !ParseDataFile(text, KindMain, MainDataFileName, league, content);
        EXPECT_EQ(loads, c.loads) << '"' << c.firstLine << '"';
        EXPECT_TRUE(!loads || IsRevertableMainData(text)) << '"' << c.firstLine << '"';
    }
}

TEST(RevertCopy, CopiesAValidMainDataFileByteForByte)
{
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString() + "/";
    const QString main = QString::fromStdString(folder + MainDataFileName);
    const QString copy = QString::fromStdString(folder + RevertFileName);

    EXPECT_FALSE(MakeRevertCopy(folder));  // no main data file
    EXPECT_FALSE(QFileInfo::exists(copy));

    const QByteArray archive("5.1\r\nAD\r\n");
    {
        QFile file(main);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(archive);
    }
    EXPECT_FALSE(MakeRevertCopy(folder));
    EXPECT_FALSE(QFileInfo::exists(copy));

    const QByteArray good("5.1\r\nMD\r\n 32 teams\r\nlast line without end");
    {
        QFile file(main);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(good);
    }
    EXPECT_TRUE(MakeRevertCopy(folder));
    EXPECT_EQ(ReadAll(copy), good);

    DeleteRevertCopy(folder);
    EXPECT_FALSE(QFileInfo::exists(copy));
    DeleteRevertCopy(folder);  // nothing to delete is no failure

    // A link in the copy's place is replaced by the copy itself; what it led
    // to stays as it was, and the close removes the copy, never a link.
    const QString notes = QString::fromStdString(folder + "notes.txt");
    {
        QFile file(notes);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("my notes");
    }
    ASSERT_TRUE(QFile::link(notes, copy));
    EXPECT_TRUE(MakeRevertCopy(folder));
    EXPECT_FALSE(QFileInfo(copy).isSymLink());
    EXPECT_EQ(ReadAll(copy), good);
    EXPECT_EQ(ReadAll(notes), QByteArray("my notes"));
    QFile::remove(copy);
    ASSERT_TRUE(QFile::link(notes, copy));
    DeleteRevertCopy(folder);
    EXPECT_TRUE(QFileInfo(copy).isSymLink());
}

TEST(SplashTimer, ClosesAtTheFirstTickFromTheSecondOnWhenTheWindowShows)
{
    // (visible, failed) per tick, and the expected result of each tick.
    struct tStep {
        bool visible;
        bool failed;
        tSplashTick expected;
    };
    const struct {
        const char* name;
        std::vector<tStep> steps;
    } cases[] = {
        {"visible at once", {{true, false, tSplashTick::Wait}, {true, false, tSplashTick::Close}}},
        {"shown late",
         {{false, false, tSplashTick::Wait},
          {false, false, tSplashTick::Wait},
          {false, false, tSplashTick::Wait},
          {true, false, tSplashTick::Close}}},
        {"failed start-up, hidden", {{false, true, tSplashTick::Wait}, {false, true, tSplashTick::Close}}},
        {"after closing",
         {{true, false, tSplashTick::Wait}, {true, false, tSplashTick::Close}, {true, false, tSplashTick::Nothing}}},
    };
    for (const auto& c : cases) {
        tSplashTimer timer;
        timer.SplashActive = true;
        for (std::size_t i = 0; i < c.steps.size(); ++i)
            EXPECT_EQ(SplashTick(timer, c.steps[i].visible, c.steps[i].failed), c.steps[i].expected)
                << c.name << ", tick " << i + 1;
    }
    tSplashTimer idle;
    EXPECT_EQ(SplashTick(idle, true, false), tSplashTick::Nothing);
    EXPECT_EQ(idle.TimerTicks, 0);
}

TEST(PigskanBinding, MissingFileAndMissingExportAreRefused)
{
    tPigskanLibrary library;
    QTemporaryDir empty;
    EXPECT_FALSE(library.Load(empty.path().toStdString() + "/"));
    EXPECT_FALSE(library.IsBound());

    EXPECT_FALSE(library.Load(std::string(PROGNOVA_SHORT_LIBRARY_DIR) + "/"));
    EXPECT_FALSE(library.IsBound());
    EXPECT_EQ(library.ShowSplashScreen, nullptr);

    ASSERT_TRUE(QFileInfo::exists(testing::BinDir() + "/libPigskan.so")) << "the Pigskan library is not built";
    ASSERT_TRUE(library.Load(testing::BinDir().toStdString() + "/"));
    EXPECT_TRUE(library.IsBound());
    std::int32_t first = -1;
    std::int32_t last = -1;
    const std::int32_t counts[] = {3, 16, 16, 14};
    library.SetWGC(counts, 3);
    library.GetFGames(3, &first, &last);
    EXPECT_EQ(first, 32);
    EXPECT_EQ(last, 46);
    library.Unload();
    EXPECT_FALSE(library.IsBound());
    EXPECT_EQ(library.GetFGames, nullptr);
}

TEST(StartupShutdown, ClearSeasonStringsEmptiesPathAndSeasonStrings)
{
    tProgramState state;
    state.ProgramFolder = "/opt/prognova/";
    state.Quick.ArchiveExt = ".26";
    state.Quick.SeasonLabel = "2026-27";
    ClearSeasonStrings(state);
    EXPECT_TRUE(state.ProgramFolder.empty());
    EXPECT_TRUE(state.Quick.ArchiveExt.empty());
    EXPECT_TRUE(state.Quick.SeasonLabel.empty());
}

}  // namespace
}  // namespace prognova
