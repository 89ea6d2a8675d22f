// The data files' format: the golden file, what is written reads back, archives,
// old archives' eras, archive names and the shipped starter file.
#include "datafile.h"
#include "datafile_fixture.h"
#include "messagerecorder.h"
#include "unwritablefolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <type_traits>
#include <vector>

using namespace prognova;

using namespace prognova::testing;
namespace fs = std::filesystem;

// The reader takes a data kind and the writer a mode: neither takes a bare
// number or the other's value.
static_assert(!std::is_convertible_v<tWriteMode, tDataKind> && !std::is_convertible_v<tDataKind, tWriteMode>);
static_assert(!std::is_convertible_v<std::int32_t, tDataKind> && !std::is_convertible_v<std::int32_t, tWriteMode>);

namespace {

// Each case pairs the formatter's output with the text it must give. A 23-wide number is a blank,
// one digit, a point, 14 decimals, E, a sign and four exponent digits: 1+1+1+14+1+1+4 = 23.
TEST(DataFileFormat, NumberFields)
{
    struct Case {
        std::string got, want;
    };
    // Negative zero prints as unsigned zero, and FormatInt pads a number to the width but never
    // cuts a longer one such as 12345.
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
    // The width check uses a non-negative value; a negative one carries the extra blank shown
    // above, making 24 characters.
    EXPECT_EQ(FormatScientific23(103.25).size(), 23u);
}

// Writes a default-constructed season as the main file and compares it byte for byte with the
// golden file, so any change to field widths, field order or line ends shows up here.
TEST_F(DataFileTest, MainFileMatchesGoldenFile)
{
    tSeason season;
    const fs::path path = dir / MainDataFileName;
    ASSERT_TRUE(season.Write(WriteModeMain, path));
    EXPECT_TRUE(rec.errors.empty());
    EXPECT_EQ(ReadAll(path), ReadAll(Fixture("golden-main.grx")));
    // Order was sorted by Total before writing.
    EXPECT_EQ(season.rankings.Order, (tNumOfTeamsIntArray{0, 1, 3, 2}));
    // Writing the main file sets MainSaved and leaves ArchiveSaved alone.
    EXPECT_TRUE(season.flags.MainSaved);
    EXPECT_FALSE(season.flags.ArchiveSaved);
    // After a successful write no temporary file is left beside the target.
    EXPECT_FALSE(TempFileLeftFor(path));
}

TEST_F(DataFileTest, MainFileReadsBackWhatWasWritten)
{
    tSeason season;
    // The thirds, the sevenths and -3.25 need all 15 significant digits of the 23-wide field, so
    // the read-back check below tests the precision the format keeps.
    season.rankings.Teams[1] = Team(100.0 / 3.0, 2.0 / 7.0 * 1e3, -3.25, 1.0 / 3.0, 9999, 0, 10, 20, 0);
    season.rankings.Teams[2].Total = -0.125;
    season.rankings.Teams[3].PtsFor = MaxFilePoints;  // as wide as its field
    season.rankings.Teams[3].Wins = MaxFileCount;
    season.quick.Spreads[2] = -1234.0;
    season.sortCategory = SortDef;
    const fs::path path = dir / MainDataFileName;
    ASSERT_TRUE(season.Write(WriteModeMain, path));
    // Off here is about 285.71 and is written with E+0002, so finding the negative Def right after
    // it shows the blank kept before the minus sign.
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
        // The tolerance is relative. Fifteen significant digits round to within half a unit in the
        // 15th digit, which is below 1e-14 of the value. A zero field must read back exactly.
        for (auto [x, y] : {std::pair{a.Total, b.Total}, {a.Off, b.Off}, {a.Def, b.Def}, {a.WinPct, b.WinPct}})
            EXPECT_NEAR(y, x, std::fabs(x) * 1e-14) << "team " << i;
        EXPECT_EQ(b.PtsFor, a.PtsFor);
        EXPECT_EQ(b.PtsAgainst, a.PtsAgainst);
        EXPECT_EQ(b.Wins, a.Wins);
        EXPECT_EQ(b.Losses, a.Losses);
        EXPECT_EQ(b.Ties, a.Ties);
    }
    // The expected value divides 9999 by 30, the sum of the 10 and 20 passed to Team.
    EXPECT_DOUBLE_EQ(r.Teams[1].AvgFor, 9999.0 / 30.0);
    EXPECT_EQ(r.Teams[2].AvgAgainst, 110.0 / 4.0);
    EXPECT_EQ(r.Order, season.rankings.Order);
    EXPECT_EQ(r.Order, (tNumOfTeamsIntArray{0, 3, 2, 1}));  // by Def
    EXPECT_EQ(r.WeekAvg, 0.0);
    EXPECT_EQ(r.StoredAvg, 21.375);
    EXPECT_EQ(r.SeasonLabel, "2003-04");
    EXPECT_EQ(r.CategoryOrders[1].size(), 4u);
    EXPECT_EQ(r.DivisionOrder.size(), 4u);
    EXPECT_EQ(t.sortCategory, SortDef);
    EXPECT_EQ(t.prevSortCategory, SortPtsFor);
    EXPECT_EQ(t.eraIndex, 1);
    EXPECT_EQ(t.quick.WeekNumber, 5);
    EXPECT_EQ(t.quick.ArchiveWeek, WeekNone);
    EXPECT_EQ(t.quick.NumSpreads, 2);
    // Slot 0 is unused and each spread takes two team slots, so two spreads give 1 + 2×2 = 5 team
    // entries and three values counting slot 0. The -1234 set before writing comes back in slot 2.
    EXPECT_EQ(t.quick.SpreadTeams, (std::vector<std::int32_t>{0, 1, 2, 3, 1}));
    EXPECT_EQ(t.quick.Spreads, (std::vector<double>{0.0, 6.0, -1234.0}));
    // A file just loaded counts as saved: nothing is unsaved and no flag is pending.
    EXPECT_FALSE(DataUnsaved(t.flags));
    EXPECT_FALSE(t.flags.RankingsUpdated || t.flags.ForecastDone || t.flags.MainSaved || t.flags.ArchiveSaved);
}

// A file without forecasts marks the spreads as not forecast, so nothing is
// offered stale pairs from the file loaded before it.
TEST_F(DataFileTest, NoForecastsResetTheSpreadsMarker)
{
    tSeason season;
    season.quick.NumSpreads = 0;
    // Clearing the arrays shows that the writer needs no sized forecast arrays when there are no
    // spreads.
    season.quick.SpreadTeams.clear();  // as at start-up: nothing sized yet
    season.quick.Spreads.clear();
    ASSERT_TRUE(season.Write(WriteModeMain, dir / MainDataFileName));
    tLoadTarget t;
    ASSERT_TRUE(t.Load(dir / MainDataFileName, KindMain, structure));
    EXPECT_EQ(t.quick.NumSpreads, 0);
    // Even with no spreads, the reader sizes the arrays for one placeholder pair and value, with
    // fixed contents.
    EXPECT_EQ(t.quick.SpreadTeams, (std::vector<std::int32_t>{0, 1, 1}));
    EXPECT_EQ(t.quick.Spreads, (std::vector<double>{0.0, 99.0}));
}

TEST_F(DataFileTest, ReplacementFromArchiveWritesScientificSpreads)
{
    tSeason season;
    season.rankings.NumTeams = 12;
    // There are 13 slots: slot 0 is unused and the teams are numbered 1 to 12, as the identity
    // Order below shows.
    season.rankings.Teams.assign(13, Team(StartTotal, StartOff, StartDef, 0, 0, 0, 0, 0, 0));
    season.rankings.Order = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    season.rankings.NumArchiveSpreads = 1;
    season.rankings.ArchiveSpreads = {{5, 12, 7.0}};
    season.quick.ArchiveWeek = 9;
    season.eraIndex = 2;
    const fs::path path = dir / MainDataFileName;
    // This mode writes the archive's spreads as the new main file's forecasts and reports that it
    // finished through one information message.
    ASSERT_TRUE(season.Write(WriteModeFromArchive, path));
    const std::string text = ReadAll(path);
    // After the spread count 1 come the pair in three-wide integers and the short scientific
    // spread, then era 2, archive week 9 and the season label, each line ended by CR LF.
    EXPECT_NE(text.find("\r\n1\r\n  5 12 7.0E+0000\r\n2\r\n9\r\n2003-04\r\n"), std::string::npos) << text;
    ASSERT_EQ(rec.plains.size(), 1u);
    EXPECT_EQ(rec.plains[0].caption, "GRX Prognova: Replace Main Data");
    EXPECT_EQ(rec.plains[0].message, "Data replacement completed.");
    EXPECT_TRUE(rec.plains[0].information);
    // A replacement write does not mark the main file as saved.
    EXPECT_FALSE(season.flags.MainSaved);

    tLoadTarget t;
    ASSERT_TRUE(t.Load(path, KindMain, structure));
    // Read back, the archive spread is the main file's single forecast pair, and its week is the
    // archive's week 9.
    EXPECT_EQ(t.quick.SpreadTeams, (std::vector<std::int32_t>{0, 5, 12}));
    EXPECT_EQ(t.quick.Spreads, (std::vector<double>{0.0, 7.0}));
    EXPECT_EQ(t.quick.WeekNumber, 9);
}

TEST_F(DataFileTest, ArchiveHoldsTheEnteredScores)
{
    tSeason season;
    season.schedule.NumTeams = 6;
    season.schedule.GamesPerWeek = 3;
    // With 3 games per week, six team and score slots follow slot 0. The third game's slots still
    // hold 99, so only two games are written.
    season.quick.ScoreTeams = {0, 3, 1, 2, 1, 99, 99};
    season.quick.Scores = {0, 21, 20, 10, 13, 99, 99};
    const fs::path path = dir / "WEEK-04.03";
    ASSERT_TRUE(season.Write(WriteModeArchive, path));
    EXPECT_TRUE(season.flags.ArchiveSaved);
    EXPECT_FALSE(season.flags.MainSaved);
    EXPECT_NE(ReadAll(path).find("\r\nAD\r\n"), std::string::npos);
    // The count 2 comes before two lines, each giving the first team and score and then the second
    // team and score.
    EXPECT_NE(ReadAll(path).find("\r\n2\r\n  3  21  1  20\r\n  2  10  1  13\r\n2\r\n"), std::string::npos);

    tLoadTarget t;
    ASSERT_TRUE(t.Load(path, KindArchive, structure));
    EXPECT_EQ(t.rankings.Kind, KindArchive);
    ASSERT_EQ(t.rankings.NumArchiveScores, 2);
    EXPECT_EQ(t.rankings.ArchiveScores[1].Team1, 2);
    EXPECT_EQ(t.rankings.ArchiveScores[1].Score2, 13);
    ASSERT_EQ(t.rankings.NumArchiveSpreads, 2);
    EXPECT_EQ(t.rankings.ArchiveSpreads[0].Spread, 6.0);
    // The week stored in the archive loads into ArchiveWeek, and its spreads go to ArchiveSpreads,
    // so the week's own forecast count stays zero.
    EXPECT_EQ(t.quick.ArchiveWeek, 5);
    EXPECT_EQ(t.quick.WeekNumber, 7);  // an archive leaves the week being worked on
    EXPECT_EQ(t.quick.NumSpreads, 0);

    // Every game entered: the count is the games per week.
    season.quick.Scores = {0, 21, 20, 10, 13, 7, 3};
    season.quick.ScoreTeams = {0, 3, 1, 2, 1, 3, 2};
    ASSERT_TRUE(season.Write(WriteModeArchive, path));
    // Once the third game is filled in, the count written is 3.
    EXPECT_NE(ReadAll(path).find("\r\n3\r\n  3  21"), std::string::npos);
}

TEST_F(DataFileTest, ArchiveWithLfLineEnds)
{
    tLoadTarget t;
    // Copy puts the fixture under an archive name; the reader accepts LF line ends as well as CR
    // LF.
    ASSERT_TRUE(t.Load(Copy("archive-lf.03", "WEEK-03.03"), KindArchive, structure));
    EXPECT_EQ(t.rankings.NumArchiveScores, 2);
    ASSERT_EQ(t.rankings.NumArchiveSpreads, 1);
    EXPECT_EQ(t.rankings.ArchiveSpreads[0].Spread, 3.0);
    EXPECT_EQ(t.rankings.SeasonLabel, "2003-04");
    EXPECT_EQ(t.sortCategory, SortWinPct);
    EXPECT_EQ(t.quick.ArchiveWeek, 4);
}

TEST_F(DataFileTest, MainFileOpenedAsArchiveKeepsItsLayout)
{
    tLoadTarget t;
    // Loaded as an archive, the main file's forecast pairs become archive spreads, its week
    // becomes ArchiveWeek, and it has no scores.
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

// An old archive takes its era from the two-digit year in its file name's extension. Any other
// extension fails with error -17 and the detail listed for that case.
TEST_F(DataFileTest, OldArchiveEraFromItsExtension)
{
    struct Case {
        const char* name;
        int era;  // -1: fails with -17
        const char* detail;
    };
    const Case cases[] = {
        {"WEEK-05.99", 0, ""},
        {"WEEK-05.03", 1, ""},
        {"WEEK-05.85", -1, ""},  // 1985: no era
        {"WEEK-05", -1, ""},
        {"WEEK-05.003", -1, ""},
        {"WEEK-05.x9", -1, "'x9' is not a valid integer value"},
        // The year is read as the week captions read it.
        {"WEEK-05.+3", 1, ""},
        {"WEEK-05.-3", -1, "'-3' is not a two-digit year"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clearing the recorder keeps one case's errors out of the next case's check.
        rec.Clear();
        // A fresh target for each case lets ExpectUnchanged check that a failed load left it as it
        // was.
        tLoadTarget t;
        const bool loaded = t.Load(Copy("old-archive.txt", c.name), KindArchive, structure);
        if (c.era >= 0) {
            ASSERT_TRUE(loaded);
            EXPECT_EQ(t.eraIndex, c.era);
            // The old layout loads with version 40, no season label and no archive week.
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

// The two digits match the first argument minus one, capped at the second argument: 12 gives 11
// and 100 gives 17. The third argument is appended as given.
TEST(DataFileNames, ArchiveFileNames)
{
    EXPECT_EQ(ArchiveFileName(1, 18, ".26"), "WEEK-00.26");
    EXPECT_EQ(ArchiveFileName(6, 17, ".03"), "WEEK-05.03");
    EXPECT_EQ(ArchiveFileName(12, 17, ".03"), "WEEK-11.03");
    EXPECT_EQ(ArchiveFileName(100, 17, ".03"), "WEEK-17.03");
}

// The starter main data file the build places beside the program.
TEST(ShippedStarter, ReadsAsTheNewSeasonsMainDataFile)
{
    // This test has no fixture, so rec is declared here to collect the messages the load raises.
    tRecordedMessages rec;
    const std::string bin = PROGNOVA_BIN_DIR;
    tLeagueStructure s;
    ASSERT_TRUE(LoadLeagueStructure(bin + "/" + StructureFileName, s));
    tLoadTarget t;
    ASSERT_TRUE(t.Load(bin + "/" + StarterFileName, KindMain, s));
    EXPECT_TRUE(rec.errors.empty());
    EXPECT_EQ(t.rankings.Version, 51.0);
    ASSERT_EQ(t.rankings.NumTeams, 32);
    // The starter belongs to the era of 2026, which is also the last era the structure defines.
    EXPECT_EQ(t.eraIndex, EraOfYear(s, 2026));
    EXPECT_EQ(t.eraIndex, EraCount(s) - 1);
    EXPECT_EQ(t.quick.WeekNumber, WeekBeforeFirst);
    EXPECT_EQ(t.quick.NumSpreads, 0);
    EXPECT_EQ(t.rankings.SeasonLabel, "2026-27");
    EXPECT_EQ(t.sortCategory, SortTotal);
    EXPECT_EQ(t.rankings.StoredAvg, 0.0);
    // Each of the 32 teams starts at the start ratings with no results, and Order lists the teams
    // in number order.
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
