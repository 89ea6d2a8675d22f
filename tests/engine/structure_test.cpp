#include "messagerecorder.h"
#include "structure.h"

#include <gtest/gtest.h>

#include <string>

using namespace prognova;

namespace {

std::string Fixture(const std::string& name)
{
    return std::string(PROGNOVA_FIXTURES) + "/structure/" + name;
}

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
    for (int missing : {0, 7, 99, -1}) {
        div = 42;
        pos = 43;
        EXPECT_FALSE(FindTeamDivision(s, 0, div, pos, missing)) << missing;
        EXPECT_EQ(div, 42);
        EXPECT_EQ(pos, 43);
    }
    EXPECT_FALSE(FindTeamDivision(s, 5, div, pos, 1));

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
    ASSERT_EQ(ParseLeagueStructure(OneEraNoPlayoffs, s), tStructureStatus::Ok);
    EXPECT_EQ(PlayoffRounds(s, 0), 0);
    EXPECT_EQ(DivisionTeam(s, 0, 0, 2), 3);
    EXPECT_EQ(DivisionTeam(s, 0, 1, 2), 1);
    EXPECT_EQ(DivisionName(s, 0, 0), "Beta");
    EXPECT_EQ(RoundName(s, 105), "R5");
    EXPECT_EQ(RoundName(s, 106), "Week__");
    EXPECT_EQ(RoundName(s, 107), "Week__");
    EXPECT_EQ(RoundName(s, 108), "");
    // The block handed to the week chooser: slot k at offset 21 * k.
    const char* block = s.RoundNames.data()->data();
    EXPECT_STREQ(block + 21 * 5, "Week__");
}

TEST(Structure, MalformedFilesFailAndLeaveTheTablesAsTheyWere)
{
    struct Case {
        const char* file;
        int error;  // 0: no message of its own
    };
    const Case cases[] = {
        {"bad-tag.txt", -29},
        {"negative-era-count.txt", 0},
        {"no-eras.txt", 0},
        {"negative-team-count.txt", 0},
        {"team-count-not-a-number.txt", 0},
        {"team-count-overflow.txt", 0},
        {"first-year-after-last.txt", 0},
        {"negative-conference-count.txt", 0},
        {"negative-division-count.txt", 0},
        {"negative-division-size.txt", 0},
        {"division-sizes-short.txt", 0},
        {"duplicate-team.txt", 0},
        {"team-out-of-range.txt", 0},
        {"team-zero.txt", 0},
        {"division-name-index-zero.txt", 0},
        {"division-name-index-beyond-list.txt", 0},
        {"too-many-rounds.txt", 0},
        {"negative-round-count.txt", 0},
        {"negative-round-games.txt", 0},
        {"round-name-too-long.txt", 0},
        {"too-many-round-names.txt", 0},
        {"missing-round-name.txt", 0},
        {"missing-division-name.txt", 0},
        {"truncated.txt", 0},
        {"no-such-file.txt", -32},
    };
    tLeagueStructure loaded;
    ASSERT_EQ(ParseLeagueStructure(OneEraNoPlayoffs, loaded), tStructureStatus::Ok);
    for (const Case& c : cases) {
        tRecordedMessages rec;
        tLeagueStructure s = loaded;
        EXPECT_FALSE(LoadLeagueStructure(Fixture(c.file), s)) << c.file;
        if (c.error == 0) {
            EXPECT_TRUE(rec.errors.empty()) << c.file;
        } else {
            ASSERT_EQ(rec.errors.size(), 1u) << c.file;
            EXPECT_EQ(rec.errors[0].number, c.error);
            EXPECT_EQ(rec.errors[0].message.substr(0, 2), " \"") << c.file;
            EXPECT_NE(rec.errors[0].message.find(Fixture(c.file) + "\" : "), std::string::npos) << c.file;
        }
        EXPECT_EQ(EraCount(s), 1) << c.file;
        EXPECT_EQ(DivisionTeam(s, 0, 0, 1), 4) << c.file;
        EXPECT_EQ(RoundName(s, 107), "Week__") << c.file;
    }
}

TEST(Structure, TokensAreSignedDigitsOnly)
{
    const std::string good = OneEraNoPlayoffs;
    tLeagueStructure s;
    std::string plus = good;
    plus.replace(plus.find("\n4\n"), 3, "\n+4\n");
    EXPECT_EQ(ParseLeagueStructure(plus, s), tStructureStatus::Ok);
    for (const char* bad : {"\n+-4\n", "\n4.0\n", "\n0x4\n", "\n-\n", "\n4,\n"}) {
        std::string text = good;
        text.replace(text.find("\n4\n"), 3, bad);
        EXPECT_EQ(ParseLeagueStructure(text, s), tStructureStatus::Malformed) << bad;
    }
    EXPECT_EQ(ParseLeagueStructure("", s), tStructureStatus::WrongTag);
    EXPECT_EQ(ParseLeagueStructure("GRXS1", s), tStructureStatus::Malformed);
    EXPECT_EQ(ParseLeagueStructure("GRXS1 \n", s), tStructureStatus::WrongTag);
}
