// The season's schedule: games, weeks, playoff round headings, the
// title and the names-file name, read from the compressed schedule file; the
// per-week game counts and the season strings derived from it. Also the
// expansion of a compressed file into memory and the readers of expanded
// bytes that the names file shares.
#pragma once

#include "defines.h"
#include "messages.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace prognova {

// An expanded file held in memory with a read position.
struct tMemStream {
    std::vector<std::uint8_t> Bytes;
    std::size_t Position = 0;

    std::size_t Remaining() const { return Position < Bytes.size() ? Bytes.size() - Position : 0; }
};

// Reads into text everything before the next carriage return and skips the
// return itself; without one, text gets the rest of the bytes. Never fails.
void ReadStreamLine(tMemStream& stream, std::string& text);
// Reads a signed little-endian 32-bit value; with fewer than 4 bytes left it
// returns false and leaves the stream where it was.
bool ReadStreamInt(tMemStream& stream, std::int32_t& value);
// The next 8 bytes as a little-endian IEEE double; false (stream unmoved) when
// fewer are left.
bool ReadStreamDouble(tMemStream& stream, double& value);

// The inverse of the readers, for the tools that make these files.
void AppendStreamLine(std::vector<std::uint8_t>& bytes, std::string_view text);
void AppendStreamInt(std::vector<std::uint8_t>& bytes, std::int32_t value);
void AppendStreamDouble(std::vector<std::uint8_t>& bytes, double value);

// The compressed files hold a few kilobytes; anything far larger is refused.
constexpr std::size_t MaxCompressedFileSize = 64u << 20;

// Reads the compressed file at path and appends its expanded bytes to
// expanded (DecompressToMemory). A file that cannot be opened or read, or
// holds more than MaxCompressedFileSize bytes, gives readError with the
// failure's own text.
tFileError ReadCompressedFile(const std::string& path, int readError, tMemStream& expanded);

// Expands the container in input and appends the expanded bytes to output.
// A failed expansion is not reported: output keeps what was expanded, possibly
// nothing, and the caller's magic and length checks find it. Returns true.
bool DecompressToMemory(std::span<const std::uint8_t> input, tMemStream& output);

// Game flags.
constexpr std::int32_t GameFlagTimeTBA = 0x1000000;  // kickoff time to be announced
constexpr int NumRoundTitles = 5;
// The schedule's title and its round titles head printed schedule pages and
// groups of games: one line each. A file name is at most 255 bytes on Linux.
constexpr std::size_t MaxScheduleTitleLength = 80;
constexpr std::size_t MaxFileNameLength = 255;
// Flag bit of the game group headed by RoundTitles[k], k = 1..5.
inline constexpr std::array<std::int32_t, NumRoundTitles + 1> RoundFlags = {0,        0x200000, 0x400000,
                                                                            0x800000, 0x40000,  0x80000};
// The post-season group (1..5) a game's flags put it in; 0 for none. The
// first matching bit in the order of the round titles wins.
int GameRound(std::int32_t flags);

// One game. Teams are name keys: the season team number plus 2.
struct tGameRec {
    std::int32_t Team1 = 0;  // visiting team
    std::int32_t Team2 = 0;  // home team
    std::int32_t Flags = 0;
    double Date = 0.0;  // days since 30 December 1899; the fraction is the time of day
};
constexpr std::size_t GameRecordSize = 20;  // bytes of one game in the file

constexpr std::string_view ScheduleMagic = "QZSchedule";
constexpr int MaxRegularWeeks = 51;

class tSchedule70 {
public:
    tSchedule70() = default;
    virtual ~tSchedule70() = default;

    std::vector<tGameRec> Games;                              // week 1's games first, then the post-season
    std::array<std::string, NumRoundTitles + 1> RoundTitles;  // 1..5 used
    std::string WeekTable;
    std::string NamesFile;  // bare file name inside ProgramFolder
    std::int32_t NumTeams = 0;
    std::int32_t GamesPerWeek = 0;
    std::string Title;

    // Reads the schedule file at path. On success fills this object,
    // weekGameCounts ([0] = N weeks, [i] = games of week i), the ArchiveExt and
    // SeasonLabel of quick, sets flags.ScheduleLoaded and returns true. On
    // failure reports ErrScheduleOpen, ErrScheduleCorrupt, ErrScheduleVersion
    // or ErrScheduleRead and changes nothing.
    bool LoadSchedule(const std::string& path, std::vector<std::int32_t>& weekGameCounts, tQuickRec& quick,
                      tSaveFlags& flags);
};

// What a schedule file holds, as derived by the reader.
struct tScheduleContent {
    tSchedule70 Schedule;
    std::vector<std::int32_t> WeekGameCounts;
    std::string ArchiveExt;
    std::string SeasonLabel;
};

// Reads the expanded bytes of a schedule file into out (only on success).
// Returns the failure: number 0 on success, else ErrScheduleCorrupt,
// ErrScheduleVersion or ErrScheduleRead (with an empty detail for reading past
// the end).
tFileError ReadScheduleContent(std::span<const std::uint8_t> expanded, tScheduleContent& out);

// True when name is a plain file name: not empty, not "." or "..", no folder
// separators, no drive colon, no control characters.
bool IsBareFileName(std::string_view name);

// The calendar year of a date (days since 30 December 1899); the date must
// lie in years 100 to 9999.
int DateYear(double date);
// The date of year-month-day at minutes after midnight; the calendar is
// checked by the caller.
double EncodeGameDate(int year, int month, int day, int minutes);
// The day of the week of a date: 1 Sunday to 7 Saturday.
int DateDayOfWeek(double date);
// Dates of years 100 to 9999, the range the season strings can show.
constexpr double MinGameDate = -657434.0;  // 1 January 100
constexpr double MaxGameDate = 2958466.0;  // 1 January 10000, excluded

}  // namespace prognova
