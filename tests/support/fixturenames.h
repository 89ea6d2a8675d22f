// The readable names file of the test fixtures: rows
// "key|abbreviation|city|nickname", '#' lines being notes.
#pragma once

#include "teamnames.h"

#include <gtest/gtest.h>

#include <charconv>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace prognova::testing {

// Reads the rows into the city and nickname lists, in row order, and a
// sorted index; fails the test on a file it cannot read or a bad row.
inline void ReadNamesText(const std::string& path, tNamesLists& lists, tNamesIndexArray& index)
{
    std::ifstream in(path);
    ASSERT_TRUE(in) << path;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::vector<std::string> cells;
        std::stringstream cellStream(line);
        for (std::string cell; std::getline(cellStream, cell, '|');)
            cells.push_back(cell);
        ASSERT_EQ(cells.size(), 4u) << line;
        std::int32_t key = 0;
        std::from_chars(cells[0].data(), cells[0].data() + cells[0].size(), key);
        index.push_back({key, static_cast<std::int32_t>(lists[CityNameList].size())});
        lists[CityNameList].push_back(cells[2]);
        lists[NicknameList].push_back(cells[3]);
    }
    SortNamesIndex(index);
}

}  // namespace prognova::testing
