// The report page writers: one report's title row, column headings, rows,
// rules, vertical lines, frame and summary lines on its one page, and the
// page composed again a point smaller until every row stands on it.
#include "reportlayout.h"

#include "displayformat.h"
#include "framedrows.h"
#include "pagefit.h"
#include "reportoptionsdlg.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

namespace prognova {

namespace {

// Composes one report page from a layout record and the report's lines.
class tReportPageWriter {
public:
    tReportPageWriter(TPagePrinter& printer, tReportOptions& options, TReportKind kind, int firstLine, int lastLine,
                      SortKey sortCategory)
        : pg_(printer),
          canvas_(printer.Canvas()),
          opt_(options),
          kind_(kind),
          first_(firstLine),
          last_(std::min<int>(lastLine, static_cast<int>(printer.Lines().size()) - 1)),
          sort_(sortCategory)
    {
    }

    // Writes the page; false when a row or line of the report was left off
    // for want of room.
    bool Write()
    {
        if (!IsReportKind(kind_) || first_ < 0 || first_ > last_)
            return true;
        FitFontToTextArea(pg_, [this] {
            BuildReportFormats();
            return neededWidth_;
        });
        if (neededWidth_ > pg_.TextAreaWidth() || halfLine_ + pg_.LineHeight() > pg_.TextAreaHeight())
            throw std::runtime_error(NoRoomForARow);
        pg_.SetPosition(pg_.GetPosition().x() - pg_.LeftMarginPixels(), halfLine_);
        pg_.SetTableFormat(titleFormat_);
        pg_.WriteTableLine(titleRow_);
        switch (kind_) {
            case TReportKind::Team:
                PrintTeamReport();
                break;
            case TReportKind::Div:
                PrintDivisionReport();
                break;
            case TReportKind::Cat:
                PrintCategoryReport();
                break;
            case TReportKind::SpreadsPlain:
            case TReportKind::ArchiveSpreadsPlain:
            case TReportKind::ArchiveScores:
                PrintPlainReport();
                break;
            case TReportKind::SpreadsGrid:
            case TReportKind::ArchiveSpreadsGrid:
                PrintSpreadsGridReport();
                break;
            default:
                break;
        }
        return complete_;
    }

private:
    TPagePrinter& pg_;
    tPageCanvas& canvas_;
    tReportOptions& opt_;
    const TReportKind kind_;
    const int first_;
    const int last_;
    const SortKey sort_;

    int halfLine_ = 0;
    tReportFrame frame_;  // left, top, right and bottom of the report
    int headingRuleY_ = 0, lastRuleY_ = 0;
    QString titleRow_, titleFormat_, headingLine_, rowFormat_, averageFormat_, summaryFormat_;
    int w99_ = 0, wName_ = 0, wSpread_ = 0;
    int neededWidth_ = 0;   // the report's columns (its width sample) or title row, the wider
    bool complete_ = true;  // every row and line of the report is on the page

    QString Line(int i) const { return i >= 0 && i < pg_.Lines().size() ? pg_.Lines().at(i) : QString(); }
    QString U(int pixels) const { return FormatWidth(pg_.HorzPixelsToUnits(std::max(pixels, 0))); }
    int Y() const { return pg_.GetPosition().y(); }
    // The middle of the line after the last row written.
    int YPlus() const { return NextLineMiddle(pg_); }
    // One more line fits above the bottom of the frame.
    bool Fits() const { return RowFits(pg_, frame_); }
    void Rule(int y) { DrawRule(pg_, frame_, y); }
    void EmptyRow() { WriteFramedEmptyRow(pg_, frame_); }
    // A row written only when it fits; false when it does not.
    bool WriteRow(const QString& row)
    {
        if (WriteFramedRow(pg_, frame_, row))
            return true;
        complete_ = false;
        return false;
    }
    void DrawHighlightRule() { lastRuleY_ = prognova::DrawHighlightRule(pg_, frame_); }
    void DrawReportFrame() { DrawFrame(pg_, frame_); }

    // Vertical lines at RuleX[from..to] left of the frame's right edge
    // (inclusive: also on it), from the heading rule to the last rule.
    void VerticalLines(int from, int to, bool onRightEdge = false)
    {
        for (int j = from; j <= to; ++j) {
            const int x = opt_.RuleX[static_cast<std::size_t>(j)];
            if (x < frame_.right || (onRightEdge && x == frame_.right))
                canvas_.DrawLine(x, headingRuleY_, x, lastRuleY_);
        }
    }

    // The kind's row formats, the x of its rules and the width its columns need.
    void BuildColumnFormats()
    {
        const auto width = [this](const QString& text) { return canvas_.TextWidth(text); };
        w99_ = width(QStringLiteral("  99"));
        wName_ = width(QStringLiteral("  San Francisco"));
        const int w999 = width(QStringLiteral("   999.9"));
        const int wPts = width(QStringLiteral("  Pts+"));
        const int wAvg = width(QStringLiteral("  Avg+"));
        const int wPct = width(QStringLiteral("   9.999"));
        wSpread_ = width(QStringLiteral(" Spread"));
        const int w99 = w99_, wName = wName_, wSpread = wSpread_;
        const auto column = [this](const char* mark, int pixels) { return QString::fromLatin1(mark) + U(pixels); };
        auto& rx = opt_.RuleX;
        headingLine_ = ReportHeadingLine(kind_, sort_, opt_.Initials);
        switch (kind_) {
            case TReportKind::Team:
            case TReportKind::Div:
                rowFormat_ = QStringList{column(">", w99),  column("", wName), column(">", w999), column(">", wPts),
                                         column(">", wPts), column(">", wPts), column(">", wPts), column(">", wAvg),
                                         column(">", wAvg), column(">", wPct), column(">", w99),  column(">", w99),
                                         column(">", w99)}
                                 .join(QLatin1Char('|'));
                rx[1] = frame_.left + w99 + wName;
                rx[2] = rx[1] + w999;
                for (std::size_t j = 3; j <= 6; ++j)
                    rx[j] = rx[j - 1] + wPts;
                rx[7] = rx[6] + wAvg;
                rx[8] = rx[7] + wAvg;
                rx[9] = rx[8] + wPct;
                neededWidth_ = 4 * w99 + wName + w999 + 4 * wPts + 2 * wAvg + wPct;
                break;
            case TReportKind::Cat:
                rowFormat_ = QStringList{column(">", w99),  column(">", w999), column("", wName), column(">", wPts),
                                         column("", wName), column(">", wPts), column("", wName), column(">", wPts),
                                         column("", wName), column(">", wPts), column("", wName), column(">", wAvg),
                                         column("", wName), column(">", wAvg), column("", wName), column(">", wPct),
                                         column("", wName)}
                                 .join(QLatin1Char('|'));
                rx[1] = frame_.left + w99;
                rx[2] = rx[1] + w999 + wName;
                for (std::size_t j = 3; j <= 6; ++j)
                    rx[j] = rx[j - 1] + wPts + wName;
                rx[7] = rx[6] + wAvg + wName;
                rx[8] = rx[7] + wAvg + wName;
                neededWidth_ = w99 + w999 + 8 * wName + 4 * wPts + 2 * wAvg + wPct;
                break;
            case TReportKind::SpreadsPlain:
            case TReportKind::ArchiveSpreadsPlain:
                rowFormat_ =
                    QStringList{column("", w99), column("", wName), column("", wName), column(">", wSpread)}.join(
                        QLatin1Char('|'));
                neededWidth_ = w99 + 2 * wName + wSpread;
                break;
            case TReportKind::SpreadsGrid:
            case TReportKind::ArchiveSpreadsGrid:
                rowFormat_ =
                    QStringList{column("", w99),   column("", wName),   column("", wSpread),  column("", w99),
                                column("", wName), column("", wSpread), column(">", wSpread), column("^", wPts),
                                column("^", wPts), column("^", wPts)}
                        .join(QLatin1Char('|'));
                summaryFormat_ = QStringList{column(">", 2 * w99 + 2 * wName + 3 * wSpread), column(">", wPts),
                                             column(">", wPts), column(">", wPts)}
                                     .join(QLatin1Char('|'));
                rx[1] = frame_.left + 2 * w99 + 2 * wName + 3 * wSpread;
                rx[2] = rx[1] + wPts;
                rx[3] = rx[2] + wPts;
                neededWidth_ = 2 * w99 + 2 * wName + 3 * wSpread + 3 * wPts;
                break;
            case TReportKind::ArchiveScores:
                rowFormat_ = QStringList{column("", w99), column("", wName), column(">", w99),
                                         column("", w99), column("", wName), column(">", w99)}
                                 .join(QLatin1Char('|'));
                neededWidth_ = 4 * w99 + 2 * wName;
                break;
            default:
                break;
        }
    }

    void BuildReportFormats()
    {
        halfLine_ = pg_.LineHeight() / 2;
        frame_ = TextAreaFrame(pg_);
        const bool landscape = pg_.Orientation() == TPrinterOrientation::poLandscape;

        const auto width = [this](const QString& text) { return canvas_.TextWidth(text); };
        if (kind_ == TReportKind::Team)
            averageFormat_ = U(width(ReportText(7) + (landscape ? QStringLiteral(" 99.9") : QStringLiteral(" 999.9"))));

        BuildColumnFormats();
        const int w99 = w99_;

        // The right edge: as wide as the kind's columns (or its title row).
        const QFont reportFont = canvas_.Font();
        QFont bold = reportFont;
        bold.setBold(true);
        const QString title = ReportText(ReportTitleEntry(kind_));
        const QString caption = Line(first_);
        int reportWidth = 0;
        if (kind_ == TReportKind::SpreadsPlain || kind_ == TReportKind::ArchiveSpreadsPlain ||
            kind_ == TReportKind::ArchiveScores) {
            canvas_.SetFont(bold);
            reportWidth = width(QStringLiteral(" ") + opt_.TitleText + QStringLiteral("  ") + title +
                                QStringLiteral("  ") + caption + QStringLiteral(" "));
            if (kind_ == TReportKind::ArchiveScores) {
                // The average line stands in full in the frame.
                canvas_.SetFont(reportFont);
                const int average = w99 + width(ArchiveAverageText()) + w99;
                reportWidth = std::max(reportWidth, average);
                neededWidth_ = std::max(neededWidth_, average);
                canvas_.SetFont(bold);
            }
        } else {
            // The sample is the columns and the gap after the last one: the
            // frame stands clear of its text when the sample fits.
            const int sample = kind_ == TReportKind::Team || kind_ == TReportKind::Div ? 8
                               : kind_ == TReportKind::Cat                             ? 9
                                                                                       : 10;
            reportWidth = width(ReportText(sample));
            neededWidth_ = std::max(neededWidth_, reportWidth);
            canvas_.SetFont(bold);
        }
        // The title row, measured in bold: the title text, the report's
        // heading centred with at least two blanks on either side, and the
        // caption. Every title the options dialog accepts stands whole with
        // the heading and caption (the frame widens for them, the font steps
        // down when the text area is too narrow); a longer one (from an
        // edited preferences file) gives way beyond that length.
        const QString titleCell = QStringLiteral(" ") + opt_.TitleText;
        const int gap = width(QStringLiteral("  "));
        const int headingWidth = width(title);
        const int cw = width(caption + QStringLiteral(" "));
        const int keptTitle = width(titleCell.left(MaxReportTitleLength + 2));
        const int titleRowWidth = keptTitle + gap + headingWidth + gap + cw;
        reportWidth = std::max(reportWidth, titleRowWidth);
        neededWidth_ = std::max(neededWidth_, titleRowWidth);
        frame_.right = std::min(frame_.right, frame_.left + reportWidth);
        const int frameWidth = frame_.right - frame_.left;
        const int tw = std::clamp(width(titleCell), 0, std::max(0, frameWidth - gap - headingWidth - gap - cw));
        titleFormat_ = TitleRowFormat(pg_, frameWidth, tw, cw);
        titleRow_ = QStringLiteral("{$B}") + titleCell + QStringLiteral("|") + title + QStringLiteral("|") + caption +
                    QStringLiteral(" ");
        canvas_.SetFont(reportFont);
    }

    // The average text of the scores report: the second cell of the line
    // after the "-" mark.
    QString ArchiveAverageText() const
    {
        const std::optional<int> mark = EndMark();
        if (!mark || *mark + 1 > last_)
            return QString();
        return Line(*mark + 1).section(QLatin1Char('|'), 1);
    }

    // The builder's "-" line ending the rows of the archived plain spreads and
    // the archived scores.
    std::optional<int> EndMark() const
    {
        for (int i = first_ + 1; i <= last_; ++i)
            if (Line(i) == QStringLiteral("-"))
                return i;
        return std::nullopt;
    }

    // The column headings between two rules, each rule with an empty row
    // under it; the vertical lines start at the lower rule. The rows that
    // follow take the headings' format.
    void WriteHeadingBlock()
    {
        pg_.SetTableFormat(rowFormat_);
        DrawHighlightRule();
        pg_.WriteTableLine(headingLine_);
        headingRuleY_ = YPlus();
        DrawHighlightRule();
    }

    void PrintTeamReport()
    {
        WriteHeadingBlock();
        for (int i = first_ + 1; i <= last_ - 1; ++i) {
            if (!WriteRow(Line(i)))
                break;
            if (opt_.RowHighlight && HighlightedRow(i - first_) && Fits())
                DrawHighlightRule();
        }
        lastRuleY_ = std::min(YPlus(), frame_.bottom);
        if (opt_.VertLines || opt_.RowHighlight)
            Rule(lastRuleY_);
        if (opt_.VertLines)
            VerticalLines(1, 9);
        const QString average = Line(last_);
        if (!average.isEmpty() && last_ > first_) {
            EmptyRow();
            pg_.SetTableFormat(averageFormat_);
            if (Y() + pg_.LineHeight() < frame_.bottom) {
                pg_.WriteTableLine(average);
                frame_.bottom = std::min(YPlus(), frame_.bottom);
            } else {
                complete_ = false;
                frame_.bottom = lastRuleY_;
            }
        } else {
            frame_.bottom = lastRuleY_;
        }
        if (opt_.Frame)
            DrawReportFrame();
    }

    void DrawDivisionRule()
    {
        Rule(std::min(YPlus(), frame_.bottom));
        EmptyRow();
    }

    void DrawDivisionLineSegments()
    {
        lastRuleY_ = std::min(lastRuleY_, frame_.bottom);
        VerticalLines(1, 9);
    }

    // A division line (line i) when it fits; i moves on in any case.
    void WriteDivisionLine(int& i)
    {
        if (Y() + pg_.LineHeight() < frame_.bottom) {
            if (opt_.RowHighlight) {
                pg_.SetTableFormat(titleFormat_);
                pg_.WriteTableLine(Line(i));
                DrawDivisionRule();
                pg_.SetTableFormat(rowFormat_);
            } else {
                pg_.WriteTableLine(Line(i));
            }
        } else {
            complete_ = false;
        }
        ++i;
    }

    void PrintDivisionReport()
    {
        WriteHeadingBlock();
        int i = first_ + 1;
        WriteDivisionLine(i);
        while (i <= last_ && Fits()) {
            if (opt_.VertLines && opt_.RowHighlight) {
                headingRuleY_ = Y() - halfLine_;
                pg_.WriteTableLine(Line(i));
                lastRuleY_ = YPlus();
                DrawDivisionLineSegments();
            } else {
                pg_.WriteTableLine(Line(i));
            }
            ++i;
            if (opt_.RowHighlight && i < last_ && Line(i).startsWith(QStringLiteral("{$B")) && Fits()) {
                DrawDivisionRule();
                WriteDivisionLine(i);
            }
        }
        if (i <= last_)
            complete_ = false;
        lastRuleY_ = std::min(YPlus(), frame_.bottom);
        if (opt_.VertLines || opt_.RowHighlight)
            DrawDivisionRule();
        if (opt_.VertLines && !opt_.RowHighlight)
            DrawDivisionLineSegments();
        frame_.bottom = lastRuleY_;
        if (opt_.Frame)
            DrawReportFrame();
    }

    void PrintCategoryReport()
    {
        WriteHeadingBlock();
        for (int i = first_ + 1; i <= last_; ++i) {
            if (!WriteRow(Line(i)))
                break;
            if (opt_.RowHighlight && i != last_ && HighlightedRow(i - first_) && Fits())
                DrawHighlightRule();
        }
        if (opt_.RowHighlight || opt_.VertLines)
            DrawHighlightRule();
        else
            lastRuleY_ = std::min(YPlus(), frame_.bottom);
        if (opt_.VertLines)
            VerticalLines(1, 8);
        if (opt_.Frame) {
            frame_.bottom = std::min(lastRuleY_, frame_.bottom);
            DrawReportFrame();
        }
    }

    // The plain spreads, the archived plain spreads and the
    // archived scores with their average line.
    void PrintPlainReport()
    {
        if (opt_.Frame)
            Rule(YPlus());
        EmptyRow();
        pg_.SetTableFormat(rowFormat_);
        // The end mark as a plain number (-1: none) keeps the optimiser from
        // seeing an optional read before it is set.
        const int mark = kind_ == TReportKind::SpreadsPlain ? -1 : EndMark().value_or(-1);
        const int end = mark >= 0 ? mark - 1 : last_;
        for (int i = first_ + 1; i <= end; ++i)
            if (!WriteRow(Line(i)))
                break;
        if (kind_ == TReportKind::ArchiveScores && mark >= 0 && mark + 1 <= last_) {
            // One empty row, then the average in a blank column and one as wide
            // as the rest of the report, so that it is never cut.
            if (Fits())
                EmptyRow();
            if (Fits()) {
                pg_.SetTableFormat(U(w99_) + QStringLiteral("|") + U(frame_.right - frame_.left - w99_));
                pg_.WriteTableLine(QStringLiteral("|") + ArchiveAverageText());
            } else {
                complete_ = false;
            }
        }
        if (opt_.Frame) {
            frame_.bottom = std::min(YPlus(), frame_.bottom);
            DrawReportFrame();
        }
    }

    void UnderlineSummaryLine()
    {
        lastRuleY_ = std::min(Y(), frame_.bottom);
        if (opt_.RuleX[1] < frame_.right) {
            canvas_.DrawLine(opt_.RuleX[1], lastRuleY_, frame_.right, lastRuleY_);
            EmptyRow();
        }
    }

    void PrintSpreadsGridReport()
    {
        WriteHeadingBlock();
        for (int i = first_ + 1; i <= last_ - 1; ++i) {
            if (!WriteRow(Line(i)))
                break;
            DrawHighlightRule();
        }

        const int rowsEndY = lastRuleY_;
        EmptyRow();
        pg_.SetTableFormat(summaryFormat_);
        std::optional<int> y1, y2, y3;
        const QString predictions = Line(last_).trimmed();
        if (WriteRow(ReportText(14) + QStringLiteral("|") + predictions + QStringLiteral("|") + predictions)) {
            y1 = Y();
            UnderlineSummaryLine();
            for (int entry = 15; entry <= 17; ++entry) {
                if (!WriteRow(ReportText(entry)))
                    break;
                if (entry == 15)
                    y2 = Y();
                if (entry == 16)
                    y3 = Y();
                UnderlineSummaryLine();
            }
        }

        auto& rx = opt_.RuleX;
        rx[4] = frame_.right;
        VerticalLines(1, opt_.Frame ? 3 : 4, true);
        for (std::size_t j = 1; j <= 3; ++j) {
            if (rx[j] > frame_.right || rx[j + 1] > frame_.right)
                continue;
            if (y1)
                canvas_.DrawLine(rx[j], *y1, rx[j + 1], rowsEndY);
            if (y3 && y2)
                canvas_.DrawLine(rx[j], *y3, rx[j + 1], *y2);
        }
        frame_.bottom = std::min(lastRuleY_ + halfLine_, frame_.bottom);
        if (opt_.Frame)
            DrawReportFrame();
    }
};

}  // namespace

bool WriteReportPage(TPagePrinter& printer, tReportOptions& options, TReportKind kind, int firstLine, int lastLine,
                     SortKey sortCategory)
{
    return tReportPageWriter(printer, options, kind, firstLine, lastLine, sortCategory).Write();
}

bool ComposeReportPage(TPagePrinter& printer, tReportOptions& options, TReportKind kind, int firstLine, int lastLine,
                       SortKey sortCategory, QString* failure)
{
    // A point less at a time: a report page is quick to compose, and the
    // largest size at which every row fits is the one kept.
    for (;;) {
        bool whole = true;
        const bool composed = printer.Compose(
            [&](TPagePrinter& p) { whole = WriteReportPage(p, options, kind, firstLine, lastLine, sortCategory); },
            failure);
        if (!composed)
            return false;
        QFont font = printer.Font();
        if (whole || font.pointSize() <= 1)
            return true;
        font.setPointSize(font.pointSize() - 1);
        printer.SetFont(font);
    }
}

}  // namespace prognova
