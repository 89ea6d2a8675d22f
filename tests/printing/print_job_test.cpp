// Printing: page ranges, copies and collation, the progress labels, cancel and
// failures on the fake device; then real PDF files through QPrinter, checked
// with poppler-utils (pdfinfo, pdftotext).
#include "fake_printer.h"
#include "framedrows.h"
#include "pageprinter.h"
#include "printerdevice.h"
#include "printprogressdlg.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace prognova;
using prognova::test::tFakePrinter;
using prognova::test::tProgressRecorder;

namespace {

// Pages whose only text is "PAGE-n".
void ComposePages(TPagePrinter& p, int count)
{
    // NewPage is called only between pages, so count passes give exactly count pages.
    ASSERT_TRUE(p.Compose([count](TPagePrinter& pp) {
        for (int n = 1; n <= count; ++n) {
            if (n > 1)
                pp.NewPage();
            pp.WriteLine(QString("PAGE-%1").arg(n));
        }
    }));
    // Being an ASSERT inside a void helper, this only returns from the helper; the calling test
    // goes on.
    ASSERT_EQ(p.PageCount(), count);
}

// The page numbers printed, read from the progress labels ("Page n ...").
std::vector<int> PagesShown(const std::vector<tPrintProgressState>& shown)
{
    // section(' ', 1, 1) takes the second word: "Page 3 of 5" gives 3. A label without a number
    // there gives 0.
    std::vector<int> pages;
    for (const tPrintProgressState& s : shown)
        pages.push_back(s.pageText.section(' ', 1, 1).toInt());
    return pages;
}

// The factory runs at Print time, so cancelAt may be set after construction. progressForms counts
// how often a progress form was asked for, and shown receives every state the recorder is given.
struct tFakeJob : tFakePrinter {
    std::vector<tPrintProgressState> shown;
    int cancelAt = 0;
    int progressForms = 0;
    tFakeJob()
    {
        printer.SetProgressFactory([this](TPagePrinter&) {
            ++progressForms;
            return std::make_unique<tProgressRecorder>(shown, cancelAt);
        });
    }
};

TEST(PrintJob, CopiesCollatedAndUncollated)
{
    struct tCase {
        bool collate;
        std::vector<int> order;
    };
    // Collated prints the whole set once per copy; uncollated repeats each page before moving on.
    for (const tCase& c : {tCase{true, {1, 2, 3, 1, 2, 3}}, tCase{false, {1, 1, 2, 2, 3, 3}}}) {
        tFakeJob j;
        ComposePages(j.printer, 3);
        j.printer.SetCopies(2);
        j.printer.SetCollate(c.collate);
        EXPECT_TRUE(j.printer.Print(j.device));
        EXPECT_EQ(PagesShown(j.shown), c.order);
        EXPECT_EQ(j.device.jobs, 1);
        // Two copies of 3 pages are sent as 6 separate sheets in one job.
        EXPECT_EQ(j.device.sheets, 6);  // no new page after the sixth sheet
        EXPECT_TRUE(j.device.ended);
        // The progress maximum and final position count sheets: 3 pages times 2 copies is 6.
        EXPECT_EQ(j.shown.back().maximum, 6);
        EXPECT_EQ(j.shown.back().position, 6);
        // The device's own copy count stays 1 because the copies are printed as sheets.
        EXPECT_EQ(j.device.CopyCount(), 1);
    }
}

TEST(PrintJob, RangesAndLabels)
{
    struct tCase {
        int first, last, copies;
        std::vector<int> pages;
        const char* label;  // while the third sheet prints
        int maximum;
    };
    // A first and last of 0 means the whole document. The full range shows "of 5", and with copies
    // also "of 2 Copies". A partial range shows only the page number. The maximum is pages times
    // copies, for example 5 times 2 gives 10.
    const tCase cases[] = {
        {0, 0, 1, {1, 2, 3, 4, 5}, "Page 3 of 5", 5},
        {1, 5, 2, {1, 2, 3, 4, 5, 1, 2, 3, 4, 5}, "Page 3 of 5 of 2 Copies", 10},
        {2, 5, 1, {2, 3, 4, 5}, "Page 4", 4},
        {2, 10, 1, {2, 3, 4, 5}, "Page 4", 4},  // the range is cut at the last page
        {4, 4, 1, {4}, nullptr, 1},
    };
    for (const tCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.first << ".." << c.last);
        tFakeJob j;
        ComposePages(j.printer, 5);
        j.printer.SetFirstPage(c.first);
        j.printer.SetLastPage(c.last);
        j.printer.SetCopies(c.copies);
        j.printer.SetProgressMessage("Printing...");
        EXPECT_TRUE(j.printer.Print(j.device));
        EXPECT_EQ(PagesShown(j.shown), c.pages);
        // The 4..4 case prints a single sheet, so there is no third label to read and .at(2) would
        // throw.
        if (c.label) {
            EXPECT_EQ(j.shown.at(2).pageText, c.label);
        }
        EXPECT_EQ(j.shown.front().maximum, c.maximum);
        // The status line carries the text given to SetProgressMessage.
        EXPECT_EQ(j.shown.front().status, "Printing...");
    }
}

TEST(PrintJob, RangeSettersKeepFirstNotAboveLast)
{
    tFakePrinter f;
    TPagePrinter& p = f.printer;
    // Raising the first page above the last pulls the last up to it. Lowering the last page below
    // the first pulls the first down to it (7 then 2 gives 2..2).
    p.SetFirstPage(3);
    EXPECT_EQ(p.FirstPage(), 3);
    EXPECT_EQ(p.LastPage(), 3);
    p.SetLastPage(7);
    p.SetLastPage(2);
    EXPECT_EQ(p.FirstPage(), 2);
    EXPECT_EQ(p.LastPage(), 2);
    // A copy count of 0 is raised to 1.
    p.SetCopies(0);
    EXPECT_EQ(p.Copies(), 1);
}

TEST(PrintJob, CancelBeforeTheFirstPage)
{
    for (const bool abort : {false, true}) {
        tFakeJob j;
        ComposePages(j.printer, 3);
        j.device.SetCopyCount(4);
        // With cancelAt 1 the recorder cancels before any state is kept. In the PDF test, 2 keeps
        // one state.
        j.cancelAt = 1;
        j.printer.SetAbortOnCancel(abort);
        EXPECT_FALSE(j.printer.Print(j.device));
        EXPECT_TRUE(j.shown.empty());  // no page sent
        // Without AbortOnCancel the job is ended normally; with it, the job is aborted instead.
        EXPECT_EQ(j.device.ended, !abort);
        EXPECT_EQ(j.device.aborted, abort);
        // A copy count set on the device beforehand is left unchanged by a cancelled job.
        EXPECT_EQ(j.device.CopyCount(), 4);
        EXPECT_FALSE(j.printer.PrintJobRunning());
        EXPECT_EQ(j.printer.PageCount(), 3);  // the pages stay for another run
    }
}

TEST(PrintJob, NothingToPrintAndNoProgress)
{
    tFakeJob j;
    // With no pages composed, Print succeeds without starting a device job.
    EXPECT_TRUE(j.printer.Print(j.device));
    EXPECT_EQ(j.device.jobs, 0);
    ComposePages(j.printer, 2);
    j.printer.SetShowProgress(false);
    EXPECT_TRUE(j.printer.Print(j.device));
    // With progress turned off, the factory is never called but both sheets still print.
    EXPECT_EQ(j.progressForms, 0);
    EXPECT_EQ(j.device.sheets, 2);
}

TEST(PrintJob, AFailureDiscardsTheJob)
{
    tFakeJob j;
    ComposePages(j.printer, 3);
    j.device.SetCopyCount(2);
    // The failure comes on the second new page, after printing has started.
    j.device.failNewPageAt = 2;
    EXPECT_THROW(j.printer.Print(j.device), EPagePrinter);
    // A thrown failure aborts the device job rather than ending it, and clears the running flag.
    EXPECT_TRUE(j.device.aborted);
    EXPECT_FALSE(j.device.ended);
    EXPECT_EQ(j.device.CopyCount(), 2);
    EXPECT_FALSE(j.printer.PrintJobRunning());

    tFakeJob refused;
    ComposePages(refused.printer, 1);
    // A device that refuses to start the job also makes Print throw, and leaves no job marked
    // running.
    refused.device.refuseJob = true;
    EXPECT_THROW(refused.printer.Print(refused.device), EPagePrinter);
    EXPECT_FALSE(refused.printer.PrintJobRunning());
}

// A progress that runs a check at every sheet.
class tProbe : public tPrintProgress {
public:
    explicit tProbe(std::function<void()> check) : check_(std::move(check)) {}
    void Show(const tPrintProgressState&) override { check_(); }
    // Returning false here lets the job run to its end; the test counts two checks for two sheets.
    bool ProcessEvents() override { return false; }

private:
    std::function<void()> check_;
};

TEST(PrintJob, NothingRecomposesOrClearsThePagesWhilePrinting)
{
    tFakePrinter f;
    TPagePrinter& p = f.printer;
    ComposePages(p, 2);
    int checks = 0;
    // The probe runs at each sheet while the job is running. Every call that would change or
    // replace the pages either throws or, for Compose, returns false, and the page count stays 2.
    p.SetProgressFactory([&](TPagePrinter&) {
        return std::make_unique<tProbe>([&] {
            ++checks;
            EXPECT_TRUE(p.PrintJobRunning());
            EXPECT_THROW(p.Clear(), EPagePrinter);
            EXPECT_THROW(p.BeginDoc(), EPagePrinter);
            EXPECT_FALSE(p.Compose([](TPagePrinter& pp) { pp.WriteLine("x"); }));
            EXPECT_THROW(p.SetMarginLeft(2), EPagePrinter);
            EXPECT_THROW(p.Print(f.device), EPagePrinter);
            EXPECT_EQ(p.PageCount(), 2);
        });
    });
    EXPECT_TRUE(p.Print(f.device));
    EXPECT_EQ(checks, 2);
    EXPECT_FALSE(p.PrintJobRunning());
    // Once Print has returned, Clear is allowed again.
    p.Clear();
    EXPECT_EQ(p.PageCount(), 0);
}

TEST(PrintJob, ProgressFormIsApplicationModalAndDisablesTheWindow)
{
    tFakePrinter f;
    TPagePrinter& p = f.printer;
    ComposePages(p, 3);
    QWidget window;
    window.show();
    p.SetTitle("Reports");
    p.SetProgressMessage("Printing...");
    p.SetCopies(2);
    p.SetProgressWindow(&window);
    // This first run uses the program's own progress form, and the window is enabled again
    // afterwards.
    EXPECT_TRUE(p.Print(f.device));  // the program's own form
    EXPECT_TRUE(window.isEnabled());

    // While it shows: modal, titled, labelled; Cancel stops before the next sheet.
    int shown = 0;
    p.SetProgressFactory([&](TPagePrinter& pp) {
        // tClicker keeps the real form's behaviour and adds checks, counting each state through
        // the reference to shown.
        struct tClicker : tQtPrintProgress {
            tClicker(bool showCancel, QWidget* w, int& count) : tQtPrintProgress(showCancel, w), count_(count) {}
            void Show(const tPrintProgressState& state) override
            {
                tQtPrintProgress::Show(state);
                ++count_;
                TPPPrnPrgDlg& d = Dialog();
                EXPECT_TRUE(d.isVisible());
                EXPECT_EQ(d.windowModality(), Qt::ApplicationModal);
                EXPECT_EQ(d.windowTitle(), "Reports");
                EXPECT_EQ(d.lblStatus->text(), "Printing...");
                // The bar's maximum is 6, that is 3 pages times 2 copies.
                EXPECT_EQ(d.ProgBar->maximum(), 6);
                if (count_ == 1) {
                    EXPECT_EQ(d.lblPageNumber->text(), "Page 1 of 3 of 2 Copies");
                }
                // Cancel is clicked while the second sheet's state shows. Print then returns false
                // with exactly 2 sheets sent.
                if (count_ == 2)
                    d.btnCancel->click();
            }
            int& count_;
        };
        auto progress = std::make_unique<tClicker>(pp.ShowCancel(), &window, shown);
        // The window is disabled as soon as the progress object is built, before Print shows
        // anything.
        EXPECT_FALSE(window.isEnabled());
        return progress;
    });
    EXPECT_FALSE(p.Print(f.device));
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(f.device.sheets, 2);
    // The window is enabled again even though the job was cancelled.
    EXPECT_TRUE(window.isEnabled());
}

TEST(PrintJob, ProgressFormWithoutCancel)
{
    TPPPrnPrgDlg with(true);
    TPPPrnPrgDlg without(false);
    // Without Cancel the form is 35 pixels shorter (133 against 98), and its button is disabled.
    EXPECT_EQ(with.size(), QSize(293, 133));
    EXPECT_EQ(without.size(), QSize(293, 98));
    EXPECT_FALSE(without.btnCancel->isEnabled());
    EXPECT_EQ(with.windowTitle(), "Print Progress");
    EXPECT_EQ(with.btnCancel->text(), "&Cancel");
}

// A page printed at the resolution it was composed at is drawn in place,
// without a transform: it must cover the same pixels as the transformed
// replay, every kind of drawing moved by the same offsets.
TEST(PrintJob, APageAtItsOwnResolutionDrawsWhereTheTransformedReplayDoes)
{
    tPage page;
    page.size = QSize(280, 270);
    page.physicalOffset = QPoint(20, 30);
    // Text ops refer to font 0, made for 300; the other ops carry font index -1.
    page.fonts.push_back(FontForDevice(QFont("Arial", 10), 300));
    auto add = [&](tPageOp::tKind kind, QPoint a, QPoint b, const QString& text = {}) {
        tPageOp op;
        op.kind = kind;
        op.a = a;
        op.b = b;
        op.penWidth = 2;
        op.color = kind == tPageOp::tKind::Fill ? QColor(Qt::darkGray) : QColor(Qt::black);
        op.font = text.isEmpty() ? -1 : 0;
        op.ascent = 33;
        op.text = text;
        page.ops.push_back(op);
    };
    add(tPageOp::tKind::Text, {10, 10}, {}, "Team 7");
    add(tPageOp::tKind::Line, {0, 100}, {150, 100});
    add(tPageOp::tKind::Frame, {5, 120}, {100, 180});
    add(tPageOp::tKind::Fill, {110, 120}, {150, 160});
    // The transformed replay translates by the physical offset less the device offset: (20,30)
    // minus (5,5) gives (15,25).
    const QPoint deviceOffset(5, 5);
    auto draw = [&](const std::function<void(QPainter&)>& replay) {
        QImage image(300, 300, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        replay(painter);
        return image;
    };
    // Both size arguments are 300, the figure the font was built for.
    const QImage inPlace = draw([&](QPainter& painter) { ReplayPageOnDevice(painter, page, 300, 300, deviceOffset); });
    const QImage transformed = draw([&](QPainter& painter) {
        painter.translate(page.physicalOffset - deviceOffset);
        ReplayPage(painter, page);
    });
    // The two images must match pixel for pixel.
    EXPECT_EQ(inPlace, transformed);
    // The line at (50,100) on the page lands at (65,125) after the (15,25) shift.
    EXPECT_NE(inPlace.pixel(15 + 50, 25 + 100), QColor(Qt::white).rgb());  // the line is there
}

// ---- real PDF files

QString Tool(const char* name)
{
    // findExecutable gives an empty string when the tool is not on the path.
    return QStandardPaths::findExecutable(QString::fromLatin1(name));
}

QString RunTool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    // A start failure, a timeout after 60 s or a non-zero exit all give an empty string. PdfPages
    // then sees no "Pages:" line.
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

int PdfPages(const QString& file)
{
    const QString info = RunTool(Tool("pdfinfo"), {file});
    for (const QString& line : info.split('\n'))
        if (line.startsWith("Pages:"))
            return line.mid(6).trimmed().toInt();
    // -1 means no page count was read, including when pdfinfo failed.
    return -1;
}

// The text of each page, form feeds between pages.
QStringList PdfPageTexts(const QString& file)
{
    // pdftotext ends each page with a form feed, so the piece after the last one is empty and is
    // dropped.
    QStringList pages = RunTool(Tool("pdftotext"), {"-layout", file, "-"}).split('\f');
    if (!pages.isEmpty() && pages.back().trimmed().isEmpty())
        pages.removeLast();
    for (QString& page : pages)
        page = page.simplified();
    return pages;
}

class PdfPrint : public testing::Test {
protected:
    void SetUp() override
    {
        // poppler-utils come with the test command's set-up (scripts/setup.sh).
        ASSERT_FALSE(Tool("pdfinfo").isEmpty() || Tool("pdftotext").isEmpty()) << "poppler-utils not installed";
        // The test program sees no printer (printenvironment.h): PDF output.
        ASSERT_FALSE(AnyPrinterInstalled());
        ASSERT_TRUE(dir_.isValid());
    }

    // Prints `pages` PAGE-n pages composed on the substitute to a PDF through
    // a real QPrinter, the file named as the printer setup dialog would.
    QString PrintPdf(int pages, int copies, bool collate, int first = 0, int last = 0)
    {
        // The counter gives each file within one test its own name.
        const QString file = dir_.filePath(QString("out-%1.pdf").arg(++count_));
        tSubstituteDevice substitute(TMeasureUnit::muInches);
        TPagePrinter p(substitute);
        p.SetShowProgress(false);
        ComposePages(p, pages);
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::NativeFormat);
        // The callback plays the setup dialog. With no printer installed it must see PDF output,
        // and it accepts once a file name is set.
        const bool ready = PrepareQtPrinter(printer, substitute, TMeasureUnit::muInches, [&](QPrinter& chosen) {
            EXPECT_EQ(chosen.outputFormat(), QPrinter::PdfFormat);
            chosen.setOutputFileName(file);
            return true;
        });
        EXPECT_TRUE(ready);
        tQtPrinterDevice target(printer);
        p.SetCopies(copies);
        p.SetCollate(collate);
        p.SetFirstPage(first);
        p.SetLastPage(last);
        EXPECT_TRUE(p.Print(target));
        // Copies are sent as separate pages, so the printer's copy count remains 1.
        EXPECT_EQ(printer.copyCount(), 1);
        return file;
    }

    QTemporaryDir dir_;
    int count_ = 0;
};

TEST_F(PdfPrint, PageCountAndText)
{
    const QString file = PrintPdf(3, 1, true);
    EXPECT_EQ(PdfPages(file), 3);
    EXPECT_EQ(PdfPageTexts(file), QStringList({"PAGE-1", "PAGE-2", "PAGE-3"}));
    // Letter, as the substitute's sheet in inches.
    EXPECT_TRUE(RunTool(Tool("pdfinfo"), {file}).contains("612 x 792 pts (letter)"));
}

TEST_F(PdfPrint, CollatedAndUncollatedCopies)
{
    const QString collated = PrintPdf(3, 2, true);
    EXPECT_EQ(PdfPages(collated), 6);
    EXPECT_EQ(PdfPageTexts(collated), QStringList({"PAGE-1", "PAGE-2", "PAGE-3", "PAGE-1", "PAGE-2", "PAGE-3"}));
    const QString uncollated = PrintPdf(3, 2, false);
    EXPECT_EQ(PdfPages(uncollated), 6);
    EXPECT_EQ(PdfPageTexts(uncollated), QStringList({"PAGE-1", "PAGE-1", "PAGE-2", "PAGE-2", "PAGE-3", "PAGE-3"}));
}

TEST_F(PdfPrint, PageRange)
{
    const QString file = PrintPdf(5, 1, true, 2, 4);
    EXPECT_EQ(PdfPages(file), 3);
    EXPECT_EQ(PdfPageTexts(file), QStringList({"PAGE-2", "PAGE-3", "PAGE-4"}));
    const QString beyond = PrintPdf(3, 1, true, 2, 10);
    // A last page of 10 on a 3-page document is cut to page 3.
    EXPECT_EQ(PdfPageTexts(beyond), QStringList({"PAGE-2", "PAGE-3"}));
}

TEST_F(PdfPrint, CancelledSetupPrintsNothingAndAbortRemovesTheFile)
{
    tSubstituteDevice substitute(TMeasureUnit::muMillimeters);
    QPrinter printer(QPrinter::HighResolution);
    // A setup cancelled by the callback, or accepted with no file name, leaves the printer not
    // ready.
    EXPECT_FALSE(PrepareQtPrinter(printer, substitute, TMeasureUnit::muMillimeters, [](QPrinter&) { return false; }));
    EXPECT_FALSE(PrepareQtPrinter(printer, substitute, TMeasureUnit::muMillimeters, [](QPrinter& chosen) {
        chosen.setOutputFileName(QString());
        return true;
    }));

    // Cancelled with AbortOnCancel: the partly written file is discarded.
    const QString file = dir_.filePath("aborted.pdf");
    ASSERT_TRUE(PrepareQtPrinter(printer, substitute, TMeasureUnit::muMillimeters, [&](QPrinter& chosen) {
        chosen.setOutputFileName(file);
        return true;
    }));
    TPagePrinter p(substitute);
    ComposePages(p, 3);
    std::vector<tPrintProgressState> shown;
    // With 2, the recorder keeps one state and then cancels. AbortOnCancel then discards the file.
    p.SetProgressFactory([&](TPagePrinter&) { return std::make_unique<tProgressRecorder>(shown, 2); });
    p.SetAbortOnCancel(true);
    tQtPrinterDevice target(printer);
    EXPECT_FALSE(p.Print(target));
    EXPECT_EQ(shown.size(), 1u);
    EXPECT_FALSE(QFile::exists(file));
}

TEST_F(PdfPrint, ATableWithTitleAndRulesReadsInOrder)
{
    tSubstituteDevice substitute(TMeasureUnit::muMillimeters);
    TPagePrinter p(substitute);  // QFontMetrics on the 300-dpi substitute
    p.SetShowProgress(false);
    p.SetMarginLeft(25);
    p.SetMarginRight(25);
    p.SetMarginTop(20);
    p.SetMarginBottom(20);
    p.SetTitle("GRX Prognova: Team Rankings");
    QStringList rows;
    for (int i = 1; i <= 80; ++i)
        rows << QString("%1|Team %2|%3|%4")
                    .arg(i)
                    .arg(QChar('A' + (i - 1) % 26))
                    .arg(100.0 + i / 4.0, 0, 'f', 1)
                    .arg(i * 7);
    ASSERT_TRUE(p.Compose([&](TPagePrinter& pp) {
        const tReportFrame frame = TextAreaFrame(pp);
        QFont bold = pp.Font();
        bold.setBold(true);
        pp.Canvas().SetFont(bold);
        // The title widths are measured in bold, the font the title row is drawn in, and the plain
        // font is restored afterwards.
        const int tw = pp.Canvas().TextWidth(" Week 3 ");
        const int cw = pp.Canvas().TextWidth("Sorted by Total ");
        pp.Canvas().SetFont(pp.Font());
        pp.SetTableFormat(TitleRowFormat(pp, frame.right - frame.left, tw, cw));
        WriteFramedRow(pp, frame, "{$B} Week 3 |{$TITLE}|Sorted by Total ");
        DrawHighlightRule(pp, frame);
        pp.SetTableFormat(">12|<50|>25|>20");
        for (const QString& row : rows)
            WriteFramedRow(pp, frame, row);
        DrawFrame(pp, frame);
    }));
    const QString file = dir_.filePath("table.pdf");
    QPrinter printer(QPrinter::HighResolution);
    ASSERT_TRUE(PrepareQtPrinter(printer, substitute, TMeasureUnit::muMillimeters, [&](QPrinter& chosen) {
        chosen.setOutputFileName(file);
        return true;
    }));
    tQtPrinterDevice target(printer);
    ASSERT_TRUE(p.Print(target));
    EXPECT_EQ(PdfPages(file), 1);
    EXPECT_TRUE(RunTool(Tool("pdfinfo"), {file}).contains("(A4)"));
    // value(0) gives an empty string if pdftotext produced no page.
    const QString text = PdfPageTexts(file).value(0);
    EXPECT_TRUE(text.startsWith("Week 3 GRX Prognova: Team Rankings Sorted by Total 1 Team A 100.3 7 2 Team B"))
        << text.left(200).toStdString();
    // The rows that fit above the bottom margin, the last of them complete.
    const int lastRow = static_cast<int>(text.count("Team ")) - 1;  // less the title's
    EXPECT_GT(lastRow, 40);
    EXPECT_LT(lastRow, 80);
    // The text must end with that row's full values, so no row is cut at the bottom margin.
    EXPECT_TRUE(text.endsWith(QString("%1 Team %2 %3 %4")
                                  .arg(lastRow)
                                  .arg(QChar('A' + (lastRow - 1) % 26))
                                  .arg(100.0 + lastRow / 4.0, 0, 'f', 1)
                                  .arg(lastRow * 7)))
        << text.right(80).toStdString();
    if (const QByteArray dir = qgetenv("PROGNOVA_SCREENSHOT_DIR"); !dir.isEmpty()) {
        QDir().mkpath(QString::fromLocal8Bit(dir));
        // An earlier copy is removed first because QFile::copy does not overwrite.
        QFile::remove(QString::fromLocal8Bit(dir) + "/table.pdf");
        QFile::copy(file, QString::fromLocal8Bit(dir) + "/table.pdf");
    }
}

}  // namespace
