// The report window over the schedule: one, two and three columns, the
// preview's pages and a printed range, composing after showing, copies,
// Cancel while printing, and a one-page schedule's print choices and failures.
#include "report_window_fixture.h"

using namespace prognova;
using namespace prognova::testing;
using namespace prognova::testing::reportwindow;

// The layouts run from one to three blocks per page, and each must print in strictly fewer pages
// than the one before. previousPages starts at 1 << 20, so the first layout passes that check with
// any page count.
TEST_F(ReportWindow, TheScheduleInOneTwoAndThreeColumns)
{
    struct Case {
        tSchedulePrintMode mode;
        const char* name;
    };
    const Case cases[] = {{ScheduleOneColumn, "one column"},
                          {ScheduleTwoColumns, "two columns"},
                          {ScheduleThreeColumns, "three columns"}};
    std::cout << "| schedule | PDF pages | first page begins |\n|---|---|---|\n";
    int previousPages = 1 << 20;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const tReportLines lines = schedule::Lines(c.mode);
        const QString pdf = QString::fromStdString(folder.PathOf(std::string("schedule") + c.name + ".pdf"));
        // For every layout the To field must start at MaxPage, so the default range is the whole
        // schedule whatever its length.
        ExpectPrintDialog([](TMyPrintDialog& dialog) {
            // Pages can be chosen for a schedule of more than one page.
            EXPECT_EQ(dialog.PagesRB->isEnabled(), dialog.MaxPage > 1);
            EXPECT_EQ(dialog.FromME->text(), "1");
            EXPECT_EQ(dialog.ToME->text().toInt(), dialog.MaxPage);
        });
        ExpectPdf(pdf);
        // Printing without preview shows the print dialog and then asks for the PDF file. The two
        // steps queued just above answer them.
        PrintSchedule(*context, lines, c.mode, "GRX Schedule", false);
        const int pages = PdfPages(pdf);
        EXPECT_GE(pages, 1);
        EXPECT_LT(pages, previousPages);  // more blocks per page, fewer pages
        previousPages = pages;
        const QString first = PdfText(pdf, 1, 1);
        // The first page holds the first lines in order: the week headings and
        // their games, block by block.
        QStringList firstLines;
        // Only the first six lines are looked for on page one. Each "||" block of a line is
        // searched for as its own run of words, so the check holds wherever pdftotext places
        // neighbouring blocks.
        for (std::size_t i = 0; i < 6 && i < lines.size(); ++i)
            firstLines << QString::fromStdString(lines[i]).split("||");
        EXPECT_TRUE(HoldsLinesInOrder(first, firstLines));
        if (c.mode == ScheduleThreeColumns) {
            // With three blocks across, the first page already reaches the third week's heading.
            EXPECT_TRUE(first.contains("Week 3")) << first.toStdString();
        }
        // Writes one row of a Markdown table to the test output: the layout, its page count and
        // the first 70 characters of page one, with whitespace collapsed.
        std::cout << "| " << c.name << " | " << pages << " | " << first.simplified().left(70).toStdString() << " |\n";
        // The whole schedule is in the PDF: its last game too.
        EXPECT_TRUE(HoldsLinesInOrder(PdfText(pdf), {QString::fromStdString(lines.back()).section("||", 0, 0)}));
    }
    EXPECT_TRUE(rec.errors.empty());
}

TEST_F(ReportWindow, ASchedulePreviewMovesBetweenPagesAndPrintsARange)
{
    // Both Print clicks in the preview below raise a print dialog and a file question. They are
    // answered in the order queued after it: all pages into all.pdf, then pages 2 to 3 into
    // range.pdf.
    const tReportLines lines = schedule::Lines(ScheduleOneColumn);
    const QString all = QString::fromStdString(folder.PathOf("all.pdf"));
    const QString range = QString::fromStdString(folder.PathOf("range.pdf"));
    int pageCount = 0;
    ExpectPreview([&](TPrintReportsDlg& window) {
        pageCount = window.PgPrinter().PageCount();
        // ASSERT leaves only the lambda. With fewer than three pages, the range 2 to 3 printed
        // below could not exist.
        ASSERT_GE(pageCount, 3);
        EXPECT_FALSE(window.PrintPrefsBtn->isVisible());
        EXPECT_EQ(window.PagesLabel->text(), "1 of " + QString::number(pageCount));
        window.NextPageBtnClick();
        EXPECT_EQ(window.PagesLabel->text(), "2 of " + QString::number(pageCount));
        EXPECT_EQ(window.PgPrinter().PageNumber(), 2);
        EXPECT_EQ(window.PgPrinter().PageCount(), pageCount);  // moving does not recompose
        window.LastPageBtnClick();
        EXPECT_FALSE(window.NextPageBtn->isEnabled());
        window.PrintBtnClick();  // everything
        window.PrintBtnClick();  // pages 2 to 3
    });
    ExpectPrintDialog();
    ExpectPdf(all);
    ExpectPrintDialog([](TMyPrintDialog& dialog) {
        dialog.PagesRB->setChecked(true);
        dialog.FromME->setText("2");
        dialog.ToME->setText("3");
    });
    ExpectPdf(range);
    PrintSchedule(*context, lines, ScheduleOneColumn, "GRX Schedule", true);
    EXPECT_EQ(PdfPages(all), pageCount);
    ASSERT_EQ(PdfPages(range), 2);
    // The range job's two pages must read exactly as pages 2 and 3 of the full job.
    EXPECT_EQ(PdfText(range, 1, 2), PdfText(all, 2, 3));
    EXPECT_TRUE(rec.errors.empty());
}

TEST_F(ReportWindow, TheScheduleComposesAfterShowingWithARunningPageCount)
{
    const tReportLines lines = schedule::Lines(ScheduleOneColumn);
    // The window is built here rather than inside PrintSchedule, so its OnNewPage hook can be
    // wrapped before anything is composed.
    TPrintReportsDlg window(*context);
    QStringList shown;
    // The wrapper copies and calls the hook already set first, so whatever the window does on a
    // new page still runs before the label is recorded.
    const auto countPage = window.PgPrinter().OnNewPage;
    window.PgPrinter().OnNewPage = [&](TPagePrinter& printer) {
        countPage(printer);
        shown << window.PagesLabel->text();
    };
    dialogs.ExpectExec("TPrintReportsDlg", [&](QDialog&) {
        // Nothing is composed before the window is on screen.
        EXPECT_TRUE(window.isVisible());
        EXPECT_EQ(window.PgPrinter().PageCount(), 0);
        // Composition must then start on its own within 3 seconds while the modal window is open.
        EXPECT_TRUE(QTest::qWaitFor([&] { return window.PgPrinter().PageCount() > 0; }, 3000));
        window.ExitBtnClick();
        return tTestDialogs::DialogResult;
    });
    window.PrintSchedule(lines, ScheduleOneColumn, "GRX Schedule", true);
    const int pages = window.PgPrinter().PageCount();
    ASSERT_GT(pages, 1);
    QStringList counted;
    // At each new page the label must read just the page number reached so far, "1" up to "N".
    // After composing it reads "1 of N".
    for (int p = 1; p <= pages; ++p)
        counted << QString::number(p);
    EXPECT_EQ(shown, counted);
    EXPECT_EQ(window.PagesLabel->text(), "1 of " + QString::number(pages));
}

TEST_F(ReportWindow, CollatedAndUncollatedCopies)
{
    // One uncollated single copy is printed first to record each page's text. The two-copy prints
    // below are compared sheet by sheet against it.
    const tReportLines lines = schedule::Lines(ScheduleTwoColumns);
    const QString once = QString::fromStdString(folder.PathOf("once.pdf"));
    ExpectPrintDialog();
    ExpectPdf(once);
    PrintSchedule(*context, lines, ScheduleTwoColumns, "GRX Schedule", false);
    const int pages = PdfPages(once);
    ASSERT_GE(pages, 2);
    QStringList pageText;
    for (int p = 1; p <= pages; ++p)
        pageText << PdfText(once, p, p);

    for (const bool collate : {true, false}) {
        SCOPED_TRACE(collate ? "collated" : "uncollated");
        const QString pdf = QString::fromStdString(folder.PathOf(collate ? "collated.pdf" : "uncollated.pdf"));
        ExpectPrintDialog([collate](TMyPrintDialog& dialog) {
            dialog.NumCopiesUpDown->setValue(2);
            dialog.CollateCheckBox->setChecked(collate);
        });
        ExpectPdf(pdf);
        PrintSchedule(*context, lines, ScheduleTwoColumns, "GRX Schedule", false);
        ASSERT_EQ(PdfPages(pdf), 2 * pages);
        for (int sheet = 1; sheet <= 2 * pages; ++sheet) {
            // Collated sheets cycle through the pages, and uncollated ones give each page twice.
            // With 3 pages, sheet 4 is page (3 % 3) + 1 = 1 collated and page 5 / 2 = 2
            // uncollated.
            const int page = collate ? (sheet - 1) % pages + 1 : (sheet + 1) / 2;
            EXPECT_EQ(PdfText(pdf, sheet, sheet), pageText[page - 1]) << "sheet " << sheet;
        }
    }
}

TEST_F(ReportWindow, CancelWhilePrintingEndsTheJobWithTheSheetsSent)
{
    const tReportLines lines = schedule::Lines(ScheduleOneColumn);
    const QString pdf = QString::fromStdString(folder.PathOf("cancelled.pdf"));
    TPrintReportsDlg window(*context);
    // tCancelAt(3) asks to stop once the printer reports the second sheet sent. The schedule must
    // compose to more than three pages so the stop falls before its end.
    window.PgPrinter().SetProgressFactory([](TPagePrinter&) { return std::make_unique<schedule::tCancelAt>(3); });
    ExpectPrintDialog();
    ExpectPdf(pdf);
    window.PrintSchedule(lines, ScheduleOneColumn, "GRX Schedule", false);
    EXPECT_GT(window.PgPrinter().PageCount(), 3);
    // Two sheets were sent before the cancel; the job ended with them (the
    // sheet the printer had started after the second stays blank).
    const int sheets = PdfPages(pdf);
    EXPECT_GE(sheets, 2);
    EXPECT_LE(sheets, 3);
    // Sheet 2 must carry a week heading, which shows it is a composed page and not the blank one.
    EXPECT_TRUE(PdfText(pdf, 2, 2).contains("Week")) << PdfText(pdf, 2, 2).toStdString();
    if (sheets == 3) {
        EXPECT_TRUE(PdfText(pdf, 3, 3).trimmed().isEmpty());
    }
    EXPECT_FALSE(window.PgPrinter().PrintJobRunning());
    EXPECT_TRUE(rec.errors.empty());

    // The reports go on with the next report after a cancelled one.
    tReportIndex index;
    tReportLines reportLines;
    // Two reports go in one request, with a stop asked before the first sheet. The window must
    // still move on to slot 2, and both queued answers must be used.
    index.Kind[1] = K::Team;
    index.Kind[2] = K::Cat;
    index.Count = 2;
    BuildReportLines(Seasons().current.Source(), index, reportLines);
    TPrintReportsDlg reports(*context);
    reports.PgPrinter().SetProgressFactory([](TPagePrinter&) { return std::make_unique<schedule::tCancelAt>(1); });
    ExpectPrintDialog();
    ExpectPdf(QString::fromStdString(folder.PathOf("both.pdf")));
    reports.PrintReports(reportLines, index, ReportsTitle, false);
    EXPECT_EQ(dialogs.Pending(), 0u);
    EXPECT_EQ(reports.CurrentReportSlot(), 2);
}

TEST_F(ReportWindow, AOnePageScheduleOffersAllOnlyAndFailuresAreMinus48Or33)
{
    // The lines are one week heading marked with "{$B}" and one game row. Their "|" cells become
    // spaces when compared with the PDF text.
    const tReportLines lines = {"{$B}||| Week 1", "Sun|Sep 7|1:00 PM| Boston|at| Chicago"};
    const QString pdf = QString::fromStdString(folder.PathOf("one.pdf"));
    // A one-page schedule offers All only: Pages is off and the range is 1 to 1.
    ExpectPrintDialog([](TMyPrintDialog& dialog) {
        EXPECT_FALSE(dialog.PagesRB->isEnabled());
        EXPECT_EQ(dialog.FromME->text(), "1");
        EXPECT_EQ(dialog.ToME->text(), "1");
    });
    ExpectPdf(pdf);
    PrintSchedule(*context, lines, ScheduleOneColumn, "GRX Schedule", false);
    EXPECT_EQ(PdfPages(pdf), 1);
    EXPECT_TRUE(HoldsLinesInOrder(PdfText(pdf), {"Week 1", "Sun Sep 7 1:00 PM Boston at Chicago"}));

    // Plain lines (the informal forecasts) flow without a table.
    const QString plain = QString::fromStdString(folder.PathOf("plain.pdf"));
    ExpectPrintDialog();
    ExpectPdf(plain);
    PrintSchedule(*context, {"Informal forecasts", "Boston by 3 over Chicago"}, SchedulePlainLines, "GRX Forecasts",
                  false);
    EXPECT_TRUE(HoldsLinesInOrder(PdfText(plain), {"Informal forecasts", "Boston by 3 over Chicago"}));

    for (const bool preview : {false, true}) {
        rec.Clear();
        TPrintReportsDlg window(*context);
        // Every line composed throws, so nothing reaches the printer. The error number depends on
        // whether a preview was asked for, and the message must carry the thrown text.
        window.PgPrinter().OnNewLine = [](TPagePrinter&) { throw std::runtime_error("out of paper"); };
        if (preview)
            ExpectPreview([](TPrintReportsDlg& w) { EXPECT_FALSE(w.PrintBtn->isEnabled()); });
        window.PrintSchedule(lines, ScheduleOneColumn, "GRX Schedule", preview);
        ASSERT_EQ(rec.ErrorNumbers(), std::vector<int>{preview ? ErrPreviewSchedule : ErrPrintSchedule});
        EXPECT_NE(rec.errors[0].message.find("out of paper"), std::string::npos);
    }
}
