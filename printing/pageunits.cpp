/*
 * Converts page lengths between inches, millimetres and printer pixels, derives line advances and
 * font pixel sizes, and reads and writes the column format text of table rows. The format path
 * runs SplitColumnSpecs, then ParseColumnSpec on each spec (the mark first, then the width through
 * the C-locale ReadNumber), then ColumnSpecText and FormatWidth to write it back. NormaliseFormat
 * chains these steps and can convert each width between units on the way. No function here keeps
 * state between calls.
 */
#include "pageunits.h"

#include "numbertext.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <string>

namespace prognova {

TMeasureUnit MeasureUnitOf(const QLocale& locale)
{
    return locale.measurementSystem() == QLocale::ImperialUSSystem ? TMeasureUnit::muInches
                                                                   : TMeasureUnit::muMillimeters;
}

int UnitsToPixels(double length, TMeasureUnit unit, int dpi)
{
    // Millimetres are turned into inches first: 25.4 mm at 300 dpi is 1 inch, which is 300 pixels.
    // Inches pass through unchanged.
    const double inches = unit == TMeasureUnit::muMillimeters ? length / MillimetersPerInch : length;
    const double pixels = std::nearbyint(inches * dpi);
    if (!(pixels > -2e9 && pixels < 2e9))  // also NaN
        return pixels > 0 ? 2000000000 : (pixels < 0 ? -2000000000 : 0);
    return static_cast<int>(pixels);
}

double PixelsToUnits(int pixels, TMeasureUnit unit, int dpi)
{
    // Example: 600 pixels at 300 dpi is 2 inches, or 50.8 mm.
    const double inches = static_cast<double>(pixels) / (dpi > 0 ? dpi : 300);
    return unit == TMeasureUnit::muMillimeters ? inches * MillimetersPerInch : inches;
}

double ConvertLength(double length, TMeasureUnit from, TMeasureUnit to)
{
    if (from == to)
        return length;
    return to == TMeasureUnit::muMillimeters ? length * MillimetersPerInch : length / MillimetersPerInch;
}

int LineAdvance(TLineSpacing spacing, int fontHeight)
{
    // Only the magnitude is used, so a negative font height gives the same advance. With h = 15:
    // half gives 7, single 15, a quarter more 18, a half more 22 and double 30. Integer division
    // rounds each fraction down.
    const int h = fontHeight < 0 ? -fontHeight : fontHeight;
    switch (spacing) {
        case TLineSpacing::lsHalfSpace:
            return h / 2;
        case TLineSpacing::lsSingleSpace:
            return h;
        case TLineSpacing::lsSingleAndAQuarter:
            return h + h / 4;
        case TLineSpacing::lsSingleAndAHalf:
            return h + h / 2;
        case TLineSpacing::lsDoubleSpace:
            return 2 * h;
    }
    // Reached only by a value outside the enumerators, which advances as single spacing.
    return h;
}

int FontPixelSize(double pointSize, int dpi)
{
    // Sizes from a settings file are not trusted: kept within 1..100000 pixels.
    const double pixels = std::nearbyint(pointSize * dpi / 72.0);
    // Example: 12 points at 300 dpi is 12 * 300 / 72 = 50 pixels. The test is negated so that NaN
    // also lands on 1.
    if (!(pixels >= 1))
        return 1;
    return pixels > 100000 ? 100000 : static_cast<int>(pixels);
}

QStringList SplitColumnSpecs(const QString& format, QChar separator)
{
    // QString::split of an empty text gives one empty part, which would be parsed as a spec with
    // the default width. An empty format therefore gives no specs at all.
    if (format.isEmpty())
        return {};
    return format.split(separator);
}

QStringList SplitCells(const QString& row, QChar separator)
{
    // There is no such check here, so an empty row is one empty cell.
    return row.split(separator);
}

namespace {

// Reads a number in the C locale; the whole text must be the number (blanks
// around it allowed).
bool ReadNumber(const QString& text, double& value)
{
    const std::optional<double> number = ReadRealNumber(text.trimmed().toStdString());
    // On failure, value is left as it was.
    if (number)
        value = *number;
    return number.has_value();
}

}  // namespace

tColumnSpec ParseColumnSpec(const QString& spec, double defaultWidth)
{
    tColumnSpec result;
    QString rest = spec;
    if (!rest.isEmpty()) {
        const QChar mark = rest.at(0);
        if (mark == QLatin1Char('<') || mark == QLatin1Char('>') || mark == QLatin1Char('^')) {
            result.align = mark == QLatin1Char('>')   ? tColumnAlign::Right
                           : mark == QLatin1Char('^') ? tColumnAlign::Center
                                                      : tColumnAlign::Left;
            rest.remove(0, 1);
        }
    }
    double width = 0;
    // A lone mark or an unreadable width takes defaultWidth. For example, "^" gives Center with
    // defaultWidth, and ">2.5" gives Right with 2.5.
    result.width = ReadNumber(rest, width) ? width : defaultWidth;
    return result;
}

QString FormatWidth(double width)
{
    // This test also catches -0.0, which compares equal to 0, so "-0" is never written.
    if (width == 0)
        return QStringLiteral("0");
    char buffer[64];
    // Fifteen significant digits hide binary noise: 0.1 + 0.2 is written as "0.3".
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, width, std::chars_format::general, 15);
    if (error != std::errc())
        return QStringLiteral("0");
    return QString::fromLatin1(buffer, static_cast<int>(end - buffer));
}

QString ColumnSpecText(const tColumnSpec& spec)
{
    // Left always gets an explicit '<', so a bare "1" is written back as "<1".
    const QChar mark = spec.align == tColumnAlign::Right    ? QLatin1Char('>')
                       : spec.align == tColumnAlign::Center ? QLatin1Char('^')
                                                            : QLatin1Char('<');
    return mark + FormatWidth(spec.width);
}

QString NormaliseFormat(const QString& format, QChar separator, double defaultWidth)
{
    // Inches to inches: the widths are re-parsed and re-written but never scaled.
    return NormaliseFormat(format, separator, defaultWidth, TMeasureUnit::muInches, TMeasureUnit::muInches);
}

QString NormaliseFormat(const QString& format, QChar separator, double defaultWidth, TMeasureUnit from, TMeasureUnit to)
{
    const QStringList specs = SplitColumnSpecs(format, separator);
    QStringList out;
    out.reserve(specs.size());
    for (const QString& text : specs) {
        tColumnSpec spec = ParseColumnSpec(text, defaultWidth);
        // Example, converting inches to millimetres: "1|>0.5" becomes "<25.4|>12.7".
        spec.width = ConvertLength(spec.width, from, to);
        out.push_back(ColumnSpecText(spec));
    }
    return out.join(separator);
}

}  // namespace prognova
