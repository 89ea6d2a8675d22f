// The running program's state: the loaded season, the week being worked on,
// the save-state flags, the sort key, the league tables, the schedule, the
// team names, the preferences, the window layout, which views are open and
// the folders and paths. One object is created in main() and handed by
// reference to whatever needs it; nothing here is a global.
#pragma once

#include "defines.h"
#include "prefs.h"
#include "schedule.h"
#include "structure.h"
#include "teamnames.h"
#include "winlayout.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace prognova {

struct tProgramState {
    std::unique_ptr<tRankings> Rankings;  // empty when no data is loaded
    tQuickRec Quick;
    tSaveFlags Flags;
    std::int16_t SortCategory = SortTotal;
    std::int16_t PrevSortCategory = SortTotal;
    std::int32_t NamesLength = DefaultNamesLength;
    std::int32_t NameStyle = CityNameList;
    std::int32_t EraIndex = 0;

    std::unique_ptr<tSchedule70> Schedule;  // empty until the schedule is read
    std::vector<std::int32_t> WeekGameCounts;
    tLeagueStructure LeagueStructure;
    tNamesLists NamesLists;
    tNamesIndexArray SortedNamesIndex;

    tPrefsRec Prefs;
    tSchedPrintLayouts SchedPrintLayouts;
    tWinLayoutRec WinLayout;
    std::array<bool, NumViewKinds + 1> ViewOpen{};  // 1..7 by view kind; 0 unused

    // The category view's picks, kept across closing the view and loading
    // data: [1] the visiting team, [2] the home team ([0] unused); the slot
    // filled last; whether the picked teams are coloured.
    std::array<std::int32_t, 3> PickedTeams{0, 1, 2};
    std::int32_t LastPickSlot = 2;
    bool ShowPicks = true;
    // The schedule view's filter: 0 complete, 1..7 a weekday, 8 on a team.
    std::int32_t ScheduleChoice = 0;

    // Folders end with '/'.
    std::string ProgramFolder;
    std::string DataFolder;
    std::string ConfigPath;
    std::string StructurePath;
    std::string NamesPath;
    std::string SchedulePath;

    // The name shown for a team of the loaded season in the current name style.
    std::string TeamName(std::int32_t team) const
    {
        return NameOfRow(NamesLists, NameStyle, TeamNameRow(SortedNamesIndex, LeagueStructure, EraIndex, team));
    }
};

}  // namespace prognova
