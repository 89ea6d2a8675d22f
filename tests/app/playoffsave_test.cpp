#include "tasks/playoffentry.h"
#include "tasks/saveweekas.h"

#include "atomicfile.h"
#include "datafile.h"
#include "helptopics.h"
#include "messagerecorder.h"
#include "playoffseason.h"
#include "shippedseason.h"
#include "startup.h"
#include "testdialogs.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#include <filesystem>
#include <fstream>

namespace prognova {
namespace {

using testing::ReadAll;
using testing::ReadBack;
using testing::tPlayoffSeason;
using testing::tTestDialogs;

// Enters games of the week record's week through the entry's rules: pairs of
// team numbers, each game scored 20 + g to g.
void EnterGames(tProgramState& state, std::initializer_list<std::pair<int, int>> games)
{
    tPlayoffEntry entry(PlayoffWeekOf(state), tTeamPicker(state.LeagueStructure, state.EraIndex));
    entry.Start(state.Quick);
    const auto pick = [&entry](std::int32_t team) {
        for (int column = 0; column < entry.Picker().Columns(); ++column)
            for (int row = 1; row < entry.Picker().Rows(); ++row)
                if (entry.Picker().TeamAt(column, row) == team)
                    entry.Picker().PickCell(column, row);
    };
    int g = 0;
    for (const auto& [a, b] : games) {
        ++g;
        pick(a);
        pick(b);
        ASSERT_TRUE(entry.EnterGame(state.Quick, std::to_string(20 + g), std::to_string(g)).Entered) << g;
    }
    if (entry.EnteringScores())
        entry.EnterVerifyMode(false, state.Quick);
    ASSERT_EQ(entry.Done(state.Quick, *state.Rankings, state.Flags).Error, 0);
}

TEST(SaveWeekAs, TheDialogIsPresetWithTheRoundOrAnyName)
{
    tPlayoffSeason season;
    REQUIRE_SHIPPED(season);
    tRecordedMessages messages;
    tProgramState& state = season.state;
    const QByteArray mainBefore = ReadAll(season.folders.data() + MainDataFileName);

    tTestDialogs dialogs;
    dialogs.ExpectSaveCancel().ExpectSaveCancel().ExpectSaveCancel();
    state.Quick.WeekNumber = 101;
    EXPECT_EQ(SaveWeekAs(state, dialogs, nullptr), IdCancel);
    state.Quick.WeekNumber = 100 + season.Rounds();
    EXPECT_EQ(SaveWeekAs(state, dialogs, nullptr), IdCancel);
    state.Quick.WeekNumber = 100 + season.Rounds() + 1;
    EXPECT_EQ(SaveWeekAs(state, dialogs, nullptr), IdCancel);

    ASSERT_EQ(dialogs.Asked().size(), 3u);
    const QString ext = QString::fromStdString(state.Quick.ArchiveExt);
    EXPECT_EQ(ext.size(), 3);
    EXPECT_EQ(dialogs.Asked()[0].preset, QStringLiteral("Wild Card") + ext);
    EXPECT_EQ(dialogs.Asked()[1].preset, QStringLiteral("Super Bowl") + ext);
    EXPECT_EQ(dialogs.Asked()[2].preset, QStringLiteral("*.*"));
    for (const auto& asked : dialogs.Asked()) {
        EXPECT_EQ(asked.caption, QStringLiteral(" GRX Prognova: Enter Name for Archive File"));
        EXPECT_EQ(asked.folder, season.folders.data());
        EXPECT_EQ(asked.filter, QStringLiteral("All files (*.*);;Main data (main-dta.grx);;Weekly (week*.*)"));
        EXPECT_EQ(asked.helpContext, HelpTopicSaveArchive);
    }

    // Cancelled: nothing written.
    EXPECT_EQ(ReadAll(season.folders.data() + MainDataFileName), mainBefore);
    EXPECT_EQ(QDir(season.folders.data()).entryList(QDir::Files), QStringList{QString::fromLatin1(MainDataFileName)});
    EXPECT_TRUE(messages.errors.empty());
}

TEST(SaveWeekAs, TheProgramsOwnFileNamesAreRefusedAndNothingIsWritten)
{
    tPlayoffSeason season;
    REQUIRE_SHIPPED(season);
    tRecordedMessages messages;
    tProgramState& state = season.state;
    state.Quick.WeekNumber = 101;
    EnterGames(state, {{1, 2}, {3, 4}, {5, 6}, {7, 8}, {9, 10}, {11, 12}});
    ASSERT_TRUE(state.Flags.RankingsUpdated);

    const QString data = season.folders.data();
    const QString other = season.folders.root() + QStringLiteral("elsewhere/");
    ASSERT_TRUE(QDir().mkpath(other));
    // The reversion copy and the preferences as they are before.
    ASSERT_TRUE(season.folders.write(data + QStringLiteral("main-dta.rvt"), "reversion copy\r\n"));
    ASSERT_TRUE(season.folders.write(data + QStringLiteral("Pigskan.cfg"), "[Prefs]\r\n"));
    const QByteArray mainBefore = ReadAll(data + MainDataFileName);

    // And the names the next start's clean-up would take, which would split
    // the week: the main data file saved, its archive gone.
    const QString refused[] = {data + QStringLiteral("MAIN-DTA.GRX"),
                               data + QStringLiteral("main-dta.grx"),
                               data + QStringLiteral("main-dta.rvt"),
                               data + QStringLiteral("Pigskan.cfg"),
                               data + QStringLiteral("PIGSKAN.CFG"),
                               other + QStringLiteral("Main-Dta.Grx"),
                               QStringLiteral("main-dta.RVT"),
                               data + QStringLiteral("OTHER-01.26.prognova-tmp-Ab12Cd"),
                               other + QStringLiteral("Wild Card.26.prognova-tmp-000000"),
                               data + QStringLiteral("tempfile.grx"),
                               data + QStringLiteral("TempFile.GRX"),
                               data + QStringLiteral(".Prognova.lock")};
    for (const QString& name : refused) {
        messages.Clear();
        tTestDialogs dialogs;
        dialogs.ExpectSave(name).ExpectSaveCancel();
        EXPECT_EQ(SaveWeekAs(state, dialogs, nullptr), IdCancel) << name.toStdString();
        EXPECT_EQ(messages.ErrorNumbers(), (std::vector<int>{ErrArchiveWrite})) << name.toStdString();
        // The dialog comes back with the refused name.
        ASSERT_EQ(dialogs.Asked().size(), 2u);
        EXPECT_EQ(dialogs.Asked()[1].preset, QFileInfo(name).fileName());
    }
    EXPECT_EQ(ReadAll(data + MainDataFileName), mainBefore);
    EXPECT_EQ(ReadAll(data + QStringLiteral("main-dta.rvt")), QByteArray("reversion copy\r\n"));
    EXPECT_EQ(ReadAll(data + QStringLiteral("Pigskan.cfg")), QByteArray("[Prefs]\r\n"));
    EXPECT_EQ(QDir(data).entryList(QDir::Files).size(), 3);
    EXPECT_TRUE(QDir(other).entryList(QDir::Files).isEmpty());
    EXPECT_FALSE(state.Flags.MainSaved);
    EXPECT_FALSE(state.Flags.ArchiveSaved);
    EXPECT_TRUE(DataUnsaved(state));

    // Another name is written, with the main data file.
    tTestDialogs dialogs;
    dialogs.ExpectSave(data + QStringLiteral("Wild Card.26"));
    EXPECT_EQ(SaveWeekAs(state, dialogs, nullptr), IdYes);
    EXPECT_NE(ReadAll(data + MainDataFileName), mainBefore);
    EXPECT_TRUE(state.Flags.MainSaved);
    EXPECT_FALSE(DataUnsaved(state));
    tProgramState readBack;
    ASSERT_TRUE(
        ReadBack(readBack, state.LeagueStructure, (data + QStringLiteral("Wild Card.26")).toStdString(), KindArchive));
    EXPECT_EQ(readBack.Rankings->NumArchiveScores, 6);
    EXPECT_EQ(readBack.Quick.ArchiveWeek, 101);
}

// The temporaries of a save in progress, seen from the write-step hook.
QStringList SeenTemporaries;
QString WatchedFolder;

void NoteTemporaries()
{
    for (const QString& name : QDir(WatchedFolder).entryList(QDir::Files))
        if (RemovedAtStart(QFile::encodeName(name).toStdString()))
            SeenTemporaries << name;
}

// A name of 250 bytes, 20 bytes from the file system's limit, is saved; the
// save's temporaries stay within the limit, and the start-up clean-up takes
// such a temporary left behind and leaves the archive.
TEST(SaveWeekAs, A250ByteNameIsSavedAndTheCleanUpKnowsItsTemporaries)
{
    tPlayoffSeason season;
    REQUIRE_SHIPPED(season);
    tRecordedMessages messages;
    tProgramState& state = season.state;
    state.Quick.WeekNumber = 101;
    EnterGames(state, {{1, 2}, {3, 4}, {5, 6}, {7, 8}, {9, 10}, {11, 12}});
    const QString data = season.folders.data();
    const QString name = QStringLiteral("Wild Card ") + QString(237, QLatin1Char('w')) + QStringLiteral(".26");
    ASSERT_EQ(QFile::encodeName(name).size(), 250);

    WatchedFolder = data;
    SeenTemporaries.clear();
    SetWriteStepHook(NoteTemporaries);
    tTestDialogs dialogs;
    dialogs.ExpectSave(data + name);
    EXPECT_EQ(SaveWeekAs(state, dialogs, nullptr), IdYes);
    SetWriteStepHook(nullptr);
    EXPECT_TRUE(messages.errors.empty());
    tProgramState readBack;
    ASSERT_TRUE(ReadBack(readBack, state.LeagueStructure, (data + name).toStdString(), KindArchive));
    EXPECT_EQ(readBack.Rankings->NumArchiveScores, 6);

    // The archive's temporary and the main data file's, each within the limit.
    SeenTemporaries.removeDuplicates();
    ASSERT_EQ(SeenTemporaries.size(), 2);
    QString archiveTemp;
    for (const QString& temp : SeenTemporaries) {
        EXPECT_LE(QFile::encodeName(temp).size(), 255);
        if (IsAtomicTempOf(QFile::encodeName(temp).toStdString(), (data + name).toStdString()))
            archiveTemp = temp;
    }
    ASSERT_FALSE(archiveTemp.isEmpty());
    // Such a temporary left by a killed save goes at the next start; the archive stays.
    ASSERT_TRUE(season.folders.write(data + archiveTemp, "half a fi"));
    tDataFolderLock lock;
    ASSERT_EQ(lock.Take(season.folders.dataFolder()), tDataFolderLock::tResult::Held);
    EXPECT_EQ(RemoveInterruptedSaves(lock), 1);
    QStringList left = QDir(data).entryList(QDir::Files);
    left.sort();
    QStringList expected{name, QStringLiteral("MAIN-DTA.GRX")};
    expected.sort();
    EXPECT_EQ(left, expected);
}

TEST(SaveWeekAs, OtherGamesBeyondTheGamesPerWeekAreAllSavedAndReadBack)
{
    tPlayoffSeason season;
    REQUIRE_SHIPPED(season);
    tRecordedMessages messages;
    tProgramState& state = season.state;
    // A schedule of at most three games a week; other games may have as many
    // as the teams allow.
    state.Schedule->GamesPerWeek = 3;
    state.Quick.WeekNumber = 100 + season.Rounds() + 1;
    EnterGames(state, {{1, 2}, {3, 4}, {5, 6}, {7, 8}, {9, 10}});
    EXPECT_EQ(state.Quick.NumScored, 5);

    tTestDialogs dialogs;
    const QString archive = season.folders.data() + QStringLiteral("Exhibition.26");
    dialogs.ExpectSave(archive);
    ASSERT_EQ(SaveWeekAs(state, dialogs, nullptr), IdYes);
    EXPECT_TRUE(messages.errors.empty());

    tProgramState readBack;
    ASSERT_TRUE(ReadBack(readBack, state.LeagueStructure, archive.toStdString(), KindArchive));
    ASSERT_EQ(readBack.Rankings->NumArchiveScores, 5);
    for (int g = 1; g <= 5; ++g) {
        const tArchiveScoresRec& rec = readBack.Rankings->ArchiveScores[static_cast<std::size_t>(g - 1)];
        EXPECT_EQ(rec.Team1, 2 * g - 1);
        EXPECT_EQ(rec.Score1, 20 + g);
        EXPECT_EQ(rec.Team2, 2 * g);
        EXPECT_EQ(rec.Score2, g);
    }
    // The file keeps 15 significant digits.
    for (std::size_t t = 1; t <= 10; ++t)
        EXPECT_NEAR(readBack.Rankings->Teams[t].Total, state.Rankings->Teams[t].Total, 1e-11) << t;

    // Every pair of the week filled: half the teams, all kept.
    for (std::size_t i = 1; i < state.Quick.ScoreTeams.size(); ++i)
        state.Quick.ScoreTeams[i] = static_cast<std::int32_t>(i);
    state.Quick.Scores.assign(static_cast<std::size_t>(state.Schedule->NumTeams) + 1, 7);
    dialogs.ExpectSave(archive);
    ASSERT_EQ(SaveWeekAs(state, dialogs, nullptr), IdYes);
    ASSERT_TRUE(LoadDataFile(readBack, archive.toStdString(), KindArchive));
    EXPECT_EQ(readBack.Rankings->NumArchiveScores, state.Schedule->NumTeams / 2);
}

// The write-step hook of the stopped saves below: counts the syncs and renames
// of a save, or kills the process before one of them.
int StepsTaken = 0;
int KillAtStep = -1;
void CountOrKill()
{
    if (StepsTaken++ == KillAtStep)
        ::raise(SIGKILL);
}

// Saves the entered week of state under archive in a child process that is
// killed before its step-th sync or rename (-1: never); true when the child
// finished its save.
bool SaveInAChildKilledAt(tProgramState& state, const QString& archive, int step)
{
    const pid_t child = ::fork();
    if (child < 0)
        return false;
    if (child == 0) {
        StepsTaken = 0;
        KillAtStep = step;
        SetWriteStepHook(CountOrKill);
        tTestDialogs dialogs;
        dialogs.ExpectSave(archive);
        ::_exit(SaveWeekAs(state, dialogs, nullptr) == IdYes ? 0 : 1);
    }
    int status = 0;
    return ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A playoff round and a week of other games, saved under a chosen name and
// stopped before each sync and rename the save makes: the main data file is
// the old one or the new one, and whenever it is new the week's archive is
// there whole; the next start leaves no temporary of it in the data folder.
// An archive named in a folder that does not exist keeps the main data file
// as it was.
TEST(SaveWeekAs, AStoppedSaveNeverLeavesANewMainDataFileWithoutItsArchive)
{
    struct tCase {
        const char* name;
        int weekAfterRounds;  // 0: the first playoff round; 1: other games
        const char* archive;
    };
    for (const tCase& c : {tCase{"playoff round", 0, "Wild Card.26"}, tCase{"other games", 1, "OTHER-01.26"}}) {
        SCOPED_TRACE(c.name);
        tPlayoffSeason season;
        REQUIRE_SHIPPED(season);
        tRecordedMessages messages;
        tProgramState& state = season.state;
        state.Quick.WeekNumber = c.weekAfterRounds == 0 ? 101 : 100 + season.Rounds() + 1;
        EnterGames(state, {{1, 2}, {3, 4}, {5, 6}, {7, 8}, {9, 10}, {11, 12}});
        const QString data = season.folders.data();
        const QString mainPath = data + MainDataFileName;
        const QString archive = data + QString::fromLatin1(c.archive);
        const QByteArray oldMain = ReadAll(mainPath);

        // An archive in a folder that does not exist: nothing replaced.
        tTestDialogs missing;
        missing.ExpectSave(data + QStringLiteral("no such folder/") + QString::fromLatin1(c.archive));
        EXPECT_EQ(SaveWeekAs(state, missing, nullptr), IdCancel);
        EXPECT_EQ(messages.ErrorNumbers(), (std::vector<int>{ErrArchiveWrite, ErrMainDataWrite}));
        EXPECT_EQ(ReadAll(mainPath), oldMain);
        EXPECT_FALSE(state.Flags.MainSaved);
        EXPECT_TRUE(DataUnsaved(state));
        messages.Clear();

        // The finished save: its two files and the number of its steps.
        SetWriteStepHook(CountOrKill);
        StepsTaken = 0;
        KillAtStep = -1;
        tTestDialogs dialogs;
        dialogs.ExpectSave(archive);
        ASSERT_EQ(SaveWeekAs(state, dialogs, nullptr), IdYes);
        SetWriteStepHook(nullptr);
        const int steps = StepsTaken;
        ASSERT_GE(steps, 4);  // a sync and a rename for each file at least
        const QByteArray newMain = ReadAll(mainPath);
        const QByteArray newArchive = ReadAll(archive);
        ASSERT_NE(newMain, oldMain);

        int archiveAlone = 0;
        int leftBehind = 0;
        for (int step = 0; step <= steps; ++step) {
            SCOPED_TRACE("stopped before step " + std::to_string(step));
            ASSERT_TRUE(season.folders.write(mainPath, oldMain));
            QFile::remove(archive);
            EXPECT_EQ(SaveInAChildKilledAt(state, archive, step), step == steps);
            const QByteArray nowMain = ReadAll(mainPath);
            ASSERT_TRUE(nowMain == oldMain || nowMain == newMain);
            if (QFileInfo::exists(archive)) {
                EXPECT_EQ(ReadAll(archive), newArchive);
            }
            if (nowMain == newMain) {
                EXPECT_TRUE(QFileInfo::exists(archive)) << "a new main data file without its archive";
            } else if (QFileInfo::exists(archive)) {
                ++archiveAlone;
            }
            // The next start removes what the stopped save left half written.
            const QStringList pattern{QStringLiteral("*.prognova-tmp-*")};
            leftBehind += static_cast<int>(QDir(data).entryList(pattern, QDir::Files).size());
            tDataFolderLock lock;
            ASSERT_EQ(lock.Take(season.folders.dataFolder()), tDataFolderLock::tResult::Held);
            RemoveInterruptedSaves(lock);
            EXPECT_EQ(QDir(data).entryList(pattern, QDir::AllEntries | QDir::System), QStringList());
        }
        EXPECT_GE(leftBehind, 2);    // a temporary of each file, killed before its sync
        EXPECT_GE(archiveAlone, 1);  // stopped between the two renames
        EXPECT_TRUE(messages.errors.empty());
    }
}

// A data folder whose name is not UTF-8 (a home such as "/tmp/h\xe9me"):
// no file dialog can show it. A playoff round's archive goes beside the main
// data file by the round's name and the user is told where; other games, with
// no name of their own, are refused and change nothing. A folder a dialog can
// show is the one the save dialog opens in.
TEST(SaveWeekAs, ADataFolderNoDialogCanShow)
{
    tPlayoffSeason season;
    REQUIRE_SHIPPED(season);
    tRecordedMessages messages;
    tProgramState& state = season.state;
    const std::string shown = state.DataFolder;
    const std::string hidden = shown + "h\xe9me/";
    ASSERT_EQ(::mkdir(hidden.c_str(), 0700), 0);
    const QByteArray oldMain = ReadAll(season.folders.data() + MainDataFileName);
    std::ofstream(hidden + MainDataFileName, std::ios::binary) << oldMain.toStdString();
    const auto filesIn = [](const std::string& folder) {
        QStringList names;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            names << QString::fromStdString(entry.path().filename().string());
        names.sort();
        return names;
    };
    const QStringList shownBefore = filesIn(shown);

    // Other games: refused, nothing written.
    state.DataFolder = hidden;
    state.Quick.WeekNumber = 100 + season.Rounds() + 1;
    EnterGames(state, {{1, 2}, {3, 4}});
    tTestDialogs none;
    EXPECT_EQ(SaveWeekAs(state, none, nullptr), IdCancel);
    ASSERT_EQ(messages.ErrorNumbers(), std::vector<int>{ErrArchiveWrite});
    EXPECT_NE(messages.errors[0].message.find(hidden), std::string::npos);
    EXPECT_EQ(filesIn(hidden), QStringList{"MAIN-DTA.GRX"});
    EXPECT_TRUE(DataUnsaved(state));
    messages.Clear();

    // A playoff round: its archive by the round's name, beside the main data file.
    state.Quick.WeekNumber = 101;
    EnterGames(state, {{1, 2}, {3, 4}, {5, 6}, {7, 8}, {9, 10}, {11, 12}});
    const std::string archive = SaveWeekAsPreset(state);
    ASSERT_EQ(archive.find('*'), std::string::npos);
    EXPECT_EQ(SaveWeekAs(state, none, nullptr), IdYes);
    EXPECT_TRUE(none.Asked().empty());
    EXPECT_TRUE(messages.errors.empty());
    QStringList expected{QString::fromStdString(archive), "MAIN-DTA.GRX"};
    expected.sort();
    EXPECT_EQ(filesIn(hidden), expected);
    ASSERT_EQ(messages.plains.size(), 1u);
    EXPECT_NE(messages.plains[0].message.find(hidden + archive), std::string::npos);
    tProgramState readBack;
    EXPECT_TRUE(ReadBack(readBack, state.LeagueStructure, hidden + archive, KindArchive));
    // Nothing went to the folder above it, nor anywhere else a dialog might have been.
    EXPECT_EQ(filesIn(shown), shownBefore);
    EXPECT_EQ(ReadAll(season.folders.data() + MainDataFileName), oldMain);

    // A folder a dialog can show: the save dialog opens there.
    state.DataFolder = shown;
    tTestDialogs dialogs;
    dialogs.ExpectSaveCancel();
    EXPECT_EQ(SaveWeekAs(state, dialogs, nullptr), IdCancel);
    ASSERT_EQ(dialogs.Asked().size(), 1u);
    EXPECT_EQ(dialogs.Asked()[0].folder, season.folders.data());
}

}  // namespace
}  // namespace prognova
