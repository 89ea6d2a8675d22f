// The shipped season for the playoff tests: the structure, schedule and names
// files built beside the program and the starter main data file, loaded into
// a program state with folders of its own.
#pragma once

#include "datafile.h"
#include "programstate.h"
#include "seasonstate.h"
#include "startup.h"
#include "testfolders.h"

#include <memory>

namespace prognova::testing {

struct tPlayoffSeason {
    tTestFolders folders;
    tProgramState state;
    bool loaded = false;

    tPlayoffSeason()
    {
        SetPaths(state, {folders.programFolder(), folders.dataFolder()});
        loaded = EnsureDataFolder(state.DataFolder) && InstallStarterDataFile(state.ProgramFolder, state.DataFolder) &&
                 StartLeagueStructure(state) && StartSchedule(state) && StartNames(state);
        if (loaded) {
            state.Rankings = std::make_unique<tRankings>();
            loaded = LoadDataFile(state, state.DataFolder + MainDataFileName, KindMain);
        }
    }

    std::int32_t Rounds() const { return PlayoffRounds(state.LeagueStructure, state.EraIndex); }
};

}  // namespace prognova::testing

// The test build always builds the shipped files: a season that does not load fails the test.
#define REQUIRE_SHIPPED(season) ASSERT_TRUE((season).loaded) << "the shipped season does not load"
