// The report window's print path: several reports and copies into one PDF, a
// cancelled PDF choice, composing and printing failures reported by number.
#include "report_window_fixture.h"

#include <QStandardPaths>

using namespace prognova;
using namespace prognova::testing;
using namespace prognova::testing::reportwindow;

namespace {

// ---------------------------------------------------------------- printing

TEST_F(ReportWindow, ThreeReportsWithTwoCopiesGoIntoOnePdfAskedForOnce)
{
    tReportIndex index;
    tReportLines lines;
    const TReportKind kinds[] = {K::Team, K::Div, K::Cat};
    for (const TReportKind kind : kinds)
        index.Kind[static_cast<std::size_t>(++index.Count)] = kind;
    BuildReportLines(Seasons().current.Source(), index, lines);
    const QString pdf = QString::fromStdString(folder.PathOf("reports.pdf"));
    // The category rankings in landscape, the others upright.
    state.Prefs.ReportSettings.Layouts[3].Orientation = 1;

    ExpectPreview([&](TPrintReportsDlg& window) {
        window.PrintBtnClick();
        EXPECT_EQ(window.PagesLabel->text(), "3 of 3");
        EXPECT_FALSE(window.NextPageBtn->isEnabled());
        EXPECT_FALSE(window.LastPageBtn->isEnabled());
        EXPECT_TRUE(window.FirstPageBtn->isEnabled());
    });
    ExpectPrintDialog([](TMyPrintDialog& dialog) {
        // Reports: All only, from 1 to the report count.
        EXPECT_FALSE(dialog.PagesRB->isEnabled());
        EXPECT_TRUE(dialog.AllRB->isChecked());
        EXPECT_EQ(dialog.FromME->text(), "1");
        EXPECT_EQ(dialog.ToME->text(), "3");
        EXPECT_EQ(dialog.MaxPage, 3);
        EXPECT_EQ(dialog.PrinterNameLabel->text(), "PDF file");
        dialog.NumCopiesUpDown->setValue(2);
    });
    ExpectPdf(pdf);  // one question for the whole request
    PrintReports(*context, lines, index, ReportsTitle, true);
    EXPECT_EQ(dialogs.Pending(), 0u);
    // Without a printer the question is a save dialog saying what it does.
    ASSERT_EQ(dialogs.Asked().back().kind, tDialogKind::SaveFile);
    EXPECT_EQ(dialogs.Asked().back().caption, "Save the reports as PDF");
    EXPECT_EQ(dialogs.Asked().back().filter, "PDF files (*.pdf)");
    // Each report's two sheets in order, each in its own orientation, in a
    // file titled after the request.
    EXPECT_TRUE(RunTool(QStringLiteral("pdfinfo"), {pdf}).contains(QLatin1String(ReportsTitle)));
    ASSERT_EQ(PdfPages(pdf), 6);
    for (int sheet = 1; sheet <= 6; ++sheet) {
        const int i = (sheet - 1) / 2;
        EXPECT_EQ(PdfText(pdf, sheet, sheet).count(ReportText(ReportTitleEntry(kinds[i]))), 1) << sheet;
        const QString info = RunTool(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QString::number(sheet),
                                                                 QStringLiteral("-l"), QString::number(sheet), pdf});
        const QRegularExpressionMatch size =
            QRegularExpression(QStringLiteral("size: +([\\d.]+) x ([\\d.]+)")).match(info);
        ASSERT_TRUE(size.hasMatch()) << info.toStdString();
        EXPECT_EQ(size.captured(1).toDouble() > size.captured(2).toDouble(), kinds[i] == K::Cat) << sheet;
    }
    EXPECT_TRUE(rec.errors.empty());
}

TEST_F(ReportWindow, ACancelledPdfChoiceEndsTheRequestWithoutOutput)
{
    tReportIndex index;
    const tReportLines lines = Seasons().Lines(K::Cat, index);
    ExpectPrintDialog();
    dialogs.ExpectSaveCancel();
    PrintReports(*context, lines, index, ReportsTitle, false);
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
    EXPECT_TRUE(rec.errors.empty());

    // Cancel in the print dialog prints nothing and asks for no file.
    dialogs.ExpectExec("TMyPrintDialog", QDialog::Rejected);
    PrintReports(*context, lines, index, ReportsTitle, false);
}

TEST(PdfFileName, IsWhatIsSavedAsAPlainName)
{
    const struct {
        const char* title;
        const char* name;
    } cases[] = {{"GRX Prognova: Team Rankings", "Team Rankings.pdf"},
                 {"  GRX Prognova: Spreads  ", "Spreads.pdf"},
                 {"GRX Prognova Reports", "Reports.pdf"},
                 {"GRX Schedule 2026/27", "GRX Schedule 2026-27.pdf"},
                 {"", "Prognova.pdf"}};
    for (const auto& c : cases)
        EXPECT_EQ(PdfFileName(QString::fromLatin1(c.title)), QString::fromLatin1(c.name)) << c.title;
}

// Without a printer the PDF question opens in the user's documents folder,
// then in the folder of the last PDF written, under a name for what is saved.
TEST_F(ReportWindow, ThePdfQuestionOpensInTheLastPdfsFolderUnderTheNameOfWhatIsSaved)
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    ASSERT_TRUE(QDir().mkpath(documents));
    const QString last = QString::fromStdString(folder.PathOf("last"));
    ASSERT_TRUE(QDir().mkpath(last));
    tReportIndex three;
    tReportLines threeLines;
    for (const TReportKind kind : {K::Team, K::Div, K::Cat})
        three.Kind[static_cast<std::size_t>(++three.Count)] = kind;
    BuildReportLines(Seasons().current.Source(), three, threeLines);
    const auto report = [&](TReportKind kind) {
        tReportIndex index;
        const tReportLines lines = Seasons().Lines(kind, index);
        PrintReports(*context, lines, index, ReportsTitle, false);
    };
    const struct {
        const char* what;
        std::function<void()> print;
        QString preset;
        QString saved;  // empty: the question is cancelled
    } steps[] = {
        {"team report", [&] { report(K::Team); }, documents + "/Team Rankings.pdf", last + "/first.pdf"},
        {"division report", [&] { report(K::Div); }, last + "/Division Rankings.pdf", QString()},
        {"three reports", [&] { PrintReports(*context, threeLines, three, ReportsTitle, false); },
         last + "/Reports.pdf", last + "/three.pdf"},
        {"schedule",
         [&] {
             PrintSchedule(*context, schedule::Lines(ScheduleTwoColumns), ScheduleTwoColumns, "GRX Schedule", false);
         },
         last + "/GRX Schedule.pdf", QString()},
        {"forecasts",
         [&] { PrintSchedule(*context, {"Week 4 forecasts"}, SchedulePlainLines, "Informal Forecasts", false); },
         last + "/Informal Forecasts.pdf", QString()},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        ExpectPrintDialog();
        if (step.saved.isEmpty())
            dialogs.ExpectSaveCancel();
        else
            ExpectPdf(step.saved);
        step.print();
        EXPECT_EQ(dialogs.Pending(), 0u);
        ASSERT_EQ(dialogs.Asked().back().kind, tDialogKind::SaveFile);
        EXPECT_EQ(dialogs.Asked().back().preset, step.preset);
        if (!step.saved.isEmpty()) {
            EXPECT_GT(PdfPages(step.saved), 0);
        }
    }
    EXPECT_TRUE(rec.errors.empty());
}

// The zoom list drops down in the box's font, also under a theme that gives
// lists a font of their own.
TEST_F(ReportWindow, TheZoomListShowsItsItemsInTheBoxsFont)
{
    const QFont listFont = QApplication::font("QAbstractItemView");
    QFont larger = QApplication::font();
    larger.setPointSize(larger.pointSize() + 6);
    QApplication::setFont(larger, "QAbstractItemView");
    {
        TPrintReportsDlg window(*context);
        EXPECT_EQ(QFontInfo(window.ZoomComboBox->view()->font()).pixelSize(),
                  QFontInfo(window.ZoomComboBox->lineEdit()->font()).pixelSize());
    }
    QApplication::setFont(listFont, "QAbstractItemView");
}

TEST_F(ReportWindow, AComposingFailureIsMinus35AndPrintsNothing)
{
    tReportIndex index;
    const tReportLines lines = Seasons().Lines(K::Team, index);
    {
        // Without preview: no print dialog, no file.
        TPrintReportsDlg window(*context);
        window.PgPrinter().OnNewLine = [](TPagePrinter&) { throw std::runtime_error("the font went away"); };
        window.PrintReports(lines, index, ReportsTitle, false);
        ASSERT_EQ(rec.ErrorNumbers(), std::vector<int>{ErrPrintReports});
        EXPECT_NE(rec.errors[0].message.find("the font went away"), std::string::npos);
        EXPECT_EQ(window.PgPrinter().PageCount(), 0);
        EXPECT_FALSE(window.PgPrinter().Printing());
    }
    rec.Clear();
    {
        // In a preview only Exit and Options stay usable.
        TPrintReportsDlg window(*context);
        window.PgPrinter().OnNewLine = [](TPagePrinter&) { throw std::runtime_error("the font went away"); };
        ExpectPreview([&](TPrintReportsDlg& w) {
            EXPECT_EQ(rec.ErrorNumbers(), std::vector<int>{ErrPrintReports});
            for (QWidget* off : std::initializer_list<QWidget*>{w.ZoomComboBox, w.PrintBtn, w.MarginsBtn, w.FontBtn,
                                                                w.PageSetupBtn, w.FirstPageBtn, w.NextPageBtn})
                EXPECT_FALSE(off->isEnabled()) << off->objectName().toStdString();
            EXPECT_TRUE(w.ExitBtn->isEnabled());
            EXPECT_TRUE(w.PrintPrefsBtn->isEnabled());
        });
        window.PrintReports(lines, index, ReportsTitle, true);
    }
}

TEST_F(ReportWindow, AFailureWhilePrintingIsReportedAtTheButton)
{
    tReportIndex index;
    const tReportLines lines = Seasons().Lines(K::Team, index);
    ExpectPrintDialog();
    // A file in a folder that does not exist: the job cannot start.
    dialogs.ExpectSave(QString::fromStdString(folder.PathOf("missing/folder/out.pdf")));
    EXPECT_NO_THROW(PrintReports(*context, lines, index, ReportsTitle, false));
    ASSERT_EQ(rec.ErrorNumbers(), std::vector<int>{ErrPrintReports});
    EXPECT_FALSE(rec.errors[0].message.empty());
}

}  // namespace
