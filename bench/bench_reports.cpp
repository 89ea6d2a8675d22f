// Building the report lines of a 32-team season: each of the eight report
// kinds alone and all eight in one request. The season is made here: two
// conferences of four divisions of four teams, a week of 16 forecasts and an
// archive of 16 scores and 16 spreads.
#include "reportlines.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <string>

namespace {

using namespace prognova;

// Sixteen games in a week, so every team plays once.
constexpr int Teams = 32;
constexpr int Games = Teams / 2;

// Owns all season data. Source passes a pointer to Rankings, so the season must outlive the source
// built from it.
struct tBenchSeason {
    tLeagueStructure League;
    tNamesLists Names;
    tNamesIndexArray NamesIndex;
    tRankings Rankings;
    tQuickRec Quick;
    tSaveFlags Flags;

    tBenchSeason()
    {
        // A fixed seed makes the ratings and records the same in every run.
        std::mt19937 random(2026);
        const auto between = [&](double low, double high) {
            return std::uniform_real_distribution<double>(low, high)(random);
        };

        League.Eras.push_back({2002, 2050, Teams});
        // There is a single era, so each per-era list below has one entry, at index 0.
        League.DivisionTeams.resize(1);
        League.DivisionNameIndex.resize(1);
        std::int32_t team = 1;
        // Team numbers go out in blocks of four across two conferences of four divisions. For
        // example, conference 1, division 2 is division 7 and holds teams 25 to 28.
        for (int c = 0; c < 2; ++c) {
            League.DivisionTeams[0].emplace_back();
            League.DivisionNameIndex[0].emplace_back();
            for (int d = 0; d < 4; ++d) {
                League.DivisionTeams[0][static_cast<std::size_t>(c)].push_back({team, team + 1, team + 2, team + 3});
                team += 4;
                League.DivisionNameIndex[0][static_cast<std::size_t>(c)].push_back(c * 4 + d + 1);
                League.DivisionNames.push_back("Division " + std::to_string(c * 4 + d + 1));
            }
        }
        League.TeamIds.emplace_back();
        for (std::int32_t t = 1; t <= Teams; ++t) {
            League.TeamIds[0].push_back(t);
            NamesIndex.push_back({t + 2, t});
        }
        // Each name list starts with "Unknown" at index 0, so team t's names sit at index t.
        Names[CityNameList].push_back("Unknown");
        Names[NicknameList].push_back("Unknown");
        for (std::int32_t t = 1; t <= Teams; ++t) {
            Names[CityNameList].push_back("City of team " + std::to_string(t));
            Names[NicknameList].push_back("Nickname " + std::to_string(t));
        }

        Rankings.FileName = "MAIN-DTA.GRX";
        Rankings.Kind = KindMain;
        Rankings.Version = 51.0;
        Rankings.SeasonLabel = "2026-27";
        Rankings.NumTeams = Teams;
        Rankings.WeekAvg = 21.4;
        Rankings.StoredAvg = 21.4;
        // Sized Teams + 1 so a team's number is its index and slot 0 is unused.
        Rankings.Teams.resize(Teams + 1);
        Rankings.Order.resize(Teams + 1);
        Rankings.DivisionOrder.resize(Teams + 1);
        for (std::int32_t t = 1; t <= Teams; ++t) {
            tTeamsRec& r = Rankings.Teams[static_cast<std::size_t>(t)];
            r.Total = between(85, 115);
            r.Off = between(85, 115);
            r.Def = between(85, 115);
            // Every team has played eight games, with 0 to 7 wins. For example, 5 wins give 3
            // losses and a WinPct of 0.625.
            r.Wins = static_cast<std::int16_t>(random() % 8);
            r.Losses = static_cast<std::int16_t>(8 - r.Wins);
            r.Ties = 0;
            r.WinPct = r.Wins / 8.0;
            // Points range from 100 to 249, so 180 points give an AvgFor of 22.5.
            r.PtsFor = static_cast<std::int16_t>(100 + random() % 150);
            r.PtsAgainst = static_cast<std::int16_t>(100 + random() % 150);
            r.AvgFor = r.PtsFor / 8.0;
            r.AvgAgainst = r.PtsAgainst / 8.0;
            Rankings.Order[static_cast<std::size_t>(t)] = t;
        }

        Quick.WeekNumber = 9;
        Quick.ArchiveWeek = 9;
        Quick.SeasonLabel = "2026-27";
        // Both lists are filled with their empty markers first. Games are numbered from 1, so slot
        // 0 is never written.
        Quick.SpreadTeams.assign(Teams + 5, NoEntry);
        Quick.Spreads.assign(Games + 3, NoSpread);
        for (std::int32_t g = 1; g <= Games; ++g) {
            // Games 5, 10 and 15 get a spread of 0. The others get g % 9 + 1, so game 8 gets 9 and
            // game 9 gets 1.
            const double spread = g % 5 == 0 ? 0.0 : static_cast<double>(g % 9 + 1);
            Quick.SpreadTeams[static_cast<std::size_t>(2 * g - 1)] = 2 * g - 1;
            Quick.SpreadTeams[static_cast<std::size_t>(2 * g)] = 2 * g;
            Quick.Spreads[static_cast<std::size_t>(g)] = spread;
            Rankings.ArchiveSpreads.push_back({2 * g, 2 * g - 1, spread});
            // In game g, team 2g-1 scores 10 + g and team 2g scores 30 - g. For example, game 3
            // ends 13 to 27.
            Rankings.ArchiveScores.push_back({2 * g - 1, 10 + g, 2 * g, 30 - g});
        }
        Quick.NumSpreads = Games;
        Rankings.NumArchiveSpreads = Games;
        Rankings.NumArchiveScores = Games;
    }

    tReportSource Source()
    {
        return tReportSource{&Rankings, Quick, Flags, SortTotal, League, 0, Names, NamesIndex, CityNameList, 18};
    }
};

void BM_BuildReport(benchmark::State& state)
{
    tBenchSeason season;
    const tReportSource source = season.Source();
    // The benchmark's argument is the kind's number.
    const auto kind = static_cast<TReportKind>(state.range(0));
    tReportLines lines;
    for (auto _ : state) {
        // Cleared on each pass so every build starts empty. After the loop, lines holds one
        // report, and that is what the "lines" counter shows.
        lines.clear();
        BuildReport(kind, source, lines);
        benchmark::DoNotOptimize(lines.data());
    }
    state.counters["lines"] = static_cast<double>(lines.size());
}
// DenseRange runs one benchmark for each kind number from 1 to NumReportKinds.
BENCHMARK(BM_BuildReport)->DenseRange(1, NumReportKinds)->Unit(benchmark::kMicrosecond);

void BM_BuildAllEightReports(benchmark::State& state)
{
    tBenchSeason season;
    const tReportSource source = season.Source();
    tReportIndex index;
    using K = TReportKind;
    // Entry 0 is None and is left unused, so the eight kinds sit at indexes 1 to 8, matching
    // Count.
    index.Kind = {K::None,
                  K::ArchiveSpreadsPlain,
                  K::ArchiveSpreadsGrid,
                  K::ArchiveScores,
                  K::SpreadsPlain,
                  K::SpreadsGrid,
                  K::Team,
                  K::Div,
                  K::Cat};
    index.Count = NumReportKinds;
    tReportLines lines;
    for (auto _ : state) {
        lines.clear();
        BuildReportLines(source, index, lines);
        benchmark::DoNotOptimize(lines.data());
    }
    state.counters["lines"] = static_cast<double>(lines.size());
}
BENCHMARK(BM_BuildAllEightReports)->Unit(benchmark::kMicrosecond);

}  // namespace

// Supplies main, which parses the benchmark flags and runs both registrations.
BENCHMARK_MAIN();
