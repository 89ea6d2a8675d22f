// Team names: the compressed names file with a city name and a nickname per
// row and a name key per row, and the lookups from a key or a team number to
// the row of both lists.
#pragma once

#include "schedule.h"
#include "structure.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace prognova {

constexpr std::string_view NamesMagic = "QZNames";
// A team's city name or nickname: the views and reports give it one column.
constexpr std::size_t MaxTeamNameLength = 32;
// Which name list is shown, and where it lies in tNamesLists.
enum tNameStyle : std::int32_t {
    CityNameList = 1,
    NicknameList = 2,
};
// The list the CityNames preference chooses.
constexpr tNameStyle NameStyleFor(bool cityNames)
{
    return cityNames ? CityNameList : NicknameList;
}

// [1] city names, [2] nicknames, aligned so row j is one team in both. [0] unused.
using tNamesLists = std::array<std::vector<std::string>, 3>;
// Rows of (name key, list row).
using tNamesIndexRow = std::array<std::int32_t, 2>;
using tNamesIndexArray = std::vector<tNamesIndexRow>;

// Reads the expanded bytes of a names file into lists and index (only on
// success; the index in row order, unsorted). Returns the failure: number 0 on
// success, else ErrNamesCorrupt, ErrNamesVersion or ErrNamesRead.
tFileError ReadNamesContent(std::span<const std::uint8_t> expanded, tNamesLists& lists, tNamesIndexArray& index);

// Reads the names file at path. On success fills lists and index (unsorted)
// and returns true; on failure reports ErrNamesMissing, ErrNamesCorrupt,
// ErrNamesVersion or ErrNamesRead and changes nothing.
bool LoadNames(const std::string& path, tNamesLists& lists, tNamesIndexArray& index);

// Sorts the rows by key, lowest first, with the exchange sort of the ranking
// orders (equal keys keep their order).
void SortNamesIndex(tNamesIndexArray& index);
// The list row whose key is key in a sorted index; 0 when no row has it.
std::int32_t FindNameRow(const tNamesIndexArray& index, std::int32_t key);
// The list row of team (1-based) of the era: FindNameRow(its name id + 2).
// Row 0 when the era or team does not exist.
std::int32_t TeamNameRow(const tNamesIndexArray& index, const tLeagueStructure& league, int era, std::int32_t team);
// NamesLists[style][row]; empty when the style or row does not exist.
std::string NameOfRow(const tNamesLists& lists, tNameStyle style, std::int32_t row);

}  // namespace prognova
