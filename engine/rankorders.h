// Ranking orders: team orders by sort category, by win fraction within a
// division, and by every category at once; how each category's value is
// shown; the league averages shown below a ranking.
#pragma once

#include "defines.h"

#include <array>
#include <cstdint>
#include <string>

namespace prognova {

// Orders entries low..high of order by the key of category, with the exchange
// sort whose treatment of equal keys the views rely on. Returns false and
// leaves order unchanged for a category outside 1..8, a range outside the
// array or an entry that is not a team of teams.
bool ExchangeSort(tNumOfTeamsIntArray& order, const tTeamsRecArray& teams, int low, int high, SortKey category);

// Orders Order[1..NumTeams] by sortCategory; outside 1..8 nothing changes.
bool SortByCategory(tRankings& rankings, SortKey sortCategory);

// The categories in the order the rankings show them side by side: the
// columns Total to % of the team and division views and reports, and the
// columns of the category view and report.
inline constexpr std::array<SortKey, NumSortCategories> ShownCategoryOrder = {
    SortTotal, SortOff, SortDef, SortPtsFor, SortPtsAgainst, SortAvgFor, SortAvgAgainst, SortWinPct};

// A team's value in a category (0 for a key outside 1..8).
double CategoryValue(const tTeamsRec& team, SortKey category);
// The value as the views and reports show it, right-aligned in width: the
// total and the average points with one decimal place, the win fraction with
// three, the offence, defence and points whole.
std::string FormatCategory(const tTeamsRec& team, SortKey category, int width);
// The width the reports give a category's value.
int CategoryWidth(SortKey category);
// The width the views give it: one more.
int CategoryViewWidth(SortKey category);

// Orders DivisionOrder[first..last] by WinPct, highest first.
bool SortByWinPct(tRankings& rankings, int first, int last);

// Fills CategoryOrders[1..8]: each category's sort starts from the order the
// previous one left (category 1 from Order as it was); Order ends in the order
// of category 8.
// Returns false and changes nothing when Order does not hold NumTeams teams.
bool BuildCategoryOrders(tRankings& rankings);

// The league's row under the team rankings: means over the teams of their
// ratings, points for and average points for, and the season's wins, losses
// and ties summed with the league's win fraction from them. The team view and
// the team report both show it.
struct tLeagueAverages {
    double Total = 0.0;
    double Off = 0.0;
    double Def = 0.0;
    double PtsFor = 0.0;
    double AvgFor = 0.0;
    std::int64_t Wins = 0;
    std::int64_t Losses = 0;
    std::int64_t Ties = 0;
    double WinPct = 0.0;  // (Wins + Ties / 2) / games; 0 when no game was played

    std::int64_t Games() const { return Wins + Losses + Ties; }
};
// Sums Order[1..NumTeams] in that order (in doubles and 64 bits, so no sum of
// points wraps) and divides by NumTeams.
tLeagueAverages LeagueAverages(const tRankings& rankings);
// The league's value in a category, shown as FormatCategory shows a team's.
// Over the league, points against average the same as points for, so the
// against categories show the for means. With no game played the win
// fraction is the text "0.000", never padded. Empty for a key outside 1..8.
std::string FormatLeagueAverage(const tLeagueAverages& league, SortKey category, int width);

}  // namespace prognova
