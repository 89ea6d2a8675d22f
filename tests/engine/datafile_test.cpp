#include "datafile.h"
#include "atomicfile.h"
#include "filesizelimit.h"
#include "messagerecorder.h"
#include "ratings.h"
#include "tempfolder.h"
#include "unwritablefolder.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <vector>

using namespace prognova;
using prognova::testing::TempFileLeftFor;
namespace fs = std::filesystem;

namespace {

std::string Fixture(const std::string& name)
{
    return std::string(PROGNOVA_FIXTURES) + "/datafile/" + name;
}

std::string ReadAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteAll(const fs::path& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

// Eras: 3 teams in the 1990s, 3 teams and 12 teams from 2000.
tLeagueStructure TestStructure()
{
    tLeagueStructure s;
    s.Eras = {{1990, 1999, 3}, {2000, 2030, 3}, {2000, 2030, 12}};
    s.PlayoffTable.resize(3);
    s.PlayoffTable[1][0] = 4;
    return s;
}

tTeamsRec Team(double total, double off, double def, double pct, int pf, int pa, int w, int l, int t)
{
    tTeamsRec r;
    r.Total = total;
    r.Off = off;
    r.Def = def;
    r.WinPct = pct;
    r.PtsFor = static_cast<std::int16_t>(pf);
    r.PtsAgainst = static_cast<std::int16_t>(pa);
    r.Wins = static_cast<std::int16_t>(w);
    r.Losses = static_cast<std::int16_t>(l);
    r.Ties = static_cast<std::int16_t>(t);
    return r;
}

// The season of golden-main.grx.
struct tSeason {
    tRankings rankings;
    tQuickRec quick;
    tSaveFlags flags;
    std::int16_t sortCategory = 1;
    std::int32_t eraIndex = 1;
    tSchedule70 schedule;

    tSeason()
    {
        rankings.Kind = KindMain;
        rankings.NumTeams = 3;
        rankings.Teams = {tTeamsRec{}, Team(103.25, 101.5, 98.75, 0.75, 120, 95, 3, 1, 0),
                          Team(95.5, 97.125, 99.0, 0.25, 80, 110, 1, 3, 0),
                          Team(100.0, 100.0, 100.0, 0.5, 100, 100, 1, 1, 2)};
        rankings.Order = {0, 1, 2, 3};
        rankings.WeekAvg = 21.375;
        rankings.StoredAvg = 17.0;
        quick.WeekNumber = 5;
        quick.NumSpreads = 2;
        quick.SpreadTeams = {0, 1, 2, 3, 1};
        quick.Spreads = {0.0, 6.5, 2.5};  // rounded half to even: 6 and 2
        quick.SeasonLabel = "2003-04";
        quick.ArchiveExt = ".03";
        schedule.NumTeams = 3;
        schedule.GamesPerWeek = 1;
    }

    bool Write(std::int32_t mode, const fs::path& path)
    {
        return WriteDataFile(mode, path.string(), rankings, quick, flags, sortCategory, eraIndex, schedule);
    }
};

// What a load may change, to show that a failed load changed nothing.
struct tLoadTarget {
    tRankings rankings;
    tQuickRec quick;
    tSaveFlags flags;
    std::int16_t sortCategory = 4;
    std::int16_t prevSortCategory = 2;
    std::int32_t eraIndex = 0;

    tLoadTarget()
    {
        rankings.FileName = "before";
        rankings.NumTeams = 1;
        rankings.Teams.resize(2);
        rankings.Order = {0, 1};
        quick.WeekNumber = 7;
        quick.ArchiveWeek = 6;
        quick.NumSpreads = 1;
        quick.SpreadTeams = {0, 1, 1};
        quick.Spreads = {0.0, 3.0};
        flags.RankingsUpdated = true;
        flags.ForecastDone = true;
    }

    bool Load(const fs::path& path, std::int32_t kind, const tLeagueStructure& s)
    {
        return LoadDataFile(path.string(), kind, rankings, quick, flags, sortCategory, prevSortCategory,
                            eraIndex, s);
    }

    void ExpectUnchanged() const
    {
        const tLoadTarget fresh;
        EXPECT_EQ(rankings.FileName, "before");
        EXPECT_EQ(rankings.NumTeams, 1);
        EXPECT_EQ(rankings.Kind, KindNone);
        EXPECT_EQ(quick.WeekNumber, 7);
        EXPECT_EQ(quick.ArchiveWeek, 6);
        EXPECT_EQ(quick.NumSpreads, 1);
        EXPECT_EQ(quick.Spreads, fresh.quick.Spreads);
        EXPECT_EQ(sortCategory, 4);
        EXPECT_EQ(prevSortCategory, 2);
        EXPECT_EQ(eraIndex, 0);
        EXPECT_TRUE(flags.RankingsUpdated);
        EXPECT_TRUE(flags.ForecastDone);
    }
};

class DataFileTest : public ::testing::Test {
protected:

    fs::path Copy(const std::string& fixture, const std::string& name)
    {
        const fs::path target = dir / name;
        fs::copy_file(Fixture(fixture), target, fs::copy_options::overwrite_existing);
        return target;
    }

    tRecordedMessages rec;
    tLeagueStructure structure = TestStructure();
    prognova::testing::tTempFolder folder_;
    fs::path dir = folder_.Path();
};

TEST(DataFileFormat, NumberFields)
{
    struct Case {
        std::string got, want;
    };
    const Case cases[] = {
        {FormatScientific23(103.25), " 1.03250000000000E+0002"},
        {FormatScientific23(0.0), " 0.00000000000000E+0000"},
        {FormatScientific23(-0.0), " 0.00000000000000E+0000"},
        {FormatScientific23(1.0 / 3.0), " 3.33333333333333E-0001"},
        {FormatScientific23(2.0 / 3.0 * 1e-120), " 6.66666666666667E-0121"},
        // A negative value keeps a blank before its sign.
        {FormatScientific23(-3.25), " -3.25000000000000E+0000"},
        {FormatScientific3(7.0), " 7.0E+0000"},
        {FormatScientific3(-7.0), " -7.0E+0000"},
        {FormatScientific3(12.5), " 1.2E+0001"},
        {FormatInt(5, 3), "  5"},
        {FormatInt(-7, 3), " -7"},
        {FormatInt(12345, 3), "12345"},
        {FormatInt(-42), "-42"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.got, c.want);
    EXPECT_EQ(FormatScientific23(103.25).size(), 23u);
}

TEST_F(DataFileTest, MainFileMatchesGoldenFile)
{
    tSeason season;
    const fs::path path = dir / MainDataFileName;
    ASSERT_TRUE(season.Write(WriteModeMain, path));
    EXPECT_TRUE(rec.errors.empty());
    EXPECT_EQ(ReadAll(path), ReadAll(Fixture("golden-main.grx")));
    // Order was sorted by Total before writing.
    EXPECT_EQ(season.rankings.Order, (tNumOfTeamsIntArray{0, 1, 3, 2}));
    EXPECT_TRUE(season.flags.MainSaved);
    EXPECT_FALSE(season.flags.ArchiveSaved);
    EXPECT_FALSE(TempFileLeftFor(path));
}

TEST_F(DataFileTest, MainFileReadsBackWhatWasWritten)
{
    tSeason season;
    season.rankings.Teams[1] = Team(100.0 / 3.0, 2.0 / 7.0 * 1e3, -3.25, 1.0 / 3.0, 9999, 0, 10, 20, 0);
    season.rankings.Teams[2].Total = -0.125;
    season.rankings.Teams[3].PtsFor = MaxFilePoints;  // as wide as its field
    season.rankings.Teams[3].Wins = MaxFileCount;
    season.quick.Spreads[2] = -1234.0;
    season.sortCategory = 3;
    const fs::path path = dir / MainDataFileName;
    ASSERT_TRUE(season.Write(WriteModeMain, path));
    EXPECT_NE(ReadAll(path).find("E+0002 -3.25000000000000E+0000"), std::string::npos);

    tLoadTarget t;
    ASSERT_TRUE(t.Load(path, KindMain, structure));
    EXPECT_TRUE(rec.errors.empty());
    const tRankings& r = t.rankings;
    EXPECT_EQ(r.Kind, KindMain);
    EXPECT_EQ(r.FileName, MainDataFileName);
    EXPECT_EQ(r.Version, 51.0);
    ASSERT_EQ(r.NumTeams, 3);
    for (int i = 1; i <= 3; ++i) {
        const tTeamsRec& a = season.rankings.Teams[static_cast<std::size_t>(i)];
        const tTeamsRec& b = r.Teams[static_cast<std::size_t>(i)];
        for (auto [x, y] : {std::pair{a.Total, b.Total}, {a.Off, b.Off}, {a.Def, b.Def}, {a.WinPct, b.WinPct}})
            EXPECT_NEAR(y, x, std::fabs(x) * 1e-14) << "team " << i;
        EXPECT_EQ(b.PtsFor, a.PtsFor);
        EXPECT_EQ(b.PtsAgainst, a.PtsAgainst);
        EXPECT_EQ(b.Wins, a.Wins);
        EXPECT_EQ(b.Losses, a.Losses);
        EXPECT_EQ(b.Ties, a.Ties);
    }
    EXPECT_DOUBLE_EQ(r.Teams[1].AvgFor, 9999.0 / 30.0);
    EXPECT_EQ(r.Teams[2].AvgAgainst, 110.0 / 4.0);
    EXPECT_EQ(r.Order, season.rankings.Order);
    EXPECT_EQ(r.Order, (tNumOfTeamsIntArray{0, 3, 2, 1}));  // by Def
    EXPECT_EQ(r.WeekAvg, 0.0);
    EXPECT_EQ(r.StoredAvg, 21.375);
    EXPECT_EQ(r.SeasonLabel, "2003-04");
    EXPECT_EQ(r.CategoryOrders[1].size(), 4u);
    EXPECT_EQ(r.DivisionOrder.size(), 4u);
    EXPECT_EQ(t.sortCategory, 3);
    EXPECT_EQ(t.prevSortCategory, 4);
    EXPECT_EQ(t.eraIndex, 1);
    EXPECT_EQ(t.quick.WeekNumber, 5);
    EXPECT_EQ(t.quick.ArchiveWeek, WeekNone);
    EXPECT_EQ(t.quick.NumSpreads, 2);
    EXPECT_EQ(t.quick.SpreadTeams, (std::vector<std::int32_t>{0, 1, 2, 3, 1}));
    EXPECT_EQ(t.quick.Spreads, (std::vector<double>{0.0, 6.0, -1234.0}));
    EXPECT_FALSE(DataUnsaved(t.flags));
    EXPECT_FALSE(t.flags.RankingsUpdated || t.flags.ForecastDone || t.flags.MainSaved || t.flags.ArchiveSaved);
}

// A file without forecasts marks the spreads as not forecast, so nothing is
// offered stale pairs from the file loaded before it.
TEST_F(DataFileTest, NoForecastsResetTheSpreadsMarker)
{
    tSeason season;
    season.quick.NumSpreads = 0;
    season.quick.SpreadTeams.clear();  // as at start-up: nothing sized yet
    season.quick.Spreads.clear();
    ASSERT_TRUE(season.Write(WriteModeMain, dir / MainDataFileName));
    tLoadTarget t;
    ASSERT_TRUE(t.Load(dir / MainDataFileName, KindMain, structure));
    EXPECT_EQ(t.quick.NumSpreads, 0);
    EXPECT_EQ(t.quick.SpreadTeams, (std::vector<std::int32_t>{0, 1, 1}));
    EXPECT_EQ(t.quick.Spreads, (std::vector<double>{0.0, 99.0}));
}

TEST_F(DataFileTest, ReplacementFromArchiveWritesScientificSpreads)
{
    tSeason season;
    season.rankings.NumTeams = 12;
    season.rankings.Teams.assign(13, Team(StartTotal, StartOff, StartDef, 0, 0, 0, 0, 0, 0));
    season.rankings.Order = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    season.rankings.NumArchiveSpreads = 1;
    season.rankings.ArchiveSpreads = {{5, 12, 7.0}};
    season.quick.ArchiveWeek = 9;
    season.eraIndex = 2;
    const fs::path path = dir / MainDataFileName;
    ASSERT_TRUE(season.Write(WriteModeFromArchive, path));
    const std::string text = ReadAll(path);
    EXPECT_NE(text.find("\r\n1\r\n  5 12 7.0E+0000\r\n2\r\n9\r\n2003-04\r\n"), std::string::npos) << text;
    ASSERT_EQ(rec.plains.size(), 1u);
    EXPECT_EQ(rec.plains[0].caption, "GRX Prognova: Replace Main Data");
    EXPECT_EQ(rec.plains[0].message, "Data replacement completed.");
    EXPECT_TRUE(rec.plains[0].information);
    EXPECT_FALSE(season.flags.MainSaved);

    tLoadTarget t;
    ASSERT_TRUE(t.Load(path, KindMain, structure));
    EXPECT_EQ(t.quick.SpreadTeams, (std::vector<std::int32_t>{0, 5, 12}));
    EXPECT_EQ(t.quick.Spreads, (std::vector<double>{0.0, 7.0}));
    EXPECT_EQ(t.quick.WeekNumber, 9);
}

TEST_F(DataFileTest, ArchiveHoldsTheEnteredScores)
{
    tSeason season;
    season.schedule.NumTeams = 6;
    season.schedule.GamesPerWeek = 3;
    season.quick.ScoreTeams = {0, 3, 1, 2, 1, 99, 99};
    season.quick.Scores = {0, 21, 20, 10, 13, 99, 99};
    const fs::path path = dir / "WEEK-04.03";
    ASSERT_TRUE(season.Write(WriteModeArchive, path));
    EXPECT_TRUE(season.flags.ArchiveSaved);
    EXPECT_FALSE(season.flags.MainSaved);
    EXPECT_NE(ReadAll(path).find("\r\nAD\r\n"), std::string::npos);
    EXPECT_NE(ReadAll(path).find("\r\n2\r\n  3  21  1  20\r\n  2  10  1  13\r\n2\r\n"), std::string::npos);

    tLoadTarget t;
    ASSERT_TRUE(t.Load(path, KindArchive, structure));
    EXPECT_EQ(t.rankings.Kind, KindArchive);
    ASSERT_EQ(t.rankings.NumArchiveScores, 2);
    EXPECT_EQ(t.rankings.ArchiveScores[1].Team1, 2);
    EXPECT_EQ(t.rankings.ArchiveScores[1].Score2, 13);
    ASSERT_EQ(t.rankings.NumArchiveSpreads, 2);
    EXPECT_EQ(t.rankings.ArchiveSpreads[0].Spread, 6.0);
    EXPECT_EQ(t.quick.ArchiveWeek, 5);
    EXPECT_EQ(t.quick.WeekNumber, 7);  // an archive leaves the week being worked on
    EXPECT_EQ(t.quick.NumSpreads, 0);

    // Every game entered: the count is the games per week.
    season.quick.Scores = {0, 21, 20, 10, 13, 7, 3};
    season.quick.ScoreTeams = {0, 3, 1, 2, 1, 3, 2};
    ASSERT_TRUE(season.Write(WriteModeArchive, path));
    EXPECT_NE(ReadAll(path).find("\r\n3\r\n  3  21"), std::string::npos);
}

TEST_F(DataFileTest, ArchiveWithLfLineEnds)
{
    tLoadTarget t;
    ASSERT_TRUE(t.Load(Copy("archive-lf.03", "WEEK-03.03"), KindArchive, structure));
    EXPECT_EQ(t.rankings.NumArchiveScores, 2);
    ASSERT_EQ(t.rankings.NumArchiveSpreads, 1);
    EXPECT_EQ(t.rankings.ArchiveSpreads[0].Spread, 3.0);
    EXPECT_EQ(t.rankings.SeasonLabel, "2003-04");
    EXPECT_EQ(t.sortCategory, 6);
    EXPECT_EQ(t.quick.ArchiveWeek, 4);
}

TEST_F(DataFileTest, VersionAndTagChecks)
{
    const std::string golden = ReadAll(Fixture("golden-main.grx"));
    const std::string body = golden.substr(golden.find("\r\n") + 2);  // after the version line
    const std::string teams = body.substr(body.find("\r\n") + 2);    // after the tag line
    struct Case {
        const char* version;
        const char* tag;
        std::int32_t kind;
        int error;  // 0: loads
    };
    const Case cases[] = {
        {"3.9", "MD", KindMain, -18},    {"6.0", "MD", KindMain, -18},    {"3.9", "AD", KindArchive, -18},
        {"6.0", "AD", KindArchive, -18}, {"5.9", "MD", KindMain, 0},      {"5.1", "MD", KindMain, 0},
        {"5.0", "MD", KindMain, -11},    {"5.1", "AD", KindMain, -11},    {"5.1", "XX", KindArchive, -7},
        {"5.1", "MD ", KindMain, -11},   {"4.0", "AD", KindArchive, 0},   {"5.0", "AD", KindArchive, 0},
        {"5.1", "MD", KindArchive, 0},   {"x", "MD", KindMain, -8},       {"5.95", "MD", KindMain, -18},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.version) + " " + c.tag);
        // Old files end after the forecasts; the extension names the year.
        const bool old = std::string(c.version) < "5.1";
        std::string text = std::string(c.version) + "\r\n" + c.tag + "\r\n" + teams;
        if (old && std::string(c.tag) == "AD")
            text = ReadAll(Fixture("old-archive.txt")).replace(0, 3, c.version);
        const fs::path path = dir / "WEEK-04.03";
        WriteAll(path, text);
        rec.Clear();
        tLoadTarget t;
        EXPECT_EQ(t.Load(path, c.kind, structure), c.error == 0);
        if (c.error == 0) {
            EXPECT_TRUE(rec.errors.empty());
            EXPECT_EQ(t.rankings.Version, std::nearbyint(std::stod(c.version) * 10));
        } else {
            EXPECT_EQ(rec.ErrorNumbers(), std::vector<int>{c.error});
            t.ExpectUnchanged();
        }
    }

    // A file that ends after its version line has an empty tag: a wrong tag.
    for (const auto& [kind, error] : {std::pair{KindMain, -11}, std::pair{KindArchive, -7}}) {
        SCOPED_TRACE(kind);
        WriteAll(dir / "WEEK-04.03", "5.1\r\n");
        rec.Clear();
        tLoadTarget t;
        EXPECT_FALSE(t.Load(dir / "WEEK-04.03", kind, structure));
        EXPECT_EQ(rec.ErrorNumbers(), std::vector<int>{error});
        t.ExpectUnchanged();
    }
}

TEST_F(DataFileTest, MainFileOpenedAsArchiveKeepsItsLayout)
{
    tLoadTarget t;
    ASSERT_TRUE(t.Load(Copy("golden-main.grx", "MAIN-DTA.GRX"), KindArchive, structure));
    EXPECT_EQ(t.rankings.Kind, KindArchive);
    EXPECT_EQ(t.rankings.NumArchiveScores, 0);
    ASSERT_EQ(t.rankings.NumArchiveSpreads, 2);
    EXPECT_EQ(t.rankings.ArchiveSpreads[0].Team1, 1);
    EXPECT_EQ(t.rankings.ArchiveSpreads[1].Team1, 3);
    EXPECT_EQ(t.rankings.ArchiveSpreads[1].Spread, 2.0);
    EXPECT_EQ(t.quick.ArchiveWeek, 5);
    EXPECT_EQ(t.quick.NumSpreads, 0);
    EXPECT_EQ(t.rankings.SeasonLabel, "2003-04");
}

TEST_F(DataFileTest, OldArchiveEraFromItsExtension)
{
    struct Case {
        const char* name;
        int era;              // -1: fails with -17
        const char* detail;
    };
    const Case cases[] = {
        {"WEEK-05.99", 0, ""},
        {"WEEK-05.03", 1, ""},
        {"WEEK-05.85", -1, ""},  // 1985: no era
        {"WEEK-05", -1, ""},
        {"WEEK-05.003", -1, ""},
        {"WEEK-05.x9", -1, "'x9' is not a valid integer value"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rec.Clear();
        tLoadTarget t;
        const bool loaded = t.Load(Copy("old-archive.txt", c.name), KindArchive, structure);
        if (c.era >= 0) {
            ASSERT_TRUE(loaded);
            EXPECT_EQ(t.eraIndex, c.era);
            EXPECT_EQ(t.rankings.Version, 40.0);
            EXPECT_EQ(t.rankings.SeasonLabel, "");
            EXPECT_EQ(t.quick.ArchiveWeek, WeekNone);
            ASSERT_EQ(t.rankings.NumArchiveScores, 1);
            EXPECT_EQ(t.rankings.ArchiveScores[0].Score1, 24);
            EXPECT_EQ(t.rankings.NumArchiveSpreads, 1);
        } else {
            EXPECT_FALSE(loaded);
            ASSERT_EQ(rec.ErrorNumbers(), std::vector<int>{-17});
            EXPECT_EQ(rec.errors[0].message, ComposeErrorMessage(-17, c.detail));
            t.ExpectUnchanged();
        }
    }
}

TEST_F(DataFileTest, FileEndingAfterATeamLine)
{
    for (std::int32_t kind : {KindMain, KindArchive}) {
        rec.Clear();
        tLoadTarget t;
        EXPECT_FALSE(t.Load(Copy("cut-after-team.grx", "MAIN-DTA.GRX"), kind, structure));
        ASSERT_EQ(rec.ErrorNumbers(), std::vector<int>{kind == KindMain ? -8 : -17});
        EXPECT_EQ(rec.errors[0].message, ComposeErrorMessage(kind == KindMain ? -8 : -17,
                                      "Line 5, team 2: Unexpected end of file; the team count on line 3 is 3"));
        t.ExpectUnchanged();
    }
}

// Each case edits the golden file; every edit must fail as a read error and
// change nothing.
TEST_F(DataFileTest, MalformedFilesChangeNothing)
{
    const std::string golden = ReadAll(Fixture("golden-main.grx"));
    auto edit = [&](const std::string& from, const std::string& to) {
        std::string text = golden;
        const std::size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return at == std::string::npos ? text : text.replace(at, from.size(), to);
    };
    struct Case {
        const char* what;
        std::string text;
        const char* detail;
    };
    const Case cases[] = {
        {"no teams", edit("MD\r\n3\r\n", "MD\r\n0\r\n"), "Line 3, team count: Invalid team count 0"},
        {"100 teams", edit("MD\r\n3\r\n", "MD\r\n100\r\n"), "Line 3, team count: Invalid team count 100"},
        {"team count not the era's", edit("\r\n1\r\n5\r\n2003", "\r\n2\r\n5\r\n2003"),
         "Line 12, era: Team count does not match the era; the team count on line 3 is 3"},
        {"era beyond the eras", edit("\r\n1\r\n5\r\n2003", "\r\n3\r\n5\r\n2003"), "Line 12, era: Invalid era 3"},
        {"negative era", edit("\r\n1\r\n5\r\n2003", "\r\n-1\r\n5\r\n2003"), "Line 12, era: Invalid era -1"},
        {"order twice", edit("  0  3\r\n", "  0  1\r\n"), "Line 5, Order of team 2: Invalid team order 1"},
        {"order zero", edit("  0  3\r\n", "  0  0\r\n"), "Line 5, Order of team 2: Invalid team order 0"},
        {"forecast team 4", edit("  3  1  2\r\n", "  4  1  2\r\n"),
         "Line 11, Team1 of forecast 2: Invalid team number 4"},
        {"negative forecast count", edit("\r\n2\r\n  1", "\r\n-2\r\n  1"),
         "Line 9, count of forecasts: Invalid count -2"},
        {"negative wins", edit("  3  1  0  1", " -3  1  0  1"), "Line 4, Wins of team 1: Invalid count -3"},
        {"points beyond 16 bits", edit("  120   95", " 99999   95"),
         "Line 4, PtsFor of team 1: Number out of range 99999 (0 to 9999)"},
        {"malformed rating", edit(" 1.03250000000000E+0002", " 1.03250000000000X+0002"),
         "Line 4, Total of team 1: Invalid numeric input \"1.03250000000000X+0002\""},
        {"infinite rating", edit(" 1.03250000000000E+0002", " 1.0E+999"),
         "Line 4, Total of team 1: Invalid numeric input \"1.0E+999\""},
        {"nan rating", edit(" 1.03250000000000E+0002", " nan"),
         "Line 4, Total of team 1: Invalid numeric input \"nan\""},
        {"week code 0", edit("\r\n5\r\n2003", "\r\n0\r\n2003"), "Line 13, week code: Invalid week code 0"},
        {"no label line", golden.substr(0, golden.size() - 9), "Line 14, season label: Unexpected end of file"},
        {"empty file", "", "Line 1, version: Unexpected end of file"},
        // What the writer could not write back, or the rating update not use.
        {"rating of 1e300", edit(" 1.03250000000000E+0002", " 1.0E+300"),
         "Line 4, Total of team 1: Number out of range 1.00000000000000E+0300"},
        {"win fraction above 1", edit("7.50000000000000E-0001", "1.50000000000000E+0000"),
         "Line 4, WinPct of team 1: Number out of range 1.50000000000000E+0000"},
        {"huge forecast", edit("  3  1  2\r\n", "  3  1 1E20\r\n"),
         "Line 11, Spread of forecast 2: Number out of range 1.00000000000000E+0020"},
        // Team counts that do not match the team lines.
        {"team count above the lines", edit("MD\r\n3\r\n", "MD\r\n4\r\n"),
         "Line 7, team 4: the line holds 1 of its 10 fields; the team count on line 3 is 4"},
        {"team count below the lines",
         std::string(edit("MD\r\n3\r\n", "MD\r\n2\r\n"))
             .replace(golden.find("  1  3  0  3\r\n"), 14, "  1  3  0  2\r\n"),
         "Line 6, sort category: a team line beyond the team count; the team count on line 3 is 2"},
        {"team line cut short", edit("  1  1  2  2\r\n", "  1  1\r\n"),
         "Line 6, team 3: the line holds 8 of its 10 fields; the team count on line 3 is 3"},
        {"forecast count above the lines", edit("\r\n2\r\n  1", "\r\n3\r\n  1"),
         "Line 12, forecast 3: the line holds 1 of its 3 fields; the count on line 9 is 3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        rec.Clear();
        WriteAll(dir / MainDataFileName, c.text);
        tLoadTarget t;
        EXPECT_FALSE(t.Load(dir / MainDataFileName, KindMain, structure));
        ASSERT_EQ(rec.ErrorNumbers(), std::vector<int>{-8});
        EXPECT_EQ(rec.errors[0].message, ComposeErrorMessage(-8, c.detail));
        t.ExpectUnchanged();
    }
}

// What the program could not carry through a season and write back is
// refused, and so are files it cannot tell apart line by line; every refusal
// names the line and the field.
TEST_F(DataFileTest, TheReaderRefusesWhatItCouldNotWriteBackNamingLineAndField)
{
    const std::string main = ReadAll(Fixture("golden-main.grx"));
    const std::string archive = ReadAll(Fixture("archive-lf.03"));
    const auto edit = [](std::string text, const std::string& from, const std::string& to) {
        const std::size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return at == std::string::npos ? text : text.replace(at, from.size(), to);
    };
    const auto crOnly = [](std::string text) {
        std::string out;
        for (std::size_t i = 0; i < text.size(); ++i)
            if (!(text[i] == '\n' && i > 0 && text[i - 1] == '\r'))
                out += text[i] == '\n' ? '\r' : text[i];
        return out;
    };
    std::string label;
    for (int i = 0; i < 21; ++i)
        label += "\xc3\xa9";  // "é", two bytes of UTF-8 each
    struct Case {
        const char* what;
        std::int32_t kind;
        std::string text;
        int error;
        const char* detail;
    };
    const Case cases[] = {
        {"wins 100", KindMain, edit(main, "   95  3  1  0  1", "   95 100  1  0  1"), -8,
         "Line 4, Wins of team 1: Number out of range 100 (0 to 99)"},
        {"losses 100", KindMain, edit(main, "  110  1  3  0  3", "  110  1 100  0  3"), -8,
         "Line 5, Losses of team 2: Number out of range 100 (0 to 99)"},
        {"ties 32767", KindMain, edit(main, "  100  1  1  2  2", "  100  1  1 32767  2"), -8,
         "Line 6, Ties of team 3: Number out of range 32767 (0 to 99)"},
        {"points 10000", KindMain, edit(main, "  120   95", " 10000   95"), -8,
         "Line 4, PtsFor of team 1: Number out of range 10000 (0 to 9999)"},
        {"points 32767", KindMain, edit(main, "  120   95", "  120 32767"), -8,
         "Line 4, PtsAgainst of team 1: Number out of range 32767 (0 to 9999)"},
        {"negative points", KindMain, edit(main, "  120   95", "  120   -5"), -8,
         "Line 4, PtsAgainst of team 1: Number out of range -5 (0 to 9999)"},
        {"sort category 0", KindMain, edit(main, "\r\n1\r\n 2.1375", "\r\n0\r\n 2.1375"), -8,
         "Line 7, sort category: Number out of range 0 (1 to 8)"},
        {"sort category 99", KindArchive, edit(archive, "\n6\n 2.1375", "\n99\n 2.1375"), -17,
         "Line 7, sort category: Number out of range 99 (1 to 8)"},
        {"negative score", KindArchive, edit(archive, "  3  21  1  20", "  3  -5  1  20"), -17,
         "Line 10, Score1 of archived score 1: Number out of range -5 (0 to 999)"},
        {"score 2^31-1", KindArchive, edit(archive, "  2  10  1  13", "  2  10  1 2147483647"), -17,
         "Line 11, Score2 of archived score 2: Number out of range 2147483647 (0 to 999)"},
        {"version 6.0", KindMain, edit(main, "5.1\r\n", "6.0\r\n"), -18,
         "Line 1, version: \"6.0\" is not a version from 4.0 to 5.9"},
        {"archive of version 3.9", KindArchive, edit(archive, "5.1\n", "3.9\n"), -18,
         "Line 1, version: \"3.9\" is not a version from 4.0 to 5.9"},
        {"an archive as main data", KindMain, edit(main, "\r\nMD\r\n", "\r\nAD\r\n"), -11,
         "Line 2, kind: \"AD\" where \"MD\" is expected"},
        {"an old file as main data", KindMain, edit(main, "5.1\r\n", "5.0\r\n"), -11,
         "Line 1, version: \"5.0\" is a file older than 5.1, read only as an archive"},
        {"no kind", KindArchive, "5.1\n", -7, "Line 2, kind: Unexpected end of file"},
        {"another kind", KindArchive, edit(archive, "\nAD\n", "\nXD\n"), -7,
         "Line 2, kind: \"XD\" where \"AD\" or \"MD\" is expected"},
        {"CR line ends", KindMain, crOnly(main), -8,
         "Line 1, version: the line ends with a carriage return alone; line ends must be CR LF or LF"},
        {"CR line ends of an archive", KindArchive, crOnly(archive), -17,
         "Line 1, version: the line ends with a carriage return alone; line ends must be CR LF or LF"},
        {"a CR inside a team line", KindMain, edit(main, "  120   95", "  120\r  95"), -8,
         "Line 4, team 1: the line ends with a carriage return alone; line ends must be CR LF or LF"},
        {"label of 21 characters in 42 bytes", KindMain, edit(main, "2003-04", label), -8,
         "Line 14, season label: 21 characters, more than 20"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        rec.Clear();
        const fs::path path = dir / (c.kind == KindMain ? MainDataFileName : "WEEK-04.03");
        WriteAll(path, c.text);
        tLoadTarget t;
        EXPECT_FALSE(t.Load(path, c.kind, structure));
        ASSERT_EQ(rec.ErrorNumbers(), std::vector<int>{c.error});
        EXPECT_EQ(rec.errors[0].message, ComposeErrorMessage(c.error, c.detail));
        t.ExpectUnchanged();
    }

    // The bounds themselves load; twenty characters of two bytes each too.
    rec.Clear();
    std::string widest = edit(main, "  120   95  3  1  0  1", " 9999 9999 99 99 99  1");
    widest = edit(widest, "2003-04", label.substr(2));
    WriteAll(dir / MainDataFileName, widest);
    tLoadTarget t;
    ASSERT_TRUE(t.Load(dir / MainDataFileName, KindMain, structure));
    EXPECT_TRUE(rec.errors.empty());
    EXPECT_EQ(t.rankings.Teams[1].Wins, 99);
    EXPECT_EQ(t.rankings.Teams[1].PtsFor, 9999);
    EXPECT_EQ(t.rankings.SeasonLabel, label.substr(2));
}

// A team at the most wins the file holds wins once more: the save is refused
// with the team and the field named, and the file on the disk stays as it
// was; nothing is ever written as a negative number.
TEST_F(DataFileTest, NinetyNineWinsAndAWinIsRefusedNeverWrittenNegative)
{
    tSeason season;
    season.rankings.Teams[1].Wins = MaxFileCount;
    season.rankings.Teams[1].PtsFor = MaxFilePoints - 10;
    const fs::path path = dir / MainDataFileName;
    ASSERT_TRUE(season.Write(WriteModeMain, path));
    const std::string before = ReadAll(path);

    tLoadTarget t;
    ASSERT_TRUE(t.Load(path, KindMain, structure));
    t.quick.NumScored = 1;
    t.quick.ScoreTeams = {0, 1, 2, NoEntry};
    t.quick.Scores = {0, 30, 10, NoEntry};
    ASSERT_TRUE(UpdateRankings(t.rankings, t.quick, t.flags));
    EXPECT_EQ(t.rankings.Teams[1].Wins, 100);
    EXPECT_FALSE(WriteDataFile(WriteModeMain, path.string(), t.rankings, t.quick, t.flags, t.sortCategory, t.eraIndex,
                               season.schedule));
    ASSERT_EQ(rec.ErrorNumbers(), std::vector<int>{-21});
    EXPECT_EQ(rec.errors[0].message.rfind("Number out of range: PtsFor of team 1 is 10019 (0 to 9999)", 0), 0u)
        << rec.errors[0].message;
    EXPECT_EQ(ReadAll(path), before);
    EXPECT_FALSE(t.flags.MainSaved);

    rec.Clear();
    t.rankings.Teams[1].PtsFor = 100;
    EXPECT_FALSE(WriteDataFile(WriteModeArchive, (dir / "WEEK-05.03").string(), t.rankings, t.quick, t.flags,
                               t.sortCategory, t.eraIndex, season.schedule));
    ASSERT_EQ(rec.ErrorNumbers(), std::vector<int>{-22});
    EXPECT_EQ(rec.errors[0].message, ComposeErrorMessage(-22, "Number out of range: Wins of team 1 is 100 (0 to 99)"));
    EXPECT_FALSE(fs::exists(dir / "WEEK-05.03"));
}

// The label heads every view's caption: a label of any length loaded would
// be laid out on every repaint. One beyond the bound is refused at once.
TEST_F(DataFileTest, SeasonLabelIsBounded)
{
    const std::string golden = ReadAll(Fixture("golden-main.grx"));
    const std::string head = golden.substr(0, golden.find("2003-04"));
    struct Case {
        std::size_t length;
        bool loads;
    };
    for (const Case c : {Case{MaxSeasonLabelLength, true}, Case{MaxSeasonLabelLength + 1, false},
                         Case{10 * 1024, false}, Case{5 * 1024 * 1024, false}}) {
        SCOPED_TRACE(c.length);
        rec.Clear();
        for (std::int32_t kind : {KindMain, KindArchive}) {
            WriteAll(dir / MainDataFileName, head + std::string(c.length, 'x') + "\r\n");
            tLoadTarget t;
            const auto start = std::chrono::steady_clock::now();
            const bool loaded = t.Load(dir / MainDataFileName, kind, structure);
            EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
            EXPECT_EQ(loaded, c.loads);
            if (c.loads) {
                EXPECT_EQ(t.rankings.SeasonLabel.size(), c.length);
                continue;
            }
            ASSERT_EQ(rec.ErrorNumbers().back(), kind == KindMain ? -8 : -17);
            EXPECT_EQ(rec.errors.back().message,
                      ComposeErrorMessage(kind == KindMain ? -8 : -17,
                                          "Line 14, season label: " + std::to_string(c.length) +
                                              " characters, more than " +
                                              std::to_string(MaxSeasonLabelLength)));
            t.ExpectUnchanged();
        }
    }
}

TEST_F(DataFileTest, ArchivedTeamsOutOfRange)
{
    std::string text = ReadAll(Fixture("archive-lf.03"));
    text.replace(text.find("  3  21"), 7, "  9  21");
    WriteAll(dir / "WEEK-03.03", text);
    tLoadTarget t;
    EXPECT_FALSE(t.Load(dir / "WEEK-03.03", KindArchive, structure));
    ASSERT_EQ(rec.ErrorNumbers(), std::vector<int>{-17});
    EXPECT_EQ(rec.errors[0].message, ComposeErrorMessage(-17, "Line 10, Team1 of archived score 1: Invalid team number 9"));
    t.ExpectUnchanged();
}

// A value the writer cannot write is named in the failure.
TEST_F(DataFileTest, WriterNamesTheValueItCannotWrite)
{
    const fs::path path = dir / MainDataFileName;
    tSeason season;
    season.rankings.Teams[2].Off = std::numeric_limits<double>::infinity();
    EXPECT_FALSE(season.Write(WriteModeMain, path));
    season.rankings.Teams[2].Off = 97.0;
    season.quick.Spreads[2] = std::nan("");
    EXPECT_FALSE(season.Write(WriteModeArchive, dir / "WEEK-04.03"));
    ASSERT_EQ(rec.ErrorNumbers(), (std::vector<int>{-21, -22}));
    EXPECT_EQ(rec.errors[0].message, ComposeErrorMessage(-21, "Invalid number: Off of team 2"));
    EXPECT_EQ(rec.errors[1].message, ComposeErrorMessage(-22, "Invalid number: spread of forecast 2"));
    EXPECT_FALSE(fs::exists(path));
}

TEST_F(DataFileTest, MissingFileCannotBeOpened)
{
    for (std::int32_t kind : {KindMain, KindArchive}) {
        rec.Clear();
        tLoadTarget t;
        EXPECT_FALSE(t.Load(dir / "absent.grx", kind, structure));
        EXPECT_EQ(rec.ErrorNumbers(), std::vector<int>{kind == KindMain ? -9 : -16});
        EXPECT_NE(rec.errors[0].message.find("No such file"), std::string::npos);
        t.ExpectUnchanged();
    }
}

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
        return SaveWeekFiles(folder, s.rankings, s.quick, s.flags, s.sortCategory, s.eraIndex, s.schedule, {18});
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
    const auto saveTime = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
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
                               season.eraIndex, season.schedule, {18}));
    EXPECT_EQ(rec.ErrorNumbers(), (std::vector<int>{-22, -21}));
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
                               season.eraIndex, season.schedule, {18}));
    ASSERT_EQ(rec.ErrorNumbers(), std::vector<int>{-21});
    EXPECT_EQ(rec.errors[0].message.rfind("Permission denied: ", 0), 0u) << rec.errors[0].message;
    EXPECT_EQ(ReadAll(dir / MainDataFileName), "old season\r\n");
    EXPECT_TRUE(fs::exists(dir / "WEEK-04.03"));
    EXPECT_TRUE(DataUnsaved(season.flags));
}

TEST(DataFileNames, ArchiveFileNames)
{
    EXPECT_EQ(ArchiveFileName(1, 18, ".26"), "WEEK-00.26");
    EXPECT_EQ(ArchiveFileName(6, 17, ".03"), "WEEK-05.03");
    EXPECT_EQ(ArchiveFileName(12, 17, ".03"), "WEEK-11.03");
    EXPECT_EQ(ArchiveFileName(100, 17, ".03"), "WEEK-17.03");
}

TEST_F(DataFileTest, SaveWeekFilesBeforeWeekOne)
{
    tSeason season;
    season.quick.WeekNumber = 1;
    season.quick.Scores.assign(4, NoEntry);
    season.quick.ScoreTeams.assign(4, NoEntry);
    season.flags.ForecastDone = true;
    const std::string folder = dir.string() + "/";
    ASSERT_TRUE(SaveWeekFiles(folder, season.rankings, season.quick, season.flags, season.sortCategory,
                              season.eraIndex, season.schedule, {18}));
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
                               season.eraIndex, season.schedule, {18}));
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
        {false, true, 5, 101},  {true, false, 2, 103},  {true, false, 18, 103}, {true, true, 104, 102},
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

// The starter main data file the build places beside the program.
TEST(ShippedStarter, ReadsAsTheNewSeasonsMainDataFile)
{
    tRecordedMessages rec;
    const std::string bin = PROGNOVA_BIN_DIR;
    tLeagueStructure s;
    ASSERT_TRUE(LoadLeagueStructure(bin + "/" + StructureFileName, s));
    tLoadTarget t;
    ASSERT_TRUE(t.Load(bin + "/" + StarterFileName, KindMain, s));
    EXPECT_TRUE(rec.errors.empty());
    EXPECT_EQ(t.rankings.Version, 51.0);
    ASSERT_EQ(t.rankings.NumTeams, 32);
    EXPECT_EQ(t.eraIndex, EraOfYear(s, 2026));
    EXPECT_EQ(t.eraIndex, EraCount(s) - 1);
    EXPECT_EQ(t.quick.WeekNumber, WeekBeforeFirst);
    EXPECT_EQ(t.quick.NumSpreads, 0);
    EXPECT_EQ(t.rankings.SeasonLabel, "2026-27");
    EXPECT_EQ(t.sortCategory, SortTotal);
    EXPECT_EQ(t.rankings.StoredAvg, 0.0);
    for (int i = 1; i <= 32; ++i) {
        const tTeamsRec& team = t.rankings.Teams[static_cast<std::size_t>(i)];
        EXPECT_EQ(team.Total, StartTotal);
        EXPECT_EQ(team.Off, StartOff);
        EXPECT_EQ(team.Def, StartDef);
        EXPECT_EQ(team.WinPct, 0.0);
        EXPECT_EQ(team.PtsFor + team.PtsAgainst + team.Wins + team.Losses + team.Ties, 0);
        EXPECT_EQ(t.rankings.Order[static_cast<std::size_t>(i)], i);
    }
}

}  // namespace
