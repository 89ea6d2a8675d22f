// Composing on the fake device (300 dpi, 10-point font = 42 pixels, every
// character 21 wide, cell pad 6): titles and rules, aligned cells, rows
// dropped at the frame, page breaks, tokens, styles, wrapping, and what a
// failed composition leaves behind.
#include "fake_printer.h"
#include "framedrows.h"
#include "pageprinter.h"

#include <QFile>
#include <QFontMetrics>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

using namespace prognova;
using prognova::test::tFakeDevice;
using prognova::test::tFakePrinter;

namespace {

struct tPlaced {
    QString text;
    QPoint at;
    bool operator==(const tPlaced&) const = default;
};
std::ostream& operator<<(std::ostream& os, const tPlaced& p)
{
    return os << '"' << p.text.toStdString() << "\"@(" << p.at.x() << ',' << p.at.y() << ')';
}

std::vector<tPlaced> Placed(const tPage& page)
{
    std::vector<tPlaced> out;
    for (const tPageOp& op : page.ops)
        if (op.kind == tPageOp::tKind::Text)
            out.push_back({op.text, op.a});
    return out;
}

std::vector<tPageOp> OpsOf(const tPage& page, tPageOp::tKind kind)
{
    std::vector<tPageOp> out;
    for (const tPageOp& op : page.ops)
        if (op.kind == kind)
            out.push_back(op);
    return out;
}

// One-inch margins: text area from (225, 225), 1950 x 2700 pixels.
void InchMargins(TPagePrinter& p)
{
    p.SetMarginLeft(1.0);
    p.SetMarginRight(1.0);
    p.SetMarginTop(1.0);
    p.SetMarginBottom(1.0);
}

TEST(Composing, TitleRowAndRulePositions)
{
    tFakePrinter f;
    TPagePrinter& p = f.printer;
    InchMargins(p);
    p.SetAutoPageBreak(false);
    p.BeginDoc();
    const tReportFrame frame = TextAreaFrame(p);
    EXPECT_EQ(frame.left, 225);
    EXPECT_EQ(frame.right, 2175);
    EXPECT_EQ(frame.bottom, 2925);
    const int half = p.LineHeight() / 2;
    p.SetPosition(p.GetPosition().x() - p.LeftMarginPixels(), half);
    // " Title " 147 wide, "Caption " 168 wide: the middle takes the rest.
    p.SetTableFormat(TitleRowFormat(p, frame.right - frame.left, 147, 168));
    EXPECT_EQ(p.TableFormat(), "<0.49|^5.45|>0.56");
    EXPECT_TRUE(WriteFramedRow(p, frame, "{$B} Title |Report|Caption "));
    const int ruleY = DrawHighlightRule(p, frame);
    EXPECT_EQ(ruleY, 225 + 21 + 42 + 21);
    EXPECT_EQ(p.GetPosition().y(), 225 + 21 + 2 * 42);
    p.EndDoc();

    const tPage& page = p.Pages().Page(1);
    // Cells that fill their column are not padded; the middle one is centred.
    const std::vector<tPlaced> expected = {{" Title ", {225, 246}},
                                           {"Report", {225 + 147 + (1635 - 126) / 2, 246}},
                                           {"Caption ", {225 + 147 + 1635, 246}}};
    EXPECT_EQ(Placed(page), expected);
    const auto lines = OpsOf(page, tPageOp::tKind::Line);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].a, QPoint(225, ruleY));
    EXPECT_EQ(lines[0].b, QPoint(2175, ruleY));
    EXPECT_TRUE(page.fonts.at(static_cast<std::size_t>(page.ops.at(0).font)).bold());
    EXPECT_FALSE(p.Font().bold());
}

TEST(Composing, TitleMiddleColumnIsNeverNegative)
{
    tFakePrinter f;
    // Title and caption wider than the frame together: the middle is 0.
    EXPECT_EQ(TitleRowFormat(f.printer, 300, 210, 150), "0.7|^0|>0.5");
}

TEST(Composing, AlignedCellsAndThePad)
{
    tFakePrinter f;
    TPagePrinter& p = f.printer;
    InchMargins(p);
    p.BeginDoc();
    p.SetTableFormat(">1|<1|^1|>1");
    // Right: 2 characters end pad pixels left of the edge; 14 characters fill
    // the column within the pad and are not shifted.
    p.WriteTableLine("12|ab|ab|abcdefghijklmn");
    // More cells than columns: the extra ones are ignored; an empty cell leaves its column empty.
    p.WriteTableLine("x||z|w|extra");
    p.EndDoc();
    const std::vector<tPlaced> expected = {
        {"12", {225 + 300 - 42 - 6, 225}},   {"ab", {525 + 6, 225}},           {"ab", {825 + (300 - 42) / 2, 225}},
        {"abcdefghijklmn", {1125 + 6, 225}}, {"x", {225 + 300 - 21 - 6, 267}}, {"z", {825 + (300 - 21) / 2, 267}},
        {"w", {1125 + 300 - 21 - 6, 267}},
    };
    EXPECT_EQ(Placed(p.Pages().Page(1)), expected);
}

TEST(Composing, ALeftTextTooWideRunsOnOverEmptyCells)
{
    tFakePrinter f;
    TPagePrinter& p = f.printer;
    InchMargins(p);
    const QString alphabet = "abcdefghijklmnopqrstuvwxyz";
    p.SetWordWrap(false);
    p.BeginDoc();
    p.SetTableFormat("<1|<1|<1|>1");
    // 20 characters (420 pixels) run on over the empty third cell, padded.
    p.WriteTableLine("a|abcdefghijklmnopqrst||z");
    // The next cell has text: cut at the column's edge (14 characters).
    p.WriteTableLine(alphabet + "|z");
    // Right-aligned cells never run on.
    p.WriteTableLine("|||" + alphabet);
    // Seven inch-wide columns on 6.5 inches: a run ends at the right margin.
    p.SetTableFormat("<1|<1|<1|<1|<1|<1|<1");
    p.WriteTableLine("|" + alphabet + alphabet + alphabet + alphabet);
    p.EndDoc();
    const std::vector<tPlaced> expected = {
        {"a", {225 + 6, 225}},
        {"abcdefghijklmnopqrst", {525 + 6, 225}},
        {"z", {1125 + 300 - 21 - 6, 225}},
        {alphabet.left(14), {225, 267}},
        {"z", {525 + 6, 267}},
        {alphabet.left(14), {1125 + 6, 309}},
        {alphabet + alphabet + alphabet, {525 + 6, 351}},  // 78 characters in the 1650 pixels to the margin
    };
    EXPECT_EQ(Placed(p.Pages().Page(1)), expected);

    // With a grid every cell stays in its column.
    tFakePrinter g;
    InchMargins(g.printer);
    g.printer.SetWordWrap(false);
    g.printer.SetTableGrid(true);
    g.printer.BeginDoc();
    g.printer.SetTableFormat("<1|<1");
    g.printer.WriteTableLine(alphabet + "|");
    g.printer.EndDoc();
    EXPECT_EQ(g.printer.Pages().Page(1).Texts(), QStringList{alphabet.left(14)});
}

TEST(Composing, NoPadBelowThreeHundredDpi)
{
    tFakeDevice device(96, 96);
    tFixedAdvanceMeasurer measurer;
    TPagePrinter p(device, measurer, TMeasureUnit::muInches);
    p.BeginDoc();
    p.SetTableFormat(">1");
    p.WriteTableLine("ab");
    p.EndDoc();
    // 10 points at 96 dpi: 13 pixels, characters 6 wide; the cell ends at the column's edge.
    ASSERT_EQ(Placed(p.Pages().Page(1)).size(), 1u);
    EXPECT_EQ(Placed(p.Pages().Page(1))[0].at.x(), p.LeftMarginPixels() + 96 - 12);
}

TEST(Composing, RowsAreDroppedAtTheFrameAlsoAfterAHighlightRule)
{
    tFakePrinter f;
    TPagePrinter& p = f.printer;
    InchMargins(p);
    p.SetAutoPageBreak(false);
    p.BeginDoc();
    p.SetTableFormat("<2");
    tReportFrame frame = TextAreaFrame(p);
    frame.bottom = frame.top + 147;  // three lines and a half
    EXPECT_TRUE(WriteFramedRow(p, frame, "row 1"));
    EXPECT_TRUE(WriteFramedRow(p, frame, "row 2"));
    const int rule = DrawHighlightRule(p, frame);  // rule, then an empty row: it still fits
    EXPECT_EQ(rule, frame.top + 84 + 21);
    EXPECT_FALSE(WriteFramedRow(p, frame, "row 3"));  // would end below the frame
    EXPECT_FALSE(WriteFramedRow(p, frame, "row 4"));
    p.EndDoc();
    const tPage& page = p.Pages().Page(1);
    EXPECT_EQ(page.Texts(), QStringList({"row 1", "row 2"}));
    for (const tPlaced& t : Placed(page))
        EXPECT_LE(t.at.y() + p.LineHeight(), frame.bottom);

    // A rule drawn at the bottom stays on the frame and its empty row is dropped.
    p.BeginDoc();
    p.SetPosition(0, 126);
    EXPECT_EQ(DrawHighlightRule(p, frame), frame.bottom);
    EXPECT_EQ(p.GetPosition().y(), frame.top + 126);
    p.EndDoc();
}

TEST(Composing, PageBreakRule)
{
    struct tCase {
        const char* name;
        int rows;
        bool table;
        bool singleCalls;  // WriteTableLine per row instead of PrintLines
        int pages;
    };
    const tCase cases[] = {
        {"table rows that exactly fill a page", 64, true, false, 1},
        {"one more row", 65, true, false, 2},
        {"two full pages", 128, true, false, 2},
        {"single table rows that exactly fill a page", 64, true, true, 1},
        {"plain lines that exactly fill a page", 64, false, false, 1},
        {"plain lines, one more", 65, false, false, 2},
    };
    for (const tCase& c : cases) {
        SCOPED_TRACE(c.name);
        tFakePrinter f;
        TPagePrinter& p = f.printer;
        InchMargins(p);
        int newPages = 0;
        p.OnNewPage = [&](TPagePrinter&) { ++newPages; };
        QStringList lines;
        for (int i = 1; i <= c.rows; ++i)
            lines << QString("line %1").arg(i);
        p.SetLines(lines);
        p.BeginDoc();
        p.SetTableFormat("<3");
        if (c.singleCalls)
            for (const QString& l : lines)
                p.WriteTableLine(l);
        else
            p.PrintLines(c.table);
        p.EndDoc();
        EXPECT_EQ(p.PageCount(), c.pages);
        EXPECT_EQ(newPages, c.pages);
        EXPECT_EQ(p.Pages().Page(1).Texts().size(), std::min(c.rows, 64));
        // Each page starts at the top of the text area.
        for (int n = 1; n <= p.PageCount(); ++n)
            EXPECT_EQ(Placed(p.Pages().Page(n)).front().at.y(), 225);
    }
}

TEST(Composing, WithoutAutoPageBreakRowsRunOnBelowTheMargin)
{
    tFakePrinter f;
    TPagePrinter& p = f.printer;
    InchMargins(p);
    p.SetAutoPageBreak(false);
    p.BeginDoc();
    p.SetTableFormat("<3");
    for (int i = 0; i < 70; ++i)
        p.WriteTableLine("row");
    EXPECT_EQ(p.LineNumber(), 63);  // stops counting at the last line that fits
    p.EndDoc();
    EXPECT_EQ(p.PageCount(), 1);
    EXPECT_EQ(p.Pages().Page(1).Texts().size(), 70);
}

TEST(Composing, TableOfThreeLinesMovesDownTwo)
{
    tFakePrinter f;
    TPagePrinter& p = f.printer;
    p.SetLines({"a", "b", "c"});
    p.BeginDoc();
    const int top = p.GetPosition().y();
    p.SetTableFormat("<1");
    p.PrintLines(true);
    EXPECT_EQ(p.GetPosition().y(), top + 2 * p.LineHeight());
    p.EndDoc();
}

TEST(Composing, TokensInCellsNotInPlainLines)
{
    tFakePrinter f;
    TPagePrinter& p = f.printer;
    p.SetTitle("Week 3");
    p.BeginDoc();
    p.SetTableFormat("<2|<2|<2");
    p.NewPage();
    p.WriteTableLine("p{$PAGE}|{$TITLE}|{$*}");
    p.WriteTableLine("x{$*}|l{$LINE}|");
    p.WriteLine("plain {$PAGE}");
    p.EndDoc();
    EXPECT_EQ(p.Pages().Page(2).Texts(), QStringList({"p2", "Week 3", "|", "l1", "plain {$PAGE}"}));
}

TEST(Composing, StylePrefixAppliesToOneLine)
{
    tFakePrinter f;
    TPagePrinter& p = f.printer;
    p.BeginDoc();
    p.WriteLine("{$B}bold");
    p.WriteLine("{$X}kept");
    p.WriteLine("plain");
    p.EndDoc();
    const tPage& page = p.Pages().Page(1);
    EXPECT_EQ(page.Texts(), QStringList({"bold", "{$X}kept", "plain"}));
    EXPECT_TRUE(page.fonts.at(static_cast<std::size_t>(page.ops.at(0).font)).bold());
    EXPECT_FALSE(page.fonts.at(static_cast<std::size_t>(page.ops.at(2).font)).bold());
    EXPECT_FALSE(p.Font().bold());
}

TEST(Composing, WrappingAndCutting)
{
    tFakePrinter f;
    TPagePrinter& p = f.printer;
    // A text area 8 characters (168 pixels) wide from x = 1116; the top
    // margin is the printable edge (y = 0).
    p.SetMarginLeft(0.25 + 3.72);
    p.SetMarginRight(0.25 + 3.72);
    ASSERT_EQ(p.TextAreaWidth(), 168);
    p.BeginDoc();
    p.WriteLine("hello world");
    p.SetWordWrap(false);
    p.WriteLine("abcdefghijkl");
    p.SetWordWrap(true);
    p.SetTableFormat("<0.3");  // 90 pixels: 4 characters
    p.WriteTableLine("ab cd ef");
    p.EndDoc();
    const std::vector<tPlaced> placed = Placed(p.Pages().Page(1));
    const std::vector<tPlaced> expected = {
        {"hello ", {1116, 0}}, {"world", {1116, 42}}, {"abcdefgh", {1116, 84}},
        {"ab ", {1122, 126}},  {"cd ", {1122, 168}},  {"ef", {1122, 210}},
    };
    EXPECT_EQ(placed, expected);
}

TEST(Composing, BackgroundIsNotFilledUnlessAColourIsSet)
{
    tFakePrinter f;
    TPagePrinter& p = f.printer;
    InchMargins(p);
    p.BeginDoc();
    p.EndDoc();
    EXPECT_TRUE(OpsOf(p.Pages().Page(1), tPageOp::tKind::Fill).empty());
    p.SetPageBackgroundColor(Qt::white);
    p.BeginDoc();
    p.EndDoc();
    EXPECT_TRUE(OpsOf(p.Pages().Page(1), tPageOp::tKind::Fill).empty());
    p.SetPageBackgroundColor(QColor(255, 255, 200));
    p.BeginDoc();
    p.EndDoc();
    const auto fills = OpsOf(p.Pages().Page(1), tPageOp::tKind::Fill);
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0].a, QPoint(225, 225));
    EXPECT_EQ(fills[0].b, QPoint(2175, 2925));
}

TEST(Composing, FooterOnEveryPageHeaderNever)
{
    tFakePrinter f;
    TPagePrinter& p = f.printer;
    InchMargins(p);
    p.SetHeader("head");
    p.SetHeaderFormat("<2");
    p.SetFooter("foot {$PAGE}");
    p.SetFooterFormat("^6.5");
    p.BeginDoc();
    p.NewPage();
    p.EndDoc();
    ASSERT_EQ(p.PageCount(), 2);
    // Centred in the gap below the text area.
    const std::vector<tPlaced> expected = {{"foot 2", {225 + (1950 - 126) / 2, 225 + 2700 + (300 - 42) / 2}}};
    EXPECT_EQ(Placed(p.Pages().Page(2)), expected);
    EXPECT_EQ(p.GetPosition().y(), p.TopMarginPixels());
}

TEST(Composing, AFailedCompositionLeavesNothingToPrintAndTheprinterUsable)
{
    tFakePrinter f;
    TPagePrinter& p = f.printer;
    QString failure;
    const bool ok = p.Compose(
        [](TPagePrinter& pp) {
            pp.SetTableFormat("<2");
            pp.WriteTableLine("half a report");
            throw std::runtime_error("measuring failed");
        },
        &failure);
    EXPECT_FALSE(ok);
    EXPECT_EQ(failure, "measuring failed");
    EXPECT_FALSE(p.Printing());
    EXPECT_EQ(p.PageCount(), 0);
    EXPECT_EQ(p.PageNumber(), 0);
    // Nothing partial is printed: no job at all.
    EXPECT_TRUE(p.Print(f.device));
    EXPECT_EQ(f.device.jobs, 0);
    // Settings can change again and the next composition works.
    p.SetMarginTop(1.0);
    p.Clear();
    EXPECT_TRUE(p.Compose([](TPagePrinter& pp) { pp.WriteLine("fine"); }));
    EXPECT_EQ(p.PageCount(), 1);
    EXPECT_EQ(p.PageNumber(), 1);
}

TEST(Composing, CanvasMeasuresInPrinterPixels)
{
    tFakePrinter f(600, 600);
    tPageCanvas& canvas = f.printer.Canvas();
    EXPECT_EQ(canvas.TextHeight(), 83);
    EXPECT_EQ(canvas.TextWidth("  99"), 4 * 41);
    QFont bold = canvas.Font();
    bold.setPointSize(20);
    canvas.SetFont(bold);
    EXPECT_EQ(canvas.TextHeight(), 167);
}

TEST(Composing, FriendlyTextsMakeRowAndFormat)
{
    struct tRow {
        const char* friendly;
        const char* row;
        const char* format;
    };
    // The width between the margins is 8 inches, shared by the columns.
    const tRow rows[] = {
        {"&lLeft&cPage &p&rEnd", "Left|Page {$PAGE}|End", "<2.67|^2.67|>2.67"},
        {"&cTitle &i", "Title {$TITLE}", "^8"},
        {"A && B &x", "A & B  ", "<8"},
        {"Left&r", "Left|", "<4|>4"},
        {"&F", " ", "<8"},
        {"tail &", "tail &", "<8"},
    };
    for (const tRow& r : rows) {
        tFakePrinter f;
        f.printer.SetFriendlyFooter(r.friendly);
        EXPECT_EQ(f.printer.Footer(), r.row) << r.friendly;
        EXPECT_EQ(f.printer.FooterFormat(), r.format) << r.friendly;
    }
    tFakePrinter f;
    f.printer.SetFileName("/tmp/report.txt");
    f.printer.SetFriendlyHeader("&f");
    EXPECT_EQ(f.printer.Header(), "report.txt");
    EXPECT_EQ(f.printer.HeaderFormat(), "<8");
}

TEST(Composing, HeaderRowOnTheSelectedPagesOnly)
{
    for (const bool every : {false, true}) {
        tFakePrinter f;
        TPagePrinter& p = f.printer;
        InchMargins(p);
        p.SetHeader("head");
        p.SetHeaderFormat("<2");
        p.SetHeaderOnFirstPage(true);
        p.SetHeaderOnEveryPage(every);
        p.BeginDoc();
        p.NewPage();
        p.EndDoc();
        // Centred in the gap above the text area: (300 - 42) / 2 - 300 below the text area's top.
        const std::vector<tPlaced> head = {{"head", {231, 225 + (300 - 42) / 2 - 300}}};
        EXPECT_EQ(Placed(p.Pages().Page(1)), head);
        EXPECT_EQ(Placed(p.Pages().Page(2)).size(), every ? 1u : 0u);
    }
}

TEST(Composing, IntoATextFile)
{
    QTemporaryDir dir;
    tFakePrinter f;
    TPagePrinter& p = f.printer;
    InchMargins(p);
    p.SetPrintToFile(true);
    p.SetFileName("  " + dir.filePath("out.txt") + " \t");
    EXPECT_EQ(p.FileName(), dir.filePath("out.txt"));
    QString failure;
    ASSERT_TRUE(p.Compose(
        [](TPagePrinter& pp) {
            EXPECT_THROW(pp.SetPrintToFile(false), EPagePrinter);
            EXPECT_THROW(pp.SetFileName("other.txt"), EPagePrinter);
            pp.WriteLine("abc");
            pp.SetAlignment(TAlignment::taRightJustify);
            pp.WriteLine("xy");  // offset 1950 - 42 pixels: 90 blanks of 21
            pp.SetTableFormat(">1|<1");
            pp.WriteTableLine("12|ab");
            pp.NewPage();
            pp.Write("end");
        },
        &failure))
        << failure.toStdString();
    QFile file(dir.filePath("out.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString expected =
        "abc\r\n" + QString(90, ' ') + "xy\r\n" + QString(12, ' ') + "12" + "ab" + QString(12, ' ') + "\r\n\f\r\nend";
    EXPECT_EQ(QString::fromUtf8(file.readAll()), expected);
    EXPECT_EQ(p.PageCount(), 0);
    EXPECT_FALSE(p.Printing());

    // A file that cannot be written fails the composition, and nothing is left open.
    p.SetFileName(dir.filePath("missing/out.txt"));
    EXPECT_FALSE(p.Compose([](TPagePrinter& pp) { pp.WriteLine("x"); }, &failure));
    EXPECT_FALSE(failure.isEmpty());
    EXPECT_FALSE(p.Printing());
    EXPECT_FALSE(QFile::exists(dir.filePath("missing/out.txt")));
    // A composition that fails writes nothing.
    p.SetFileName(dir.filePath("failed.txt"));
    EXPECT_FALSE(p.Compose([](TPagePrinter& pp) {
        pp.WriteLine("half");
        throw std::runtime_error("broken");
    }));
    EXPECT_FALSE(QFile::exists(dir.filePath("failed.txt")));
}

// With QFontMetrics each text is measured once while composing: the width
// recorded with every text, and the place of right-aligned cells, must be
// those of a fresh measurement in the text's own font, whatever fonts the
// rows, the footer and the wrapped pieces alternate between.
TEST(Composing, RecordedWidthsAreThoseOfEachTextsFont)
{
    tSubstituteDevice substitute(TMeasureUnit::muInches);
    const tQtTextMeasurer measurer;
    TPagePrinter p(substitute, measurer, TMeasureUnit::muInches);
    InchMargins(p);
    p.SetFooter("Page {$PAGE}|of many");
    p.SetFooterFormat("<3|>3.5");
    p.SetFooterFont(QFont("Courier New", 12));
    QStringList rows;
    for (int i = 0; i < 150; ++i)
        rows << QString("%1%2|alpha beta gamma delta epsilon\nzeta|%3")
                    .arg(i % 3 == 0 ? "{$B}" : "")
                    .arg(i)
                    .arg(1.5 * i, 0, 'f', 1);
    p.SetLines(rows);
    ASSERT_TRUE(p.Compose([](TPagePrinter& pp) {
        pp.SetTableFormat("<0.5|<1.2|>1");
        pp.PrintLines(true);
    }));
    ASSERT_GT(p.PageCount(), 2);
    const int numbersRight = 225 + 150 + 360 + 300 - 6;
    int rightAligned = 0;
    for (int n = 1; n <= p.PageCount(); ++n) {
        const tPage& page = p.Pages().Page(static_cast<std::size_t>(n));
        for (const tPageOp& op : page.ops) {
            if (op.kind != tPageOp::tKind::Text)
                continue;
            const QFontMetrics fresh(page.fonts.at(static_cast<std::size_t>(op.font)));
            ASSERT_EQ(op.width, fresh.horizontalAdvance(op.text)) << op.text.toStdString() << " on page " << n;
            if (op.a.x() > 225 + 150 + 360 && op.a.y() < 225 + p.TextAreaHeight()) {
                EXPECT_EQ(op.a.x() + op.width, numbersRight) << op.text.toStdString();
                ++rightAligned;
            }
        }
    }
    EXPECT_EQ(rightAligned, 150);
}

}  // namespace
