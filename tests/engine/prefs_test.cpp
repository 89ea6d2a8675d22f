/*
 * Tests reading and writing the preferences file: ReadPrefs and ReadPrefsFromIni fill a tPrefsRec,
 * the schedule print layouts and the name style from ini text, taking defaults or per-key
 * fallbacks for missing or unreadable values, and WritePrefs writes them back into the same file,
 * replacing keys in place and keeping lines it does not own. Margins are written as millimetre
 * text and held in inches or millimetres per layout. The cases cover defaults, margin parsing and
 * formatting, hand-edited files, locales, line ends, binary files, the size limit and failed
 * writes, after which the old file must be exactly as it was.
 */
#include "prefs.h"

#include "winlayout.h"

#include "filebytes.h"
#include "filesizelimit.h"
#include "localescope.h"
#include "messagerecorder.h"
#include "tempfolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <locale>
#include <random>
#include <sstream>
#include <string>
#include <vector>

using namespace prognova;

namespace {

namespace fs = std::filesystem;
using prognova::testing::ReadAll;
using prognova::testing::tLocaleScope;

class PrefsOnDisk : public ::testing::Test {
protected:
    // Each test gets its own folder; path_ names the preferences file in it, which no test finds
    // already there.
    void SetUp() override
    {
        dir_ = folder_.Path();
        path_ = (dir_ / "Pigskan.cfg").string();
    }
    void CopyFixture(const std::string& name)
    {
        // The fixture replaces whatever file is already at path_.
        fs::copy_file(fs::path(PROGNOVA_FIXTURES) / "prefs" / name, path_, fs::copy_options::overwrite_existing);
    }
    // The file's lines without their CR LF.
    std::vector<std::string> FileLines() const
    {
        std::vector<std::string> lines;
        // std::getline splits on LF only, so a CR before it is removed below; a file with CR-only
        // line ends would come back as one line.
        std::istringstream in(ReadAll(path_));
        for (std::string line; std::getline(in, line);) {
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            lines.push_back(line);
        }
        return lines;
    }
    // What a start reads from the file, as the program holds it.
    struct tStart {
        tPrefsRec prefs;
        tSchedPrintLayouts sched;
        // The value a read starts from; ReadPrefs may set it from the file.
        tNameStyle nameStyle = CityNameList;
    };
    // The caller's prefs let a test preset fields and see which ones the read keeps; margins are
    // read in millimetres.
    tStart Start(tPrefsRec prefs = {}) const
    {
        tStart start;
        start.prefs = std::move(prefs);
        ReadPrefs(path_, false, start.prefs, start.sched, start.nameStyle);
        return start;
    }
    int CountLines(const std::string& line) const
    {
        // Only whole lines equal to the text count, so "TeamTitle=" matches an empty title and not
        // a filled one.
        int n = 0;
        for (const std::string& l : FileLines())
            n += l == line ? 1 : 0;
        return n;
    }

    prognova::testing::tTempFolder folder_;
    fs::path dir_;
    std::string path_;
};

// Decimal comma and digit grouping, as a German locale formats numbers.
class tCommaNumpunct : public std::numpunct<char> {
protected:
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // Groups of three digits with a dot: a writer that followed this locale would put "123.456,5"
    // for 123456.5.
    std::string do_grouping() const override { return "\3"; }
};

// A record unlike the defaults in every field that is written.
void MakeSample(bool inches, tPrefsRec& prefs, tSchedPrintLayouts& sched)
{
    // Reading an empty ini gives the defaults, which the lines below then change.
    tIniFile empty("unused");
    tNameStyle nameStyle{};
    ReadPrefsFromIni(empty, inches, prefs, sched, nameStyle);
    prefs.Toolbar = false;
    prefs.Welcome = false;
    prefs.CityNames = false;
    prefs.GridVertLines = false;
    prefs.TileVert = true;
    prefs.FontName = "Times New Roman";
    prefs.FontSize = 11;
    prefs.FontStyle = FontBold | FontItalic;
    // A negative colour near the 32-bit minimum must survive the text round trip.
    prefs.FontColor = -2147483640;
    prefs.ReportSettings.SpreadsPlain = true;
    prefs.ReportSettings.Team = false;
    // The margin texts rotate by kind, so each side of each kind gets a different value, "0" among
    // them.
    const char* const margins[] = {"12.5", "0", "33.3", "7.25"};
    for (int kind = 1; kind <= NumReportKinds; ++kind) {
        tReportLayoutRec& layout = prefs.ReportSettings.Layouts[kind];
        layout.FontName = "Courier";
        layout.FontSize = 8 + kind;
        layout.FontStyle = FontUnderline | FontStrikeOut;
        layout.FontColor = 0xFF00 + kind;
        layout.Orientation = static_cast<std::uint8_t>(kind % 2);
        // Margins are set through ReadMargin so the held value is in the unit the round trip reads
        // back: "12.5" becomes 12.5 / 25.4 when inches is true.
        layout.TMargin = ReadMargin(margins[kind % 4], 0, inches);
        layout.BMargin = ReadMargin(margins[(kind + 1) % 4], 0, inches);
        layout.LMargin = ReadMargin(margins[(kind + 2) % 4], 0, inches);
        layout.RMargin = ReadMargin(margins[(kind + 3) % 4], 0, inches);
        // Only kinds 1 to 3 have rule keys in the file, so a changed rule on any later kind would
        // not come back.
        if (kind <= 3) {
            layout.VertLines = !layout.VertLines;
            layout.RowHighlight = !layout.RowHighlight;
        }
        layout.Frame = !layout.Frame;
        layout.DateTitle = false;
        // The trailing blanks are part of the title and must survive the write.
        layout.Title = "Jo's picks  ";
        // Kinds 5 and 7 are the only ones with an Initials key.
        if (kind == 5 || kind == 7)
            layout.Initials = "J";
    }
    // The schedule layouts are indexed -2 to 0.
    for (int element = -2; element <= 0; ++element) {
        sched[element].FontSize = 20 + element;
        sched[element].Orientation = 1;
        sched[element].LMargin = ReadMargin("3.175", 0, inches);
    }
}

// Writes the sample and reads it back in the same unit; whole records are compared, and the name
// style comes back as NicknameList because the sample clears CityNames.
void ExpectRoundTrip(const std::string& path, bool inches)
{
    tPrefsRec prefs;
    tSchedPrintLayouts sched;
    MakeSample(inches, prefs, sched);
    // Catches any error the read would show, so a quiet round trip can be checked.
    tRecordedMessages messages;
    ASSERT_TRUE(WritePrefs(path, prefs, sched));

    tPrefsRec back;
    tSchedPrintLayouts backSched;
    tNameStyle nameStyle{};
    ReadPrefs(path, inches, back, backSched, nameStyle);
    EXPECT_TRUE(messages.errors.empty());
    EXPECT_TRUE(back == prefs);
    EXPECT_TRUE(backSched == sched);
    EXPECT_EQ(nameStyle, NicknameList);
}

}  // namespace

TEST(Prefs, MissingFileGivesTheDefaultOfEveryField)
{
    // Every default is checked in both units; an inches read holds each margin as its millimetre
    // value divided by 25.4.
    for (const bool inches : {false, true}) {
        SCOPED_TRACE(inches ? "inches" : "millimetres");
        const tIniFile empty("unused");
        tPrefsRec p;
        tSchedPrintLayouts sched;
        tNameStyle nameStyle{};
        ReadPrefsFromIni(empty, inches, p, sched, nameStyle);
        const double unit = inches ? 25.4 : 1.0;

        const struct {
            const char* name;
            bool value;
            bool expected;
        } flags[] = {
            {"Flyby", p.Flyby, true},
            {"Toolbar", p.Toolbar, true},
            {"StatusLine", p.StatusLine, true},
            {"Welcome", p.Welcome, true},
            {"TeamToolbar", p.TeamToolbar, true},
            {"CatToolbar", p.CatToolbar, true},
            {"SchedToolbar", p.SchedToolbar, true},
            {"CityNames", p.CityNames, true},
            {"GridVertLines", p.GridVertLines, true},
            {"GridHorzLines", p.GridHorzLines, true},
            {"GridHighlight", p.GridHighlight, true},
            {"TileVert", p.TileVert, false},
            {"Print Team", p.ReportSettings.Team, true},
            {"Print Div", p.ReportSettings.Div, true},
            {"Print Cat", p.ReportSettings.Cat, true},
            {"Print SpreadsPlain", p.ReportSettings.SpreadsPlain, false},
            {"Print SpreadsGrid", p.ReportSettings.SpreadsGrid, true},
            {"Print ArchiveSpreadsGrid", p.ReportSettings.ArchiveSpreadsGrid, true},
            {"Print ArchiveSpreadsPlain", p.ReportSettings.ArchiveSpreadsPlain, false},
            {"Print ArchiveScores", p.ReportSettings.ArchiveScores, true},
        };
        for (const auto& f : flags)
            EXPECT_EQ(f.value, f.expected) << f.name;
        EXPECT_EQ(nameStyle, CityNameList);
        EXPECT_EQ(p.FontName, "Arial");
        EXPECT_EQ(p.FontSize, 10);
        EXPECT_EQ(p.FontStyle, 0);
        EXPECT_EQ(p.FontColor, 0);

        // Per report kind: font size, orientation, the four margins in millimetres, the rule and
        // frame flags, and the initials.
        const struct {
            int kind;
            std::int32_t fontSize;
            int orientation;
            double t, b, l, r;
            bool vertLines, rowHighlight, frame;
            const char* initials;
        } kinds[] = {
            {1, 14, 0, 25.4, 25.4, 19.05, 12.7, true, false, true, ""},
            {2, 12, 0, 12.7, 6.35, 25.4, 25.4, true, true, true, ""},
            {3, 9, 1, 25.4, 25.4, 10.16, 6.35, false, false, true, ""},
            {4, 14, 0, 25.4, 25.4, 19.05, 19.05, false, false, false, ""},
            {5, 14, 0, 25.4, 25.4, 19.05, 19.05, false, false, true, "YOU"},
            {6, 14, 0, 25.4, 25.4, 19.05, 19.05, false, false, false, ""},
            {7, 14, 0, 25.4, 25.4, 19.05, 19.05, false, false, true, "YOU"},
            {8, 14, 0, 25.4, 25.4, 25.4, 25.4, false, false, true, ""},
        };
        // Every kind shares the font name, style, colour, date title and the "Your Name" title;
        // only the columns of the table differ.
        for (const auto& k : kinds) {
            SCOPED_TRACE(ReportKindNames[k.kind]);
            const tReportLayoutRec& layout = p.ReportSettings.Layouts[k.kind];
            EXPECT_EQ(layout.FontName, "Arial");
            EXPECT_EQ(layout.FontSize, k.fontSize);
            EXPECT_EQ(layout.FontStyle, 0);
            EXPECT_EQ(layout.FontColor, 0);
            EXPECT_EQ(layout.Orientation, k.orientation);
            EXPECT_DOUBLE_EQ(layout.TMargin, k.t / unit);
            EXPECT_DOUBLE_EQ(layout.BMargin, k.b / unit);
            EXPECT_DOUBLE_EQ(layout.LMargin, k.l / unit);
            EXPECT_DOUBLE_EQ(layout.RMargin, k.r / unit);
            EXPECT_EQ(layout.Inches, inches);
            EXPECT_EQ(layout.VertLines, k.vertLines);
            EXPECT_EQ(layout.RowHighlight, k.rowHighlight);
            EXPECT_EQ(layout.Frame, k.frame);
            EXPECT_TRUE(layout.DateTitle);
            EXPECT_EQ(layout.Title, "Your Name");
            EXPECT_EQ(layout.Initials, k.initials);
        }

        // Schedule layouts 0, -1 and -2 differ in font size and margins only.
        const struct {
            int element;
            std::int32_t fontSize;
            double t, b, l, r;
        } scheds[] = {
            {0, 12, 19.05, 19.05, 25.4, 25.4},
            {-1, 9, 19.05, 19.05, 19.05, 19.05},
            {-2, 7, 12.7, 6.35, 8.89, 6.35},
        };
        for (const auto& s : scheds) {
            SCOPED_TRACE(s.element);
            const tPrintLayoutRec& layout = sched[s.element];
            EXPECT_EQ(layout.FontName, "Arial");
            EXPECT_EQ(layout.FontSize, s.fontSize);
            EXPECT_EQ(layout.FontStyle, 0);
            EXPECT_EQ(layout.FontColor, 0);
            EXPECT_EQ(layout.Orientation, 0);
            EXPECT_DOUBLE_EQ(layout.TMargin, s.t / unit);
            EXPECT_DOUBLE_EQ(layout.BMargin, s.b / unit);
            EXPECT_DOUBLE_EQ(layout.LMargin, s.l / unit);
            EXPECT_DOUBLE_EQ(layout.RMargin, s.r / unit);
            EXPECT_EQ(layout.Inches, inches);
        }
    }
}

// ReadMargin takes millimetre text and returns it in the layout's unit; blanks around the number
// are accepted, and text that is unreadable, negative, not finite or above 1000 gives the
// fallback, itself converted: 99 becomes 99 / 25.4 in inches.
TEST(Prefs, ReadMarginTable)
{
    const struct {
        const char* text;
        double expected;  // millimetres; the fallback is 99
    } cases[] = {
        {"25.4", 25.4},
        {"19.05", 19.05},
        {"0", 0.0},
        {"-0", 0.0},
        {"1e1", 10.0},
        {"2.5E-1", 0.25},
        {" 7.5 ", 7.5},
        {"+3", 3.0},
        {".5", 0.5},
        {"1000", 1000.0},
        // unreadable, negative, not finite, out of range: the fallback
        {"abc", 99},
        {"-3", 99},
        {"-0.01", 99},
        {"nan", 99},
        {"NaN", 99},
        {"inf", 99},
        {"-inf", 99},
        {"infinity", 99},
        {"1e400", 99},
        {"", 99},
        {"25,4", 99},
        {"2.5mm", 99},
        {"0x10", 99},
        {"+-3", 99},
        {"++3", 99},
        {"+", 99},
        {"1000.5", 99},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ReadMargin(c.text, 99.0, false), c.expected) << '"' << c.text << '"';
        EXPECT_DOUBLE_EQ(ReadMargin(c.text, 99.0, true), c.expected / 25.4) << '"' << c.text << '"';
    }
    // "-0" is read as positive zero, so it is written back as "0".
    EXPECT_FALSE(std::signbit(ReadMargin("-0", 99.0, false)));
}

// Every key is "x", and each margin must come back as the fallback of its own key.
TEST(Prefs, UnreadableMarginTakesItsKeysFallback)
{
    // Every margin key holds text that does not parse; each takes the
    // fallback of its own key, not its default text.
    const struct {
        const char* prefix;
        double t, b, l, r;
    } cases[] = {
        {"Team", 25.4, 25.4, 25.4, 25.4},
        {"Div", 12.7, 12.7, 25.4, 25.4},
        {"Cat", 25.4, 25.4, 12.7, 12.7},
        {"SpreadsPlain", 25.4, 25.4, 12.7, 12.7},
        {"SpreadsGrid", 25.4, 25.4, 12.7, 12.7},
        {"ArchiveSpreadsPlain", 25.4, 25.4, 25.4, 25.4},
        {"ArchiveSpreadsGrid", 25.4, 25.4, 25.4, 25.4},
        {"ArchiveScores", 25.4, 25.4, 25.4, 25.4},
        {"Sched1Col", 25.4, 25.4, 25.4, 25.4},
        {"Sched2Col", 25.4, 20.32, 25.4, 19.05},
        {"Sched3Col", 19.05, 15.24, 19.05, 17.78},
    };
    // Eleven prefixes with four margin keys each make 44 unreadable lines under [Print].
    std::string text = "[Print]\n";
    for (const auto& c : cases) {
        for (const char* suffix : {"TMargin", "BMargin", "LMargin", "RMargin"})
            text += std::string(c.prefix) + suffix + "=x\n";
    }
    tIniFile ini("unused");
    ini.SetText(text);
    tPrefsRec p;
    tSchedPrintLayouts sched;
    tNameStyle nameStyle{};
    ReadPrefsFromIni(ini, false, p, sched, nameStyle);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.prefix);
        // Report kinds 1 to 8, then the schedule elements 0, -1, -2.
        const int kind = static_cast<int>(i) + 1;
        const auto margins = [](const auto& layout) {
            return std::array<double, 4>{layout.TMargin, layout.BMargin, layout.LMargin, layout.RMargin};
        };
        const std::array<double, 4> read = kind <= NumReportKinds ? margins(p.ReportSettings.Layouts[kind])
                                                                  : margins(sched[NumReportKinds + 1 - kind]);
        EXPECT_EQ(read, (std::array<double, 4>{c.t, c.b, c.l, c.r}));
    }
}

// WriteMargin writes millimetres whatever the held unit: 0.75 inch times 25.4 gives "19.05"; -0 is
// written as "0", trailing zeros are dropped and 1/3 keeps 15 significant digits.
TEST(Prefs, WriteMarginTable)
{
    const struct {
        double margin;
        bool inches;
        const char* text;
    } cases[] = {
        {25.4, false, "25.4"},
        {19.05, false, "19.05"},
        {6.35, false, "6.35"},
        {0.0, false, "0"},
        {-0.0, false, "0"},
        {1.0, true, "25.4"},
        {0.75, true, "19.05"},
        {10.16 / 25.4, true, "10.16"},
        {6.35 / 25.4, true, "6.35"},
        {1.0 / 3.0, false, "0.333333333333333"},
        {123456.5, false, "123456.5"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WriteMargin(c.margin, c.inches), c.text) << c.margin;
}

TEST_F(PrefsOnDisk, MissingFileIsWrittenWithEveryKeyOnce)
{
    tRecordedMessages messages;
    tPrefsRec prefs;
    tSchedPrintLayouts sched;
    tNameStyle nameStyle{};
    // The file does not exist yet, so the read gives the defaults and shows nothing.
    ReadPrefs(path_, false, prefs, sched, nameStyle);
    ASSERT_TRUE(WritePrefs(path_, prefs, sched));
    EXPECT_TRUE(messages.errors.empty());
    EXPECT_TRUE(messages.plains.empty());

    // 158 lines in all: 3 + 4 + 12 + 8 + 96 + 6 + 2 + 27.
    const std::vector<std::string> lines = FileLines();
    // 4 General, 12 View, 8 flags, 8 kinds of 12 keys plus 2 x 3 rule keys
    // and 2 initials, 3 schedule layouts of 9; 3 section lines.
    EXPECT_EQ(lines.size(), 3u + 4 + 12 + 8 + 8 * 12 + 6 + 2 + 27);
    EXPECT_EQ(lines[0], "[General]");
    EXPECT_EQ(lines[1], "FlyBy=1");
    EXPECT_EQ(CountLines("[View]"), 1);
    EXPECT_EQ(CountLines("[Print]"), 1);
    for (const char* line : {"TeamLMargin=19.05", "CatOrientation=1", "SpreadsGridInitials=YOU",
                             "Sched3ColBMargin=6.35", "DivRowHighlight=1", "TileVert=0", "FontName=Arial"})
        EXPECT_EQ(CountLines(line), 1) << line;
    // Kinds after the third write no rule keys, and the Team kind writes no initials.
    EXPECT_EQ(CountLines("SpreadsPlainVertLines=0"), 0);
    EXPECT_EQ(CountLines("TeamInitials=YOU"), 0);

    // Writing again changes nothing.
    const std::string first = ReadAll(path_);
    // The second write finds every key in its place and must leave the bytes unchanged.
    ASSERT_TRUE(WritePrefs(path_, prefs, sched));
    EXPECT_EQ(ReadAll(path_), first);
}

TEST_F(PrefsOnDisk, HandEditedFileReadsByThePartsRulesAndKeepsItsOtherLines)
{
    CopyFixture("handedited.cfg");
    tRecordedMessages messages;
    tPrefsRec p;
    tSchedPrintLayouts sched;
    tNameStyle nameStyle = CityNameList;
    // Section and key names in the fixture match whatever their case.
    ReadPrefs(path_, false, p, sched, nameStyle);
    EXPECT_TRUE(messages.errors.empty());

    EXPECT_FALSE(p.Flyby);  // "flyby" in "[general]"
    EXPECT_FALSE(p.Toolbar);
    EXPECT_TRUE(p.StatusLine);
    EXPECT_FALSE(p.CityNames);
    EXPECT_EQ(nameStyle, NicknameList);
    EXPECT_EQ(p.FontName, "Arial");  // empty value
    EXPECT_EQ(p.FontSize, 10);       // beyond what a font dialog offers
    // Out-of-range style bits are kept as read; FontStyle is not masked to the known flags.
    EXPECT_EQ(p.FontColor, 0xFF);
    EXPECT_EQ(p.FontStyle, 0xFF);
    EXPECT_TRUE(p.ReportSettings.SpreadsPlain);

    const tReportLayoutRec& team = p.ReportSettings.Layouts[1];
    EXPECT_EQ(team.Title, "");
    EXPECT_EQ(team.FontName, "Arial");
    EXPECT_EQ(team.LMargin, 25.4);  // "abc": the fallback, not the default 19.05
    EXPECT_EQ(team.RMargin, 25.4);  // -3
    EXPECT_EQ(team.TMargin, 25.4);  // 1e400
    EXPECT_EQ(team.BMargin, 25.4);  // nan
    EXPECT_EQ(team.Orientation, 1);
    EXPECT_EQ(team.FontStyle, FontBold);
    EXPECT_EQ(p.ReportSettings.Layouts[2].TMargin, 10.5);
    EXPECT_EQ(p.ReportSettings.Layouts[3].LMargin, 12.7);  // inf
    EXPECT_FALSE(p.ReportSettings.Layouts[4].VertLines);
    EXPECT_FALSE(p.ReportSettings.Layouts[4].RowHighlight);
    EXPECT_EQ(p.ReportSettings.Layouts[5].Initials, "AB");
    EXPECT_EQ(p.ReportSettings.Layouts[8].Title, "Scores  ");

    // The hand-edited file is written back, and its order and foreign lines must survive.
    ASSERT_TRUE(WritePrefs(path_, p, sched));
    const std::vector<std::string> lines = FileLines();
    // The comment and the lower-case section line stay; FlyBy is replaced on its own line with the
    // program's spelling.
    EXPECT_EQ(lines[0], "; Preferences edited by hand: lower-case names, blanks, odd values.");
    EXPECT_EQ(lines[1], "[general]");
    EXPECT_EQ(lines[2], "FlyBy=0");  // replaced where it stood
    EXPECT_EQ(lines[3], "Toolbar=0");
    EXPECT_EQ(lines[4], "Unknown=keep me");
    // Lines the program does not own, such as [Extra] and rule keys of later kinds, are kept once
    // each.
    for (const char* line :
         {"[Extra]", "Something=else", "SpreadsPlainVertLines=1", "SpreadsPlainRowHighlight=1", "TeamOrientation=1",
          "TeamFontStyle=1", "TeamLMargin=25.4", "TeamTitle=", "ArchiveScoresTitle=Scores  ", "FontStyle=255"})
        EXPECT_EQ(CountLines(line), 1) << line;
    // Keys are added to the existing [general] section, so no second General section appears.
    int generalSections = 0;
    for (const std::string& line : lines)
        generalSections += (line == "[general]" || line == "[General]") ? 1 : 0;
    EXPECT_EQ(generalSections, 1);
}

TEST_F(PrefsOnDisk, UsMeasurementHoldsInchesAndWritesMillimetres)
{
    {
        std::ofstream(path_, std::ios::binary) << "[Print]\r\nTeamTMargin=25.4\r\n";
    }
    tPrefsRec p;
    tSchedPrintLayouts sched;
    tNameStyle nameStyle{};
    // Reading in inches: 25.4 mm is held as 1.0 and the layout is marked Inches.
    ReadPrefs(path_, true, p, sched, nameStyle);
    EXPECT_EQ(p.ReportSettings.Layouts[1].TMargin, 1.0);
    EXPECT_TRUE(p.ReportSettings.Layouts[1].Inches);
    ASSERT_TRUE(WritePrefs(path_, p, sched));
    // The write converts back to millimetres, also for keys that took their default, such as
    // TeamLMargin.
    EXPECT_EQ(CountLines("TeamTMargin=25.4"), 1);
    EXPECT_EQ(CountLines("TeamLMargin=19.05"), 1);

    // A layout the report window switched to millimetres is written as it is.
    p.ReportSettings.Layouts[1].Inches = false;
    p.ReportSettings.Layouts[1].TMargin = 30.0;
    // With Inches cleared, 30.0 is already millimetres and is written as "30".
    ASSERT_TRUE(WritePrefs(path_, p, sched));
    EXPECT_EQ(CountLines("TeamTMargin=30"), 1);
}

TEST_F(PrefsOnDisk, RoundTripUnderAUsLocale)
{
    tLocaleScope locale;
    // The first locale name that can be set is used.
    locale.Set({"en_US.UTF-8", "en_US.utf8", "C"});
    ExpectRoundTrip(path_, true);
}

TEST_F(PrefsOnDisk, RoundTripUnderAGermanLocaleWritesTheSameFile)
{
    tPrefsRec prefs;
    tSchedPrintLayouts sched;
    MakeSample(false, prefs, sched);
    // The file written under the starting locale is the reference for both locales below.
    ASSERT_TRUE(WritePrefs(path_, prefs, sched));
    const std::string underC = ReadAll(path_);
    fs::remove(path_);

    {
        tLocaleScope cppOnly;
        // Only the C++ global locale changes here: a decimal comma and dot grouping.
        cppOnly.SetCpp(std::locale(std::locale::classic(), new tCommaNumpunct));
        ExpectRoundTrip(path_, false);
        EXPECT_EQ(ReadAll(path_), underC);
        fs::remove(path_);
    }

    tLocaleScope locale;
    // Sets the C locale as well; the test is skipped where none of these names can be set.
    if (!locale.Set({"de_DE.UTF-8", "de_DE.utf8", "de_DE"}))
        GTEST_SKIP() << "the de_DE locale is not installed; checked with a decimal-comma C++ locale only";
    char decimal[16];
    // The comma proves that printf-style formatting now follows the German locale.
    std::snprintf(decimal, sizeof decimal, "%.1f", 1.5);
    EXPECT_STREQ(decimal, "1,5");  // the locale is in effect

    ExpectRoundTrip(path_, false);
    EXPECT_EQ(ReadAll(path_), underC);
    // Margins are still written with a dot and no grouping.
    EXPECT_EQ(CountLines("TeamBMargin=33.3"), 1);
    EXPECT_EQ(CountLines("Sched1ColLMargin=3.175"), 1);
}

TEST_F(PrefsOnDisk, UnreadableFileShowsErrorAndSetsConsistentBuiltInValues)
{
    // A folder at the file's path makes the read fail.
    fs::create_directory(path_);  // a folder where the file should be
    tRecordedMessages messages;
    tPrefsRec p;
    p.Welcome = false;
    p.CatToolbar = true;
    p.GridHorzLines = true;
    tSchedPrintLayouts sched;
    tNameStyle nameStyle = NicknameList;
    ReadPrefs(path_, true, p, sched, nameStyle);

    // One error -13 is shown, and its message names the quoted path.
    ASSERT_EQ(messages.ErrorNumbers(), std::vector<int>{-13});
    EXPECT_NE(messages.errors[0].message.find("\"" + path_ + "\""), std::string::npos);
    // Welcome and CatToolbar keep the caller's values, while CityNames, the name style and
    // GridHorzLines are set.
    EXPECT_FALSE(p.Welcome);  // kept
    EXPECT_TRUE(p.CatToolbar);
    EXPECT_TRUE(p.CityNames);
    EXPECT_EQ(nameStyle, CityNameList);  // follows CityNames
    EXPECT_FALSE(p.GridHorzLines);
    EXPECT_EQ(p.FontName, "Arial");
    // Every kind gets the same built-in layout, font size 10, a 19.05 mm left margin and initials
    // "YOU", unlike the per-kind defaults of a missing file.
    for (int kind = 1; kind <= NumReportKinds; ++kind) {
        const tReportLayoutRec& layout = p.ReportSettings.Layouts[kind];
        EXPECT_EQ(layout.FontSize, 10);
        EXPECT_DOUBLE_EQ(layout.LMargin, 0.75);  // 19.05 mm in inches
        EXPECT_TRUE(layout.Inches);
        EXPECT_EQ(layout.Initials, "YOU");
    }
    EXPECT_EQ(sched[0].FontSize, 12);
    EXPECT_EQ(sched[-1].FontSize, 9);
    EXPECT_EQ(sched[-2].FontSize, 7);
    EXPECT_DOUBLE_EQ(sched[-2].TMargin, 0.25);  // 6.35 mm
    EXPECT_DOUBLE_EQ(sched[-1].TMargin, 0.75);
}

// A text beyond what its use needs takes its own default, as a missing key
// does, and is named in the error; every other value is read and, after the
// close writes the preferences, still in the file as it was.
TEST_F(PrefsOnDisk, ATextBeyondItsBoundTakesItsDefaultAndKeepsEveryOtherValue)
{
    // Values that must be read, and written back unchanged, beside each over-long line.
    const std::string others =
        "[General]\r\nToolbar=0\r\nStatusLine=0\r\n[View]\r\nFontName=Courier New\r\n"
        "FontSize=14\r\n[Print]\r\nDivTitle=Division\r\nTeamFontSize=11\r\n";
    // The bounds checked are 80 characters for a title, 8 for initials and 63 for a font name.
    const struct {
        std::string line;
        const char* detail;
    } cases[] = {
        {"TeamTitle=" + std::string(81, 't'), "Print TeamTitle: 81 characters, more than 80; its default is used"},
        {"SpreadsGridInitials=" + std::string(9, 'i'),
         "Print SpreadsGridInitials: 9 characters, more than 8; its default is used"},
        {"CatFont=" + std::string(500000, 'f'), "Print CatFont: 500000 characters, more than 63; its default is used"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.detail);
        // The file is rewritten for each case, with the over-long line last.
        std::ofstream(path_, std::ios::binary) << others << c.line << "\r\n";
        tRecordedMessages messages;
        tPrefsRec p;
        tSchedPrintLayouts sched;
        tNameStyle nameStyle = CityNameList;
        ReadPrefs(path_, false, p, sched, nameStyle);
        // A single -13 error names the section and key, the length and the bound.
        ASSERT_EQ(messages.ErrorNumbers(), std::vector<int>{-13});
        EXPECT_EQ(messages.errors[0].message, ComposeErrorMessage(-13, c.detail));
        // The over-long key takes its default, as a missing key would.
        EXPECT_EQ(p.ReportSettings.Layouts[1].Title, "Your Name");
        EXPECT_EQ(p.ReportSettings.Layouts[3].FontName, "Arial");
        EXPECT_FALSE(p.Toolbar);
        EXPECT_FALSE(p.StatusLine);
        EXPECT_EQ(p.FontName, "Courier New");
        EXPECT_EQ(p.FontSize, 14);
        EXPECT_EQ(p.ReportSettings.Layouts[2].Title, "Division");
        EXPECT_EQ(p.ReportSettings.Layouts[1].FontSize, 11);

        // The close writes them back: what was read is there as it was.
        ASSERT_TRUE(WritePrefs(path_, p, sched));
        for (const char* line : {"Toolbar=0", "StatusLine=0", "FontName=Courier New", "FontSize=14",
                                 "DivTitle=Division", "TeamFontSize=11"})
            EXPECT_EQ(CountLines(line), 1) << line;
    }
    // Exactly 80 characters is within the bound: read in full, no error.
    std::ofstream(path_, std::ios::binary) << "[Print]\r\nTeamTitle=" << std::string(80, 't') << "\r\n";
    tRecordedMessages messages;
    tPrefsRec p;
    tSchedPrintLayouts sched;
    tNameStyle nameStyle = CityNameList;
    ReadPrefs(path_, false, p, sched, nameStyle);
    EXPECT_TRUE(messages.errors.empty());
    EXPECT_EQ(p.ReportSettings.Layouts[1].Title.size(), 80u);
}

TEST_F(PrefsOnDisk, FailedWriteShowsThePlainMessageAndLeavesTheFile)
{
    tRecordedMessages messages;
    tPrefsRec prefs;
    tSchedPrintLayouts sched;
    // The folder is missing, so the write fails: false and one plain message, no numbered error.
    EXPECT_FALSE(WritePrefs((dir_ / "missing" / "Pigskan.cfg").string(), prefs, sched));
    ASSERT_EQ(messages.plains.size(), 1u);
    EXPECT_EQ(messages.plains[0].caption, "GRX Prognova");
    EXPECT_EQ(messages.plains[0].message, "Error saving preferences");
    EXPECT_FALSE(messages.plains[0].information);
    EXPECT_TRUE(messages.errors.empty());

    // A file that cannot be read is not replaced by one that would lose its lines.
    fs::create_directory(path_);
    // The folder at path_ cannot be read, so the write is refused and the folder stays.
    EXPECT_FALSE(WritePrefs(path_, prefs, sched));
    EXPECT_TRUE(fs::is_directory(path_));
    EXPECT_EQ(messages.plains.size(), 2u);
}

// A start and an exit over preference files of every kind of line end and a
// binary one: what the user sees, and what the file holds afterwards.
TEST_F(PrefsOnDisk, LineEndsOfEveryKindAreReadAndABinaryFileIsLeftAsItIs)
{
    // The same seven lines, each followed by the given line end.
    const auto withEnds = [](const char* end) {
        std::string text;
        for (const char* line : {"[General]", "Welcome=0", "Toolbar=0", "[View]", "FontName=Courier New", "[Print]",
                                 "TeamTitle=My League"})
            text += std::string(line) + end;
        return text;
    };
    const std::string binary("\x1F\x8B\x08\x00[General]\nWelcome=0\n", 24);
    const struct {
        const char* what;
        std::string text;
        const char* error;  // the -13 shown at the start; nullptr: none
    } cases[] = {
        {"CR", withEnds("\r"), nullptr},
        {"LF", withEnds("\n"), nullptr},
        {"mixed", "[General]\rWelcome=0\nToolbar=0\r\n[View]\rFontName=Courier New\n[Print]\r\nTeamTitle=My League",
         nullptr},
        {"binary", binary, "Not a settings file (byte 0x1F on line 1), left as it is"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::ofstream(path_, std::ios::binary | std::ios::trunc) << c.text;
        tRecordedMessages messages;
        tPrefsRec welcome;
        // Welcome starts true, so false afterwards shows it came from the file.
        welcome.Welcome = true;
        const auto [p, sched, nameStyle] = Start(welcome);
        // The write an exit would make.
        const bool written = WritePrefs(path_, p, sched);
        if (c.error == nullptr) {
            EXPECT_TRUE(messages.errors.empty());
            EXPECT_FALSE(p.Welcome);
            EXPECT_FALSE(p.Toolbar);
            EXPECT_EQ(p.FontName, "Courier New");
            EXPECT_EQ(p.ReportSettings.Layouts[1].Title, "My League");
            // Written back with CR LF, each value once and in place.
            EXPECT_TRUE(written);
            const std::string after = ReadAll(path_);
            // rfind at position 0 checks that the file starts with these lines, now ending in CR
            // LF.
            EXPECT_EQ(after.rfind("[General]\r\nWelcome=0\r\nToolbar=0\r\n", 0), 0u) << after.substr(0, 60);
            for (const char* line : {"Welcome=0", "Toolbar=0", "FontName=Courier New", "TeamTitle=My League"})
                EXPECT_EQ(CountLines(line), 1) << line;
            // Equal counts mean every LF has a CR, so no bare line end is left.
            EXPECT_EQ(std::count(after.begin(), after.end(), '\r'), std::count(after.begin(), after.end(), '\n'));
        } else {
            // The refused read shows the error, the write is refused, and the file's bytes stay as
            // they were.
            ASSERT_EQ(messages.ErrorNumbers(), std::vector<int>{ErrPrefsRead});
            EXPECT_EQ(messages.errors[0].message,
                      ComposeErrorMessage(ErrPrefsRead, std::string(c.error) + " \"" + path_ + "\""));
            EXPECT_EQ(p.FontName, "Arial");
            // The exit does not write over it: the user's file is there as it was.
            EXPECT_FALSE(written);
            ASSERT_EQ(messages.plains.size(), 1u);
            EXPECT_EQ(messages.plains[0].message, "Error saving preferences");
            EXPECT_EQ(ReadAll(path_), c.text);
        }
    }
}

// A file at the size limit is read; an exit that would add keys past the
// limit writes nothing, so every later start still reads it. The window
// layout is refused the same way.
TEST_F(PrefsOnDisk, AFileAtTheSizeLimitIsNeverWrittenPastIt)
{
    std::string text = "[General]\r\nWelcome=0\r\nToolbar=0\r\n; ";
    // The filler is sized so the comment line ends exactly at MaxIniFileSize: the header, "; ",
    // the filler and CR LF.
    text += std::string(MaxIniFileSize - text.size() - 2, 'c') + "\r\n";
    ASSERT_EQ(text.size(), MaxIniFileSize);
    std::ofstream(path_, std::ios::binary) << text;
    // A second run shows the file still reads after the refused writes.
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        tRecordedMessages messages;
        const auto [p, sched, nameStyle] = Start();
        EXPECT_TRUE(messages.errors.empty());
        EXPECT_FALSE(p.Toolbar);
        // The read adds every missing key, so the text would pass the limit and nothing is
        // written.
        EXPECT_FALSE(WritePrefs(path_, p, sched));
        EXPECT_EQ(messages.plains.size(), 1u);
        // Saving the window layout is refused too, but as numbered error ErrLayoutSave naming the
        // size.
        EXPECT_FALSE(SaveWinLayout(path_, tWinLayoutRec{}, DefaultNamesLength));
        ASSERT_EQ(messages.ErrorNumbers(), std::vector<int>{ErrLayoutSave});
        EXPECT_NE(messages.errors[0].message.find("File too large to be read back"), std::string::npos);
        EXPECT_EQ(ReadAll(path_), text);
    }
}

TEST_F(PrefsOnDisk, WriteFailingMidwayLeavesTheOldFileAsItWas)
{
    const std::string old = "[General]\r\nZOrder=Z 1 2\r\n[Team]\r\nWidth=300\r\n";
    std::ofstream(path_, std::ios::binary) << old;

    // Files may grow to only a few hundred bytes: writing the preferences
    // fails part way through the new text.
    tRecordedMessages messages;
    tPrefsRec prefs;
    tSchedPrintLayouts sched;
    bool written = true;
    {
        // Holds confirms the limit took effect, so the write really fails part way.
        prognova::testing::tFileSizeLimit limit(512);
        ASSERT_TRUE(limit.Holds());
        written = WritePrefs(path_, prefs, sched);
    }

    EXPECT_FALSE(written);
    ASSERT_EQ(messages.plains.size(), 1u);
    EXPECT_EQ(messages.plains[0].message, "Error saving preferences");
    // The old file is untouched and no temporary file is left beside it.
    EXPECT_EQ(ReadAll(path_), old);
    // The unfinished temporary file is gone.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

TEST(Prefs, ScheduleLayoutsAreIndexedMinusTwoToZero)
{
    tSchedPrintLayouts sched;
    sched[-2].FontSize = 7;
    EXPECT_EQ(sched[-2].FontSize, 7);
    // Indexes outside -2 to 0 throw std::out_of_range instead of reaching past the three layouts.
    EXPECT_THROW(sched[1], std::out_of_range);
    EXPECT_THROW(sched[-3], std::out_of_range);
}
