/*
 * Tests the window layout kept in the program's configuration file. ParseIntList and FormatIntList
 * convert between a tagged line of numbers and a fixed column list. LoadWinLayout reads the font,
 * the z-order and one section per view into a tWinLayoutRec plus the names length, and
 * SaveWinLayout writes these back beside the preferences stored in the same file. Each disk test
 * gets its own temporary folder from the fixture. Failures are seen through the recorded messages:
 * -15 for a load problem and -14 for a failed save.
 */
#include "winlayout.h"

#include "defines.h"
#include "filebytes.h"
#include "messagerecorder.h"
#include "prefs.h"
#include "tempfolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

using namespace prognova;

namespace {

namespace fs = std::filesystem;

class WinLayoutOnDisk : public ::testing::Test {
protected:
    // Each test uses the file "Pigskan.cfg" inside its own temporary folder.
    void SetUp() override
    {
        dir_ = folder_.Path();
        path_ = (dir_ / "Pigskan.cfg").string();
    }
    void Put(const std::string& text) const { prognova::testing::WriteAll(path_, text); }
    std::string Slurp() const { return prognova::testing::ReadAll(path_); }
    // Lines are matched together with a CRLF ending, so this also checks that saved lines end in
    // CRLF.
    bool HasLine(const std::string& line) const { return Slurp().find(line + "\r\n") != std::string::npos; }

    prognova::testing::tTempFolder folder_;
    fs::path dir_;
    std::string path_;
};

// Fills the front of a zeroed list. Entries past the given values stay 0, which is how the parser
// leaves a shorter list too.
tColumnList List(std::initializer_list<std::int32_t> values)
{
    tColumnList list{};
    std::copy(values.begin(), values.end(), list.begin());
    return list;
}

tColumnList Identity()
{
    tColumnList list{};
    for (std::size_t i = 0; i < list.size(); ++i)
        list[i] = static_cast<std::int32_t>(i);
    return list;
}

// A layout of the team view (moved columns) above the category view.
tWinLayoutRec SampleLayout()
{
    tWinLayoutRec layout;
    layout.FontName = "Courier New";
    layout.FontSize = 9;
    layout.FontStyle = FontBold | FontItalic;
    layout.FontColor = 255;
    // The first entry is the count of listed views, here 2, followed by the kinds 2 and 4.
    layout.ZOrder = List({2, 2, 4});
    for (int kind = 1; kind <= NumViewKinds; ++kind) {
        tWindowRec& w = layout.Windows[kind];
        w.Left = 10 * kind;
        w.Top = 5 * kind;
        w.Width = 300 + kind;
        w.Height = 200 + kind;
        // kind % 3 cycles through the three window states, 0 to 2.
        w.State = static_cast<tWindowState>(kind % 3);
        w.ColOrder = Identity();
        // Only columns up to MaxColIndex for the kind are set; the rest stay 0, as in a loaded
        // record.
        for (std::int32_t p = 0; p <= MaxColIndex[kind]; ++p) {
            w.ColHeaders[p] = p;
            w.ColWidths[p] = 40 + p;
        }
        w.Usable = true;
    }
    // The team view gets moved columns. The headings begin 3 0 1 2, and the column order 1 2 3 0
    // is their inverse: heading 3 sits at position 0, so order entry 3 is 0.
    layout.Windows[2].ColHeaders = List({3, 0, 1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    layout.Windows[2].ColOrder = List({1, 2, 3, 0, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13});
    return layout;
}

}  // namespace

TEST(WinLayout, ParseIntListTable)
{
    const struct {
        const char* value;
        bool ok;
        tColumnList list;
    } cases[] = {
        {"O 0 1 2 3 4 5", true, List({0, 1, 2, 3, 4, 5})},
        {"Z 3 2 4 3", true, List({3, 2, 4, 3})},
        {"W -5 +7 0", true, List({-5, 7, 0})},
        {"Tag 1 2", true, List({1, 2})},
        {"H 0 1 2 3 4 5 6 7 8 9 10 11 12", true, List({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12})},
        {"O 5", true, List({5})},
        {"", true, {}},
        {"O", true, {}},
        {"O ", true, {}},  // fewer than three characters
        {"Z 2147483647", true, List({2147483647})},
        // malformed: every entry 0
        {"O 1 2 ", false, {}},
        {"O 1  2", false, {}},
        {"O 1 x", false, {}},
        {"O 1 2a", false, {}},
        {"O 1 -", false, {}},
        {"O 1 +-2", false, {}},
        {"O 1 ++2", false, {}},
        {"O 1 0x10", false, {}},
        {"O 1\t2", false, {}},
        {"Z 2147483648", false, {}},
        {"H 0 1 2 3 4 5 6 7 8 9 10 11 12 13", false, {}},
    };
    // Every case starts from a list of 99s, so an expected list also proves that every entry was
    // overwritten. Input forms: a tag, then decimal numbers, each after exactly one blank,
    // optionally signed and within int32. A value shorter than three characters is an empty list.
    // A malformed line zeroes the whole list.
    for (const auto& c : cases) {
        tColumnList list;
        list.fill(99);
        EXPECT_EQ(ParseIntList(c.value, list), c.ok) << '"' << c.value << '"';
        EXPECT_EQ(list, c.list) << '"' << c.value << '"';
    }
    // The count argument limits how many entries are written, so Identity() gives only 0 to 5.
    EXPECT_EQ(FormatIntList('O', Identity(), 6), "O 0 1 2 3 4 5");
    EXPECT_EQ(FormatIntList('Z', List({0}), 1), "Z 0");
}

TEST_F(WinLayoutOnDisk, FileWithoutLayoutLoadsTheDefaults)
{
    Put("[General]\r\nFlyBy=0\r\n");
    tRecordedMessages messages;
    tWinLayoutRec layout;
    // Starts at a non-default value, so the test sees the load replace it with the default 13.
    std::int32_t namesLength = 5;
    EXPECT_TRUE(LoadWinLayout(path_, layout, namesLength));
    EXPECT_TRUE(messages.errors.empty());
    EXPECT_EQ(layout.FontName, "Arial");
    EXPECT_EQ(layout.FontSize, 10);
    EXPECT_EQ(layout.FontColor, 0);
    EXPECT_EQ(layout.FontStyle, 0);
    EXPECT_EQ(namesLength, 13);
    EXPECT_EQ(layout.ZOrder, tColumnList{});
    for (int kind = 1; kind <= NumViewKinds; ++kind) {
        const tWindowRec& w = layout.Windows[kind];
        EXPECT_EQ(w.Left, 10 * kind);
        // Default windows cascade by 10 per kind in both directions.
        EXPECT_EQ(w.Top, 10 * kind);
        EXPECT_EQ(w.Width, 200);
        EXPECT_EQ(w.Height, 200);
        EXPECT_EQ(w.State, WindowNormal);
        EXPECT_EQ(w.ColOrder, tColumnList{});
        EXPECT_EQ(w.ColWidths, tColumnList{});
        EXPECT_EQ(w.ColHeaders, tColumnList{});
        EXPECT_FALSE(w.Usable);  // all-zero columns are never applied
    }
}

TEST_F(WinLayoutOnDisk, SavedFileLoadsWithColumnOrderFromTheHeadings)
{
    // The loaded column order is expected to come out as the inverse of the file's headings, as in
    // SampleLayout.
    fs::copy_file(fs::path(PROGNOVA_FIXTURES) / "prefs" / "layout.cfg", path_);
    tRecordedMessages messages;
    tWinLayoutRec layout;
    // Starts at the default 13, so a value of 10 shows that the file's value was read.
    std::int32_t namesLength = 13;
    EXPECT_TRUE(LoadWinLayout(path_, layout, namesLength));
    EXPECT_TRUE(messages.errors.empty());
    EXPECT_EQ(layout.FontName, "Courier New");
    EXPECT_EQ(layout.FontStyle, FontBold | FontItalic);
    EXPECT_EQ(layout.ZOrder, List({3, 2, 4, 3}));
    EXPECT_EQ(namesLength, 10);
    const tWindowRec& team = layout.Windows[2];
    EXPECT_TRUE(team.Usable);
    EXPECT_EQ(team.State, WindowMaximised);
    // A negative left edge is within range and kept as read.
    EXPECT_EQ(team.Left, -4);
    EXPECT_EQ(team.ColHeaders, List({3, 0, 1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    EXPECT_EQ(team.ColOrder, List({1, 2, 3, 0, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}));
    EXPECT_EQ(team.ColWidths[12], 40);
    EXPECT_TRUE(layout.Windows[3].Usable);
    EXPECT_EQ(layout.Windows[3].State, WindowMinimised);
    EXPECT_TRUE(layout.Windows[4].Usable);
    EXPECT_EQ(layout.Windows[4].ColOrder, Identity());
    EXPECT_FALSE(layout.Windows[5].Usable);  // never saved, not listed: no error
}

TEST_F(WinLayoutOnDisk, SaveLoadRoundTripAndPreferencesKeepEachOther)
{
    // The file already holds a comment line and an unknown key; both must survive every later
    // write.
    Put("; hand note\r\n[General]\r\nUnknown=kept\r\n");
    tRecordedMessages messages;
    const tWinLayoutRec saved = SampleLayout();
    // The third argument is the names length saved with the layout, read back as 7 below.
    ASSERT_TRUE(SaveWinLayout(path_, saved, 7));
    // Only as many kinds as the count states are written.
    EXPECT_TRUE(HasLine("ZOrder=Z 2 2 4"));
    EXPECT_TRUE(HasLine("Style=3"));
    EXPECT_TRUE(HasLine("ColOrder=O 0 1 2 3 4 5"));  // schedule: six columns
    EXPECT_TRUE(HasLine("ColHeaders=H 3 0 1 2 4 5 6 7 8 9 10 11 12"));
    EXPECT_TRUE(HasLine("ColWidths=W 40 41 42 43"));  // archived scores: four columns

    // The preferences written after the layout leave it alone, and the other way round.
    tPrefsRec prefs;
    tSchedPrintLayouts sched;
    tNameStyle nameStyle{};
    // Reading first fills the preferences from the file, then one flag is changed and written.
    ReadPrefs(path_, false, prefs, sched, nameStyle);
    prefs.Flyby = false;
    ASSERT_TRUE(WritePrefs(path_, prefs, sched));
    // Saving the layout after the preferences must keep the preference keys and must not add a
    // second [General] section.
    ASSERT_TRUE(SaveWinLayout(path_, saved, 7));
    EXPECT_TRUE(HasLine("; hand note"));
    EXPECT_TRUE(HasLine("Unknown=kept"));
    EXPECT_TRUE(HasLine("FlyBy=0"));
    const std::string text = Slurp();
    // find equal to rfind means [General] appears exactly once.
    EXPECT_EQ(text.find("[General]"), text.rfind("[General]"));

    tWinLayoutRec loaded;
    std::int32_t namesLength = 0;
    EXPECT_TRUE(LoadWinLayout(path_, loaded, namesLength));
    // The whole record, including every window and column list, must load back equal to what was
    // saved.
    EXPECT_EQ(loaded, saved);
    EXPECT_EQ(namesLength, 7);
    tPrefsRec prefsBack;
    ReadPrefs(path_, false, prefsBack, sched, nameStyle);
    EXPECT_EQ(prefsBack, prefs);
    EXPECT_TRUE(messages.errors.empty());
}

TEST_F(WinLayoutOnDisk, ZOrderKeepsTrailingNumbersAndDropsBadKinds)
{
    const struct {
        const char* zorder;
        tColumnList expected;
        bool error;
    } cases[] = {
        {"Z 2 5 2", List({2, 5, 2}), false},
        {"Z 2 5 2 7 7", List({2, 5, 2, 7, 7}), false},  // numbers after the kinds are ignored
        {"Z 0", {}, false},
        {"Z 7 1 2 3 4 5 6 7", List({7, 1, 2, 3, 4, 5, 6, 7}), false},
        {"Z 3 2 2 8", List({1, 2}), true},
        {"Z 9 2 3", List({2, 2, 3}), true},
        {"Z -1 2", {}, true},
        {"Z 2 0 3", List({1, 3}), true},
        {"Z 2 5 2 ", {}, true},
        {"Z 1 x", {}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.zorder);
        Put(std::string("[General]\nZOrder=") + c.zorder + "\n");
        tRecordedMessages messages;
        tWinLayoutRec layout;
        std::int32_t namesLength = 13;
        // Listed views have no window sections: their records are not
        // usable, which is reported too.
        const bool reported = c.error || c.expected[0] > 0;
        // The load returns true only when nothing was reported.
        EXPECT_EQ(LoadWinLayout(path_, layout, namesLength), !reported);
        // Kinds outside 1 to 7 and repeated kinds are dropped, and the count shrinks to match, so
        // "Z 2 0 3" keeps {1, 3}. A count above the kinds given shrinks to the number present. A
        // negative count or an unparsable line clears the list.
        EXPECT_EQ(layout.ZOrder, c.expected);
        EXPECT_EQ(messages.ErrorNumbers(), reported ? std::vector<int>{-15} : std::vector<int>{});
    }
}

TEST_F(WinLayoutOnDisk, BadValuesFallBackAndReportTheError)
{
    // A good team section. Each other case adds a second Team, Font or Category section holding
    // one faulty key.
    const std::string good =
        "[General]\nZOrder=Z 1 2\n"
        "[Team]\nState=0\nTop=1\nLeft=2\nWidth=300\nHeight=200\n"
        "ColOrder=O 0 1 2 3 4 5 6 7 8 9 10 11 12\n"
        "ColWidths=W 9 9 9 9 9 9 9 9 9 9 9 9 9\n"
        "ColHeaders=H 0 1 2 3 4 5 6 7 8 9 10 11 12\n";
    const struct {
        const char* name;
        std::string text;
        bool teamUsable;
        std::int32_t fontSize;
        std::int32_t namesLength;
    } cases[] = {
        {"good", good, true, 10, 13},
        {"state 3", good + "[Team]\nState=3\n", false, 10, 13},
        {"width 0", good + "[Team]\nWidth=0\n", false, 10, 13},
        {"height too large", good + "[Team]\nHeight=40000\n", false, 10, 13},
        {"left too far", good + "[Team]\nLeft=-2000000000\n", false, 10, 13},
        {"heading twice", good + "[Team]\nColHeaders=H 0 0 2 3 4 5 6 7 8 9 10 11 12\n", false, 10, 13},
        {"heading 13", good + "[Team]\nColHeaders=H 13 1 2 3 4 5 6 7 8 9 10 11 12\n", false, 10, 13},
        {"heading negative", good + "[Team]\nColHeaders=H -1 1 2 3 4 5 6 7 8 9 10 11 12\n", false, 10, 13},
        {"too few headings", good + "[Team]\nColHeaders=H 0 1 2 3 4 5\n", false, 10, 13},
        {"width 0 column", good + "[Team]\nColWidths=W 9 9 0 9 9 9 9 9 9 9 9 9 9\n", false, 10, 13},
        {"double blank", good + "[Team]\nColOrder=O 0 1  2\n", false, 10, 13},
        {"fourteen numbers", good + "[Team]\nColWidths=W 9 9 9 9 9 9 9 9 9 9 9 9 9 9\n", false, 10, 13},
        {"font size 0", good + "[Font]\nSize=0\n", true, 10, 13},
        {"font size 5000", good + "[Font]\nSize=5000\n", true, 10, 13},
        {"names length 99", good + "[Category]\nNamesLength=99\n", true, 10, 13},
        {"names length 2", good + "[Category]\nNamesLength=2\n", true, 10, 13},
        {"font name beyond any font's", good + "[Font]\nName=" + std::string(64, 'F') + "\n", true, 10, 13},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A duplicate section is not read: put the faulty key first.
        std::string text = c.text;
        // Moving the added section ahead of the good text makes its faulty key the one that is
        // read.
        if (text.size() > good.size()) {
            const std::string tail = text.substr(good.size());
            text = tail + good;
        }
        Put(text);
        tRecordedMessages messages;
        tWinLayoutRec layout;
        std::int32_t namesLength = 0;
        const bool clean = std::string(c.name) == "good";
        EXPECT_EQ(LoadWinLayout(path_, layout, namesLength), clean);
        EXPECT_EQ(messages.ErrorNumbers(), clean ? std::vector<int>{} : std::vector<int>{-15});
        // Font size and names length out of range keep their defaults, 10 and 13, and report -15
        // while the team view stays usable. Any faulty team value makes only that view unusable.
        EXPECT_EQ(layout.Windows[2].Usable, c.teamUsable);
        EXPECT_EQ(layout.FontSize, c.fontSize);
        EXPECT_EQ(namesLength, c.namesLength);
        // [General] is never duplicated, so its z-order "Z 1 2" is read in every case.
        EXPECT_EQ(layout.ZOrder, List({1, 2}));
        // The loaded font name never exceeds MaxFontNameLength, even when the file gives 64
        // characters.
        EXPECT_LE(layout.FontName.size(), MaxFontNameLength);
    }
}

TEST_F(WinLayoutOnDisk, BadRecordOfAViewNotListedIsNoError)
{
    // Spreads is view 5. With "Z 0" no view is listed, so its faulty values are not reported.
    Put("[General]\nZOrder=Z 0\n[Spreads]\nWidth=-5\nColHeaders=H 9 9\n");
    tRecordedMessages messages;
    tWinLayoutRec layout;
    std::int32_t namesLength = 0;
    EXPECT_TRUE(LoadWinLayout(path_, layout, namesLength));
    EXPECT_TRUE(messages.errors.empty());
    EXPECT_FALSE(layout.Windows[5].Usable);
    EXPECT_EQ(layout.Windows[5].Width, -5);  // kept as read, written back unchanged
}

TEST_F(WinLayoutOnDisk, FileErrorsAreReportedAndChangeNothing)
{
    tRecordedMessages messages;
    const tWinLayoutRec before = SampleLayout();

    fs::create_directory(path_);  // cannot be read
    tWinLayoutRec layout = before;
    std::int32_t namesLength = 9;
    // A failed load leaves the layout and the names length exactly as passed in.
    EXPECT_FALSE(LoadWinLayout(path_, layout, namesLength));
    EXPECT_EQ(layout, before);
    EXPECT_EQ(namesLength, 9);

    // Saving into a folder that does not exist fails.
    EXPECT_FALSE(SaveWinLayout((dir_ / "missing" / "Pigskan.cfg").string(), before, 13));
    // The failed load reported -15 and the failed save reported -14, in that order.
    EXPECT_EQ(messages.ErrorNumbers(), (std::vector<int>{-15, -14}));
    EXPECT_NE(messages.errors[1].message.find("Error saving the windows layout."), std::string::npos);
}
