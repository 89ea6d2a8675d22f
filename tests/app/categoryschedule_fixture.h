// Program states for the category and schedule view tests: the shipped
// structure, schedule and names with the starter main data file (weeks can be
// entered on it), or the six-team report fixture league with its main data
// file, and a small schedule of that league made here; the lines of the
// shipped schedule's expected views and print lines (fixtures/schedule/).
#pragma once

#include "../printing/report_fixture.h"
#include "inifile.h"
#include "pageunits.h"
#include "prefs.h"
#include "programstate.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace prognova::testing {

// The lines of a file of fixtures/schedule/.
inline std::vector<std::string> FixtureLines(const std::string& name)
{
    std::ifstream in(std::string(PROGNOVA_FIXTURES) + "/schedule/" + name);
    EXPECT_TRUE(in) << name;
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The locale the expected texts are written in.
inline QLocale TestLocale()
{
    return QLocale(QLocale::English, QLocale::UnitedStates);
}

// The layouts of a first start: a preferences file that is not there read.
inline void FirstStartLayouts(tProgramState& state)
{
    tNameStyle nameStyle{};
    const tIniFile none("/nonexistent/Pigskan.cfg");
    ReadPrefsFromIni(none, MeasureUnitOf(QLocale()) == TMeasureUnit::muInches, state.Prefs, state.SchedPrintLayouts,
                     nameStyle);
    state.NameStyle = CityNameList;
}

// Moves a loaded season into a program state.
inline void TakeSeason(tSeason& season, tProgramState& state)
{
    state.LeagueStructure = season.League;
    state.NamesLists = season.Names;
    state.SortedNamesIndex = season.NamesIndex;
    state.Rankings = std::make_unique<tRankings>(season.Rankings);
    state.Quick = season.Quick;
    state.Flags = season.Flags;
    state.SortCategory = season.SortCategory;
    state.PrevSortCategory = season.PrevSortCategory;
    state.EraIndex = season.EraIndex;
}

// The shipped season after `weeks` weeks entered (0: the starter file).
inline void LoadShippedState(tProgramState& state, int weeks = 0)
{
    tShippedSeason season;
    season.LoadStarter();
    if (weeks > 0)
        season.EnterWeeks(weeks);
    TakeSeason(season, state);
    state.Schedule = std::make_unique<tSchedule70>(season.Schedule);
    state.WeekGameCounts = season.WeekGameCounts;
}

// A game of the fixture schedule: keys are team numbers plus 2.
inline tGameRec FixtureGame(int visitorKey, int homeKey, int y, int m, int d, int hour, int minute, int flags = 0)
{
    return tGameRec{visitorKey, homeKey, flags, EncodeGameDate(y, m, d, hour * 60 + minute)};
}

// The fixture league (keys 13..18) over four weeks: week 2 has no games, week
// 3 leaves Cedar Falls and Dunmore open, one TBA game; then a final between
// the conference placeholders (keys 1 and 2, names outside the list) and a
// game of no round.
inline void LoadFixtureState(tProgramState& state)
{
    tSeason season;
    LoadFixtureSeason(season, KindMain);
    TakeSeason(season, state);
    auto schedule = std::make_unique<tSchedule70>();
    schedule->Title = "Fixture League 2026";
    schedule->RoundTitles = {"", "Final", "", "", "", ""};
    schedule->NumTeams = 6;
    schedule->GamesPerWeek = 3;
    schedule->Games = {
        // week 1: Thursday night, Sunday 13:00 and Sunday 18:00
        FixtureGame(13, 14, 2026, 9, 10, 20, 15),
        FixtureGame(15, 16, 2026, 9, 13, 13, 0),
        FixtureGame(17, 18, 2026, 9, 13, 18, 0),
        // week 3: Sunday 17:59.99 rounds to 18:00, Monday TBA
        FixtureGame(14, 13, 2026, 9, 27, 17, 59),
        FixtureGame(18, 17, 2026, 9, 28, 0, 0, GameFlagTimeTBA),
        // week 4: Monday night, Tuesday morning
        FixtureGame(16, 13, 2026, 10, 5, 20, 30),
        FixtureGame(17, 14, 2026, 10, 6, 11, 45),
        // post-season
        FixtureGame(1, 2, 2027, 1, 17, 16, 30, RoundFlags[1]),
        FixtureGame(15, 18, 2027, 1, 24, 12, 0),
    };
    // 17:59 and 59.99 seconds, a time that must read as 18:00.
    schedule->Games[3].Date += 59.99 / 86400;
    state.Schedule = std::move(schedule);
    state.WeekGameCounts = {4, 3, 0, 2, 2};
}

}  // namespace prognova::testing
