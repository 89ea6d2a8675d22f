/*
 * Parses the league structure text file into a tLeagueStructure and answers lookups over the
 * result. A private reader walks the text by blank-separated tokens and by whole lines,
 * remembering where its last value began so that every refusal carries a line number.
 * ParseLeagueStructure checks the tag line, skips two lines, reads the era count and each era in
 * turn, then the division names and the round names. Everything is built in a local object and
 * moved into out only at the end. The lookups take eras counted from 0 and answer 0, -1 or an
 * empty string for anything out of range.
 */
#include "structure.h"

#include "atomicfile.h"
#include "defines.h"
#include "messages.h"
#include "numbertext.h"

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <optional>
#include <system_error>

namespace prognova {

namespace {

// The whole first line, after one trailing carriage return is stripped, must equal this tag.
constexpr char StructureTag[] = "GRXS1";
// The shipped file is a few kilobytes; anything far larger is not one.
constexpr std::size_t MaxStructureFileSize = 1u << 20;

// Reads the structure text by tokens and lines. Tokens are separated by
// blanks, tabs and line ends; "skip" passes over the rest of the current line.
// A failed read records why, on the line of the value it read last.
class tStructureReader {
public:
    explicit tStructureReader(std::string_view text) : text_(text) {}

    // Skips separators, marks where the token starts for Line(), then takes everything up to the
    // next separator. A token such as "12x" is refused as a whole. The separator after the token
    // is not consumed, so a following SkipLine ends the token's own line rather than the next one.
    bool ReadInt(std::int32_t& value)
    {
        while (pos_ < text_.size() && IsSeparator(text_[pos_]))
            ++pos_;
        const std::size_t start = pos_;
        valueStart_ = start;
        if (start == text_.size())
            return Refuse(tStructureFault::Missing);
        while (pos_ < text_.size() && !IsSeparator(text_[pos_]))
            ++pos_;
        const std::optional<std::int32_t> number = ReadWholeNumber(text_.substr(start, pos_ - start));
        if (!number)
            return Refuse(tStructureFault::NotANumber);
        value = *number;
        return true;
    }

    // A count: an integer that is not negative.
    bool ReadCount(std::int32_t& value)
    {
        if (!ReadInt(value))
            return false;
        // A value of 0 or more returns true here without touching the recorded refusal.
        return value >= 0 || Refuse(tStructureFault::Negative);
    }

    // Records fault on the line of the value read last; returns false.
    bool Refuse(tStructureFault fault)
    {
        // The line comes from valueStart_, so a check made after several reads is reported on the
        // line of the last value read, not on the line of the value at fault.
        refusal_ = {fault, Line()};
        return false;
    }

    // The line (1-based) of the value read last.
    int Line() const
    {
        return 1 + static_cast<int>(
                       std::count(text_.begin(), text_.begin() + static_cast<std::ptrdiff_t>(valueStart_), '\n'));
    }

    const tStructureRefusal& Refusal() const { return refusal_; }

    void SkipLine()
    {
        const std::size_t eol = text_.find('\n', pos_);
        pos_ = eol == std::string_view::npos ? text_.size() : eol + 1;
    }

    // The whole of the current line without its line end; false at the end of the text.
    bool ReadLine(std::string& line)
    {
        // Marking the position first makes a Missing refusal at the end of the text point at the
        // last line.
        valueStart_ = std::min(pos_, text_.size());
        if (pos_ >= text_.size())
            return Refuse(tStructureFault::Missing);
        const std::size_t eol = text_.find('\n', pos_);
        const std::size_t end = eol == std::string_view::npos ? text_.size() : eol;
        std::string_view raw = text_.substr(pos_, end - pos_);
        // Strips one carriage return so that CRLF files give the same names; leading blanks are
        // kept.
        if (!raw.empty() && raw.back() == '\r')
            raw.remove_suffix(1);
        line.assign(raw);
        pos_ = eol == std::string_view::npos ? text_.size() : eol + 1;
        return true;
    }

private:
    static bool IsSeparator(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

    std::string_view text_;
    std::size_t pos_ = 0;
    std::size_t valueStart_ = 0;
    tStructureRefusal refusal_;
};

// Reads count integers into out (growing it as they are read, so a count the
// file cannot back costs no memory), then skips the line.
bool ReadIntsThenSkip(tStructureReader& in, std::int32_t count, std::vector<std::int32_t>& out)
{
    // ReadInt passes over line ends, so the values may spread over several lines; only the final
    // skip works by lines.
    for (std::int32_t i = 0; i < count; ++i) {
        std::int32_t value = 0;
        if (!in.ReadInt(value))
            return false;
        out.push_back(value);
    }
    // With a count of 0 this still skips one line, so an empty row is still expected in the file.
    in.SkipLine();
    return true;
}

// Division sizes that add up to T and team numbers 1..T, each exactly once;
// None when they are.
tStructureFault EraTeamsFault(const tEraRec& era,
                              const std::vector<std::vector<std::vector<std::int32_t>>>& conferences)
{
    // Indexed by team number 1..NumTeams; ReadCount has already made NumTeams non-negative. For T
    // = 3, teams 1 3 2 give None, and 1 1 2 give DuplicateTeam at the second 1.
    std::vector<bool> seen(static_cast<std::size_t>(era.NumTeams) + 1, false);
    std::int64_t count = 0;
    for (const auto& divisions : conferences) {
        for (const auto& teams : divisions) {
            for (std::int32_t team : teams) {
                if (team < 1 || team > era.NumTeams)
                    return tStructureFault::TeamOutOfRange;
                if (seen[static_cast<std::size_t>(team)])
                    return tStructureFault::DuplicateTeam;
                seen[static_cast<std::size_t>(team)] = true;
                ++count;
            }
        }
    }
    return count == era.NumTeams ? tStructureFault::None : tStructureFault::SizesNotTeamCount;
}

using tDivisionSizes = std::vector<std::vector<std::int32_t>>;  // by conference, then division

// The conference count and each conference's division sizes, which add up
// to the era's team count.
bool ReadDivisionSizes(tStructureReader& in, std::int32_t numTeams, tDivisionSizes& sizes)
{
    std::int32_t conferenceCount = 0;
    if (!in.ReadCount(conferenceCount))
        return false;
    in.SkipLine();
    // The sum is 64-bit so that many 32-bit sizes cannot overflow it. The running check stops
    // early: with 8 teams and sizes 4 5, the sum 9 is refused on the line of the 5.
    std::int64_t sizeSum = 0;
    for (std::int32_t c = 0; c < conferenceCount; ++c) {
        std::int32_t divisionCount = 0;
        if (!in.ReadCount(divisionCount))
            return false;
        in.SkipLine();
        std::vector<std::int32_t> conferenceSizes;
        if (!ReadIntsThenSkip(in, divisionCount, conferenceSizes))
            return false;
        for (std::int32_t size : conferenceSizes) {
            if (size < 0)
                return in.Refuse(tStructureFault::Negative);
            sizeSum += size;
            if (sizeSum > numTeams)
                return in.Refuse(tStructureFault::SizesNotTeamCount);
        }
        sizes.push_back(std::move(conferenceSizes));
    }
    // A short total is refused too, for example sizes 3 and 4 for 8 teams.
    if (sizeSum != numTeams)
        return in.Refuse(tStructureFault::SizesNotTeamCount);
    return true;
}

// The playoff rows of an era: the round count, then the table row and the
// games row. Both rows are skipped as lines even when there are no rounds.
bool ReadPlayoffRows(tStructureReader& in, tPlayoffRow& table, tPlayoffRow& games)
{
    std::int32_t rounds = 0;
    if (!in.ReadCount(rounds))
        return false;
    // The bound is checked before the count is used as an index into the 11-entry rows.
    if (rounds > MaxPlayoffRounds)
        return in.Refuse(tStructureFault::TooManyRounds);
    in.SkipLine();
    // Slot 0 of both rows holds the round count; table entries may be any integer, but game counts
    // must not be negative.
    table[0] = games[0] = rounds;
    for (std::int32_t k = 1; k <= rounds; ++k) {
        if (!in.ReadInt(table[static_cast<std::size_t>(k)]))
            return false;
    }
    in.SkipLine();
    for (std::int32_t k = 1; k <= rounds; ++k) {
        if (!in.ReadCount(games[static_cast<std::size_t>(k)]))
            return false;
    }
    in.SkipLine();
    return true;
}

// Reads one era into s; nameIndexLine receives the line of its division name
// indices, which are checked once the names are read.
bool ReadEra(tStructureReader& in, tLeagueStructure& s, int& nameIndexLine)
{
    tEraRec era;
    if (!in.ReadInt(era.FirstYear))
        return false;
    in.SkipLine();
    if (!in.ReadInt(era.LastYear))
        return false;
    if (era.FirstYear > era.LastYear)
        return in.Refuse(tStructureFault::YearsReversed);
    in.SkipLine();
    if (!in.ReadCount(era.NumTeams))
        return false;
    in.SkipLine();

    tDivisionSizes sizes;
    if (!ReadDivisionSizes(in, era.NumTeams, sizes))
        return false;

    // All team numbers as one run over any number of lines.
    std::vector<std::vector<std::vector<std::int32_t>>> divisionTeams(sizes.size());
    // The sizes are non-negative and add up to NumTeams, so exactly NumTeams team numbers are read
    // here.
    for (std::size_t c = 0; c < sizes.size(); ++c) {
        for (std::int32_t size : sizes[c]) {
            std::vector<std::int32_t> teams;
            for (std::int32_t i = 0; i < size; ++i) {
                std::int32_t team = 0;
                if (!in.ReadInt(team))
                    return false;
                teams.push_back(team);
            }
            divisionTeams[c].push_back(std::move(teams));
        }
    }
    // The check runs after all team numbers are read, so the refusal points at the line of the
    // last team number.
    if (const tStructureFault fault = EraTeamsFault(era, divisionTeams); fault != tStructureFault::None)
        return in.Refuse(fault);
    in.SkipLine();

    // Team ids are stored without any range check.
    std::vector<std::int32_t> teamIds;
    if (!ReadIntsThenSkip(in, era.NumTeams, teamIds))
        return false;

    std::vector<std::vector<std::int32_t>> nameIndex(sizes.size());
    for (std::size_t c = 0; c < sizes.size(); ++c) {
        for (std::size_t d = 0; d < sizes[c].size(); ++d) {
            std::int32_t index = 0;
            if (!in.ReadInt(index))
                return false;
            nameIndex[c].push_back(index);
        }
    }
    // This is the line of the last index read; the parser reports a bad name index on it once the
    // names are known.
    nameIndexLine = in.Line();
    in.SkipLine();

    tPlayoffRow table{};
    tPlayoffRow games{};
    if (!ReadPlayoffRows(in, table, games))
        return false;

    // Each per-era vector is pushed only after every part of the era has read, so all of them stay
    // the same length and share one era index.
    s.Eras.push_back(era);
    s.DivisionTeams.push_back(std::move(divisionTeams));
    s.DivisionNameIndex.push_back(std::move(nameIndex));
    s.TeamIds.push_back(std::move(teamIds));
    s.PlayoffTable.push_back(table);
    s.PlayoffGames.push_back(games);
    return true;
}

// The first era with a division name index outside the names; -1 when none.
int EraWithBadNameIndex(const tLeagueStructure& s)
{
    // Widening to 64 bits keeps the comparison with the 32-bit indices exact; indices are 1-based,
    // so 0 and negatives are refused.
    const auto names = static_cast<std::int64_t>(s.DivisionNames.size());
    for (std::size_t e = 0; e < s.DivisionNameIndex.size(); ++e) {
        for (const auto& conference : s.DivisionNameIndex[e]) {
            for (std::int32_t index : conference) {
                if (index < 1 || index > names)
                    return static_cast<int>(e);
            }
        }
    }
    return -1;
}

// Zero-fills the slot and copies at most RoundNameLength characters, so the last byte stays '\0'.
// The slot must be below RoundNameSlots.
void SetRoundName(tLeagueStructure& s, int slot, std::string_view name)
{
    tRoundName& target = s.RoundNames[static_cast<std::size_t>(slot)];
    target.fill('\0');
    std::copy_n(name.begin(), std::min<std::size_t>(name.size(), RoundNameLength), target.begin());
}

bool ValidEra(const tLeagueStructure& s, int era)
{
    return era >= 0 && static_cast<std::size_t>(era) < s.Eras.size();
}

}  // namespace

tStructureStatus ParseLeagueStructure(std::string_view text, tLeagueStructure& out)
{
    tStructureRefusal refusal;
    return ParseLeagueStructure(text, out, refusal);
}

tStructureStatus ParseLeagueStructure(std::string_view text, tLeagueStructure& out, tStructureRefusal& refusal)
{
    // The refusal is cleared so that an Ok result leaves Fault at None.
    refusal = {};
    tStructureReader in(text);
    std::string line;
    if (!in.ReadLine(line) || line != StructureTag) {
        refusal = {tStructureFault::WrongTag, 1};
        return tStructureStatus::WrongTag;
    }
    const auto malformed = [&] {
        refusal = in.Refusal();
        return tStructureStatus::Malformed;
    };
    in.SkipLine();  // lines 2 and 3 are not used
    in.SkipLine();

    tLeagueStructure s;
    std::int32_t eraCount = 0;
    if (!in.ReadCount(eraCount))
        return malformed();
    if (eraCount < 1) {
        in.Refuse(tStructureFault::NoEras);
        return malformed();
    }
    in.SkipLine();
    std::vector<int> nameIndexLines;
    for (std::int32_t e = 0; e < eraCount; ++e) {
        // emplace_back gives each era its own slot, so nameIndexLines[e] belongs to era e.
        if (!ReadEra(in, s, nameIndexLines.emplace_back()))
            return malformed();
    }

    std::int32_t nameCount = 0;
    if (!in.ReadCount(nameCount))
        return malformed();
    in.SkipLine();
    for (std::int32_t i = 0; i < nameCount; ++i) {
        if (!in.ReadLine(line))
            return malformed();
        // Length is counted in bytes after the carriage return is stripped; empty lines are
        // accepted as names.
        if (line.size() > MaxDivisionNameLength) {
            in.Refuse(tStructureFault::DivisionNameTooLong);
            return malformed();
        }
        s.DivisionNames.push_back(line);
    }
    if (const int era = EraWithBadNameIndex(s); era >= 0) {
        // The recorded line is used because the names come later in the file than the indices they
        // are checked against.
        refusal = {tStructureFault::NameIndexOutOfRange, nameIndexLines[static_cast<std::size_t>(era)]};
        return tStructureStatus::Malformed;
    }

    std::int32_t roundNameCount = 0;
    if (!in.ReadCount(roundNameCount))
        return malformed();
    // With at most 8 names, the two "Week__" slots land at indices up to 9, within the 10 slots.
    // With 3 names, slots 3 and 4 get "Week__" and slots 5 to 9 stay zero.
    if (roundNameCount > MaxRoundNames) {
        in.Refuse(tStructureFault::TooManyRoundNames);
        return malformed();
    }
    in.SkipLine();
    for (std::int32_t q = 0; q < roundNameCount; ++q) {
        if (!in.ReadLine(line))
            return malformed();
        if (line.size() > static_cast<std::size_t>(RoundNameLength)) {
            in.Refuse(tStructureFault::RoundNameTooLong);
            return malformed();
        }
        SetRoundName(s, q, line);
    }
    SetRoundName(s, roundNameCount, "Week__");
    SetRoundName(s, roundNameCount + 1, "Week__");

    // out is replaced only here, so every failure leaves the caller's structure unchanged.
    out = std::move(s);
    return tStructureStatus::Ok;
}

bool LoadLeagueStructure(const std::string& path, tLeagueStructure& out)
{
    // The path, quoted and padded with blanks, is the detail for both messages given here.
    const std::string detail = " \"" + path + "\" ";
    std::error_code ec;
    // The error_code form does not throw; a failure to check the file's existence is reported as a
    // missing file.
    if (!std::filesystem::exists(path, ec)) {
        SayError(ErrStructureMissing, detail);
        return false;
    }
    // Any other failure is reported by the caller as a failed load.
    std::string text;
    // Files larger than MaxStructureFileSize are refused, and read failures are given
    // ErrStructureLoad.
    if (ReadWholeFile(path, MaxStructureFileSize, {ErrStructureLoad, ErrStructureLoad}, text))
        return false;

    switch (ParseLeagueStructure(text, out)) {
        case tStructureStatus::Ok:
            return true;
        case tStructureStatus::WrongTag:
            SayError(ErrStructureVersion, detail);
            return false;
        // A malformed text gives no message here and falls through to return false.
        case tStructureStatus::Malformed:
            break;
    }
    return false;
}

int EraCount(const tLeagueStructure& s)
{
    return static_cast<int>(s.Eras.size());
}

std::int32_t EraTeamCount(const tLeagueStructure& s, int era)
{
    return ValidEra(s, era) ? s.Eras[static_cast<std::size_t>(era)].NumTeams : 0;
}

int EraOfYear(const tLeagueStructure& s, std::int32_t year)
{
    // Eras are not checked for overlap, so the first era in file order that contains the year
    // wins.
    for (std::size_t e = 0; e < s.Eras.size(); ++e) {
        if (s.Eras[e].FirstYear <= year && year <= s.Eras[e].LastYear)
            return static_cast<int>(e);
    }
    return -1;
}

int DivisionCount(const tLeagueStructure& s, int era)
{
    // The extra size check keeps the lookup in range even for a structure that was not built by
    // the parser.
    if (!ValidEra(s, era) || static_cast<std::size_t>(era) >= s.DivisionTeams.size())
        return 0;
    std::size_t count = 0;
    for (const auto& conference : s.DivisionTeams[static_cast<std::size_t>(era)])
        count += conference.size();
    return static_cast<int>(count);
}

std::int32_t DivisionTeam(const tLeagueStructure& s, int era, int div, int pos)
{
    if (!ValidEra(s, era) || static_cast<std::size_t>(era) >= s.DivisionTeams.size() || div < 0 || pos < 1)
        return -1;
    // div is a flat index across the conferences in file order. With conferences of 2 and 3
    // divisions, div 3 is the second division of the second conference.
    int index = 0;
    for (const auto& conference : s.DivisionTeams[static_cast<std::size_t>(era)]) {
        for (const auto& teams : conference) {
            if (index == div)
                return static_cast<std::size_t>(pos) <= teams.size() ? teams[static_cast<std::size_t>(pos) - 1] : -1;
            ++index;
        }
    }
    return -1;
}

bool FindTeamDivision(const tLeagueStructure& s, int era, int& div, int& pos, std::int32_t team)
{
    if (!ValidEra(s, era) || static_cast<std::size_t>(era) >= s.DivisionTeams.size())
        return false;
    int index = 0;
    for (const auto& conference : s.DivisionTeams[static_cast<std::size_t>(era)]) {
        for (const auto& teams : conference) {
            // The parser lets a team appear only once per era, so the first match is the only one
            // for a parsed structure.
            const auto found = std::find(teams.begin(), teams.end(), team);
            if (found != teams.end()) {
                div = index;
                pos = static_cast<int>(std::distance(teams.begin(), found)) + 1;
                return true;
            }
            ++index;
        }
    }
    return false;
}

std::string DivisionName(const tLeagueStructure& s, int era, int div)
{
    if (!ValidEra(s, era) || static_cast<std::size_t>(era) >= s.DivisionNameIndex.size() || div < 0)
        return std::string();
    int index = 0;
    for (const auto& conference : s.DivisionNameIndex[static_cast<std::size_t>(era)]) {
        for (std::int32_t nameIndex : conference) {
            if (index == div) {
                // An index outside the names gives an empty name instead of reading out of range.
                if (nameIndex < 1 || static_cast<std::size_t>(nameIndex) > s.DivisionNames.size())
                    return std::string();
                return s.DivisionNames[static_cast<std::size_t>(nameIndex) - 1];
            }
            ++index;
        }
    }
    return std::string();
}

std::int32_t TeamId(const tLeagueStructure& s, int era, std::int32_t team)
{
    if (!ValidEra(s, era) || static_cast<std::size_t>(era) >= s.TeamIds.size() || team < 1)
        return -1;
    const auto& ids = s.TeamIds[static_cast<std::size_t>(era)];
    // Team t maps to ids[t - 1]; team 0 and teams past the era's count give -1.
    return static_cast<std::size_t>(team) <= ids.size() ? ids[static_cast<std::size_t>(team) - 1] : -1;
}

int PlayoffRounds(const tLeagueStructure& s, int era)
{
    if (!ValidEra(s, era) || static_cast<std::size_t>(era) >= s.PlayoffTable.size())
        return 0;
    // The clamp keeps a count set by hand within the row's 10 round slots.
    return std::clamp(s.PlayoffTable[static_cast<std::size_t>(era)][0], 0, MaxPlayoffRounds);
}

std::int32_t PlayoffRoundGames(const tLeagueStructure& s, int era, int round)
{
    if (!ValidEra(s, era) || static_cast<std::size_t>(era) >= s.PlayoffGames.size())
        return 0;
    const tPlayoffRow& games = s.PlayoffGames[static_cast<std::size_t>(era)];
    // The round is checked against the clamped count, so the index stays inside the row.
    if (round < 1 || round > std::clamp(games[0], 0, MaxPlayoffRounds))
        return 0;
    return games[static_cast<std::size_t>(round)];
}

std::string RoundName(const tLeagueStructure& s, int weekCode)
{
    // Week codes 101..110 map to slots 0..9; for example, code 103 reads slot 2.
    if (weekCode < FirstRoundCode || weekCode >= FirstRoundCode + RoundNameSlots)
        return std::string();
    const tRoundName& name = s.RoundNames[static_cast<std::size_t>(weekCode - FirstRoundCode)];
    // The name ends at the first zero byte, which SetRoundName always leaves in the slot.
    return std::string(name.begin(), std::find(name.begin(), name.end(), '\0'));
}

}  // namespace prognova
