// How reports and schedules are laid out on the page printer. Each report
// takes one page: a bold title, then (for rankings and pick grids) column
// headings with the sort column marked, the rows as table rows in columns measured
// from fixed sample texts, rules, vertical column lines and a frame as the
// kind's options say; rows below the bottom margin are left out. A schedule
// runs on to further pages as needed, with one to three blocks of game
// columns across each page, or as plain lines.
#pragma once

#include "layoutfont.h"
#include "pageprinter.h"
#include "prefs.h"
#include "reportlines.h"
#include "schedulelines.h"

#include <QDate>
#include <QString>

#include <array>
#include <cstdint>

namespace prognova {

// The report texts, entries 1..20 (titles, width samples, headings and the
// grids' summary lines); entries 18 and 19 are empty.
QString ReportText(int entry);

// The 1-based position in the rankings heading (entry 11) of the blank in
// front of each sort category's column title, categories 1..8.
constexpr std::array<int, NumSortCategories + 1> SortMarkPos = {0, 3, 10, 15, 20, 26, 44, 32, 38};

// The column heading of a kind: entry 11 with '*' at the sort category (team
// rankings) and also at the win fraction (division standings), entry 12
// (category rankings), entry 13 and the initials (the two pick grids); empty
// for the others.
QString ReportHeadingLine(TReportKind kind, SortKey sortCategory, const QString& initials);

// The title entry of a kind: the entry of its own number for the first six,
// the spreads grid's (5) for the archived grid, 20 for the archived scores.
int ReportTitleEntry(TReportKind kind);

// The layout record of a report kind in the preferences.
tReportLayoutRec& ReportLayoutOf(tReportsRec& settings, TReportKind kind);

// The left cell of a report's title row: " " + today's short date (with the
// date title) or the layout's title + " ".
QString ReportTitleText(const tReportLayoutRec& layout, const QDate& today);

// The options of the report being composed, kept by the report window
// between compositions.
struct tReportOptions {
    std::array<int, 10> RuleX{};  // 1..9: x of the vertical column rules
    bool VertLines = false;
    bool RowHighlight = false;
    bool Frame = false;
    QString Initials;
    QString TitleText;
};

// The layout record of the report's kind into the page printer (font, colour,
// orientation, margins) and the options; before BeginDoc.
void ApplyReportLayout(TPagePrinter& printer, const tReportLayoutRec& layout, tReportOptions& options,
                       const QDate& today);

// Writes the report of kind whose lines are firstLine (its caption line) to
// lastLine of the printer's Lines onto the page being composed: the formats,
// then the kind's page writer. An empty slot writes nothing. When the
// kind's columns or its heading and caption are wider than the text area, the
// font is stepped down until they fit; throws when not even the title row
// fits. False when rows or lines were left off below the bottom margin.
bool WriteReportPage(TPagePrinter& printer, tReportOptions& options, TReportKind kind, int firstLine, int lastLine,
                     SortKey sortCategory);

// Composes the report's one page with every row on it: while rows are left
// off, the font steps down a point and the page is composed again (down to 1
// point). The printer's font is then the size printed at. False, with the
// reason in `failure`, when composing failed (no room for a row among them).
bool ComposeReportPage(TPagePrinter& printer, tReportOptions& options, TReportKind kind, int firstLine, int lastLine,
                       SortKey sortCategory, QString* failure);

// The schedule's layout record into the page printer; before BeginDoc.
void ApplyScheduleLayout(TPagePrinter& printer, const tPrintLayoutRec& layout);

// The table format of a schedule: one game block (day, date, time, team, at,
// team), or two or three blocks separated by a day-wide empty column.
// Measured in the canvas font; when the blocks are wider than the text area
// the font is stepped down until they fit (plain lines keep their font).
// Throws when not one row fits the text area.
void BuildScheduleFormat(TPagePrinter& printer, const tSchedulePrintMode& mode);

// The schedule's lines over as many pages as they need: table rows, or plain
// lines as they are. A page that begins inside a week or round begins with
// that week's heading row (the last bold row) again.
void WriteScheduleLines(TPagePrinter& printer, const tSchedulePrintMode& mode);

}  // namespace prognova
