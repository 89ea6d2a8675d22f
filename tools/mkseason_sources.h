// The readable sources of the shipped season: the names source (one row per
// name key) and the schedule source (weeks and playoff rounds of games).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace prognova::mkseason {

// "file:line: message" of the first fault found in a source.
struct tSourceError {
    std::string Message;
    bool Failed() const { return !Message.empty(); }
};

struct tNameRow {
    std::int32_t Key = 0;
    std::string Abbreviation;
    std::string City;
    std::string Nickname;
    int Line = 0;
};

struct tSourceGame {
    std::int32_t Team1 = 0;  // name keys
    std::int32_t Team2 = 0;
    double Date = 0.0;
    bool TimeTBA = false;
    int Week = 0;   // 1..N for a regular-season game, else 0
    int Round = 0;  // 1..5 for a playoff game, else 0
    int Line = 0;
};

struct tScheduleSource {
    std::string Title;
    std::string NamesFile;
    std::int32_t Teams = 0;                  // the provisional team count of the file
    std::array<std::string, 6> RoundTitles;  // 1..5
    std::vector<tSourceGame> Games;          // in file order
    int Weeks = 0;
    int Rounds = 0;
};

// Rows "key|abbreviation|city|nickname"; blank lines and lines starting with
// '#' are notes. Keys and abbreviations are unique.
tSourceError ParseNamesSource(std::string_view text, const std::string& fileName, std::vector<tNameRow>& rows);

// Teams in game lines are abbreviations of rows.
tSourceError ParseScheduleSource(std::string_view text, const std::string& fileName, const std::vector<tNameRow>& rows,
                                 tScheduleSource& out);

// The file's lines without their line ends (CR LF or LF).
std::vector<std::string_view> SplitLines(std::string_view text);

}  // namespace prognova::mkseason
