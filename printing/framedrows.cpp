/*
 * Draws report rows, rules and a frame inside the printer's text area, and refuses any row that
 * would cross the frame's bottom edge. Callers get the frame from TextAreaFrame and write each row
 * through WriteFramedRow, whose false return tells them the page is full.
 */
#include "framedrows.h"

#include <algorithm>

namespace prognova {

tReportFrame TextAreaFrame(const TPagePrinter& printer)
{
    tReportFrame frame;
    frame.left = printer.LeftMarginPixels();
    frame.top = printer.TopMarginPixels();
    frame.right = frame.left + printer.TextAreaWidth();
    frame.bottom = frame.top + printer.TextAreaHeight();
    return frame;
}

bool RowFits(const TPagePrinter& printer, const tReportFrame& frame)
{
    // A row fits when the next line's full height ends on or above the frame's bottom edge.
    return printer.GetPosition().y() + printer.LineHeight() <= frame.bottom;
}

bool WriteFramedRow(TPagePrinter& printer, const tReportFrame& frame, const QString& row)
{
    if (!RowFits(printer, frame))
        return false;
    printer.WriteTableLine(row);
    return true;
}

bool WriteFramedEmptyRow(TPagePrinter& printer, const tReportFrame& frame)
{
    return WriteFramedRow(printer, frame, QString());
}

int NextLineMiddle(const TPagePrinter& printer)
{
    return printer.GetPosition().y() + printer.LineHeight() / 2;
}

void DrawRule(TPagePrinter& printer, const tReportFrame& frame, int y)
{
    printer.Canvas().DrawLine(frame.left, y, frame.right, y);
}

int DrawHighlightRule(TPagePrinter& printer, const tReportFrame& frame)
{
    // The rule runs through the middle of the next line but never below the frame; that line is
    // then used up by an empty row if it fits.
    const int y = std::min(NextLineMiddle(printer), frame.bottom);
    DrawRule(printer, frame, y);
    WriteFramedEmptyRow(printer, frame);
    return y;
}

void DrawFrame(TPagePrinter& printer, const tReportFrame& frame, int penWidth)
{
    tPageCanvas& canvas = printer.Canvas();
    // The pen width is restored after drawing so later lines keep their own width.
    const int saved = canvas.PenWidth();
    canvas.SetPenWidth(penWidth);
    canvas.MoveTo(frame.left, frame.top);
    canvas.LineTo(frame.right, frame.top);
    canvas.LineTo(frame.right, frame.bottom);
    canvas.LineTo(frame.left, frame.bottom);
    canvas.LineTo(frame.left, frame.top);
    canvas.SetPenWidth(saved);
}

QString TitleRowFormat(const TPagePrinter& printer, int frameWidth, int titleWidth, int captionWidth)
{
    // The middle column takes the width left over, never negative: a 1000-pixel frame with a title
    // of 300 and a caption of 200 leaves 500.
    const int middle = std::max(0, frameWidth - titleWidth - captionWidth);
    const QChar separator = printer.TokenSeparator();
    return FormatWidth(printer.HorzPixelsToUnits(titleWidth)) + separator + QLatin1Char('^') +
           FormatWidth(printer.HorzPixelsToUnits(middle)) + separator + QLatin1Char('>') +
           FormatWidth(printer.HorzPixelsToUnits(captionWidth));
}

}  // namespace prognova
