// What the schedule view shows, without widgets: the filter items, the
// caption and the rows of the complete schedule, of a weekday's games or of one
// team's games with its open dates, with the day, date and time in the
// locale's names and formats.
#pragma once

#include "programstate.h"
#include "schedule.h"
#include "schedulelines.h"

#include <QDate>

#include <cstdint>
#include <string>
#include <vector>

class QLocale;

namespace prognova {

// Sunday and Monday games count as night games from this hour on.
constexpr int NightGameHour = 18;

// A game's date and kick-off time, rounded to the whole minute.
struct tGameMoment {
    QDate Day;
    int Minute = 0;  // minutes after midnight, 0..1439
};
tGameMoment GameMoment(double date);

// The cells of one game: " " + visitor, " at", " " + home, the short day
// name, the short month name and day, the short time or " TBA" when the
// kick-off time is to be announced (flagged, or stored at 00:00).
tScheduleRow ScheduleGameRow(const tProgramState& state, const tGameRec& game, const QLocale& locale);

// The name shown for a schedule key: its row of the shown name list; the
// name of row 0 for a key without a row.
std::string ScheduleKeyName(const tProgramState& state, std::int32_t key);

struct tScheduleViewContent {
    std::vector<std::string> Items;                  // the filter list
    std::vector<std::int32_t> ItemKeys;              // per item: the schedule key of a team item, else 0
    tScheduleItem Choice = tScheduleItem::Complete;  // the item shown (the one asked for, if it exists)
    std::string Caption;                             // schedule title + ": " + the item's text
    tScheduleGrid Rows;                              // row 0 the header, then one row per line shown
};

// Builds the view of filter item `choice` from the program state's schedule
// and name lists. Returns false, with content untouched, when no schedule is
// loaded.
bool BuildScheduleView(const tProgramState& state, tScheduleItem choice, const QLocale& locale,
                       tScheduleViewContent& content);

}  // namespace prognova

#include <functional>

namespace prognova {

// What one print or preview of the schedule hands the report window.
struct tSchedulePrint {
    tReportLines Lines;
    tSchedulePrintMode Mode;
    std::string Title;
    bool Preview = false;
};

// The print of what the view shows. Only the " No Games" row: ErrNoGamesToPrint.
// The complete schedule asks chooseColumns (0 cancelled, 1, 2 or 3) and stops
// silently on 0. A filter prints in one column under the schedule title, ": "
// and the filter's name. A failure while building is reported as ErrStringList.
// True when print holds lines to print.
bool BuildSchedulePrint(const tScheduleViewContent& view, std::int32_t regularWeeks, const std::string& title,
                        bool preview, const std::function<int()>& chooseColumns, tSchedulePrint& print);

}  // namespace prognova
