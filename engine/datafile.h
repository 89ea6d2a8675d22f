// The season data file: "MAIN-DTA.GRX" and the weekly archive files use
// the same text format. The writer writes it atomically; the
// reader checks everything it reads and changes nothing unless the whole file
// read well.
#pragma once

#include "defines.h"
#include "messages.h"
#include "schedule.h"
#include "structure.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace prognova {

// The starter main data file that ships beside the program; the program copies
// it into the data folder as MainDataFileName when none is there.
inline constexpr const char* StarterFileName = "MAIN-DTA.NEW";

// What the writer writes. A type of its own, so that no data kind is taken
// for it.
enum tWriteMode : std::int32_t {
    WriteModeMain = 101,         // main data file
    WriteModeArchive = 102,      // the week's archive file
    WriteModeFromArchive = 105,  // main data file made from a loaded archive
};
static_assert(!std::is_convertible_v<tWriteMode, tDataKind> && !std::is_convertible_v<tDataKind, tWriteMode> &&
                  !std::is_convertible_v<std::int32_t, tDataKind> && !std::is_convertible_v<std::int32_t, tWriteMode>,
              "neither the reader's kind nor the writer's mode takes the other's value or a bare number");

// The version every file is written with.
inline constexpr const char* DataFileVersion = "5.1";

// A file's version is held as tenths ("5.1" is 51). Files from 5.1 on are
// season files (they hold their era, week code and season label); the reader
// takes 4.0 to 5.9.
constexpr double SeasonFileVersion = 51.0;
constexpr double OldestFileVersion = 40.0;
constexpr double NewestFileVersion = 59.0;
// A version as written in a file, in tenths rounded half to even.
double VersionTenths(double version);
// Whether a file of this version (tenths) is read; with seasonFilesOnly only
// season files are.
bool ReadableVersion(double tenths, bool seasonFilesOnly = false);

// Ratings of every team at the start of a season (the "average" ratings).
constexpr double StartTotal = 100.0;
constexpr double StartOff = 101.0;
constexpr double StartDef = 99.0;

constexpr std::int32_t MaxDataFileTeams = 99;
// The season label heads every view's title bar and the reports; it names a
// season ("2026-27", as the program writes it), so 20 characters leave room
// for another wording and keep every caption and printed title on one line.
constexpr std::size_t MaxSeasonLabelLength = 20;
// Ratings, the week average and spreads lie within this of 0: an average team
// rates about 100, and values far beyond it would overflow the rating update
// and could not be written back.
constexpr double MaxRating = 1.0e6;
// What the file's fixed-width fields keep apart from their neighbours, and so
// what a file the program writes can be read back with: wins, losses and
// ties of a team, its points for and against, and an archived score.
constexpr std::int32_t MaxFileCount = 99;
constexpr std::int32_t MaxFilePoints = 9999;
constexpr std::int32_t MaxFileScore = 999;
// The highest week code: the last playoff round the league tables can name.
constexpr std::int32_t MaxWeekCode = FirstRoundCode + RoundNameSlots - 1;

// A value's bounds, both included.
struct tBounds {
    double Low;
    double High;
};
// Whether value lies within bounds; NaN never does.
constexpr bool Within(const tBounds& bounds, double value)
{
    return value >= bounds.Low && value <= bounds.High;
}

// The bounds of what a data file holds, one table for both directions: the
// reader refuses a file holding a value beyond them, and the writer refuses to
// write one, so a file the program writes always reads back. Besides these,
// team numbers and order entries lie within TeamNumbers, the era is one of
// the league's eras with the season's team count, and the season label is a
// line of at most MaxSeasonLabelLength characters (SeasonLabelCharacters).
struct tDataFileBounds {
    tBounds TeamCount{1, MaxDataFileTeams};
    tBounds Rating{-MaxRating, MaxRating};  // Total, Off, Def
    tBounds WinPct{0, 1};
    tBounds Points{0, MaxFilePoints};  // PtsFor, PtsAgainst
    tBounds Results{0, MaxFileCount};  // Wins, Losses, Ties
    tBounds SortCategory{SortTotal, SortAvgAgainst};
    tBounds WeekAverage{-MaxRating, MaxRating};
    tBounds Score{0, MaxFileScore};
    tBounds Spread{-MaxRating, MaxRating};
    tBounds WeekCode{WeekBeforeFirst, MaxWeekCode};
};
inline constexpr tDataFileBounds DataFileBounds{};

// "low to high", as refusals name the bounds (whole numbers all of them).
std::string BoundsText(const tBounds& bounds);

// Team numbers, and the entries of the order, of a season of numTeams teams.
constexpr tBounds TeamNumbers(std::int32_t numTeams)
{
    return {1, static_cast<double>(numTeams)};
}
// Whether era is one of structure's eras and has numTeams teams.
bool EraFitsTeams(const tLeagueStructure& structure, std::int32_t era, std::int32_t numTeams);
// The characters of a season label as the file stores it (UTF-8): a byte
// that continues a character is not one of its own.
std::size_t SeasonLabelCharacters(std::string_view label);
// A season file is a few kilobytes; anything far larger is not one.
constexpr std::size_t MaxDataFileBytes = 8u << 20;

// --- Number formatting of the file (locale independent) ---

// Integer right-aligned in width characters (wider when it needs more).
std::string FormatInt(std::int64_t value, int width = 0);
// " d.ddddddddddddddE+dddd": 15 significant digits, 23 characters. A negative
// value gets a blank before its minus sign so it never joins the previous field.
std::string FormatScientific23(double value);
// " d.dE+dddd": 2 significant digits, 10 characters; negatives as above.
std::string FormatScientific3(double value);

// --- Writing ---

// Writes the data file of mode to path: sorts rankings.Order by
// sortCategory first, then writes a temporary file in the same folder and
// renames it over path. On success sets flags.MainSaved (WriteModeMain) or
// flags.ArchiveSaved (WriteModeArchive), or shows "Data replacement
// completed." (WriteModeFromArchive), and returns true. On failure reports
// ErrArchiveWrite (WriteModeArchive) or ErrMainDataWrite (the others) with the
// failure's text, leaves any old file at path as it was and returns false.
// A value beyond DataFileBounds (or an era that is not one of structure's for
// the season's team count) is such a failure, naming the value.
// The archive holds the games entered, up to half the schedule's teams.
bool WriteDataFile(tWriteMode mode, const std::string& path, tRankings& rankings, const tQuickRec& quick,
                   tSaveFlags& flags, SortKey sortCategory, std::int32_t eraIndex, const tSchedule70& schedule,
                   const tLeagueStructure& structure);

// The text WriteDataFile writes for mode, with every check it makes, but with
// rankings.Order as it stands (not sorted first). False when a value cannot
// be written: text is unchanged then and failure says which.
bool DataFileText(tWriteMode mode, const tRankings& rankings, const tQuickRec& quick, SortKey sortCategory,
                  std::int32_t eraIndex, const tSchedule70& schedule, const tLeagueStructure& structure,
                  std::string& text, std::string& failure);

// The archive file name of the week whose scores were entered under weekNumber:
// "WEEK-" + the week (at least two digits) + archiveExt. Week code 100 stands
// for the last regular week, regularWeeks.
std::string ArchiveFileName(std::int32_t weekNumber, std::int32_t regularWeeks, const std::string& archiveExt);

// Saves a week: the week's archive at archivePath and dataFolder +
// MainDataFileName. Every save of a week goes through here, whatever names
// its archive. Both files are written under temporary names first; the
// archive then goes in place, and the main data file only after it, so that a
// save stopped at any point never leaves a new main data file without its
// archive. An archive that cannot be written keeps the main data file as it
// was (-22, then -21); a main data file that cannot be written still lets the
// archive in place. True when both were written.
bool SaveWeekFilesTo(const std::string& dataFolder, const std::string& archivePath, tRankings& rankings,
                     const tQuickRec& quick, tSaveFlags& flags, SortKey sortCategory, std::int32_t eraIndex,
                     const tSchedule70& schedule, const tLeagueStructure& structure);

// After a weekly task (week codes 1 to 100): SaveWeekFilesTo with the week's
// archive in dataFolder under ArchiveFileName.
bool SaveWeekFiles(const std::string& dataFolder, tRankings& rankings, const tQuickRec& quick, tSaveFlags& flags,
                   SortKey sortCategory, std::int32_t eraIndex, const tSchedule70& schedule,
                   const tLeagueStructure& structure, const std::vector<std::int32_t>& weekGameCounts);

// --- Reading ---

// A data file's first two lines as the reader takes them: the version, in
// tenths, and whether the kind's tag is "MD" (else it is "AD").
struct tDataFileHeader {
    double Version = 0.0;
    bool MainData = false;
};

// Reads the version and the tag of text as ParseDataFile does for kind, with
// the same refusals; out is filled only on success.
tFileError ParseDataFileHeader(std::string_view text, tDataKind kind, tDataFileHeader& out,
                               bool seasonFilesOnly = false);

// What a data file holds, as the reader derives it.
struct tDataFileContent {
    tRankings Rankings;  // FileName, Kind, counts, orders, teams, archive records
    SortKey SortCategory = SortTotal;
    std::int32_t EraIndex = 0;
    std::int32_t WeekCode = WeekNone;       // stored week code; WeekNone for old files
    std::int32_t NumSpreads = 0;            // forecasts of a main data file
    std::vector<std::int32_t> SpreadTeams;  // 1..2n
    std::vector<double> Spreads;            // 1..n
    std::int64_t SeasonLabelLine = 0;       // the line of the season label; 0 for old files
};

// Parses the whole text of a data file read as kind (KindMain or KindArchive).
// fileName (no folder) gives an old archive's extension for the era rule.
// out is filled only on success; the failure's number is 0 then.
// seasonFilesOnly refuses the files older than 5.1, which hold no era, week
// and season label, with ErrDataFileVersion.
tFileError ParseDataFile(std::string_view text, tDataKind kind, const std::string& fileName,
                         const tLeagueStructure& structure, tDataFileContent& out, bool seasonFilesOnly = false);

// Reads the data file at path as KindMain or KindArchive. On success replaces
// what rankings holds, the stored forecasts (KindMain; a file without any sets
// the marker quick.Spreads[1] to 99.0) or the archive week (KindArchive) of quick,
// sortCategory (prevSortCategory keeps the old one) and eraIndex, clears the
// four save flags and returns true. On failure reports ErrMainDataOpen or
// ErrMainDataRead (KindMain), ErrArchiveOpen or ErrArchiveRead (KindArchive),
// ErrDataFileVersion, ErrMainDataInvalid or ErrArchiveInvalid, changes nothing
// and returns false.
bool LoadDataFile(const std::string& path, tDataKind kind, tRankings& rankings, tQuickRec& quick, tSaveFlags& flags,
                  SortKey& sortCategory, SortKey& prevSortCategory, std::int32_t& eraIndex,
                  const tLeagueStructure& structure);

// --- Save state ---

// (RankingsUpdated and not MainSaved) or (ForecastDone and not ArchiveSaved).
bool DataUnsaved(const tSaveFlags& flags);

// The save question that fits the week: QuestionUnsavedForecasts,
// QuestionUnsavedRankings or QuestionUnsavedUpdate.
int SaveQuestionCode(const tSaveFlags& flags, std::int32_t weekNumber, std::int32_t regularWeeks,
                     std::int32_t playoffRounds);
// Asks that question (AskYesNoCancel) and returns IdYes, IdNo or IdCancel.
// playoffRounds is R of the current era.
int AskSaveData(const tSaveFlags& flags, std::int32_t weekNumber, std::int32_t regularWeeks,
                std::int32_t playoffRounds);

}  // namespace prognova
