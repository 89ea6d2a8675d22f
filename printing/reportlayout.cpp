// The page layout's texts and settings: the report texts, the sort marks of
// the headings, the title entries and title text, and a layout record's font,
// colour, orientation and margins put into the page printer.
#include "reportlayout.h"

#include "reportoptionsdlg.h"

namespace prognova {

namespace {

const char* const ReportTexts[21] = {
    "",
    "GRX Prognova: Team Rankings",
    "GRX Prognova: Division Rankings",
    "GRX Prognova: Category Rankings",
    "  GRX Prognova: Spreads  ",
    "GRX Prognova: Spreads",
    "  GRX Prognova: Spreads  ",
    "Average points per game this week: ",
    "  99  San Francisco   999.9  Pts+  Pts+  Pts+  Pts+  Avg+  Avg+   9.999  99  99  99  ",
    "  99   999.9  San Francisco  Pts+  San Francisco  Pts+  San Francisco  Pts+  San Francisco  Pts+  San "
    "Francisco  Avg+  San Francisco  Avg+  San Francisco   9.999  San Francisco  ",
    "  99  San Francisco Spread  99  San Francisco Spread Spread  Pts+  Pts+  Pts+",
    "|| Total| Off| Def| Pts+| Pts-| Avg+| Avg-| %  | W| L| T",
    "| Total|| Off|| Def|| Pts+|| Pts-|| Avg+|| Avg-||  %",
    "|Team 1|Score||Team 2|Score|Spread|W|S|",
    "Week correct / week predictions ",
    "% Week correct |%|%|%",
    "Season correct / season predictions ",
    "% Season correct |%|%|%",
    "",
    "",
    "  GRX Prognova: Scores  ",
};

constexpr int WinFractionMarkPos = 44;

// Marks the blank at 1-based position pos with '*'.
void MarkAt(QString& heading, int pos)
{
    if (pos >= 1 && pos <= heading.size())
        heading[pos - 1] = QLatin1Char('*');
}

}  // namespace

QString ReportText(int entry)
{
    if (entry < 1 || entry > 20)
        return QString();
    return QString::fromLatin1(ReportTexts[entry]);
}

QString ReportHeadingLine(TReportKind kind, SortKey sortCategory, const QString& initials)
{
    QString heading;
    switch (kind) {
        case TReportKind::Team:
        case TReportKind::Div:
            heading = ReportText(11);
            if (kind == TReportKind::Div)
                MarkAt(heading, WinFractionMarkPos);
            if (IsSortKey(sortCategory))
                MarkAt(heading, SortMarkPos[static_cast<std::size_t>(sortCategory)]);
            break;
        case TReportKind::Cat:
            heading = ReportText(12);
            break;
        case TReportKind::SpreadsGrid:
        case TReportKind::ArchiveSpreadsGrid:
            heading = ReportText(13) + initials;
            break;
        default:
            break;
    }
    return heading;
}

int ReportTitleEntry(TReportKind kind)
{
    if (kind == TReportKind::ArchiveSpreadsGrid)
        return ReportKindNumber(TReportKind::SpreadsGrid);
    if (kind == TReportKind::ArchiveScores)
        return 20;
    return IsReportKind(kind) ? ReportKindNumber(kind) : 0;
}

tReportLayoutRec& ReportLayoutOf(tReportsRec& settings, TReportKind kind)
{
    return settings.Layouts.at(static_cast<std::size_t>(ReportKindNumber(kind)));
}

QString ReportTitleText(const tReportLayoutRec& layout, const QDate& today)
{
    const QString text = layout.DateTitle ? ShortDateText(today) : QString::fromStdString(layout.Title);
    return QStringLiteral(" ") + text + QStringLiteral(" ");
}

namespace {

// Font, colour, orientation and margins of a layout record; margins kept in
// the other unit are converted.
template <class tRecord>
void ApplyPageSettings(TPagePrinter& printer, const tRecord& layout)
{
    printer.SetFont(LayoutFont(layout.FontName, layout.FontSize, layout.FontStyle, tFontSizeRule::Clamped));
    printer.SetFontColor(LayoutColor(layout.FontColor));
    printer.SetOrientation(layout.Orientation == 1 ? TPrinterOrientation::poLandscape
                                                   : TPrinterOrientation::poPortrait);
    const TMeasureUnit unit = layout.Inches ? TMeasureUnit::muInches : TMeasureUnit::muMillimeters;
    const auto length = [&](double value) { return ConvertLength(value, unit, printer.MeasureUnit()); };
    printer.SetMarginTop(length(layout.TMargin));
    printer.SetMarginBottom(length(layout.BMargin));
    printer.SetMarginLeft(length(layout.LMargin));
    printer.SetMarginRight(length(layout.RMargin));
}

}  // namespace

void ApplyReportLayout(TPagePrinter& printer, const tReportLayoutRec& layout, tReportOptions& options,
                       const QDate& today)
{
    ApplyPageSettings(printer, layout);
    options.VertLines = layout.VertLines;
    options.RowHighlight = layout.RowHighlight;
    options.Frame = layout.Frame;
    options.TitleText = ReportTitleText(layout, today);
    options.Initials = QString::fromStdString(layout.Initials);
}

void ApplyScheduleLayout(TPagePrinter& printer, const tPrintLayoutRec& layout)
{
    ApplyPageSettings(printer, layout);
}

}  // namespace prognova
