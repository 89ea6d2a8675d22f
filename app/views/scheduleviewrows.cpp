/*
 * Turns the loaded schedule into what the schedule view and its print show, with no widgets
 * involved. The filter list holds eight fixed items followed by one item per team key found in the
 * games. The regular season is split into weeks by the week table, and the games after those weeks
 * are the post-season, headed by round titles taken from the game flags. A game's date is a day
 * count from 30 December 1899 with the time of day as its fraction. GameMoment splits that value,
 * and ScheduleGameRow formats it with the locale. BuildSchedulePrint then turns a built view into
 * report lines in one, two or three columns.
 */
#include "views/scheduleviewrows.h"

#include "displayformat.h"
#include "messages.h"
#include "programstate.h"
#include "teamnames.h"

#include <QLocale>
#include <QRegularExpression>
#include <QTime>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <exception>

namespace prognova {

namespace {

constexpr std::int64_t MinutesPerDay = 1440;

// The item order matches tScheduleItem: 0 is the complete schedule, then 1 Sunday through 7
// Saturday. This lets a weekday item's value be compared directly with DayNumber.
const std::array<const char*, 8> FixedItems = {"Complete Schedule", "Sunday Night Games", "Monday Night Games",
                                               "Tuesday Games",     "Wednesday Games",    "Thursday Games",
                                               "Friday Games",      "Saturday Games"};

const tScheduleRow HeaderRow = {" Team 1", "", " Team 2", " Day", " Date", " Time"};

// A row with a single filled cell. The column it uses decides how the view treats it: Team2 marks
// a heading and Team1 a plain row.
tScheduleRow TextRow(tScheduleColumn column, std::string text)
{
    tScheduleRow row;
    row[static_cast<std::size_t>(column)] = std::move(text);
    return row;
}

// The day of the week, 1 Sunday .. 7 Saturday.
int DayNumber(const QDate& day)
{
    // Qt numbers the days 1 Monday .. 7 Sunday. For example, Sunday gives 7 % 7 + 1 = 1, Monday
    // gives 2 and Saturday gives 7.
    return day.dayOfWeek() % 7 + 1;
}

// The games of each regular week as index ranges into Games; the week table
// is trusted no further than the games the schedule holds.
struct tWeekRange {
    std::size_t First = 0;
    std::size_t End = 0;
};

// counts[0] is the number of weeks and counts[w] the games in week w. The ranges run on from game
// 0 without gaps. Example: counts {2, 3, 4} with 5 games gives [0, 3) and [3, 5).
std::vector<tWeekRange> RegularWeeks(const tSchedule70& schedule, const std::vector<std::int32_t>& counts)
{
    std::vector<tWeekRange> weeks;
    if (counts.empty())
        return weeks;
    // Never more weeks than the table has entries for: with 5 entries, at most 4 weeks.
    const std::int32_t n = std::clamp<std::int32_t>(counts[0], 0, static_cast<std::int32_t>(counts.size()) - 1);
    std::size_t next = 0;
    for (std::int32_t w = 1; w <= n; ++w) {
        // A negative game count is read as 0.
        const auto count = static_cast<std::size_t>(std::max<std::int32_t>(counts[static_cast<std::size_t>(w)], 0));
        // Cut at the last game, so a week past the end of Games gets an empty range instead of
        // indexes beyond it.
        const std::size_t end = std::min(schedule.Games.size(), next + count);
        weeks.push_back({next, end});
        next = end;
    }
    return weeks;
}

}  // namespace

tGameMoment GameMoment(double date)
{
    // The day and the time of day kept apart (the time is the fraction's size
    // also for dates before 30 December 1899), the time rounded to the minute
    // and a time that rounds to 24:00 moved to the next day.
    double whole = std::trunc(date);
    // Example: -1.25 gives whole -1 and 0.25 of a day, which is 360 minutes, so 29 December 1899
    // at 06:00. Likewise 2.9999 rounds to 1440 minutes, which becomes minute 0 of day 3.
    std::int64_t minute = static_cast<std::int64_t>(std::nearbyint(std::fabs(date - whole) * MinutesPerDay));
    auto day = static_cast<std::int64_t>(whole);
    if (minute >= MinutesPerDay) {
        minute -= MinutesPerDay;
        ++day;
    }
    // Day 0 is 30 December 1899.
    return {QDate(1899, 12, 30).addDays(day), static_cast<int>(minute)};
}

std::string ScheduleKeyName(const tProgramState& state, std::int32_t key)
{
    return NameOfRow(state.NamesLists, state.NameStyle, FindNameRow(state.SortedNamesIndex, key));
}

namespace {

// The locale's short time format without seconds: kick-off times are whole
// minutes, and the C locale's short format ("HH:mm:ss") names seconds.
QString ShortTimeFormat(const QLocale& locale)
{
    QString format = locale.timeFormat(QLocale::ShortFormat);
    // Drops ":ss", ".ss" or a single-letter seconds field, so "HH:mm:ss" becomes "HH:mm".
    format.remove(QRegularExpression(QStringLiteral("[:.]ss?")));
    return format;
}

}  // namespace

tScheduleRow ScheduleGameRow(const tProgramState& state, const tGameRec& game, const QLocale& locale)
{
    const tGameMoment moment = GameMoment(game.Date);
    tScheduleRow row;
    row[SchedTeam1] = " " + ScheduleKeyName(state, game.Team1);
    row[SchedAt] = " at";
    row[SchedTeam2] = " " + ScheduleKeyName(state, game.Team2);
    row[SchedDay] = " " + locale.dayName(moment.Day.dayOfWeek(), QLocale::ShortFormat).toStdString();
    row[SchedDate] = " " + locale.toString(moment.Day, QStringLiteral("MMM d")).toStdString();
    // A game stored at exactly midnight is shown as TBA, just like a flagged one.
    if ((game.Flags & GameFlagTimeTBA) != 0 || moment.Minute == 0)
        row[SchedTime] = " TBA";
    else
        row[SchedTime] =
            " " + locale.toString(QTime(moment.Minute / 60, moment.Minute % 60), ShortTimeFormat(locale)).toStdString();
    return row;
}

bool BuildScheduleView(const tProgramState& state, tScheduleItem choice, const QLocale& locale,
                       tScheduleViewContent& content)
{
    if (!state.Schedule)
        return false;
    const tSchedule70& schedule = *state.Schedule;
    const std::vector<tGameRec>& games = schedule.Games;
    // Built in a local and moved into content only at the end, so content is replaced whole or not
    // at all.
    tScheduleViewContent out;

    // The filter list: the fixed items, then every key from 3 up that some
    // game names, in key order. The keys are gathered from the games, so no
    // key indexes a table of a fixed size.
    for (const char* item : FixedItems) {
        out.Items.emplace_back(item);
        out.ItemKeys.push_back(0);
    }
    std::vector<std::int32_t> keys;
    for (const tGameRec& game : games) {
        // Keys below 3 get no filter item.
        for (const std::int32_t key : {game.Team1, game.Team2})
            if (key >= 3)
                keys.push_back(key);
    }
    std::sort(keys.begin(), keys.end());
    // Sorted and deduplicated, so each key appears once, in ascending order, after the fixed
    // items.
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    for (const std::int32_t key : keys) {
        out.Items.push_back(ScheduleKeyName(state, key));
        out.ItemKeys.push_back(key);
    }

    const auto place = static_cast<std::int32_t>(choice);
    // A negative choice, or one past the items, falls back to the complete schedule.
    out.Choice = place >= 0 && static_cast<std::size_t>(place) < out.Items.size() ? choice : tScheduleItem::Complete;
    out.Caption = schedule.Title + ": " + out.Items[static_cast<std::size_t>(out.Choice)];

    const std::vector<tWeekRange> weeks = RegularWeeks(schedule, state.WeekGameCounts);
    // The index of the first post-season game. With no weeks it is 0, and the complete schedule
    // then shows every game under round headings only.
    const std::size_t regularEnd = weeks.empty() ? 0 : weeks.back().End;
    tScheduleGrid& rows = out.Rows;
    // Row 0 is always the header; the grid skips it and the no-games check below counts on it.
    rows.push_back(HeaderRow);

    if (out.Choice == tScheduleItem::Complete) {
        for (std::size_t w = 0; w < weeks.size(); ++w) {
            // Placed in the Team2 column, which is how the view tells a heading from a game.
            rows.push_back(TextRow(SchedTeam2, " Week " + FormatInteger(static_cast<std::int64_t>(w) + 1, 2)));
            for (std::size_t g = weeks[w].First; g < weeks[w].End; ++g)
                rows.push_back(ScheduleGameRow(state, games[g], locale));
        }
        int lastRound = 0;
        for (std::size_t g = regularEnd; g < games.size(); ++g) {
            const int round = GameRound(games[g].Flags);
            // A round title is added each time a nonzero round begins. Games of round 0 follow
            // without a heading of their own.
            if (round != 0 && round != lastRound) {
                rows.push_back(TextRow(SchedTeam2, " " + schedule.RoundTitles[static_cast<std::size_t>(round)]));
                lastRound = round;
            }
            rows.push_back(ScheduleGameRow(state, games[g], locale));
        }
    } else if (out.Choice < tScheduleItem::FirstTeam) {
        for (std::size_t g = 0; g < regularEnd; ++g) {
            const tGameMoment moment = GameMoment(games[g].Date);
            if (DayNumber(moment.Day) != static_cast<std::int32_t>(out.Choice))
                continue;
            if ((out.Choice == tScheduleItem::Sunday || out.Choice == tScheduleItem::Monday) &&
                moment.Minute < NightGameHour * 60)
                continue;
            rows.push_back(ScheduleGameRow(state, games[g], locale));
        }
    } else {
        // Each regular week shows all of the team's games, or an " Open Date" row when it has
        // none. Post-season games are not listed here.
        const std::int32_t key = out.ItemKeys[static_cast<std::size_t>(out.Choice)];
        for (const tWeekRange& week : weeks) {
            bool plays = false;
            for (std::size_t g = week.First; g < week.End; ++g) {
                if (games[g].Team1 == key || games[g].Team2 == key) {
                    rows.push_back(ScheduleGameRow(state, games[g], locale));
                    plays = true;
                }
            }
            if (!plays)
                rows.push_back(TextRow(SchedTeam1, " Open Date"));
        }
    }
    // Only the header row was added, so the view gets a single " No Games" row, which printing
    // refuses.
    if (rows.size() == 1)
        rows.push_back(TextRow(SchedTeam1, " No Games"));

    content = std::move(out);
    return true;
}

}  // namespace prognova

namespace prognova {

bool BuildSchedulePrint(const tScheduleViewContent& view, std::int32_t regularWeeks, const std::string& title,
                        bool preview, const std::function<int()>& chooseColumns, tSchedulePrint& print)
{
    if (ScheduleGridHasNoGames(view.Rows)) {
        SayError(ErrNoGamesToPrint);
        return false;
    }
    // The mode of the filter shown, replaced for the complete schedule by the mode of the chosen
    // column count.
    tSchedulePrintMode mode = ScheduleFiltered(static_cast<std::int32_t>(view.Choice));
    if (view.Choice == tScheduleItem::Complete) {
        // Without a columns question the complete schedule prints in one column. An answer of 0,
        // or any answer outside 1..3, stops with no message.
        const int columns = chooseColumns ? chooseColumns() : 1;
        if (columns < 1 || columns > 3)
            return false;
        mode = columns == 1 ? ScheduleOneColumn : columns == 2 ? ScheduleTwoColumns : ScheduleThreeColumns;
    }
    try {
        tSchedulePrint built;
        built.Mode = mode;
        built.Title = title;
        built.Preview = preview;
        // Two and three columns are laid out from the rows alone. One column also needs the
        // filter, the regular week count, the filter item's text and the title.
        if (mode.Layout != tScheduleLayout::OneColumn)
            BuildMultiColumnLines(view.Rows, mode, built.Lines);
        else
            BuildOneColumnLines(view.Rows, mode.Filter, regularWeeks,
                                view.Items.at(static_cast<std::size_t>(mode.Filter)), built.Title, built.Lines);
        // print is assigned only after a full build; on failure it keeps what it held.
        print = std::move(built);
        return true;
    } catch (const std::exception& failure) {
        SayError(ErrStringList, failure.what());
    }
    return false;
}

}  // namespace prognova
