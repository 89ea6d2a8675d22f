/*
 * Keeps one table of the eight sort categories, indexed by key, and answers every category
 * question from it: a team's value, its text and widths, the sort direction and the league row's
 * field. CategoryOf sends any key outside 1..8 to the blank entry 0, so lookups stay inside the
 * table. ExchangeSort reorders an array of team numbers by a category's value. SortByCategory and
 * BuildCategoryOrders aim it at Order, and SortByWinPct aims it at DivisionOrder. LeagueAverages
 * builds the averages row and FormatLeagueAverage shows it through the same table.
 */
#include "rankorders.h"

#include "displayformat.h"

#include <array>
#include <cstddef>
#include <utility>

namespace prognova {

namespace {

// What each sort category is: the team's value it orders by, its direction,
// and how its value is shown (decimal places, width in the reports) for a
// team and for the league's averages row.
struct tCategory {
    SortKey Key;
    // Reads the category's value from a team; the integer point totals are widened to double so
    // every category compares the same way.
    double (*Value)(const tTeamsRec&);
    // True for the points-against categories, where fewer points rank higher; ExchangeSort then
    // puts the lowest value first.
    bool LowestFirst;
    int Decimals;
    int Width;
    // Field of tLeagueAverages shown in the league row for this category; null only in entry 0,
    // which makes FormatLeagueAverage return an empty string.
    double tLeagueAverages::*LeagueValue;
};

// By key 1..8 (entry 0 stands for a key outside them). Over the league the
// points against average the same as the points for, so the against
// categories show the for means.
constexpr std::array<tCategory, NumSortCategories + 1> Categories = {{
    {SortKey{}, [](const tTeamsRec&) { return 0.0; }, false, 0, 0, nullptr},
    {SortTotal, [](const tTeamsRec& t) { return t.Total; }, false, 1, 5, &tLeagueAverages::Total},
    {SortOff, [](const tTeamsRec& t) { return t.Off; }, false, 0, 3, &tLeagueAverages::Off},
    {SortDef, [](const tTeamsRec& t) { return t.Def; }, false, 0, 3, &tLeagueAverages::Def},
    {SortPtsFor, [](const tTeamsRec& t) { return static_cast<double>(t.PtsFor); }, false, 0, 3,
     &tLeagueAverages::PtsFor},
    {SortPtsAgainst, [](const tTeamsRec& t) { return static_cast<double>(t.PtsAgainst); }, true, 0, 3,
     &tLeagueAverages::PtsFor},
    {SortWinPct, [](const tTeamsRec& t) { return t.WinPct; }, false, 3, 5, &tLeagueAverages::WinPct},
    {SortAvgFor, [](const tTeamsRec& t) { return t.AvgFor; }, false, 1, 4, &tLeagueAverages::AvgFor},
    {SortAvgAgainst, [](const tTeamsRec& t) { return t.AvgAgainst; }, true, 1, 4, &tLeagueAverages::AvgFor},
}};
// Checked at compile time: entries 1..8 carry their own key and a league field, so indexing by key
// in CategoryOf finds the matching row.
static_assert(
    [] {
        for (std::size_t key = 1; key < Categories.size(); ++key)
            if (Categories[key].Key != static_cast<int>(key) || Categories[key].LeagueValue == nullptr)
                return false;
        return true;
    }(),
    "each key's entry stands at its key");

const tCategory& CategoryOf(SortKey key)
{
    // A key that fails IsSortKey falls to entry 0, whose value is 0, width 0 and decimals 0.
    return Categories[IsSortKey(key) ? static_cast<std::size_t>(key) : 0];
}

}  // namespace

double CategoryValue(const tTeamsRec& t, SortKey category)
{
    return CategoryOf(category).Value(t);
}

std::string FormatCategory(const tTeamsRec& team, SortKey category, int width)
{
    return FormatFixed(CategoryValue(team, category), width, CategoryOf(category).Decimals);
}

int CategoryWidth(SortKey category)
{
    return CategoryOf(category).Width;
}

int CategoryViewWidth(SortKey category)
{
    return CategoryWidth(category) + 1;
}

bool ExchangeSort(tNumOfTeamsIntArray& order, const tTeamsRecArray& teams, int low, int high, SortKey category)
{
    // All checks run before any swap, so a false return leaves order exactly as it came in.
    if (!IsSortKey(category) || low < 0 || high < low || static_cast<std::size_t>(high) >= order.size())
        return false;
    for (int i = low; i <= high; ++i) {
        const std::int32_t team = order[static_cast<std::size_t>(i)];
        if (team < 1 || static_cast<std::size_t>(team) >= teams.size())
            return false;
    }
    const tCategory& sorted = CategoryOf(category);
    // Looks up the team in the slot on every call, since swaps move team numbers rather than
    // values.
    const auto key = [&](int i) {
        return sorted.Value(teams[static_cast<std::size_t>(order[static_cast<std::size_t>(i)])]);
    };

    // The gap starts at half the last index, not half the count of entries.
    for (int gap = high / 2; gap >= 1; gap /= 2) {
        bool exchanged = true;
        // At each gap, passes repeat until one makes no exchange, so the gap-1 round leaves
        // low..high fully ordered. Example: high 9 gives gaps 4, 2 and 1.
        while (exchanged) {
            exchanged = false;
            for (int i = low; i <= high - gap; ++i) {
                const double a = key(i);
                const double b = key(i + gap);
                // Only a strictly better key moves forward, so two teams with equal keys are never
                // exchanged with each other directly.
                if (sorted.LowestFirst ? a > b : a < b) {
                    std::swap(order[static_cast<std::size_t>(i)], order[static_cast<std::size_t>(i + gap)]);
                    exchanged = true;
                }
            }
        }
    }
    return true;
}

bool SortByCategory(tRankings& rankings, SortKey sortCategory)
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
    for (const SortKey c : AllSortKeys) {
        if (!SortByCategory(rankings, c))
            return false;
        tNumOfTeamsIntArray& target = rankings.CategoryOrders[static_cast<std::size_t>(c)];
        // Copies slots 0..NumTeams of Order, slot 0 included; with 28 teams each category keeps 29
        // entries.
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
    // Wins, losses and ties stay season sums, not means, and a tie counts as half a win. Example:
    // 100 wins, 90 losses and 2 ties give 101/192, about 0.526.
    if (a.Games() != 0)
        a.WinPct = (static_cast<double>(a.Ties) * 0.5 + static_cast<double>(a.Wins)) / static_cast<double>(a.Games());
    return a;
}

std::string FormatLeagueAverage(const tLeagueAverages& league, SortKey category, int width)
{
    const tCategory& shown = CategoryOf(category);
    if (shown.LeagueValue == nullptr)
        return std::string();
    // With no game played, WinPct stays 0 and is formatted at width 0, so FormatFixed adds no
    // padding.
    if (category == SortWinPct && league.Games() == 0)
        return FormatFixed(0.0, 0, shown.Decimals);
    // Reads the field through the table's member pointer and uses the same decimals as a team's
    // value.
    return FormatFixed(league.*shown.LeagueValue, width, shown.Decimals);
}

}  // namespace prognova
