// What the data file tests share: the fixture files, a small league, the season
// of golden-main.grx, what a load may change, and a test fixture with a fresh folder.
#pragma once

#include "datafile.h"
#include "filebytes.h"
#include "messagerecorder.h"
#include "tempfolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace prognova::testing {

namespace fs = std::filesystem;

// Joins the PROGNOVA_FIXTURES folder, the "datafile" subfolder and the name, without checking that
// the file exists; a missing fixture shows up only when a test reads or copies it.
inline std::string Fixture(const std::string& name)
{
    return std::string(PROGNOVA_FIXTURES) + "/datafile/" + name;
}

// Eras: 3 teams in the 1990s, 3 teams and 12 teams from 2000.
inline tLeagueStructure TestStructure()
{
    tLeagueStructure s;
    // Era 1 is the 2000s era of 3 teams, which tSeason names with eraIndex 1. Era 0 also has 3
    // teams, so a season of 3 teams may name it. Era 2 has 12 teams, so a 3-team season that names
    // it is refused.
    s.Eras = {{1990, 1999, 3}, {2000, 2030, 3}, {2000, 2030, 12}};
    // One row per era; only era 1's first entry is set, and the other entries keep their default
    // values.
    s.PlayoffTable.resize(3);
    s.PlayoffTable[1][0] = 4;
    return s;
}

// The integer fields are narrowed to int16_t. Callers pass values that fit, so the record holds
// exactly what the golden file's team line shows.
inline tTeamsRec Team(double total, double off, double def, double pct, int pf, int pa, int w, int l, int t)
{
    tTeamsRec r;
    r.Total = total;
    r.Off = off;
    r.Def = def;
    r.WinPct = pct;
    r.PtsFor = static_cast<std::int16_t>(pf);
    r.PtsAgainst = static_cast<std::int16_t>(pa);
    r.Wins = static_cast<std::int16_t>(w);
    r.Losses = static_cast<std::int16_t>(l);
    r.Ties = static_cast<std::int16_t>(t);
    return r;
}

// The season of golden-main.grx.
struct tSeason {
    tRankings rankings;
    tQuickRec quick;
    tSaveFlags flags;
    SortKey sortCategory = SortTotal;
    // Index 1 picks the era {2000, 2030, 3}, which matches NumTeams 3, so the writer accepts the
    // season.
    std::int32_t eraIndex = 1;
    tSchedule70 schedule;
    tLeagueStructure structure = TestStructure();

    tSeason()
    {
        rankings.Kind = KindMain;
        rankings.NumTeams = 3;
        // Slot 0 is an empty record and teams are numbered from 1, so three teams take four
        // entries; Order also has an unused slot 0.
        rankings.Teams = {tTeamsRec{}, Team(103.25, 101.5, 98.75, 0.75, 120, 95, 3, 1, 0),
                          Team(95.5, 97.125, 99.0, 0.25, 80, 110, 1, 3, 0),
                          Team(100.0, 100.0, 100.0, 0.5, 100, 100, 1, 1, 2)};
        rankings.Order = {0, 1, 2, 3};
        // The reader loads the written week average into StoredAvg, not WeekAvg, so the two are
        // set to different values.
        rankings.WeekAvg = 21.375;
        rankings.StoredAvg = 17.0;
        quick.WeekNumber = 5;
        quick.NumSpreads = 2;
        // Slot 0 is unused and forecast k uses entries 2k-1 and 2k: forecast 1 is teams 1 and 2,
        // and forecast 2 is teams 3 and 1. Spreads[k] is forecast k's spread, so the golden file's
        // forecast 2 line reads "  3  1  2".
        quick.SpreadTeams = {0, 1, 2, 3, 1};
        quick.Spreads = {0.0, 6.5, 2.5};  // rounded half to even: 6 and 2
        quick.SeasonLabel = "2003-04";
        quick.ArchiveExt = ".03";
        schedule.NumTeams = 3;
        schedule.GamesPerWeek = 1;
    }

    // Passes every member to WriteDataFile and returns its success; flags goes by reference, so
    // the writer's saved flags land in this season.
    bool Write(tWriteMode mode, const fs::path& path)
    {
        return WriteDataFile(mode, path.string(), rankings, quick, flags, sortCategory, eraIndex, schedule, structure);
    }
};

// What a load may change, to show that a failed load changed nothing.
struct tLoadTarget {
    // Every field starts at a value that a successful load of golden-main.grx would overwrite.
    tRankings rankings;
    tQuickRec quick;
    tSaveFlags flags;
    // Two different keys, so a load that touches either the current or the previous sort category
    // is detected.
    SortKey sortCategory = SortPtsFor;
    SortKey prevSortCategory = SortOff;
    std::int32_t eraIndex = 0;

    tLoadTarget()
    {
        rankings.FileName = "before";
        rankings.NumTeams = 1;
        rankings.Teams.resize(2);
        rankings.Order = {0, 1};
        quick.WeekNumber = 7;
        quick.ArchiveWeek = 6;
        quick.NumSpreads = 1;
        quick.SpreadTeams = {0, 1, 1};
        quick.Spreads = {0.0, 3.0};
        flags.RankingsUpdated = true;
        flags.ForecastDone = true;
    }

    bool Load(const fs::path& path, tDataKind kind, const tLeagueStructure& s)
    {
        // Unlike the writer, the loader also takes the previous sort category and takes no
        // schedule.
        return LoadDataFile(path.string(), kind, rankings, quick, flags, sortCategory, prevSortCategory, eraIndex, s);
    }

    void ExpectUnchanged() const
    {
        // A freshly built target gives the constructor's spreads to compare against, so the
        // expected list is not written out twice.
        const tLoadTarget fresh;
        EXPECT_EQ(rankings.FileName, "before");
        EXPECT_EQ(rankings.NumTeams, 1);
        // Kind is never set in the constructor, so a failed load that set the kind before giving
        // up would show here.
        EXPECT_EQ(rankings.Kind, KindNone);
        EXPECT_EQ(quick.WeekNumber, 7);
        EXPECT_EQ(quick.ArchiveWeek, 6);
        EXPECT_EQ(quick.NumSpreads, 1);
        EXPECT_EQ(quick.Spreads, fresh.quick.Spreads);
        EXPECT_EQ(sortCategory, SortPtsFor);
        EXPECT_EQ(prevSortCategory, SortOff);
        EXPECT_EQ(eraIndex, 0);
        EXPECT_TRUE(flags.RankingsUpdated);
        EXPECT_TRUE(flags.ForecastDone);
    }
};

// Each test gets its own temporary folder, a recorder of the messages the code under test reports,
// and the three-era structure.
class DataFileTest : public ::testing::Test {
protected:
    // Overwrites any earlier copy, so a test can load a fixture under a fixed name such as
    // MAIN-DTA.GRX several times.
    fs::path Copy(const std::string& fixture, const std::string& name)
    {
        const fs::path target = dir / name;
        fs::copy_file(Fixture(fixture), target, fs::copy_options::overwrite_existing);
        return target;
    }

    // Records errors in order. Tests clear it before each case so that ErrorNumbers holds only
    // that case's errors.
    tRecordedMessages rec;
    tLeagueStructure structure = TestStructure();
    // Members are built in declaration order: folder_ must come before dir, because dir is
    // initialised from folder_.Path().
    prognova::testing::tTempFolder folder_;
    fs::path dir = folder_.Path();
};

}  // namespace prognova::testing
