// A small league for the weekly task's tests: era 0 of the two-era structure
// fixture (six teams in divisions {3 1 5}, {6 2}, {4}; two playoff rounds of
// 2 and 1 games), rankings with distinct ratings, and a schedule of three
// weeks with three, two and three games.
#pragma once

#include "defines.h"
#include "programstate.h"
#include "schedule.h"
#include "structure.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <iterator>
#include <memory>
#include <string>
#include <utility>

namespace prognova::testing {

inline tLeagueStructure SmallLeague()
{
    tLeagueStructure s;
    EXPECT_TRUE(LoadLeagueStructure(std::string(PROGNOVA_FIXTURES) + "/structure/two-eras.txt", s));
    return s;
}

inline tRankings SmallRankings()
{
    tRankings r;
    r.NumTeams = 6;
    r.Kind = KindMain;
    r.Teams.resize(7);
    const double totals[7] = {0, 100.0, 112.5, 95.25, 100.0, 88.0, 104.75};
    for (int t = 1; t <= 6; ++t) {
        r.Teams[t].Total = totals[t];
        r.Teams[t].Off = totals[t] + 1;
        r.Teams[t].Def = totals[t] - 1;
    }
    return r;
}

// Team numbers are stored in the schedule as number + 2.
inline tSchedule70 SmallSchedule()
{
    tSchedule70 s;
    s.NumTeams = 6;
    s.GamesPerWeek = 3;
    const int games[][2] = {{1, 2}, {3, 4}, {5, 6},   // week 1
                            {2, 3}, {4, 5},           // week 2
                            {6, 1}, {2, 4}, {3, 5}};  // week 3
    for (const auto& g : games)
        s.Games.push_back({g[0] + 2, g[1] + 2, 0, 0.0});
    return s;
}

// A program state on the small league: structure, schedule, names (teams 1
// and 2 share a city name), rankings loaded, a week record preset.
struct tSmallSeason {
    tProgramState state;

    explicit tSmallSeason(std::int32_t weekCode = 2)
    {
        state.LeagueStructure = SmallLeague();
        state.EraIndex = 0;
        state.Schedule = std::make_unique<tSchedule70>(SmallSchedule());
        state.WeekGameCounts = {3, 3, 2, 3};
        state.Rankings = std::make_unique<tRankings>(SmallRankings());
        state.Rankings->FileName = MainDataFileName;
        const char* const cities[] = {"", "New York", "New York", "Boston", "Chicago", "Denver", "San Francisco"};
        state.NamesLists[1].assign(std::begin(cities), std::end(cities));
        state.NamesLists[2].assign(std::begin(cities), std::end(cities));
        state.SortedNamesIndex.push_back({0, 0});
        for (std::int32_t t = 1; t <= 6; ++t)
            state.SortedNamesIndex.push_back({11 + t, t});  // name id 9 + t, key id + 2
        state.NameStyle = CityNameList;
        state.Quick.WeekNumber = weekCode;
        state.Quick.ScoreTeams.assign(7, NoEntry);
        state.Quick.Scores.assign(7, NoEntry);
        state.Quick.SpreadTeams.assign(11, NoEntry);
        state.Quick.Spreads.assign(6, NoSpread);
    }

    // Games of the week record to score: pairs of team numbers.
    void ScoreGames(std::initializer_list<std::pair<int, int>> games)
    {
        int g = 0;
        for (const auto& [a, b] : games) {
            ++g;
            state.Quick.ScoreTeams[2 * g - 1] = a;
            state.Quick.ScoreTeams[2 * g] = b;
        }
        state.Quick.NumScored = g;
    }
};

}  // namespace prognova::testing
