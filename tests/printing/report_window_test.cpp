// The report preview and print window: every report kind of the shipped
// season with three weeks entered, previewed and printed to PDF (the PDF's
// text holds the report's lines in order); every report kind and schedule
// layout at the first-start settings on A4 and Letter, every line whole and
// inside the frame; the tool bar, page keys and typed zoom; font, page setup
// and options stored into the kind's layout; copies, a page range and Cancel
// while printing; composing and printing failures (no room for a row among
// them) reported by number. Every modal step goes through the test seam.
#include "reportwindow.h"

#include "datafile.h"
#include "inifile.h"
#include "messagerecorder.h"
#include "printdlg.h"
#include "report_fixture.h"
#include "reportoptionsdlg.h"
#include "schedulelines.h"
#include "tempfolder.h"
#include "testdialogs.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <map>
#include <memory>

using namespace prognova;
using namespace prognova::testing;

namespace {

using K = TReportKind;

// ---------------------------------------------------------------- helpers

QString RunTool(const QString& tool, const QStringList& arguments)
{
    // Runs an external tool and returns what it wrote to standard output. A tool that cannot
    // start, runs past 30 seconds or exits nonzero records a test failure with its error output
    // and yields an empty string, so callers see no match.
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0) {
        ADD_FAILURE() << tool.toStdString() << " failed: " << process.readAllStandardError().toStdString();
        return QString();
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

int PdfPages(const QString& path)
{
    // Reads the count from pdfinfo's "Pages:" line. It gives -1 when that line is absent, as after
    // a failed run, so equality checks on the count fail.
    const QString info = RunTool(QStringLiteral("pdfinfo"), {path});
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// The text of pages first..last (all when 0) in reading layout.
QString PdfText(const QString& path, int first = 0, int last = 0)
{
    // -layout keeps each printed row of a page on one text line. "-f" and "-l" limit the pages
    // only when first is above zero, so callers asking for a range give both bounds. "-" sends the
    // text to standard output.
    QStringList args{QStringLiteral("-layout")};
    if (first > 0)
        args << QStringLiteral("-f") << QString::number(first) << QStringLiteral("-l") << QString::number(last);
    args << path << QStringLiteral("-");
    return RunTool(QStringLiteral("pdftotext"), args);
}

QStringList Words(const QString& text)
{
    // Drops the "{$B}" markers and turns every "|" cell separator into a space before splitting on
    // whitespace. A report line and the PDF's text then compare as word lists whatever spacing
    // pdftotext kept: "{$B}||| Week 1" gives Week, 1.
    QString plain = text;
    plain.replace(QStringLiteral("{$B}"), QString());
    plain.replace(QLatin1Char('|'), QLatin1Char(' '));
    return plain.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
}

// Each expected line's words stand together in the text, the lines in order.
::testing::AssertionResult HoldsLinesInOrder(const QString& text, const QStringList& lines)
{
    // Comparing words makes line breaks and column padding irrelevant. `at` only moves forward, so
    // each line must be found after the end of the one found before it.
    const QStringList words = Words(text);
    qsizetype at = 0;
    for (const QString& line : lines) {
        const QStringList want = Words(line);
        // A line with no words left, such as one of only separators, is skipped and cannot fail
        // the check.
        if (want.isEmpty())
            continue;
        bool found = false;
        // Slides a window as long as the wanted line along the words from `at`. In "A B C D" with
        // lines "B C" then "D", the first match sets at to 3 and the second is found at index 3.
        for (qsizetype i = at; i + want.size() <= words.size() && !found; ++i) {
            if (words.mid(i, want.size()) == want) {
                at = i + want.size();
                found = true;
            }
        }
        // The failure message carries the whole text searched, so the log shows what the PDF held.
        if (!found)
            return ::testing::AssertionFailure()
                   << "line not found in order: \"" << line.toStdString() << "\"\n--- text ---\n"
                   << text.toStdString();
    }
    return ::testing::AssertionSuccess();
}

// The lines a report page shows in order: the title row, the heading, the
// rows and what follows them, as the layout writes them.
QStringList ExpectedPageLines(const tReportLines& lines, std::int32_t kind, std::int32_t sortCategory,
                              const tReportLayoutRec& layout)
{
    const auto line = [&lines](std::size_t i) { return QString::fromStdString(lines[i]); };
    QStringList expected;
    // The title row is one output line of three parts joined by "|", which Words turns into
    // spaces, so the three are expected together. The parts are the layout's title text for
    // today's date, the report's title entry text and the first report line.
    expected << ReportTitleText(layout, QDate::currentDate()) + "|" + ReportText(ReportTitleEntry(kind)) + "|" +
                    line(0);
    const QString heading = ReportHeadingLine(kind, sortCategory, QString::fromStdString(layout.Initials));
    // A kind whose heading line is empty adds nothing here.
    if (!heading.isEmpty())
        expected << heading;
    // lines holds the title line and at least one more; the tests assert more than one line before
    // calling this.
    const std::size_t last = lines.size() - 1;
    switch (kind) {
        // Kinds 5 and 7 do not show their last line as a row. It appears twice, trimmed, in one
        // line after ReportText(14), followed by the texts of entries 15, 16 and 17, each on its
        // own.
        case 5:
        case 7:
            for (std::size_t i = 1; i < last; ++i)
                expected << line(i);
            expected << ReportText(14) + "|" + line(last).trimmed() + "|" + line(last).trimmed() << ReportText(15)
                     << ReportText(16) << ReportText(17);
            break;
        // Kinds 6 and 8 leave out lines that are a lone "-".
        case 6:
        case 8:
            for (std::size_t i = 1; i <= last; ++i)
                if (line(i) != "-")
                    expected << line(i);
            break;
        // Every other kind shows each line after the title, in order.
        default:
            for (std::size_t i = 1; i <= last; ++i)
                expected << line(i);
            break;
    }
    return expected;
}

// ---------------------------------------------------------------- seasons

// The shipped season with three weeks entered, and the archive of its third
// week as the program writes and reads it back.
struct tSeasons {
    // Read for kinds below 6.
    tShippedSeason current;
    // Read for kinds 6 and up. It holds the same three weeks, but loaded from the archive file
    // written in the constructor.
    tShippedSeason archive;

    tSeasons()
    {
        current.LoadStarter();
        current.EnterWeeks(3);
        archive.LoadStarter();
        archive.EnterWeeks(3);
        // The archive is written with the season's rankings, flags, sort category, era and
        // schedule. It is then loaded from that file as KindArchive into the same object, so
        // archive reports come from what the program reads back.
        tTempFolder folder;
        const std::string path = folder.PathOf("WEEK-03.26");
        tRecordedMessages rec;
        EXPECT_TRUE(WriteDataFile(WriteModeArchive, path, archive.Rankings, archive.Quick, archive.Flags,
                                  archive.SortCategory, archive.EraIndex, archive.Schedule));
        archive.Load(path, KindArchive);
    }

    // Kinds 6 and up read the archive, lower kinds the current season. Callers take both a kind's
    // lines and its sort category from the same one.
    tShippedSeason& For(std::int32_t kind) { return kind >= 6 ? archive : current; }

    // The lines and one-slot index of a report kind.
    tReportLines Lines(std::int32_t kind, tReportIndex& index)
    {
        // The index is reset first so no slot of an earlier call remains. Slots count from 1, so a
        // one-report request fills slot 1 with Count 1.
        index = tReportIndex{};
        index.Kind[1] = kind;
        index.Count = 1;
        tReportLines lines;
        BuildReportLines(For(kind).Source(), index, lines);
        return lines;
    }
};

tSeasons& Seasons()
{
    // Built on the first call and shared by every later test in the process, so the seasons are
    // loaded and the archive written only once.
    static tSeasons seasons;
    return seasons;
}

// ---------------------------------------------------------------- fixture

struct ReportWindow : ::testing::Test {
    // Holds each test's PDF files and other output under paths made with PathOf.
    tTempFolder folder;
    // Collects the program's error messages. Tests compare their numbers with ErrorNumbers and
    // read their text.
    tRecordedMessages rec;
    // Answers each modal step with the answers queued by the Expect helpers, and records what was
    // asked, for Asked and Pending.
    tTestDialogs dialogs;
    tProgramState state;
    // Each test has its own printer object, so a page size one test sets on it does not reach
    // another.
    QPrinter printer{QPrinter::HighResolution};
    // Declared after the fields it is built from, so it is destroyed before them.
    std::unique_ptr<tReportWindowContext> context;

    void SetUp() override
    {
        // Runs before the context is made. It only fills state, which the context is then given.
        FirstStartPrefs();
        // The machine has no printer for the tests: output goes to PDF files.
        printer.setOutputFormat(QPrinter::PdfFormat);
        // The context is given the fixture's state, the dialog steps backed by dialogs, and the
        // printer.
        context = std::make_unique<tReportWindowContext>(
            tReportWindowContext{state, PrintDialogStepsOf(dialogs), nullptr, &printer});
    }

    // The layouts of a first start in the default locale's unit: an empty
    // preferences file read.
    void FirstStartPrefs()
    {
        std::int32_t nameStyle = 0;
        // No test writes this file, so reading it gives the first-start values. The flag passed
        // along is true when the default locale measures in inches.
        const tIniFile empty(folder.PathOf("Pigskan.cfg"));
        ReadPrefsFromIni(empty, MeasureUnitOf(QLocale()) == TMeasureUnit::muInches, state.Prefs,
                         state.SchedPrintLayouts, nameStyle);
    }

    // The print dialog answered with OK after `change`.
    void ExpectPrintDialog(std::function<void(TMyPrintDialog&)> change = {})
    {
        // change runs first so a test can read or edit the dialog's fields. Then the Print button
        // is clicked and the dialog result returned to the modal call.
        dialogs.ExpectExec("TMyPrintDialog", [change](QDialog& d) {
            auto& dialog = static_cast<TMyPrintDialog&>(d);
            if (change)
                change(dialog);
            QTest::mouseClick(dialog.PrintBtn, Qt::LeftButton);
            return tTestDialogs::DialogResult;
        });
    }
    // The PDF file chosen for one print job.
    void ExpectPdf(const QString& path) { dialogs.ExpectSave(path); }
    // The preview window: waits for its composition, then runs `drive`.
    void ExpectPreview(std::function<void(TPrintReportsDlg&)> drive)
    {
        dialogs.ExpectExec("TPrintReportsDlg", [drive](QDialog& d) {
            auto& window = static_cast<TPrintReportsDlg&>(d);
            // PreviewTimer is still active before composing, as the tool bar test shows, so
            // waiting up to 3 seconds for it to stop lets drive see composed pages. A timeout only
            // records a failure, and drive still runs.
            EXPECT_TRUE(QTest::qWaitFor([&] { return !window.PreviewTimer->isActive(); }, 3000));
            drive(window);
            // Closing the window lets the modal call inside PrintReports or PrintSchedule return.
            window.ExitBtnClick();
            return tTestDialogs::DialogResult;
        });
    }
};

// ---------------------------------------------------------------- every kind

TEST_F(ReportWindow, EveryKindPrintsToPdfWithItsLinesInOrder)
{
    // A font in which every row of the 32-team league fits the page.
    for (std::size_t kind = 1; kind <= 8; ++kind)
        state.Prefs.ReportSettings.Layouts[kind].FontSize = 9;
    // Counts are kept by kind so the table below prints in kind order. Every kind must fill
    // exactly one page at the 9 pt set above.
    std::map<int, int> pages;
    for (std::int32_t kind = 1; kind <= 8; ++kind) {
        SCOPED_TRACE("kind " + std::to_string(kind));
        tReportIndex index;
        const tReportLines lines = Seasons().Lines(kind, index);
        ASSERT_GT(lines.size(), 1u);
        const QString pdf = QString::fromStdString(folder.PathOf("kind" + std::to_string(kind) + ".pdf"));
        ExpectPrintDialog();
        ExpectPdf(pdf);
        // Without preview only two answers are needed, the print dialog and the file. Pending 0
        // shows both were used and none are left for the next kind.
        EXPECT_TRUE(PrintReports(*context, lines, index, ReportsTitle, false));
        EXPECT_EQ(dialogs.Pending(), 0u);
        pages[kind] = PdfPages(pdf);
        // The sort category comes from the same season the kind's lines were built from.
        EXPECT_TRUE(HoldsLinesInOrder(PdfText(pdf), ExpectedPageLines(lines, kind, Seasons().For(kind).SortCategory,
                                                                      state.Prefs.ReportSettings.Layouts[kind])));
    }
    // Without preview the window never showed: only the print and printer dialogs were asked for.
    for (const tTestDialogs::tAsked& asked : dialogs.Asked())
        EXPECT_NE(asked.className, "TPrintReportsDlg");
    std::cout << "| kind | report | PDF pages |\n|---|---|---|\n";
    for (const auto& [kind, count] : pages) {
        // Prints a Markdown row per kind with its trimmed title entry text and page count.
        std::cout << "| " << kind << " | " << ReportText(ReportTitleEntry(kind)).trimmed().toStdString() << " | "
                  << count << " |\n";
        EXPECT_EQ(count, 1) << "kind " << kind;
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
        std::int32_t kind;
        std::function<void(tReportLayoutRec&)> change;
    };
    // Orientation 1 is landscape, as the page setup test reads it back after choosing landscape.
    const auto landscape = [](tReportLayoutRec& l) { l.Orientation = 1; };
    const auto twenty = [](tReportLayoutRec& l) { l.FontSize = 20; };
    // The top margin case is given in the layout's own unit, 3.5 inches or 90 millimetres.
    const tCase cases[] = {
        {"a top margin of a third of the page", 2, [](tReportLayoutRec& l) { l.TMargin = l.Inches ? 3.5 : 90.0; }},
        {"landscape", 1, landscape},
        {"landscape", 2, landscape},
        {"landscape", 3, landscape},
        {"20 pt", 1, twenty},
        {"20 pt", 2, twenty},
        {"20 pt", 3, twenty},
    };
    std::cout << "| report | layout | chosen | printed |\n|---|---|---|---|\n";
    for (const tCase& c : cases) {
        SCOPED_TRACE(std::string(c.what) + ", kind " + std::to_string(c.kind));
        // Each case starts from the first-start layouts, so one case's change does not carry into
        // the next.
        FirstStartPrefs();
        tReportLayoutRec& layout = state.Prefs.ReportSettings.Layouts[static_cast<std::size_t>(c.kind)];
        c.change(layout);
        // Read after the change: 20 for the 20 pt cases, otherwise the kind's first-start size.
        const std::int32_t chosen = layout.FontSize;
        tReportIndex index;
        const tReportLines lines = Seasons().Lines(c.kind, index);
        const QString pdf = QString::fromStdString(folder.PathOf("fit-" + std::to_string(c.kind) + ".pdf"));
        ExpectPrintDialog();
        ExpectPdf(pdf);
        // The job is printed first through the free function. A separate preview window below
        // composes the same lines again to read the font used.
        PrintReports(*context, lines, index, ReportsTitle, false);
        EXPECT_EQ(PdfPages(pdf), 1);
        EXPECT_TRUE(HoldsLinesInOrder(PdfText(pdf),
                                      ExpectedPageLines(lines, c.kind, Seasons().For(c.kind).SortCategory, layout)));

        // With PROGNOVA_SCREENSHOT_DIR set, the PDF and the preview are kept
        // there for looking at.
        const QString keep = QString::fromLocal8Bit(qgetenv("PROGNOVA_SCREENSHOT_DIR"));
        // Uses the first nine characters of the case text with spaces as dashes: "20 pt" gives
        // fit-1-20-pt, and the top margin case gives fit-2-a-top-mar.
        const QString name =
            QStringLiteral("fit-%1-%2").arg(c.kind).arg(QString::fromLatin1(c.what).left(9).replace(' ', '-'));
        if (!keep.isEmpty()) {
            QDir().mkpath(keep);
            // QFile::copy does not overwrite an existing file, so an earlier copy is removed
            // first.
            QFile::remove(keep + "/" + name + ".pdf");
            QFile::copy(pdf, keep + "/" + name + ".pdf");
        }
        QString note;
        int printed = 0;
        ExpectPreview([&](TPrintReportsDlg& window) {
            note = window.FitLabel->text();
            // The page printer's font has the size actually printed, which may be below the
            // layout's size.
            printed = window.PgPrinter().Font().pointSize();
            if (!keep.isEmpty())
                window.grab().save(keep + "/" + name + ".png");
        });
        TPrintReportsDlg window(*context);
        window.PrintReports(lines, index, ReportsTitle, true);
        // (The category report's first-start 9 pt already fits in landscape.)
        EXPECT_LE(printed, chosen);
        // The note is empty when the chosen size was used and names the size otherwise. With
        // chosen 20 and a page printed at 14, it would read "Printed at 14 pt to fit the page".
        EXPECT_EQ(note, printed < chosen ? QStringLiteral("Printed at %1 pt to fit the page").arg(printed) : "");
        // The chosen size stays the layout's.
        EXPECT_EQ(layout.FontSize, chosen);
        std::cout << "| " << c.kind << " | " << c.what << " | " << layout.FontSize << " | " << printed << " |\n";
    }
    // gtest evaluates the streamed message only on failure, so front() is reached only when errors
    // is not empty.
    EXPECT_TRUE(rec.errors.empty()) << rec.errors.front().message;
}

TEST_F(ReportWindow, APageThatFitsAtTheChosenSizeHasNoNote)
{
    // The category rankings at their first-start 9 pt.
    tReportIndex index;
    const tReportLines lines = Seasons().Lines(3, index);
    // Starts as "unset", so a preview that never ran leaves a value that fails the check.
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
    const std::int32_t kinds[] = {4, 5, 1, 2, 3};
    // ++index.Count fills slots from 1 in this order, so Count ends at 5 and slot n holds kinds[n
    // - 1].
    for (std::int32_t kind : kinds)
        index.Kind[static_cast<std::size_t>(++index.Count)] = kind;
    BuildReportLines(Seasons().current.Source(), index, lines);

    ExpectPreview([&](TPrintReportsDlg& window) {
        EXPECT_EQ(window.ZoomComboBox->currentText(), "Whole Page");
        // In a request of several reports the label counts reports, one composed page each.
        EXPECT_EQ(window.PagesLabel->text(), "1 of 5");
        EXPECT_FALSE(window.FirstPageBtn->isEnabled());
        EXPECT_FALSE(window.PreviousPageBtn->isEnabled());
        EXPECT_TRUE(window.NextPageBtn->isEnabled());
        EXPECT_TRUE(window.LastPageBtn->isEnabled());
        // Each Next moves to the next report's slot. The page count stays 1 and page 1's texts
        // hold that report's title.
        for (int slot = 1; slot <= 5; ++slot) {
            SCOPED_TRACE("slot " + std::to_string(slot));
            EXPECT_EQ(window.CurrentReportSlot(), slot);
            // ASSERT stops only this lambda when a slot composes to more than one page.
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
        // Page keys in the zoom box: Home goes to the first, Page Up there does nothing; all are consumed.
        window.ZoomComboBox->lineEdit()->setFocus();
        QTest::keyClick(window.ZoomComboBox->lineEdit(), Qt::Key_Home);
        EXPECT_EQ(window.PagesLabel->text(), "1 of 5");
        QTest::keyClick(window.ZoomComboBox->lineEdit(), Qt::Key_PageUp);
        EXPECT_EQ(window.PagesLabel->text(), "1 of 5");
        QTest::keyClick(window.ZoomComboBox->lineEdit(), Qt::Key_PageDown);
        EXPECT_EQ(window.PagesLabel->text(), "2 of 5");
        QTest::keyClick(window.ZoomComboBox->lineEdit(), Qt::Key_End);
        EXPECT_EQ(window.PagesLabel->text(), "5 of 5");
    });
    PrintReports(*context, lines, index, ReportsTitle, true);
    EXPECT_TRUE(rec.errors.empty());
}

// ---------------------------------------------------------------- the window

TEST_F(ReportWindow, ShowsItsToolBarAndStartsAtFortyPercent)
{
    tReportIndex index;
    const tReportLines lines = Seasons().Lines(1, index);
    // ExpectExec is used directly, without waiting for the preview timer, so the state before
    // composing can be read.
    dialogs.ExpectExec("TPrintReportsDlg", [](QDialog& d) {
        auto& window = static_cast<TPrintReportsDlg&>(d);
        // Before composing: the zoom box reads 40%, the page buttons are off.
        EXPECT_EQ(window.windowTitle(), " GRX Prognova: Preview/Print");
        EXPECT_EQ(window.ZoomComboBox->currentText(), "40%");
        EXPECT_EQ(window.PreviewWidget().ZoomPercent(), 40);
        // The zoom box offers ten items.
        EXPECT_EQ(window.ZoomComboBox->count(), 10);
        EXPECT_FALSE(window.NextPageBtn->isEnabled());
        EXPECT_EQ(window.PgPrinter().PageCount(), 0);
        EXPECT_TRUE(window.PreviewTimer->isActive());
        const QToolButton* buttons[] = {window.PageSetupBtn, window.PrintPrefsBtn, window.FontBtn, window.PrintBtn,
                                        window.ExitBtn};
        const char* hints[] = {"Change Page Layout", "Change Preview/Print Options", "Select a Font", "Print",
                               "Exit Print Preview"};
        // Each caption is a single letter after "&", which Qt takes as the button's mnemonic.
        const char* captions[] = {"&l", "&o", "&f", "&p", "&x"};
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(buttons[i]->toolTip(), hints[i]);
            EXPECT_EQ(buttons[i]->text(), captions[i]);
        }
        // The buttons stand left to right in this order, then the zoom box, then the margins
        // button. The pages label follows the last page button.
        for (int i = 1; i < 5; ++i)
            EXPECT_LT(buttons[i - 1]->x(), buttons[i]->x());
        EXPECT_LT(window.ExitBtn->x(), window.ZoomComboBox->x());
        EXPECT_LT(window.ZoomComboBox->x(), window.MarginsBtn->x());
        EXPECT_LT(window.LastPageBtn->x(), window.PagesLabel->x());
        // One report: 1 of 1 with every page button off.
        EXPECT_TRUE(QTest::qWaitFor([&] { return window.PgPrinter().PageCount() == 1; }, 3000));
        EXPECT_EQ(window.PagesLabel->text(), "1 of 1");
        for (QToolButton* b : {window.FirstPageBtn, window.PreviousPageBtn, window.NextPageBtn, window.LastPageBtn})
            EXPECT_FALSE(b->isEnabled());
        window.MarginsBtnClick();
        EXPECT_TRUE(window.PreviewWidget().ShowMargins());
        // Item 6 of the ten must set the zoom to 100%.
        window.ZoomComboBoxClick(6);
        EXPECT_EQ(window.PreviewWidget().ZoomPercent(), 100);
        window.ExitBtnClick();
        return tTestDialogs::DialogResult;
    });
    state.Prefs.Flyby = true;
    PrintReports(*context, lines, index, ReportsTitle, true);
}

TEST(ReportWindowZoom, TypedZoomIsAWholeNumberFrom10To900)
{
    struct Case {
        const char* text;
        std::optional<int> zoom;
    };
    // Whole numbers from 10 to 900 are accepted, with at most one trailing "%". Values too small
    // or too large, letters, empty text, a lone or doubled "%", a sign and exponent form are all
    // refused with no value.
    const Case cases[] = {
        {"150%", 150},         {"10", 10},         {"900%", 900},       {"9", std::nullopt},    {"901", std::nullopt},
        {"abc", std::nullopt}, {"", std::nullopt}, {"%", std::nullopt}, {"50%%", std::nullopt}, {"-20", std::nullopt},
        {"1e2", std::nullopt}};
    for (const Case& c : cases)
        EXPECT_EQ(ParseZoomText(c.text), c.zoom) << c.text;
}

TEST_F(ReportWindow, EnterInTheZoomBoxZoomsOrSaysMinus47)
{
    tReportIndex index;
    const tReportLines lines = Seasons().Lines(2, index);
    ExpectPreview([&](TPrintReportsDlg& window) {
        QLineEdit* edit = window.ZoomComboBox->lineEdit();
        edit->setFocus();
        edit->setText("150%");
        QTest::keyClick(edit, Qt::Key_Return);
        EXPECT_EQ(window.PreviewWidget().ZoomPercent(), 150);
        // Each refused entry records exactly one ErrInvalidZoom and leaves the zoom at the 150
        // accepted before.
        for (const char* bad : {"9", "901", "abc", ""}) {
            rec.Clear();
            edit->setText(bad);
            QTest::keyClick(edit, Qt::Key_Return);
            EXPECT_EQ(rec.ErrorNumbers(), std::vector<int>{ErrInvalidZoom}) << bad;
            EXPECT_EQ(window.PreviewWidget().ZoomPercent(), 150) << bad;
        }
        rec.Clear();
    });
    PrintReports(*context, lines, index, ReportsTitle, true);
}

TEST_F(ReportWindow, AZoomTypedKeyByKeyIsTakenAsTyped)
{
    // Typed one key at a time, as a user does: no completion to an item
    // ("10" is not "100%", "12" not "125%").
    tReportIndex index;
    const tReportLines lines = Seasons().Lines(1, index);
    ExpectPreview([&](TPrintReportsDlg& window) {
        QLineEdit* edit = window.ZoomComboBox->lineEdit();
        edit->setFocus();
        const struct {
            const char* typed;
            int zoom;  // 0: refused with -47, the zoom as it was
        } cases[] = {{"10", 10}, {"12", 12}, {"5", 0}, {"900", 900}, {"50", 50}, {"20%", 20}};
        // zoom follows the last accepted value; a refused entry must leave the preview at it.
        int zoom = window.PreviewWidget().ZoomPercent();
        for (const auto& c : cases) {
            SCOPED_TRACE(c.typed);
            rec.Clear();
            // Select all and Delete empty the edit, so the keys below type into an empty box.
            edit->selectAll();
            QTest::keyClick(edit, Qt::Key_Delete);
            QTest::keyClicks(edit, QString::fromLatin1(c.typed));
            EXPECT_EQ(edit->text(), QString::fromLatin1(c.typed));
            QTest::keyClick(edit, Qt::Key_Return);
            if (c.zoom == 0) {
                EXPECT_EQ(rec.ErrorNumbers(), std::vector<int>{ErrInvalidZoom});
            } else {
                EXPECT_TRUE(rec.errors.empty());
                zoom = c.zoom;
            }
            EXPECT_EQ(window.PreviewWidget().ZoomPercent(), zoom);
        }
        rec.Clear();
    });
    PrintReports(*context, lines, index, ReportsTitle, true);
}

TEST_F(ReportWindow, FontAndPageSetupGoIntoTheShownKindsLayoutOnly)
{
    tReportIndex index;
    tReportLines lines;
    index.Kind[1] = 1;
    index.Kind[2] = 2;
    index.Count = 2;
    BuildReportLines(Seasons().current.Source(), index, lines);
    // A copy of the team report's layout, compared whole at the end to show nothing reached it.
    const tReportLayoutRec teamBefore = state.Prefs.ReportSettings.Layouts[1];
    QFont chosen(QStringLiteral("Courier New"), 8);
    chosen.setItalic(true);
    const bool inches = MeasureUnitOf(QLocale()) == TMeasureUnit::muInches;
    // 0.5 inch is 12.7 millimetres, so the new left margin is the same width in either unit.
    const double newLeft = inches ? 0.5 : 12.7;

    ExpectPreview([&](TPrintReportsDlg& window) {
        window.NextPageBtnClick();  // the division standings
        // The font dialog is answered by the ExpectFont step queued after this preview, and the
        // page is recomposed in the chosen 8 pt.
        window.FontBtnClick();
        EXPECT_EQ(window.PgPrinter().Font().pointSize(), 8);
        // The page setup answer below sets landscape and the new left margin. The division page
        // must still be one page afterwards.
        window.PageSetupBtnClick();
        EXPECT_NEAR(window.PgPrinter().MarginLeft(), newLeft, 1e-6);
        EXPECT_EQ(window.PgPrinter().Orientation(), TPrinterOrientation::poLandscape);
        EXPECT_EQ(window.PgPrinter().PageCount(), 1);
    });
    dialogs.ExpectFont(chosen);
    // Edits the printer's page layout as the dialog would: landscape, with the left margin in the
    // unit the layouts use.
    dialogs.ExpectPageSetup([newLeft, inches](QPrinter& p) {
        QPageLayout page = p.pageLayout();
        page.setOrientation(QPageLayout::Landscape);
        QMarginsF m = page.margins(inches ? QPageLayout::Inch : QPageLayout::Millimeter);
        m.setLeft(newLeft);
        page.setMargins(m);
        p.setPageLayout(page);
    });
    PrintReports(*context, lines, index, ReportsTitle, true);

    const tReportLayoutRec& division = state.Prefs.ReportSettings.Layouts[2];
    EXPECT_EQ(division.FontName, "Courier New");
    EXPECT_EQ(division.FontSize, 8);
    // The italic font is stored as FontItalic.
    EXPECT_EQ(division.FontStyle, FontItalic);
    EXPECT_NEAR(division.LMargin, newLeft, 1e-6);
    EXPECT_EQ(division.Orientation, 1);
    // Inches records which unit the stored margin is in.
    EXPECT_EQ(division.Inches, inches);
    EXPECT_EQ(state.Prefs.ReportSettings.Layouts[1], teamBefore);

    // The next request shows the division standings in that font and layout.
    tReportIndex divisionOnly;
    const tReportLines divisionLines = Seasons().Lines(2, divisionOnly);
    ExpectPreview([&](TPrintReportsDlg& window) {
        EXPECT_EQ(window.PgPrinter().Font().family(), "Courier New");
        EXPECT_EQ(window.PgPrinter().Font().pointSize(), 8);
        EXPECT_NEAR(window.PgPrinter().MarginLeft(), newLeft, 1e-6);
    });
    PrintReports(*context, divisionLines, divisionOnly, ReportsTitle, true);
    EXPECT_TRUE(rec.errors.empty());
}

// Without a printer the pages are Letter or A4 by the locale, whatever paper
// the printer object last held: Page Setup opens on that paper.
TEST_F(ReportWindow, WithoutAPrinterPageSetupOpensOnThePaperThePagesPrintOn)
{
    tReportIndex index;
    const tReportLines lines = Seasons().Lines(1, index);
    // A5 is set on the printer object so the test shows the pages and Page Setup do not take it.
    printer.setPageSize(QPageSize(QPageSize::A5));
    const QPageSize::PageSizeId expected =
        MeasureUnitOf(QLocale()) == TMeasureUnit::muInches ? QPageSize::Letter : QPageSize::A4;
    // Custom is never expected here, so the check also fails if Page Setup was not opened.
    QPageSize::PageSizeId shown = QPageSize::Custom;
    ExpectPreview([&](TPrintReportsDlg& window) { window.PageSetupBtnClick(); });
    dialogs.ExpectPageSetup([&shown](QPrinter& p) { shown = p.pageLayout().pageSize().id(); });
    PrintReports(*context, lines, index, ReportsTitle, true);
    EXPECT_EQ(shown, expected);
    EXPECT_TRUE(rec.errors.empty());
}

// The font dialog starts on the font and colour the page is composed in; OK
// untouched changes no layout, a colour chosen colours the page's text and is
// stored in the shown kind's layout.
TEST_F(ReportWindow, TheFontDialogStartsOnThePagesFontAndItsColourIsStored)
{
    tReportIndex index;
    const tReportLines lines = Seasons().Lines(2, index);
    const tReportLayoutRec before = state.Prefs.ReportSettings.Layouts[2];
    QFont pageFont;
    QColor pageColor;
    ExpectPreview([&](TPrintReportsDlg& window) {
        // The font and colour of the composed page are read before any font dialog opens.
        pageFont = window.PgPrinter().Font();
        pageColor = window.PgPrinter().FontColor();
        // First click: the dialog is answered untouched, which must leave the layout as it was.
        window.FontBtnClick();
        EXPECT_EQ(state.Prefs.ReportSettings.Layouts[2], before);
        // Second click: the same font with a green colour. The page keeps its font and only the
        // colour changes.
        window.FontBtnClick();
        EXPECT_EQ(window.PgPrinter().FontColor(), QColor(0, 0x80, 0));
        EXPECT_EQ(window.PgPrinter().Font(), pageFont);
    });
    dialogs.ExpectFontUntouched();
    // The font built from the layout's fields is the page's font, so only the colour differs from
    // what the dialog opened with.
    dialogs.ExpectFont(LayoutFont(before.FontName, before.FontSize, before.FontStyle), QColor(0, 0x80, 0));
    PrintReports(*context, lines, index, ReportsTitle, true);

    const auto& asked = dialogs.Asked();
    ASSERT_GE(asked.size(), 2u);
    // Asked entry 1 is the first font dialog. It must have opened on the page's font and colour.
    EXPECT_EQ(asked[1].font, pageFont);
    EXPECT_EQ(asked[1].font.family(), QString::fromStdString(before.FontName));
    EXPECT_EQ(asked[1].font.pointSize(), before.FontSize);
    EXPECT_EQ(asked[1].color, pageColor);
    // The colour is stored as one RGB number: red 0, green 0x80, blue 0 gives 0x008000.
    EXPECT_EQ(state.Prefs.ReportSettings.Layouts[2].FontColor, 0x008000);
    EXPECT_TRUE(rec.errors.empty());
}

TEST_F(ReportWindow, OptionsAreStoredAndRecomposeTheReport)
{
    tReportIndex index;
    const tReportLines lines = Seasons().Lines(5, index);
    ExpectPreview([&](TPrintReportsDlg& window) {
        // The options button shows for this kind, unlike in a schedule preview.
        EXPECT_TRUE(window.PrintPrefsBtn->isVisible());
        window.PrintPrefsBtnClick();
        // After OK the page is recomposed, and its texts hold the new initials and the new title.
        const QString texts = window.PgPrinter().Pages().Page(1).Texts().join(" ");
        EXPECT_TRUE(texts.contains("XYZ")) << texts.toStdString();
        EXPECT_TRUE(texts.contains("Office Pool")) << texts.toStdString();
    });
    dialogs.ExpectExec("TPrintPrefsDlg", [](QDialog& d) {
        auto& dialog = static_cast<TPrintPrefsDlg&>(d);
        // For kind 5 the initials field is shown and the vertical lines box hidden.
        EXPECT_TRUE(dialog.SpreadsInitialsEdit->isVisible());
        EXPECT_FALSE(dialog.VertLinesCB->isVisible());
        dialog.SpreadsInitialsEdit->setText("XYZ");
        dialog.DateTitleCB->setChecked(false);
        dialog.ReportTitleEdit->setText("Office Pool");
        QTest::mouseClick(dialog.OKBtn, Qt::LeftButton);
        return tTestDialogs::DialogResult;
    });
    PrintReports(*context, lines, index, ReportsTitle, true);
    // All three options are stored into kind 5's layout.
    EXPECT_EQ(state.Prefs.ReportSettings.Layouts[5].Initials, "XYZ");
    EXPECT_EQ(state.Prefs.ReportSettings.Layouts[5].Title, "Office Pool");
    EXPECT_FALSE(state.Prefs.ReportSettings.Layouts[5].DateTitle);
}

// ---------------------------------------------------------------- printing

TEST_F(ReportWindow, ThreeReportsWithTwoCopiesGoIntoOnePdfAskedForOnce)
{
    tReportIndex index;
    tReportLines lines;
    const std::int32_t kinds[] = {1, 2, 3};
    for (std::int32_t kind : kinds)
        index.Kind[static_cast<std::size_t>(++index.Count)] = kind;
    BuildReportLines(Seasons().current.Source(), index, lines);
    const QString pdf = QString::fromStdString(folder.PathOf("reports.pdf"));
    // The category rankings in landscape, the others upright.
    state.Prefs.ReportSettings.Layouts[3].Orientation = 1;

    ExpectPreview([&](TPrintReportsDlg& window) {
        // One Print click prints every report in the request and leaves the window on the last
        // one.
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
        // MaxPage counts reports here, not pages.
        EXPECT_EQ(dialog.MaxPage, 3);
        // The printer name reads "PDF file" because the fixture's printer writes PDF.
        EXPECT_EQ(dialog.PrinterNameLabel->text(), "PDF file");
        dialog.NumCopiesUpDown->setValue(2);
    });
    ExpectPdf(pdf);  // one question for the whole request
    PrintReports(*context, lines, index, ReportsTitle, true);
    // Every queued answer was used: the preview, one print dialog and one file question for all
    // three reports.
    EXPECT_EQ(dialogs.Pending(), 0u);
    // Without a printer the question is a save dialog saying what it does.
    ASSERT_EQ(dialogs.Asked().back().kind, tDialogKind::SaveFile);
    // When the printer writes PDF, the file question is a save dialog with this caption and
    // filter.
    EXPECT_EQ(dialogs.Asked().back().caption, "Save the reports as PDF");
    EXPECT_EQ(dialogs.Asked().back().filter, "PDF files (*.pdf)");
    // Each report's two sheets in order, each in its own orientation, in a
    // file titled after the request.
    EXPECT_TRUE(RunTool(QStringLiteral("pdfinfo"), {pdf}).contains(QLatin1String(ReportsTitle)));
    // The request's title appeared in pdfinfo's output above. Two copies of three reports give six
    // sheets.
    ASSERT_EQ(PdfPages(pdf), 6);
    for (int sheet = 1; sheet <= 6; ++sheet) {
        // The two copies of a report lie together, so sheet 3 gives i = 1, the second kind.
        const int i = (sheet - 1) / 2;
        EXPECT_EQ(PdfText(pdf, sheet, sheet).count(ReportText(kinds[i])), 1) << sheet;
        const QString info = RunTool(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QString::number(sheet),
                                                                 QStringLiteral("-l"), QString::number(sheet), pdf});
        const QRegularExpressionMatch size =
            QRegularExpression(QStringLiteral("size: +([\\d.]+) x ([\\d.]+)")).match(info);
        ASSERT_TRUE(size.hasMatch()) << info.toStdString();
        // A sheet is wider than tall only for kind 3, the one set to landscape above.
        EXPECT_EQ(size.captured(1).toDouble() > size.captured(2).toDouble(), kinds[i] == 3) << sheet;
    }
    EXPECT_TRUE(rec.errors.empty());
}

TEST_F(ReportWindow, ACancelledPdfChoiceEndsTheRequestWithoutOutput)
{
    tReportIndex index;
    const tReportLines lines = Seasons().Lines(3, index);
    ExpectPrintDialog();
    // The file question is cancelled after the print dialog's answer has been used.
    dialogs.ExpectSaveCancel();
    PrintReports(*context, lines, index, ReportsTitle, false);
    // Nothing was written into the test folder.
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
    EXPECT_TRUE(rec.errors.empty());

    // Cancel in the print dialog prints nothing and asks for no file.
    dialogs.ExpectExec("TMyPrintDialog", QDialog::Rejected);
    PrintReports(*context, lines, index, ReportsTitle, false);
}

// The zoom list drops down in the box's font, also under a theme that gives
// lists a font of their own.
TEST_F(ReportWindow, TheZoomListShowsItsItemsInTheBoxsFont)
{
    // The current item-view font is saved for restoring, since QApplication::setFont with a class
    // name changes it for the whole application.
    const QFont listFont = QApplication::font("QAbstractItemView");
    QFont larger = QApplication::font();
    larger.setPointSize(larger.pointSize() + 6);
    // Six points larger, so a list that kept the item-view font would differ from the edit's font.
    QApplication::setFont(larger, "QAbstractItemView");
    {
        // The window lives in this inner scope, so it is destroyed before the font is restored.
        TPrintReportsDlg window(*context);
        EXPECT_EQ(QFontInfo(window.ZoomComboBox->view()->font()).pixelSize(),
                  QFontInfo(window.ZoomComboBox->lineEdit()->font()).pixelSize());
    }
    // Restored so the larger list font does not reach later tests in the process.
    QApplication::setFont(listFont, "QAbstractItemView");
}

TEST_F(ReportWindow, AComposingFailureIsMinus35AndPrintsNothing)
{
    tReportIndex index;
    const tReportLines lines = Seasons().Lines(1, index);
    {
        // Without preview: no print dialog, no file.
        TPrintReportsDlg window(*context);
        // Every line composed throws, so composing fails before any page is kept.
        window.PgPrinter().OnNewLine = [](TPagePrinter&) { throw std::runtime_error("the font went away"); };
        window.PrintReports(lines, index, ReportsTitle, false);
        ASSERT_EQ(rec.ErrorNumbers(), std::vector<int>{ErrPrintReports});
        EXPECT_NE(rec.errors[0].message.find("the font went away"), std::string::npos);
        // No page is kept and the printer is not left printing.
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
    const tReportLines lines = Seasons().Lines(1, index);
    ExpectPrintDialog();
    // A file in a folder that does not exist: the job cannot start.
    dialogs.ExpectSave(QString::fromStdString(folder.PathOf("missing/folder/out.pdf")));
    // The failure is recorded as ErrPrintReports with a message, and no exception leaves
    // PrintReports.
    EXPECT_NO_THROW(PrintReports(*context, lines, index, ReportsTitle, false));
    ASSERT_EQ(rec.ErrorNumbers(), std::vector<int>{ErrPrintReports});
    // The reason is not checked word for word, only that one was given.
    EXPECT_FALSE(rec.errors[0].message.empty());
}

}  // namespace

// ---------------------------------------------------------------- schedules

namespace schedule {

// The rows the schedule view shows for the complete shipped schedule: a
// heading row per week, then its games; then the playoff rounds, each headed
// by its round title.
tScheduleGrid ShippedGrid()
{
    tShippedSeason& season = Seasons().current;
    const QLocale locale;
    tScheduleGrid grid;
    // The first row holds the column headings.
    grid.push_back({"Team 1", "", "Team 2", "Day", "Date", "Time"});
    const auto name = [&season](std::int32_t key) {
        // Each team name is looked up through the names index by its key and written in the
        // season's name style, with a leading space.
        return " " + NameOfRow(season.Names, season.NameStyle, FindNameRow(season.NamesIndex, key));
    };
    const auto gameRow = [&](const tGameRec& rec) {
        // Date counts days and fractions of a day from midnight of the base date, rounded to whole
        // seconds. For example, 1.5 becomes 129600 seconds, one day and twelve hours later.
        const QDateTime when = QDateTime(QDate(1899, 12, 30), QTime(0, 0))
                                   .addSecs(static_cast<qint64>(std::llround(rec.Date * 86400.0)));
        // The columns follow the heading row: team 1, " at", team 2, short day name, "MMM d" date
        // and "h:mm AP" time, all in the default locale.
        return tScheduleRow{name(rec.Team1),
                            " at",
                            name(rec.Team2),
                            locale.dayName(when.date().dayOfWeek(), QLocale::ShortFormat).toStdString(),
                            locale.toString(when.date(), QStringLiteral("MMM d")).toStdString(),
                            locale.toString(when.time(), QStringLiteral("h:mm AP")).toStdString()};
    };
    // game runs across both loops. The regular weeks take their counts in turn, and every game
    // after them goes to the playoff loop.
    std::size_t game = 0;
    for (int w = 1; w <= season.RegularWeeks; ++w) {
        grid.push_back({"", "", " Week " + std::to_string(w), "", "", ""});
        // WeekGameCounts is read from index 1, one entry per regular week. at() throws if the list
        // is too short.
        const auto games = static_cast<std::size_t>(season.WeekGameCounts.at(static_cast<std::size_t>(w)));
        for (std::size_t g = 0; g < games; ++g, ++game)
            grid.push_back(gameRow(season.Schedule.Games.at(game)));
    }
    int lastRound = 0;
    for (; game < season.Schedule.Games.size(); ++game) {
        const tGameRec& rec = season.Schedule.Games[game];
        const int round = GameRound(rec.Flags);
        // A round heading is added only when the round is nonzero and differs from the game
        // before.
        if (round != 0 && round != lastRound)
            grid.push_back({"", "", " " + season.Schedule.RoundTitles.at(static_cast<std::size_t>(round)), "", "", ""});
        // Updated for round 0 too, so a round that follows a game with round 0 gets its heading
        // again.
        lastRound = round;
        grid.push_back(gameRow(rec));
    }
    return grid;
}

tReportLines Lines(std::int32_t mode)
{
    const tScheduleGrid grid = ShippedGrid();
    tReportLines lines;
    // Negative modes go to the multi-column builder. Modes 0 and above go to the one-column
    // builder with the regular week count and the title "GRX Schedule".
    if (mode < 0) {
        BuildMultiColumnLines(grid, mode, lines);
    } else {
        std::string title = "GRX Schedule";
        BuildOneColumnLines(grid, mode, Seasons().current.RegularWeeks, "", title, lines);
    }
    return lines;
}

// Cancels when the given sheet is about to be sent.
class tCancelAt : public tPrintProgress {
public:
    explicit tCancelAt(int sheet) : sheet_(sheet) {}
    // Keeps the position of the last progress shown.
    void Show(const tPrintProgressState& state) override { sent_ = state.position; }
    // True once the position reported is the sheet just before sheet_. With sheet_ 3, a position
    // of 2 makes 3 >= 3. With sheet_ 1 it is true from the start, since sent_ starts at 0.
    bool ProcessEvents() override { return sent_ + 1 >= sheet_; }

private:
    int sheet_;
    int sent_ = 0;
};

}  // namespace schedule

// Layouts go from one to three blocks across, and each must need fewer pages than the last. The 1
// << 20 start lets the first one through.
TEST_F(ReportWindow, TheScheduleInOneTwoAndThreeColumns)
{
    struct Case {
        std::int32_t mode;
        const char* name;
    };
    // Modes are given as numbers: 0 for one column, -1 for two and -2 for three. schedule::Lines
    // builds the negative ones with the multi-column builder.
    const Case cases[] = {{0, "one column"}, {-1, "two columns"}, {-2, "three columns"}};
    std::cout << "| schedule | PDF pages | first page begins |\n|---|---|---|\n";
    int previousPages = 1 << 20;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const tReportLines lines = schedule::Lines(c.mode);
        const QString pdf = QString::fromStdString(folder.PathOf(std::string("schedule") + c.name + ".pdf"));
        ExpectPrintDialog([](TMyPrintDialog& dialog) {
            // Pages can be chosen for a schedule of more than one page.
            EXPECT_EQ(dialog.PagesRB->isEnabled(), dialog.MaxPage > 1);
            EXPECT_EQ(dialog.FromME->text(), "1");
            EXPECT_EQ(dialog.ToME->text().toInt(), dialog.MaxPage);
        });
        ExpectPdf(pdf);
        PrintSchedule(*context, lines, c.mode, "GRX Schedule", false);
        const int pages = PdfPages(pdf);
        EXPECT_GE(pages, 1);
        EXPECT_LT(pages, previousPages);  // more blocks per page, fewer pages
        previousPages = pages;
        const QString first = PdfText(pdf, 1, 1);
        // The first page holds the first lines in order: the week headings and
        // their games, block by block.
        QStringList firstLines;
        // The first six lines, each split at "||" into its blocks, are looked for in order on page
        // one.
        for (std::size_t i = 0; i < 6 && i < lines.size(); ++i)
            firstLines << QString::fromStdString(lines[i]).split("||");
        EXPECT_TRUE(HoldsLinesInOrder(first, firstLines));
        if (c.mode == -2) {
            EXPECT_TRUE(first.contains("Week 3")) << first.toStdString();
        }
        std::cout << "| " << c.name << " | " << pages << " | " << first.simplified().left(70).toStdString() << " |\n";
        // The whole schedule is in the PDF: its last game too.
        EXPECT_TRUE(HoldsLinesInOrder(PdfText(pdf), {QString::fromStdString(lines.back()).section("||", 0, 0)}));
    }
    EXPECT_TRUE(rec.errors.empty());
}

TEST_F(ReportWindow, ASchedulePreviewMovesBetweenPagesAndPrintsARange)
{
    const tReportLines lines = schedule::Lines(0);
    const QString all = QString::fromStdString(folder.PathOf("all.pdf"));
    const QString range = QString::fromStdString(folder.PathOf("range.pdf"));
    int pageCount = 0;
    // The two Print clicks in the preview are answered, in order, by the dialog and file steps
    // queued below: first all pages, then pages 2 to 3.
    ExpectPreview([&](TPrintReportsDlg& window) {
        pageCount = window.PgPrinter().PageCount();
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
    PrintSchedule(*context, lines, 0, "GRX Schedule", true);
    EXPECT_EQ(PdfPages(all), pageCount);
    ASSERT_EQ(PdfPages(range), 2);
    // The range print must match pages 2 and 3 of the full print exactly.
    EXPECT_EQ(PdfText(range, 1, 2), PdfText(all, 2, 3));
    EXPECT_TRUE(rec.errors.empty());
}

TEST_F(ReportWindow, TheScheduleComposesAfterShowingWithARunningPageCount)
{
    const tReportLines lines = schedule::Lines(0);
    TPrintReportsDlg window(*context);
    QStringList shown;
    // The wrapper keeps the window's own new-page hook and calls it first, then records the label.
    const auto countPage = window.PgPrinter().OnNewPage;
    window.PgPrinter().OnNewPage = [&](TPagePrinter& printer) {
        countPage(printer);
        shown << window.PagesLabel->text();
    };
    dialogs.ExpectExec("TPrintReportsDlg", [&](QDialog&) {
        // Nothing is composed before the window is on screen.
        EXPECT_TRUE(window.isVisible());
        EXPECT_EQ(window.PgPrinter().PageCount(), 0);
        EXPECT_TRUE(QTest::qWaitFor([&] { return window.PgPrinter().PageCount() > 0; }, 3000));
        window.ExitBtnClick();
        return tTestDialogs::DialogResult;
    });
    window.PrintSchedule(lines, 0, "GRX Schedule", true);
    const int pages = window.PgPrinter().PageCount();
    ASSERT_GT(pages, 1);
    QStringList counted;
    for (int p = 1; p <= pages; ++p)
        counted << QString::number(p);
    // The label read at each new page is just that page's number, so the run gives "1" to "N".
    EXPECT_EQ(shown, counted);
    EXPECT_EQ(window.PagesLabel->text(), "1 of " + QString::number(pages));
}

TEST_F(ReportWindow, CollatedAndUncollatedCopies)
{
    const tReportLines lines = schedule::Lines(-1);
    const QString once = QString::fromStdString(folder.PathOf("once.pdf"));
    ExpectPrintDialog();
    ExpectPdf(once);
    PrintSchedule(*context, lines, -1, "GRX Schedule", false);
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
        PrintSchedule(*context, lines, -1, "GRX Schedule", false);
        ASSERT_EQ(PdfPages(pdf), 2 * pages);
        for (int sheet = 1; sheet <= 2 * pages; ++sheet) {
            // With 3 pages, sheet 5 is page (4 % 3) + 1 = 2 collated and page 6 / 2 = 3
            // uncollated.
            const int page = collate ? (sheet - 1) % pages + 1 : (sheet + 1) / 2;
            EXPECT_EQ(PdfText(pdf, sheet, sheet), pageText[page - 1]) << "sheet " << sheet;
        }
    }
}

TEST_F(ReportWindow, CancelWhilePrintingEndsTheJobWithTheSheetsSent)
{
    const tReportLines lines = schedule::Lines(0);
    const QString pdf = QString::fromStdString(folder.PathOf("cancelled.pdf"));
    TPrintReportsDlg window(*context);
    // The stop is asked once the second sheet has been reported sent.
    window.PgPrinter().SetProgressFactory([](TPagePrinter&) { return std::make_unique<schedule::tCancelAt>(3); });
    ExpectPrintDialog();
    ExpectPdf(pdf);
    window.PrintSchedule(lines, 0, "GRX Schedule", false);
    // More than three composed pages, so the stop falls before the schedule's end.
    EXPECT_GT(window.PgPrinter().PageCount(), 3);
    // Two sheets were sent before the cancel; the job ended with them (the
    // sheet the printer had started after the second stays blank).
    const int sheets = PdfPages(pdf);
    EXPECT_GE(sheets, 2);
    EXPECT_LE(sheets, 3);
    EXPECT_TRUE(PdfText(pdf, 2, 2).contains("Week")) << PdfText(pdf, 2, 2).toStdString();
    if (sheets == 3) {
        EXPECT_TRUE(PdfText(pdf, 3, 3).trimmed().isEmpty());
    }
    EXPECT_FALSE(window.PgPrinter().PrintJobRunning());
    EXPECT_TRUE(rec.errors.empty());

    // The reports go on with the next report after a cancelled one.
    tReportIndex index;
    tReportLines reportLines;
    index.Kind[1] = 1;
    index.Kind[2] = 3;
    index.Count = 2;
    BuildReportLines(Seasons().current.Source(), index, reportLines);
    TPrintReportsDlg reports(*context);
    // The stop is asked before the first sheet of the first report, yet slot 2 must still be
    // reached.
    reports.PgPrinter().SetProgressFactory([](TPagePrinter&) { return std::make_unique<schedule::tCancelAt>(1); });
    ExpectPrintDialog();
    ExpectPdf(QString::fromStdString(folder.PathOf("both.pdf")));
    reports.PrintReports(reportLines, index, ReportsTitle, false);
    EXPECT_EQ(dialogs.Pending(), 0u);
    EXPECT_EQ(reports.CurrentReportSlot(), 2);
}

TEST_F(ReportWindow, AOnePageScheduleOffersAllOnlyAndFailuresAreMinus48Or33)
{
    // A one-column schedule of one week heading and one game.
    const tReportLines lines = {"{$B}||| Week 1", "Sun|Sep 7|1:00 PM| Boston|at| Chicago"};
    const QString pdf = QString::fromStdString(folder.PathOf("one.pdf"));
    ExpectPrintDialog([](TMyPrintDialog& dialog) {
        EXPECT_FALSE(dialog.PagesRB->isEnabled());
        EXPECT_EQ(dialog.FromME->text(), "1");
        EXPECT_EQ(dialog.ToME->text(), "1");
    });
    ExpectPdf(pdf);
    PrintSchedule(*context, lines, 0, "GRX Schedule", false);
    EXPECT_EQ(PdfPages(pdf), 1);
    EXPECT_TRUE(HoldsLinesInOrder(PdfText(pdf), {"Week 1", "Sun Sep 7 1:00 PM Boston at Chicago"}));

    // Plain lines (the informal forecasts) flow without a table.
    const QString plain = QString::fromStdString(folder.PathOf("plain.pdf"));
    ExpectPrintDialog();
    ExpectPdf(plain);
    // Mode 100 is passed for lines without cells.
    PrintSchedule(*context, {"Informal forecasts", "Boston by 3 over Chicago"}, 100, "GRX Forecasts", false);
    EXPECT_TRUE(HoldsLinesInOrder(PdfText(plain), {"Informal forecasts", "Boston by 3 over Chicago"}));

    for (const bool preview : {false, true}) {
        rec.Clear();
        TPrintReportsDlg window(*context);
        // Each composed line throws. The number recorded depends on whether a preview was asked.
        window.PgPrinter().OnNewLine = [](TPagePrinter&) { throw std::runtime_error("out of paper"); };
        if (preview)
            ExpectPreview([](TPrintReportsDlg& w) { EXPECT_FALSE(w.PrintBtn->isEnabled()); });
        window.PrintSchedule(lines, 0, "GRX Schedule", preview);
        ASSERT_EQ(rec.ErrorNumbers(), std::vector<int>{preview ? ErrPreviewSchedule : ErrPrintSchedule});
        EXPECT_NE(rec.errors[0].message.find("out of paper"), std::string::npos);
    }
}

// ---------------------------------------------------------------- first-start settings on A4 and Letter

namespace paper {

// A locale picks the paper and the unit: A4 in millimetres, Letter in inches.
struct tPaper {
    const char* name;
    // The default locale set while this paper's pages are printed.
    QLocale locale;
    const char* pdfSize;  // pdfinfo's name of the page size
};
// The C locale gives A4 in millimetres, and US English gives Letter in inches.
const tPaper Papers[] = {{"A4", QLocale::c(), "(A4)"},
                         {"Letter", QLocale(QLocale::English, QLocale::UnitedStates), "(letter)"}};

// The default locale for one scope.
class tLocaleScope {
public:
    // saved_ is initialised before this body runs, so it holds the default locale in force before
    // the new one is set. The destructor puts that locale back.
    explicit tLocaleScope(const QLocale& locale) { QLocale::setDefault(locale); }
    ~tLocaleScope() { QLocale::setDefault(saved_); }

private:
    QLocale saved_;
};

QString PdfPageSize(const QString& path)
{
    const QString info = RunTool(QStringLiteral("pdfinfo"), {path});
    // Everything after "Page size:" on pdfinfo's line, which includes the size in points and the
    // paper's name in parentheses.
    return QRegularExpression(QStringLiteral("Page size:\\s+(.*)")).match(info).captured(1);
}

// Every text of every composed page lies inside the frame, from its left to
// its measured right and from its top to its baseline: the report's frame
// (its sides, drawn 4 pixels wide) when it has one, else the text area.
::testing::AssertionResult TextInsideTheFrame(TPagePrinter& pg)
{
    for (std::size_t n = 1; n <= pg.Pages().Count(); ++n) {
        const tPage& page = pg.Pages().Page(n);
        // The text area, built from the margins in pixels, is the frame unless the page draws
        // frame sides.
        QRect frame(QPoint(pg.LeftMarginPixels(), pg.TopMarginPixels()),
                    QSize(pg.TextAreaWidth(), pg.TextAreaHeight()));
        QRect sides;
        // Lines drawn 4 pixels wide are taken as the report's frame, and their rectangles are
        // joined into one.
        for (const tPageOp& op : page.ops)
            if (op.kind == tPageOp::tKind::Line && op.penWidth == 4)
                sides = sides.united(QRect(op.a, op.b).normalized());
        if (!sides.isNull())
            frame = sides;
        for (const tPageOp& op : page.ops) {
            if (op.kind != tPageOp::tKind::Text)
                continue;
            // op.a is the text's top left. The box spans its measured width across and its ascent
            // down, so nothing below the baseline is checked.
            const QRect box(op.a, QPoint(op.a.x() + op.width, op.a.y() + op.ascent));
            // QRect's right and bottom lie one pixel inside its width and height, so the frame is
            // widened by one pixel to let text end exactly on its edge.
            if (!frame.adjusted(0, 0, 1, 1).contains(box))
                return ::testing::AssertionFailure() << "page " << n << ": \"" << op.text.toStdString() << "\" at ("
                                                     << box.left() << "," << box.top() << ")-(" << box.right() << ","
                                                     << box.bottom() << ") outside (" << frame.left() << ","
                                                     << frame.top() << ")-(" << frame.right() << ","
                                                     << frame.bottom() << ")";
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
    // Returns at once when the variable is unset, so a normal run writes nothing outside the test
    // folder.
    if (dir.isEmpty())
        return;
    QDir().mkpath(dir);
    const QString path = dir + "/" + QString::fromStdString(name);
    QFile::remove(path + ".pdf");
    QFile::copy(pdf, path + ".pdf");
    if (!preview)
        return;
    // The window is sized and shown so the grab has a laid-out preview. The 50 ms wait lets it
    // paint first.
    window.resize(760, 1000);
    window.show();
    // The image shows the first page fitted whole.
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
        // Lives for one paper's iteration, so each paper restores the locale in force before it.
        paper::tLocaleScope locale(sheet.locale);
        // Read again under the paper's locale, so the layouts take that locale's unit.
        FirstStartPrefs();
        for (std::int32_t kind = 1; kind <= 8; ++kind) {
            SCOPED_TRACE(std::string(sheet.name) + " kind " + std::to_string(kind));
            tReportIndex index;
            const tReportLines lines = Seasons().Lines(kind, index);
            const std::string name = std::string(sheet.name) + "-kind" + std::to_string(kind);
            const QString pdf = QString::fromStdString(folder.PathOf(name + ".pdf"));
            TPrintReportsDlg window(*context);
            ExpectPrintDialog();
            ExpectPdf(pdf);
            window.PrintReports(lines, index, ReportsTitle, false);
            // Each report at its first-start settings must fit one page of the locale's paper.
            ASSERT_EQ(PdfPages(pdf), 1);
            EXPECT_TRUE(paper::PdfPageSize(pdf).contains(sheet.pdfSize)) << paper::PdfPageSize(pdf).toStdString();
            const tReportLayoutRec& layout = state.Prefs.ReportSettings.Layouts[static_cast<std::size_t>(kind)];
            EXPECT_TRUE(HoldsLinesInOrder(PdfText(pdf),
                                          ExpectedPageLines(lines, kind, Seasons().For(kind).SortCategory, layout)));
            // Checked on the composed pages held by the window's page printer, not on the PDF.
            EXPECT_TRUE(paper::TextInsideTheFrame(window.PgPrinter()));
            std::cout << "| " << sheet.name << " | " << kind << " | " << layout.FontSize << " | "
                      << window.PgPrinter().Font().pointSize() << " |\n";
            // Previews are kept as images only for kinds 2 and 5.
            paper::KeepForLooking(window, pdf, name, kind == 2 || kind == 5);
        }
    }
    EXPECT_TRUE(rec.errors.empty());
}

TEST_F(ReportWindow, EveryScheduleLayoutKeepsEveryGameAndNamesEveryPageAtTheFirstStartSettingsOnA4AndLetter)
{
    std::cout << "| paper | schedule | layout font | printed font | pages |\n|---|---|---|---|---|\n";
    for (const paper::tPaper& sheet : paper::Papers) {
        paper::tLocaleScope locale(sheet.locale);
        FirstStartPrefs();
        for (const std::int32_t mode : {0, ScheduleTwoColumns, ScheduleThreeColumns}) {
            SCOPED_TRACE(std::string(sheet.name) + " mode " + std::to_string(mode));
            const tReportLines lines = schedule::Lines(mode);
            // -mode + 1 names the file by its columns for the negative modes: -1 gives 2 and -2
            // gives 3, and mode 0 gives 1.
            const std::string name = std::string(sheet.name) + "-schedule" + std::to_string(-mode + 1);
            const QString pdf = QString::fromStdString(folder.PathOf(name + ".pdf"));
            TPrintReportsDlg window(*context);
            ExpectPrintDialog();
            ExpectPdf(pdf);
            window.PrintSchedule(lines, mode, "GRX Schedule", false);
            TPagePrinter& pg = window.PgPrinter();
            // The PDF holds every composed page, so its page count equals the page printer's.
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
                // Boldness comes from the page's font table, indexed by the op's font number.
                return page.fonts.at(static_cast<std::size_t>(op.font)).bold();
            };
            for (std::size_t n = 1; n <= pg.Pages().Count(); ++n) {
                const tPage& page = pg.Pages().Page(n);
                std::vector<const tPageOp*> texts;
                for (const tPageOp& op : page.ops)
                    if (op.kind == tPageOp::tKind::Text)
                        texts.push_back(&op);
                // A page with no text fails here, before its first and last texts are read.
                ASSERT_FALSE(texts.empty());
                EXPECT_TRUE(bold(page, *texts.front())) << "page " << n << " begins with " << texts.front()->text.toStdString();
                EXPECT_FALSE(bold(page, *texts.back())) << "page " << n << " ends with " << texts.back()->text.toStdString();
            }
            std::cout << "| " << sheet.name << " | " << name << " | "
                      << state.SchedPrintLayouts[std::min<std::int32_t>(mode, 0)].FontSize << " | "
                      << pg.Font().pointSize() << " | " << pg.PageCount() << " |\n";
            // Only the three-column preview is kept as an image.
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
    const tReportLines lines = Seasons().Lines(1, index);
    tReportLayoutRec& layout = state.Prefs.ReportSettings.Layouts[1];
    // 40 inches or 1000 millimetres of top margin, more than the page's height in either unit.
    layout.TMargin = layout.Inches ? 40.0 : 1000.0;
    ExpectPreview([&](TPrintReportsDlg& w) {
        // No page is kept and Print stays off.
        EXPECT_EQ(w.PgPrinter().PageCount(), 0);
        EXPECT_FALSE(w.PrintBtn->isEnabled());
    });
    PrintReports(*context, lines, index, ReportsTitle, true);
    ASSERT_EQ(rec.ErrorNumbers(), std::vector<int>{ErrPrintReports});
    EXPECT_NE(rec.errors[0].message.find("no room for a row"), std::string::npos) << rec.errors[0].message;

    for (const bool preview : {true, false}) {
        rec.Clear();
        // The same for schedules: layout entry 0 gets a left margin wider than the page.
        tPrintLayoutRec& sched = state.SchedPrintLayouts[0];
        sched.LMargin = sched.Inches ? 40.0 : 1000.0;
        if (preview)
            ExpectPreview([](TPrintReportsDlg& w) { EXPECT_FALSE(w.PrintBtn->isEnabled()); });
        PrintSchedule(*context, schedule::Lines(0), 0, "GRX Schedule", preview);
        // Each way, the schedule error depends on whether a preview was asked.
        ASSERT_EQ(rec.ErrorNumbers(), std::vector<int>{preview ? ErrPreviewSchedule : ErrPrintSchedule});
        EXPECT_NE(rec.errors[0].message.find("no room for a row"), std::string::npos);
    }
}
