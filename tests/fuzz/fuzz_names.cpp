// Feeds arbitrary bytes to the names reader, both as expanded bytes and
// through the container, and looks up every key of what it accepts.
#include "teamnames.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <span>
#include <vector>

namespace {

void Require(bool ok)
{
    if (!ok)
        std::abort();
}

void ReadAndCheck(std::span<const std::uint8_t> bytes)
{
    using namespace prognova;
    tNamesLists lists;
    tNamesIndexArray index;
    if (ReadNamesContent(bytes, lists, index).Number != 0)
        return;
    const std::size_t rows = lists[CityNameList].size();
    Require(rows >= 1 && lists[NicknameList].size() == rows && index.size() == rows);
    SortNamesIndex(index);
    for (std::size_t j = 1; j < index.size(); ++j)
        Require(index[j - 1][0] <= index[j][0]);
    // Sorting moves whole rows: every list row is still there once, with its key.
    std::vector<std::int32_t> keyOfRow(rows, 0);
    std::vector<bool> seen(rows, false);
    for (const tNamesIndexRow& row : index) {
        Require(row[1] >= 0 && static_cast<std::size_t>(row[1]) < rows && !seen[static_cast<std::size_t>(row[1])]);
        seen[static_cast<std::size_t>(row[1])] = true;
        keyOfRow[static_cast<std::size_t>(row[1])] = row[0];
    }
    for (const tNamesIndexRow& row : index) {
        const std::int32_t found = FindNameRow(index, row[0]);
        Require(found >= 0 && static_cast<std::size_t>(found) < rows);
        Require(keyOfRow[static_cast<std::size_t>(found)] == row[0]);
        (void)NameOfRow(lists, NicknameList, found);
        if (row[0] < std::numeric_limits<std::int32_t>::max())
            (void)FindNameRow(index, row[0] + 1);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::span<const std::uint8_t> input(data, size);
    ReadAndCheck(input);
    prognova::tMemStream expanded;
    prognova::DecompressToMemory(input, expanded);
    ReadAndCheck(expanded.Bytes);
    return 0;
}
