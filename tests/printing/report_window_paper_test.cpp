// Every report kind and schedule layout at the first-start settings on A4 and
// Letter, every line whole and inside the frame, and margins that leave no
// room for a row.
#include "qlocalescope.h"
#include "report_window_fixture.h"

using namespace prognova;
using namespace prognova::testing;
using namespace prognova::testing::reportwindow;

// ---------------------------------------------------------------- first-start settings on A4 and Letter

namespace paper {

// A locale picks the paper and the unit: A4 in millimetres, Letter in inches.
struct tPaper {
    const char* name;
    QLocale locale;
    const char* pdfSize;  // pdfinfo's name of the page size
};
const tPaper Papers[] = {{"A4", QLocale::c(), "(A4)"},
                         {"Letter", QLocale(QLocale::English, QLocale::UnitedStates), "(letter)"}};

QString PdfPageSize(const QString& path)
{
    const QString info = RunTool(QStringLiteral("pdfinfo"), {path});
    return QRegularExpression(QStringLiteral("Page size:\\s+(.*)")).match(info).captured(1);
}

// Every text of every composed page lies inside the frame, from its left to
// its measured right and from its top to its baseline: the report's frame
// (its sides, drawn 4 pixels wide) when it has one, else the text area.
::testing::AssertionResult TextInsideTheFrame(TPagePrinter& pg)
{
    for (std::size_t n = 1; n <= pg.Pages().Count(); ++n) {
        const tPage& page = pg.Pages().Page(n);
        QRect frame(QPoint(pg.LeftMarginPixels(), pg.TopMarginPixels()),
                    QSize(pg.TextAreaWidth(), pg.TextAreaHeight()));
        QRect sides;
        for (const tPageOp& op : page.ops)
            if (op.kind == tPageOp::tKind::Line && op.penWidth == 4)
                sides = sides.united(QRect(op.a, op.b).normalized());
        if (!sides.isNull())
            frame = sides;
        for (const tPageOp& op : page.ops) {
            if (op.kind != tPageOp::tKind::Text)
                continue;
            const QRect box(op.a, QPoint(op.a.x() + op.width, op.a.y() + op.ascent));
            if (!frame.adjusted(0, 0, 1, 1).contains(box))
                return ::testing::AssertionFailure()
                       << "page " << n << ": \"" << op.text.toStdString() << "\" at (" << box.left() << "," << box.top()
                       << ")-(" << box.right() << "," << box.bottom() << ") outside (" << frame.left() << ","
                       << frame.top() << ")-(" << frame.right() << "," << frame.bottom() << ")";
        }
    }
    return ::testing::AssertionSuccess();
}

// With PROGNOVA_SCREENSHOT_DIR set, the printed PDF is copied there as
// name.pdf and, when asked, the window's preview of the first page at "Whole
// Page" saved as name.png, for looking at.
void KeepForLooking(TPrintReportsDlg& window, const QString& pdf, const std::string& name, bool preview)
{
    const QString dir = QString::fromLocal8Bit(qgetenv("PROGNOVA_SCREENSHOT_DIR"));
    if (dir.isEmpty())
        return;
    QDir().mkpath(dir);
    const QString path = dir + "/" + QString::fromStdString(name);
    QFile::remove(path + ".pdf");
    QFile::copy(pdf, path + ".pdf");
    if (!preview)
        return;
    window.resize(760, 1000);
    window.show();
    window.PgPrinter().SetPageNumber(1);
    window.PreviewWidget().ZoomToFit();
    QTest::qWait(50);
    window.grab().save(path + ".png");
    window.hide();
}

}  // namespace paper

TEST_F(ReportWindow, EveryReportKeepsEveryRowAndCharacterAtTheFirstStartSettingsOnA4AndLetter)
{
    std::cout << "| paper | kind | layout font | printed font |\n|---|---|---|---|\n";
    for (const paper::tPaper& sheet : paper::Papers) {
        tQLocaleScope locale(sheet.locale);
        FirstStartPrefs();
        for (const TReportKind kind : AllKinds) {
            const std::string number = std::to_string(ReportKindNumber(kind));
            SCOPED_TRACE(std::string(sheet.name) + " kind " + number);
            tReportIndex index;
            const tReportLines lines = Seasons().Lines(kind, index);
            const std::string name = std::string(sheet.name) + "-kind" + number;
            const QString pdf = QString::fromStdString(folder.PathOf(name + ".pdf"));
            TPrintReportsDlg window(*context);
            ExpectPrintDialog();
            ExpectPdf(pdf);
            window.PrintReports(lines, index, ReportsTitle, false);
            ASSERT_EQ(PdfPages(pdf), 1);
            EXPECT_TRUE(paper::PdfPageSize(pdf).contains(sheet.pdfSize)) << paper::PdfPageSize(pdf).toStdString();
            const tReportLayoutRec& layout = ReportLayoutOf(state.Prefs.ReportSettings, kind);
            EXPECT_TRUE(HoldsLinesInOrder(PdfText(pdf),
                                          ExpectedPageLines(lines, kind, Seasons().For(kind).SortCategory, layout)));
            EXPECT_TRUE(paper::TextInsideTheFrame(window.PgPrinter()));
            std::cout << "| " << sheet.name << " | " << number << " | " << layout.FontSize << " | "
                      << window.PgPrinter().Font().pointSize() << " |\n";
            paper::KeepForLooking(window, pdf, name, kind == K::Div || kind == K::SpreadsGrid);
        }
    }
    EXPECT_TRUE(rec.errors.empty());
}

TEST_F(ReportWindow, EveryScheduleLayoutKeepsEveryGameAndNamesEveryPageAtTheFirstStartSettingsOnA4AndLetter)
{
    std::cout << "| paper | schedule | layout font | printed font | pages |\n|---|---|---|---|---|\n";
    for (const paper::tPaper& sheet : paper::Papers) {
        tQLocaleScope locale(sheet.locale);
        FirstStartPrefs();
        for (const tSchedulePrintMode& mode : {ScheduleOneColumn, ScheduleTwoColumns, ScheduleThreeColumns}) {
            SCOPED_TRACE(std::string(sheet.name) + " mode " + std::to_string(ScheduleLayoutElement(mode)));
            const tReportLines lines = schedule::Lines(mode);
            const std::string name = std::string(sheet.name) + "-schedule" + std::to_string(ScheduleBlocks(mode));
            const QString pdf = QString::fromStdString(folder.PathOf(name + ".pdf"));
            TPrintReportsDlg window(*context);
            ExpectPrintDialog();
            ExpectPdf(pdf);
            window.PrintSchedule(lines, mode, "GRX Schedule", false);
            TPagePrinter& pg = window.PgPrinter();
            ASSERT_EQ(PdfPages(pdf), static_cast<int>(pg.PageCount()));
            EXPECT_TRUE(paper::PdfPageSize(pdf).contains(sheet.pdfSize));
            // Every line whole and in order, the round titles too.
            QStringList expected;
            for (const std::string& line : lines)
                expected << QString::fromStdString(line);
            const QString text = PdfText(pdf);
            EXPECT_TRUE(HoldsLinesInOrder(text, expected));
            for (const char* round : {"Wild Card Playoffs", "Division Playoffs", "Conference Championships"})
                EXPECT_TRUE(text.contains(round)) << round;
            EXPECT_TRUE(paper::TextInsideTheFrame(pg));
            // Every page begins with a bold heading row (a week continued from
            // the page before is named again) and ends with a game.
            const auto bold = [](const tPage& page, const tPageOp& op) {
                return page.fonts.at(static_cast<std::size_t>(op.font)).bold();
            };
            for (std::size_t n = 1; n <= pg.Pages().Count(); ++n) {
                const tPage& page = pg.Pages().Page(n);
                std::vector<const tPageOp*> texts;
                for (const tPageOp& op : page.ops)
                    if (op.kind == tPageOp::tKind::Text)
                        texts.push_back(&op);
                ASSERT_FALSE(texts.empty());
                EXPECT_TRUE(bold(page, *texts.front()))
                    << "page " << n << " begins with " << texts.front()->text.toStdString();
                EXPECT_FALSE(bold(page, *texts.back()))
                    << "page " << n << " ends with " << texts.back()->text.toStdString();
            }
            std::cout << "| " << sheet.name << " | " << name << " | "
                      << state.SchedPrintLayouts[ScheduleLayoutElement(mode)].FontSize << " | " << pg.Font().pointSize()
                      << " | " << pg.PageCount() << " |\n";
            paper::KeepForLooking(window, pdf, name, mode == ScheduleThreeColumns);
        }
    }
    EXPECT_TRUE(rec.errors.empty());
}

// Margins that leave no room for a row: a numbered error with the reason,
// not a blank preview page.
TEST_F(ReportWindow, MarginsThatLeaveNoRoomForARowAreANumberedError)
{
    tReportIndex index;
    const tReportLines lines = Seasons().Lines(K::Team, index);
    tReportLayoutRec& layout = state.Prefs.ReportSettings.Layouts[1];
    layout.TMargin = layout.Inches ? 40.0 : 1000.0;
    ExpectPreview([&](TPrintReportsDlg& w) {
        EXPECT_EQ(w.PgPrinter().PageCount(), 0);
        EXPECT_FALSE(w.PrintBtn->isEnabled());
    });
    PrintReports(*context, lines, index, ReportsTitle, true);
    ASSERT_EQ(rec.ErrorNumbers(), std::vector<int>{ErrPrintReports});
    EXPECT_NE(rec.errors[0].message.find("no room for a row"), std::string::npos) << rec.errors[0].message;

    for (const bool preview : {true, false}) {
        rec.Clear();
        tPrintLayoutRec& sched = state.SchedPrintLayouts[0];
        sched.LMargin = sched.Inches ? 40.0 : 1000.0;
        if (preview)
            ExpectPreview([](TPrintReportsDlg& w) { EXPECT_FALSE(w.PrintBtn->isEnabled()); });
        PrintSchedule(*context, schedule::Lines(ScheduleOneColumn), ScheduleOneColumn, "GRX Schedule", preview);
        ASSERT_EQ(rec.ErrorNumbers(), std::vector<int>{preview ? ErrPreviewSchedule : ErrPrintSchedule});
        EXPECT_NE(rec.errors[0].message.find("no room for a row"), std::string::npos);
    }
}

// ---------------------------------------------------------------- the longest title

namespace title {

// As many characters as the options dialog takes.
const QString Longest = QStringLiteral("ABCDEFGHIJKLMNO");

// A text operation's visible extent in page pixels: its blanks left out.
struct tInk {
    QString text;
    int left = 0, right = 0;
};
tInk InkOf(const tPage& page, const tPageOp& op)
{
    const QFontMetrics metrics(page.fonts.at(static_cast<std::size_t>(op.font)));
    const qsizetype lead = op.text.size() - QString(op.text).remove(QRegularExpression("^ +")).size();
    const qsizetype trail = op.text.size() - QString(op.text).remove(QRegularExpression(" +$")).size();
    return {op.text.trimmed(), op.a.x() + metrics.horizontalAdvance(op.text.left(lead)),
            op.a.x() + op.width - metrics.horizontalAdvance(op.text.right(trail))};
}

// The title row (the texts of the page's first row): the title whole, then
// the report's heading, then the caption, with at least a blank of the
// row's font between each two.
::testing::AssertionResult TitleRowStandsApart(const tPage& page, const QString& heading, const QString& caption)
{
    std::vector<const tPageOp*> row;
    for (const tPageOp& op : page.ops)
        if (op.kind == tPageOp::tKind::Text && (row.empty() || op.a.y() == row.front()->a.y()))
            row.push_back(&op);
    if (row.size() != 3)
        return ::testing::AssertionFailure() << row.size() << " texts in the title row";
    const tInk inks[] = {InkOf(page, *row[0]), InkOf(page, *row[1]), InkOf(page, *row[2])};
    if (inks[0].text != Longest || inks[1].text != heading.trimmed() || inks[2].text != caption.trimmed())
        return ::testing::AssertionFailure()
               << "the row reads \"" << inks[0].text.toStdString() << "\" \"" << inks[1].text.toStdString() << "\" \""
               << inks[2].text.toStdString() << "\"";
    const int blank = QFontMetrics(page.fonts.at(static_cast<std::size_t>(row[1]->font))).horizontalAdvance(' ');
    for (int i = 0; i < 2; ++i)
        if (inks[i + 1].left - inks[i].right < blank)
            return ::testing::AssertionFailure() << "\"" << inks[i].text.toStdString() << "\" ends at " << inks[i].right
                                                 << ", \"" << inks[i + 1].text.toStdString() << "\" starts at "
                                                 << inks[i + 1].left << " (a blank is " << blank << ")";
    return ::testing::AssertionSuccess();
}

}  // namespace title

// Composed with the program's text metrics on the substitute page of each
// paper, both orientations, small to large fonts, every report kind.
TEST_F(ReportWindow, TheLongestTitlePrintsWholeApartFromTheHeadingAndCaption)
{
    for (const paper::tPaper& sheet : paper::Papers) {
        tQLocaleScope locale(sheet.locale);
        FirstStartPrefs();
        tSubstituteDevice substitute(MeasureUnitOf(QLocale()));
        TPagePrinter pg(substitute);
        pg.SetWordWrap(false);
        pg.SetAutoPageBreak(false);
        for (const TReportKind kind : AllKinds) {
            tReportIndex index;
            const tReportLines lines = Seasons().Lines(kind, index);
            QStringList text;
            for (const std::string& line : lines)
                text << QString::fromStdString(line);
            pg.SetLines(text);
            tReportLayoutRec layout = ReportLayoutOf(state.Prefs.ReportSettings, kind);
            layout.DateTitle = false;
            layout.Title = title::Longest.toStdString();
            for (const int orientation : {0, 1})
                for (const int size : {6, 8, 10, 12, 14, 20, 28, 40}) {
                    SCOPED_TRACE(std::string(sheet.name) + " kind " + std::to_string(ReportKindNumber(kind)) +
                                 (orientation == 1 ? " landscape " : " portrait ") + std::to_string(size) + " pt");
                    layout.Orientation = orientation;
                    layout.FontSize = size;
                    tReportOptions options;
                    ApplyReportLayout(pg, layout, options, QDate::currentDate());
                    QString failure;
                    ASSERT_TRUE(ComposeReportPage(pg, options, kind, index.FirstLine[1], index.LastLine[1],
                                                  Seasons().For(kind).SortCategory, &failure))
                        << failure.toStdString();
                    EXPECT_TRUE(title::TitleRowStandsApart(pg.Pages().Page(1), ReportText(ReportTitleEntry(kind)),
                                                           text.at(index.FirstLine[1])));
                }
        }
    }
}

// The team report printed to PDF on each paper in each orientation: the title
// and the caption's words stay words of their own, as a reader of the file
// finds them.
TEST_F(ReportWindow, TheLongestTitleReadsWholeBeforeTheCaptionInThePdf)
{
    tReportIndex index;
    const tReportLines lines = Seasons().Lines(K::Team, index);
    const QStringList caption = QString::fromStdString(lines.at(0)).split(' ', Qt::SkipEmptyParts);
    for (const paper::tPaper& sheet : paper::Papers) {
        tQLocaleScope locale(sheet.locale);
        FirstStartPrefs();
        tReportLayoutRec& layout = ReportLayoutOf(state.Prefs.ReportSettings, K::Team);
        layout.DateTitle = false;
        layout.Title = title::Longest.toStdString();
        for (const int orientation : {0, 1}) {
            const std::string name = std::string(sheet.name) + (orientation == 1 ? "-landscape" : "-portrait");
            SCOPED_TRACE(name);
            layout.Orientation = orientation;
            const QString pdf = QString::fromStdString(folder.PathOf("title-" + name + ".pdf"));
            TPrintReportsDlg window(*context);
            ExpectPrintDialog();
            ExpectPdf(pdf);
            window.PrintReports(lines, index, ReportsTitle, false);
            paper::KeepForLooking(window, pdf, "title-" + name, false);
            // The top line's words, left to right: the title, the heading, the caption.
            const QString html = RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, "-"});
            static const QRegularExpression word(
                "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"[\\d.]+\">([^<]*)</word>");
            struct tWord {
                QString text;
                double top, left, right;
            };
            std::vector<tWord> all;
            for (auto it = word.globalMatch(html); it.hasNext();) {
                const QRegularExpressionMatch m = it.next();
                all.push_back(
                    {m.captured(4), m.captured(2).toDouble(), m.captured(1).toDouble(), m.captured(3).toDouble()});
            }
            ASSERT_FALSE(all.empty());
            const double top = std::min_element(all.begin(), all.end(), [](const tWord& a, const tWord& b) {
                                   return a.top < b.top;
                               })->top;
            std::vector<tWord> line;
            std::copy_if(all.begin(), all.end(), std::back_inserter(line),
                         [top](const tWord& w) { return std::abs(w.top - top) < 1.0; });
            std::sort(line.begin(), line.end(), [](const tWord& a, const tWord& b) { return a.left < b.left; });
            QStringList words;
            std::vector<std::pair<double, double>> spans;
            for (const tWord& w : line) {
                words << w.text;
                spans.emplace_back(w.left, w.right);
            }
            const QStringList expected = QStringList{title::Longest, "GRX", "Prognova:", "Team", "Rankings"} + caption;
            ASSERT_EQ(words, expected);
            // The title ends before the heading starts, the heading before the caption.
            EXPECT_LT(spans[0].second, spans[1].first);
            EXPECT_LT(spans[4].second, spans[5].first);
        }
    }
    EXPECT_TRUE(rec.errors.empty());
}
