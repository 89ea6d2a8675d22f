// Every print path of the program reaches the report window through the
// dialog seam: the views' popup items and toolbars, the informal forecasts,
// the main window's File and tool-bar commands, Tasks|Seasonal's schedule
// commands and the weekly task's print question. Printing goes to PDF files
// chosen through the printer step (no printer queue in the tests).
#include "categoryschedule_fixture.h"
#include "messagerecorder.h"
#include "pdfnames_steps.h"
#include "programrun.h"
#include "tempfolder.h"
#include "testdialogs.h"
#include "testfolders.h"
#include "viewsfixture.h"

#include "defines.h"
#include "inifile.h"
#include "mainform.h"
#include "pageunits.h"
#include "prefs.h"
#include "printchoicedlg.h"
#include "printdlg.h"
#include "reportlayout.h"
#include "reports/printcommands.h"
#include "reportwindow.h"
#include "views/categoryview.h"
#include "views/scheduleview.h"
#include "views/sixweeksdlg.h"
#include "views/viewtables.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <stdexcept>

namespace prognova {
namespace {

using testing::tTempFolder;
using testing::tTestDialogs;
using testing::tTestFolders;
using testing::tViewDesk;

// Runs pdftotext in layout mode with the text sent to standard output, waiting at most 30 seconds.
// A timeout or a non-zero exit adds a non-fatal failure and returns an empty string, so the
// caller's contains() check fails as well. simplified() turns column gaps and line breaks into
// single spaces, so a title laid out across the page still matches as one run of words.
QString PdfText(const QString& path)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    if (!process.waitForFinished(30000) || process.exitCode() != 0) {
        ADD_FAILURE() << "pdftotext failed on " << path.toStdString();
        return QString();
    }
    return QString::fromUtf8(process.readAllStandardOutput()).simplified();
}

QString TitleOf(TReportKind kind)
{
    // Simplified the same way as the page and PDF texts, so contains() compares like with like.
    return ReportText(ReportTitleEntry(kind)).simplified();
}

// The steps of the report window, answered as a user would.
struct tWindowSteps {
    // The steps only queue expectations on this seam. They are answered later, in the order
    // queued, when the program's own code executes each dialog.
    tTestDialogs& dialogs;

    // The print dialog's Print button, then the PDF file of one print job.
    void Print(const QString& pdf)
    {
        // The print dialog must come before the file save: the program asks for the dialog first
        // and then for the PDF path.
        dialogs.ExpectExec("TMyPrintDialog", [](QDialog& d) {
            QTest::mouseClick(static_cast<TMyPrintDialog&>(d).PrintBtn, Qt::LeftButton);
            return tTestDialogs::DialogResult;
        });
        dialogs.ExpectSave(pdf);
    }
    // The preview window once composed: the first page's texts go to `texts`.
    void Preview(QString& texts)
    {
        dialogs.ExpectExec("TPrintReportsDlg", [&texts](QDialog& d) {
            auto& window = static_cast<TPrintReportsDlg&>(d);
            // The pages are composed on the preview timer, so reading them while it still runs
            // would see none. The wait is bounded to 5 seconds.
            EXPECT_TRUE(QTest::qWaitFor([&] { return !window.PreviewTimer->isActive(); }, 5000));
            // With no pages, `texts` stays empty and the caller's contains() check fails, instead
            // of Page(1) being read from an empty set.
            if (window.PgPrinter().PageCount() > 0)
                texts = window.PgPrinter().Pages().Page(1).Texts().join(" ").simplified();
            window.ExitBtnClick();
            return tTestDialogs::DialogResult;
        });
    }
    // The columns question answered with a number of columns (0: Cancel).
    void Columns(int columns)
    {
        // Zero rejects the question without touching its radio buttons.
        if (columns == 0) {
            dialogs.ExpectExec("TSixWeeksDlg", QDialog::Rejected);
            return;
        }
        dialogs.ExpectExec("TSixWeeksDlg", [columns](QDialog& d) {
            auto& dialog = static_cast<TSixWeeksDlg&>(d);
            (columns == 3   ? dialog.FifteenWeeksRB
             : columns == 2 ? dialog.SixWeeksRB
                            : dialog.ContinuousRB)
                ->setChecked(true);
            // Accepted is returned directly; no OK button is clicked in this dialog.
            return static_cast<int>(QDialog::Accepted);
        });
    }
    // The report choice with only `ticked` ticked, then OK.
    void Choose(std::initializer_list<tChoiceBox> ticked)
    {
        // The list is copied because the array behind an initializer_list lives only as long as
        // this call, while the lambda runs later when the choice dialog is executed.
        std::vector<tChoiceBox> boxes(ticked);
        dialogs.ExpectExec("TPrintChoiceDlg", [boxes](QDialog& d) {
            auto& dialog = static_cast<TPrintChoiceDlg&>(d);
            // Every box is cleared first, so only the boxes in `ticked` end up ticked, whatever
            // the dialog started with.
            for (int b = 0; b < NumChoiceBoxes; ++b)
                dialog.box(static_cast<tChoiceBox>(b))->setChecked(false);
            for (tChoiceBox box : boxes)
                dialog.box(box)->setChecked(true);
            // OK is clicked, not just returned, so the dialog's own accept handling reads the
            // boxes.
            QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
            return tTestDialogs::DialogResult;
        });
    }
};

// ---------------------------------------------------------------- the views

// The shipped season with three weeks entered, its views on a desk whose
// manager prints through the print commands.
struct PrintWireViews : ::testing::Test {
    tTempFolder folder;
    tRecordedMessages rec;
    tTestDialogs dialogs;
    tWindowSteps steps{dialogs};
    tProgramState state;
    std::unique_ptr<tViewDesk> desk;
    // The manager holds a raw pointer to this object through SetPrinting, so TearDown destroys the
    // desk before it.
    std::unique_ptr<tPrintCommands> commands;

    void SetUp() override
    {
        // The report layouts are set up before the shipped season is loaded with three weeks
        // entered.
        testing::FirstStartLayouts(state);
        testing::LoadShippedState(state, 3);
        desk = std::make_unique<tViewDesk>(state);
        // Without registering the view kinds, CreateView could not build the views the tests ask
        // for.
        RegisterViewKinds(*desk->manager);
        commands = std::make_unique<tPrintCommands>(state, dialogs, nullptr);
        // PDF output, so no printer queue is needed; the file name comes from the save step.
        commands->Printer().setOutputFormat(QPrinter::PdfFormat);
        desk->manager->SetPrinting(commands.get());
    }
    void TearDown() override
    {
        // The desk goes first because its manager still points at `commands`.
        desk.reset();
        commands.reset();
    }

    QAction* PopupItem(TDisplayForm& view, const char* name)
    {
        // Emitting aboutToShow runs the popup's enabler, so the item's enabled and visible state
        // is current before it is looked up. findChild returns null when no item has that object
        // name.
        Q_EMIT view.PopupMenu()->aboutToShow();
        return view.PopupMenu()->findChild<QAction*>(QString::fromLatin1(name));
    }
};

// Without a printer, as with PDF chosen in Printer Setup (cups_tests).
TEST_F(PrintWireViews, EachPdfIsOfferedUnderItsOwnName)
{
    testing::ExpectEachPdfOfferedUnderItsOwnName(state, QString::fromStdString(folder.PathOf("pdfs")));
    // gtest streams the message only on failure, so front() is reached only when errors is not
    // empty.
    EXPECT_TRUE(rec.errors.empty()) << rec.errors.front().message;
}

TEST_F(PrintWireViews, EachViewsPopupPreviewsItsOwnReport)
{
    const struct {
        TViewKind view;
        const char* item;
        TReportKind report;
    } cases[] = {
        {ViewTeamRank, "DisplayPopupPrintPreview", TReportKind::Team},
        {ViewDivisionRank, "DisplayPopupPrintPreview", TReportKind::Div},
        {ViewCategoryRank, "DisplayPopupPrintPreview", TReportKind::Cat},
        {ViewSpreads, "DisplayPopupPrintPreview", TReportKind::SpreadsPlain},
        {ViewSpreads, "DisplayPopupPreviewSpreadsGrid", TReportKind::SpreadsGrid},
    };
    for (const auto& c : cases) {
        // ViewSpreads appears twice, once per popup item, so the trace names both the item and the
        // view.
        SCOPED_TRACE(std::string(c.item) + " of view " + std::to_string(c.view));
        TDisplayForm* view = desk->manager->CreateView(c.view);
        ASSERT_NE(view, nullptr);
        QAction* item = PopupItem(*view, c.item);
        ASSERT_TRUE(item->isEnabled() && item->isVisible());
        QString texts;
        // The preview expectation is queued before trigger() because the window is executed inside
        // that call. Pending() of 0 then shows that it was consumed.
        steps.Preview(texts);
        item->trigger();
        EXPECT_EQ(dialogs.Pending(), 0u);
        EXPECT_TRUE(texts.contains(TitleOf(c.report))) << texts.toStdString();
    }
    // The views' reports leave the main window's choice as it was.
    EXPECT_EQ(commands->ReportIndex(), tReportIndex{});
    EXPECT_TRUE(rec.errors.empty());
}

TEST_F(PrintWireViews, SpreadsWithoutAForecastAreMinus25FromEveryItem)
{
    TDisplayForm* view = desk->manager->CreateView(ViewSpreads);
    ASSERT_NE(view, nullptr);
    // With the first spread set to NoSpread, there is nothing to print.
    state.Quick.Spreads[1] = NoSpread;
    for (const char* name : {"DisplayPopupPrint", "DisplayPopupPrintPreview", "DisplayPopupPrintSpreadsGrid",
                             "DisplayPopupPreviewSpreadsGrid"}) {
        // Cleared before each item, so the check sees only that item's error.
        rec.Clear();
        PopupItem(*view, name)->trigger();
        EXPECT_EQ(rec.ErrorNumbers(), std::vector<int>{ErrNoSpreadsToPrint}) << name;
    }
    // No dialog at all, neither the print dialog nor the preview window.
    EXPECT_TRUE(dialogs.Asked().empty());
}

TEST_F(PrintWireViews, TheTeamReportPrintsToPdfFromThePopup)
{
    TDisplayForm* view = desk->manager->CreateView(ViewTeamRank);
    ASSERT_NE(view, nullptr);
    // The team report goes through the print dialog and the save step, straight into this file.
    const QString pdf = QString::fromStdString(folder.PathOf("team.pdf"));
    steps.Print(pdf);
    PopupItem(*view, "DisplayPopupPrint")->trigger();
    EXPECT_EQ(dialogs.Pending(), 0u);
    const QString text = PdfText(pdf);
    EXPECT_TRUE(text.contains(TitleOf(TReportKind::Team))) << text.toStdString();
    // Without preview the window never showed.
    for (const tTestDialogs::tAsked& asked : dialogs.Asked())
        EXPECT_NE(asked.className, "TPrintReportsDlg");
    EXPECT_TRUE(rec.errors.empty());
}

TEST_F(PrintWireViews, TheScheduleViewPrintsInOneTwoOrThreeColumns)
{
    // qobject_cast gives null for any other form class, so the assert covers both a failed
    // creation and a wrong kind.
    auto* view = qobject_cast<TScheduleForm*>(desk->manager->CreateView(ViewSchedule));
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->ShowPrintSBtn->isEnabled());
    ASSERT_TRUE(view->ShowPreviewSBtn->isEnabled());
    const std::string title = state.Schedule->Title;
    // Indexed by the column count 1 to 3. Slot 0 is unused and starts at zero.
    int pages[4] = {};
    for (int columns = 1; columns <= 3; ++columns) {
        SCOPED_TRACE(std::to_string(columns) + " columns");
        QString texts;
        QString jobTitle;
        // The columns question is executed before the preview window, so it is queued first.
        steps.Columns(columns);
        dialogs.ExpectExec("TPrintReportsDlg", [&](QDialog& d) {
            auto& window = static_cast<TPrintReportsDlg&>(d);
            EXPECT_TRUE(QTest::qWaitFor([&] { return !window.PreviewTimer->isActive(); }, 5000));
            pages[columns] = window.PgPrinter().PageCount();
            jobTitle = window.PgPrinter().Title();
            if (pages[columns] > 0)
                texts = window.PgPrinter().Pages().Page(1).Texts().join(" ").simplified();
            window.ExitBtnClick();
            return tTestDialogs::DialogResult;
        });
        QTest::mouseClick(view->ShowPreviewSBtn, Qt::LeftButton);
        EXPECT_EQ(dialogs.Pending(), 0u);
        // The job title is the schedule's own Title.
        EXPECT_EQ(jobTitle, QString::fromStdString(title));
        // Each column heads the first page with its week, so n columns start with "Week 1" up to
        // "Week n".
        EXPECT_TRUE(texts.startsWith(columns == 1   ? "Week 1 "
                                     : columns == 2 ? "Week 1 Week 2 "
                                                    : "Week 1 Week 2 Week 3 "))
            << texts.toStdString();
    }
    // More columns per page, fewer pages.
    EXPECT_GT(pages[1], pages[2]);
    EXPECT_GT(pages[2], pages[3]);
    EXPECT_GT(pages[3], 0);

    // Cancelling the columns question prints nothing and says nothing.
    steps.Columns(0);
    QTest::mouseClick(view->ShowPrintSBtn, Qt::LeftButton);
    EXPECT_EQ(dialogs.Pending(), 0u);
    EXPECT_TRUE(rec.errors.empty());
}

TEST_F(PrintWireViews, TheInformalForecastsPrintAsPlainLines)
{
    auto* view = qobject_cast<TCategoryRankForm*>(desk->manager->CreateView(ViewCategoryRank));
    ASSERT_NE(view, nullptr);
    // Two forecasts, one for each argument, which the size check below relies on.
    view->DoForecast(true);
    view->DoForecast(false);
    const std::vector<std::string> forecasts = view->ForecastTexts();
    ASSERT_EQ(forecasts.size(), 2u);
    // Running the popup handler enables the print and preview items before they are triggered.
    view->InstantForecastPopupMenuPopup();
    ASSERT_TRUE(view->InstantPrint->isEnabled());
    ASSERT_TRUE(view->InstantPreview->isEnabled());

    const QString pdf = QString::fromStdString(folder.PathOf("forecasts.pdf"));
    steps.Print(pdf);
    view->InstantPrint->trigger();
    EXPECT_EQ(dialogs.Pending(), 0u);
    // Top to bottom, as the list holds them.
    const QString text = PdfText(pdf);
    // Both texts are simplified like the PDF text. Because second > first and first >= 0, the
    // second forecast was found too and comes after the first.
    const qsizetype first = text.indexOf(QString::fromStdString(forecasts[0]).simplified());
    const qsizetype second = text.indexOf(QString::fromStdString(forecasts[1]).simplified());
    EXPECT_GE(first, 0) << text.toStdString();
    EXPECT_GT(second, first) << text.toStdString();

    QString texts;
    QString jobTitle;
    dialogs.ExpectExec("TPrintReportsDlg", [&](QDialog& d) {
        auto& window = static_cast<TPrintReportsDlg&>(d);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !window.PreviewTimer->isActive(); }, 5000));
        texts = window.PgPrinter().Pages().Page(1).Texts().join(" ").simplified();
        jobTitle = window.PgPrinter().Title();
        window.ExitBtnClick();
        return tTestDialogs::DialogResult;
    });
    view->InstantPreview->trigger();
    EXPECT_EQ(dialogs.Pending(), 0u);
    // The forecasts' job title is fixed, unlike the schedule's, which comes from the state.
    EXPECT_EQ(jobTitle, "Informal Forecasts");
    EXPECT_TRUE(texts.contains(QString::fromStdString(forecasts[0]).simplified())) << texts.toStdString();
    EXPECT_TRUE(rec.errors.empty());
}

// ---------------------------------------------------------------- the main window

QAction* Item(const TMainForm& form, const char* name)
{
    // Looked up by object name; returns null when no action has that name.
    return form.findChild<QAction*>(QString::fromLatin1(name));
}

// The program started from the shipped files, past its splash phase.
struct PrintWireMain : ::testing::Test {
    tTestFolders folders;
    tTempFolder out;
    tRecordedMessages rec;
    // Members are built in declaration order: `run` needs `folders`, and `dialogs` and `form` are
    // references into `run`, so they must follow it.
    testing::tRun run{folders};
    tTestDialogs& dialogs = run.dialogs;
    TMainForm& form = run.form;
    tWindowSteps steps{dialogs};

    void SetUp() override
    {
        // An ASSERT in SetUp stops the test before the program is started on an incomplete set of
        // files.
        for (const QString& name : testing::ShippedFiles())
            ASSERT_TRUE(folders.has(name)) << "the shipped files are not all built";
        run.Start();
        ASSERT_TRUE(rec.errors.empty());
        // Set after Start, on the form's printer, so print jobs end as PDF files.
        form.printer().setOutputFormat(QPrinter::PdfFormat);
    }

    void Settle()
    {
        // Pending events are handled, then objects queued with deleteLater are destroyed, then the
        // events those deletions posted are handled too.
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
    // The File menu dropped down, as its enabler runs.
    void DropFile() { Q_EMIT form.findChild<QMenu*>("mmFile")->aboutToShow(); }
    // Assumes the form owns a tPrintCommands child; findChild returns null otherwise.
    const tReportIndex& ReportIndex() { return form.findChild<tPrintCommands*>()->ReportIndex(); }
};

TEST_F(PrintWireMain, PrintItemsFollowTheDataAndTheOpenViews)
{
    // Nothing loaded, no view: every print command is off but the schedule's.
    DropFile();
    Settle();
    for (const char* name : {"smFilePrint", "smFilePrintPreview", "PrintSBtn", "PrintPreviewSBtn"})
        EXPECT_FALSE(Item(form, name)->isEnabled()) << name;
    for (const char* name : {"smTasksSeasonalSchedulePrint", "smTasksSeasonalSchedulePreview"})
        EXPECT_TRUE(Item(form, name)->isEnabled()) << name;

    // Tasks|Seasonal|Preview Schedule opens the schedule view first.
    steps.Columns(0);
    Item(form, "smTasksSeasonalSchedulePreview")->trigger();
    Settle();
    EXPECT_EQ(dialogs.Pending(), 0u);
    ASSERT_NE(form.viewManager().View(ViewSchedule), nullptr);

    // The tool buttons follow any open view; without data the request is refused by number.
    for (const char* name : {"PrintSBtn", "PrintPreviewSBtn"}) {
        ASSERT_TRUE(Item(form, name)->isEnabled()) << name;
        rec.Clear();
        Item(form, name)->trigger();
        // With the view open but no data loaded, each button reports ErrPrintDialog and asks no
        // dialog.
        EXPECT_EQ(rec.ErrorNumbers(), std::vector<int>{ErrPrintDialog}) << name;
    }
    EXPECT_EQ(dialogs.Asked().size(), 1u);  // only the columns question

    // View|Current: the File items come on.
    Item(form, "smViewCurrent")->trigger();
    Settle();
    DropFile();
    EXPECT_TRUE(Item(form, "smFilePrint")->isEnabled());
    EXPECT_TRUE(Item(form, "smFilePrintPreview")->isEnabled());
}

TEST_F(PrintWireMain, FileAndToolBarRequestsReachTheWindowAndKeepTheIndexOnFailure)
{
    Item(form, "smViewCurrent")->trigger();
    Settle();
    DropFile();

    // File|Print: the team rankings to PDF.
    const QString pdf = QString::fromStdString(out.PathOf("team.pdf"));
    // The choice dialog comes before the print dialog and the save step, so it is queued first.
    steps.Choose({tChoiceBox::TeamRank});
    steps.Print(pdf);
    Item(form, "smFilePrint")->trigger();
    EXPECT_EQ(dialogs.Pending(), 0u);
    EXPECT_TRUE(PdfText(pdf).contains(TitleOf(TReportKind::Team)));
    EXPECT_EQ(ReportIndex().Count, 1);
    // Kind is indexed from 1 for the first report in the index.
    EXPECT_EQ(ReportIndex().Kind[1], TReportKind::Team);
    // Kept to show that a cancelled choice leaves the index unchanged.
    const tReportIndex printed = ReportIndex();

    // Cancel in the choice prints nothing and changes nothing.
    dialogs.ExpectExec("TPrintChoiceDlg", QDialog::Rejected);
    Item(form, "smFilePrintPreview")->trigger();
    EXPECT_EQ(dialogs.Pending(), 0u);
    EXPECT_EQ(ReportIndex(), printed);

    // The preview button: division and category rankings, two pages in the window.
    steps.Choose({tChoiceBox::DivRank, tChoiceBox::CatRank});
    dialogs.ExpectExec("TPrintReportsDlg", [](QDialog& d) {
        auto& window = static_cast<TPrintReportsDlg&>(d);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !window.PreviewTimer->isActive(); }, 5000));
        // One page per chosen ranking, so two reports give "1 of 2".
        EXPECT_EQ(window.PagesLabel->text(), "1 of 2");
        window.ExitBtnClick();
        return tTestDialogs::DialogResult;
    });
    Item(form, "PrintPreviewSBtn")->trigger();
    EXPECT_EQ(dialogs.Pending(), 0u);
    EXPECT_EQ(ReportIndex().Count, 2);
    const tReportIndex previewed = ReportIndex();

    // A window that fails is reported by number; the earlier kinds come back.
    steps.Choose({tChoiceBox::TeamRank});
    // Throwing from the window's exec stands in for a window that fails to run. The program
    // reports ErrStringList and restores the index held before the failed choice.
    dialogs.ExpectExec("TPrintReportsDlg", [](QDialog&) -> int { throw std::runtime_error("no window"); });
    Item(form, "PrintPreviewSBtn")->trigger();
    EXPECT_EQ(rec.ErrorNumbers(), std::vector<int>{ErrStringList});
    EXPECT_EQ(ReportIndex(), previewed);
    EXPECT_EQ(dialogs.Pending(), 0u);
}

TEST_F(PrintWireMain, TheWeeklyTasksYesPrintsTheReports)
{
    // The answers are taken in the order the weekly task asks its three questions.
    dialogs.ExpectWeek(0);
    rec.QueueAnswer(IdNo);   // no additional forecasts
    rec.QueueAnswer(IdYes);  // save the forecasts
    rec.QueueAnswer(IdYes);  // print the reports
    const QString pdf = QString::fromStdString(out.PathOf("spreads.pdf"));
    // After the print question, the choice and print dialogs follow in this order.
    steps.Choose({tChoiceBox::SpreadsPlain});
    steps.Print(pdf);
    Item(form, "smTasksWeekly")->trigger();
    Settle();
    EXPECT_EQ(dialogs.Pending(), 0u);
    EXPECT_TRUE(rec.errors.empty()) << rec.errors.front().message;
    EXPECT_TRUE(PdfText(pdf).contains(TitleOf(TReportKind::SpreadsPlain)));
    EXPECT_EQ(ReportIndex().Kind[1], TReportKind::SpreadsPlain);
}

}  // namespace
}  // namespace prognova
