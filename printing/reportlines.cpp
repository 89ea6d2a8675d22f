/*
 * Turns the loaded season and the week record into the text lines of each report kind and records
 * where each report lies in one shared list. BuildReportLines walks the request's slots, and
 * BuildReport hands each kind to its builder. Every builder first checks the season through
 * Season, then appends a caption line with AddReportHeader, then its rows. Rows name teams through
 * ReportTeamName and check every team number with TeamOf, throwing tReportDataError on data
 * outside the season. The team and division builders re-sort the season's Order in place before
 * reading it, and the division builder also writes DivisionOrder and Rank.
 */
#include "reportlines.h"

#include "datafile.h"
#include "displayformat.h"
#include "programstate.h"
#include "rankorders.h"
#include "weekcaptions.h"

#include <cstddef>

namespace prognova {

namespace {

// The loaded season, checked to hold NumTeams teams and orders of that size.
tRankings& Season(const tReportSource& source)
{
    if (source.Rankings == nullptr)
        throw tReportDataError("No season data is loaded");
    tRankings& r = *source.Rankings;
    // Team tables and orders are 1-based with element 0 unused, so a season of 32 teams needs at
    // least 33 entries in each.
    const auto size = static_cast<std::size_t>(r.NumTeams) + 1;
    if (r.NumTeams < 1 || r.Teams.size() < size || r.Order.size() < size)
        throw tReportDataError("Invalid season data");
    return r;
}

// The record of team number t, which must be a team of the season.
const tTeamsRec& TeamOf(const tRankings& r, std::int32_t t)
{
    // Team numbers come from orders and league tables, so every one is checked before it indexes
    // Teams.
    if (t < 1 || t > r.NumTeams)
        throw tReportDataError("Invalid team order");
    return r.Teams[static_cast<std::size_t>(t)];
}

// Order[1..NumTeams] by the sort key. A key outside 1..8 leaves the order as
// it is; either way every entry must name a team.
void SortOrder(const tReportSource& source, tRankings& r)
{
    // The sort runs first and the check after it, so an order left unsorted by an unknown key is
    // still validated entry by entry.
    SortByCategory(r, source.SortCategory);
    for (std::int32_t i = 1; i <= r.NumTeams; ++i)
        TeamOf(r, r.Order[static_cast<std::size_t>(i)]);
}

// A line of the team and division reports: cell 1, the name, the ratings and
// results of team t.
std::string TeamLine(const tReportSource& source, const std::string& first, std::int32_t t)
{
    const tTeamsRec& team = TeamOf(*source.Rankings, t);
    std::string line = first;
    line += '|';
    line += ReportTeamName(source, t);
    line += '|';
    for (const SortKey category : ShownCategoryOrder)
        line += FormatCategory(team, category, CategoryWidth(category)) + " |";
    // Wins, losses and ties are two characters wide; the last cell has no separator after it.
    line += FormatInteger(team.Wins, 2) + '|';
    line += FormatInteger(team.Losses, 2) + '|';
    line += FormatInteger(team.Ties, 2);
    return line;
}

// "EVEN" for a game without favourite, else the spread as "%4.1f".
std::string SpreadText(double spread)
{
    // Only an exact zero counts as even; any other value, however small, prints as a number.
    return spread == 0.0 ? std::string("EVEN") : FormatFixed(spread, 4, 1);
}

std::string PlainSpreadLine(const tReportSource& source, std::int32_t first, std::int32_t second, double spread)
{
    // The leading "|" leaves the first cell empty, ahead of the two team names and the spread.
    return "|" + ReportTeamName(source, first) + "|" + ReportTeamName(source, second) + "|" + SpreadText(spread);
}

// A pick-grid line: a box and a score blank for each team; an even game gets
// dashes in the two result cells. count counts the games with a favourite.
std::string GridSpreadLine(const tReportSource& source, std::int32_t first, std::int32_t second, double spread,
                           std::int32_t& count)
{
    std::string line =
        "  []|" + ReportTeamName(source, first) + "|_____|  []|" + ReportTeamName(source, second) + "|_____|";
    // Example: a spread of 3.5 appends "3.5 " and raises count to 1, while an even game appends
    // "EVEN |----|----" and leaves count alone.
    if (spread != 0.0) {
        line += FormatFixed(spread, 4, 1) + " ";
        ++count;
    } else {
        line += "EVEN |----|----";
    }
    return line;
}

// Walks the forecast games of the week record: game s has its teams at
// SpreadTeams[2s-1], [2s] and its spread at Spreads[s]; the list ends at the
// first 99.0 or at the end of Spreads.
template <typename Visit>
void ForEachForecast(const tQuickRec& quick, Visit visit)
{
    // Game numbers start at 1, so Spreads[0] is never read; a list without a NoSpread entry runs
    // to the end of Spreads.
    for (std::size_t s = 1; s < quick.Spreads.size() && quick.Spreads[s] != NoSpread; ++s) {
        // Game s reads SpreadTeams[2s], so 2s must be a valid index; for game 3 that means at
        // least 7 entries, holding teams 5 and 6.
        if (2 * s >= quick.SpreadTeams.size())
            throw tReportDataError("Invalid forecast");
        visit(quick.SpreadTeams[2 * s - 1], quick.SpreadTeams[2 * s], quick.Spreads[s]);
    }
}

const tArchiveSpreadsRecArray& ArchivedSpreads(const tRankings& r)
{
    // The stored count must be neither negative nor larger than the array, because the builders
    // loop 0..count-1 over it.
    if (r.NumArchiveSpreads < 0 || static_cast<std::size_t>(r.NumArchiveSpreads) > r.ArchiveSpreads.size())
        throw tReportDataError("Invalid archived spreads");
    return r.ArchiveSpreads;
}

}  // namespace

tReportSource ReportSourceOf(tProgramState& state)
{
    // RegularWeeks falls back to 0 when no week game counts are loaded.
    return tReportSource{state.Rankings.get(),  state.Quick,
                         state.Flags,           state.SortCategory,
                         state.LeagueStructure, state.EraIndex,
                         state.NamesLists,      state.SortedNamesIndex,
                         state.NameStyle,       state.WeekGameCounts.empty() ? 0 : state.WeekGameCounts[0]};
}

std::string ReportTeamName(const tReportSource& source, std::int32_t team)
{
    return NameOfRow(source.NamesLists, source.NameStyle,
                     TeamNameRow(source.SortedNamesIndex, source.LeagueStructure, source.EraIndex, team));
}

void AddReportHeader(const tReportSource& source, bool nextWeek, tReportLines& lines)
{
    const tRankings& r = Season(source);
    const auto caption = [&](std::int32_t week) {
        return WeekCaption(nextWeek, week, source.Flags, source.Quick, r, source.LeagueStructure, source.RegularWeeks);
    };
    // The file name followed by a blank is the caption whenever none of the cases below replace
    // it.
    std::string line = r.FileName + " ";
    // A season file takes a week caption only when a week is set; an archive of the current file
    // version always takes one, for its archived week and with a leading blank; an older archive
    // gets the next week's caption only for forecast reports.
    if (r.Kind != KindArchive) {
        if (source.Quick.WeekNumber != WeekNone)
            line = caption(source.Quick.WeekNumber);
    } else if (r.Version >= SeasonFileVersion) {
        line = " " + caption(source.Quick.ArchiveWeek);
    } else if (nextWeek) {
        line = NextWeekCaption(r);
    }
    lines.push_back(std::move(line));
}

void BuildTeamRankingsReport(const tReportSource& source, tReportLines& lines)
{
    tRankings& r = Season(source);
    AddReportHeader(source, false, lines);
    SortOrder(source, r);

    // Rank numbers are three characters wide and follow the freshly sorted order.
    for (std::int32_t i = 1; i <= r.NumTeams; ++i)
        lines.push_back(TeamLine(source, FormatInteger(i, 3), r.Order[static_cast<std::size_t>(i)]));

    // The cells of a team's line under the categories; no results cells
    // follow, so the last separator goes.
    const tLeagueAverages league = LeagueAverages(r);
    std::string averages = "|Averages|";
    for (const SortKey category : ShownCategoryOrder)
        averages += FormatLeagueAverage(league, category, CategoryWidth(category)) + " |";
    // Drops the final "|" and keeps the blank before it.
    averages.pop_back();
    lines.push_back(std::move(averages));

    // A week average of 0 leaves an empty last line, so the report's line count stays the same
    // either way.
    lines.push_back(r.WeekAvg != 0.0 ? "Average points per game this week: " + FormatFixed(r.WeekAvg, 4, 1)
                                     : std::string());
}

void BuildDivisionRankingsReport(const tReportSource& source, tReportLines& lines)
{
    tRankings& r = Season(source);
    AddReportHeader(source, false, lines);
    SortOrder(source, r);
    // Rank records each team's place in the overall order; the division rows print this rank, not
    // the team's place in its division.
    for (std::int32_t i = 1; i <= r.NumTeams; ++i)
        r.Teams[static_cast<std::size_t>(r.Order[static_cast<std::size_t>(i)])].Rank = static_cast<std::int16_t>(i);

    const tLeagueStructure& league = source.LeagueStructure;
    // EraIndex picks the league era's division tables, so it is checked before it indexes them.
    if (source.EraIndex < 0 || static_cast<std::size_t>(source.EraIndex) >= league.DivisionTeams.size())
        throw tReportDataError("Invalid league era");
    // Sized like Order, 1-based; the teams of all divisions are laid out one after another in it.
    r.DivisionOrder.resize(static_cast<std::size_t>(r.NumTeams) + 1, 0);

    int division = 0;  // counted across the conferences
    std::size_t k = 1;
    for (const auto& conference : league.DivisionTeams[static_cast<std::size_t>(source.EraIndex)]) {
        for (const auto& teams : conference) {
            // Each division opens with a bold heading row, even when it lists no teams.
            lines.push_back("{$B}|" + DivisionName(league, source.EraIndex, division++));
            const std::size_t first = k;
            for (const std::int32_t t : teams) {
                TeamOf(r, t);
                // A team listed twice would run past the order.
                if (k > static_cast<std::size_t>(r.NumTeams))
                    throw tReportDataError("Invalid league structure");
                // first..k-1 is the division's range in DivisionOrder, which SortByWinPct sorts on
                // its own, leaving the other divisions in place.
                r.DivisionOrder[k++] = t;
            }
            // An empty division has no range to sort.
            if (k > first)
                SortByWinPct(r, static_cast<int>(first), static_cast<int>(k - 1));
            for (std::size_t i = first; i < k; ++i) {
                const std::int32_t t = r.DivisionOrder[i];
                lines.push_back(TeamLine(source, FormatInteger(TeamOf(r, t).Rank, 3), t));
            }
        }
    }
}

void BuildCategoryRankingsReport(const tReportSource& source, tReportLines& lines)
{
    tRankings& r = Season(source);
    AddReportHeader(source, false, lines);
    // BuildCategoryOrders fills one team order per category; a false result means those orders
    // cannot be trusted.
    if (!BuildCategoryOrders(r))
        throw tReportDataError("Invalid team order");

    for (std::int32_t i = 1; i <= r.NumTeams; ++i) {
        std::string line = FormatInteger(i, 3);
        for (const SortKey category : ShownCategoryOrder) {
            // Each column pair takes its own category order, so one line can name a different team
            // in every category at the same rank.
            const std::int32_t t = r.CategoryOrders[static_cast<std::size_t>(category)][static_cast<std::size_t>(i)];
            line += "|" + FormatCategory(TeamOf(r, t), category, CategoryWidth(category)) + " |" +
                    ReportTeamName(source, t);
        }
        lines.push_back(std::move(line));
    }
}

void BuildSpreadsPlainReport(const tReportSource& source, tReportLines& lines)
{
    // Called only for its checks, so a forecast report still throws when no season is loaded.
    Season(source);
    AddReportHeader(source, true, lines);
    ForEachForecast(source.Quick, [&](std::int32_t first, std::int32_t second, double spread) {
        lines.push_back(PlainSpreadLine(source, first, second, spread));
    });
}

void BuildSpreadsGridReport(const tReportSource& source, tReportLines& lines)
{
    Season(source);
    AddReportHeader(source, true, lines);
    std::int32_t count = 0;
    ForEachForecast(source.Quick, [&](std::int32_t first, std::int32_t second, double spread) {
        lines.push_back(GridSpreadLine(source, first, second, spread, count));
    });
    // The last line counts the games with a favourite, two characters wide.
    lines.push_back(FormatInteger(count, 2));
}

void BuildArchiveSpreadsPlainReport(const tReportSource& source, tReportLines& lines)
{
    const tRankings& r = Season(source);
    AddReportHeader(source, true, lines);
    const tArchiveSpreadsRecArray& spreads = ArchivedSpreads(r);
    // Archived games are 0-based, unlike the forecast list.
    for (std::int32_t i = 0; i < r.NumArchiveSpreads; ++i) {
        const tArchiveSpreadsRec& game = spreads[static_cast<std::size_t>(i)];
        lines.push_back(PlainSpreadLine(source, game.Team1, game.Team2, game.Spread));
    }
    // A closing "-" line ends the list.
    lines.push_back("-");
}

void BuildArchiveSpreadsGridReport(const tReportSource& source, tReportLines& lines)
{
    const tRankings& r = Season(source);
    AddReportHeader(source, true, lines);
    const tArchiveSpreadsRecArray& spreads = ArchivedSpreads(r);
    std::int32_t count = 0;
    for (std::int32_t i = 0; i < r.NumArchiveSpreads; ++i) {
        const tArchiveSpreadsRec& game = spreads[static_cast<std::size_t>(i)];
        lines.push_back(GridSpreadLine(source, game.Team1, game.Team2, game.Spread, count));
    }
    lines.push_back(FormatInteger(count, 2));
}

void BuildArchiveScoresReport(const tReportSource& source, tReportLines& lines)
{
    const tRankings& r = Season(source);
    AddReportHeader(source, false, lines);
    if (r.NumArchiveScores < 0 || static_cast<std::size_t>(r.NumArchiveScores) > r.ArchiveScores.size())
        throw tReportDataError("Invalid archived scores");
    for (std::int32_t i = 0; i < r.NumArchiveScores; ++i) {
        const tArchiveScoresRec& game = r.ArchiveScores[static_cast<std::size_t>(i)];
        // The empty cell between the two scores separates the two teams' halves of the line.
        lines.push_back("|" + ReportTeamName(source, game.Team1) + "|" + FormatInteger(game.Score1) + "||" +
                        ReportTeamName(source, game.Team2) + "|" + FormatInteger(game.Score2));
    }
    lines.push_back("-");
    // The stored average with one decimal follows the closing "-" line.
    lines.push_back("|Average points per game per team = " + FormatFixed(r.StoredAvg, 3, 1));
}

void BuildReport(TReportKind kind, const tReportSource& source, tReportLines& lines)
{
    switch (kind) {
        case TReportKind::Team:
            BuildTeamRankingsReport(source, lines);
            break;
        case TReportKind::Div:
            BuildDivisionRankingsReport(source, lines);
            break;
        case TReportKind::Cat:
            BuildCategoryRankingsReport(source, lines);
            break;
        case TReportKind::SpreadsPlain:
            BuildSpreadsPlainReport(source, lines);
            break;
        case TReportKind::SpreadsGrid:
            BuildSpreadsGridReport(source, lines);
            break;
        case TReportKind::ArchiveSpreadsPlain:
            BuildArchiveSpreadsPlainReport(source, lines);
            break;
        case TReportKind::ArchiveSpreadsGrid:
            BuildArchiveSpreadsGridReport(source, lines);
            break;
        case TReportKind::ArchiveScores:
            BuildArchiveScoresReport(source, lines);
            break;
        default:
            break;
    }
}

void BuildReportLines(const tReportSource& source, tReportIndex& index, tReportLines& lines)
{
    // Works on a copy, so a builder that throws leaves index as it was; lines appended before the
    // throw stay in the list.
    tReportIndex built = index;
    // Every slot 1..NumReportKinds is visited, not just 1..Count, and the empty ones are skipped.
    for (std::size_t s = 1; s <= NumReportKinds; ++s) {
        if (!IsReportKind(built.Kind[s]))
            continue;
        // Example: into an empty list, a team report of 32 teams adds a caption, 32 rows, the
        // averages and the week line, so FirstLine is 0 and LastLine 34.
        built.FirstLine[s] = static_cast<std::int32_t>(lines.size());
        BuildReport(built.Kind[s], source, lines);
        built.LastLine[s] = static_cast<std::int32_t>(lines.size()) - 1;
    }
    index = built;
}

}  // namespace prognova
