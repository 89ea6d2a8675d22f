// The report window over every report kind of the shipped season with three
// weeks entered: printed to PDF with the report's lines in order, the font
// stepped down until every row stands on the page, one page per report in the
// preview.
#include "report_window_fixture.h"

using namespace prognova;
using namespace prognova::testing;
using namespace prognova::testing::reportwindow;

namespace {

// ---------------------------------------------------------------- every kind

TEST_F(ReportWindow, EveryKindPrintsToPdfWithItsLinesInOrder)
{
    // A font in which every row of the 32-team league fits the page.
    for (std::size_t kind = 1; kind <= 8; ++kind)
        state.Prefs.ReportSettings.Layouts[kind].FontSize = 9;
    std::map<TReportKind, int> pages;
    for (const TReportKind kind : AllKinds) {
        const std::string number = std::to_string(ReportKindNumber(kind));
        SCOPED_TRACE("kind " + number);
        tReportIndex index;
        const tReportLines lines = Seasons().Lines(kind, index);
        ASSERT_GT(lines.size(), 1u);
        const QString pdf = QString::fromStdString(folder.PathOf("kind" + number + ".pdf"));
        ExpectPrintDialog();
        ExpectPdf(pdf);
        EXPECT_TRUE(PrintReports(*context, lines, index, ReportsTitle, false));
        EXPECT_EQ(dialogs.Pending(), 0u);
        pages[kind] = PdfPages(pdf);
        EXPECT_TRUE(
            HoldsLinesInOrder(PdfText(pdf), ExpectedPageLines(lines, kind, Seasons().For(kind).SortCategory,
                                                              ReportLayoutOf(state.Prefs.ReportSettings, kind))));
    }
    // Without preview the window never showed: only the print and printer dialogs were asked for.
    for (const tTestDialogs::tAsked& asked : dialogs.Asked())
        EXPECT_NE(asked.className, "TPrintReportsDlg");
    std::cout << "| kind | report | PDF pages |\n|---|---|---|\n";
    for (const auto& [kind, count] : pages) {
        std::cout << "| " << ReportKindNumber(kind) << " | "
                  << ReportText(ReportTitleEntry(kind)).trimmed().toStdString() << " | " << count << " |\n";
        EXPECT_EQ(count, 1) << "kind " << ReportKindNumber(kind);
    }
    EXPECT_TRUE(rec.errors.empty());
}

TEST_F(ReportWindow, RowsThatDoNotFitStepTheFontDownAndThePreviewSaysTheSize)
{
    // The rankings in layouts that leave too little height for their rows at
    // the chosen size: every row still stands on the one page, at the largest
    // size that holds them, and the preview's status line says that size.
    struct tCase {
        const char* what;
        TReportKind kind;
        std::function<void(tReportLayoutRec&)> change;
    };
    const auto landscape = [](tReportLayoutRec& l) { l.Orientation = 1; };
    const auto twenty = [](tReportLayoutRec& l) { l.FontSize = 20; };
    const tCase cases[] = {
        {"a top margin of a third of the page", K::Div, [](tReportLayoutRec& l) { l.TMargin = l.Inches ? 3.5 : 90.0; }},
        {"landscape", K::Team, landscape},
        {"landscape", K::Div, landscape},
        {"landscape", K::Cat, landscape},
        {"20 pt", K::Team, twenty},
        {"20 pt", K::Div, twenty},
        {"20 pt", K::Cat, twenty},
    };
    std::cout << "| report | layout | chosen | printed |\n|---|---|---|---|\n";
    for (const tCase& c : cases) {
        const int number = ReportKindNumber(c.kind);
        SCOPED_TRACE(std::string(c.what) + ", kind " + std::to_string(number));
        FirstStartPrefs();
        tReportLayoutRec& layout = ReportLayoutOf(state.Prefs.ReportSettings, c.kind);
        c.change(layout);
        const std::int32_t chosen = layout.FontSize;
        tReportIndex index;
        const tReportLines lines = Seasons().Lines(c.kind, index);
        const QString pdf = QString::fromStdString(folder.PathOf("fit-" + std::to_string(number) + ".pdf"));
        ExpectPrintDialog();
        ExpectPdf(pdf);
        PrintReports(*context, lines, index, ReportsTitle, false);
        EXPECT_EQ(PdfPages(pdf), 1);
        EXPECT_TRUE(HoldsLinesInOrder(PdfText(pdf),
                                      ExpectedPageLines(lines, c.kind, Seasons().For(c.kind).SortCategory, layout)));

        // With PROGNOVA_SCREENSHOT_DIR set, the PDF and the preview are kept
        // there for looking at.
        const QString keep = QString::fromLocal8Bit(qgetenv("PROGNOVA_SCREENSHOT_DIR"));
        const QString name =
            QStringLiteral("fit-%1-%2").arg(number).arg(QString::fromLatin1(c.what).left(9).replace(' ', '-'));
        if (!keep.isEmpty()) {
            QDir().mkpath(keep);
            QFile::remove(keep + "/" + name + ".pdf");
            QFile::copy(pdf, keep + "/" + name + ".pdf");
        }
        QString note;
        int printed = 0;
        ExpectPreview([&](TPrintReportsDlg& window) {
            note = window.FitLabel->text();
            printed = window.PgPrinter().Font().pointSize();
            if (!keep.isEmpty())
                window.grab().save(keep + "/" + name + ".png");
        });
        TPrintReportsDlg window(*context);
        window.PrintReports(lines, index, ReportsTitle, true);
        // (The category report's first-start 9 pt already fits in landscape.)
        EXPECT_LE(printed, chosen);
        EXPECT_EQ(note, printed < chosen ? QStringLiteral("Printed at %1 pt to fit the page").arg(printed) : "");
        // The chosen size stays the layout's.
        EXPECT_EQ(layout.FontSize, chosen);
        std::cout << "| " << number << " | " << c.what << " | " << layout.FontSize << " | " << printed << " |\n";
    }
    EXPECT_TRUE(rec.errors.empty()) << rec.errors.front().message;
}

TEST_F(ReportWindow, APageThatFitsAtTheChosenSizeHasNoNote)
{
    // The category rankings at their first-start 9 pt.
    tReportIndex index;
    const tReportLines lines = Seasons().Lines(K::Cat, index);
    QString note = "unset";
    ExpectPreview([&](TPrintReportsDlg& window) {
        note = window.FitLabel->text();
        EXPECT_EQ(window.PgPrinter().Font().pointSize(), state.Prefs.ReportSettings.Layouts[3].FontSize);
    });
    TPrintReportsDlg window(*context);
    window.PrintReports(lines, index, ReportsTitle, true);
    EXPECT_EQ(note, "");
}

TEST_F(ReportWindow, EveryKindPreviewsOnePagePerReport)
{
    tReportIndex index;
    tReportLines lines;
    // All current kinds in one request, as the report choice puts them.
    const TReportKind kinds[] = {K::SpreadsPlain, K::SpreadsGrid, K::Team, K::Div, K::Cat};
    for (const TReportKind kind : kinds)
        index.Kind[static_cast<std::size_t>(++index.Count)] = kind;
    BuildReportLines(Seasons().current.Source(), index, lines);

    ExpectPreview([&](TPrintReportsDlg& window) {
        EXPECT_EQ(window.ZoomComboBox->currentText(), "Whole Page");
        EXPECT_EQ(window.PagesLabel->text(), "1 of 5");
        EXPECT_FALSE(window.FirstPageBtn->isEnabled());
        EXPECT_FALSE(window.PreviousPageBtn->isEnabled());
        EXPECT_TRUE(window.NextPageBtn->isEnabled());
        EXPECT_TRUE(window.LastPageBtn->isEnabled());
        for (int slot = 1; slot <= 5; ++slot) {
            SCOPED_TRACE("slot " + std::to_string(slot));
            EXPECT_EQ(window.CurrentReportSlot(), slot);
            ASSERT_EQ(window.PgPrinter().PageCount(), 1);
            const QStringList texts = window.PgPrinter().Pages().Page(1).Texts();
            const QString title = ReportText(ReportTitleEntry(kinds[slot - 1]));
            EXPECT_TRUE(texts.join(" ").contains(title.trimmed())) << texts.join("\n").toStdString();
            EXPECT_EQ(window.PagesLabel->text(), QString::number(slot) + " of 5");
            window.NextPageBtnClick();
        }
        EXPECT_EQ(window.CurrentReportSlot(), 5);
        EXPECT_FALSE(window.NextPageBtn->isEnabled());
        EXPECT_FALSE(window.LastPageBtn->isEnabled());
        // Page keys in the zoom box, which has the focus from the start: Home goes to the first, Page Up there
        // does nothing; all are consumed.
        QWidget* focus = window.focusWidget();
        ASSERT_TRUE(focus == window.ZoomComboBox || focus == window.ZoomComboBox->lineEdit());
        QTest::keyClick(focus, Qt::Key_Home);
        EXPECT_EQ(window.PagesLabel->text(), "1 of 5");
        QTest::keyClick(focus, Qt::Key_PageUp);
        EXPECT_EQ(window.PagesLabel->text(), "1 of 5");
        QTest::keyClick(focus, Qt::Key_PageDown);
        EXPECT_EQ(window.PagesLabel->text(), "2 of 5");
        QTest::keyClick(focus, Qt::Key_End);
        EXPECT_EQ(window.PagesLabel->text(), "5 of 5");
    });
    PrintReports(*context, lines, index, ReportsTitle, true);
    EXPECT_TRUE(rec.errors.empty());
}

}  // namespace
