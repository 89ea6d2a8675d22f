// A small league for the weekly task's tests: era 0 of the two-era structure
// fixture (six teams in divisions {3 1 5}, {6 2}, {4}; two playoff rounds of
// 2 and 1 games), rankings with distinct ratings, and a schedule of three
// weeks with three, two and three games.
#pragma once

#include "defines.h"
#include "schedule.h"
#include "structure.h"

#include <gtest/gtest.h>

#include <string>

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

}  // namespace prognova::testing
