// Rows and rules inside a report frame, for the report page writers: every
// row, the one after a highlight rule included, is written only when it fits
// above the frame's bottom, and the title row's middle column never gets a
// negative width.
#pragma once

#include "pageprinter.h"

#include <QString>

namespace prognova {

// Page coordinates (GetPosition's origin) of a report's frame.
struct tReportFrame {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// The text area of the page printer as a frame.
tReportFrame TextAreaFrame(const TPagePrinter& printer);

// True when one more line fits above the frame's bottom.
bool RowFits(const TPagePrinter& printer, const tReportFrame& frame);
// Writes `row` under the current table format when it fits; false (nothing
// written) when it does not.
bool WriteFramedRow(TPagePrinter& printer, const tReportFrame& frame, const QString& row);
// An empty row (one line of space) when it fits.
bool WriteFramedEmptyRow(TPagePrinter& printer, const tReportFrame& frame);

// The middle of the line after the last row written.
int NextLineMiddle(const TPagePrinter& printer);
// A rule from the frame's left to its right at y, with the canvas pen.
void DrawRule(TPagePrinter& printer, const tReportFrame& frame, int y);
// A rule at the middle of the next line (not below the frame's bottom), then
// an empty row when it fits; the rule's y.
int DrawHighlightRule(TPagePrinter& printer, const tReportFrame& frame);
// The frame's four sides with a pen `penWidth` wide (the pen is put back).
void DrawFrame(TPagePrinter& printer, const tReportFrame& frame, int penWidth = 4);

// The three-column title format: the title text (width titleWidth pixels) at
// the left, the report title centred in what is left, the caption
// (captionWidth) at the right. The middle column is clamped to 0 when the two
// outer ones fill the frame.
QString TitleRowFormat(const TPagePrinter& printer, int frameWidth, int titleWidth, int captionWidth);

}  // namespace prognova
