#include "rankorders.h"

#include "displayformat.h"

#include <cstddef>
#include <utility>

namespace prognova {

double CategoryValue(const tTeamsRec& t, std::int16_t category)
{
    switch (category) {
        case SortTotal:
            return t.Total;
        case SortOff:
            return t.Off;
        case SortDef:
            return t.Def;
        case SortPtsFor:
            return t.PtsFor;
        case SortPtsAgainst:
            return t.PtsAgainst;
        case SortWinPct:
            return t.WinPct;
        case SortAvgFor:
            return t.AvgFor;
        case SortAvgAgainst:
            return t.AvgAgainst;
        default:
            return 0;
    }
}

std::string FormatCategory(const tTeamsRec& team, std::int16_t category, int width)
{
    int decimals = 0;
    switch (category) {
        case SortWinPct:
            decimals = 3;
            break;
        case SortTotal:
        case SortAvgFor:
        case SortAvgAgainst:
            decimals = 1;
            break;
        default:
            break;
    }
    return FormatFixed(CategoryValue(team, category), width, decimals);
}

int CategoryWidth(std::int16_t category)
{
    switch (category) {
        case SortTotal:
        case SortWinPct:
            return 5;
        case SortAvgFor:
        case SortAvgAgainst:
            return 4;
        default:
            return 3;
    }
}

namespace {

bool LowestFirst(std::int16_t category)
{
    return category == SortPtsAgainst || category == SortAvgAgainst;
}

}  // namespace

bool ExchangeSort(tNumOfTeamsIntArray& order, const tTeamsRecArray& teams, int low, int high, std::int16_t category)
{
    if (category < 1 || category > NumSortCategories || low < 0 || high < low ||
        static_cast<std::size_t>(high) >= order.size())
        return false;
    for (int i = low; i <= high; ++i) {
        const std::int32_t team = order[static_cast<std::size_t>(i)];
        if (team < 1 || static_cast<std::size_t>(team) >= teams.size())
            return false;
    }
    const bool lowestFirst = LowestFirst(category);
    const auto key = [&](int i) {
        return CategoryValue(teams[static_cast<std::size_t>(order[static_cast<std::size_t>(i)])], category);
    };

    // The gap starts at half the last index, not half the count of entries.
    for (int gap = high / 2; gap >= 1; gap /= 2) {
        bool exchanged = true;
        while (exchanged) {
            exchanged = false;
            for (int i = low; i <= high - gap; ++i) {
                const double a = key(i);
                const double b = key(i + gap);
                if (lowestFirst ? a > b : a < b) {
                    std::swap(order[static_cast<std::size_t>(i)], order[static_cast<std::size_t>(i + gap)]);
                    exchanged = true;
                }
            }
        }
    }
    return true;
}

bool SortByCategory(tRankings& rankings, std::int16_t sortCategory)
{
    if (rankings.NumTeams < 1)
        return false;
    return ExchangeSort(rankings.Order, rankings.Teams, 1, rankings.NumTeams, sortCategory);
}

bool SortByWinPct(tRankings& rankings, int first, int last)
{
    return ExchangeSort(rankings.DivisionOrder, rankings.Teams, first, last, SortWinPct);
}

bool BuildCategoryOrders(tRankings& rankings)
{
    // Every category checks the same entries, so only the first sort can fail.
    for (std::int16_t c = 1; c <= NumSortCategories; ++c) {
        if (!SortByCategory(rankings, c))
            return false;
        tNumOfTeamsIntArray& target = rankings.CategoryOrders[static_cast<std::size_t>(c)];
        target.assign(rankings.Order.begin(), rankings.Order.begin() + rankings.NumTeams + 1);
    }
    return true;
}

tLeagueAverages LeagueAverages(const tRankings& rankings)
{
    tLeagueAverages a;
    for (std::int32_t i = 1; i <= rankings.NumTeams; ++i) {
        const tTeamsRec& t = rankings.Teams[static_cast<std::size_t>(rankings.Order[static_cast<std::size_t>(i)])];
        a.Total += t.Total;
        a.Off += t.Off;
        a.Def += t.Def;
        a.AvgFor += t.AvgFor;
        a.PtsFor += t.PtsFor;
        a.Wins += t.Wins;
        a.Losses += t.Losses;
        a.Ties += t.Ties;
    }
    const double n = rankings.NumTeams;
    a.Total /= n;
    a.Off /= n;
    a.Def /= n;
    a.AvgFor /= n;
    a.PtsFor /= n;
    return a;
}

}  // namespace prognova
