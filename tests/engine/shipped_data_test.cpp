// The shipped league structure, schedule and names files as the build places
// them beside the program, read through the engine's readers.
#include "messagerecorder.h"
#include "schedule.h"
#include "structure.h"
#include "teamnames.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>

namespace prognova {
namespace {

// Joins a file name to the folder that the build names in PROGNOVA_BIN_DIR.
std::string BinPath(const std::string& name)
{
    return std::string(PROGNOVA_BIN_DIR) + "/" + name;
}

class ShippedSeason : public ::testing::Test {
protected:
    // Loads the structure, then the schedule, then the names file that the schedule names, in that
    // order, because the names path comes from the loaded schedule.
    void SetUp() override
    {
        tRecordedMessages rec;
        ASSERT_TRUE(LoadLeagueStructure(BinPath(StructureFileName), league));
        ASSERT_TRUE(schedule.LoadSchedule(BinPath(ScheduleFileName), counts, quick, flags));
        // The names file comes from schedule data, so it is joined to the folder only if it is a
        // bare name.
        ASSERT_TRUE(IsBareFileName(schedule.NamesFile));
        ASSERT_TRUE(LoadNames(BinPath(schedule.NamesFile), lists, index));
        // Sorted once here, before any test looks up names through index.
        SortNamesIndex(index);
        EXPECT_TRUE(rec.errors.empty());
        // The era of 2026, the season that the shipped schedule covers.
        era = EraOfYear(league, 2026);
        ASSERT_GE(era, 0);
    }

    tLeagueStructure league;
    tSchedule70 schedule;
    std::vector<std::int32_t> counts;
    tQuickRec quick;
    tSaveFlags flags;
    tNamesLists lists;
    tNamesIndexArray index;
    int era = -1;
};

TEST_F(ShippedSeason, StructureHasAnEarlierSmallerEraAndTheCurrentOne)
{
    ASSERT_GE(EraCount(league), 2);
    // 2026 and 2027 fall in the same era, so the whole season uses one structure.
    EXPECT_EQ(era, EraOfYear(league, 2027));
    EXPECT_LT(EraTeamCount(league, 0), 32);
    EXPECT_EQ(EraTeamCount(league, era), 32);
    // Two conferences of four divisions of four teams make the 32.
    ASSERT_EQ(league.DivisionTeams[static_cast<std::size_t>(era)].size(), 2u);
    for (const auto& conference : league.DivisionTeams[static_cast<std::size_t>(era)]) {
        ASSERT_EQ(conference.size(), 4u);
        for (const auto& division : conference)
            EXPECT_EQ(division.size(), 4u);
    }
    ASSERT_EQ(PlayoffRounds(league, era), 4);
    const std::vector<std::pair<std::string, int>> rounds = {
        {"Wild Card", 6}, {"Division", 4}, {"Championship", 2}, {"Super Bowl", 1}};
    for (int k = 1; k <= 4; ++k) {
        // Round k is asked for by code 100 + k; the code after the fourth round gives the 'Week__'
        // slot.
        EXPECT_EQ(RoundName(league, 100 + k), rounds[static_cast<std::size_t>(k - 1)].first);
        EXPECT_EQ(PlayoffRoundGames(league, era, k), rounds[static_cast<std::size_t>(k - 1)].second);
    }
    EXPECT_EQ(RoundName(league, 105), "Week__");
}

TEST_F(ShippedSeason, RegularSeasonIsEighteenWeeksOfSeventeenGamesAndOneOpenWeek)
{
    EXPECT_TRUE(flags.ScheduleLoaded);
    EXPECT_EQ(schedule.NumTeams, 32);
    EXPECT_EQ(schedule.GamesPerWeek, 16);
    EXPECT_EQ(quick.ArchiveExt, ".26");
    EXPECT_EQ(quick.SeasonLabel, "2026-27");
    ASSERT_EQ(counts.size(), 19u);
    ASSERT_EQ(counts[0], 18);

    // g walks schedule.Games in order, so week w's games are the counts[w] games that follow weeks
    // 1..w−1.
    std::size_t g = 0;
    std::map<std::int32_t, int> games;
    std::map<std::int32_t, int> openWeeks;
    int tba = 0;
    for (int w = 1; w <= 18; ++w) {
        std::set<std::int32_t> playing;
        for (int i = 0; i < counts[static_cast<std::size_t>(w)]; ++i, ++g) {
            ASSERT_LT(g, schedule.Games.size());
            const tGameRec& game = schedule.Games[g];
            EXPECT_EQ(GameRound(game.Flags), 0);
            for (const std::int32_t key : {game.Team1, game.Team2}) {
                // Regular-season keys run from 3 to 34 and stand for teams 1 to 32.
                ASSERT_GE(key - 2, 1);
                ASSERT_LE(key - 2, 32);
                // The insert fails if a key plays twice in one week.
                EXPECT_TRUE(playing.insert(key).second) << "week " << w << " key " << key;
                ++games[key];
            }
            const int day = DateDayOfWeek(game.Date);
            // With 1 as Sunday, the allowed days are Sunday, Monday, Thursday, Friday and
            // Saturday.
            EXPECT_TRUE(day == 1 || day == 2 || day == 5 || day == 6 || day == 7) << "week " << w;
            if ((game.Flags & GameFlagTimeTBA) != 0) {
                ++tba;
                EXPECT_GE(w, 15) << "TBA games come late in the season";
            }
        }
        // A key with no game this week counts an open week.
        for (std::int32_t key = 3; key <= 34; ++key)
            if (playing.count(key) == 0)
                ++openWeeks[key];
    }
    // 32 teams × 17 games / 2 = 272 games.
    EXPECT_EQ(g, 272u);
    EXPECT_GT(tba, 0);
    // 17 games plus one open week fill the 18 weeks for each team.
    for (std::int32_t key = 3; key <= 34; ++key) {
        EXPECT_EQ(games[key], 17) << key;
        EXPECT_EQ(openWeeks[key], 1) << key;
    }
}

TEST_F(ShippedSeason, PlayoffGamesFollowInRoundsBetweenPlaceholders)
{
    // The playoff games start right after the regular games, whose number is the sum of the week
    // counts.
    std::size_t regular = 0;
    for (int w = 1; w <= counts[0]; ++w)
        regular += static_cast<std::size_t>(counts[static_cast<std::size_t>(w)]);
    std::map<int, int> perRound;
    int lastRound = 0;
    for (std::size_t g = regular; g < schedule.Games.size(); ++g) {
        const tGameRec& game = schedule.Games[g];
        const int round = GameRound(game.Flags);
        // Rounds never go backwards through the games.
        EXPECT_GE(round, lastRound);
        lastRound = round;
        ++perRound[round];
        EXPECT_LT(game.Team1, 3);
        EXPECT_LT(game.Team2, 3);
        // Every playoff game is later than the last regular-season game.
        EXPECT_GT(game.Date, schedule.Games[regular - 1].Date);
    }
    // 6, 4, 2 and 1 games, the same counts as the structure's four playoff rounds.
    EXPECT_EQ(perRound, (std::map<int, int>{{1, 6}, {2, 4}, {3, 2}, {4, 1}}));
    for (int k = 1; k <= 4; ++k)
        EXPECT_FALSE(schedule.RoundTitles[static_cast<std::size_t>(k)].empty());
    EXPECT_FALSE(schedule.Title.empty());
}

TEST_F(ShippedSeason, EveryTeamOfEveryEraAndEveryPlaceholderHasAName)
{
    // Keys are compared with the number of rows in the city list.
    const auto rows = static_cast<std::int32_t>(lists[CityNameList].size());
    for (int e = 0; e < EraCount(league); ++e)
        for (std::int32_t t = 1; t <= EraTeamCount(league, e); ++t) {
            // A row above 0 means the team's name was found.
            const std::int32_t row = TeamNameRow(index, league, e, t);
            EXPECT_GT(row, 0) << "era " << e << " team " << t;
            EXPECT_FALSE(NameOfRow(lists, CityNameList, row).empty());
            EXPECT_FALSE(NameOfRow(lists, NicknameList, row).empty());
        }
    // The schedule's keys name the same row directly and, in the season's era,
    // through the team's name id; the schedule view keeps keys below the row count.
    for (const tGameRec& game : schedule.Games)
        for (const std::int32_t key : {game.Team1, game.Team2}) {
            EXPECT_LT(key, rows);
            const std::int32_t row = FindNameRow(index, key);
            EXPECT_NE(row, 0) << key;
            // Keys 1 and 2 are placeholders with no team in the era, so only keys from 3 are
            // matched against team key − 2.
            if (key >= 3) {
                EXPECT_EQ(row, TeamNameRow(index, league, era, key - 2)) << key;
            }
        }
}

}  // namespace
}  // namespace prognova
