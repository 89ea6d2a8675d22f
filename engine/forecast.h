// Spread forecast: turns two teams' total ratings into a whole-point spread,
// favourite first.
#pragma once

#include "defines.h"

namespace prognova {

// The piecewise correction of a raw spread (never negative).
double AdjustSpread(double x);

// The spread a forecast gives: AdjustSpread, then rounded to an integer (ties
// to even).
double RoundedAdjustedSpread(double rawSpread);

// Forecasts game NumSpreads of the week record: Spreads[s] receives the
// spread and SpreadTeams[2s-1], [2s] end favourite first; on neutral ground
// the home team gets no advantage. Sets ForecastDone. Returns false and
// changes nothing when the game or its teams do not fit the arrays.
bool ForecastGame(const tRankings& rankings, tQuickRec& quick, tSaveFlags& flags, bool neutral);

// Forecasts the scheduled games 1..NumToForecast, none neutral, leaving
// NumSpreads = NumToForecast and clearing ArchiveSaved. With no games to
// forecast, or any game that does not fit, nothing changes and false is returned.
bool ForecastAllGames(const tRankings& rankings, tQuickRec& quick, tSaveFlags& flags);

}  // namespace prognova
