// Fitting a report or schedule to the text area: the font stepped down
// while the columns are too wide, and the detail of the error when not one
// row fits. Shared by the report page writers and the schedule's format.
#pragma once

#include "pageprinter.h"

#include <QFont>

#include <algorithm>

namespace prognova {

// The detail of the composing error when not one row fits the text area.
inline constexpr const char* NoRoomForARow = "The margins and font leave no room for a row";

// Steps the page printer's font down while what `neededWidth` measures in it
// (and lays out for it) is wider than the text area, keeping the largest
// whole point size that fits; a font that fits stays as it is. 1 point is the
// least; the caller checks whether that fitted.
template <class tMeasure>
void FitFontToTextArea(TPagePrinter& printer, tMeasure&& neededWidth)
{
    const int area = printer.TextAreaWidth();
    int needed = neededWidth();
    QFont font = printer.Font();
    const int size = font.pointSize();
    if (needed <= area || area <= 0 || size <= 1)
        return;
    const auto fitsAt = [&](int points) {
        font.setPointSize(points);
        printer.SetFont(font);
        needed = neededWidth();
        return needed <= area;
    };
    // Widths grow with the size: start at the proportional size, then step.
    int points = static_cast<int>(std::clamp<long long>(static_cast<long long>(size) * area / needed, 1, size - 1));
    bool fits = fitsAt(points);
    while (fits && points + 1 < size) {
        if (!fitsAt(points + 1)) {
            fitsAt(points);
            break;
        }
        ++points;
    }
    while (!fits && points > 1)
        fits = fitsAt(--points);
}

}  // namespace prognova
