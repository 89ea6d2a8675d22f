// Display formats shared by the views and the reports: numbers in the shapes
// of printf conversions such as "%5.1f", "%3d" or "%4.0d", made without the
// locale, so every window and every report shows a value the same way.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace prognova {

// text right-aligned in width characters by leading blanks; text longer than
// width is kept whole.
std::string AlignRight(std::string_view text, int width);

// Rows are highlighted in fives: the fifth, tenth, ... row of a ranking
// (counted from 1), in the views and the reports alike.
constexpr bool HighlightedRow(int row)
{
    return row > 0 && row % 5 == 0;
}

// "%<width>d" (also "%<width>.0d": a zero shows as the digit 0): the decimal
// digits of value, with a minus sign when negative, right-aligned in width.
std::string FormatInteger(std::int64_t value, int width = 0);

// "%<width>.<decimals>f": value rounded to decimals places (the exact binary
// value rounded to nearest, ties to even, as printf does), right-aligned in
// width. A value that rounds to zero shows no minus sign. Infinities and NaN
// show as "inf", "-inf" and "nan". decimals is taken in 0..100.
std::string FormatFixed(double value, int width, int decimals);

// value rounded to an integer (ties to even), as
// "%<width>d" (spreads shown as whole points).
std::string FormatRounded(double value, int width = 0);

}  // namespace prognova
