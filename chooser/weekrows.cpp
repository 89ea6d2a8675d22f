/*
 * Builds the chooser's row texts and maps a chosen row back to a valid one. The rows are a first
 * row forecasting week 1, one row per week k entering k's scores and forecasting k+1, a last
 * regular row leading to the wild card, then five playoff rows: weeks + 6 in all. Labels overwrite
 * two characters at fixed template positions, so the columns stay aligned.
 */
#include "weekrows.h"

namespace pigskan {

namespace {

const char FirstRowText[] = "                       Week  1 spreads";
const char WeekRowTemplate[] = " Week 00 scores........Week 00 spreads";
const char LastWeekRowTemplate[] = " Week 00 scores........Wild Card spreads";

const char* const PlayoffRowTexts[] = {
    " Wild Card scores......Division spreads",   " Division scores.......Championship spreads",
    " Championship scores...Super Bowl spreads", " Super Bowl score",
    " Other scores..........Other spreads",
};

// Positions of the two week labels in the templates.
constexpr int ScoresLabelAt = 6;
constexpr int SpreadsLabelAt = 28;

}  // namespace

bool isRegularWeekCountValid(int weeks)
{
    return weeks >= MinRegularWeeks && weeks <= MaxRegularWeeks;
}

QString weekLabel(int week)
{
    // Pads to two characters with spaces, so 7 gives " 7" and 42 gives "42".
    return QStringLiteral("%1").arg(week, 2, 10, QLatin1Char(' ')).right(2);
}

QStringList chooserRows(int weeks)
{
    QStringList rows;
    if (!isRegularWeekCountValid(weeks))
        return rows;

    rows.reserve(weeks + PostSeasonRows);
    rows << QString::fromLatin1(FirstRowText);
    // For weeks 3 this adds the rows for weeks 1→2 and 2→3, then the last row enters week 3 and
    // forecasts the wild card.
    for (int k = 1; k < weeks; ++k) {
        QString row = QString::fromLatin1(WeekRowTemplate);
        row.replace(ScoresLabelAt, 2, weekLabel(k));
        row.replace(SpreadsLabelAt, 2, weekLabel(k + 1));
        rows << row;
    }
    QString last = QString::fromLatin1(LastWeekRowTemplate);
    last.replace(ScoresLabelAt, 2, weekLabel(weeks));
    rows << last;
    for (const char* text : PlayoffRowTexts)
        rows << QString::fromLatin1(text);
    return rows;
}

int weekMap(int row, int weeks)
{
    // Widened so that no count the caller passes can overflow the bound.
    const long long lastRow = static_cast<long long>(weeks) + PostSeasonRows - 1;
    // For weeks 17, rows 0 to 22 are kept, while -1 or 23 gives 0.
    return row >= 0 && row <= lastRow ? row : 0;
}

}  // namespace pigskan
