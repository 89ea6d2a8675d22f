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

// The schedule view's filter, as its place in the filter list: the complete
// schedule, one weekday's games (Sunday to Saturday), or from FirstTeam on
// the games of one team each.
enum class tScheduleItem : std::int32_t {
    Complete = 0,
    Sunday = 1,
    Monday = 2,
    Tuesday = 3,
    Wednesday = 4,
    Thursday = 5,
    Friday = 6,
    Saturday = 7,
    FirstTeam = 8,
};

// The item of the team at place `team` (0 the first) of the list's teams.
constexpr tScheduleItem TeamItem(std::int32_t team)
{
    return static_cast<tScheduleItem>(static_cast<std::int32_t>(tScheduleItem::FirstTeam) + team);
}

struct tProgramState {
    std::unique_ptr<tRankings> Rankings;  // empty when no data is loaded
    tQuickRec Quick;
    tSaveFlags Flags;
    SortKey SortCategory = SortTotal;
    SortKey PrevSortCategory = SortTotal;
    std::int32_t NamesLength = DefaultNamesLength;
    tNameStyle NameStyle = CityNameList;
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
    // The schedule view's filter.
    tScheduleItem ScheduleChoice = tScheduleItem::Complete;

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
