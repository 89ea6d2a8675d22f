// The season data file writer and reader together: a season state built from
// the input is written in one of the three modes; the writer refuses it
// exactly when a value lies beyond the bounds the reader keeps, and whatever
// it writes reads back as the same state (ratings to the 15 digits the file
// keeps, a week's spreads in whole points, an archive's spreads to two
// digits).
//
// Input: the mode and the era first, then every value of the state in file
// order, each picked by one byte from: a bound, just beyond a bound, any bits,
// or a value within the bounds taken from the bytes that follow. A short
// input reads as zero bytes from its end.
#include "datafile.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

using namespace prognova;

namespace {

// Built once on first call and shared by every run. The eras' team counts are 3, 3, 12, 1 and 99,
// so Build gets eras whose count matches its default of 3 and eras whose count is far from it.
const tLeagueStructure& Structure()
{
    static const tLeagueStructure s = [] {
        tLeagueStructure t;
        t.Eras = {{1990, 1999, 3}, {2000, 2030, 3}, {2000, 2030, 12}, {2000, 2030, 1}, {2000, 2030, 99}};
        return t;
    }();
    return s;
}

// Aborting makes the fuzzer record a crash. Unlike assert, this check stays in effect when NDEBUG
// is defined.
void Require(bool ok)
{
    if (!ok)
        std::abort();
}

// Reads the input from front to back. Once the input is used up, every Byte returns 0, so any
// input, even an empty one, builds a complete state.
class tBytes {
public:
    tBytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    std::uint8_t Byte() { return pos_ < size_ ? data_[pos_++] : 0; }

    // Bytes combine big-endian: 0x01 then 0x02 gives 0x0102 for Bits(2). With only 0xAB left,
    // Bits(2) gives 0xAB00.
    std::uint64_t Bits(int bytes)
    {
        std::uint64_t bits = 0;
        for (int i = 0; i < bytes; ++i)
            bits = bits << 8 | Byte();
        return bits;
    }

    // The next byte modulo 8 picks the case. Cases 0 to 3 give the two bounds and one beyond each.
    // Case 4 gives any 32-bit value. Cases 5 to 7 (three in eight) give a value within the bounds.
    std::int64_t Whole(const tBounds& b)
    {
        const auto low = static_cast<std::int64_t>(b.Low);
        // Raising High to Low keeps high - low + 1 at least 1 in the last case, so the modulo
        // never divides by zero. For example, Low 1 and High 0 become 1 and 1.
        const auto high = std::max(low, static_cast<std::int64_t>(b.High));  // a season without teams
        switch (Byte() % 8) {
            case 0:
                return low;
            case 1:
                return high;
            case 2:
                return low - 1;
            case 3:
                return high + 1;
            case 4:
                return static_cast<std::int32_t>(Bits(4));
            default:
                // With low 1 and high 10, Bits(4) % 10 ranges over 0..9, so the result is 1..10.
                return low + static_cast<std::int64_t>(Bits(4) % static_cast<std::uint64_t>(high - low + 1));
        }
    }

    // The next byte modulo 10 picks the case: a bound, the nearest double beyond a bound, any bit
    // pattern (including NaN, infinities and subnormals), an exact eighth, or (four cases in ten)
    // a value spread over [Low, High].
    double Real(const tBounds& b)
    {
        constexpr double infinity = std::numeric_limits<double>::infinity();
        switch (Byte() % 10) {
            case 0:
                return b.Low;
            case 1:
                return b.High;
            case 2:
                return std::nextafter(b.Low, -infinity);
            case 3:
                return std::nextafter(b.High, infinity);
            case 4: {
                const std::uint64_t bits = Bits(8);
                double value = 0;
                std::memcpy(&value, &bits, sizeof value);
                return value;
            }
            case 5:
                // The int16 range divided by 8 gives eighths from -4096 to 4095.875.
                return static_cast<std::int16_t>(Bits(2)) / 8.0;
            default:
                // Shifting right by 11 keeps the top 53 bits, and dividing by 2^53 gives a
                // fraction in [0, 1).
                return b.Low + (b.High - b.Low) * (static_cast<double>(Bits(8) >> 11) / 9007199254740992.0);
        }
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

// Holds everything DataFileText takes apart from the league structure. Games stays 0 outside
// archive mode.
struct tState {
    tWriteMode Mode = WriteModeMain;
    tRankings Rankings;
    tQuickRec Quick;
    tSchedule70 Schedule;
    SortKey Sort = SortTotal;
    std::int32_t Era = 0;
    std::int32_t Games = 0;  // archived games, mode WriteModeArchive
};

tState Build(tBytes& in)
{
    const tDataFileBounds& b = DataFileBounds;
    tState s;
    static constexpr tWriteMode modes[] = {WriteModeMain, WriteModeArchive, WriteModeFromArchive};
    s.Mode = modes[in.Byte() % 3];
    // One era beyond the last, and now and then a negative one.
    s.Era = static_cast<std::int32_t>(in.Byte() % (Structure().Eras.size() + 1));
    if (in.Byte() % 16 == 15)
        s.Era -= 7;
    // A valid era supplies its team count, and any other era gives 3. One time in sixteen, the
    // count is replaced by any value from the team-count bound, including values beyond it.
    std::int32_t n = s.Era >= 0 && static_cast<std::size_t>(s.Era) < Structure().Eras.size()
                         ? Structure().Eras[static_cast<std::size_t>(s.Era)].NumTeams
                         : 3;
    if (in.Byte() % 16 == 15)
        n = static_cast<std::int32_t>(in.Whole(b.TeamCount));
    tRankings& r = s.Rankings;
    r.NumTeams = n;
    // Slot 0 is unused, so teams are 1-based. Clamping bounds the arrays for a wild count while
    // still covering 1..n up to one team beyond the maximum. For example, n = -5 gives size 1 and
    // no teams, and n = 12 gives 13.
    const auto size = static_cast<std::size_t>(std::clamp(n, 0, MaxDataFileTeams + 1)) + 1;
    r.Teams.assign(size, tTeamsRec{});
    r.Order.assign(size, 0);
    for (std::size_t i = 1; i < size; ++i) {
        tTeamsRec& t = r.Teams[i];
        t.Total = in.Real(b.Rating);
        t.Off = in.Real(b.Rating);
        t.Def = in.Real(b.Rating);
        t.WinPct = in.Real(b.WinPct);
        t.PtsFor = static_cast<std::int16_t>(in.Whole(b.Points));
        t.PtsAgainst = static_cast<std::int16_t>(in.Whole(b.Points));
        t.Wins = static_cast<std::int16_t>(in.Whole(b.Results));
        t.Losses = static_cast<std::int16_t>(in.Whole(b.Results));
        t.Ties = static_cast<std::int16_t>(in.Whole(b.Results));
        r.Order[i] = static_cast<std::int32_t>(i);
    }
    // Each position i swaps with one of 1..i, so Order stays a permutation of 1..size-1 and slot 0
    // is never touched.
    for (std::size_t i = size - 1; i > 1; --i)
        std::swap(r.Order[i], r.Order[1 + in.Byte() % i]);
    // Overwriting one place with any team number (or one beyond the range) can create a duplicate
    // or an out-of-range place, which Writable must reject.
    if (size > 1 && in.Byte() % 16 == 15)
        r.Order[1 + in.Byte() % (size - 1)] = static_cast<std::int32_t>(in.Whole(TeamNumbers(n)));
    // The value passes through int16, so it may match no SortKey enumerator.
    s.Sort = static_cast<SortKey>(static_cast<std::int16_t>(in.Whole(b.SortCategory)));
    // When WeekAvg is zero, the writer falls back to StoredAvg. Writable and RequireSameState both
    // choose the average the same way.
    r.WeekAvg = in.Byte() % 2 == 0 ? 0.0 : in.Real(b.WeekAverage);
    r.StoredAvg = in.Real(b.WeekAverage);

    tQuickRec& q = s.Quick;
    if (s.Mode == WriteModeArchive) {
        // Games 1..Games entered; a missing home score ends them unless every
        // pair of the schedule's teams holds a game.
        s.Schedule.NumTeams = static_cast<std::int32_t>(size - 1);
        // Games is at most NumTeams / 2, so 2 * Games is at most NumTeams. Slot NumTeams + 1
        // therefore always exists. For example, 12 teams allow 0 to 6 games in slots 1 to 12, and
        // slot 13 stays NoEntry.
        const std::int32_t pairs = s.Schedule.NumTeams / 2;
        s.Games = in.Byte() % (pairs + 1);
        q.ScoreTeams.assign(static_cast<std::size_t>(s.Schedule.NumTeams) + 2, NoEntry);
        q.Scores.assign(q.ScoreTeams.size(), NoEntry);
        for (std::int32_t j = 1; j <= 2 * s.Games; ++j) {
            q.ScoreTeams[static_cast<std::size_t>(j)] = static_cast<std::int32_t>(in.Whole(TeamNumbers(n)));
            std::int32_t score = static_cast<std::int32_t>(in.Whole(b.Score));
            // Each game's second score (an even slot) must not equal NoEntry. Otherwise an entered
            // game would read as the end of the list.
            if (j % 2 == 0 && score == NoEntry)
                score = NoEntry - 1;
            q.Scores[static_cast<std::size_t>(j)] = score;
        }
    }
    // The count is drawn in every mode, so the bytes that follow line up the same way for each
    // mode.
    const std::int32_t m = in.Byte() % 24;
    // From-archive mode fills the 0-based archived list and ArchiveWeek. The other modes fill the
    // week record's 1-based pairs, stored in slots 2f-1 and 2f, along with WeekNumber.
    if (s.Mode == WriteModeFromArchive) {
        r.NumArchiveSpreads = m;
        for (std::int32_t f = 0; f < m; ++f) {
            tArchiveSpreadsRec rec;
            rec.Team1 = static_cast<std::int32_t>(in.Whole(TeamNumbers(n)));
            rec.Team2 = static_cast<std::int32_t>(in.Whole(TeamNumbers(n)));
            rec.Spread = in.Real(b.Spread);
            r.ArchiveSpreads.push_back(rec);
        }
        q.ArchiveWeek = static_cast<std::int32_t>(in.Whole(b.WeekCode));
    } else {
        q.NumSpreads = m;
        q.SpreadTeams.assign(2 * static_cast<std::size_t>(m) + 1, 0);
        q.Spreads.assign(static_cast<std::size_t>(m) + 1, 0.0);
        for (std::size_t f = 1; f <= static_cast<std::size_t>(m); ++f) {
            q.SpreadTeams[2 * f - 1] = static_cast<std::int32_t>(in.Whole(TeamNumbers(n)));
            q.SpreadTeams[2 * f] = static_cast<std::int32_t>(in.Whole(TeamNumbers(n)));
            q.Spreads[f] = in.Real(b.Spread);
        }
        q.WeekNumber = static_cast<std::int32_t>(in.Whole(b.WeekCode));
    }
    // Mostly printable; now and then a line end, a tab, a zero byte or a
    // byte of UTF-8.
    const int length = in.Byte() % 24;
    for (int i = 0; i < length; ++i) {
        const std::uint8_t c = in.Byte();
        static constexpr char controls[] = {'\r', '\n', '\t', '\0'};
        // Bytes below 200 map to printable ASCII 32..126. Bytes 200 to 203 pick a control
        // character from the table. Bytes 204 to 255 pass through unchanged.
        q.SeasonLabel += c < 200 ? static_cast<char>(' ' + c % 95) : c < 204 ? controls[c - 200] : static_cast<char>(c);
    }
    return s;
}

// Whether every value lies within the bounds the reader keeps.
bool Writable(const tState& s)
{
    const tDataFileBounds& b = DataFileBounds;
    const tRankings& r = s.Rankings;
    const std::int32_t n = r.NumTeams;
    // Checked first, because the loops below index arrays sized for n.
    if (!Within(b.TeamCount, n))
        return false;
    const tBounds teams = TeamNumbers(n);
    std::vector<bool> seen(static_cast<std::size_t>(n) + 1, false);
    for (std::size_t i = 1; i <= static_cast<std::size_t>(n); ++i) {
        const std::int32_t place = r.Order[i];
        // The || stops at a place outside the bounds, so seen is only indexed with places that
        // passed the bound check.
        if (!Within(teams, place) || seen[static_cast<std::size_t>(place)])
            return false;
        seen[static_cast<std::size_t>(place)] = true;
        const tTeamsRec& t = r.Teams[i];
        if (!Within(b.Rating, t.Total) || !Within(b.Rating, t.Off) || !Within(b.Rating, t.Def) ||
            !Within(b.WinPct, t.WinPct) || !Within(b.Points, t.PtsFor) || !Within(b.Points, t.PtsAgainst) ||
            !Within(b.Results, t.Wins) || !Within(b.Results, t.Losses) || !Within(b.Results, t.Ties))
            return false;
    }
    // This checks the same average the writer takes: WeekAvg, unless it is zero.
    if (!Within(b.SortCategory, s.Sort) || !Within(b.WeekAverage, r.WeekAvg != 0.0 ? r.WeekAvg : r.StoredAvg))
        return false;
    const tQuickRec& q = s.Quick;
    // Only the entered games are checked. The NoEntry slots after them are not.
    for (std::int32_t j = 1; j <= 2 * s.Games; ++j)
        if (!Within(teams, q.ScoreTeams[static_cast<std::size_t>(j)]) ||
            !Within(b.Score, q.Scores[static_cast<std::size_t>(j)]))
            return false;
    // Both forecast lists are checked. Build fills only the one that matches the mode.
    for (const tArchiveSpreadsRec& f : r.ArchiveSpreads)
        if (!Within(teams, f.Team1) || !Within(teams, f.Team2) || !Within(b.Spread, f.Spread))
            return false;
    for (std::int32_t f = 1; f <= q.NumSpreads; ++f)
        if (!Within(teams, q.SpreadTeams[2 * static_cast<std::size_t>(f) - 1]) ||
            !Within(teams, q.SpreadTeams[2 * static_cast<std::size_t>(f)]) ||
            !Within(b.Spread, q.Spreads[static_cast<std::size_t>(f)]))
            return false;
    const std::int32_t week = s.Mode == WriteModeFromArchive ? q.ArchiveWeek : q.WeekNumber;
    // A tab or a zero byte is allowed in the label. A CR or LF is not, and the length is counted
    // with SeasonLabelCharacters.
    return EraFitsTeams(Structure(), s.Era, n) && Within(b.WeekCode, week) &&
           q.SeasonLabel.find_first_of("\r\n") == std::string::npos &&
           SeasonLabelCharacters(q.SeasonLabel) <= MaxSeasonLabelLength;
}

// A real read back as written with the significant digits the file keeps:
// it writes the same text again and lies within half a unit of its last digit.
void RequireSameReal(double written, double read, std::string (*format)(double), double relative)
{
    Require(format(written) == format(read));
    // When the written value is zero, the read value must be zero as well, because the allowed
    // difference is then 0.
    Require(std::fabs(written - read) <= relative * std::fabs(written));
}

void RequireSameTeams(const tRankings& w, const tRankings& r)
{
    // With 15 significant digits, half a unit of the last digit is at most 5e-15 of the value. The
    // extra margin allows for the decimal-to-double conversion.
    constexpr double digits15 = 6e-15;
    for (std::size_t i = 1; i <= static_cast<std::size_t>(w.NumTeams); ++i) {
        const tTeamsRec& a = w.Teams[i];
        const tTeamsRec& b = r.Teams[i];
        for (const auto& [x, y] : {std::pair{a.Total, b.Total}, {a.Off, b.Off}, {a.Def, b.Def}, {a.WinPct, b.WinPct}})
            RequireSameReal(x, y, FormatScientific23, digits15);
        Require(a.PtsFor == b.PtsFor && a.PtsAgainst == b.PtsAgainst && a.Wins == b.Wins && a.Losses == b.Losses &&
                a.Ties == b.Ties);
        const int games = b.Wins + b.Losses + b.Ties;
        // The reader's averages must be points divided by games played, or 0 when no games were
        // played. For example, 30 points over 3 games gives exactly 10.0.
        Require(b.AvgFor == (games == 0 ? 0.0 : static_cast<double>(b.PtsFor) / games));
        Require(b.AvgAgainst == (games == 0 ? 0.0 : static_cast<double>(b.PtsAgainst) / games));
        Require(r.Order[i] == w.Order[i]);
    }
}

void RequireSameState(const tState& s, const tDataFileContent& c)
{
    const tRankings& w = s.Rankings;
    const tRankings& r = c.Rankings;
    const tQuickRec& q = s.Quick;
    // The version must read back as 51.0 whatever the mode.
    Require(r.Version == 51.0 && r.NumTeams == w.NumTeams);
    Require(r.Teams.size() == static_cast<std::size_t>(w.NumTeams) + 1 && r.Order.size() == r.Teams.size());
    RequireSameTeams(w, r);
    Require(c.SortCategory == s.Sort);
    // The average written comes back as StoredAvg, and WeekAvg reads back as zero.
    RequireSameReal(w.WeekAvg != 0.0 ? w.WeekAvg : w.StoredAvg, r.StoredAvg, FormatScientific23, 6e-15);
    Require(r.WeekAvg == 0.0);

    // Game g is built from slots 2g+1 and 2g+2. For example, game 0 comes from slots 1 and 2.
    Require(r.NumArchiveScores == s.Games && r.ArchiveScores.size() == static_cast<std::size_t>(s.Games));
    for (std::size_t g = 0; g < r.ArchiveScores.size(); ++g) {
        const tArchiveScoresRec& a = r.ArchiveScores[g];
        Require(a.Team1 == q.ScoreTeams[2 * g + 1] && a.Score1 == q.Scores[2 * g + 1] &&
                a.Team2 == q.ScoreTeams[2 * g + 2] && a.Score2 == q.Scores[2 * g + 2]);
    }

    // The forecasts: a main data file's in the week record, an archive's archived.
    std::vector<tArchiveSpreadsRec> read;
    // In archive mode, the week's forecasts come back as archived spreads, and the week record
    // holds none. In the other modes, they come back in the week record, and the archived list is
    // empty.
    if (s.Mode == WriteModeArchive) {
        Require(r.NumArchiveSpreads == q.NumSpreads && c.NumSpreads == 0);
        read = r.ArchiveSpreads;
    } else {
        Require(r.NumArchiveSpreads == 0 && r.ArchiveSpreads.empty());
        for (std::int32_t f = 1; f <= c.NumSpreads; ++f)
            read.push_back({c.SpreadTeams[2 * static_cast<std::size_t>(f) - 1],
                            c.SpreadTeams[2 * static_cast<std::size_t>(f)], c.Spreads[static_cast<std::size_t>(f)]});
    }
    if (s.Mode == WriteModeFromArchive) {
        Require(read.size() == w.ArchiveSpreads.size());
        for (std::size_t f = 0; f < read.size(); ++f) {
            const tArchiveSpreadsRec& a = w.ArchiveSpreads[f];
            Require(read[f].Team1 == a.Team1 && read[f].Team2 == a.Team2);
            // Archived spreads are compared as three-digit scientific text, with a relative
            // difference of at most 0.0501.
            RequireSameReal(a.Spread, read[f].Spread, FormatScientific3, 0.0501);
        }
    } else {
        Require(read.size() == static_cast<std::size_t>(q.NumSpreads));
        for (std::size_t f = 0; f < read.size(); ++f) {
            Require(read[f].Team1 == q.SpreadTeams[2 * f + 1] && read[f].Team2 == q.SpreadTeams[2 * f + 2]);
            // Week spreads come back in whole points. With the default rounding mode,
            // std::nearbyint rounds halves to even: 2.5 becomes 2 and 3.5 becomes 4.
            Require(read[f].Spread == std::nearbyint(q.Spreads[f + 1]));
        }
    }

    Require(c.EraIndex == s.Era);
    Require(c.WeekCode == (s.Mode == WriteModeFromArchive ? q.ArchiveWeek : q.WeekNumber));
    // The label must match exactly, including tabs, zero bytes and high bytes.
    Require(r.SeasonLabel == q.SeasonLabel);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    tBytes in(data, size);
    const tState s = Build(in);

    // Presetting the text lets a refusal be checked to leave it unchanged while filling in
    // failure.
    const std::string untouched = "untouched";
    std::string text = untouched;
    std::string failure;
    const bool written =
        DataFileText(s.Mode, s.Rankings, s.Quick, s.Sort, s.Era, s.Schedule, Structure(), text, failure);
    // The writer must refuse exactly those states that Writable rejects.
    Require(written == Writable(s));
    if (!written) {
        Require(text == untouched && !failure.empty());
        return 0;
    }

    // Archive output is parsed as an archive with an archive-style name. The other modes are
    // parsed as the main file.
    const tDataKind kind = s.Mode == WriteModeArchive ? KindArchive : KindMain;
    tDataFileContent content;
    // ParseDataFile must report no failure for any text the writer produced.
    Require(
        !ParseDataFile(text, kind, s.Mode == WriteModeArchive ? "WEEK-05.26" : MainDataFileName, Structure(), content));
    RequireSameState(s, content);
    return 0;
}
