/*
 * Turns the loaded rankings into the category view's rows and keeps its picks. BuildCategoryRows
 * fills each category's team order, and CategoryCellTeam reads those orders back to map a grid
 * cell to its team. CheckPicks and PickTeam keep the two pick slots of the shared state on
 * distinct teams of the season, alternating between visitor and home, and InformalForecast turns
 * the two picked teams' totals into a spread text.
 */
#include "views/categoryviewrows.h"

#include "displayformat.h"
#include "forecast.h"
#include "programstate.h"
#include "rankorders.h"

#include <cmath>
#include <cstddef>

namespace prognova {

namespace {

// Ties the column count to the shown category order, so a category added to one without the other
// stops the build.
static_assert(CategoryViewColumns == ShownCategoryOrder.size() + 1, "the Rank column, then each category");

bool IsSeasonTeam(const tRankings& rankings, std::int32_t team)
{
    // Teams is indexed by team number, so the team must also lie below its size.
    return team >= 1 && team <= rankings.NumTeams && static_cast<std::size_t>(team) < rankings.Teams.size();
}

bool PicksValid(const tProgramState& state)
{
    if (!state.Rankings)
        return false;
    const std::int32_t v = state.PickedTeams[1];
    const std::int32_t h = state.PickedTeams[2];
    // Slots 1 and 2 hold visitor and home; they must differ, and both must be season teams.
    return v != h && IsSeasonTeam(*state.Rankings, v) && IsSeasonTeam(*state.Rankings, h);
}

}  // namespace

std::optional<SortKey> CategoryOfColumn(int logicalColumn)
{
    if (logicalColumn < 1 || logicalColumn >= CategoryViewColumns)
        return std::nullopt;
    // Column 1 reads ShownCategoryOrder[0], and column 8 its last entry.
    return ShownCategoryOrder[static_cast<std::size_t>(logicalColumn) - 1];
}

std::string ShortName(const std::string& name, int length)
{
    if (length < 0)
        length = 0;
    std::size_t end = 0;
    // Each step passes one lead byte and then any continuation bytes (10xxxxxx), so length counts
    // characters: for "Zürich" and 2, end is 1 after Z and 3 after the two bytes of ü, giving
    // "Zü".
    for (int n = 0; n < length && end < name.size(); ++n) {
        ++end;
        while (end < name.size() && (static_cast<unsigned char>(name[end]) & 0xC0) == 0x80)
            ++end;
    }
    return name.substr(0, end);
}

std::vector<tCategoryRow> BuildCategoryRows(tProgramState& state)
{
    std::vector<tCategoryRow> rows;
    if (!state.Rankings)
        return rows;
    tRankings& rankings = *state.Rankings;
    if (!BuildCategoryOrders(rankings))
        return rows;
    rows.reserve(static_cast<std::size_t>(rankings.NumTeams));
    // Row i holds the i-th team of every category, so one row shows different teams side by side;
    // a column without a valid team at that rank stays empty.
    for (int i = 1; i <= rankings.NumTeams; ++i) {
        tCategoryRow row;
        row[0] = " " + FormatInteger(i, 2);
        for (int l = 1; l < CategoryViewColumns; ++l) {
            const std::int32_t team = CategoryCellTeam(rankings, l, i);
            if (team == 0)
                continue;
            const SortKey category = *CategoryOfColumn(l);
            row[static_cast<std::size_t>(l)] =
                FormatCategory(rankings.Teams[static_cast<std::size_t>(team)], category, CategoryViewWidth(category)) +
                "  " + ShortName(state.TeamName(team), state.NamesLength) + "  ";
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

std::int32_t CategoryCellTeam(const tRankings& rankings, int logicalColumn, int row)
{
    const std::optional<SortKey> category = CategoryOfColumn(logicalColumn);
    if (!category || row < 1 || row > rankings.NumTeams)
        return 0;
    const tNumOfTeamsIntArray& order = rankings.CategoryOrders[static_cast<std::size_t>(*category)];
    // Orders are read by rank from index 1, so an order must hold more than row elements.
    if (static_cast<std::size_t>(row) >= order.size())
        return 0;
    const std::int32_t team = order[static_cast<std::size_t>(row)];
    return IsSeasonTeam(rankings, team) ? team : 0;
}

bool CheckPicks(tProgramState& state)
{
    if (!state.Rankings || PicksValid(state))
        return false;
    // With fewer than two season teams these picks still fail PicksValid, and InformalForecast
    // then returns an empty text.
    state.PickedTeams = {0, 1, 2};
    state.LastPickSlot = 2;
    return true;
}

bool PickTeam(tProgramState& state, std::int32_t team)
{
    if (team == state.PickedTeams[1] || team == state.PickedTeams[2])
        return false;
    // Slots alternate: after a reset LastPickSlot is 2, so picking team 7 fills slot 1 (visitor),
    // and a next pick of team 9 fills slot 2 (home).
    state.LastPickSlot = state.LastPickSlot == 1 ? 2 : 1;
    state.PickedTeams[static_cast<std::size_t>(state.LastPickSlot)] = team;
    state.ShowPicks = true;
    return true;
}

std::string PicksLabel(const tProgramState& state)
{
    return state.TeamName(state.PickedTeams[1]) + " at " + state.TeamName(state.PickedTeams[2]);
}

std::string InformalForecast(const tProgramState& state, bool homeAdvantage)
{
    if (!PicksValid(state))
        return std::string();
    const tRankings& rankings = *state.Rankings;
    const std::int32_t v = state.PickedTeams[1];
    const std::int32_t h = state.PickedTeams[2];
    // Both totals are scaled by SpreadScale / 100 before they are compared.
    const double a = rankings.Teams[static_cast<std::size_t>(v)].Total * SpreadScale / 100;
    double b = rankings.Teams[static_cast<std::size_t>(h)].Total * SpreadScale / 100;
    if (homeAdvantage)
        b += HomeTeamAdvantage;

    double raw = 0;
    std::int32_t favourite = v;
    std::int32_t underdog = h;
    // The larger value is the favourite, and on a tie raw stays 0 with the visitor kept as
    // favourite; with a = 3.0 and b = 5.5, raw is 2.5 and the home team is favourite.
    if (a > b) {
        raw = a - b;
    } else if (b > a) {
        raw = b - a;
        favourite = h;
        underdog = v;
    }
    const double spread = RoundedAdjustedSpread(raw);
    const std::string visitorName = state.TeamName(v);
    const std::string homeName = state.TeamName(h);
    const std::string number = FormatRounded(spread);

    // EVEN is chosen from the rounded spread, not from raw.
    if (homeAdvantage) {
        if (spread == 0)
            return visitorName + " at " + homeName + " (w/HTA) EVEN";
        std::string text = state.TeamName(favourite);
        if (favourite == h)
            text += " (w/ HTA)";
        text += " over " + state.TeamName(underdog);
        if (underdog == h)
            text += " (w/HTA)";
        return text + " by " + " " + number;
    }
    if (spread == 0)
        return visitorName + " at " + homeName + " EVEN (no HTA)";
    return state.TeamName(favourite) + " over " + state.TeamName(underdog) + " by " + " " + number + " (no HTA)";
}

std::string InformalForecastsCopyText(const std::vector<std::string>& texts)
{
    // Lines end in CRLF: two heading lines, then each text in list order.
    std::string text = "GRX Prognova\r\nInformal Forecasts\r\n";
    for (const std::string& line : texts)
        text += line + "\r\n";
    return text;
}

}  // namespace prognova
