// Seasons for the report tests: the small fixture league of six teams (its
// structure, names, main data file and a week's archive under
// fixtures/reports), and the shipped season beside the program.
#pragma once

#include "datafile.h"
#include "fixturenames.h"
#include "forecast.h"
#include "messagerecorder.h"
#include "ratings.h"
#include "reportlines.h"
#include "schedule.h"
#include "structure.h"
#include "teamnames.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace prognova::testing {

inline std::string ReportFixture(const std::string& name)
{
    return std::string(PROGNOVA_FIXTURES) + "/reports/" + name;
}

inline std::string BinPath(const std::string& name)
{
    return std::string(PROGNOVA_BIN_DIR) + "/" + name;
}

// One loaded season and what the report builders read besides it.
struct tSeason {
    tLeagueStructure League;
    tNamesLists Names;
    tNamesIndexArray NamesIndex;
    tRankings Rankings;
    tQuickRec Quick;
    tSaveFlags Flags;
    SortKey SortCategory = SortTotal;
    SortKey PrevSortCategory = SortTotal;
    std::int32_t EraIndex = 0;
    tNameStyle NameStyle = CityNameList;
    std::int32_t RegularWeeks = 18;

    tReportSource Source()
    {
        return tReportSource{&Rankings, Quick, Flags,      SortCategory, League,
                             EraIndex,  Names, NamesIndex, NameStyle,    RegularWeeks};
    }

    // Loads a data file of kind; fails the test on any error.
    void Load(const std::string& path, tDataKind kind)
    {
        tRecordedMessages rec;
        ASSERT_TRUE(LoadDataFile(path, kind, Rankings, Quick, Flags, SortCategory, PrevSortCategory, EraIndex, League))
            << path;
        ASSERT_TRUE(rec.errors.empty()) << rec.errors.front().message;
    }
};

// The fixture league with its main data file (KindMain) or its week-3
// archive WEEK-03.26 (KindArchive) loaded.
inline void LoadFixtureSeason(tSeason& season, tDataKind kind)
{
    tRecordedMessages rec;
    ASSERT_TRUE(LoadLeagueStructure(ReportFixture("GRXStructure.txt"), season.League));
    ReadNamesText(ReportFixture("names.txt"), season.Names, season.NamesIndex);
    season.Load(ReportFixture(kind == KindArchive ? "WEEK-03.26" : "MAIN-DTA.GRX"), kind);
}

// The shipped structure, schedule and names, and the starter main data file.
struct tShippedSeason : tSeason {
    tSchedule70 Schedule;
    std::vector<std::int32_t> WeekGameCounts;

    void LoadStarter()
    {
        tRecordedMessages rec;
        ASSERT_TRUE(LoadLeagueStructure(BinPath(StructureFileName), League));
        ASSERT_TRUE(Schedule.LoadSchedule(BinPath(ScheduleFileName), WeekGameCounts, Quick, Flags));
        ASSERT_TRUE(LoadNames(BinPath(Schedule.NamesFile), Names, NamesIndex));
        SortNamesIndex(NamesIndex);
        RegularWeeks = WeekGameCounts.at(0);
        Load(BinPath(StarterFileName), KindMain);
    }

    // The weekly task for weeks 1..weeks as a user would run it: each week's
    // scheduled games with made-up scores, the rating update, then the
    // forecast of the next week's games. Ends with WeekNumber weeks + 1.
    void EnterWeeks(int weeks)
    {
        const auto t = static_cast<std::size_t>(Schedule.NumTeams);
        std::size_t first = 0;  // the week's first game in the schedule
        for (int w = 1; w <= weeks; ++w) {
            const auto games = static_cast<std::size_t>(WeekGameCounts.at(static_cast<std::size_t>(w)));
            const auto next = static_cast<std::size_t>(WeekGameCounts.at(static_cast<std::size_t>(w) + 1));
            Quick.ScoreTeams.assign(t + 1, NoEntry);
            Quick.Scores.assign(t + 1, NoEntry);
            Quick.SpreadTeams.assign(t + 5, NoEntry);
            Quick.Spreads.assign(static_cast<std::size_t>(Schedule.GamesPerWeek) + 3, NoSpread);
            Quick.NumSpreads = 0;
            for (std::size_t g = 1; g <= games; ++g) {
                const tGameRec& game = Schedule.Games.at(first + g - 1);
                Quick.ScoreTeams[2 * g - 1] = game.Team1 - 2;
                Quick.ScoreTeams[2 * g] = game.Team2 - 2;
                Quick.Scores[2 * g - 1] =
                    static_cast<std::int32_t>(10 + (g * 7 + static_cast<std::size_t>(w) * 3) % 25);
                Quick.Scores[2 * g] = static_cast<std::int32_t>(13 + (g * 5 + static_cast<std::size_t>(w)) % 24);
            }
            for (std::size_t g = 1; g <= next; ++g) {
                const tGameRec& game = Schedule.Games.at(first + games + g - 1);
                Quick.SpreadTeams[2 * g - 1] = game.Team1 - 2;
                Quick.SpreadTeams[2 * g] = game.Team2 - 2;
            }
            Quick.NumScored = static_cast<std::int32_t>(games);
            Quick.NumToForecast = static_cast<std::int32_t>(next);
            Quick.WeekNumber = w + 1;
            ASSERT_TRUE(UpdateRankings(Rankings, Quick, Flags)) << "week " << w;
            ASSERT_TRUE(ForecastAllGames(Rankings, Quick, Flags)) << "week " << w;
            first += games;
        }
    }
};

}  // namespace prognova::testing
