// Season data model: teams and their ratings, the loaded data file, the week
// being worked on, week codes, the sort key, save-state flags and the
// program-wide constants and file names.
#pragma once

#include "kindlist.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace prognova {

// One team's season record. Per-team arrays are indexed by team number
// 1..NumTeams; element 0 is never used.
struct tTeamsRec {
    double Off = 0.0;     // offense rating, about 100 for an average team
    double Def = 0.0;     // defense rating
    double WinPct = 0.0;  // (wins + ties/2) / games
    double Total = 0.0;   // overall rating used by the spread forecast
    std::int16_t PtsFor = 0;
    std::int16_t PtsAgainst = 0;
    std::int16_t Wins = 0;
    std::int16_t Losses = 0;
    std::int16_t Ties = 0;
    std::int16_t Rank = 0;    // display position; never read from or written to a file
    double AvgFor = 0.0;      // PtsFor per game, 0 when no games; never stored
    double AvgAgainst = 0.0;  // PtsAgainst per game, 0 when no games; never stored
};

using tTeamsRecArray = std::vector<tTeamsRec>;          // 0..NumTeams
using tNumOfTeamsIntArray = std::vector<std::int32_t>;  // 0..NumTeams, a team order

// One game of an archived week, visitor first.
struct tArchiveScoresRec {
    std::int32_t Team1 = 0;
    std::int32_t Score1 = 0;
    std::int32_t Team2 = 0;
    std::int32_t Score2 = 0;
};
using tArchiveScoresRecArray = std::vector<tArchiveScoresRec>;  // 0..n-1

// One archived forecast, favourite first.
struct tArchiveSpreadsRec {
    std::int32_t Team1 = 0;
    std::int32_t Team2 = 0;
    double Spread = 0.0;
};
using tArchiveSpreadsRecArray = std::vector<tArchiveSpreadsRec>;  // 0..n-1

// What a data file is read as: the main data file or a week's archive (or
// nothing loaded). A type of its own, so that no writer mode is taken for it.
enum tDataKind : std::int32_t {
    KindNone = 99,
    KindMain = 101,
    KindArchive = 102,
};

// Ranking sort keys, as the data file stores them.
enum SortKey : std::int16_t {
    SortTotal = 1,
    SortOff = 2,
    SortDef = 3,
    SortPtsFor = 4,
    SortPtsAgainst = 5,
    SortWinPct = 6,
    SortAvgFor = 7,
    SortAvgAgainst = 8,
};
constexpr int NumSortCategories = 8;
static_assert(SortAvgAgainst == NumSortCategories, "the keys run 1..NumSortCategories");
// Every key, 1..8 in that order.
inline constexpr auto AllSortKeys = KindsFromOne<SortKey, NumSortCategories>();

constexpr bool IsSortKey(int key)
{
    return key >= SortTotal && key <= NumSortCategories;
}

// The loaded main data or archive file.
class tRankings {
public:
    virtual ~tRankings() = default;

    std::string FileName;  // without folder; empty until a file is loaded
    tDataKind Kind = KindNone;
    std::int32_t NumTeams = 0;
    double WeekAvg = 0.0;    // mean points a team scored per game in the week just entered
    double StoredAvg = 0.0;  // week average read from the file
    std::int32_t NumArchiveScores = 0;
    std::int32_t NumArchiveSpreads = 0;
    std::string SeasonLabel;
    double Version = 0.0;                                                   // file version times ten, rounded
    std::array<tNumOfTeamsIntArray, NumSortCategories + 1> CategoryOrders;  // 1..8 used
    tNumOfTeamsIntArray DivisionOrder;
    tNumOfTeamsIntArray Order;  // order by SortCategory; stored in the data file
    tTeamsRecArray Teams;
    tArchiveSpreadsRecArray ArchiveSpreads;
    tArchiveScoresRecArray ArchiveScores;
};

// Whether team is one of rankings' team numbers, with its record in Teams.
inline bool ValidTeam(const tRankings& rankings, std::int32_t team)
{
    return team >= 1 && team <= rankings.NumTeams && static_cast<std::size_t>(team) < rankings.Teams.size();
}

// Week codes.
constexpr std::int32_t WeekNone = 99;          // no week chosen / ArchiveWeek after a data file is read
constexpr std::int32_t WeekBeforeFirst = 1;    // forecasts of week 1
constexpr std::int32_t WeekPlayoffBase = 100;  // 100: scores of the last regular week; 100+k: round k

// Marker for "no game" / "not entered" in the week record arrays.
constexpr std::int32_t NoEntry = 99;
constexpr double NoSpread = 99.0;

// The week being worked on. Element 0 of every array is never used.
struct tQuickRec {
    std::int32_t WeekNumber = WeekNone;
    std::int32_t ArchiveWeek = WeekNone;
    std::int32_t NumToForecast = 0;
    std::int32_t NumScored = 0;
    std::int32_t NumSpreads = 0;
    std::vector<std::int32_t> Scores;       // game g: 2g-1 visitor, 2g home; 99 = not entered
    std::vector<std::int32_t> ScoreTeams;   // game g: 2g-1 visitor, 2g home; 99 = no game
    std::vector<std::int32_t> SpreadTeams;  // forecast s: 2s-1, 2s (favourite first after forecasting)
    std::vector<double> Spreads;            // forecast s at s; 99.0 = none
    std::string ArchiveExt;                 // "." + last two digits of the first game's year
    std::string SeasonLabel;                // e.g. "2026-27"
};

// Spreads have been forecast: the week record's first spread is not the marker.
inline bool SpreadsForecast(const tQuickRec& quick)
{
    return quick.Spreads.size() > 1 && quick.Spreads[1] != NoSpread;
}

// Whether changes are saved.
struct tSaveFlags {
    bool RankingsUpdated = false;  // this week's scores were applied
    bool ForecastDone = false;     // a spread was forecast
    bool MainSaved = false;        // the main data file holds the current data
    bool ArchiveSaved = false;     // the week's archive file holds the current forecasts
    bool ScheduleLoaded = false;   // the schedule was read
};

// Program-wide constants.
constexpr double SpreadScale = 20.4;        // points of spread per 100 rating points
constexpr double HomeTeamAdvantage = 2.51;  // points added to the home team

// Fixed file names, spelled once.
inline constexpr const char* MainDataFileName = "MAIN-DTA.GRX";
inline constexpr const char* RevertFileName = "main-dta.rvt";
inline constexpr const char* TempFileName = "tempfile.grx";
inline constexpr const char* OldMainFileName = "MAIN-DTA.OLD";
inline constexpr const char* ConfigFileName = "Pigskan.cfg";
inline constexpr const char* StructureFileName = "GRXStructure.txt";
inline constexpr const char* ScheduleFileName = "GRXSchedule.qzs";

}  // namespace prognova
