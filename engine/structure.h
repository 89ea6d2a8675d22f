// League structure: the eras of the league, their conferences, divisions,
// team name ids, playoff rounds, division names and round names, read from
// the structure text file, and the lookups over them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace prognova {

// One era: the years it covers (both inclusive) and its count of teams.
struct tEraRec {
    std::int32_t FirstYear = 0;
    std::int32_t LastYear = 0;
    std::int32_t NumTeams = 0;
};

constexpr int MaxPlayoffRounds = 10;  // playoff rounds per era
constexpr int MaxRoundNames = 8;      // round names in the file
constexpr int RoundNameLength = 20;   // characters of a round name
// A division name heads its group in the standings view and the reports,
// where it shares a line with the column titles.
constexpr std::size_t MaxDivisionNameLength = 40;
constexpr int RoundNameSlots = 10;  // week codes 101..110
constexpr int FirstRoundCode = 101;

using tPlayoffRow = std::array<std::int32_t, MaxPlayoffRounds + 1>;  // [0] = R, [1..R]
using tRoundName = std::array<char, RoundNameLength + 1>;            // zero-terminated

struct tLeagueStructure {
    std::vector<tEraRec> Eras;
    // [era][conference][division] -> team numbers in file order
    std::vector<std::vector<std::vector<std::vector<std::int32_t>>>> DivisionTeams;
    // [era][conference][division] -> 1-based index into DivisionNames
    std::vector<std::vector<std::vector<std::int32_t>>> DivisionNameIndex;
    std::vector<std::string> DivisionNames;
    // [era][t-1] -> name id of team t (its key in the names file is id + 2)
    std::vector<std::vector<std::int32_t>> TeamIds;
    std::vector<tPlayoffRow> PlayoffTable;  // [era][0] = rounds; the rest is not used
    std::vector<tPlayoffRow> PlayoffGames;  // [era][0] = rounds; [era][k] = games of round k
    // Slot code-101 holds the name of week code 101..110; handed as one
    // block of 10 x 21 characters to the week chooser.
    std::array<tRoundName, RoundNameSlots> RoundNames{};
};
static_assert(sizeof(std::array<tRoundName, RoundNameSlots>) == RoundNameSlots * (RoundNameLength + 1));

enum class tStructureStatus {
    Ok,
    WrongTag,   // the first line is not the tag
    Malformed,  // a missing, malformed or inconsistent value, or the end of the file
};

// Why a structure text is refused.
enum class tStructureFault {
    None,
    WrongTag,             // the first line is not the tag
    Missing,              // the text ends where a value should follow
    NotANumber,           // a value is not a whole number in range
    Negative,             // a count below zero
    NoEras,               // an era count of zero
    YearsReversed,        // an era's first year after its last
    SizesNotTeamCount,    // division sizes that do not add up to the era's teams
    TeamOutOfRange,       // a team number outside 1..T
    DuplicateTeam,        // a team number given twice in one era
    TooManyRounds,        // more than MaxPlayoffRounds playoff rounds
    NameIndexOutOfRange,  // a division name index outside the division names
    TooManyRoundNames,    // more than MaxRoundNames round names
    RoundNameTooLong,     // a round name longer than RoundNameLength
    DivisionNameTooLong,  // a division name longer than MaxDivisionNameLength
};

// What was wrong and the line (1-based) it was found on.
struct tStructureRefusal {
    tStructureFault Fault = tStructureFault::None;
    int Line = 0;
};

// Parses the whole text of a structure file into out; out changes only on Ok.
// The second form also tells why a text was refused.
tStructureStatus ParseLeagueStructure(std::string_view text, tLeagueStructure& out);
tStructureStatus ParseLeagueStructure(std::string_view text, tLeagueStructure& out, tStructureRefusal& refusal);

// Reads the structure file at path into out; out changes only on success.
// A missing file says ErrStructureMissing, a wrong tag ErrStructureVersion (both with the quoted path as
// detail); any other failure returns false without a message.
bool LoadLeagueStructure(const std::string& path, tLeagueStructure& out);

int EraCount(const tLeagueStructure& s);
// The era's count of teams; 0 for an era that does not exist.
std::int32_t EraTeamCount(const tLeagueStructure& s, int era);
// The first era whose years contain year; -1 when none does.
int EraOfYear(const tLeagueStructure& s, std::int32_t year);
// Divisions of the era across its conferences; 0 for an era that does not exist.
int DivisionCount(const tLeagueStructure& s, int era);
// Team at the 1-based place pos of division div (counted from 0 across the
// era's conferences); -1 when the era, division or place does not exist.
std::int32_t DivisionTeam(const tLeagueStructure& s, int era, int div, int pos);
// Finds team in the era's divisions in the same order. When found, div and pos
// receive its division and 1-based place and true is returned; otherwise both
// keep their values and false is returned.
bool FindTeamDivision(const tLeagueStructure& s, int era, int& div, int& pos, std::int32_t team);
// The name of division div of the era; empty when it does not exist.
std::string DivisionName(const tLeagueStructure& s, int era, int div);
// Name id of team (1-based) in the era; -1 when the era or team does not exist.
std::int32_t TeamId(const tLeagueStructure& s, int era, std::int32_t team);
// Playoff rounds of the era (PlayoffTable[era][0]); 0 for an era that does not exist.
int PlayoffRounds(const tLeagueStructure& s, int era);
// Games of playoff round 1..R of the era; 0 when the era or round does not exist.
std::int32_t PlayoffRoundGames(const tLeagueStructure& s, int era, int round);
// The name of week code 101..110; empty outside that range.
std::string RoundName(const tLeagueStructure& s, int weekCode);

}  // namespace prognova
