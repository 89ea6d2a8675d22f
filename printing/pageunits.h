// Lengths, units and column formats of the page printer: the conversions
// between lengths in inches or millimetres and printer pixels, the line
// advance of each line spacing, and the column format text ("<1|>2.5|^0.75")
// of table rows. Pure functions, no device: the page printer and the tests
// share them.
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

namespace prognova {

enum class TMeasureUnit { muInches, muMillimeters };
enum class TLineSpacing { lsHalfSpace, lsSingleSpace, lsSingleAndAQuarter, lsSingleAndAHalf, lsDoubleSpace };
enum class TPrinterOrientation { poPortrait, poLandscape };
enum class TAlignment { taLeftJustify, taRightJustify, taCenter };

constexpr double MillimetersPerInch = 25.4;

// Inches for the U.S. measurement system, millimetres for every other one.
TMeasureUnit MeasureUnitOf(const QLocale& locale);

// A length in `unit` as printer pixels at `dpi` dots per inch, halves to the
// even neighbour; negative lengths give negative pixels.
int UnitsToPixels(double length, TMeasureUnit unit, int dpi);
// Pixels at `dpi` as a length in `unit`; a resolution of 0 counts as 300.
double PixelsToUnits(int pixels, TMeasureUnit unit, int dpi);
// A length converted from one unit to the other (same value when equal).
double ConvertLength(double length, TMeasureUnit from, TMeasureUnit to);

// The line advance for a font of height h printer pixels.
int LineAdvance(TLineSpacing spacing, int fontHeight);

// The pixel size of a font of `pointSize` points on a device of `dpi`.
int FontPixelSize(double pointSize, int dpi);

// Column formats. A spec is an optional mark ('<' left, '>' right, '^'
// centred) and a width in the measure unit; a negative width is a column
// without grid lines. Widths are written and read in the C locale ("2.5",
// never "2,5"), whatever the user's decimal separator.
enum class tColumnAlign { Left, Right, Center };
struct tColumnSpec {
    tColumnAlign align = tColumnAlign::Left;
    double width = 0;  // in the measure unit, negative: no grid
};

// Splits a format or a row at the separator; k separators give k + 1 parts
// (an empty text gives no specs for a format, see SplitColumnSpecs).
QStringList SplitColumnSpecs(const QString& format, QChar separator);
QStringList SplitCells(const QString& row, QChar separator);
// A spec's mark and width; the width is `defaultWidth` when the rest is not a
// number.
tColumnSpec ParseColumnSpec(const QString& spec, double defaultWidth);
// A width as format text: up to 15 significant digits, '.' as the decimal
// point, no exponent for ordinary page lengths.
QString FormatWidth(double width);
// One spec as text: its mark ('<' for left) and the width.
QString ColumnSpecText(const tColumnSpec& spec);
// The stored form of a format: each spec parsed (empty specs and lone marks
// take `defaultWidth`) and written back; an empty format stays empty. With a
// unit change each width is converted from `from` to `to`.
QString NormaliseFormat(const QString& format, QChar separator, double defaultWidth);
QString NormaliseFormat(const QString& format, QChar separator, double defaultWidth, TMeasureUnit from,
                        TMeasureUnit to);

}  // namespace prognova
