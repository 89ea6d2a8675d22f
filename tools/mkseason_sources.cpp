/*
 * Turns the two readable sources into rows and games. SplitLines breaks the text into lines,
 * ParseNamesSource reads key|abbreviation|city|nickname rows, and ParseScheduleSource reads
 * directive lines and game lines. Games name teams by abbreviation and are resolved through rows
 * already parsed, so the names source must be read first. Both parsers skip blank and # lines and
 * stop at the first fault, reported as "file:line: message". Each assigns to its output only when
 * the whole text reads.
 */
#include "mkseason_sources.h"

#include "schedule.h"

#include <charconv>
#include <map>
#include <set>

namespace prognova::mkseason {

namespace {

// Only blanks and tabs are trimmed; other control characters stay and are caught by
// PrintableAscii.
std::string_view Trim(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

// Text that may go into the shipped files: printable ASCII.
bool PrintableAscii(std::string_view s)
{
    // Bytes of 128 and over fail whether char is signed (negative) or unsigned (above 126).
    for (const char c : s)
        if (c < 32 || c > 126)
            return false;
    return true;
}

// from_chars takes an optional '-' but no '+' or blanks; the whole text must be used, and an
// out-of-range value fails, so "12x" and "99999999999" are both refused.
bool ParseInt(std::string_view s, std::int32_t& value)
{
    if (s.empty())
        return false;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    return ec == std::errc() && end == s.data() + s.size();
}

// Splits on runs of blanks and tabs; no token is ever empty, so a line of only separators gives
// none.
std::vector<std::string_view> Tokens(std::string_view line)
{
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t'))
            ++i;
        const std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t')
            ++i;
        if (i > start)
            out.push_back(line.substr(start, i - start));
    }
    return out;
}

bool IsLeapYear(int y)
{
    // 2024 and 2000 are leap years; 1900 and 2100 are not.
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

// "YYYY-MM-DD" of a real calendar day.
bool ParseDate(std::string_view s, int& y, int& m, int& d)
{
    // Fixed positions: the digits sit at 0 to 3, 5 to 6 and 8 to 9; a field such as "-1" parses
    // but fails the ranges below.
    if (s.size() != 10 || s[4] != '-' || s[7] != '-')
        return false;
    std::int32_t yy = 0, mm = 0, dd = 0;
    if (!ParseInt(s.substr(0, 4), yy) || !ParseInt(s.substr(5, 2), mm) || !ParseInt(s.substr(8, 2), dd))
        return false;
    static constexpr int monthDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Only years 1900 to 9999 are accepted; 2026-02-30 fails because February 2026 has 28 days,
    // while 2024-02-29 reads.
    if (yy < 1900 || yy > 9999 || mm < 1 || mm > 12 || dd < 1)
        return false;
    const int last = monthDays[mm - 1] + (mm == 2 && IsLeapYear(yy) ? 1 : 0);
    if (dd > last)
        return false;
    y = yy;
    m = mm;
    d = dd;
    return true;
}

// "HH:MM" on the 24-hour clock.
bool ParseTime(std::string_view s, int& minutes)
{
    if (s.size() != 5 || s[2] != ':')
        return false;
    std::int32_t h = 0, m = 0;
    // "24:00" is refused; "20:15" gives 1215 minutes.
    if (!ParseInt(s.substr(0, 2), h) || !ParseInt(s.substr(3, 2), m) || h < 0 || h > 23 || m < 0 || m > 59)
        return false;
    minutes = h * 60 + m;
    return true;
}

// Index 0 is empty; Sun to Sat follow at 1 to 7.
constexpr std::string_view DayNames[] = {"", "Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};

tSourceError Fault(const std::string& fileName, int line, const std::string& message)
{
    // Fault("n", 3, "no names") gives "n:3: no names".
    return {fileName + ":" + std::to_string(line) + ": " + message};
}

}  // namespace

std::vector<std::string_view> SplitLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    // A final newline adds no empty line, but empty lines inside the text are kept so that line
    // numbers stay those of the file; a CR before each newline is dropped, and empty text gives no
    // lines.
    while (!text.empty()) {
        const std::size_t eol = text.find('\n');
        std::string_view line = text.substr(0, eol);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.push_back(line);
        if (eol == std::string_view::npos)
            break;
        text.remove_prefix(eol + 1);
    }
    return lines;
}

tSourceError ParseNamesSource(std::string_view text, const std::string& fileName, std::vector<tNameRow>& rows)
{
    std::vector<tNameRow> got;
    std::set<std::int32_t> keys;
    std::set<std::string> abbreviations;
    int lineNo = 0;
    for (const std::string_view raw : SplitLines(text)) {
        ++lineNo;
        const std::string_view line = Trim(raw);
        if (line.empty() || line.front() == '#')
            continue;
        std::vector<std::string_view> fields;
        std::size_t start = 0;
        for (;;) {
            const std::size_t bar = line.find('|', start);
            // Every bar starts a new field, so a row of three or five fields fails the count check
            // below; each field is trimmed.
            fields.push_back(Trim(line.substr(start, bar == std::string_view::npos ? bar : bar - start)));
            if (bar == std::string_view::npos)
                break;
            start = bar + 1;
        }
        if (fields.size() != 4)
            return Fault(fileName, lineNo, "expected key|abbreviation|city|nickname");
        tNameRow row;
        row.Line = lineNo;
        if (!ParseInt(fields[0], row.Key) || row.Key < 0)
            return Fault(fileName, lineNo, "the key is not a number of 0 or more");
        row.Abbreviation = fields[1];
        row.City = fields[2];
        row.Nickname = fields[3];
        for (const std::string& f : {row.Abbreviation, row.City, row.Nickname})
            if (f.empty() || !PrintableAscii(f))
                return Fault(fileName, lineNo, "a name is empty or not printable ASCII");
        // Only the blank needs its own test, because a tab already fails PrintableAscii.
        if (row.Abbreviation.find(' ') != std::string::npos)
            return Fault(fileName, lineNo, "abbreviation " + row.Abbreviation + " contains a blank");
        // Repeats are checked for the key before the abbreviation, so a row repeating both reports
        // the key.
        if (!keys.insert(row.Key).second)
            return Fault(fileName, lineNo, "key " + std::to_string(row.Key) + " appears twice");
        if (!abbreviations.insert(row.Abbreviation).second)
            return Fault(fileName, lineNo, "abbreviation " + row.Abbreviation + " appears twice");
        got.push_back(std::move(row));
    }
    if (got.empty())
        return Fault(fileName, lineNo, "no names");
    rows = std::move(got);
    return {};
}

tSourceError ParseScheduleSource(std::string_view text, const std::string& fileName, const std::vector<tNameRow>& rows,
                                 tScheduleSource& out)
{
    // std::less<> lets string_view tokens look up names without building strings.
    std::map<std::string, std::int32_t, std::less<>> keyOf;
    for (const tNameRow& row : rows)
        keyOf.emplace(row.Abbreviation, row.Key);

    tScheduleSource got;
    int week = 0;
    int round = 0;
    bool haveTitle = false, haveNames = false, haveTeams = false;
    int lineNo = 0;
    for (const std::string_view raw : SplitLines(text)) {
        ++lineNo;
        const std::string_view line = Trim(raw);
        if (line.empty() || line.front() == '#')
            continue;
        const std::vector<std::string_view> tok = Tokens(line);
        // After Trim the line is neither empty nor a comment, so it holds at least one token.
        const std::string_view word = tok.front();
        // rest keeps the inner blanks of a title after the first word.
        const std::string_view rest = Trim(line.substr(word.size()));
        if (word == "title" || word == "names") {
            if (rest.empty() || !PrintableAscii(rest))
                return Fault(fileName, lineNo, std::string(word) + " needs printable ASCII text");
            (word == "title" ? got.Title : got.NamesFile) = rest;
            (word == "title" ? haveTitle : haveNames) = true;
        } else if (word == "teams") {
            if (tok.size() != 2 || !ParseInt(tok[1], got.Teams) || got.Teams < 2)
                return Fault(fileName, lineNo, "teams needs a count of at least 2");
            haveTeams = true;
        } else if (word == "roundtitle") {
            std::int32_t k = 0;
            if (tok.size() < 2 || !ParseInt(tok[1], k) || k < 1 || k > NumRoundTitles)
                return Fault(fileName, lineNo, "roundtitle needs a number 1 to 5");
            // rest begins with tok[1], so dropping its length leaves the title; "roundtitle 1"
            // alone gives an empty title, which is allowed here.
            const std::string_view title = Trim(rest.substr(tok[1].size()));
            if (!PrintableAscii(title))
                return Fault(fileName, lineNo, "a round title is printable ASCII");
            got.RoundTitles[static_cast<std::size_t>(k)] = title;
        } else if (word == "week") {
            std::int32_t w = 0;
            // Weeks must run 1, 2, 3 and so on, with no week after the first round line.
            if (tok.size() != 2 || !ParseInt(tok[1], w) || w != week + 1 || round != 0)
                return Fault(fileName, lineNo, "weeks are numbered from 1 in order, before the rounds");
            if (w > MaxRegularWeeks)
                return Fault(fileName, lineNo, "more than 51 weeks");
            week = w;
        } else if (word == "round") {
            std::int32_t k = 0;
            if (tok.size() != 2 || !ParseInt(tok[1], k) || k != round + 1 || k > NumRoundTitles)
                return Fault(fileName, lineNo, "rounds are numbered from 1 to 5 in order");
            round = k;
        } else {
            // Day date time visitor "at" home
            if (tok.size() != 6 || tok[4] != "at")
                return Fault(fileName, lineNo, "expected: day date time visitor at home");
            if (week == 0)
                return Fault(fileName, lineNo, "a game before the first week");
            tSourceGame game;
            game.Line = lineNo;
            int y = 0, m = 0, d = 0, minutes = 0;
            if (!ParseDate(tok[1], y, m, d))
                return Fault(fileName, lineNo, "the date is not a calendar day YYYY-MM-DD");
            // With TBA the minutes stay 0 in the encoded date.
            if (tok[2] == "TBA")
                game.TimeTBA = true;
            else if (!ParseTime(tok[2], minutes))
                return Fault(fileName, lineNo, "the time is not HH:MM or TBA");
            game.Date = EncodeGameDate(y, m, d, minutes);
            if (tok[0] != DayNames[DateDayOfWeek(game.Date)])
                return Fault(fileName, lineNo,
                             "the date is a " + std::string(DayNames[DateDayOfWeek(game.Date)]) + ", not a " +
                                 std::string(tok[0]));
            const auto v = keyOf.find(tok[3]);
            const auto h = keyOf.find(tok[5]);
            if (v == keyOf.end() || h == keyOf.end())
                return Fault(fileName, lineNo, "a team that is not in the names source");
            game.Team1 = v->second;
            game.Team2 = h->second;
            // A game belongs to the latest week until the first round line, and to the latest
            // round after it.
            if (round == 0)
                game.Week = week;
            else
                game.Round = round;
            got.Games.push_back(game);
        }
    }
    // Missing directives are reported at the last line of the text.
    if (!haveTitle || !haveNames || !haveTeams)
        return Fault(fileName, lineNo, "title, names and teams are required");
    // Weeks and Rounds are the last numbers declared, even when that week or round has no games.
    got.Weeks = week;
    got.Rounds = round;
    out = std::move(got);
    return {};
}

}  // namespace prognova::mkseason
