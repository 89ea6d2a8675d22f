/*
 * Tests the binary schedule reader at four levels: the little-endian stream helpers, the date
 * encoding and round flags, ReadScheduleContent on a whole expanded file, and
 * tSchedule70::LoadSchedule on a packed file on disk. tScheduleFixture holds a good season, and
 * Bytes() writes it field by field in file order. Each malformed file is that fixture with one
 * field changed. Packed() and tScheduleFolder turn fixture bytes into compressed files for the
 * load tests. The table-driven failure cases check the expected error number and also check that
 * the outputs handed to the reader keep their earlier contents.
 */
#include "schedule.h"

#include "messagerecorder.h"
#include "qzcontainer.h"
#include "tempfolder.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>

namespace prognova {
namespace {

// A schedule file's fields, written in the file's layout by Bytes().
struct tScheduleFixture {
    std::string Magic = "QZSchedule";
    double Version = 1.0;
    std::string Title = "Test Schedule";
    std::string NamesFile = "Names.qzn";
    std::int32_t ProvisionalTeams = 28;
    std::array<std::string, 6> Titles = {"", "Wild Card", "Division", "Championship", "Final", ""};
    std::string WeekTable;
    std::vector<tGameRec> Games;
    std::int32_t GameCount = -1;  // -1: the number of Games
    // Drops the output's final byte, which lies inside the last game's date.
    bool TruncateLastByte = false;

    // 17 weeks of 14 games among keys 3..30 (a round robin of 28 teams), then
    // two playoff games between the placeholder keys 1 and 2: 30 keys in all.
    tScheduleFixture()
    {
        // Layout is an opening bracket, a two-digit week count, one two-digit game count per week
        // and a closing bracket; 17 weeks make 1 + 2 + 34 + 1 = 38 characters.
        WeekTable = "(17";
        std::vector<std::int32_t> ring(28);
        for (int i = 0; i < 28; ++i)
            ring[static_cast<std::size_t>(i)] = 3 + i;
        // Week w's games are all dated start + 7w days, one week apart.
        const double start = EncodeGameDate(2003, 9, 7, 13 * 60);
        for (int w = 0; w < 17; ++w) {
            WeekTable += "14";
            for (int i = 0; i < 14; ++i)
                Games.push_back(
                    {ring[static_cast<std::size_t>(i)], ring[static_cast<std::size_t>(27 - i)], 0, start + 7.0 * w});
            // Rotates positions 1..27 right by one while ring[0] stays fixed, so each week brings
            // new pairs; 17 weeks give 238 games.
            std::rotate(ring.begin() + 1, ring.begin() + 27, ring.end());
        }
        WeekTable += ")";
        // The playoff games use only keys 1 and 2, carry round flags and are dated after the
        // regular weeks, in the 2004 part of the 2003-04 season.
        Games.push_back({1, 1, RoundFlags[1], EncodeGameDate(2004, 1, 10, 16 * 60 + 30)});
        Games.push_back({1, 2, RoundFlags[4] | GameFlagTimeTBA, EncodeGameDate(2004, 2, 1, 0)});
    }

    // Writes in this order: magic, version, title, a zero and an unused line, names file, team
    // count, another unused line, round titles 1 to 5 (Titles[0] is never written), week table,
    // game count, then each game's two keys, flags and date.
    std::vector<std::uint8_t> Bytes() const
    {
        std::vector<std::uint8_t> b;
        AppendStreamLine(b, Magic);
        AppendStreamDouble(b, Version);
        AppendStreamLine(b, Title);
        AppendStreamInt(b, 0);
        AppendStreamLine(b, "not used");
        AppendStreamLine(b, NamesFile);
        AppendStreamInt(b, ProvisionalTeams);
        AppendStreamLine(b, "not used");
        for (int k = 1; k <= 5; ++k)
            AppendStreamLine(b, Titles[static_cast<std::size_t>(k)]);
        AppendStreamLine(b, WeekTable);
        // The GameCount override lets a case state a count that disagrees with the games actually
        // written.
        AppendStreamInt(b, GameCount != -1 ? GameCount : static_cast<std::int32_t>(Games.size()));
        for (const tGameRec& g : Games) {
            AppendStreamInt(b, g.Team1);
            AppendStreamInt(b, g.Team2);
            AppendStreamInt(b, g.Flags);
            AppendStreamDouble(b, g.Date);
        }
        if (TruncateLastByte)
            b.pop_back();
        return b;
    }
};

// Compresses expanded bytes into a container; a failed compression is recorded as a test failure,
// and the result is returned either way.
std::vector<std::uint8_t> Packed(const std::vector<std::uint8_t>& expanded, TCompressMode mode = TCompressMode::Good)
{
    std::vector<std::uint8_t> packed;
    EXPECT_EQ(QzCompress(expanded, mode, packed), QzOk);
    return packed;
}

// A fresh folder that files are written into, removed with the folder.
class tScheduleFolder : public testing::tTempFolder {
public:
    // Writes the bytes under name in the folder, replacing any file already there, and returns the
    // full path for the loader.
    std::string Write(const std::string& name, const std::vector<std::uint8_t>& bytes) const
    {
        const std::string p = PathOf(name);
        std::ofstream(p, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return p;
    }
};

TEST(ScheduleReaders, ReadTheirTypesAndStopAtTheEnd)
{
    tMemStream s;
    AppendStreamLine(s.Bytes, "abc");
    AppendStreamInt(s.Bytes, -2);
    AppendStreamDouble(s.Bytes, -1.5);
    // Two loose bytes with no line end after them.
    s.Bytes.push_back('x');
    s.Bytes.push_back('y');

    std::string text;
    std::int32_t i = 0;
    double d = 0.0;
    ReadStreamLine(s, text);
    EXPECT_EQ(text, "abc");
    ASSERT_TRUE(ReadStreamInt(s, i));
    EXPECT_EQ(i, -2);
    ASSERT_TRUE(ReadStreamDouble(s, d));
    EXPECT_EQ(d, -1.5);
    // Two bytes left: numbers fail without moving, a line takes what is there.
    EXPECT_FALSE(ReadStreamInt(s, i));
    EXPECT_FALSE(ReadStreamDouble(s, d));
    EXPECT_EQ(s.Remaining(), 2u);
    ReadStreamLine(s, text);
    EXPECT_EQ(text, "xy");
    // A line read at the very end gives an empty string rather than failing.
    ReadStreamLine(s, text);
    EXPECT_EQ(text, "");
    EXPECT_EQ(s.Remaining(), 0u);

    // Little-endian byte order on the wire.
    std::vector<std::uint8_t> b;
    // The lowest byte comes first.
    AppendStreamInt(b, 0x01020304);
    EXPECT_EQ(b, (std::vector<std::uint8_t>{4, 3, 2, 1}));
}

TEST(ScheduleDates, CalendarAndRanges)
{
    // Dates count days from 1899-12-30, with the time of day as a fraction: 1900-01-01 is two days
    // on and 720 minutes is half a day, so 2.5.
    EXPECT_EQ(EncodeGameDate(1899, 12, 30, 0), 0.0);
    EXPECT_EQ(EncodeGameDate(1900, 1, 1, 720), 2.5);
    // MaxGameDate is the first day of year 10000, so only values below it read as year 9999.
    EXPECT_EQ(EncodeGameDate(100, 1, 1, 0), MinGameDate);
    EXPECT_EQ(EncodeGameDate(10000, 1, 1, 0), MaxGameDate);
    // The last minute of a year still belongs to that year.
    EXPECT_EQ(DateYear(EncodeGameDate(2026, 12, 31, 1439)), 2026);
    EXPECT_EQ(DateYear(EncodeGameDate(2027, 1, 1, 0)), 2027);
    EXPECT_EQ(DateYear(MinGameDate), 100);
    EXPECT_EQ(DateYear(MaxGameDate - 0.5), 9999);
    // Day numbers run from 1 on Sunday to 7 on Saturday.
    EXPECT_EQ(DateDayOfWeek(0.0), 7);                                   // Saturday
    EXPECT_EQ(DateDayOfWeek(EncodeGameDate(2026, 9, 10, 20 * 60)), 5);  // Thursday
    EXPECT_EQ(DateDayOfWeek(EncodeGameDate(2027, 2, 14, 0)), 1);        // Sunday
}

TEST(ScheduleFlags, RoundOfAGameAndBareNames)
{
    // GameRound reads only the round bits: no round bits give 0, and the TBA flag never changes
    // the round.
    EXPECT_EQ(GameRound(0), 0);
    EXPECT_EQ(GameRound(GameFlagTimeTBA), 0);
    for (int k = 1; k <= 5; ++k)
        EXPECT_EQ(GameRound(RoundFlags[static_cast<std::size_t>(k)] | GameFlagTimeTBA), k);

    // Blanks are allowed in a bare name.
    for (const char* ok : {"GRXNames.qzn", "a", "names file.qzn"})
        EXPECT_TRUE(IsBareFileName(ok)) << ok;
    // Empty and dot names, any forward or backward slash, a colon and a carriage return each make
    // a name non-bare.
    for (const char* bad : {"", ".", "..", "../x", "a/b", "/etc/passwd", "a\\b", "C:x", "a\rb"})
        EXPECT_FALSE(IsBareFileName(bad)) << bad;
}

TEST(ScheduleContent, GoodFileGivesWeeksTeamsAndSeasonStrings)
{
    const tScheduleFixture f;
    tScheduleContent c;
    const tFileError r = ReadScheduleContent(f.Bytes(), c);
    // Number 0 means success; Detail is printed only when it fails.
    ASSERT_EQ(r.Number, 0) << r.Detail;

    // Entry 0 is the week count and one entry per week follows, so 17 weeks give 18 entries.
    ASSERT_EQ(c.WeekGameCounts.size(), 18u);
    EXPECT_EQ(c.WeekGameCounts[0], 17);
    for (std::size_t w = 1; w <= 17; ++w)
        EXPECT_EQ(c.WeekGameCounts[w], 14);
    EXPECT_EQ(c.Schedule.NumTeams, 28);  // 30 distinct keys
    EXPECT_EQ(c.Schedule.GamesPerWeek, 14);
    // Both values come from the game years: with 2003 and 2004 present, the extension is '.03' and
    // the label '2003-04'.
    EXPECT_EQ(c.ArchiveExt, ".03");
    EXPECT_EQ(c.SeasonLabel, "2003-04");
    EXPECT_EQ(c.Schedule.Title, "Test Schedule");
    EXPECT_EQ(c.Schedule.NamesFile, "Names.qzn");
    EXPECT_EQ(c.Schedule.RoundTitles[4], "Final");
    EXPECT_EQ(c.Schedule.WeekTable, f.WeekTable);
    ASSERT_EQ(c.Schedule.Games.size(), f.Games.size());
    // The flags and date of the last game come through unchanged.
    EXPECT_EQ(c.Schedule.Games.back().Flags, RoundFlags[4] | GameFlagTimeTBA);
    EXPECT_EQ(c.Schedule.Games.back().Date, f.Games.back().Date);

    // One year only; a week table with a blank-padded count.
    tScheduleFixture oneYear;
    for (tGameRec& g : oneYear.Games)
        g.Date = EncodeGameDate(1999, 10, 3, 0);
    // Each field is two characters, so ' 1' reads as one week and ' 9' as nine games; the 240
    // games written exceed the 9 counted, and that is accepted.
    oneYear.WeekTable = "( 1 9)";
    ASSERT_EQ(ReadScheduleContent(oneYear.Bytes(), c).Number, 0);
    EXPECT_EQ(c.ArchiveExt, ".99");
    EXPECT_EQ(c.SeasonLabel, "1999-99");
    EXPECT_EQ(c.WeekGameCounts, (std::vector<std::int32_t>{1, 9}));
}

// One malformed file per row: the change made to a good file and the number.
struct tMalformedCase {
    const char* name;
    std::function<void(tScheduleFixture&)> change;
    // The error number that ReadScheduleContent must return for this row.
    int number;
};

TEST(ScheduleContent, MalformedFilesGiveTheirNumberAndChangeNothing)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // The week-table edits use fixed offsets in the 38-character table: 1..2 is the week count,
    // 3..4 week 1's games and 5..6 week 2's games.
    const std::vector<tMalformedCase> cases = {
        {"magic differs", [](tScheduleFixture& f) { f.Magic = "QZSchedulf"; }, -20},
        {"magic with a blank", [](tScheduleFixture& f) { f.Magic = "QZSchedule "; }, -20},
        {"version 2", [](tScheduleFixture& f) { f.Version = 2.0; }, -4},
        {"version below 1", [](tScheduleFixture& f) { f.Version = 0.99; }, -4},
        {"version NaN", [nan](tScheduleFixture& f) { f.Version = nan; }, -4},
        {"no opening bracket", [](tScheduleFixture& f) { f.WeekTable.erase(0, 1); }, -20},
        {"no closing bracket", [](tScheduleFixture& f) { f.WeekTable.pop_back(); }, -20},
        {"week count not a number", [](tScheduleFixture& f) { f.WeekTable.replace(1, 2, "1x"); }, -5},
        {"game count not a number", [](tScheduleFixture& f) { f.WeekTable.replace(5, 2, "-1"); }, -5},
        {"fields cut short", [](tScheduleFixture& f) { f.WeekTable = "(17)"; }, -5},
        {"no weeks", [](tScheduleFixture& f) { f.WeekTable = "(00)"; }, -5},
        {"52 weeks", [](tScheduleFixture& f) { f.WeekTable = "(52" + std::string(104, '0') + ")"; }, -5},
        {"week above games per week", [](tScheduleFixture& f) { f.WeekTable.replace(3, 2, "15"); }, -5},
        {"weeks count more games than the file",
         [](tScheduleFixture& f) {
             // Cuts the games to 200 and adds one, 201 in all, while the week table still counts
             // 17 × 14 = 238.
             f.Games.resize(200);
             f.Games.push_back({1, 2, 0, 0.0});
         },
         -5},
        {"no games", [](tScheduleFixture& f) { f.GameCount = 0; }, -5},
        {"negative game count", [](tScheduleFixture& f) { f.GameCount = -5; }, -5},
        {"game count beyond the bytes", [](tScheduleFixture& f) { f.GameCount = 0x7fffffff; }, -5},
        {"ends inside the last game", [](tScheduleFixture& f) { f.TruncateLastByte = true; }, -5},
        {"negative team count", [](tScheduleFixture& f) { f.ProvisionalTeams = -1; }, -5},
        {"key above teams + 4", [](tScheduleFixture& f) { f.Games[5].Team2 = 33; }, -5},
        {"negative key", [](tScheduleFixture& f) { f.Games[5].Team1 = -1; }, -5},
        {"NaN date", [nan](tScheduleFixture& f) { f.Games[3].Date = nan; }, -5},
        {"infinite date", [inf](tScheduleFixture& f) { f.Games.back().Date = inf; }, -5},
        {"date past year 9999", [](tScheduleFixture& f) { f.Games.front().Date = MaxGameDate; }, -5},
        {"names file in a folder", [](tScheduleFixture& f) { f.NamesFile = "../Names.qzn"; }, -5},
        {"names file empty", [](tScheduleFixture& f) { f.NamesFile.clear(); }, -5},
        {"title beyond one line", [](tScheduleFixture& f) { f.Title = std::string(81, 'T'); }, -5},
        {"round title beyond one line", [](tScheduleFixture& f) { f.Titles[2] = std::string(81, 'D'); }, -5},
        {"one team",
         [](tScheduleFixture& f) {
             // Only keys 3, 4 and 1 appear, three distinct keys, where the good file's 30 give 28
             // teams; the table is one week of one game.
             f.Games = {{3, 4, 0, 0.0}, {1, 3, 0, 0.0}};
             f.WeekTable = "(0101)";
         },
         -5},
    };
    // Each row starts from a fresh fixture so edits never pile up, and ArchiveExt is preset to
    // show that a failed read doesn't write its output.
    for (const tMalformedCase& mc : cases) {
        tScheduleFixture f;
        mc.change(f);
        tScheduleContent c;
        c.ArchiveExt = "kept";
        const tFileError r = ReadScheduleContent(f.Bytes(), c);
        EXPECT_EQ(r.Number, mc.number) << mc.name;
        EXPECT_EQ(c.ArchiveExt, "kept") << mc.name;
        EXPECT_TRUE(c.Schedule.Games.empty()) << mc.name;
    }
    // Nothing at all, or bytes cut off inside the fixed part.
    tScheduleContent c;
    // Empty input gives the same number as a wrong magic.
    EXPECT_EQ(ReadScheduleContent({}, c).Number, -20);
    std::vector<std::uint8_t> head = tScheduleFixture().Bytes();
    // The magic is 10 characters plus a one-byte line end, 11 bytes, and the version is an 8-byte
    // double.
    head.resize(11 + 8);  // magic and version only
    EXPECT_EQ(ReadScheduleContent(head, c).Number, -5);
    // A cut inside the version gives the version's number, not the one for a cut later in the
    // file.
    head.resize(11 + 3);  // inside the version
    EXPECT_EQ(ReadScheduleContent(head, c).Number, -4);
}

TEST(LoadSchedule, ReadsAPackedFileIntoTheProgramObjects)
{
    tRecordedMessages rec;
    tScheduleFolder folder;
    // Both compression modes must expand to the same schedule; the second pass overwrites the
    // first file.
    for (const TCompressMode mode : {TCompressMode::Good, TCompressMode::Fast}) {
        const std::string path = folder.Write("GRXSchedule.qzs", Packed(tScheduleFixture().Bytes(), mode));
        tSchedule70 schedule;
        std::vector<std::int32_t> counts;
        tQuickRec quick;
        tSaveFlags flags;
        ASSERT_TRUE(schedule.LoadSchedule(path, counts, quick, flags));
        EXPECT_TRUE(rec.errors.empty());
        EXPECT_TRUE(flags.ScheduleLoaded);
        EXPECT_EQ(counts.size(), 18u);
        EXPECT_EQ(quick.ArchiveExt, ".03");
        EXPECT_EQ(quick.SeasonLabel, "2003-04");
        // 238 regular games plus the two playoff games.
        EXPECT_EQ(schedule.Games.size(), 17u * 14u + 2u);
        EXPECT_EQ(schedule.NumTeams, 28);
        EXPECT_EQ(schedule.GamesPerWeek, 14);
    }
}

TEST(LoadSchedule, FailuresReportTheirNumberAndDetailAndChangeNothing)
{
    tScheduleFolder folder;
    tScheduleFixture badVersion;
    badVersion.Version = 2.0;
    tScheduleFixture cut;
    cut.TruncateLastByte = true;
    tScheduleFixture badTable;
    badTable.WeekTable = "(1x)";
    // Arbitrary bytes that are not a packed container.
    std::vector<std::uint8_t> garbage = {'W', 'R', 'Z', 'L', 9, 0, 0, 0, 0xff, 0xff, 1, 2, 3};

    struct tCase {
        const char* name;
        std::string path;
        int number;
        std::string detail;  // before the quoted path
    };
    // The missing case points at a path that was never written; the plain case holds good content
    // left unpacked and fails like the garbage, so only packed files load.
    const std::vector<tCase> cases = {
        {"missing", folder.PathOf("none.qzs"), -6, ""},
        {"not expandable", folder.Write("garbage.qzs", garbage), -20, ""},
        {"not a container", folder.Write("plain.qzs", tScheduleFixture().Bytes()), -20, ""},
        {"version", folder.Write("version.qzs", Packed(badVersion.Bytes())), -4, ""},
        {"cut", folder.Write("cut.qzs", Packed(cut.Bytes())), -5, ""},
        {"week table", folder.Write("table.qzs", Packed(badTable.Bytes())), -5, "'1x' is not a valid integer value"},
    };
    // Every output is preset to a known value to show that a failed load leaves it as it was.
    for (const tCase& tc : cases) {
        tRecordedMessages rec;
        tSchedule70 schedule;
        schedule.Title = "old";
        std::vector<std::int32_t> counts = {1, 2};
        tQuickRec quick;
        quick.SeasonLabel = "old";
        tSaveFlags flags;
        EXPECT_FALSE(schedule.LoadSchedule(tc.path, counts, quick, flags)) << tc.name;
        // Each failure reports exactly one error.
        ASSERT_EQ(rec.ErrorNumbers(), std::vector<int>{tc.number}) << tc.name;
        // The message is the detail, if any, then the path in double quotes with a blank on each
        // side.
        EXPECT_EQ(rec.errors[0].message, ComposeErrorMessage(tc.number, tc.detail + " \"" + tc.path + "\" "))
            << tc.name;
        EXPECT_FALSE(flags.ScheduleLoaded) << tc.name;
        EXPECT_EQ(schedule.Title, "old") << tc.name;
        EXPECT_TRUE(schedule.Games.empty()) << tc.name;
        EXPECT_EQ(counts, (std::vector<std::int32_t>{1, 2})) << tc.name;
        EXPECT_EQ(quick.SeasonLabel, "old") << tc.name;
    }
}

}  // namespace
}  // namespace prognova
