// The page layout of reports, measured exactly: a fixed-advance measurer on
// the 300-dpi substitute page. Sort marks, titles, the rules each kind and
// option draws, rows dropped at the bottom margin, the scores average line in
// full and the grids' summary with its fraction strokes.
#include "reportlayout.h"

#include "defines.h"
#include "reportoptionsdlg.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>

using namespace prognova;

namespace {

using K = TReportKind;

TEST(ReportLayout, HeadingsMarkTheSortKey)
{
    struct Case {
        TReportKind kind;
        SortKey sort;
        std::vector<int> marks;  // 1-based positions of '*'
    };
    const Case cases[] = {
        {K::Team, SortDef, {15}},        {K::Team, SortTotal, {3}},    {K::Team, SortWinPct, {44}},
        {K::Team, SortAvgAgainst, {38}}, {K::Div, SortTotal, {3, 44}}, {K::Div, SortPtsFor, {20, 44}},
        {K::Cat, SortDef, {}},
    };
    for (const Case& c : cases) {
        const QString heading = ReportHeadingLine(c.kind, c.sort, QString());
        std::vector<int> marks;
        for (int i = 0; i < heading.size(); ++i)
            if (heading[i] == '*')
                marks.push_back(i + 1);
        EXPECT_EQ(marks, c.marks) << ReportKindNumber(c.kind) << " " << c.sort;
        EXPECT_EQ(heading.size(), ReportText(c.kind == K::Cat ? 12 : 11).size());
    }
    // The blank in front of "Def" becomes the mark.
    EXPECT_TRUE(ReportHeadingLine(K::Team, SortDef, "").contains("|*Def|"));
    EXPECT_EQ(ReportHeadingLine(K::SpreadsGrid, SortTotal, "ABC"), "|Team 1|Score||Team 2|Score|Spread|W|S|ABC");
    EXPECT_EQ(ReportHeadingLine(K::SpreadsPlain, SortTotal, "ABC"), "");
}

TEST(ReportLayout, TitlesOfEachKind)
{
    EXPECT_EQ(ReportTitleEntry(K::Team), 1);
    EXPECT_EQ(ReportTitleEntry(K::ArchiveSpreadsPlain), 6);
    EXPECT_EQ(ReportTitleEntry(K::ArchiveSpreadsGrid), 5);
    EXPECT_EQ(ReportTitleEntry(K::ArchiveScores), 20);
    EXPECT_EQ(ReportText(20), "  GRX Prognova: Scores  ");
    tReportLayoutRec layout;
    layout.Title = "Office Pool";
    layout.DateTitle = false;
    EXPECT_EQ(ReportTitleText(layout, QDate(2026, 12, 17)), " Office Pool ");
    layout.DateTitle = true;
    EXPECT_EQ(ReportTitleText(layout, QDate(2026, 12, 17)), " " + ShortDateText(QDate(2026, 12, 17)) + " ");
    EXPECT_EQ(LayoutColorValue(LayoutColor(0x00332211)), 0x00332211);
    EXPECT_EQ(LayoutColor(0x000000FF), QColor(255, 0, 0));
}

TEST(LayoutFont, EachRecordsSizeRuleAndTheStyleBitsBothWays)
{
    const int faceDefault = QFont(QStringLiteral("Arial")).pointSize();
    struct Case {
        tFontSizeRule rule;
        std::int32_t stored;
        int points;
    };
    const Case cases[] = {
        {tFontSizeRule::Clamped, 12, 12},
        {tFontSizeRule::Clamped, 0, MinFontSize},
        {tFontSizeRule::Clamped, 900, MaxFontSize},
        {tFontSizeRule::DefaultOutside, 12, 12},
        {tFontSizeRule::DefaultOutside, 0, 10},
        {tFontSizeRule::DefaultOutside, 900, 10},
        {tFontSizeRule::PositiveAsStored, 12, 12},
        {tFontSizeRule::PositiveAsStored, 0, faceDefault},
        {tFontSizeRule::PositiveAsStored, -4, faceDefault},
        {tFontSizeRule::PositiveAsStored, 900, 900},
    };
    for (const Case& c : cases) {
        const QFont font = LayoutFont("Arial", c.stored, FontBold | FontStrikeOut, c.rule);
        EXPECT_EQ(font.pointSize(), c.points) << static_cast<int>(c.rule) << " " << c.stored;
        EXPECT_EQ(font.family(), "Arial");
        EXPECT_EQ(LayoutFontStyle(font), FontBold | FontStrikeOut);
    }
    for (std::uint8_t style = 0; style < 16; ++style)
        EXPECT_EQ(LayoutFontStyle(LayoutFont("Arial", 10, style, tFontSizeRule::Clamped)), style);
}

// A report composed on the substitute page with exact text widths.
struct LayoutFixture : ::testing::Test {
    tSubstituteDevice device{TMeasureUnit::muInches};
    tFixedAdvanceMeasurer measurer;
    TPagePrinter printer{device, measurer, TMeasureUnit::muInches};
    tReportOptions options;
    tReportLayoutRec layout;

    LayoutFixture()
    {
        layout.FontName = "Arial";
        layout.FontSize = 10;
        layout.TMargin = layout.BMargin = layout.LMargin = layout.RMargin = 0.75;
        layout.Inches = true;
        layout.DateTitle = false;
        layout.Title = "Office Pool";
        layout.Initials = "YOU";
        printer.SetWordWrap(false);
        printer.SetAutoPageBreak(false);
    }

    const tPage& Compose(TReportKind kind, const QStringList& lines, SortKey sort = SortTotal)
    {
        printer.SetLines(lines);
        ApplyReportLayout(printer, layout, options, QDate(2026, 12, 17));
        QString failure;
        EXPECT_TRUE(printer.Compose(
            [&](TPagePrinter& p) { WriteReportPage(p, options, kind, 0, static_cast<int>(lines.size()) - 1, sort); },
            &failure))
            << failure.toStdString();
        EXPECT_EQ(printer.PageCount(), 1);
        return printer.Pages().Page(1);
    }

    static std::vector<tPageOp> Ops(const tPage& page, tPageOp::tKind kind)
    {
        std::vector<tPageOp> ops;
        std::copy_if(page.ops.begin(), page.ops.end(), std::back_inserter(ops),
                     [kind](const tPageOp& op) { return op.kind == kind; });
        return ops;
    }
    // Rules and column lines: the one-pixel lines (the frame's sides are 4 wide).
    static int Horizontal(const tPage& page)
    {
        const auto lines = Ops(page, tPageOp::tKind::Line);
        return static_cast<int>(std::count_if(
            lines.begin(), lines.end(), [](const tPageOp& op) { return op.penWidth == 1 && op.a.y() == op.b.y(); }));
    }
    static int Vertical(const tPage& page)
    {
        const auto lines = Ops(page, tPageOp::tKind::Line);
        return static_cast<int>(std::count_if(
            lines.begin(), lines.end(), [](const tPageOp& op) { return op.penWidth == 1 && op.a.x() == op.b.x(); }));
    }
    static int Diagonal(const tPage& page)
    {
        const auto lines = Ops(page, tPageOp::tKind::Line);
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [](const tPageOp& op) {
            return op.a.x() != op.b.x() && op.a.y() != op.b.y();
        }));
    }
    // Frames: four sides 4 pixels wide make one.
    static int Frames(const tPage& page)
    {
        int sides = 0;
        for (const tPageOp& op : page.ops)
            sides += (op.kind == tPageOp::tKind::Line || op.kind == tPageOp::tKind::Frame) && op.penWidth == 4
                         ? (op.kind == tPageOp::tKind::Frame ? 4 : 1)
                         : 0;
        return sides / 4;
    }
};

// A team report of n teams, its averages row and its average line.
QStringList TeamReport(int teams, bool averageLine = true)
{
    QStringList lines{"2026-27: Week 3  "};
    for (int i = 1; i <= teams; ++i)
        lines << QString(" %1|Team %1|100.0 | 20 | 20 | 60 | 60 |20.0 |20.0 |0.500 | 1| 1| 0").arg(i, 2);
    lines << "|Averages|100.0 | 20 | 20 | 60 | 60 |20.0 |20.0 |0.500 ";
    lines << (averageLine ? "Average points per game this week: 21.3" : "");
    return lines;
}

TEST_F(LayoutFixture, TeamReportRulesFollowItsOptions)
{
    struct Case {
        bool highlight, vertLines, frame;
        int horizontal, vertical, frames;
    };
    // 12 teams + the averages row = 13 rows: highlights after rows 5 and 10.
    const Case cases[] = {
        {false, false, false, 2, 0, 0},  // title and heading rules only
        {true, false, true, 2 + 2 + 1, 0, 1},
        {false, true, false, 2 + 1, 9, 0},
        {true, true, true, 2 + 2 + 1, 9, 1},
    };
    for (const Case& c : cases) {
        layout.RowHighlight = c.highlight;
        layout.VertLines = c.vertLines;
        layout.Frame = c.frame;
        const tPage& page = Compose(K::Team, TeamReport(12));
        EXPECT_EQ(Horizontal(page), c.horizontal) << c.highlight << c.vertLines << c.frame;
        EXPECT_EQ(Vertical(page), c.vertical) << c.highlight << c.vertLines << c.frame;
        EXPECT_EQ(Frames(page), c.frames) << c.highlight << c.vertLines << c.frame;
        const QStringList texts = page.Texts();
        EXPECT_TRUE(texts.contains("Office Pool") || texts.join(" ").contains("Office Pool"));
        EXPECT_TRUE(texts.join(" ").contains("GRX Prognova: Team Rankings"));
        EXPECT_TRUE(texts.join(" ").contains("Average points per game this week: 21.3"));
    }
}

TEST_F(LayoutFixture, RowsBelowTheBottomMarginAreDroppedWithTheAverageLine)
{
    layout.TMargin = 6.0;  // a text area of 4.25 inches: 30 lines of 42 pixels
    layout.Frame = true;
    const tPage& page = Compose(K::Team, TeamReport(32));
    const QString texts = page.Texts().join("\n");
    EXPECT_TRUE(texts.contains("Team 1"));
    EXPECT_FALSE(texts.contains("Team 32"));
    EXPECT_FALSE(texts.contains("Average points per game"));
    // Nothing is written or drawn below the bottom margin.
    const int bottom = printer.TopMarginPixels() + printer.TextAreaHeight();
    for (const tPageOp& op : page.ops) {
        if (op.kind == tPageOp::tKind::Text)
            EXPECT_LE(op.a.y() + printer.LineHeight(), bottom + printer.LineHeight() / 2) << op.text.toStdString();
        else
            EXPECT_LE(std::max(op.a.y(), op.b.y()), bottom);
    }
}

// Composed as the report window does, the same page keeps every row: the
// font steps down until the teams and the average line fit.
TEST_F(LayoutFixture, ComposingAReportStepsTheFontDownUntilEveryRowFits)
{
    layout.TMargin = 6.0;
    layout.Frame = true;
    const QStringList lines = TeamReport(32);
    printer.SetLines(lines);
    ApplyReportLayout(printer, layout, options, QDate(2026, 12, 17));
    QString failure;
    ASSERT_TRUE(
        ComposeReportPage(printer, options, K::Team, 0, static_cast<int>(lines.size()) - 1, SortTotal, &failure))
        << failure.toStdString();
    ASSERT_EQ(printer.PageCount(), 1);
    const QString texts = printer.Pages().Page(1).Texts().join("\n");
    EXPECT_TRUE(texts.contains("Team 32"));
    EXPECT_TRUE(texts.contains("Average points per game"));
    const int fitted = printer.Font().pointSize();
    EXPECT_LT(fitted, 10);
    // The largest such size: a point more leaves rows off.
    QFont larger = printer.Font();
    larger.setPointSize(fitted + 1);
    printer.SetFont(larger);
    bool whole = true;
    ASSERT_TRUE(printer.Compose([&](TPagePrinter& p) {
        whole = WriteReportPage(p, options, K::Team, 0, static_cast<int>(lines.size()) - 1, SortTotal);
    }));
    EXPECT_FALSE(whole);
    EXPECT_EQ(layout.FontSize, 10);

    // No room for even the title row stays a failure.
    layout.TMargin = 10.1;
    ApplyReportLayout(printer, layout, options, QDate(2026, 12, 17));
    EXPECT_FALSE(ComposeReportPage(printer, options, K::Team, 0, 5, SortTotal, &failure));
    EXPECT_EQ(failure, "The margins and font leave no room for a row");
}

// A title too long for the title row is cut; the report's heading and
// caption stand whole, and nothing overlaps.
TEST_F(LayoutFixture, ALongTitleGivesWayToTheReportsHeading)
{
    layout.Title = QString(45, QLatin1Char('W')).toStdString();
    const QStringList spreads{"2026-27: Week 4  ", "|Boston|Chicago|3.0"};
    const struct {
        TReportKind kind;
        QStringList lines;
        const char* heading;
    } cases[] = {{K::Team, TeamReport(3), "GRX Prognova: Team Rankings"},
                 {K::SpreadsPlain, spreads, "GRX Prognova: Spreads"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(ReportKindNumber(c.kind));
        const tPage& page = Compose(c.kind, c.lines);
        const tPageOp* title = nullptr;
        const tPageOp* heading = nullptr;
        const tPageOp* caption = nullptr;
        for (const tPageOp& op : page.ops) {
            if (op.kind != tPageOp::tKind::Text)
                continue;
            if (op.text.contains("WWW"))
                title = &op;
            if (op.text.trimmed() == c.heading)
                heading = &op;
            if (op.text.trimmed() == c.lines.front().trimmed())
                caption = &op;
        }
        ASSERT_NE(heading, nullptr) << page.Texts().join("|").toStdString();
        ASSERT_NE(caption, nullptr) << page.Texts().join("|").toStdString();
        // The team report's frame is as wide as its columns: the title is
        // cut there; the spreads' frame is measured with the title in it.
        if (c.kind == K::Team) {
            ASSERT_NE(title, nullptr);
            EXPECT_LT(title->text.count('W'), 45);
        }
        if (title != nullptr) {
            EXPECT_LE(title->a.x() + title->width, heading->a.x());
        }
        EXPECT_LE(heading->a.x() + heading->width, caption->a.x());
    }
}

TEST_F(LayoutFixture, PlainSpreadsRuleOnlyWithAFrameAndTheScoresAverageInFull)
{
    const QStringList spreads{"2026-27: Week 4  ", "|Boston|Chicago|3.0", "|Denver|Miami|EVEN"};
    layout.Frame = false;
    const tPage& plain = Compose(K::SpreadsPlain, spreads);
    EXPECT_EQ(Horizontal(plain) + Vertical(plain) + Frames(plain), 0);
    EXPECT_TRUE(plain.Texts().join(" ").contains("Boston"));
    layout.Frame = true;
    const tPage& framed = Compose(K::SpreadsPlain, spreads);
    EXPECT_EQ(Horizontal(framed), 1);  // the rule under the title
    EXPECT_EQ(Frames(framed), 1);

    const QStringList scores{" 2026-27: Week 3  ", "|Boston|24||Chicago|17", "|Denver|10||Miami|13", "-",
                             "|Average points per game per team = 16.0"};
    const tPage& page = Compose(K::ArchiveScores, scores);
    EXPECT_TRUE(page.Texts().contains("Average points per game per team = 16.0"))
        << page.Texts().join("|").toStdString();
    EXPECT_FALSE(page.Texts().contains("-"));
}

TEST_F(LayoutFixture, GridSummaryAndItsFractionStrokes)
{
    const QStringList grid{"2026-27: Week 4  ", "  []|Boston|_____|  []|Chicago|_____|3.0 ",
                           "  []|Denver|_____|  []|Miami|_____|EVEN |----|----", " 1"};
    layout.Frame = true;
    const tPage& page = Compose(K::SpreadsGrid, grid);
    const QString texts = page.Texts().join("|");
    EXPECT_TRUE(texts.contains("Week correct / week predictions")) << texts.toStdString();
    EXPECT_TRUE(texts.contains("% Season correct")) << texts.toStdString();
    EXPECT_TRUE(texts.contains("YOU"));
    EXPECT_EQ(Diagonal(page), 6);  // under W, S and the initials, on the first and third summary lines

    // Only the first summary line fits: its strokes only. The bottom margin
    // is set two lines below the top of that line.
    int summaryTop = 0;
    for (const tPageOp& op : page.ops)
        if (op.kind == tPageOp::tKind::Text && op.text.contains("Week correct /"))
            summaryTop = op.a.y();
    ASSERT_GT(summaryTop, 0);
    const int bottom = summaryTop + 2 * printer.LineHeight();
    layout.BMargin = printer.UnprintableBottom() +
                     printer.PixelsToUnitsY(printer.UnitsToPixelsY(printer.PrintableHeight()) - bottom);
    const tPage& cut = Compose(K::SpreadsGrid, grid);
    const QString cutTexts = cut.Texts().join("|");
    EXPECT_TRUE(cutTexts.contains("Week correct / week predictions")) << cutTexts.toStdString();
    EXPECT_FALSE(cutTexts.contains("Season correct")) << cutTexts.toStdString();
    EXPECT_TRUE(cutTexts.contains("Miami"));
    EXPECT_EQ(Diagonal(cut), 3);
}

// The team report's width sample (its columns and the gap to the frame) is
// 85 characters: 1785 pixels at 10 points (21 a character), 1615 at 9 points
// (19). On a text area of 1650 pixels the font steps down to 9 points and
// every row keeps all its characters.
TEST_F(LayoutFixture, ColumnsWiderThanTheTextAreaStepTheFontDownUntilTheyFit)
{
    layout.LMargin = layout.RMargin = 1.5;
    const QStringList lines = TeamReport(3);
    const tPage& page = Compose(K::Team, lines);
    EXPECT_EQ(printer.Font().pointSize(), 9);
    EXPECT_EQ(printer.LineHeight(), 38);
    const int right = printer.LeftMarginPixels() + printer.TextAreaWidth();
    for (const tPageOp& op : page.ops) {
        if (op.kind == tPageOp::tKind::Text) {
            EXPECT_LE(op.a.x() + op.width, right) << op.text.toStdString();
        }
    }
    const QString texts = page.Texts().join(" ").simplified();
    EXPECT_TRUE(texts.contains("Team 3 100.0 20 20 60 60 20.0 20.0 0.500 1 1 0")) << texts.toStdString();
    // The layout keeps its own size; a report that fits is not touched.
    EXPECT_EQ(layout.FontSize, 10);
    layout.LMargin = layout.RMargin = 0.75;
    Compose(K::Team, lines);
    EXPECT_EQ(printer.Font().pointSize(), 10);
}

// Margins or a font that leave no room for the title row fail the
// composition with a message instead of a blank page.
TEST_F(LayoutFixture, NoRoomForARowFailsTheComposition)
{
    struct Case {
        double top, left;
        std::int32_t size;
    };
    const Case cases[] = {
        {11.0, 0.75, 10},  // the top margin at the paper's bottom: no height
        {0.75, 8.5, 10},   // the left margin at the paper's right: no width
        {10.1, 0.75, 10},  // a title row of 42 pixels half a line down in 45 pixels
    };
    for (const Case& c : cases) {
        layout.TMargin = c.top;
        layout.LMargin = c.left;
        layout.FontSize = c.size;
        printer.SetLines(TeamReport(3));
        ApplyReportLayout(printer, layout, options, QDate(2026, 12, 17));
        QString failure;
        EXPECT_FALSE(
            printer.Compose([&](TPagePrinter& p) { WriteReportPage(p, options, K::Team, 0, 5, SortTotal); }, &failure))
            << c.top << " " << c.left << " " << c.size;
        EXPECT_EQ(failure, "The margins and font leave no room for a row");
        EXPECT_EQ(printer.PageCount(), 0);
    }
    // A 512-point font is stepped down to the columns' width (85 characters
    // of 23 pixels at 11 points in 2100) and prints.
    layout.TMargin = layout.LMargin = 0.75;
    layout.FontSize = 512;
    const tPage& page = Compose(K::Team, TeamReport(3));
    EXPECT_EQ(printer.Font().pointSize(), 11);
    EXPECT_TRUE(page.Texts().join(" ").simplified().contains("Team 3 100.0"));
}

}  // namespace
