#ifndef WEEKROWS_H
#define WEEKROWS_H

#include <QString>
#include <QStringList>

namespace pigskan {

// Week labels are two characters wide, so the chooser can show 1 to 99 regular weeks.
inline constexpr int MinRegularWeeks = 1;
inline constexpr int MaxRegularWeeks = 99;

// The rows after the regular season.
inline constexpr int PostSeasonRows = 6;

// Character at which every row's second column starts, under the head "Forecast".
inline constexpr int ForecastColumn = 23;
// Character at which the first column's text starts, under the head "Enter".
inline constexpr int EnterColumn = 1;

bool isRegularWeekCountValid(int weeks);

// The week number right-aligned in two characters: " 1" .. " 9", "10" .. "99".
QString weekLabel(int week);

// The chooser's rows for weeks regular weeks: weeks + 6 rows; empty when weeks is out of range.
QStringList chooserRows(int weeks);

// The chooser row for a row value: row itself for 0 to weeks + 5, else 0.
int weekMap(int row, int weeks);

}  // namespace pigskan

#endif  // WEEKROWS_H
