// Units, page geometry, margins, column formats and line advance of the page
// printer, as tables: inches and millimetres, 300 and 600 dpi, portrait and
// landscape, on the substitute and on fake devices with their own resolutions.
#include "fake_printer.h"
#include "pageprinter.h"
#include "pageunits.h"
#include "qlocalescope.h"

#include <QLocale>

#include <cmath>

#include <gtest/gtest.h>

using namespace prognova;
using prognova::test::tFakeDevice;
using prognova::test::tFakePrinter;

namespace {

// Short aliases keep the tables below to one row per line; the tests only use them as values
// compared with the printer's own results.
constexpr auto In = TMeasureUnit::muInches;
constexpr auto Mm = TMeasureUnit::muMillimeters;
constexpr auto Portrait = TPrinterOrientation::poPortrait;
constexpr auto Landscape = TPrinterOrientation::poLandscape;

TEST(PageUnits, ConversionsRoundHalvesToEven)
{
    struct tRow {
        double length;
        TMeasureUnit unit;
        int dpi;
        int pixels;
    };
    // Each length becomes pixels as length in inches times dpi, rounded half to even. For example,
    // 1 mm at 300 dpi is 11.81, giving 12; 6 mm is 70.87, giving 71; 1.5 in at 1 dpi is 1.5, which
    // goes to the even 2; and a negative length keeps its sign.
    const tRow rows[] = {
        {1.0, In, 300, 300},  {1.0, In, 600, 600},   {1.0, Mm, 300, 12},  {1.0, Mm, 600, 24},
        {25.4, Mm, 300, 300}, {6.0, Mm, 300, 71},    {0.25, In, 300, 75}, {0.5, In, 5, 2},  // 2.5 -> 2
        {1.5, In, 1, 2},      {-0.25, In, 300, -75},
    };
    for (const tRow& r : rows)
        EXPECT_EQ(UnitsToPixels(r.length, r.unit, r.dpi), r.pixels) << r.length << " at " << r.dpi;

    EXPECT_DOUBLE_EQ(PixelsToUnits(300, In, 300), 1.0);
    EXPECT_DOUBLE_EQ(PixelsToUnits(600, In, 300), 2.0);
    EXPECT_DOUBLE_EQ(PixelsToUnits(300, Mm, 300), 25.4);
    EXPECT_DOUBLE_EQ(PixelsToUnits(300, In, 0), 1.0);  // no resolution counts as 300
    EXPECT_DOUBLE_EQ(ConvertLength(1.0, In, Mm), 25.4);
    EXPECT_DOUBLE_EQ(ConvertLength(50.8, Mm, In), 2.0);
}

TEST(PageUnits, MeasureUnitFollowsTheLocale)
{
    EXPECT_EQ(MeasureUnitOf(QLocale(QLocale::English, QLocale::UnitedStates)), In);
    EXPECT_EQ(MeasureUnitOf(QLocale(QLocale::English, QLocale::UnitedKingdom)), Mm);
    EXPECT_EQ(MeasureUnitOf(QLocale(QLocale::German, QLocale::Germany)), Mm);
}

// The page and the text area for margins of one inch (25.4 mm) on every side.
TEST(PageGeometry, TableOfUnitsResolutionsAndOrientations)
{
    struct tRow {
        const char* name;
        TMeasureUnit unit;
        bool substitute;  // else a fake 8.5 x 11 in device with 0.25 in offsets
        int dpiX, dpiY;
        TPrinterOrientation orientation;
        double pageWidth, pageHeight, unprintable;
        int leftPixels, topPixels, textWidth, textHeight;
    };
    // Margin pixels are counted from the printable origin, not the sheet edge. For example, 1 in
    // at 300 dpi is 300 minus the 75-pixel offset, giving 225. The text width is the printable
    // width minus both margin pixels. In millimetres, 198 mm printable is 2338.58, which rounds to
    // 2339; minus 2 × 229 that gives 1881, not the 1880 that subtracting whole margins from the
    // page would give.
    const tRow rows[] = {
        {"in substitute 300 portrait", In, true, 300, 300, Portrait, 8.5, 11, 0.25, 225, 225, 1950, 2700},
        {"in substitute 300 landscape", In, true, 300, 300, Landscape, 11, 8.5, 0.25, 225, 225, 2700, 1950},
        {"in fake 600 portrait", In, false, 600, 600, Portrait, 8.5, 11, 0.25, 450, 450, 3900, 5400},
        // Landscape: horizontal lengths by the vertical resolution and back.
        {"in fake 300x600 landscape", In, false, 300, 600, Landscape, 11, 8.5, 0.25, 450, 225, 5400, 1950},
        {"in fake 600x300 portrait", In, false, 600, 300, Portrait, 8.5, 11, 0.25, 450, 225, 3900, 2700},
        {"mm substitute 300 portrait", Mm, true, 300, 300, Portrait, 210, 297, 6, 229, 229, 1881, 2908},
        {"mm substitute 600 portrait", Mm, true, 600, 600, Portrait, 210, 297, 6, 458, 458, 3761, 5816},
        {"mm substitute 600 landscape", Mm, true, 600, 600, Landscape, 297, 210, 6, 458, 458, 5816, 3761},
    };
    for (const tRow& r : rows) {
        SCOPED_TRACE(r.name);
        tSubstituteDevice substitute(r.unit, r.dpiX);
        tFakeDevice fake(r.dpiX, r.dpiY);
        // The cast gives both branches of the conditional the common base type, so either device
        // can be bound to one reference.
        tPrinterDevice& device = r.substitute ? static_cast<tPrinterDevice&>(substitute) : fake;
        tFixedAdvanceMeasurer measurer;
        // Orientation is set on the device before the page printer is built, so its geometry is
        // read with the sheet already turned.
        device.SetOrientation(r.orientation);
        TPagePrinter p(device, measurer, r.unit);
        const double margin = r.unit == In ? 1.0 : 25.4;
        p.SetMarginLeft(margin);
        p.SetMarginRight(margin);
        p.SetMarginTop(margin);
        p.SetMarginBottom(margin);

        EXPECT_NEAR(p.PageWidth(), r.pageWidth, 1e-9);
        EXPECT_NEAR(p.PageHeight(), r.pageHeight, 1e-9);
        EXPECT_NEAR(p.UnprintableLeft(), r.unprintable, 1e-9);
        EXPECT_NEAR(p.UnprintableTop(), r.unprintable, 1e-9);
        EXPECT_NEAR(p.UnprintableRight(), r.unprintable, 1e-9);
        EXPECT_NEAR(p.UnprintableBottom(), r.unprintable, 1e-9);
        EXPECT_NEAR(p.PrintableWidth(), r.pageWidth - 2 * r.unprintable, 1e-9);
        EXPECT_NEAR(p.PrintableHeight(), r.pageHeight - 2 * r.unprintable, 1e-9);
        EXPECT_EQ(p.LeftMarginPixels(), r.leftPixels);
        EXPECT_EQ(p.RightMarginPixels(), r.leftPixels);
        EXPECT_EQ(p.TopMarginPixels(), r.topPixels);
        EXPECT_EQ(p.BottomMarginPixels(), r.topPixels);
        EXPECT_EQ(p.TextAreaWidth(), r.textWidth);
        EXPECT_EQ(p.TextAreaHeight(), r.textHeight);
        // Right after construction the pen sits at the top left of the text area, given in page
        // pixels.
        EXPECT_EQ(p.GetPosition(), QPoint(r.leftPixels, r.topPixels));
    }
}

TEST(PageGeometry, MarginsStartAtTheOffsetsAndAreClampedToThePage)
{
    tFakePrinter f;
    TPagePrinter& p = f.printer;
    // A new printer starts its margins at the device offset of 0.25 in, the smallest value a
    // margin may take.
    EXPECT_DOUBLE_EQ(p.MarginTop(), 0.25);
    EXPECT_DOUBLE_EQ(p.MarginLeft(), 0.25);
    p.SetMarginTop(0);
    EXPECT_DOUBLE_EQ(p.MarginTop(), 0.25);
    // A margin is clamped to the page size minus the unprintable edge on the far side: 11 − 0.25 =
    // 10.75 for the top, and 8.5 − 0.25 = 8.25 for the right.
    p.SetMarginTop(40);
    EXPECT_DOUBLE_EQ(p.MarginTop(), 10.75);
    p.SetMarginLeft(-3);
    EXPECT_DOUBLE_EQ(p.MarginLeft(), 0.25);
    p.SetMarginRight(100);
    EXPECT_DOUBLE_EQ(p.MarginRight(), 8.25);
    // NaN is treated like a margin below the offset and falls back to 0.25.
    p.SetMarginBottom(std::nan(""));
    EXPECT_DOUBLE_EQ(p.MarginBottom(), 0.25);
    // Opposite margins together wider than the page leave no text area.
    p.SetMarginLeft(5);
    // 5 + 5 in exceeds the 8.5 in sheet, and the text width stops at zero instead of going
    // negative.
    p.SetMarginRight(5);
    EXPECT_EQ(p.TextAreaWidth(), 0);
}

TEST(PageGeometry, SwitchingTheUnitConvertsLengthsAndFormats)
{
    tFakePrinter f;
    TPagePrinter& p = f.printer;
    p.SetMarginLeft(1.0);
    p.SetTableFormat("<1|>2");
    p.SetDefaultColWidth(0.5);
    p.SetPageBorderOffset(0.1);
    // Every stored length, including the widths inside the column format, is converted by 25.4. So
    // 0.5 in becomes 12.7 mm, and 0.1 in becomes 2.54 mm.
    p.SetMeasureUnit(Mm);
    EXPECT_NEAR(p.MarginLeft(), 25.4, 1e-9);
    EXPECT_EQ(p.TableFormat(), "<25.4|>50.8");
    EXPECT_NEAR(p.DefaultColWidth(), 12.7, 1e-9);
    EXPECT_NEAR(p.PageBorderOffset(), 2.54, 1e-9);
    EXPECT_EQ(p.LeftMarginPixels(), 225);  // the same place on the page
    p.SetMeasureUnit(In);
    // Converting back yields the original text, with no leftover digits from the round trip.
    EXPECT_EQ(p.TableFormat(), "<1|>2");
}

TEST(PageGeometry, PositionsUseTwoOrigins)
{
    tFakePrinter f;
    TPagePrinter& p = f.printer;
    p.SetMarginLeft(1.0);
    p.SetMarginTop(0.5);
    const QPoint page = p.GetPosition();
    // The page position is the margin less the offset: top 0.5 in gives 150 − 75 = 75.
    EXPECT_EQ(page, QPoint(225, 75));
    // Feeding the page position back into SetPosition adds the margin pixels again, giving 225 +
    // 225 and 75 + 75.
    p.SetPosition(page.x(), page.y());  // text-area coordinates: moves by the margin offsets
    EXPECT_EQ(p.GetPosition(), QPoint(450, 150));
}

TEST(PageGeometry, MarginsAreRefusedWhileComposing)
{
    tFakePrinter f;
    TPagePrinter& p = f.printer;
    p.SetMarginTop(1.0);
    p.BeginDoc();
    // Between BeginDoc and EndDoc, geometry changes and Clear throw EPagePrinter, and the refused
    // value is not applied.
    EXPECT_THROW(p.SetMarginTop(2.0), EPagePrinter);
    EXPECT_THROW(p.SetMarginLeft(2.0), EPagePrinter);
    EXPECT_THROW(p.SetOrientation(Landscape), EPagePrinter);
    EXPECT_THROW(p.Clear(), EPagePrinter);
    EXPECT_DOUBLE_EQ(p.MarginTop(), 1.0);
    p.EndDoc();
    p.SetMarginTop(2.0);
    EXPECT_DOUBLE_EQ(p.MarginTop(), 2.0);
}

// ---- column formats

TEST(ColumnFormat, NormalisedFormsAndDefaults)
{
    struct tRow {
        const char* given;
        double defaultWidth;
        const char* stored;
    };
    // A spec with no alignment mark gets '<'. A missing, unreadable or comma-written width is
    // replaced by the default width. Widths are written with at most 15 significant digits.
    const tRow rows[] = {
        {"^2|>|", 1, "^2|>1|<1"},  // centred 2, a lone right mark, an empty spec
        {"", 1, ""},
        {"1.5", 0, "<1.5"},
        {"<0.75|>-2", 0, "<0.75|>-2"},
        {">abc", 0.5, ">0.5"},
        {"^ 3 ", 0, "^3"},
        {"2,5", 0.25, "<0.25"},  // a comma is not a decimal point in a format
        {"<0.333333333333333333", 0, "<0.333333333333333"},
    };
    for (const tRow& r : rows)
        EXPECT_EQ(NormaliseFormat(r.given, '|', r.defaultWidth), QString::fromLatin1(r.stored)) << r.given;
}

TEST(ColumnFormat, WidthsRoundTripInTheCLocaleWhateverTheUserLocale)
{
    // The scope switches the default QLocale for this test, so the format code is exercised under
    // a decimal comma.
    const prognova::testing::tQLocaleScope german(QLocale(QLocale::German, QLocale::Germany));  // decimal comma
    const double widths[] = {0.1, 0.75, 1.0 / 3.0, 2.5, 25.4, 123.456, 1e-3, 209.973333333333};
    for (const double w : widths) {
        const QString text = ColumnSpecText(tColumnSpec{tColumnAlign::Right, w});
        EXPECT_FALSE(text.contains(',')) << text.toStdString();
        const tColumnSpec back = ParseColumnSpec(text, -1);
        EXPECT_EQ(back.align, tColumnAlign::Right);
        // The tolerance is relative to the width, so it allows only rounding in the last digits of
        // the 15-digit text.
        EXPECT_NEAR(back.width, w, std::abs(w) * 1e-14) << text.toStdString();
        // Normalising again changes nothing.
        EXPECT_EQ(NormaliseFormat(text, '|', 0), text);
    }
    tFakePrinter f;
    f.printer.SetTableFormat("<1.25|^0.5|>2");
    EXPECT_EQ(f.printer.TableFormat(), "<1.25|^0.5|>2");
}

TEST(ColumnFormat, CellsSplitWithEmptiesKept)
{
    // Adjacent and trailing separators each yield an empty cell, and an empty line is still one
    // empty cell. An empty format, however, yields no column specs at all.
    EXPECT_EQ(SplitCells("a||b|", '|'), QStringList({"a", "", "b", ""}));
    EXPECT_EQ(SplitCells("", '|'), QStringList({""}));
    EXPECT_TRUE(SplitColumnSpecs("", '|').isEmpty());
}

// ---- line advance and lines per page

TEST(LineSpacing, AdvanceAndLinesPerPage)
{
    struct tRow {
        TLineSpacing spacing;
        int advance;       // for the 42-pixel font of 10 points at 300 dpi
        int linesPerPage;  // text area of 2700 pixels (1 in margins on Letter)
    };
    // The advance adds a truncated fraction of the 42-pixel font: 42/4 = 10 gives 52. Lines per
    // page are the text height divided by the advance, rounded down. For example, 2700/42 = 64.3
    // gives 64, and 2700/52 = 51.9 gives 51.
    const tRow rows[] = {
        {TLineSpacing::lsHalfSpace, 21, 128},        {TLineSpacing::lsSingleSpace, 42, 64},
        {TLineSpacing::lsSingleAndAQuarter, 52, 51}, {TLineSpacing::lsSingleAndAHalf, 63, 42},
        {TLineSpacing::lsDoubleSpace, 84, 32},
    };
    for (const tRow& r : rows) {
        tFakePrinter f;
        TPagePrinter& p = f.printer;
        // Member-function pointers let the same 1 in margin be applied on all four sides in one
        // loop.
        for (auto set : {&TPagePrinter::SetMarginLeft, &TPagePrinter::SetMarginRight, &TPagePrinter::SetMarginTop,
                         &TPagePrinter::SetMarginBottom})
            (p.*set)(1.0);
        p.SetLineSpacing(r.spacing);
        EXPECT_EQ(p.LineHeight(), r.advance);
        QStringList lines;
        // Three full pages plus one more line forces a fourth page that holds only the last line,
        // numbered 3 × linesPerPage.
        for (int i = 0; i < 3 * r.linesPerPage + 1; ++i)
            lines << QString::number(i);
        p.SetLines(lines);
        p.BeginDoc();
        p.PrintLines(false);
        p.EndDoc();
        ASSERT_EQ(p.PageCount(), 4);
        EXPECT_EQ(p.Pages().Page(1).Texts().size(), r.linesPerPage);
        EXPECT_EQ(p.Pages().Page(4).Texts(), QStringList{QString::number(3 * r.linesPerPage)});
    }
    // An 83-pixel font (10 points at 600 dpi) with a quarter more: 103.
    EXPECT_EQ(LineAdvance(TLineSpacing::lsSingleAndAQuarter, 83), 103);
    // 10 pt is 10/72 in, which at 600 dpi is 83.33 pixels and gives 83. Out-of-range sizes are
    // clamped to between 1 and 100000 pixels.
    EXPECT_EQ(FontPixelSize(10, 600), 83);
    EXPECT_EQ(FontPixelSize(1e300, 600), 100000);  // sizes from files are bounded
    EXPECT_EQ(FontPixelSize(-4, 600), 1);
}

}  // namespace

namespace {

// The line advance of real fonts measured by QFontMetrics: the font's size in
// printer pixels by the spacing, never its cell height (ascent + descent),
// with the ascent inside a single-spaced row.
TEST(LineSpacing, LineHeightIsTheCharacterHeightOfRealFonts)
{
    struct tRow {
        const char* family;
        double points;
        int dpi;
        TLineSpacing spacing;
        int lineHeight;
    };
    // Each height is the point size times dpi/72, rounded half to even, then scaled by the
    // spacing. For example, 14 pt at 600 dpi is 116.67, giving 117; 9 pt at 300 dpi is 37.5, going
    // to 38, and half of that is 19.
    const tRow rows[] = {
        {"Arial", 10, 300, TLineSpacing::lsSingleSpace, 42},
        {"Arial", 12, 300, TLineSpacing::lsSingleSpace, 50},
        {"Arial", 14, 600, TLineSpacing::lsSingleSpace, 117},
        {"Courier New", 9, 300, TLineSpacing::lsSingleSpace, 38},  // 37.5 to the even 38
        {"Times New Roman", 7, 300, TLineSpacing::lsSingleSpace, 29},
        {"Arial", 10, 600, TLineSpacing::lsSingleAndAQuarter, 103},  // 83 + 20
        {"Arial", 12, 300, TLineSpacing::lsSingleAndAHalf, 75},
        {"Courier New", 10, 300, TLineSpacing::lsDoubleSpace, 84},
        {"Arial", 9, 300, TLineSpacing::lsHalfSpace, 19},
    };
    // This measurer takes its metrics from QFontMetrics, so the expected heights hold only where
    // these font families are installed.
    const tQtTextMeasurer measurer;
    for (const tRow& r : rows) {
        tFakeDevice device(r.dpi, r.dpi);
        TPagePrinter p(device, measurer, In);
        QFont font(QString::fromLatin1(r.family));
        font.setPointSizeF(r.points);
        p.SetFont(font);
        p.SetLineSpacing(r.spacing);
        const std::string name =
            std::string(r.family) + " " + std::to_string(r.points) + " pt at " + std::to_string(r.dpi) + " dpi";
        EXPECT_EQ(p.LineHeight(), r.lineHeight) << name;
        const tFontExtent extent = p.Canvas().Extent();
        // The font's cell height (ascent + descent) is larger than the font height used for the
        // advance, so lines advance by less than the full cell.
        EXPECT_GT(extent.ascent + extent.descent, p.Canvas().FontHeight()) << name;
        if (r.spacing == TLineSpacing::lsSingleSpace) {
            EXPECT_LE(extent.ascent, p.LineHeight()) << name;
        }
        // A written line moves down by it.
        p.SetMarginTop(1.0);
        p.SetMarginBottom(1.0);
        p.BeginDoc();
        p.WriteLine("one");
        // WriteLine moves the pen down by exactly one line height from the top of the text area.
        EXPECT_EQ(p.GetPosition().y() - p.TopMarginPixels(), r.lineHeight) << name;
        p.EndDoc();
    }
}

}  // namespace
