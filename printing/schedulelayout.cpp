// The schedule on the page: its one-, two- or three-block table format and
// its rows over as many pages as they need.
#include "reportlayout.h"

#include "pagefit.h"

#include <QLocale>

#include <algorithm>
#include <stdexcept>

namespace prognova {

namespace {

// The schedule's table format in the current font; its width in pixels.
int BuildScheduleFormatInFont(TPagePrinter& printer, const tSchedulePrintMode& mode)
{
    tPageCanvas& canvas = printer.Canvas();
    const QLocale locale;
    int widestDay = 0;
    for (int day = 1; day <= 7; ++day)
        widestDay = std::max(widestDay, canvas.TextWidth(locale.dayName(day, QLocale::ShortFormat)));
    int widestMonth = 0;
    for (int month = 1; month <= 12; ++month)
        widestMonth = std::max(widestMonth, canvas.TextWidth(locale.monthName(month, QLocale::ShortFormat)));
    const auto u = [&printer](int pixels) { return FormatWidth(printer.HorzPixelsToUnits(pixels)); };
    const int dayWidth = widestDay + canvas.TextWidth(QStringLiteral(" "));
    const int dateWidth = canvas.TextWidth(QStringLiteral("  99")) + widestMonth;
    const int timeWidth = canvas.TextWidth(QStringLiteral(" 88:88 PM"));
    const int teamWidth = canvas.TextWidth(QStringLiteral(" San Francisco "));
    const int atWidth = canvas.TextWidth(QStringLiteral(" at "));
    const QString day = u(dayWidth);
    const QString team = u(teamWidth);
    const QString block = QStringList{day, u(dateWidth), u(timeWidth), team, u(atWidth), team}.join(QLatin1Char('|'));
    const int blocks = ScheduleBlocks(mode);
    QStringList columns;
    for (int b = 0; b < blocks; ++b) {
        if (b > 0)
            columns << day;
        columns << block;
    }
    printer.SetTableFormat(columns.join(QLatin1Char('|')));
    return blocks * (dayWidth + dateWidth + timeWidth + 2 * teamWidth + atWidth) + (blocks - 1) * dayWidth;
}

}  // namespace

void BuildScheduleFormat(TPagePrinter& printer, const tSchedulePrintMode& mode)
{
    if (mode.Layout == tScheduleLayout::PlainLines) {
        // Plain lines: the format plays no part and the font stays.
        BuildScheduleFormatInFont(printer, mode);
        if (printer.TextAreaWidth() <= 0 || printer.LineHeight() > printer.TextAreaHeight())
            throw std::runtime_error(NoRoomForARow);
        return;
    }
    int width = 0;
    FitFontToTextArea(printer, [&] { return width = BuildScheduleFormatInFont(printer, mode); });
    if (width > printer.TextAreaWidth() || printer.LineHeight() > printer.TextAreaHeight())
        throw std::runtime_error(NoRoomForARow);
}

void WriteScheduleLines(TPagePrinter& printer, const tSchedulePrintMode& mode)
{
    if (mode.Layout == tScheduleLayout::PlainLines) {
        printer.PrintLines(false);
        return;
    }
    // Table rows as PrintLines writes them; a page that begins inside a week
    // or round begins with its heading row again, and a heading with no room
    // for a game under it goes to the next page.
    const QStringList lines = printer.Lines();
    const int lineHeight = printer.LineHeight();
    QString heading;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& row = lines[i];
        const int y = printer.GetPosition().y() - printer.TopMarginPixels();
        if (row.startsWith(QLatin1String("{$B}"))) {
            heading = row;
            if (y > 0 && y + 2 * lineHeight > printer.TextAreaHeight())
                printer.NewPage();
        } else if (!heading.isEmpty() && !row.isEmpty()) {
            if (y > 0 && y + lineHeight > printer.TextAreaHeight())
                printer.WriteTableLine(heading);
        }
        printer.WriteTableLine(row);
    }
}

}  // namespace prognova
