// Saving the data files: failed and interrupted writes leave the old files, a
// week's archive is in place before its main data file, and the save question.
#include "atomicfile.h"
#include "datafile.h"
#include "datafile_fixture.h"
#include "filesizelimit.h"
#include "messagerecorder.h"
#include "unwritablefolder.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <csignal>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

using namespace prognova;
using namespace prognova::testing;
namespace fs = std::filesystem;

namespace {

TEST_F(DataFileTest, FailedWritesLeaveTheOldFile)
{
    const fs::path path = dir / MainDataFileName;
    WriteAll(path, "the old file\r\n");
    fs::permissions(path, fs::perms(0640));
    tSeason season;

    // A folder that cannot be written into.
    {
        prognova::testing::tUnwritableFolder unwritable(dir);
        ASSERT_TRUE(unwritable.Holds());
        EXPECT_FALSE(season.Write(WriteModeMain, path));
    }
    ASSERT_EQ(rec.ErrorNumbers(), std::vector<int>{-21});
    EXPECT_NE(rec.errors[0].message.find("Permission denied"), std::string::npos);
    EXPECT_EQ(ReadAll(path), "the old file\r\n");
    EXPECT_EQ(fs::status(path).permissions(), fs::perms(0640));
    EXPECT_FALSE(season.flags.MainSaved);

    // A folder that does not exist.
    rec.Clear();
    EXPECT_FALSE(season.Write(WriteModeArchive, dir / "none" / "WEEK-04.03"));
    EXPECT_EQ(rec.ErrorNumbers(), std::vector<int>{-22});
    EXPECT_FALSE(season.flags.ArchiveSaved);

    // A folder in the archive's place: the rename fails, the folder and what
    // it holds stay, the temporary file goes.
    rec.Clear();
    const fs::path archive = dir / "WEEK-04.03";
    fs::create_directories(archive / "inside");
    EXPECT_FALSE(season.Write(WriteModeArchive, archive));
    EXPECT_EQ(rec.ErrorNumbers(), std::vector<int>{-22});
    EXPECT_TRUE(fs::is_directory(archive / "inside"));
    EXPECT_FALSE(TempFileLeftFor(archive));
    EXPECT_FALSE(season.flags.ArchiveSaved);

    // Replacement that fails shows no completion box.
    rec.Clear();
    EXPECT_FALSE(season.Write(WriteModeFromArchive, archive));
    EXPECT_EQ(rec.ErrorNumbers(), std::vector<int>{-21});
    EXPECT_TRUE(rec.plains.empty());

    // A rating that is not a number is refused before anything is written.
    rec.Clear();
    season.rankings.Teams[2].Off = std::nan("");
    EXPECT_FALSE(season.Write(WriteModeMain, path));
    EXPECT_EQ(rec.ErrorNumbers(), std::vector<int>{-21});
    EXPECT_EQ(ReadAll(path), "the old file\r\n");
    EXPECT_FALSE(TempFileLeftFor(path));
}

// The disk fills half way: the file-size limit stops writes past 200 bytes,
// for root too.
TEST_F(DataFileTest, WriteThatFailsHalfWayLeavesTheOldFileByteForByte)
{
    const fs::path path = dir / MainDataFileName;
    const std::string old = "5.1\r\nMD\r\nthe old file\r\n";
    WriteAll(path, old);
    tSeason season;

    bool written = true;
    {
        prognova::testing::tFileSizeLimit limit(200);
        ASSERT_TRUE(limit.Holds());
        written = season.Write(WriteModeMain, path);
    }

    EXPECT_FALSE(written);
    ASSERT_EQ(rec.ErrorNumbers(), std::vector<int>{-21});
    EXPECT_NE(rec.errors[0].message.find("File too large"), std::string::npos);
    EXPECT_EQ(ReadAll(path), old);
    EXPECT_FALSE(TempFileLeftFor(path));
    EXPECT_FALSE(season.flags.MainSaved);

    // With room again the same save goes through.
    rec.Clear();
    EXPECT_TRUE(season.Write(WriteModeMain, path));
    EXPECT_EQ(ReadAll(path), ReadAll(Fixture("golden-main.grx")));
}

// A process that saves the main data file in a loop is killed at random
// moments: every time the file reads back as one whole season or the other,
// and what a killed save leaves behind never stops the next one.
TEST_F(DataFileTest, ASaveKilledAtAnyMomentLeavesTheOldSeasonOrTheNew)
{
    constexpr int Kills = 200;
    const fs::path path = dir / MainDataFileName;
    tSeason seasons[2];
    seasons[1].rankings.Teams[1] = Team(110.5, 104.25, 96.0, 1.0, 150, 95, 4, 0, 0);
    seasons[1].quick.WeekNumber = 6;
    seasons[1].quick.NumSpreads = 1;
    std::string texts[2];
    for (int s : {1, 0}) {
        ASSERT_TRUE(seasons[s].Write(WriteModeMain, path));
        texts[s] = ReadAll(path);
    }
    ASSERT_NE(texts[0], texts[1]);

    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delayMicroseconds(0, 1500);
    for (int kill = 0; kill < Kills; ++kill) {
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(ready[0]);
            for (unsigned i = 0;; ++i) {
                if (!seasons[i % 2].Write(WriteModeMain, path))
                    ::_exit(1);
                if (i == 0 && ::write(ready[1], "s", 1) != 1)
                    ::_exit(2);
            }
        }
        ::close(ready[1]);
        char saved = 0;
        const bool savedOnce = ::read(ready[0], &saved, 1) == 1;
        ::close(ready[0]);
        ::usleep(static_cast<useconds_t>(delayMicroseconds(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(savedOnce && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "kill " << kill << ": a save failed in the child";

        const std::string now = ReadAll(path);
        ASSERT_TRUE(now == texts[0] || now == texts[1]) << "kill " << kill << ":\n" << now;
        tLoadTarget t;
        ASSERT_TRUE(t.Load(path, KindMain, structure)) << "kill " << kill;
        EXPECT_EQ(t.quick.WeekNumber, now == texts[0] ? 5 : 6);
    }
    EXPECT_TRUE(rec.errors.empty());

    // Whatever temporary files the killed saves left, this save goes through.
    ASSERT_TRUE(seasons[1].Write(WriteModeMain, path));
    EXPECT_EQ(ReadAll(path), texts[1]);
}

// The weekly save in a child process, stopped by a kill before each sync and
// rename it makes and at random moments: the main data file is the old
// season or the new, and whenever it is the new one the week's archive is
// there whole beside it.
namespace {
int StepsTaken = 0;
int KillAtStep = -1;
void CountOrKill()
{
    if (StepsTaken++ == KillAtStep)
        ::raise(SIGKILL);
}
}  // namespace

TEST_F(DataFileTest, AWeeklySaveStoppedAnywhereNeverLeavesTheMainFileWithoutItsArchive)
{
    constexpr int RandomKills = 200;
    const std::string folder = dir.string() + "/";
    const fs::path main = dir / MainDataFileName;
    tSeason before;
    tSeason after;
    after.rankings.Teams[1] = Team(110.5, 104.25, 96.0, 1.0, 150, 95, 4, 0, 0);
    after.quick.WeekNumber = 6;
    const fs::path archive = dir / ArchiveFileName(6, 18, ".03");
    const auto save = [&folder](tSeason& s) {
        return SaveWeekFiles(folder, s.rankings, s.quick, s.flags, s.sortCategory, s.eraIndex, s.schedule, s.structure,
                             {18});
    };

    // The two outcomes, and how many syncs and renames a save makes.
    SetWriteStepHook(CountOrKill);
    ASSERT_TRUE(save(after));
    const int steps = StepsTaken;
    SetWriteStepHook(nullptr);
    const std::string newMain = ReadAll(main);
    const std::string newArchive = ReadAll(archive);
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(save(before));
    const auto saveTime =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
    const std::string oldMain = ReadAll(main);
    ASSERT_NE(oldMain, newMain);
    ASSERT_GE(steps, 4);  // at least a sync and a rename for each file

    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<long> delay(0, std::max<long>(100, saveTime.count() * 3 / 2));
    int killedBetween = 0;
    for (int trial = 0; trial <= steps + RandomKills; ++trial) {
        SCOPED_TRACE("trial " + std::to_string(trial));
        WriteAll(main, oldMain);
        fs::remove(archive);
        // The first trials stop the save before each step in turn (the last
        // of them lets it finish), the rest at random moments.
        const bool injected = trial <= steps;
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(ready[0]);
            StepsTaken = 0;
            KillAtStep = injected ? trial : -1;
            SetWriteStepHook(CountOrKill);
            if (::write(ready[1], "s", 1) != 1)
                ::_exit(2);
            ::_exit(save(after) ? 0 : 1);
        }
        ::close(ready[1]);
        char started = 0;
        const bool childStarted = ::read(ready[0], &started, 1) == 1;
        ::close(ready[0]);
        if (!injected) {
            ::usleep(static_cast<useconds_t>(delay(random)));
            ::kill(child, SIGKILL);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(childStarted);
        ASSERT_TRUE(WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) == 0))
            << "a save failed in the child";
        if (injected) {
            EXPECT_EQ(WIFSIGNALED(status), trial < steps);
        }

        const std::string nowMain = ReadAll(main);
        ASSERT_TRUE(nowMain == oldMain || nowMain == newMain);
        if (fs::exists(archive)) {
            ASSERT_EQ(ReadAll(archive), newArchive);
        }
        if (nowMain == newMain) {
            ASSERT_TRUE(fs::exists(archive)) << "a new main data file without its archive";
        } else if (fs::exists(archive)) {
            ++killedBetween;
        }
    }
    EXPECT_TRUE(rec.errors.empty());
    EXPECT_GE(killedBetween, 1);  // the injected kill between the two renames at least

    // What the stopped saves left are unused temporaries of the two files only.
    for (const auto& entry : fs::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        const std::string target = AtomicTempTarget(name);
        if (!target.empty()) {
            EXPECT_TRUE(target == MainDataFileName || target == archive.filename().string()) << name;
        }
    }
}

// A week whose archive cannot be written, or whose main data file the user
// made read-only, keeps the main data file as it was.
TEST_F(DataFileTest, AMainDataFileIsKeptWhenItsArchiveFailsOrItIsReadOnly)
{
    tSeason season;
    const std::string folder = dir.string() + "/";
    WriteAll(dir / MainDataFileName, "old season\r\n");
    fs::create_directories(dir / "WEEK-04.03" / "inside");
    EXPECT_FALSE(SaveWeekFiles(folder, season.rankings, season.quick, season.flags, season.sortCategory,
                               season.eraIndex, season.schedule, season.structure, {18}));
    ASSERT_EQ(rec.ErrorNumbers(), (std::vector<int>{-22, -21}));
    // Each names the file it failed on.
    EXPECT_NE(rec.errors[0].message.find("\"" + (dir / "WEEK-04.03").string() + "\": "), std::string::npos);
    EXPECT_NE(rec.errors[1].message.find("\"" + (dir / MainDataFileName).string() + "\": "), std::string::npos);
    EXPECT_EQ(ReadAll(dir / MainDataFileName), "old season\r\n");
    EXPECT_FALSE(season.flags.MainSaved);
    EXPECT_FALSE(season.flags.ArchiveSaved);
    EXPECT_FALSE(TempFileLeftFor(dir / MainDataFileName));

    // A main data file the user made read-only is kept; the archive is saved.
    rec.Clear();
    fs::remove_all(dir / "WEEK-04.03");
    fs::permissions(dir / MainDataFileName, fs::perms(0444));
    season.flags.RankingsUpdated = true;
    EXPECT_FALSE(SaveWeekFiles(folder, season.rankings, season.quick, season.flags, season.sortCategory,
                               season.eraIndex, season.schedule, season.structure, {18}));
    ASSERT_EQ(rec.ErrorNumbers(), std::vector<int>{-21});
    EXPECT_EQ(rec.errors[0].message.rfind("Permission denied \"" + (dir / MainDataFileName).string() + "\": ", 0), 0u)
        << rec.errors[0].message;
    EXPECT_EQ(ReadAll(dir / MainDataFileName), "old season\r\n");
    EXPECT_TRUE(fs::exists(dir / "WEEK-04.03"));
    EXPECT_TRUE(DataUnsaved(season.flags));
}

TEST_F(DataFileTest, SaveWeekFilesBeforeWeekOne)
{
    tSeason season;
    season.quick.WeekNumber = 1;
    season.quick.Scores.assign(4, NoEntry);
    season.quick.ScoreTeams.assign(4, NoEntry);
    season.flags.ForecastDone = true;
    const std::string folder = dir.string() + "/";
    ASSERT_TRUE(SaveWeekFiles(folder, season.rankings, season.quick, season.flags, season.sortCategory, season.eraIndex,
                              season.schedule, season.structure, {18}));
    EXPECT_TRUE(rec.errors.empty());
    EXPECT_FALSE(DataUnsaved(season.flags));
    EXPECT_TRUE(fs::exists(dir / MainDataFileName));
    const std::string archive = ReadAll(dir / "WEEK-00.03");
    EXPECT_NE(archive.find(" 2.13750000000000E+0001\r\n0\r\n2\r\n"), std::string::npos) << archive;

    // The archive is written even when the main data file cannot be.
    rec.Clear();
    season.flags = tSaveFlags{};
    season.quick.WeekNumber = 100;
    fs::remove(dir / MainDataFileName);
    fs::create_directories(dir / MainDataFileName / "inside");
    EXPECT_FALSE(SaveWeekFiles(folder, season.rankings, season.quick, season.flags, season.sortCategory,
                               season.eraIndex, season.schedule, season.structure, {18}));
    EXPECT_EQ(rec.ErrorNumbers(), std::vector<int>{-21});
    EXPECT_TRUE(fs::exists(dir / "WEEK-18.03"));
    EXPECT_TRUE(season.flags.ArchiveSaved);
    EXPECT_FALSE(season.flags.MainSaved);
}

TEST(DataFileSaveState, UnsavedAndTheSaveQuestion)
{
    struct Case {
        bool updated, forecast, mainSaved, archiveSaved;
        bool unsaved;
    };
    const Case unsaved[] = {
        {false, false, false, false, false}, {true, false, false, false, true}, {true, false, true, false, false},
        {false, true, false, false, true},   {false, true, false, true, false}, {true, true, true, false, true},
        {true, true, true, true, false},
    };
    for (const Case& c : unsaved) {
        const tSaveFlags f{c.updated, c.forecast, c.mainSaved, c.archiveSaved, false};
        EXPECT_EQ(DataUnsaved(f), c.unsaved);
    }

    struct Question {
        bool updated, forecast;
        std::int32_t week;
        int code;
    };
    const Question questions[] = {
        {false, true, 5, 101},  {true, false, 2, 103},   {true, false, 18, 103}, {true, true, 104, 102},
        {true, true, 101, 103}, {true, false, 101, 102}, {true, true, 100, 103}, {true, false, 1, 102},
    };
    for (const Question& q : questions) {
        const tSaveFlags f{q.updated, q.forecast, false, false, false};
        EXPECT_EQ(SaveQuestionCode(f, q.week, 18, 4), q.code) << q.week;
    }

    tRecordedMessages rec;
    rec.QueueAnswer(IdYes);
    EXPECT_EQ(AskSaveData(tSaveFlags{true, true, false, false, false}, 104, 18, 4), IdYes);
    ASSERT_EQ(rec.questions.size(), 1u);
    EXPECT_EQ(rec.questions[0].message, QuestionMessage(102, true));
    EXPECT_EQ(AskSaveData(tSaveFlags{}, 5, 18, 4), IdCancel);
}

}  // namespace
