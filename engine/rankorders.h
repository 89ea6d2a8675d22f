// Ranking orders: team orders by sort category, by win fraction within a
// division, and by every category at once; the league averages shown below a
// ranking.
#pragma once

#include "defines.h"

#include <cstdint>
#include <string>

namespace prognova {

// Orders entries low..high of order by the key of category (1..8; see
// SortKey), with the exchange sort whose treatment of equal keys the views
// rely on. Returns false and leaves order unchanged for a category outside
// 1..8, a range outside the array or an entry that is not a team of teams.
bool ExchangeSort(tNumOfTeamsIntArray& order, const tTeamsRecArray& teams, int low, int high, std::int16_t category);

// Orders Order[1..NumTeams] by sortCategory; outside 1..8 nothing changes.
bool SortByCategory(tRankings& rankings, std::int16_t sortCategory);

// A team's value in a category (1..8; 0 for another number).
double CategoryValue(const tTeamsRec& team, std::int16_t category);
// The value as the views and reports show it, right-aligned in width: the
// total and the average points with one decimal place, the win fraction with
// three, the offence, defence and points whole.
std::string FormatCategory(const tTeamsRec& team, std::int16_t category, int width);
// The width the reports give a category's value; the views give one more.
int CategoryWidth(std::int16_t category);

// Orders DivisionOrder[first..last] by WinPct, highest first.
bool SortByWinPct(tRankings& rankings, int first, int last);

// Fills CategoryOrders[1..8]: each category's sort starts from the order the
// previous one left (category 1 from Order as it was); Order ends in the order
// of category 8.
// Returns false and changes nothing when Order does not hold NumTeams teams.
bool BuildCategoryOrders(tRankings& rankings);

// The league's row under the team rankings: means over the teams of their
// ratings, points for and average points for, and the season's wins, losses
// and ties summed (their win fraction is the league's). The team view and the
// team report both show it.
struct tLeagueAverages {
    double Total = 0.0;
    double Off = 0.0;
    double Def = 0.0;
    double PtsFor = 0.0;
    double AvgFor = 0.0;
    std::int64_t Wins = 0;
    std::int64_t Losses = 0;
    std::int64_t Ties = 0;
};
// Sums Order[1..NumTeams] in that order (in doubles and 64 bits, so no sum of
// points wraps) and divides by NumTeams.
tLeagueAverages LeagueAverages(const tRankings& rankings);

}  // namespace prognova
