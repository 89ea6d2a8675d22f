// The main window's start-up and splash phase, each start-up from a program
// folder of its own: the failures and the lock, the splash, links, a fresh
// home, preferences, a second copy on a held data folder and a kept
// reversion copy.
#include "mainform_fixture.h"
#include "messagerecorder.h"
#include "programrun.h"
#include "testfolders.h"

#include "datafile.h"
#include "defines.h"
#include "mainform.h"
#include "prefs.h"
#include "startup.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QProcess>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QToolBar>

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <map>

namespace prognova {
namespace {

using namespace testing;

struct tStartupCase {
    const char* name;
    std::function<void(tTestFolders&)> spoil;
    std::vector<int> errors;
    QString namedFile;  // the file the last error names ("" for none)
    bool locked;
    bool splash;
};

TEST(MainFormStartup, EachFailureGivesItsErrorAndLeavesTheRightCommands)
{
    REQUIRE_SHIPPED_FILES();
    const tStartupCase cases[] = {
        {"everything present", [](tTestFolders&) {}, {}, "", false, true},
        {"library missing", [](tTestFolders& f) { f.remove("libPigskan.so"); }, {-31}, "libPigskan.so", true, false},
        {"library with eight exports",
         [](tTestFolders& f) {
             f.remove("libPigskan.so");
             QFile::copy(QStringLiteral(PROGNOVA_SHORT_LIBRARY_DIR "/libPigskan.so"), f.program() + "libPigskan.so");
         },
         {-31},
         "libPigskan.so",
         true,
         false},
        {"structure file missing",
         [](tTestFolders& f) { f.remove("GRXStructure.txt"); },
         {-32, -30},
         "GRXStructure.txt",
         true,
         true},
        {"corrupt schedule",
         [](tTestFolders& f) { f.write(f.program() + "GRXSchedule.qzs", QByteArray(300, '\x5a')); },
         {-20, -5},
         "GRXSchedule.qzs",
         true,
         true},
        {"names file missing",
         [](tTestFolders& f) { f.remove("GRXNames.qzn"); },
         {-28, -3},
         "GRXNames.qzn",
         true,
         true},
        {"help file missing", [](tTestFolders& f) { f.remove("Pigskan.rcc"); }, {-52}, "Pigskan.rcc", false, true},
    };
    for (const tStartupCase& c : cases) {
        SCOPED_TRACE(c.name);
        tTestFolders folders;
        c.spoil(folders);
        tLockWatchingMessages recorder;
        {
            tRun run(folders);
            recorder.form = &run.form;
            run.form.FormCreate();

            EXPECT_EQ(recorder.ErrorNumbers(), c.errors);
            // A failure locks the menus before its start-up error shows, so the
            // splash can close at the second tick while the error is up.
            if (!recorder.lockedAtError.empty()) {
                EXPECT_EQ(recorder.lockedAtError.back(), c.locked);
            }
            if (!c.namedFile.isEmpty() && !recorder.errors.empty()) {
                // Start-up failures quote the path and say why the program stops; help names its file.
                const std::string path = (folders.program() + c.namedFile).toStdString();
                const std::string detail = c.locked ? CannotFunctionDetail(path) : path;
                EXPECT_EQ(recorder.errors.back().message.rfind(detail + ": ", 0), 0u) << recorder.errors.back().message;
            }
            EXPECT_EQ(run.form.windowTitle(), QStringLiteral("GRX Prognova 7.22: No File Loaded"));
            EXPECT_EQ(run.form.splashActive(), c.splash);
            EXPECT_EQ(SplashShown(), c.splash);

            if (c.locked) {
                ExpectLocked(run.form);
            } else {
                // Until the timer has seen the window only File is usable.
                EXPECT_EQ(EnabledMenus(run.form), QStringList{"mmFile"});
                EXPECT_TRUE(ActionEnabled(run.form, "smFilePrinterSetup"));
            }

            run.form.show();
            run.form.MainTimerClick();
            run.form.MainTimerClick();
            EXPECT_FALSE(run.form.splashActive());
            EXPECT_FALSE(SplashShown());
            EXPECT_FALSE(run.form.mainTimer()->isActive());
            if (c.locked) {
                ExpectLocked(run.form);
            } else {
                EXPECT_EQ(EnabledMenus(run.form), TopMenus);
                EXPECT_TRUE(run.form.commandWanted("QuickSBtn"));
                EXPECT_TRUE(run.form.commandWanted("XversusYSBtn"));
                EXPECT_FALSE(run.form.commandWanted("Copy2ClipSBtn"));
                // The reversion copy of the starter file offers File|Revert.
                EXPECT_TRUE(run.form.commandWanted("smFileRevert"));
            }
            recorder.Clear();
            run.form.close();
            EXPECT_TRUE(recorder.errors.empty());
            recorder.form = nullptr;
        }
        EXPECT_FALSE(SplashShown());
    }
}

TEST(MainFormStartup, SplashStaysUntilTheSecondTickAndTheVisibleWindow)
{
    REQUIRE_SHIPPED_FILES();
    tTestFolders folders;
    tRecordedMessages recorder;
    tRun run(folders);
    run.form.FormCreate();
    ASSERT_TRUE(recorder.errors.empty());
    EXPECT_TRUE(run.form.mainTimer()->isActive());
    EXPECT_EQ(run.form.mainTimer()->interval(), 1000);

    run.form.show();
    run.form.MainTimerClick();  // never on the first tick, even though the window shows
    EXPECT_TRUE(run.form.splashActive());
    EXPECT_TRUE(SplashShown());
    EXPECT_EQ(EnabledMenus(run.form), QStringList{"mmFile"});

    run.form.hide();
    run.form.MainTimerClick();
    run.form.MainTimerClick();
    EXPECT_TRUE(run.form.splashActive());  // waits for the window
    EXPECT_EQ(run.form.timerTicks(), 3);

    run.form.show();
    run.form.MainTimerClick();
    EXPECT_FALSE(run.form.splashActive());
    EXPECT_FALSE(SplashShown());
    EXPECT_EQ(EnabledMenus(run.form), TopMenus);

    run.form.MainTimerClick();  // later ticks change nothing
    EXPECT_EQ(run.form.timerTicks(), 4);
}

TEST(MainFormStartup, FailedStartupClosesItsSplashAtTheSecondTickWhileHidden)
{
    REQUIRE_SHIPPED_FILES();
    tTestFolders folders;
    folders.remove("GRXStructure.txt");
    tRecordedMessages recorder;
    tRun run(folders);
    run.form.FormCreate();
    run.form.MainTimerClick();
    EXPECT_TRUE(SplashShown());
    run.form.MainTimerClick();
    EXPECT_FALSE(SplashShown());
    ExpectLocked(run.form);
}

// At start a main data file or preferences file that is a link leading
// nowhere is reported with its path; nothing takes its place.
TEST(MainFormStartup, ALinkThatLeadsNowhereIsReported)
{
    REQUIRE_SHIPPED_FILES();
    for (const char* name : {"MAIN-DTA.GRX", "Pigskan.cfg"}) {
        SCOPED_TRACE(name);
        tTestFolders folders;
        QDir().mkpath(folders.data());
        const QString link = folders.data() + name;
        ASSERT_TRUE(QFile::link(folders.root() + "unmounted/" + name, link));
        tRecordedMessages recorder;
        {
            tRun run(folders);
            run.Start();
            const int number = QString::fromLatin1(name) == "Pigskan.cfg" ? ErrPrefsRead : ErrMainDataOpen;
            ASSERT_EQ(recorder.ErrorNumbers(), std::vector<int>{number});
            EXPECT_NE(recorder.errors[0].message.find(link.toStdString()), std::string::npos);
            recorder.Clear();
            run.form.close();
        }
        EXPECT_TRUE(QFileInfo(link).isSymLink());
        EXPECT_FALSE(QFileInfo::exists(folders.root() + "unmounted"));
    }
}

TEST(MainFormStartup, FreshHomeGetsDataFolderStarterFileAndReversionCopy)
{
    REQUIRE_SHIPPED_FILES();
    tTestFolders folders;
    const QByteArray savedXdg = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", (folders.root() + "home/.local/share").toUtf8());
    const QString data = folders.root() + "home/.local/share/Quarry/Prognova/";
    tRecordedMessages recorder;
    {
        // No data folder given: the program takes the user's own.
        tRun run(folders, std::string());
        run.form.FormCreate();
        EXPECT_TRUE(recorder.errors.empty());
        EXPECT_EQ(run.state.DataFolder, data.toStdString());
        EXPECT_EQ(ReadAll(data + "MAIN-DTA.GRX"), ReadAll(folders.program() + StarterFileName));
        EXPECT_EQ(ReadAll(data + "main-dta.rvt"), ReadAll(data + "MAIN-DTA.GRX"));
        EXPECT_TRUE(run.form.commandWanted("smFileRevert"));
        run.form.close();
    }
    EXPECT_FALSE(QFileInfo::exists(data + "main-dta.rvt"));
    EXPECT_TRUE(QFileInfo::exists(data + "MAIN-DTA.GRX"));
    EXPECT_TRUE(QFileInfo::exists(data + "Pigskan.cfg"));
    if (savedXdg.isNull())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", savedXdg);
}

TEST(ProgramRun, TheProgramStartsHeadlessFromAFreshHome)
{
    REQUIRE_SHIPPED_FILES();
    const QString program = testing::BinDir() + "/prognova";
    ASSERT_TRUE(QFileInfo::exists(program)) << "the program is not built";
    QTemporaryDir home;
    const QString data = home.path() + "/share/Quarry/Prognova/";
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("XDG_DATA_HOME", home.path() + "/share");
    environment.insert("ASAN_OPTIONS", "detect_leaks=0");
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, {});
    ASSERT_TRUE(process.waitForStarted(10000));
    // The reversion copy is the last file start-up makes.
    QElapsedTimer clock;
    clock.start();
    while (!QFileInfo::exists(data + "main-dta.rvt") && clock.elapsed() < 30000 && process.state() == QProcess::Running)
        QThread::msleep(50);
    EXPECT_EQ(process.state(), QProcess::Running);
    EXPECT_EQ(ReadAll(data + "MAIN-DTA.GRX"), ReadAll(testing::BinDir() + "/" + StarterFileName));
    EXPECT_EQ(ReadAll(data + "main-dta.rvt"), ReadAll(data + "MAIN-DTA.GRX"));
    process.kill();
    process.waitForFinished(10000);
}

// The window shown, painted and past its splash has read its pictures (all
// PNG) without an image plugin. The check needs a process in which nothing
// else has run: this test runs itself again in one, as its only test.
TEST(ProgramRun, TheShownWindowLoadsNoImagePlugin)
{
    REQUIRE_SHIPPED_FILES();
    constexpr char childVariable[] = "PROGNOVA_IMAGE_PLUGIN_CHILD";
    if (qEnvironmentVariableIsSet(childVariable)) {
        tTestFolders folders;
        tRun run(folders);
        run.form.FormCreate();
        run.form.showMaximized();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&run.form));
        // The splash timer ends the splash once it has seen the window, and
        // the welcome dialog has come and gone in the same step.
        ASSERT_TRUE(QTest::qWaitFor([&run] { return !run.form.splashActive(); }, 10000));
        QCoreApplication::processEvents();
        const QByteArray maps = ReadAll(QStringLiteral("/proc/self/maps"));
        ASSERT_TRUE(maps.contains("libqoffscreen")) << "the process's maps were not read";
        EXPECT_FALSE(maps.contains("/imageformats/"));
        return;
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(childVariable, "1");
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=ProgramRun.TheShownWindowLoadsNoImagePlugin")});
    ASSERT_TRUE(child.waitForFinished(60000));
    const QByteArray output = child.readAll();
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.toStdString();
}

// Every entry of a folder, hidden ones and links included, with its bytes
// (a link: where it leads).
std::map<QString, QByteArray> FolderContents(const QString& folder)
{
    std::map<QString, QByteArray> contents;
    const QFileInfoList entries =
        QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries)
        contents[entry.fileName()] = entry.isSymLink() ? entry.symLinkTarget().toUtf8() : ReadAll(entry.filePath());
    return contents;
}

// The program started on a data folder of its own; running once the
// reversion copy, the last file of its start-up, is there.
struct tRunningProgram {
    QTemporaryDir home;
    QProcess process;
    QString data;

    bool Start()
    {
        data = home.path() + "/share/Quarry/Prognova/";
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        environment.insert("XDG_DATA_HOME", home.path() + "/share");
        environment.insert("ASAN_OPTIONS", "detect_leaks=0");
        process.setProcessEnvironment(environment);
        process.start(testing::BinDir() + "/prognova", {});
        if (!process.waitForStarted(10000))
            return false;
        QElapsedTimer clock;
        clock.start();
        while (!QFileInfo::exists(data + "main-dta.rvt") && clock.elapsed() < 30000 &&
               process.state() == QProcess::Running)
            QThread::msleep(50);
        return process.state() == QProcess::Running && QFileInfo::exists(data + "main-dta.rvt");
    }

    ~tRunningProgram()
    {
        process.kill();
        process.waitForFinished(10000);
    }
};

// A second copy on a data folder the first one holds says so and ends before
// it writes, copies or removes anything there: the reversion copy and a
// temporary of a save the first copy has not renamed yet stay as they are.
// Once the first copy is killed, the next start takes its lock over.
TEST(MainFormStartup, ASecondCopyOnAHeldDataFolderEndsAndChangesNothingThere)
{
    REQUIRE_SHIPPED_FILES();
    tTestFolders folders;
    tRunningProgram first;
    ASSERT_TRUE(first.Start());
    ASSERT_TRUE(QFileInfo::exists(first.data + FolderLockFileName));
    ASSERT_TRUE(folders.write(first.data + "MAIN-DTA.GRX.prognova-tmp-Ab12Cd", "a save not renamed yet\r\n"));
    ASSERT_TRUE(folders.write(first.data + "main-dta.rvt", "5.1\r\nMD\r\nthe first copy's start\r\n"));
    const std::map<QString, QByteArray> before = FolderContents(first.data);
    tRecordedMessages recorder;
    {
        tRun second(folders, first.data.toStdString());
        second.form.FormCreate();
        EXPECT_TRUE(second.form.dataFolderRefused());
        ASSERT_EQ(recorder.ErrorNumbers(), std::vector<int>{ErrDataFolderInUse});
        EXPECT_NE(recorder.errors[0].message.find(first.data.toStdString()), std::string::npos);
        EXPECT_FALSE(second.form.commandWanted("smTasksWeekly"));
        second.form.close();
    }
    EXPECT_EQ(FolderContents(first.data), before);

    // The first copy is killed: its lock file stays behind, its lock does not.
    first.process.kill();
    ASSERT_TRUE(first.process.waitForFinished(10000));
    ASSERT_TRUE(QFileInfo::exists(first.data + FolderLockFileName));
    recorder.Clear();
    {
        tRun next(folders, first.data.toStdString());
        next.Start();
        EXPECT_FALSE(next.form.dataFolderRefused());
        EXPECT_EQ(recorder.ErrorNumbers(), std::vector<int>{});
        // The interrupted save's temporary is cleaned up now.
        EXPECT_FALSE(QFileInfo::exists(first.data + "MAIN-DTA.GRX.prognova-tmp-Ab12Cd"));
        tDataFolderLock another;
        EXPECT_EQ(another.Take(first.data.toStdString()), tDataFolderLock::tResult::InUse);
        next.form.close();
    }
    // With one copy the lock leaves nothing behind.
    EXPECT_FALSE(QFileInfo::exists(first.data + FolderLockFileName));
}

// A data folder this copy could write but cannot lock (here a folder bears
// the lock file's name) is refused: the error names the lock file and why,
// the menus are locked before it shows, and the copy ends before it removes,
// copies or writes anything there.
TEST(MainFormStartup, ADataFolderThatCannotBeLockedIsRefusedAndLeftAsItWas)
{
    REQUIRE_SHIPPED_FILES();
    tTestFolders folders;
    const QString data = folders.data();
    ASSERT_TRUE(QDir().mkpath(data + FolderLockFileName));
    ASSERT_TRUE(folders.write(data + "MAIN-DTA.GRX.prognova-tmp-Ab12Cd", "another copy's save\r\n"));
    ASSERT_TRUE(folders.write(data + "tempfile.grx", "another copy's zeroing\r\n"));
    const std::map<QString, QByteArray> before = FolderContents(data);
    tLockWatchingMessages recorder;
    {
        tRun run(folders);
        recorder.form = &run.form;
        run.form.FormCreate();
        EXPECT_TRUE(run.form.dataFolderRefused());
        ASSERT_EQ(recorder.ErrorNumbers(), std::vector<int>{ErrDataFolderLock});
        EXPECT_EQ(recorder.lockedAtError, std::vector<bool>{true});
        EXPECT_EQ(recorder.errors[0].message,
                  ComposeErrorMessage(ErrDataFolderLock, "\"" + folders.dataFolder() + FolderLockFileName +
                                                             "\" (a folder, not a lock file)"));
        ExpectLocked(run.form);
        run.form.close();
    }
    EXPECT_EQ(FolderContents(data), before);
    EXPECT_TRUE(QFileInfo(data + FolderLockFileName).isDir());
}

int NoLocks(int, int)
{
    errno = ENOLCK;
    return -1;
}

// On a file system without locks the program runs after telling the user,
// once, that a second copy would go unnoticed; it then removes no temporary
// at start, since another copy's save may be in progress.
TEST(MainFormStartup, WithoutFileLocksTheUserIsToldOnceAndNoTemporaryIsRemoved)
{
    REQUIRE_SHIPPED_FILES();
    tTestFolders folders;
    const QString data = folders.data();
    ASSERT_TRUE(QDir().mkpath(data));
    ASSERT_TRUE(folders.write(data + "MAIN-DTA.GRX.prognova-tmp-Ab12Cd", "another copy's save\r\n"));
    ASSERT_TRUE(folders.write(data + "tempfile.grx", "another copy's zeroing\r\n"));
    tRecordedMessages recorder;
    SetFolderLockCall(NoLocks);
    {
        tRun run(folders);
        run.Start();
        EXPECT_FALSE(run.form.dataFolderRefused());
        EXPECT_FALSE(run.form.startupFailed());
        EXPECT_TRUE(recorder.errors.empty());
        ASSERT_EQ(recorder.plains.size(), 1u);
        EXPECT_TRUE(recorder.plains[0].information);
        EXPECT_NE(recorder.plains[0].message.find("\"" + folders.dataFolder() + "\""), std::string::npos);
        EXPECT_NE(recorder.plains[0].message.find("second copy"), std::string::npos);
        EXPECT_TRUE(run.form.commandWanted("smTasksWeekly"));
        run.form.close();
    }
    SetFolderLockCall(nullptr);
    EXPECT_TRUE(QFileInfo::exists(data + "MAIN-DTA.GRX.prognova-tmp-Ab12Cd"));
    EXPECT_TRUE(QFileInfo::exists(data + "tempfile.grx"));
}

// A revert that could not write the read-only main data file keeps the
// reversion copy; the next start keeps it too, says so, and File|Revert puts
// back the season it holds.
TEST(MainFormStartup, AKeptReversionCopySurvivesTheNextStartAndRevertGoesBackToIt)
{
    REQUIRE_SHIPPED_FILES();
    tTestFolders folders;
    tRecordedMessages recorder;
    const QString main = folders.data() + "MAIN-DTA.GRX";
    const QString copy = folders.data() + "main-dta.rvt";
    const QByteArray afterWeek("5.1\r\nMD\r\nafter a weekly save\r\n");
    const auto revert = [&recorder](TMainForm& form) {
        Q_EMIT form.findChild<QMenu*>("mmFile")->aboutToShow();
        QAction* item = form.findChild<QAction*>("smFileRevert");
        ASSERT_TRUE(item && item->isEnabled());
        recorder.QueueAnswer(IdYes);
        item->trigger();
    };
    QByteArray start;
    {
        tRun run(folders);
        run.Start();
        start = ReadAll(main);
        ASSERT_EQ(ReadAll(copy), start);
        ASSERT_TRUE(folders.write(main, afterWeek));
        ASSERT_TRUE(QFile::setPermissions(main, QFileDevice::ReadOwner));
        recorder.Clear();
        revert(run.form);
        ASSERT_EQ(recorder.ErrorNumbers(), std::vector<int>{ErrRevert});
        EXPECT_EQ(recorder.plains.back().message,
                  "Reversion incomplete. Main-dta.grx is unchanged; main-dta.rvt is kept.");
        run.form.close();
    }
    EXPECT_EQ(ReadAll(copy), start);

    ASSERT_TRUE(QFile::setPermissions(main, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    recorder.Clear();
    {
        tRun run(folders);
        run.Start();
        EXPECT_TRUE(recorder.errors.empty());
        ASSERT_EQ(recorder.plains.size(), 1u);
        EXPECT_NE(recorder.plains[0].message.find("was kept. File | Revert puts it back"), std::string::npos);
        EXPECT_EQ(ReadAll(copy), start);
        EXPECT_EQ(ReadAll(main), afterWeek);
        recorder.Clear();
        revert(run.form);
        EXPECT_TRUE(recorder.errors.empty());
        EXPECT_EQ(recorder.plains.back().message, "Reversion successful.");
        EXPECT_EQ(ReadAll(main), start);
        run.form.close();
    }
    // It served its purpose: the close removes it, as any reversion copy.
    EXPECT_FALSE(QFileInfo::exists(copy));
}

TEST(MainFormStartup, PreferencesShapeTheWindow)
{
    tTestFolders folders;
    folders.remove("libPigskan.so");
    QDir().mkpath(folders.data());
    ASSERT_TRUE(folders.write(folders.data() + "Pigskan.cfg",
                              "[General]\r\nToolbar=0\r\nStatusLine=0\r\n"
                              "[View]\r\nFontName=Courier\r\nFontSize=14\r\nFontStyle=3\r\n"));
    tRecordedMessages recorder;
    tRun run(folders);
    run.form.FormCreate();
    run.form.show();
    EXPECT_FALSE(run.form.findChild<QToolBar*>("MainToolBar")->isVisible());
    EXPECT_FALSE(run.form.statusBar()->isVisible());
    EXPECT_EQ(run.form.viewFont().family(), QStringLiteral("Courier"));
    EXPECT_EQ(run.form.viewFont().pointSize(), 14);
    EXPECT_TRUE(run.form.viewFont().bold());
    EXPECT_TRUE(run.form.viewFont().italic());
    // The grids take it; the view windows' title bars keep the desktop's font.
    EXPECT_NE(run.form.mdiArea()->font().pointSize(), 14);
}

}  // namespace
}  // namespace prognova
