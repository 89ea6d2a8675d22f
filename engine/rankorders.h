// Ranking orders: team orders by sort category, by win fraction within a
// division, and by every category at once.
#pragma once

#include "defines.h"

#include <cstdint>

namespace prognova {

// Orders entries low..high of order by the key of category (1..8; see
// SortKey), with the exchange sort whose treatment of equal keys the views
// rely on. Returns false and leaves order unchanged for a category outside
// 1..8, a range outside the array or an entry that is not a team of teams.
bool ExchangeSort(tNumOfTeamsIntArray& order, const tTeamsRecArray& teams, int low, int high,
                  std::int16_t category);

// Orders Order[1..NumTeams] by sortCategory; outside 1..8 nothing changes.
bool SortByCategory(tRankings& rankings, std::int16_t sortCategory);

// Orders DivisionOrder[first..last] by WinPct, highest first.
bool SortByWinPct(tRankings& rankings, int first, int last);

// Fills CategoryOrders[1..8]: each category's sort starts from the order the
// previous one left (category 1 from Order as it was); Order ends in the order
// of category 8.
// Returns false and changes nothing when Order does not hold NumTeams teams.
bool BuildCategoryOrders(tRankings& rankings);

}  // namespace prognova
