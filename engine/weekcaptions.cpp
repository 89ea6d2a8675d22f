/*
 * Builds the text that names a week for views and reports from a week code and a season label. It
 * also names the week after a loaded archive from that archive's file name. WeekCaption picks the
 * label with CaptionLabel and passes it to WeekCaptionText. NextWeekCaption works only from the
 * rankings' file name and their count of archived forecasts.
 */
#include "weekcaptions.h"

#include "numbertext.h"
#include "schedule.h"

#include <charconv>
#include <optional>
#include <string_view>

namespace prognova {

namespace {

std::string Decimal(std::int64_t value)
{
    // 32 bytes hold any signed 64-bit decimal, so to_chars cannot run out of room here.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string Lower(std::string_view text)
{
    // Only ASCII capitals are lowered; every other byte passes through.
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return out;
}

}  // namespace

std::string CaptionLabel(const tSaveFlags& flags, const tQuickRec& quick, const tRankings& rankings)
{
    return flags.RankingsUpdated || flags.ForecastDone ? quick.SeasonLabel : rankings.SeasonLabel;
}

std::string WeekCaptionText(bool next, std::int32_t week, const std::string& label, const tLeagueStructure& structure,
                            std::int32_t regularWeeks)
{
    std::string text;
    if (next) {
        // For the forecast, a regular week code names itself; a playoff code names the round after
        // it, or round 0 when no round slot follows.
        if (week < WeekPlayoffBase)
            text = "Week " + Decimal(week);
        else
            text = RoundName(structure, week < FirstRoundCode + RoundNameSlots ? week + 1 : 0);
    } else if (week == WeekBeforeFirst) {
        text = "Before Week 1";
    } else if (week > WeekPlayoffBase) {
        text = RoundName(structure, week);
    } else if (week == WeekPlayoffBase) {
        text = "Week " + Decimal(regularWeeks);
    } else {
        // Below the playoff base a code is one past the week whose results it holds, so code 5
        // gives "Week 4"; widened first so the subtraction cannot overflow.
        text = "Week " + Decimal(static_cast<std::int64_t>(week) - 1);
    }
    return label + ": " + text + "  ";
}

std::string WeekCaption(bool next, std::int32_t week, const tSaveFlags& flags, const tQuickRec& quick,
                        const tRankings& rankings, const tLeagueStructure& structure, std::int32_t regularWeeks)
{
    return WeekCaptionText(next, week, CaptionLabel(flags, quick, rankings), structure, regularWeeks);
}

std::string NextWeekCaption(const tRankings& rankings)
{
    const std::string& name = rankings.FileName;
    const std::string fallback = "week after " + name;

    const std::size_t point = name.find('.');
    if (point == std::string::npos)
        return fallback;
    // The base name ends at the first dot, while the two-digit year is read after the last dot.
    const std::string_view extension = std::string_view(name).substr(name.find_last_of('.') + 1);
    const std::optional<std::int32_t> year = YearOfTwoDigits(extension);
    if (!year)
        return fallback;
    const std::string prefix = Decimal(*year) + ": ";

    const std::string base = Lower(std::string_view(name).substr(0, point));
    if (base == "wildcard" || base == "wild card")
        return prefix + "Division";
    if (base == "divisional" || base == "division")
        return prefix + "Championship";
    if (base == "championship")
        return prefix + "Super Bowl";

    // The week is the two characters just before the first dot, so "xx05.yy" reads week 5.
    const std::optional<std::int32_t> week =
        point < 2 ? std::nullopt : ReadWholeNumber(std::string_view(name).substr(point - 2, 2));
    if (!week || *week < 0)
        return fallback;
    const std::int64_t n = *week;
    const std::int32_t spreads = rankings.NumArchiveSpreads;
    // With more than 10 archived spreads a regular week moves on by one: week 15 gives "Week 16",
    // and week 16 does so only from 1990. From week 16 on, with fewer than 12 spreads, the next
    // week is the wild card round.
    if (((*year < 1990 && n < 16) || (*year >= 1990 && n <= 16)) && spreads > 10)
        return prefix + "Week " + Decimal(n + 1);
    if (n >= 16 && spreads < 12)
        return prefix + "Wild Card";
    return fallback;
}

}  // namespace prognova
