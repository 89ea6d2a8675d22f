// Rebuilding each view's model from a 32-team season: the rows of the team,
// division, spreads, archive spreads and archive scores views built from the
// data and handed to the grid's model, as every redraw does. The season is
// made here: two conferences of four divisions of four teams, a week of 16
// forecasts and an archive of 16 scores and 16 spreads.
#include "programstate.h"
#include "views/rankrows.h"
#include "views/spreadrows.h"
#include "views/viewmodel.h"
#include "views/viewtables.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <functional>
#include <random>
#include <string>

namespace {

using namespace prognova;

constexpr int Teams = 32;
constexpr int Games = Teams / 2;

// Fills state with one season: an era from 2002 to 2050 of 32 teams, one league layout (index 0)
// of two conferences with four divisions of four consecutive team ids, names for every team,
// 1-based rankings with random ratings and records, and 16 games that pair teams 2g-1 and 2g.
void MakeSeason(tProgramState& state, tDataKind kind)
{
    // A fixed seed gives every run the same season, so timings from different runs compare the
    // same data.
    std::mt19937 random(2026);
    const auto between = [&](double low, double high) {
        return std::uniform_real_distribution<double>(low, high)(random);
    };
    tLeagueStructure& league = state.LeagueStructure;
    league.Eras.push_back({2002, 2050, Teams});
    league.DivisionTeams.resize(1);
    league.DivisionNameIndex.resize(1);
    // Ids run from 1, so division d of conference c gets 16c + 4d + 1 to 16c + 4d + 4; for
    // example, c = 1, d = 2 holds teams 25 to 28.
    std::int32_t team = 1;
    for (int c = 0; c < 2; ++c) {
        league.DivisionTeams[0].emplace_back();
        league.DivisionNameIndex[0].emplace_back();
        for (int d = 0; d < 4; ++d) {
            league.DivisionTeams[0][static_cast<std::size_t>(c)].push_back({team, team + 1, team + 2, team + 3});
            team += 4;
            league.DivisionNameIndex[0][static_cast<std::size_t>(c)].push_back(c * 4 + d + 1);
            league.DivisionNames.push_back("Division " + std::to_string(c * 4 + d + 1));
        }
    }
    league.TeamIds.emplace_back();
    // Slot 0 of each name list holds "Unknown", so team t's names land at index t.
    state.NamesLists[CityNameList].push_back("Unknown");
    state.NamesLists[NicknameList].push_back("Unknown");
    for (std::int32_t t = 1; t <= Teams; ++t) {
        league.TeamIds[0].push_back(t);
        state.SortedNamesIndex.push_back({t + 2, t});
        state.NamesLists[CityNameList].push_back("City of team " + std::to_string(t));
        state.NamesLists[NicknameList].push_back("Nickname " + std::to_string(t));
    }

    auto rankings = std::make_unique<tRankings>();
    tRankings& r = *rankings;
    r.FileName = "MAIN-DTA.GRX";
    r.Kind = kind;
    r.Version = 51.0;
    r.SeasonLabel = "2026-27";
    r.NumTeams = Teams;
    // Sized Teams + 1 so teams are indexed 1 to 32; slot 0 keeps its default record.
    r.Teams.resize(Teams + 1);
    r.Order.resize(Teams + 1);
    r.DivisionOrder.resize(Teams + 1);
    for (std::int32_t t = 1; t <= Teams; ++t) {
        tTeamsRec& rec = r.Teams[static_cast<std::size_t>(t)];
        rec.Total = between(85, 115);
        rec.Off = between(85, 115);
        rec.Def = between(85, 115);
        // Wins fall in 0 to 7 of an 8-game record and losses fill the rest: 3 wins give 5 losses
        // and a WinPct of 0.375.
        rec.Wins = static_cast<std::int16_t>(random() % 8);
        rec.Losses = static_cast<std::int16_t>(8 - rec.Wins);
        rec.WinPct = rec.Wins / 8.0;
        rec.PtsFor = static_cast<std::int16_t>(100 + random() % 150);
        rec.PtsAgainst = static_cast<std::int16_t>(100 + random() % 150);
        rec.AvgFor = rec.PtsFor / 8.0;
        rec.AvgAgainst = rec.PtsAgainst / 8.0;
        r.Order[static_cast<std::size_t>(t)] = t;
    }
    tQuickRec& quick = state.Quick;
    quick.WeekNumber = 9;
    // Slots beyond the 32 teams and 16 games keep NoEntry and NoSpread.
    quick.SpreadTeams.assign(Teams + 5, NoEntry);
    quick.Spreads.assign(Games + 3, NoSpread);
    for (std::int32_t g = 1; g <= Games; ++g) {
        // Every fifth game is a pick (0.0); the rest get g % 9 + 1, so game 7 gets 8 and game 12
        // gets 4.
        const double spread = g % 5 == 0 ? 0.0 : static_cast<double>(g % 9 + 1);
        quick.SpreadTeams[static_cast<std::size_t>(2 * g - 1)] = 2 * g - 1;
        quick.SpreadTeams[static_cast<std::size_t>(2 * g)] = 2 * g;
        quick.Spreads[static_cast<std::size_t>(g)] = spread;
        r.ArchiveSpreads.push_back({2 * g, 2 * g - 1, spread});
        // Team 2g - 1 scores 10 + g against 30 - g: team 2g wins games 1 to 9, game 10 ends 20 to
        // 20, and team 2g - 1 wins the rest.
        r.ArchiveScores.push_back({2 * g - 1, 10 + g, 2 * g, 30 - g});
    }
    quick.NumSpreads = Games;
    r.NumArchiveSpreads = Games;
    r.NumArchiveScores = Games;
    state.Rankings = std::move(rankings);
}

// Any kind other than the four named falls through to the archive scores rows.
tViewRows BuildRows(TViewKind kind, tProgramState& state)
{
    switch (kind) {
        case ViewTeamRank:
            return BuildTeamRankRows(state);
        case ViewDivisionRank:
            return BuildDivisionRankRows(state);
        case ViewSpreads:
            return BuildSpreadsRows(state);
        case ViewArchiveSpreads:
            return BuildArchiveSpreadsRows(state);
        default:
            return BuildArchiveScoresRows(state);
    }
}

void BM_RebuildViewModel(benchmark::State& bench)
{
    const auto kind = static_cast<TViewKind>(bench.range(0));
    tProgramState state;
    // The spreads view runs on KindMain data, and every other view runs on KindArchive.
    MakeSeason(state, kind == ViewSpreads ? KindMain : KindArchive);
    // Made once, so each iteration times building the rows and replacing the model's rows, not
    // making the model.
    tViewModel model(ColumnCount(kind));
    SortKey key = SortTotal;
    for (auto _ : bench) {
        // A new sort key each time, so the team and division rows are re-sorted.
        state.SortCategory = key;
        // key % NumSortCategories + 1 wraps the last category back to 1: with four categories, 4
        // becomes 1 and 2 becomes 3.
        key = static_cast<SortKey>(key % NumSortCategories + 1);
        model.SetRows(BuildRows(kind, state));
        benchmark::DoNotOptimize(model.Rows().data());
    }
    bench.counters["rows"] = static_cast<double>(model.rowCount());
}
BENCHMARK(BM_RebuildViewModel)
    ->Arg(ViewTeamRank)
    ->Arg(ViewDivisionRank)
    ->Arg(ViewSpreads)
    ->Arg(ViewArchiveSpreads)
    ->Arg(ViewArchiveScores)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
