// What the data file reader and writer refuse: wrong versions and tags, malformed
// and truncated files, values out of range, each named by line and field, and a
// refused load that changes nothing.
#include "datafile.h"
#include "datafile_fixture.h"
#include "messagerecorder.h"
#include "ratings.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>
#include <string>
#include <vector>

using namespace prognova;
using namespace prognova::testing;
namespace fs = std::filesystem;

namespace {

// Versions from 4.0 to 5.9 are accepted, and anything else gives -18. Main data must be 5.1 or
// newer and tagged exactly "MD", or it gets -11. An archive accepts "AD" or "MD"; any other tag
// gives -7. A version that is not a number gives -8 on main data.
TEST_F(DataFileTest, VersionAndTagChecks)
{
    const std::string golden = ReadAll(Fixture("golden-main.grx"));
    // The golden file uses CR LF line ends, so each cut skips two bytes.
    const std::string body = golden.substr(golden.find("\r\n") + 2);  // after the version line
    const std::string teams = body.substr(body.find("\r\n") + 2);     // after the tag line
    struct Case {
        const char* version;
        const char* tag;
        tDataKind kind;
        int error;  // 0: loads
    };
    const Case cases[] = {
        {"3.9", "MD", KindMain, -18},    {"6.0", "MD", KindMain, -18},  {"3.9", "AD", KindArchive, -18},
        {"6.0", "AD", KindArchive, -18}, {"5.9", "MD", KindMain, 0},    {"5.1", "MD", KindMain, 0},
        {"5.0", "MD", KindMain, -11},    {"5.1", "AD", KindMain, -11},  {"5.1", "XX", KindArchive, -7},
        {"5.1", "MD ", KindMain, -11},   {"4.0", "AD", KindArchive, 0}, {"5.0", "AD", KindArchive, 0},
        {"5.1", "MD", KindArchive, 0},   {"x", "MD", KindMain, -8},     {"5.95", "MD", KindMain, -18},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.version) + " " + c.tag);
        // Old files end after the forecasts; the extension names the year.
        const bool old = std::string(c.version) < "5.1";
        std::string text = std::string(c.version) + "\r\n" + c.tag + "\r\n" + teams;
        if (old && std::string(c.tag) == "AD")
            text = ReadAll(Fixture("old-archive.txt")).replace(0, 3, c.version);
        // Every case reuses one name, so each write replaces the previous case's file.
        const fs::path path = dir / "WEEK-04.03";
        WriteAll(path, text);
        rec.Clear();
        tLoadTarget t;
        // The load must succeed exactly when the case expects no error.
        EXPECT_EQ(t.Load(path, c.kind, structure), c.error == 0);
        if (c.error == 0) {
            EXPECT_TRUE(rec.errors.empty());
            // The loaded version is the file's version times ten, for example "5.9" gives 59.
            // nearbyint absorbs the rounding error of multiplying a double by ten.
            EXPECT_EQ(t.rankings.Version, std::nearbyint(std::stod(c.version) * 10));
        } else {
            // Exactly one error, with the expected number, is reported.
            EXPECT_EQ(rec.ErrorNumbers(), std::vector<int>{c.error});
            t.ExpectUnchanged();
        }
    }

    // A file that ends after its version line has an empty tag: a wrong tag.
    for (const auto& [kind, error] : {std::pair{KindMain, -11}, std::pair{KindArchive, -7}}) {
        // Main data reports an empty tag with -11 and an archive with -7, the same numbers as a
        // wrong tag.
        SCOPED_TRACE(kind);
        WriteAll(dir / "WEEK-04.03", "5.1\r\n");
        rec.Clear();
        tLoadTarget t;
        EXPECT_FALSE(t.Load(dir / "WEEK-04.03", kind, structure));
        EXPECT_EQ(rec.ErrorNumbers(), std::vector<int>{error});
        t.ExpectUnchanged();
    }
}

TEST_F(DataFileTest, FileEndingAfterATeamLine)
{
    for (tDataKind kind : {KindMain, KindArchive}) {
        rec.Clear();
        tLoadTarget t;
        // The fixture is copied under the main data name for both kinds. Main data reports the
        // truncation as -8 and an archive as -17, with the same text.
        EXPECT_FALSE(t.Load(Copy("cut-after-team.grx", "MAIN-DTA.GRX"), kind, structure));
        ASSERT_EQ(rec.ErrorNumbers(), std::vector<int>{kind == KindMain ? -8 : -17});
        EXPECT_EQ(rec.errors[0].message,
                  ComposeErrorMessage(kind == KindMain ? -8 : -17,
                                      "Line 5, team 2: Unexpected end of file; the team count on line 3 is 3"));
        t.ExpectUnchanged();
    }
}

// Each case edits the golden file; every edit must fail as a read error and
// change nothing.
TEST_F(DataFileTest, MalformedFilesChangeNothing)
{
    // The golden file's lines are 1 version, 2 kind, 3 team count, 4 to 6 team lines, 7 sort
    // category, 8 week average, 9 forecast count, 10 and 11 forecasts, 12 era, 13 week code and 14
    // season label.
    const std::string golden = ReadAll(Fixture("golden-main.grx"));
    // Replaces the first match only. A pattern that is missing fails the check and leaves the text
    // unedited; the golden file would then load and fail the EXPECT_FALSE as well.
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
    // A team line's ten fields are Total, Off, Def, WinPct, PtsFor, PtsAgainst, Wins, Losses, Ties
    // and Order; "  0  3" ends team 2's line.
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
        {"team count below the lines, an order beyond it", edit("MD\r\n3\r\n", "MD\r\n2\r\n"),
         "Line 5, Order of team 2: Invalid team order 3; the team count on line 3 is 2"},
        {"team line cut short", edit("  1  1  2  2\r\n", "  1  1\r\n"),
         "Line 6, team 3: the line holds 8 of its 10 fields; the team count on line 3 is 3"},
        {"forecast count above the lines", edit("\r\n2\r\n  1", "\r\n3\r\n  1"),
         "Line 12, forecast 3: the line holds 1 of its 3 fields; the count on line 9 is 3"},
    };
    // Every case here is main data, so each refusal is read error -8.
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
    // The archive fixture uses LF line ends and the main file uses CR LF, and both are read.
    const std::string main = ReadAll(Fixture("golden-main.grx"));
    const std::string archive = ReadAll(Fixture("archive-lf.03"));
    const auto edit = [](std::string text, const std::string& from, const std::string& to) {
        const std::size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return at == std::string::npos ? text : text.replace(at, from.size(), to);
    };
    // Turns each line end into a lone CR: an LF after a CR is dropped and any other LF becomes a
    // CR, so "a\r\nb\n" becomes "a\rb\r".
    const auto crOnly = [](std::string text) {
        std::string out;
        for (std::size_t i = 0; i < text.size(); ++i)
            if (!(text[i] == '\n' && i > 0 && text[i - 1] == '\r'))
                out += text[i] == '\n' ? '\r' : text[i];
        return out;
    };
    // 21 characters take 42 bytes. The bound counts characters, so label.substr(2), 20 characters
    // in 40 bytes, still loads.
    std::string label;
    for (int i = 0; i < 21; ++i)
        label += "\xc3\xa9";  // "é", two bytes of UTF-8 each
    struct Case {
        const char* what;
        tDataKind kind;
        std::string text;
        int error;
        const char* detail;
    };
    // The error number depends on the kind: a read error is -8 for main data and -17 for an
    // archive, a version out of range is -18, and a wrong kind is -11 for main data and -7 for an
    // archive.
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
        // Main data cases are written under the main data name and archive cases under a week
        // name.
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
    // Team 1 gets PtsFor and PtsAgainst 9999 and 99 wins, losses and ties, each at its upper
    // bound, and keeps order 1.
    std::string widest = edit(main, "  120   95  3  1  0  1", " 9999 9999 99 99 99  1");
    widest = edit(widest, "2003-04", label.substr(2));
    WriteAll(dir / MainDataFileName, widest);
    tLoadTarget t;
    ASSERT_TRUE(t.Load(dir / MainDataFileName, KindMain, structure));
    EXPECT_TRUE(rec.errors.empty());
    EXPECT_EQ(t.rankings.Teams[1].Wins, 99);
    EXPECT_EQ(t.rankings.Teams[1].PtsFor, 9999);
    // The loader stores the label in the rankings, not in the quick record.
    EXPECT_EQ(t.rankings.SeasonLabel, label.substr(2));
}

// A team at the most wins the file holds wins once more: the save is refused
// with the team and the field named, and the file on the disk stays as it
// was; nothing is ever written as a negative number.
TEST_F(DataFileTest, NinetyNineWinsAndAWinIsRefusedNeverWrittenNegative)
{
    tSeason season;
    // This puts Wins at 99 and PtsFor at 9989, each at or near its bound, according to the
    // messages checked below.
    season.rankings.Teams[1].Wins = MaxFileCount;
    season.rankings.Teams[1].PtsFor = MaxFilePoints - 10;
    const fs::path path = dir / MainDataFileName;
    ASSERT_TRUE(season.Write(WriteModeMain, path));
    const std::string before = ReadAll(path);

    tLoadTarget t;
    ASSERT_TRUE(t.Load(path, KindMain, structure));
    t.quick.NumScored = 1;
    // One scored game, between teams 1 and 2 at slots 1 and 2, ends 30 to 10. Team 1 then reaches
    // 100 wins and 9989 + 30 = 10019 points, which breaks both bounds.
    t.quick.ScoreTeams = {0, 1, 2, NoEntry};
    t.quick.Scores = {0, 30, 10, NoEntry};
    ASSERT_TRUE(UpdateRankings(t.rankings, t.quick, t.flags));
    EXPECT_EQ(t.rankings.Teams[1].Wins, 100);
    EXPECT_FALSE(WriteDataFile(WriteModeMain, path.string(), t.rankings, t.quick, t.flags, t.sortCategory, t.eraIndex,
                               season.schedule, structure));
    ASSERT_EQ(rec.ErrorNumbers(), std::vector<int>{-21});
    // Only the start of the message is checked. PtsFor is reported, which shows the writer names
    // it before Wins.
    EXPECT_EQ(rec.errors[0].message.rfind("Number out of range: PtsFor of team 1 is 10019 (0 to 9999)", 0), 0u)
        << rec.errors[0].message;
    // The refused save leaves the file on the disk byte for byte as it was, and does not mark the
    // main data saved.
    EXPECT_EQ(ReadAll(path), before);
    EXPECT_FALSE(t.flags.MainSaved);

    rec.Clear();
    // With PtsFor back in range, only the wins remain to be refused, and this time in the archive
    // writer's message.
    t.rankings.Teams[1].PtsFor = 100;
    EXPECT_FALSE(WriteDataFile(WriteModeArchive, (dir / "WEEK-05.03").string(), t.rankings, t.quick, t.flags,
                               t.sortCategory, t.eraIndex, season.schedule, structure));
    ASSERT_EQ(rec.ErrorNumbers(), std::vector<int>{-22});
    EXPECT_EQ(rec.errors[0].message,
              ComposeErrorMessage(-22, "Number out of range: Wins of team 1 is 100 (0 to 99) \"" +
                                           (dir / "WEEK-05.03").string() + "\""));
    // A refused archive save creates no file.
    EXPECT_FALSE(fs::exists(dir / "WEEK-05.03"));
}

// The writer keeps the reader's bounds, from the same table: a value at either
// bound is written and reads back as it was; one just beyond it is refused
// with the value named, and the file on the disk stays as it was.
TEST_F(DataFileTest, TheWriterKeepsTheReadersBounds)
{
    // One table gives the bounds that each case writes up to.
    const tDataFileBounds& b = DataFileBounds;
    // Infinity is only a direction for nextafter: it steps outward from a bound to the adjacent
    // double.
    const double nextUp = std::numeric_limits<double>::infinity();
    struct Case {
        const char* what;  // as the writer names the value
        tWriteMode mode;
        tBounds bounds;
        bool real;  // beyond means the next double, else the next whole number
        std::function<void(tSeason&, double)> set;
        std::function<double(const tLoadTarget&)> get;
    };
    // Every team field under test is team 2's, at slot 2.
    const auto team = [](tSeason& s) -> tTeamsRec& { return s.rankings.Teams[2]; };
    const auto read = [](const tLoadTarget& t) -> const tTeamsRec& { return t.rankings.Teams[2]; };
    // The week average is set through WeekAvg but read back from StoredAvg, the field the loader
    // fills.
    const Case cases[] = {
        {"Total of team 2", WriteModeMain, b.Rating, true, [&](tSeason& s, double v) { team(s).Total = v; },
         [&](const tLoadTarget& t) { return read(t).Total; }},
        {"Def of team 2", WriteModeMain, b.Rating, true, [&](tSeason& s, double v) { team(s).Def = v; },
         [&](const tLoadTarget& t) { return read(t).Def; }},
        {"WinPct of team 2", WriteModeMain, b.WinPct, true, [&](tSeason& s, double v) { team(s).WinPct = v; },
         [&](const tLoadTarget& t) { return read(t).WinPct; }},
        {"PtsAgainst of team 2", WriteModeMain, b.Points, false,
         [&](tSeason& s, double v) { team(s).PtsAgainst = static_cast<std::int16_t>(v); },
         [&](const tLoadTarget& t) { return read(t).PtsAgainst; }},
        {"Ties of team 2", WriteModeMain, b.Results, false,
         [&](tSeason& s, double v) { team(s).Ties = static_cast<std::int16_t>(v); },
         [&](const tLoadTarget& t) { return read(t).Ties; }},
        {"sort category", WriteModeMain, b.SortCategory, false,
         [](tSeason& s, double v) { s.sortCategory = static_cast<SortKey>(v); },
         [](const tLoadTarget& t) { return t.sortCategory; }},
        {"week average", WriteModeMain, b.WeekAverage, true, [](tSeason& s, double v) { s.rankings.WeekAvg = v; },
         [](const tLoadTarget& t) { return t.rankings.StoredAvg; }},
        {"spread of forecast 1", WriteModeMain, b.Spread, true, [](tSeason& s, double v) { s.quick.Spreads[1] = v; },
         [](const tLoadTarget& t) { return t.quick.Spreads[1]; }},
        {"Team2 of forecast 2", WriteModeMain, TeamNumbers(3), false,
         [](tSeason& s, double v) { s.quick.SpreadTeams[4] = static_cast<std::int32_t>(v); },
         [](const tLoadTarget& t) { return t.quick.SpreadTeams[4]; }},
        {"week code", WriteModeMain, b.WeekCode, false,
         [](tSeason& s, double v) { s.quick.WeekNumber = static_cast<std::int32_t>(v); },
         [](const tLoadTarget& t) { return t.quick.WeekNumber; }},
        {"Score2 of archived score 1", WriteModeArchive, b.Score, false,
         [](tSeason& s, double v) { s.quick.Scores[2] = static_cast<std::int32_t>(v); },
         [](const tLoadTarget& t) { return t.rankings.ArchiveScores[0].Score2; }},
        {"Team1 of archived score 1", WriteModeArchive, TeamNumbers(3), false,
         [](tSeason& s, double v) { s.quick.ScoreTeams[1] = static_cast<std::int32_t>(v); },
         [](const tLoadTarget& t) { return t.rankings.ArchiveScores[0].Team1; }},
    };
    for (const Case& c : cases) {
        const bool archive = c.mode == WriteModeArchive;
        const fs::path path = dir / (archive ? "WEEK-04.03" : MainDataFileName);
        // The scored game, team 3 against team 1 at 21 to 20, gives the archive a score whose
        // fields can be pushed to their bounds.
        const auto fresh = [] {
            tSeason s;
            s.quick.ScoreTeams = {0, 3, 1};
            s.quick.Scores = {0, 21, 20};
            return s;
        };
        // Each bound is written, loaded back and compared with exact equality, so the written text
        // must round-trip the double exactly.
        for (const double bound : {c.bounds.Low, c.bounds.High}) {
            SCOPED_TRACE(std::string(c.what) + " at " + std::to_string(bound));
            rec.Clear();
            tSeason season = fresh();
            c.set(season, bound);
            ASSERT_TRUE(season.Write(c.mode, path));
            tLoadTarget t;
            ASSERT_TRUE(t.Load(path, archive ? KindArchive : KindMain, structure));
            EXPECT_EQ(c.get(t), bound);
        }
        // Holds the file written at the upper bound; every refusal below must leave it untouched.
        const std::string before = ReadAll(path);
        // For example, the bounds of Ties are pushed to the next whole numbers outward, while
        // those of WinPct are pushed only to the adjacent doubles.
        for (const double beyond : {c.real ? std::nextafter(c.bounds.Low, -nextUp) : c.bounds.Low - 1,
                                    c.real ? std::nextafter(c.bounds.High, nextUp) : c.bounds.High + 1}) {
            SCOPED_TRACE(std::string(c.what) + " at " + std::to_string(beyond));
            rec.Clear();
            tSeason season = fresh();
            c.set(season, beyond);
            EXPECT_FALSE(season.Write(c.mode, path));
            ASSERT_EQ(rec.ErrorNumbers(), std::vector<int>{archive ? -22 : -21});
            EXPECT_EQ(rec.errors[0].message.rfind(std::string("Number out of range: ") + c.what + " is ", 0), 0u)
                << rec.errors[0].message;
            EXPECT_EQ(ReadAll(path), before);
        }
    }

    // The era is one of the league's with the season's team count, and the
    // season label one line of at most its bound.
    const std::string label20(MaxSeasonLabelLength, 'x');
    // Era 0 is the 1990s era of 3 teams and is accepted, era 2 has 12 teams, and eras 3 and -1 do
    // not exist.
    const struct {
        std::int32_t era;
        std::string label;
        const char* refusal;  // nullptr: written
    } seasonFields[] = {
        {0, label20, nullptr},
        {2, "2003-04", "Invalid era: era 2 is no era of 3 teams"},
        {3, "2003-04", "Invalid era: era 3 is no era of 3 teams"},
        {-1, "2003-04", "Invalid era: era -1 is no era of 3 teams"},
        {1, label20 + "x", "Invalid season label: 21 characters, more than 20"},
        {1, "2003\r\n04", "Invalid season label: it holds a line end"},
        {1, "2003-04\n", "Invalid season label: it holds a line end"},
    };
    const fs::path path = dir / MainDataFileName;
    for (const auto& c : seasonFields) {
        SCOPED_TRACE(c.label + " " + std::to_string(c.era));
        rec.Clear();
        tSeason season;
        season.eraIndex = c.era;
        season.quick.SeasonLabel = c.label;
        // The path holds the file from the previous write, and any refused case must leave it as
        // it was.
        const std::string before = ReadAll(path);
        EXPECT_EQ(season.Write(WriteModeMain, path), c.refusal == nullptr);
        if (c.refusal == nullptr) {
            tLoadTarget t;
            ASSERT_TRUE(t.Load(path, KindMain, structure));
            EXPECT_EQ(t.rankings.SeasonLabel, c.label);
            EXPECT_EQ(t.eraIndex, c.era);
            continue;
        }
        ASSERT_EQ(rec.ErrorNumbers(), std::vector<int>{-21});
        EXPECT_EQ(rec.errors[0].message,
                  ComposeErrorMessage(-21, std::string(c.refusal) + " \"" + path.string() + "\""));
        EXPECT_EQ(ReadAll(path), before);
    }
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
    // The lengths run from the bound up to 5 MiB; the two-second limit checks that an overlong
    // label is refused without long work.
    for (const Case c : {Case{MaxSeasonLabelLength, true}, Case{MaxSeasonLabelLength + 1, false},
                         Case{10 * 1024, false}, Case{5 * 1024 * 1024, false}}) {
        SCOPED_TRACE(c.length);
        rec.Clear();
        for (tDataKind kind : {KindMain, KindArchive}) {
            // The same file, with version 5.1 and kind MD, is loaded as both kinds, because an
            // archive load also accepts MD.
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
            // The recorder is cleared once per length, not once per kind, so the archive pass
            // checks the last error rather than the whole list.
            ASSERT_EQ(rec.ErrorNumbers().back(), kind == KindMain ? -8 : -17);
            EXPECT_EQ(rec.errors.back().message,
                      ComposeErrorMessage(kind == KindMain ? -8 : -17,
                                          "Line 14, season label: " + std::to_string(c.length) +
                                              " characters, more than " + std::to_string(MaxSeasonLabelLength)));
            t.ExpectUnchanged();
        }
    }
}

TEST_F(DataFileTest, ArchivedTeamsOutOfRange)
{
    std::string text = ReadAll(Fixture("archive-lf.03"));
    // Replaces team 3 with team 9 in the first archived score, which is beyond the 3 teams.
    text.replace(text.find("  3  21"), 7, "  9  21");
    WriteAll(dir / "WEEK-03.03", text);
    tLoadTarget t;
    EXPECT_FALSE(t.Load(dir / "WEEK-03.03", KindArchive, structure));
    ASSERT_EQ(rec.ErrorNumbers(), std::vector<int>{-17});
    EXPECT_EQ(rec.errors[0].message,
              ComposeErrorMessage(-17, "Line 10, Team1 of archived score 1: Invalid team number 9"));
    t.ExpectUnchanged();
}

// A value the writer cannot write is named in the failure, and so is the file.
TEST_F(DataFileTest, WriterNamesTheValueItCannotWrite)
{
    const fs::path path = dir / MainDataFileName;
    tSeason season;
    // An infinite Off is refused by the main data writer with -21.
    season.rankings.Teams[2].Off = std::numeric_limits<double>::infinity();
    EXPECT_FALSE(season.Write(WriteModeMain, path));
    season.rankings.Teams[2].Off = 97.0;
    season.quick.Spreads[2] = std::nan("");
    EXPECT_FALSE(season.Write(WriteModeArchive, dir / "WEEK-04.03"));
    // The recorder is not cleared between the two writes, so both errors appear in order.
    ASSERT_EQ(rec.ErrorNumbers(), (std::vector<int>{-21, -22}));
    EXPECT_EQ(rec.errors[0].message,
              ComposeErrorMessage(-21, "Invalid number: Off of team 2 \"" + path.string() + "\""));
    EXPECT_EQ(rec.errors[1].message, ComposeErrorMessage(-22, "Invalid number: spread of forecast 2 \"" +
                                                                  (dir / "WEEK-04.03").string() + "\""));
    // The refused main data save did not create the file.
    EXPECT_FALSE(fs::exists(path));
}

TEST_F(DataFileTest, MissingFileCannotBeOpened)
{
    for (tDataKind kind : {KindMain, KindArchive}) {
        rec.Clear();
        tLoadTarget t;
        EXPECT_FALSE(t.Load(dir / "absent.grx", kind, structure));
        // Main data reports a missing file as -9 and an archive as -16; the message carries the
        // system's "No such file" text.
        EXPECT_EQ(rec.ErrorNumbers(), std::vector<int>{kind == KindMain ? -9 : -16});
        EXPECT_NE(rec.errors[0].message.find("No such file"), std::string::npos);
        t.ExpectUnchanged();
    }
}

}  // namespace
