// The report line builders on the fixture league (six teams after three
// weeks, forecasts of week 4, and the week-3 archive), each report's lines
// compared with text written out by hand; the index of several reports in one
// list; captions; bad data; line counts of the shipped season.
#include "report_fixture.h"

#include "reportlines.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>
#include <map>

using namespace prognova;
using namespace prognova::testing;

namespace {

// Reads through a fresh tReportSource, so the season's current fields shape the result. The source
// points at season.Rankings, and sorting updates the season's own Order and DivisionOrder, which
// later checks in a test then see.
tReportLines Build(tSeason& season, TReportKind kind)
{
    tReportLines lines;
    tReportSource source = season.Source();
    BuildReport(kind, source, lines);
    return lines;
}

// Team lines shared by the team and division reports, after the rank cell.
const char* const Aurora = "|Aurora|104.3 |103 |101 | 81 | 40 |27.0 |13.3 |1.000 | 3| 0| 0";
const char* const Bayside = "|Bayside| 97.6 | 96 |100 | 50 | 66 |16.7 |22.0 |0.333 | 1| 2| 0";
// Win fraction counts a tie as half a win: Cedar Falls at 1-1-1 gives (1 + 0.5) / 3 = 0.500, and
// Eastport at 2-0-1 gives 2.5 / 3 = 0.833. The per-game columns are the points over three games,
// e.g. Aurora 81 / 3 = 27.0.
const char* const Cedar = "|Cedar Falls|100.0 |101 | 99 | 60 | 60 |20.0 |20.0 |0.500 | 1| 1| 1";
const char* const Dunmore = "|Dunmore| 95.7 | 97 | 99 | 30 | 75 |10.0 |25.0 |0.000 | 0| 3| 0";
const char* const Eastport = "|Eastport|102.1 |101 |101 | 70 | 45 |23.3 |15.0 |0.833 | 2| 0| 1";
const char* const Fairview = "|Fairview|100.3 |102 |100 | 55 | 60 |18.3 |20.0 |0.333 | 1| 2| 0";

// SetUp loads the main data file again for every test, so a test that changes the season leaves
// the next one untouched.
class FixtureReports : public ::testing::Test {
protected:
    void SetUp() override { LoadFixtureSeason(current, KindMain); }
    tSeason current;
};

TEST_F(FixtureReports, TeamRankingsInSortOrderWithAveragesAndWeekAverage)
{
    // Under SortTotal the teams run by the first number, 104.3 down to 95.7. The averages row
    // rounds whole columns: the 346 points scored by the six teams average 57.7, shown as 58, and
    // 346 / 18 games is 19.2.
    const tReportLines expected = {
        "2026-27: Week 3  ",
        std::string("  1") + Aurora,
        std::string("  2") + Eastport,
        std::string("  3") + Fairview,
        std::string("  4") + Cedar,
        std::string("  5") + Bayside,
        std::string("  6") + Dunmore,
        "|Averages|100.0 |100 |100 | 58 | 58 |19.2 |19.2 |0.500 ",
        "",  // no scores entered since the file was read
    };
    EXPECT_EQ(Build(current, TReportKind::Team), expected);

    // A stored week average of 21.375 is printed to one decimal, giving 21.4.
    current.Rankings.WeekAvg = 21.375;
    EXPECT_EQ(Build(current, TReportKind::Team).back(), "Average points per game this week: 21.4");

    // Another sort key re-sorts Order and the list.
    current.SortCategory = SortOff;
    // Sorted by the offense column (103, 102, 101, 101, ...), Fairview's 102 now comes before
    // Eastport. Eastport stays ahead of Cedar Falls on their tie at 101.
    const tReportLines byOffense = Build(current, TReportKind::Team);
    EXPECT_EQ(byOffense[2], std::string("  2") + Fairview);
    EXPECT_EQ(byOffense[3], std::string("  3") + Eastport);
    // Order lists team numbers by rank from slot 1, with slot 0 left at 0. The numbers are Aurora
    // 1 to Fairview 6 in name order, so 1, 6, 5, 3, 4, 2 is the offense ranking just built.
    EXPECT_EQ(current.Rankings.Order, (tNumOfTeamsIntArray{0, 1, 6, 5, 3, 4, 2}));
}

// Inside each division the teams run by win fraction: East has Aurora 1.000 before Dunmore 0.000.
// The number in front of each team is its overall rank under the current sort key, so Dunmore
// shows 6.
TEST_F(FixtureReports, DivisionStandingsByWinFractionWithOverallRanks)
{
    const tReportLines expected = {
        "2026-27: Week 3  ",           "{$B}|East Division",    std::string("  1") + Aurora,
        std::string("  6") + Dunmore,  "{$B}|West Division",    std::string("  4") + Cedar,
        std::string("  3") + Fairview, "{$B}|Harbour Division", std::string("  2") + Eastport,
        std::string("  5") + Bayside,
    };
    EXPECT_EQ(Build(current, TReportKind::Div), expected);
    EXPECT_EQ(current.Rankings.DivisionOrder, (tNumOfTeamsIntArray{0, 1, 4, 3, 6, 5, 2}));
    EXPECT_EQ(current.Rankings.Teams[4].Rank, 6);

    // Under another key the ranks change, the order inside a division does not.
    current.SortCategory = SortOff;
    // With SortOff, West still lists Cedar Falls (0.500) before Fairview (0.333), but their ranks
    // become 4 and 2. Bayside, lowest on offense at 96, becomes 6.
    const tReportLines byOffense = Build(current, TReportKind::Div);
    EXPECT_EQ(byOffense[5], std::string("  4") + Cedar);
    EXPECT_EQ(byOffense[6], std::string("  2") + Fairview);
    EXPECT_EQ(byOffense[9], std::string("  6") + Bayside);
}

// Each category is sorted on its own, so row n pairs the n-th value of every column with its team.
// The points-against and per-game-against columns run from the lowest up (40, 45, 60, ...), while
// the others run from the highest down.
TEST_F(FixtureReports, CategoryRankingsOneColumnPairPerCategory)
{
    const tReportLines expected = {
        "2026-27: Week 3  ",
        "  1|104.3 |Aurora|103 |Aurora|101 |Aurora| 81 |Aurora| 40 |Aurora|27.0 |Aurora|13.3 |Aurora|1.000 |Aurora",
        "  2|102.1 |Eastport|102 |Fairview|101 |Eastport| 70 |Eastport| 45 |Eastport|23.3 |Eastport|15.0 |Eastport"
        "|0.833 |Eastport",
        "  3|100.3 |Fairview|101 |Eastport|100 |Fairview| 60 |Cedar Falls| 60 |Cedar Falls|20.0 |Cedar Falls"
        "|20.0 |Cedar Falls|0.500 |Cedar Falls",
        "  4|100.0 |Cedar Falls|101 |Cedar Falls|100 |Bayside| 55 |Fairview| 60 |Fairview|18.3 |Fairview"
        "|20.0 |Fairview|0.333 |Fairview",
        "  5| 97.6 |Bayside| 97 |Dunmore| 99 |Cedar Falls| 50 |Bayside| 66 |Bayside|16.7 |Bayside|22.0 |Bayside"
        "|0.333 |Bayside",
        "  6| 95.7 |Dunmore| 96 |Bayside| 99 |Dunmore| 30 |Dunmore| 75 |Dunmore|10.0 |Dunmore|25.0 |Dunmore"
        "|0.000 |Dunmore",
    };
    EXPECT_EQ(Build(current, TReportKind::Cat), expected);
}

TEST_F(FixtureReports, CurrentSpreadsPlainAndGrid)
{
    // The plain spreads list one forecast game per line. A spread of zero prints as EVEN.
    EXPECT_EQ(Build(current, TReportKind::SpreadsPlain), (tReportLines{
                                                             "2026-27: Week 4  ",
                                                             "|Eastport|Bayside| 7.0",
                                                             "|Cedar Falls|Fairview|EVEN",
                                                             "|Aurora|Dunmore|10.0",
                                                         }));
    // In the grid the even game's line gains two dashed cells, and a closing line gives the count
    // of games. This makes G + 2 lines for G games.
    EXPECT_EQ(
        Build(current, TReportKind::SpreadsGrid),
        (tReportLines{
            "2026-27: Week 4  ", "  []|Eastport|_____|  []|Bayside|_____| 7.0 ",
            "  []|Cedar Falls|_____|  []|Fairview|_____|EVEN |----|----", "  []|Aurora|_____|  []|Dunmore|_____|10.0 ",
            " 2",  // the even game does not count
        }));

    // Nicknames when the name style says so.
    current.NameStyle = NicknameList;
    EXPECT_EQ(Build(current, TReportKind::SpreadsPlain)[1], "|Foxes|Gulls| 7.0");
}

// SpreadTeams holds one pair per game at slots 1-2, 3-4, 5-6 and 7-8, and Spreads holds one value
// per game from slot 1.
TEST_F(FixtureReports, SpreadsWalkEndsAtTheFirstMarker)
{
    current.Quick.SpreadTeams = {0, 5, 2, 3, 6, 1, 4, 99, 99};
    // Spreads[2] is NoSpread, so the walk stops after one game. The 10.0 after it and the pair of
    // 99s are never read.
    current.Quick.Spreads = {0.0, 7.0, NoSpread, 10.0, NoSpread};
    EXPECT_EQ(Build(current, TReportKind::SpreadsPlain).size(), 2u);
    EXPECT_EQ(Build(current, TReportKind::SpreadsGrid),
              (tReportLines{"2026-27: Week 4  ", "  []|Eastport|_____|  []|Bayside|_____| 7.0 ", " 1"}));
    // No forecast at all: the caption alone, never a game from stale pairs.
    current.Quick.Spreads[1] = NoSpread;
    EXPECT_EQ(Build(current, TReportKind::SpreadsPlain), (tReportLines{"2026-27: Week 4  "}));
    EXPECT_EQ(Build(current, TReportKind::SpreadsGrid), (tReportLines{"2026-27: Week 4  ", " 0"}));
}

// Loads the week-3 archive WEEK-03.26 for every test instead of the main file.
class ArchiveReports : public ::testing::Test {
protected:
    void SetUp() override { LoadFixtureSeason(archive, KindArchive); }
    tSeason archive;
};

TEST_F(ArchiveReports, ArchivedSpreadsScoresAndRankingsCaptions)
{
    // Archived spreads come from the archive's own rows, not from Quick's forecast. Here Fairview
    // hosts Cedar Falls, and Aurora and Dunmore meet at 3.0. The caption starts with a blank, and
    // the plain list closes with a "-" line.
    EXPECT_EQ(Build(archive, TReportKind::ArchiveSpreadsPlain), (tReportLines{
                                                                    " 2026-27: Week 4  ",
                                                                    "|Eastport|Bayside| 7.0",
                                                                    "|Fairview|Cedar Falls|EVEN",
                                                                    "|Dunmore|Aurora| 3.0",
                                                                    "-",
                                                                }));
    EXPECT_EQ(Build(archive, TReportKind::ArchiveSpreadsGrid),
              (tReportLines{
                  " 2026-27: Week 4  ",
                  "  []|Eastport|_____|  []|Bayside|_____| 7.0 ",
                  "  []|Fairview|_____|  []|Cedar Falls|_____|EVEN |----|----",
                  "  []|Dunmore|_____|  []|Aurora|_____| 3.0 ",
                  " 2",
              }));
    // The scores list pairs each game's two teams and scores. After the "-" line comes the
    // per-team average as it was loaded, without a sum taken over these rows.
    EXPECT_EQ(Build(archive, TReportKind::ArchiveScores), (tReportLines{
                                                              " 2026-27: Week 3  ",
                                                              "|Aurora|24||Dunmore|10",
                                                              "|Bayside|17||Eastport|20",
                                                              "|Cedar Falls|13||Fairview|13",
                                                              "-",
                                                              "|Average points per game per team = 17.8",
                                                          }));
    EXPECT_EQ(Build(archive, TReportKind::Team).front(), " 2026-27: Week 3  ");
}

// With no archived rows, each kind keeps only its fixed lines. Plain gives the caption and "-",
// the grid gives the caption and a count of 0, and scores give the caption, "-" and the average
// line.
TEST_F(ArchiveReports, ArchiveWithoutRowsGivesCaptionAndClosingLineOnly)
{
    archive.Rankings.NumArchiveSpreads = 0;
    archive.Rankings.ArchiveSpreads.clear();
    archive.Rankings.NumArchiveScores = 0;
    archive.Rankings.ArchiveScores.clear();
    EXPECT_EQ(Build(archive, TReportKind::ArchiveSpreadsPlain), (tReportLines{" 2026-27: Week 4  ", "-"}));
    EXPECT_EQ(Build(archive, TReportKind::ArchiveSpreadsGrid), (tReportLines{" 2026-27: Week 4  ", " 0"}));
    EXPECT_EQ(Build(archive, TReportKind::ArchiveScores).size(), 3u);
}

// Each case reloads the fixture, then sets the version, file name, week and worked flag before
// reading the first line of all eight kinds.
TEST(ReportCaption, EveryKindOfDataAndWeek)
{
    struct Case {
        const char* what;
        tDataKind kind;  // of the loaded data
        double version;
        std::int32_t week;        // WeekNumber (current) or ArchiveWeek (archive)
        bool worked;              // the week was worked on since the load
        const char* caption;      // of kinds 1, 2, 3, 8
        const char* nextCaption;  // of kinds 4 to 7
    };
    // The week captions work like this. Current data at WeekNumber N is captioned Week N-1, and
    // its forecasts are captioned Week N. WeekNumber 1 reads "Before Week 1", 100 reads the last
    // regular week (RegularWeeks is 18) and 101 the final. A version 5.0 archive, or no week at
    // all, falls back to the file name.
    const Case cases[] = {
        {"current, no week loaded", KindMain, 51.0, WeekNone, false, "MAIN-DTA.GRX ", "MAIN-DTA.GRX "},
        {"current, before week 1", KindMain, 51.0, 1, false, "2026-27: Before Week 1  ", "2026-27: Week 1  "},
        {"current, after the last week", KindMain, 51.0, 100, false, "2026-27: Week 18  ", "2026-27: Final  "},
        {"current, the final", KindMain, 51.0, 101, false, "2026-27: Final  ", "2026-27: Week__  "},
        {"current, worked on", KindMain, 51.0, 4, true, "2027-28: Week 3  ", "2027-28: Week 4  "},
        {"archive 5.1", KindArchive, 51.0, 4, false, " 2026-27: Week 3  ", " 2026-27: Week 4  "},
        {"archive 5.0", KindArchive, 50.0, WeekNone, false, "WEEK-03.26 ", "week after WEEK-03.26"},
    };
    for (const Case& c : cases) {
        tSeason season;
        LoadFixtureSeason(season, c.kind);
        season.Rankings.Version = c.version;
        season.Rankings.FileName = c.kind == KindArchive ? "WEEK-03.26" : "MAIN-DTA.GRX";
        (c.kind == KindArchive ? season.Quick.ArchiveWeek : season.Quick.WeekNumber) = c.week;
        // The season label 2027-28 shows only in the worked-on case. Every other case keeps
        // 2026-27 from the loaded data.
        season.Quick.SeasonLabel = "2027-28";
        season.Flags.RankingsUpdated = c.worked;
        for (const TReportKind kind :
             {TReportKind::Team, TReportKind::Div, TReportKind::Cat, TReportKind::ArchiveScores})
            EXPECT_EQ(Build(season, kind).front(), c.caption) << c.what;
        for (const TReportKind kind : {TReportKind::SpreadsPlain, TReportKind::SpreadsGrid,
                                       TReportKind::ArchiveSpreadsPlain, TReportKind::ArchiveSpreadsGrid})
            EXPECT_EQ(Build(season, kind).front(), c.nextCaption) << c.what;
    }
}

TEST_F(FixtureReports, SlotsBuildInOrderAndEmptySlotsAreSkipped)
{
    // Each of the nine slots names a report kind. BuildReportLines appends each built report to
    // one list and records the first and last line it took.
    tReportIndex index;
    using K = TReportKind;
    // Kind 99 lies past the real kinds and is skipped like None.
    const auto beyond = static_cast<K>(99);  // a kind that is none
    const std::array<K, 9> kinds = {K::None, K::SpreadsPlain, K::None, K::Team, beyond,
                                    K::Div,  K::None,         K::None, K::None};
    index.Kind = kinds;  // an empty slot and a kind that is none
    index.FirstLine[2] = 77;
    index.LastLine[4] = 88;
    index.Count = 3;
    tReportLines lines;
    BuildReportLines(current.Source(), index, lines);

    // Spreads plain: 3 games + caption; team: 6 + 3; division: 3 + 6 + 1.
    EXPECT_EQ(index.FirstLine[1], 0);
    EXPECT_EQ(index.LastLine[1], 3);
    EXPECT_EQ(index.FirstLine[3], 4);
    EXPECT_EQ(index.LastLine[3], 12);
    EXPECT_EQ(index.FirstLine[5], 13);
    EXPECT_EQ(index.LastLine[5], 22);
    EXPECT_EQ(lines.size(), 23u);
    EXPECT_EQ(lines[12], "");  // the team report's last line, the empty one
    EXPECT_EQ(lines[13], "2026-27: Week 3  ");
    EXPECT_EQ(lines[14], "{$B}|East Division");
    // Skipped slots keep their line numbers; kinds and count are not touched.
    EXPECT_EQ(index.FirstLine[2], 77);
    EXPECT_EQ(index.LastLine[4], 88);
    EXPECT_EQ(index.Kind, kinds);
    EXPECT_EQ(index.Count, 3);
}

// Each spoiler breaks one field of a freshly loaded season. The builder must throw
// tReportDataError instead of indexing past the data or accepting a duplicate team.
TEST_F(FixtureReports, DataOutsideTheSeasonIsRefusedNotRead)
{
    struct Case {
        const char* what;
        TReportKind kind;
        void (*spoil)(tSeason&);
    };
    const Case cases[] = {
        {"order entry beyond the teams", TReportKind::Team, [](tSeason& s) { s.Rankings.Order[3] = 7; }},
        {"order shorter than the teams", TReportKind::Div, [](tSeason& s) { s.Rankings.Order.resize(4); }},
        {"no team records", TReportKind::Cat, [](tSeason& s) { s.Rankings.Teams.clear(); }},
        {"no teams", TReportKind::Team, [](tSeason& s) { s.Rankings.NumTeams = 0; }},
        {"division team beyond the teams", TReportKind::Div,
         [](tSeason& s) { s.League.DivisionTeams[0][1][0][1] = 9; }},
        {"team listed twice", TReportKind::Div, [](tSeason& s) { s.League.DivisionTeams[0][1][0].push_back(2); }},
        {"era that does not exist", TReportKind::Div, [](tSeason& s) { s.EraIndex = 3; }},
        {"forecast pair cut short", TReportKind::SpreadsGrid, [](tSeason& s) { s.Quick.SpreadTeams.resize(4); }},
        {"more archived spreads than held", TReportKind::ArchiveSpreadsPlain,
         [](tSeason& s) { s.Rankings.NumArchiveSpreads = 2; }},
        {"more archived scores than held", TReportKind::ArchiveScores,
         [](tSeason& s) { s.Rankings.NumArchiveScores = -1; }},
    };
    // A new season per case, so each spoiler is the only fault in play.
    for (const Case& c : cases) {
        tSeason season;
        LoadFixtureSeason(season, KindMain);
        c.spoil(season);
        EXPECT_THROW(Build(season, c.kind), tReportDataError) << c.what;
    }
    tReportLines lines;
    tReportSource none = current.Source();
    // A source with no rankings at all is refused the same way.
    none.Rankings = nullptr;
    EXPECT_THROW(BuildTeamRankingsReport(none, lines), tReportDataError);

    // A team number without a name gets the name of the names' first row.
    current.Quick.SpreadTeams[1] = 42;
    EXPECT_EQ(Build(current, TReportKind::SpreadsPlain)[1], "|Unknown|Bayside| 7.0");
}

TEST_F(FixtureReports, SeasonSumsDoNotWrapAtSixteenBits)
{
    // Six teams of 30000 points and 20000 wins each: 16-bit sums would wrap to
    // negative points and a win fraction far below zero.
    for (std::size_t t = 1; t <= 6; ++t) {
        current.Rankings.Teams[t].PtsFor = 30000;
        current.Rankings.Teams[t].Wins = 20000;
    }
    // lines[7] is the averages row, after the caption and the six teams. Its points columns are
    // 180000 / 6 = 30000.
    const tReportLines lines = Build(current, TReportKind::Team);
    EXPECT_EQ(lines[7], "|Averages|100.0 |100 |100 |30000 |30000 |19.2 |19.2 |1.000 ");
}

// Line counts: N + 3, D + T + 1, N + 1, G + 1, G + 2, A + 2, A + 2, A + 3.
std::map<TReportKind, std::size_t> LineCounts(tSeason& season)
{
    std::map<TReportKind, std::size_t> counts;
    // Builds every kind from 1 to NumReportKinds on the same season, keyed by kind, so one map
    // compares all counts at once.
    for (std::int32_t kind = 1; kind <= NumReportKinds; ++kind)
        counts[static_cast<TReportKind>(kind)] = Build(season, static_cast<TReportKind>(kind)).size();
    return counts;
}

TEST(ShippedSeasonReports, LineCountsOfTheStarterSeasonAndAfterThreeWeeks)
{
    tShippedSeason season;
    season.LoadStarter();
    // The starter counts follow the rule above with 32 teams and 8 divisions: Team 32 + 3 = 35,
    // Div 8 + 32 + 1 = 41 and Cat 32 + 1 = 33. Spreads and archive kinds have G = A = 0.
    ASSERT_EQ(season.Rankings.NumTeams, 32);
    // The starter season: no forecast and no archive rows (the request refuses
    // those kinds; the builders still give their caption and closing lines).
    using K = TReportKind;
    EXPECT_EQ(LineCounts(season), (std::map<K, std::size_t>{{K::Team, 35},
                                                            {K::Div, 41},
                                                            {K::Cat, 33},
                                                            {K::SpreadsPlain, 1},
                                                            {K::SpreadsGrid, 2},
                                                            {K::ArchiveSpreadsPlain, 2},
                                                            {K::ArchiveSpreadsGrid, 2},
                                                            {K::ArchiveScores, 3}}));
    EXPECT_EQ(Build(season, K::Team).front(), "2026-27: Before Week 1  ");

    // After three weeks Quick holds week 4's forecasts, so the spreads kinds grow and the archive
    // kinds stay empty.
    season.EnterWeeks(3);
    // Week 3 had 16 games, and week 4 has 16 forecasts.
    ASSERT_EQ(season.WeekGameCounts[3], 16);
    ASSERT_EQ(season.WeekGameCounts[4], 16);
    // With 16 forecast games, the plain spreads give 16 + 1 = 17 lines and the grid 16 + 2 = 18.
    EXPECT_EQ(LineCounts(season), (std::map<K, std::size_t>{{K::Team, 35},
                                                            {K::Div, 41},
                                                            {K::Cat, 33},
                                                            {K::SpreadsPlain, 17},
                                                            {K::SpreadsGrid, 18},
                                                            {K::ArchiveSpreadsPlain, 2},
                                                            {K::ArchiveSpreadsGrid, 2},
                                                            {K::ArchiveScores, 3}}));
    const tReportLines team = Build(season, K::Team);
    EXPECT_EQ(team.front(), "2026-27: Week 3  ");
    // rfind at position 0 checks that the last line starts with the week-average text, whatever
    // value follows.
    EXPECT_EQ(team.back().rfind("Average points per game this week: ", 0), 0u);

    // The week's archive, written and read back as the program does.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("prognova_report_tests_" + std::to_string(::getpid()));
    // The folder name carries the process id, so parallel test runs write to separate folders.
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "WEEK-03.26").string();
    {
        tRecordedMessages rec;
        // Writes the archive mode of the season's data file. The tRecordedMessages in this block
        // holds whatever messages the write gives.
        ASSERT_TRUE(WriteDataFile(WriteModeArchive, path, season.Rankings, season.Quick, season.Flags,
                                  season.SortCategory, season.EraIndex, season.Schedule, season.League));
    }
    // Loading the archive changes only the archive kinds: 16 rows give 18, 18 and 19 lines, by A +
    // 2 and A + 3.
    season.Load(path, KindArchive);
    std::filesystem::remove_all(folder);
    EXPECT_EQ(LineCounts(season), (std::map<K, std::size_t>{{K::Team, 35},
                                                            {K::Div, 41},
                                                            {K::Cat, 33},
                                                            {K::SpreadsPlain, 17},
                                                            {K::SpreadsGrid, 18},
                                                            {K::ArchiveSpreadsPlain, 18},
                                                            {K::ArchiveSpreadsGrid, 18},
                                                            {K::ArchiveScores, 19}}));
    // The reloaded archive's caption has the leading blank and names week 3, the week whose scores
    // it holds.
    EXPECT_EQ(Build(season, K::ArchiveScores).front(), " 2026-27: Week 3  ");
}

}  // namespace
