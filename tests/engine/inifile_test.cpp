#include "inifile.h"

#include "filebytes.h"
#include "tempfolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <vector>

using namespace prognova;

namespace {

namespace fs = std::filesystem;
using prognova::testing::ReadAll;
using prognova::testing::WriteAll;

// A fresh folder for one test, removed afterwards.
class IniFileOnDisk : public ::testing::Test {
protected:
    std::string PathOf(const std::string& name) const { return (dir_ / name).string(); }

    prognova::testing::tTempFolder folder_;
    fs::path dir_ = folder_.Path();
};

tIniFile FromText(const std::string& text)
{
    tIniFile ini("unused");
    ini.SetText(text);
    return ini;
}

}  // namespace

TEST(IniFile, LookupIgnoresCaseTakesFirstDuplicateAndKeepsValuesAsWritten)
{
    const tIniFile ini = FromText(
        "; comment=1\n"
        "top=outside any section\n"
        "[general]\r\n"
        "flyby=0\r\n"
        "FLYBY=1\n"
        "  Title  =  two blanks after  \n"
        "Expr=a=b\n"
        "no equals sign\n"
        "=no key\n"
        "[ General ]\n"
        "Late=in the second General\n"
        "[Other]\n"
        "FlyBy=7\n");
    EXPECT_EQ(ini.Value("General", "FlyBy"), "0");
    EXPECT_EQ(ini.Value("GENERAL", "title"), "  two blanks after  ");
    EXPECT_EQ(ini.Value("General", "Expr"), "a=b");
    EXPECT_EQ(ini.Value("Other", "flyby"), "7");
    // Only the first of two sections of one name is read.
    EXPECT_EQ(ini.Value("General", "Late"), std::nullopt);
    EXPECT_EQ(ini.Value("General", "top"), std::nullopt);
    EXPECT_EQ(ini.Value("Missing", "FlyBy"), std::nullopt);
    EXPECT_EQ(ini.ReadString("General", "Missing", "def"), "def");
    EXPECT_FALSE(ini.ReadBool("general", "Flyby", true));
    EXPECT_TRUE(ini.ReadBool("Other", "FlyBy", false));

    // A byte-order mark an editor put in front of the first section.
    tIniFile bom = FromText("\xEF\xBB\xBF[General]\nWelcome=0\n");
    EXPECT_EQ(bom.Value("General", "Welcome"), "0");
    bom.WriteString("General", "Welcome", "1");
    EXPECT_EQ(bom.Text(), "\xEF\xBB\xBF[General]\r\nWelcome=1\r\n");
}

TEST(IniFile, IntegerParsing)
{
    const struct {
        const char* text;
        std::optional<std::int32_t> value;
    } cases[] = {
        {"12", 12},
        {" 12 ", 12},
        {"-5", -5},
        {"+5", 5},
        {"0x1F", 31},
        {"0XfF", 255},
        {"0xFFFFFFFF", -1},
        {"-0x10", -16},
        {"2147483647", 2147483647},
        {"-2147483648", INT32_MIN},
        {"2147483648", std::nullopt},
        {"99999999999999999999999", std::nullopt},
        {"0x100000000", std::nullopt},
        {"12a", std::nullopt},
        {"1.5", std::nullopt},
        {"--5", std::nullopt},
        {"-+5", std::nullopt},
        {"0x", std::nullopt},
        {"0x-1", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseIniInteger(c.text), c.value) << '"' << c.text << '"';

    const tIniFile ini = FromText("[S]\nBad=abc\nTwo=2\n");
    EXPECT_EQ(ini.ReadInteger("S", "Bad", 42), 42);
    EXPECT_EQ(ini.ReadInteger("S", "None", -7), -7);
    EXPECT_TRUE(ini.ReadBool("S", "Two", false));
    EXPECT_TRUE(ini.ReadBool("S", "Bad", true));
}

TEST(IniFile, WritesReplaceInPlaceAddAtSectionEndAndKeepOtherLines)
{
    tIniFile ini = FromText(
        "; kept comment\n"
        "[general]\n"
        "flyby=1\n"
        "odd line\n"
        "\n"
        "[View]\n"
        "Unknown=kept\n");
    ini.WriteBool("General", "FlyBy", false);           // replaces flyby=1 where it stands
    ini.WriteInteger("GENERAL", "Toolbar", -3);         // added before the blank line
    ini.WriteString("Print", "Title", "two\r\nlines");  // new section at the end
    ini.WriteString("View", "Unknown", "kept");
    ini.WriteString("View", "Unknown", "kept");  // a second write keeps one line
    EXPECT_EQ(ini.Text(),
              "; kept comment\r\n"
              "[general]\r\n"
              "FlyBy=0\r\n"
              "odd line\r\n"
              "Toolbar=-3\r\n"
              "\r\n"
              "[View]\r\n"
              "Unknown=kept\r\n"
              "[Print]\r\n"
              "Title=two  lines\r\n");
}

TEST_F(IniFileOnDisk, MissingFileReadsEmptyAndSaveCreatesIt)
{
    tIniFile ini(PathOf("Pigskan.cfg"));
    ini.Load();
    EXPECT_TRUE(ini.Lines().empty());
    ini.WriteString("General", "Welcome", "1");
    ini.Save();
    EXPECT_EQ(ReadAll(PathOf("Pigskan.cfg")), "[General]\r\nWelcome=1\r\n");

    // Read afresh: a change made by someone else since is seen.
    WriteAll(PathOf("Pigskan.cfg"), "[General]\nWelcome=0\n");
    ini.Load();
    EXPECT_EQ(ini.Value("General", "Welcome"), "0");

    // Only the file itself is left in the folder: the temporary was renamed.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

TEST_F(IniFileOnDisk, UnreadableOrUnwritablePathsThrowAndKeepWhatWasHeld)
{
    tIniFile dirAsFile(dir_.string());
    EXPECT_THROW(dirAsFile.Load(), tIniError);

    const std::string big = PathOf("big.cfg");
    WriteAll(big, std::string(MaxIniFileSize + 1, 'x'));
    tIniFile tooLarge(big);
    tooLarge.SetText("[Kept]\n");
    EXPECT_THROW(tooLarge.Load(), tIniError);
    EXPECT_EQ(tooLarge.Lines().size(), 1u);

    tIniFile noFolder(PathOf("missing/Pigskan.cfg"));
    noFolder.WriteString("General", "Welcome", "1");
    try {
        noFolder.Save();
        FAIL() << "saved into a missing folder";
    } catch (const tIniError& e) {
        EXPECT_NE(std::string(e.what()).find("\"" + PathOf("missing/Pigskan.cfg") + "\""), std::string::npos);
    }
}

// A text Load would refuse is never saved: one byte over the limit is
// refused and the file keeps what it held; at the limit it is saved and reads back.
TEST_F(IniFileOnDisk, NothingIsSavedThatCannotBeReadBack)
{
    const std::string path = PathOf("Pigskan.cfg");
    WriteAll(path, "[General]\r\nWelcome=1\r\n");
    // "; " and the comment's CR LF around the filler, after the two lines above.
    const std::size_t atLimit = MaxIniFileSize - std::string("[General]\r\nWelcome=1\r\n; \r\n").size();
    for (const std::size_t filler : {atLimit + 1, atLimit}) {
        SCOPED_TRACE(filler);
        tIniFile ini(path);
        ini.SetText("[General]\r\nWelcome=1\r\n; " + std::string(filler, 'c') + "\r\n");
        ASSERT_EQ(ini.Text().size(), MaxIniFileSize + (filler - atLimit));
        if (filler > atLimit) {
            try {
                ini.Save();
                FAIL() << "a file too large to read was saved";
            } catch (const tIniError& e) {
                EXPECT_EQ(std::string(e.what()),
                          "File too large to be read back (1048577 bytes, more than 1048576) \"" + path + "\"");
            }
            EXPECT_EQ(ReadAll(path), "[General]\r\nWelcome=1\r\n");
        } else {
            ini.Save();
            tIniFile back(path);
            back.Load();
            EXPECT_EQ(back.Text(), ini.Text());
        }
    }
}

// CR LF, LF and CR alone each end a line, also mixed in one file; control
// characters no settings text holds make the file refused as it stands.
TEST_F(IniFileOnDisk, LineEndsAndBinaryFiles)
{
    const struct {
        const char* what;
        std::string text;
        const char* refused;  // nullptr: read as the two sections below
    } cases[] = {
        {"CR LF", "[General]\r\nWelcome=0\r\n[View]\r\nFontName=Courier\r\n", nullptr},
        {"LF", "[General]\nWelcome=0\n[View]\nFontName=Courier\n", nullptr},
        {"CR", "[General]\rWelcome=0\r[View]\rFontName=Courier\r", nullptr},
        {"mixed", "[General]\rWelcome=0\n[View]\r\nFontName=Courier", nullptr},
        {"NUL", std::string("[General]\r\nWelcome=0\r\n\0\x01PK", 26), "byte 0x00 on line 3"},
        {"escape in CR lines", "[General]\rWelcome=0\r\x1B[View]", "byte 0x1B on line 3"},
    };
    const std::string path = PathOf("Pigskan.cfg");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WriteAll(path, c.text);
        tIniFile ini(path);
        if (c.refused == nullptr) {
            ini.Load();
            EXPECT_EQ(ini.Lines(), (std::vector<std::string>{"[General]", "Welcome=0", "[View]", "FontName=Courier"}));
            EXPECT_EQ(ini.ReadInteger("General", "Welcome", 1), 0);
            EXPECT_EQ(ini.ReadString("View", "FontName", ""), "Courier");
            continue;
        }
        try {
            ini.Load();
            FAIL() << "a binary file was read";
        } catch (const tIniError& e) {
            EXPECT_EQ(std::string(e.what()),
                      "Not a settings file (" + std::string(c.refused) + "), left as it is \"" + path + "\"");
        }
    }
}
