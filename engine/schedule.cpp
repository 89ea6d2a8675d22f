/*
 * Reads a compressed schedule file into a tSchedule70. LoadSchedule reads the whole file and
 * expands it into a memory stream. ReadScheduleContent then parses the header lines, the week
 * table and the binary game records, checks the texts, derives the archive extension and season
 * label from the first and last game dates, and counts the teams. Lines end with byte 13; integers
 * and doubles are little-endian; a date is a day count from day 0, with the time of day as a
 * fraction. The object changes only after every step has succeeded.
 */
#include "schedule.h"

#include "atomicfile.h"

#include "messages.h"
#include "qzcontainer.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace prognova {

void ReadStreamLine(tMemStream& stream, std::string& text)
{
    text.clear();
    while (stream.Position < stream.Bytes.size()) {
        const std::uint8_t b = stream.Bytes[stream.Position++];
        // Only byte 13 ends a line; it is consumed and not kept. Any other byte, 10 included,
        // stays in the text, and at the end of the bytes the partial line is returned.
        if (b == 13)
            return;
        text.push_back(static_cast<char>(b));
    }
}

bool ReadStreamInt(tMemStream& stream, std::int32_t& value)
{
    // With too few bytes, Position stays where it was and nothing is read.
    if (stream.Remaining() < 4)
        return false;
    std::uint32_t u = 0;
    // Builds from the last byte down, so the first byte ends up lowest: bytes 01 00 00 00 read as
    // 1.
    for (int i = 3; i >= 0; --i)
        u = (u << 8) | stream.Bytes[stream.Position + static_cast<std::size_t>(i)];
    stream.Position += 4;
    value = static_cast<std::int32_t>(u);
    return true;
}

bool ReadStreamDouble(tMemStream& stream, double& value)
{
    if (stream.Remaining() < 8)
        return false;
    std::uint64_t u = 0;
    for (int i = 7; i >= 0; --i)
        u = (u << 8) | stream.Bytes[stream.Position + static_cast<std::size_t>(i)];
    stream.Position += 8;
    value = std::bit_cast<double>(u);
    return true;
}

void AppendStreamLine(std::vector<std::uint8_t>& bytes, std::string_view text)
{
    bytes.insert(bytes.end(), text.begin(), text.end());
    // Matches ReadStreamLine: the text, then byte 13.
    bytes.push_back(13);
}

void AppendStreamInt(std::vector<std::uint8_t>& bytes, std::int32_t value)
{
    const auto u = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i)
        bytes.push_back(static_cast<std::uint8_t>(u >> (8 * i)));
}

void AppendStreamDouble(std::vector<std::uint8_t>& bytes, double value)
{
    const auto u = std::bit_cast<std::uint64_t>(value);
    for (int i = 0; i < 8; ++i)
        bytes.push_back(static_cast<std::uint8_t>(u >> (8 * i)));
}

bool DecompressToMemory(std::span<const std::uint8_t> input, tMemStream& output)
{
    // A failed expansion leaves what was expanded so far; the reader's magic
    // and length checks report it.
    std::vector<std::uint8_t> expanded;
    try {
        (void)QzExpand(input, expanded);
    } catch (...) {
    }
    // Appends to whatever output already holds rather than replacing it.
    output.Bytes.insert(output.Bytes.end(), expanded.begin(), expanded.end());
    return true;
}

int GameRound(std::int32_t flags)
{
    // When several round bits are set, the lowest round number wins; no round bit gives 0.
    for (int k = 1; k <= NumRoundTitles; ++k)
        if ((flags & RoundFlags[static_cast<std::size_t>(k)]) != 0)
            return k;
    return 0;
}

bool IsBareFileName(std::string_view name)
{
    if (name.empty() || name == "." || name == "..")
        return false;
    for (const char c : name) {
        const auto u = static_cast<unsigned char>(c);
        // Refuses control characters and the characters that separate path parts, so the name
        // carries no folder.
        if (u < 32 || u == 127 || c == '/' || c == '\\' || c == ':')
            return false;
    }
    return true;
}

namespace {

// Days from 1 January 1970 to the civil date y-m-d (proleptic Gregorian).
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d)
{
    // Counts years from March, so January and February belong to the previous year and a leap day
    // falls at the year's end; 400-year eras of 146097 days keep the arithmetic on small unsigned
    // values.
    y -= m <= 2 ? 1 : 0;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // The constant 719468 moves the origin from the start of era 0 to this function's day 0.
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

std::int64_t YearFromDays(std::int64_t z)
{
    // Undoes DaysFromCivil's shift, then finds the era, the year of the era and the March-based
    // month; only the year is returned, plus one when the month is January or February.
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    return static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2 ? 1 : 0);
}

// A year or part of one, zero-padded to width digits.
std::string Digits(int value, int width)
{
    char buffer[16];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    // A failed conversion gives an empty text, which the loop then fills with zeros.
    std::string s(buffer, ec == std::errc() ? end : buffer);
    // Example: Digits(7, 2) gives "07"; a value with more digits than width keeps them all.
    while (static_cast<int>(s.size()) < width)
        s.insert(s.begin(), '0');
    return s;
}

std::string QuotedPath(const std::string& path)
{
    // Detail text to append to an error: a space, the quoted path, a space.
    std::string detail(" \"");
    detail.append(path);
    detail.append("\" ");
    return detail;
}

// A two-character week-table field: two digits, or a blank and a digit.
bool ParseWeekField(std::string_view table, std::size_t at, std::int32_t& value, std::string& failure)
{
    const std::string_view field = at < table.size() ? table.substr(at, 2) : std::string_view();
    // Accepts two digits or a blank then a digit; a blank after a digit, a sign, or a field cut
    // short by the end of the table fails.
    const bool ok = field.size() == 2 && (field[0] == ' ' || (field[0] >= '0' && field[0] <= '9')) && field[1] >= '0' &&
                    field[1] <= '9';
    if (!ok) {
        // Built by appending: GCC 12 warns falsely (-Wrestrict) on literal + string.
        failure.assign(1, '\'');
        failure.append(field);
        failure.append("' is not a valid integer value");
        return false;
    }
    // Example: " 7" gives 7 and "12" gives 12.
    value = (field[0] == ' ' ? 0 : (field[0] - '0') * 10) + (field[1] - '0');
    return true;
}

tFileError Malformed(std::string text)
{
    return tFileError{ErrScheduleRead, std::move(text)};
}

tFileError PastEnd()
{
    // Reaching the end of the stream reports the read error with no detail, where Malformed
    // supplies one.
    return tFileError{ErrScheduleRead, std::string()};
}

// The lines before the games: the tag, the version, the title, the names
// file, the team count, the round titles and the week table.
tFileError ReadScheduleHeader(tMemStream& stream, tSchedule70& s)
{
    std::string text;
    ReadStreamLine(stream, text);
    if (text != ScheduleMagic)
        return {ErrScheduleCorrupt, std::string()};
    double version = 0.0;
    // Written as a negation so that a NaN version also fails.
    if (!ReadStreamDouble(stream, version) || !(version >= 1.0 && version < 2.0))
        return {ErrScheduleVersion, std::string()};

    std::int32_t unusedInt = 0;
    std::int32_t c = 0;
    ReadStreamLine(stream, s.Title);
    // This integer and the lines read into text are skipped; only their place in the stream
    // matters.
    if (!ReadStreamInt(stream, unusedInt))
        return PastEnd();
    ReadStreamLine(stream, text);
    ReadStreamLine(stream, s.NamesFile);
    if (!ReadStreamInt(stream, c))
        return PastEnd();
    ReadStreamLine(stream, text);
    for (int k = 1; k <= NumRoundTitles; ++k)
        ReadStreamLine(stream, s.RoundTitles[static_cast<std::size_t>(k)]);
    ReadStreamLine(stream, s.WeekTable);
    // This count only bounds the team keys in ReadGames; CountTeams replaces it later.
    if (c < 0)
        return Malformed("Negative team count");
    s.NumTeams = c;
    return {};
}

// Week table: "(", N, then N game counts, two characters each; ")" somewhere.
// counts gets N at 0 and the counts at 1..N.
tFileError ParseWeekTable(const std::string& table, std::vector<std::int32_t>& counts)
{
    const std::size_t open = table.find('(');
    // The ')' may be anywhere; only '(' fixes where the fields start.
    if (open == std::string::npos || table.find(')') == std::string::npos)
        return {ErrScheduleCorrupt, std::string()};
    std::string failure;
    std::int32_t weeks = 0;
    if (!ParseWeekField(table, open + 1, weeks, failure))
        return Malformed(failure);
    if (weeks < 1 || weeks > MaxRegularWeeks)
        return Malformed("Week count out of range");
    counts.assign(static_cast<std::size_t>(weeks) + 1, 0);
    counts[0] = weeks;
    // Field i starts at open + 1 + 2i. Example: "( 2 8 7)" gives 2 weeks, with 8 and 7 games in
    // counts[1..2].
    for (std::int32_t i = 1; i <= weeks; ++i)
        if (!ParseWeekField(table, open + 1 + 2 * static_cast<std::size_t>(i), counts[static_cast<std::size_t>(i)],
                            failure))
            return Malformed(failure);
    return {};
}

// The game count and the games; every team key lies in the marking table
// 0 .. NumTeams + 4.
tFileError ReadGames(tMemStream& stream, tSchedule70& s)
{
    std::int32_t gameCount = 0;
    if (!ReadStreamInt(stream, gameCount))
        return PastEnd();
    if (gameCount < 1)
        return Malformed("No games");
    // Each game needs GameRecordSize bytes, so a count the stream cannot hold is refused before
    // reserve allocates for it.
    if (static_cast<std::uint64_t>(gameCount) * GameRecordSize > stream.Remaining())
        return PastEnd();
    s.Games.reserve(static_cast<std::size_t>(gameCount));
    // Uses the header's count, in 64 bits so that a large count cannot wrap.
    const std::int64_t maxKey = static_cast<std::int64_t>(s.NumTeams) + 4;
    for (std::int32_t g = 0; g < gameCount; ++g) {
        tGameRec game;
        if (!ReadStreamInt(stream, game.Team1) || !ReadStreamInt(stream, game.Team2) ||
            !ReadStreamInt(stream, game.Flags) || !ReadStreamDouble(stream, game.Date))
            return PastEnd();
        if (game.Team1 < 0 || game.Team1 > maxKey || game.Team2 < 0 || game.Team2 > maxKey)
            return Malformed("Team key out of range");
        // isfinite comes first, since a NaN date would pass both range comparisons.
        if (!std::isfinite(game.Date) || game.Date < MinGameDate || game.Date >= MaxGameDate)
            return Malformed("Invalid game date");
        s.Games.push_back(game);
    }
    return {};
}

// The names file is a bare name; the titles fit where they are shown.
tFileError CheckScheduleTexts(const tSchedule70& s)
{
    if (!IsBareFileName(s.NamesFile) || s.NamesFile.size() > MaxFileNameLength)
        return Malformed("Invalid names file name");
    // Entry 0 of RoundTitles is checked as well.
    for (const std::string& title : s.RoundTitles)
        if (title.size() > MaxScheduleTitleLength)
            return Malformed("Round title of " + std::to_string(title.size()) + " characters");
    if (s.Title.size() > MaxScheduleTitleLength)
        return Malformed("Title of " + std::to_string(s.Title.size()) + " characters");
    return {};
}

// The teams are the keys the games use, less two; no week holds more games
// than half of them, and the weeks no more games than the file.
tFileError CountTeams(tSchedule70& s, const std::vector<std::int32_t>& counts)
{
    std::vector<std::int32_t> keys;
    keys.reserve(s.Games.size() * 2);
    for (const tGameRec& game : s.Games) {
        keys.push_back(game.Team1);
        keys.push_back(game.Team2);
    }
    std::sort(keys.begin(), keys.end());
    const auto marked = static_cast<std::int32_t>(std::unique(keys.begin(), keys.end()) - keys.begin());
    // Example: 30 distinct keys give 28 teams and 14 games per week; 29 keys give 27 teams and 13.
    s.NumTeams = marked - 2;
    if (s.NumTeams < 2)
        return Malformed("Too few teams");
    s.GamesPerWeek = s.NumTeams / 2;

    std::int64_t sum = 0;
    for (std::size_t i = 1; i < counts.size(); ++i) {
        if (counts[i] > s.GamesPerWeek)
            return Malformed(std::string("Too many games in week ").append(std::to_string(i)));
        sum += counts[i];
    }
    if (sum > static_cast<std::int64_t>(s.Games.size()))
        return Malformed("Week table counts more games than the file holds");
    return {};
}

}  // namespace

int DateYear(double date)
{
    // Whole days only; the time-of-day fraction is dropped before the year is found.
    const auto days = static_cast<std::int64_t>(std::trunc(date));
    // Adding day 0's offset turns the count into days from DaysFromCivil's origin.
    return static_cast<int>(YearFromDays(days + DaysFromCivil(1899, 12, 30)));
}

double EncodeGameDate(int year, int month, int day, int minutes)
{
    const std::int64_t days =
        DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) - DaysFromCivil(1899, 12, 30);
    // The time is a fraction of 1440 minutes, so 720 minutes adds .5.
    return static_cast<double>(days) + minutes / 1440.0;
}

int DateDayOfWeek(double date)
{
    // 30 December 1899, day 0, was a Saturday.
    const auto days = static_cast<std::int64_t>(std::trunc(date));
    // The + 7 keeps a negative remainder in range, and the + 6 makes day 0 give 7. Days are
    // numbered 1..7 from Sunday: day 1 gives 1 and day -1 gives 6.
    return static_cast<int>(((days % 7) + 7 + 6) % 7) + 1;
}

tFileError ReadCompressedFile(const std::string& path, int readError, tMemStream& expanded)
{
    std::string file;
    if (tFileError failure = ReadWholeFile(path, MaxCompressedFileSize, {readError, readError}, file))
        return failure;
    // The expansion always reports success; a damaged file shows up as a parse error in
    // ReadScheduleContent.
    DecompressToMemory(std::span(reinterpret_cast<const std::uint8_t*>(file.data()), file.size()), expanded);
    return {};
}

tFileError ReadScheduleContent(std::span<const std::uint8_t> expanded, tScheduleContent& out)
{
    tMemStream stream;
    stream.Bytes.assign(expanded.begin(), expanded.end());
    // Parsed into a local copy; out is assigned only at the end, so a failure leaves it unchanged.
    tScheduleContent got;
    tSchedule70& s = got.Schedule;
    std::vector<std::int32_t> counts;
    if (tFileError failure = ReadScheduleHeader(stream, s))
        return failure;
    if (tFileError failure = ParseWeekTable(s.WeekTable, counts))
        return failure;
    if (tFileError failure = ReadGames(stream, s))
        return failure;
    if (tFileError failure = CheckScheduleTexts(s))
        return failure;

    // Games holds at least one game, because ReadGames refuses a count below 1.
    const int firstYear = DateYear(s.Games.front().Date);
    const int lastYear = DateYear(s.Games.back().Date);
    // The extension is a dot and the first year's last two digits; the label is the first year in
    // four digits, a dash, and the last year's last two digits.
    got.ArchiveExt = std::string(".").append(Digits(firstYear % 100, 2));
    got.SeasonLabel = Digits(firstYear, 4) + "-" + Digits(lastYear % 100, 2);

    // Runs last because it needs both the games and the week counts.
    if (tFileError failure = CountTeams(s, counts))
        return failure;
    got.WeekGameCounts = std::move(counts);
    out = std::move(got);
    return {};
}

bool tSchedule70::LoadSchedule(const std::string& path, std::vector<std::int32_t>& weekGameCounts, tQuickRec& quick,
                               tSaveFlags& flags)
{
    std::error_code ec;
    // Checked first so a missing file gets the open error; a filesystem error also counts as
    // missing.
    if (!std::filesystem::exists(path, ec)) {
        SayError(ErrScheduleOpen, QuotedPath(path));
        return false;
    }
    tMemStream expanded;
    if (const tFileError failure = ReadCompressedFile(path, ErrScheduleRead, expanded)) {
        SayError(failure.Number, failure.Detail + QuotedPath(path));
        return false;
    }
    tScheduleContent content;
    const tFileError result = ReadScheduleContent(expanded.Bytes, content);
    // Read errors put their detail text before the path; other errors show only the path.
    if (result.Number == ErrScheduleRead) {
        SayError(ErrScheduleRead, result.Detail + QuotedPath(path));
        return false;
    }
    if (result.Number != 0) {
        SayError(result.Number, QuotedPath(path));
        return false;
    }
    // Members change only here, after every check has passed.
    Games = std::move(content.Schedule.Games);
    RoundTitles = content.Schedule.RoundTitles;
    WeekTable = content.Schedule.WeekTable;
    NamesFile = content.Schedule.NamesFile;
    NumTeams = content.Schedule.NumTeams;
    GamesPerWeek = content.Schedule.GamesPerWeek;
    Title = content.Schedule.Title;
    weekGameCounts = std::move(content.WeekGameCounts);
    quick.ArchiveExt = content.ArchiveExt;
    quick.SeasonLabel = content.SeasonLabel;
    flags.ScheduleLoaded = true;
    return true;
}

}  // namespace prognova
