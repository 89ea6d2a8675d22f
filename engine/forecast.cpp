/*
 * Turns each scheduled game's two team ratings into a whole-point spread. ForecastGame takes the
 * rating gap, with HomeTeamAdvantage added to the home side unless neutral, then corrects it with
 * AdjustSpread, rounds it, and stores it with the favourite first. ForecastAllGames checks every
 * game before forecasting any, driving ForecastGame through quick.NumSpreads.
 */
#include "forecast.h"

#include <cmath>
#include <cstddef>
#include <utility>

namespace prognova {

namespace {

bool GameFits(const tRankings& rankings, const tQuickRec& quick, std::int32_t s)
{
    if (s < 1)
        return false;
    // Game s uses slots 2s-1 (visitor) and 2s (home), so 2s must lie inside SpreadTeams.
    const auto home = static_cast<std::size_t>(s) * 2;
    return home < quick.SpreadTeams.size() && static_cast<std::size_t>(s) < quick.Spreads.size() &&
           ValidTeam(rankings, quick.SpreadTeams[home - 1]) && ValidTeam(rankings, quick.SpreadTeams[home]);
}

double Rating(const tRankings& rankings, std::int32_t team)
{
    return rankings.Teams[static_cast<std::size_t>(team)].Total * SpreadScale / 100;
}

}  // namespace

double AdjustSpread(double x)
{
    // Each step tests the value the steps before it left.
    if (x >= 1)
        x -= 0.295;
    if (x >= 2)
        x -= 0.2;
    if (x >= 3)
        x -= 0.45;
    if (x >= 4)
        x -= 0.75;
    if (x >= 5)
        x -= 0.85;
    if (x >= 6)
        x -= 0.3;
    // Example: 3 drops to 2.705, then to 2.505, then stops; it is in neither band, so it stays
    // 2.505 and rounds to 3.
    if (x >= 0.5 && x <= 2.4)
        x += 0.25;
    else if (x > 5 && x <= 8)
        x += 0.1;
    return x;
}

double RoundedAdjustedSpread(double rawSpread)
{
    return std::nearbyint(AdjustSpread(rawSpread));
}

bool ForecastGame(const tRankings& rankings, tQuickRec& quick, tSaveFlags& flags, bool neutral)
{
    const std::int32_t s = quick.NumSpreads;
    if (!GameFits(rankings, quick, s))
        return false;
    const auto visitor = static_cast<std::size_t>(s) * 2 - 1;
    const auto home = visitor + 1;
    const double a = Rating(rankings, quick.SpreadTeams[visitor]);
    double b = Rating(rankings, quick.SpreadTeams[home]);
    if (!neutral)
        b += HomeTeamAdvantage;

    double raw = 0;
    // Equal ratings leave raw at 0 and the teams in their order.
    if (a > b) {
        raw = a - b;
    } else if (b > a) {
        raw = b - a;
        std::swap(quick.SpreadTeams[visitor], quick.SpreadTeams[home]);  // favourite first
    }
    quick.Spreads[static_cast<std::size_t>(s)] = RoundedAdjustedSpread(raw);
    flags.ForecastDone = true;
    return true;
}

bool ForecastAllGames(const tRankings& rankings, tQuickRec& quick, tSaveFlags& flags)
{
    // No scheduled games: nothing to forecast (a repeat-until would run past the arrays).
    if (quick.NumToForecast < 1)
        return false;
    // Every game is checked before any is written, so one bad game leaves the record unchanged.
    for (std::int32_t s = 1; s <= quick.NumToForecast; ++s) {
        if (!GameFits(rankings, quick, s))
            return false;
    }
    // NumSpreads is the counter because ForecastGame reads its game number from it; the loop ends
    // one past the last game, hence the reset below.
    for (quick.NumSpreads = 1; quick.NumSpreads <= quick.NumToForecast; ++quick.NumSpreads)
        ForecastGame(rankings, quick, flags, false);
    quick.NumSpreads = quick.NumToForecast;
    flags.ArchiveSaved = false;
    return true;
}

}  // namespace prognova
