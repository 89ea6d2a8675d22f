/*
 * Tests the reader for the text league structure: eras spanning years, conferences of divisions of
 * numbered teams, team ids, division names, playoff rounds and round names, along with the lookups
 * over the loaded tables. ParseLeagueStructure parses text and can report the kind and line of a
 * fault, while LoadLeagueStructure reads a file and reports only a missing file or a wrong tag.
 * Edited breaks a good fixture one line at a time. Each refusal must name its own fault and line
 * and leave the structure it was handed unchanged.
 */
#include "structure.h"
#include "filebytes.h"
#include "messagerecorder.h"
#include "tempfolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

using namespace prognova;

namespace {

// Fixture files live in the structure folder under the path that the build names in
// PROGNOVA_FIXTURES.
std::string Fixture(const std::string& name)
{
    return std::string(PROGNOVA_FIXTURES) + "/structure/" + name;
}

// Loads a fixture that must parse; any recorded error message fails the test.
tLeagueStructure LoadFixture(const std::string& name)
{
    tRecordedMessages rec;
    tLeagueStructure s;
    EXPECT_TRUE(LoadLeagueStructure(Fixture(name), s)) << name;
    EXPECT_TRUE(rec.errors.empty());
    return s;
}

// One era of four teams in two divisions, no playoffs; the team numbers run
// over two lines, the playoff lines are empty and the text uses LF only.
const char* const OneEraNoPlayoffs =
    "GRXS1\n\n\n"
    "1\n"
    "1990\n1990\n4\n"
    "1\n"
    "2\n2\t2\n"
    "4 3\n2\n1\n"
    "7 8 9 10\n"
    "2 1\n"
    "0\n"
    "\n"
    "\n"
    "2\nAlpha\nBeta\n"
    "5\nR1\nR2\nR3\nR4\nR5\n";

}  // namespace

TEST(Structure, TwoEraFixtureReadsWithEveryLookup)
{
    const tLeagueStructure s = LoadFixture("two-eras.txt");
    ASSERT_EQ(EraCount(s), 2);
    EXPECT_EQ(s.Eras[0].FirstYear, 1995);
    EXPECT_EQ(s.Eras[0].LastYear, 2001);
    EXPECT_EQ(EraTeamCount(s, 0), 6);
    EXPECT_EQ(EraTeamCount(s, 1), 8);
    // Out-of-range lookups return 0, -1 or an empty string rather than failing.
    EXPECT_EQ(EraTeamCount(s, 2), 0);
    EXPECT_EQ(EraOfYear(s, 1995), 0);
    EXPECT_EQ(EraOfYear(s, 2001), 0);
    EXPECT_EQ(EraOfYear(s, 2002), 1);
    EXPECT_EQ(EraOfYear(s, 1994), -1);
    EXPECT_EQ(DivisionCount(s, 0), 3);
    EXPECT_EQ(DivisionCount(s, 1), 4);

    // Era 0: conference 1 holds one division {3 1 5}, conference 2 {6 2} and {4}.
    EXPECT_EQ(DivisionTeam(s, 0, 0, 1), 3);
    EXPECT_EQ(DivisionTeam(s, 0, 0, 3), 5);
    EXPECT_EQ(DivisionTeam(s, 0, 0, 4), -1);
    EXPECT_EQ(DivisionTeam(s, 0, 1, 2), 2);
    EXPECT_EQ(DivisionTeam(s, 0, 2, 1), 4);
    EXPECT_EQ(DivisionTeam(s, 0, 3, 1), -1);
    EXPECT_EQ(DivisionTeam(s, 0, 0, 0), -1);
    EXPECT_EQ(DivisionTeam(s, 0, -1, 1), -1);
    EXPECT_EQ(DivisionTeam(s, 2, 0, 1), -1);
    // Era 1: the team numbers spread over three lines.
    EXPECT_EQ(DivisionTeam(s, 1, 0, 1), 1);
    EXPECT_EQ(DivisionTeam(s, 1, 2, 2), 6);
    EXPECT_EQ(DivisionTeam(s, 1, 3, 2), 5);

    int div = 0;
    int pos = 0;
    EXPECT_TRUE(FindTeamDivision(s, 0, div, pos, 4));
    EXPECT_EQ(div, 2);
    EXPECT_EQ(pos, 1);
    EXPECT_TRUE(FindTeamDivision(s, 1, div, pos, 7));
    EXPECT_EQ(div, 1);
    EXPECT_EQ(pos, 2);
    // A miss leaves div and pos untouched; team 7 is beyond era 0's six teams.
    for (int missing : {0, 7, 99, -1}) {
        div = 42;
        pos = 43;
        EXPECT_FALSE(FindTeamDivision(s, 0, div, pos, missing)) << missing;
        EXPECT_EQ(div, 42);
        EXPECT_EQ(pos, 43);
    }
    EXPECT_FALSE(FindTeamDivision(s, 5, div, pos, 1));

    // TeamId maps a team number to its id in that era; team 7 in a six-team era gives -1.
    EXPECT_EQ(TeamId(s, 0, 1), 10);
    EXPECT_EQ(TeamId(s, 1, 8), 27);
    EXPECT_EQ(TeamId(s, 0, 7), -1);
    EXPECT_EQ(DivisionName(s, 0, 2), "East Division");
    EXPECT_EQ(DivisionName(s, 1, 3), "West Division");
    EXPECT_EQ(DivisionName(s, 1, 4), "");

    EXPECT_EQ(PlayoffRounds(s, 0), 2);
    EXPECT_EQ(PlayoffRounds(s, 1), 3);
    EXPECT_EQ(PlayoffRoundGames(s, 0, 1), 2);
    EXPECT_EQ(PlayoffRoundGames(s, 1, 1), 4);
    EXPECT_EQ(PlayoffRoundGames(s, 1, 3), 1);
    EXPECT_EQ(PlayoffRoundGames(s, 1, 4), 0);

    // Codes 101 to 103 name the three rounds, two 'Week__' slots follow at 104 and 105, and codes
    // outside that range give an empty string.
    EXPECT_EQ(RoundName(s, 101), "Wild Card");
    EXPECT_EQ(RoundName(s, 103), "Championship Final");
    EXPECT_EQ(RoundName(s, 104), "Week__");
    EXPECT_EQ(RoundName(s, 105), "Week__");
    EXPECT_EQ(RoundName(s, 106), "");
    EXPECT_EQ(RoundName(s, 100), "");
    EXPECT_EQ(RoundName(s, 111), "");
}

TEST(Structure, NoPlayoffsEraSkipsBothLinesAndFiveRoundNamesLeaveTwoWeekSlots)
{
    tLeagueStructure s;
    // The sizes 2 and 2 and then teams 4 3 2 1 make division 0 {4, 3} and division 1 {2, 1}; the
    // name-index line '2 1' gives division 0 the second name, Beta.
    ASSERT_EQ(ParseLeagueStructure(OneEraNoPlayoffs, s), tStructureStatus::Ok);
    EXPECT_EQ(PlayoffRounds(s, 0), 0);
    EXPECT_EQ(DivisionTeam(s, 0, 0, 2), 3);
    EXPECT_EQ(DivisionTeam(s, 0, 1, 2), 1);
    EXPECT_EQ(DivisionName(s, 0, 0), "Beta");
    // Five round names fill codes 101..105, which moves the two 'Week__' slots to 106 and 107.
    EXPECT_EQ(RoundName(s, 105), "R5");
    EXPECT_EQ(RoundName(s, 106), "Week__");
    EXPECT_EQ(RoundName(s, 107), "Week__");
    EXPECT_EQ(RoundName(s, 108), "");
    // The block handed to the week chooser: slot k at offset 21 * k.
    const char* block = s.RoundNames.data()->data();
    EXPECT_STREQ(block + 21 * 5, "Week__");
}

namespace {

// The good two-era text with one edit: line (1-based) replaced by text, or
// removed when text is empty; with cut, that line and all after it go.
struct tEdit {
    int line = 0;
    std::optional<std::string> text;
    bool cut = false;
};

// Splits on LF, cuts each line at its first CR, applies the edit and rejoins with CRLF, so every
// edited text uses CRLF whatever the fixture used.
std::string Edited(const std::string& good, const tEdit& edit)
{
    std::vector<std::string> lines;
    std::istringstream in(good);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line.substr(0, line.find('\r')));
    // edit.line is 1-based.
    const auto at = lines.begin() + (edit.line - 1);
    if (edit.cut)
        lines.erase(at, lines.end());
    else if (edit.text)
        *at = *edit.text;
    else
        lines.erase(at);
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text;
}

}  // namespace

TEST(Structure, EachBrokenLineIsRefusedForItsOwnReasonAndLeavesTheTables)
{
    const std::string good = prognova::testing::ReadAll(Fixture("two-eras.txt"));
    tLeagueStructure s;
    tStructureRefusal refusal;
    ASSERT_EQ(ParseLeagueStructure(good, s, refusal), tStructureStatus::Ok);
    EXPECT_EQ(refusal.Fault, tStructureFault::None);
    EXPECT_EQ(ParseLeagueStructure(Edited(good, {1, "GRXS1"}), s), tStructureStatus::Ok);  // the edits keep the rest

    using F = tStructureFault;
    struct Case {
        const char* what;
        tEdit edit;
        F fault;
        int line;
    };
    const Case cases[] = {
        {"wrong tag", {1, "GRXS2"}, F::WrongTag, 1},
        {"negative era count", {4, "-2"}, F::Negative, 4},
        {"no eras", {4, "0"}, F::NoEras, 4},
        {"negative team count", {7, "-6"}, F::Negative, 7},
        {"team count not a number", {7, "6x"}, F::NotANumber, 7},
        {"team count beyond 32 bits", {7, "99999999999"}, F::NotANumber, 7},
        {"first year after the last", {20, "2031"}, F::YearsReversed, 21},
        {"negative conference count", {8, "-2"}, F::Negative, 8},
        {"negative division count", {9, "-1"}, F::Negative, 9},
        {"negative division size", {12, "-1 4"}, F::Negative, 12},
        {"division sizes short of the teams", {12, "1 1"}, F::SizesNotTeamCount, 12},
        {"division sizes beyond the teams", {10, "7"}, F::SizesNotTeamCount, 10},
        {"a team twice", {14, "6 2 3"}, F::DuplicateTeam, 14},
        {"team beyond the count", {14, "6 2 7"}, F::TeamOutOfRange, 14},
        {"team zero", {14, "6 2 0"}, F::TeamOutOfRange, 14},
        {"team number not a number", {13, "3 1 five"}, F::NotANumber, 13},
        {"division name index zero", {16, "1 0 3"}, F::NameIndexOutOfRange, 16},
        {"division name index beyond the names", {32, "1 2 3 5"}, F::NameIndexOutOfRange, 32},
        {"more than ten rounds", {17, "11"}, F::TooManyRounds, 17},
        {"negative round count", {17, "-1"}, F::Negative, 17},
        {"negative round games", {19, "2 -1"}, F::Negative, 19},
        {"round name of 21 characters", {44, "Championship Final Ga"}, F::RoundNameTooLong, 44},
        {"more than eight round names", {41, "9"}, F::TooManyRoundNames, 41},
        {"division name of 41 characters", {38, std::string(41, 'S')}, F::DivisionNameTooLong, 38},
        {"last round name missing", {44, std::nullopt}, F::Missing, 44},
        // The round-name count then reads as the fourth division name.
        {"a division name missing", {40, std::nullopt}, F::NotANumber, 41},
        {"cut off in the second era's name ids", {31, std::nullopt, true}, F::Missing, 31},
    };
    // Each case parses into a copy of a good one-era structure; the checks after it find that
    // copy's one era, first team and week slot, so a refusal never overwrites the tables.
    tLeagueStructure loaded;
    ASSERT_EQ(ParseLeagueStructure(OneEraNoPlayoffs, loaded), tStructureStatus::Ok);
    for (const Case& c : cases) {
        tLeagueStructure t = loaded;
        const tStructureStatus expected =
            c.fault == F::WrongTag ? tStructureStatus::WrongTag : tStructureStatus::Malformed;
        EXPECT_EQ(ParseLeagueStructure(Edited(good, c.edit), t, refusal), expected) << c.what;
        EXPECT_EQ(refusal.Fault, c.fault) << c.what;
        EXPECT_EQ(refusal.Line, c.line) << c.what;
        EXPECT_EQ(EraCount(t), 1) << c.what;
        EXPECT_EQ(DivisionTeam(t, 0, 0, 1), 4) << c.what;
        EXPECT_EQ(RoundName(t, 107), "Week__") << c.what;
    }
}

TEST(Structure, FilesReportAMissingFileAndAWrongTagAndFailOtherwiseSilently)
{
    const std::string good = prognova::testing::ReadAll(Fixture("two-eras.txt"));
    const prognova::testing::tTempFolder folder;
    const std::string wrongTag = folder.PathOf("wrong-tag.txt");
    const std::string malformed = folder.PathOf("malformed.txt");
    std::ofstream(wrongTag, std::ios::binary) << Edited(good, {1, "GRXS2"});
    std::ofstream(malformed, std::ios::binary) << Edited(good, {14, "6 2 3"});
    const struct {
        std::string path;
        int error;  // 0: no message of its own
    } cases[] = {{wrongTag, ErrStructureVersion}, {malformed, 0}, {folder.PathOf("missing.txt"), ErrStructureMissing}};

    tLeagueStructure loaded;
    ASSERT_EQ(ParseLeagueStructure(OneEraNoPlayoffs, loaded), tStructureStatus::Ok);
    for (const auto& c : cases) {
        tRecordedMessages rec;
        tLeagueStructure s = loaded;
        EXPECT_FALSE(LoadLeagueStructure(c.path, s)) << c.path;
        // A malformed file fails without a message of its own.
        if (c.error == 0) {
            EXPECT_TRUE(rec.errors.empty()) << c.path;
        } else {
            ASSERT_EQ(rec.errors.size(), 1u) << c.path;
            EXPECT_EQ(rec.errors[0].number, c.error);
            // The message starts with a blank and the quoted path, followed by ' : '.
            EXPECT_EQ(rec.errors[0].message.substr(0, 2), " \"") << c.path;
            EXPECT_NE(rec.errors[0].message.find(c.path + "\" : "), std::string::npos) << c.path;
        }
        EXPECT_EQ(EraCount(s), 1) << c.path;
        EXPECT_EQ(DivisionTeam(s, 0, 0, 1), 4) << c.path;
    }
}

TEST(Structure, TokensAreSignedDigitsOnly)
{
    const std::string good = OneEraNoPlayoffs;
    tLeagueStructure s;
    std::string plus = good;
    plus.replace(plus.find("\n4\n"), 3, "\n+4\n");
    EXPECT_EQ(ParseLeagueStructure(plus, s), tStructureStatus::Ok);
    for (const char* bad : {"\n+-4\n", "\n4.0\n", "\n0x4\n", "\n-\n", "\n+\n", "\n4,\n"}) {
        std::string text = good;
        text.replace(text.find("\n4\n"), 3, bad);
        tStructureRefusal refusal;
        EXPECT_EQ(ParseLeagueStructure(text, s, refusal), tStructureStatus::Malformed) << bad;
        EXPECT_EQ(refusal.Fault, tStructureFault::NotANumber) << bad;
        EXPECT_EQ(refusal.Line, 7) << bad;
    }
    // Empty text fails on the tag, a tag with nothing after it fails later as Malformed, and a tag
    // with a trailing blank doesn't match.
    EXPECT_EQ(ParseLeagueStructure("", s), tStructureStatus::WrongTag);
    EXPECT_EQ(ParseLeagueStructure("GRXS1", s), tStructureStatus::Malformed);
    EXPECT_EQ(ParseLeagueStructure("GRXS1 \n", s), tStructureStatus::WrongTag);
}
