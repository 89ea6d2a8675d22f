// The print path through a real print system: the private scheduler of the
// test command with two cups-pdf queues, "GRX-A4" (the default, A4 paper) and
// "GRX-Letter" (Letter paper). The jobs are read back from the scheduler's
// spool folder, where it keeps the PDF file the program sent.
#include "../categoryschedule_fixture.h"
#include "../viewsfixture.h"
#include "messagerecorder.h"
#include "modalanswer.h"
#include "testdialogs.h"

#include "dialogs/qtdialogs.h"
#include "messages.h"
#include "printchoicedlg.h"
#include "printdlg.h"
#include "reportlayout.h"
#include "reports/printcommands.h"
#include "reportwindow.h"
#include "views/scheduleview.h"
#include "views/sixweeksdlg.h"
#include "views/viewtables.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QPageSetupDialog>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <cups/cups.h>
#include <gtest/gtest.h>

namespace prognova {
namespace {

using testing::tTestDialogs;

QString CupsFolder()
{
    return QStringLiteral(PROGNOVA_CUPS_FOLDER);
}

struct tJob {
    int id = 0;
    QString title;
    QString queue;
};

// The jobs of every queue after job `after`, in the order they came.
std::vector<tJob> JobsAfter(int after)
{
    cups_job_t* jobs = nullptr;
    const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, nullptr, 0, CUPS_WHICHJOBS_ALL);
    std::vector<tJob> result;
    for (int i = 0; i < count; ++i)
        if (jobs[i].id > after)
            result.push_back({jobs[i].id, QString::fromUtf8(jobs[i].title), QString::fromUtf8(jobs[i].dest)});
    cupsFreeJobs(count, jobs);
    std::sort(result.begin(), result.end(), [](const tJob& a, const tJob& b) { return a.id < b.id; });
    return result;
}

// Waits until the queues have processed every job (a job's processing
// rewrites its queue's state message).
void WaitForIdleQueues()
{
    EXPECT_TRUE(QTest::qWaitFor(
        [] {
            cups_job_t* jobs = nullptr;
            const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, nullptr, 0, CUPS_WHICHJOBS_ACTIVE);
            cupsFreeJobs(count, jobs);
            return count == 0;
        },
        30000));
}

int LastJobId()
{
    const std::vector<tJob> jobs = JobsAfter(0);
    return jobs.empty() ? 0 : jobs.back().id;
}

// The PDF file the program sent with a job.
QString JobFile(int id)
{
    return CupsFolder() + QStringLiteral("/spool/d%1-001").arg(id, 5, 10, QLatin1Char('0'));
}

QString RunTool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0) {
        ADD_FAILURE() << program.toStdString() << " " << arguments.join(' ').toStdString()
                      << " failed: " << process.readAllStandardError().toStdString();
        return QString();
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Another cups-pdf queue on the scheduler.
void AddQueue(const QString& name, const QStringList& options = {})
{
    RunTool(QStringLiteral("lpadmin"),
            QStringList{QStringLiteral("-p"), name, QStringLiteral("-E"), QStringLiteral("-v"),
                        QStringLiteral("cups-pdf:/"), QStringLiteral("-P"),
                        QStringLiteral("/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd")} +
                options);
}

QString PdfText(const QString& path)
{
    return RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")}).simplified();
}

// Each page's size in whole points, width x height.
std::vector<QSize> PdfPages(const QString& path)
{
    const QString info = RunTool(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"),
                                                             QStringLiteral("-l"), QStringLiteral("9999"), path});
    std::vector<QSize> pages;
    static const QRegularExpression size(QStringLiteral("Page +\\d+ size: +([\\d.]+) x ([\\d.]+) pts"));
    for (auto it = size.globalMatch(info); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        pages.emplace_back(qRound(m.captured(1).toDouble()), qRound(m.captured(2).toDouble()));
    }
    return pages;
}

const QSize A4(595, 842), Letter(612, 792), A5(420, 595);

QString TitleOf(TReportKind kind)
{
    return ReportText(ReportTitleEntry(kind)).trimmed();
}

struct CupsPrint : ::testing::Test {
    tRecordedMessages rec;
    tTestDialogs dialogs;
    tProgramState state;
    std::unique_ptr<tPrintCommands> commands;

    void SetUp() override
    {
        ASSERT_TRUE(qEnvironmentVariableIsSet("CUPS_SERVER")) << "the private scheduler is not running";
        testing::FirstStartLayouts(state);
        testing::LoadShippedState(state, 3);
        commands = std::make_unique<tPrintCommands>(state, dialogs, nullptr);
    }

    // The report choice with every offered box ticked (or only `only`), then OK.
    void Choose(std::optional<tChoiceBox> only = std::nullopt)
    {
        dialogs.ExpectExec("TPrintChoiceDlg", [only](QDialog& d) {
            auto& dialog = static_cast<TPrintChoiceDlg&>(d);
            for (int b = 0; b < NumChoiceBoxes; ++b) {
                QCheckBox* box = dialog.box(static_cast<tChoiceBox>(b));
                box->setChecked(box->isEnabled() && (!only || *only == static_cast<tChoiceBox>(b)));
            }
            QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
            return tTestDialogs::DialogResult;
        });
    }
    // The print dialog's Print button.
    void PrintButton()
    {
        dialogs.ExpectExec("TMyPrintDialog", [](QDialog& d) {
            QTest::mouseClick(static_cast<TMyPrintDialog&>(d).PrintBtn, Qt::LeftButton);
            return tTestDialogs::DialogResult;
        });
    }
    void ChooseQueue(const QString& queue)
    {
        dialogs.ExpectPrinterSetup([queue](QPrinter& p) { p.setPrinterName(queue); });
        commands->PrinterSetupClick();
    }
    // File|Print of one report (or every offered one).
    void PrintReports(std::optional<tChoiceBox> only = std::nullopt)
    {
        Choose(only);
        PrintButton();
        commands->PrintOrPreviewClick(false);
        EXPECT_EQ(dialogs.Pending(), 0u);
    }
    // Tasks|Seasonal|Print Schedule in one column.
    void PrintSchedule()
    {
        testing::tViewDesk desk(state);
        RegisterViewKinds(*desk.manager);
        desk.manager->SetPrinting(commands.get());
        dialogs.ExpectExec("TSixWeeksDlg", [](QDialog& d) {
            static_cast<TSixWeeksDlg&>(d).ContinuousRB->setChecked(true);
            return static_cast<int>(QDialog::Accepted);
        });
        PrintButton();
        commands->SchedulePrintClick(*desk.manager, false);
        EXPECT_EQ(dialogs.Pending(), 0u);
    }
    // Each chosen report of the last request: its job, one page on `paper` in
    // its layout's orientation, with its title.
    void ExpectReportJobs(const std::vector<tJob>& jobs, const QString& queue, QSize paper)
    {
        const tReportIndex& index = commands->ReportIndex();
        ASSERT_EQ(static_cast<int>(jobs.size()), index.Count);
        for (int slot = 1; slot <= index.Count; ++slot) {
            const TReportKind kind = index.Kind[static_cast<std::size_t>(slot)];
            const tJob& job = jobs[static_cast<std::size_t>(slot - 1)];
            SCOPED_TRACE("report kind " + std::to_string(ReportKindNumber(kind)));
            EXPECT_EQ(job.title, TitleOf(kind));
            EXPECT_EQ(job.queue, queue);
            const bool landscape = ReportLayoutOf(state.Prefs.ReportSettings, kind).Orientation == 1;
            EXPECT_EQ(PdfPages(JobFile(job.id)), std::vector<QSize>{landscape ? paper.transposed() : paper});
            EXPECT_TRUE(PdfText(JobFile(job.id)).contains(TitleOf(kind)));
        }
    }
};

TEST_F(CupsPrint, EveryReportAndTheScheduleArriveAsJobsNamedAfterThem)
{
    int before = LastJobId();
    PrintReports();
    ASSERT_EQ(commands->ReportIndex().Count, 5);
    ExpectReportJobs(JobsAfter(before), QStringLiteral("GRX-A4"), A4);

    // The schedule: one job of many pages.
    before = LastJobId();
    PrintSchedule();
    const std::vector<tJob> schedule = JobsAfter(before);
    ASSERT_EQ(schedule.size(), 1u);
    EXPECT_EQ(schedule[0].title, QString::fromStdString(state.Schedule->Title));
    const std::vector<QSize> pages = PdfPages(JobFile(schedule[0].id));
    EXPECT_GT(pages.size(), 3u);
    for (const QSize page : pages)
        EXPECT_TRUE(page == A4 || page == A4.transposed());
    EXPECT_TRUE(PdfText(JobFile(schedule[0].id)).startsWith(QStringLiteral("Week 1 ")));

    // An archive's reports: its spreads, pick grid and scores too.
    tProgramState archive;
    testing::FirstStartLayouts(archive);
    testing::LoadFixtureSeason(archive, KindArchive);
    commands = std::make_unique<tPrintCommands>(archive, dialogs, nullptr);
    before = LastJobId();
    PrintReports();
    EXPECT_EQ(commands->ReportIndex().Count, 6);
    ExpectReportJobs(JobsAfter(before), QStringLiteral("GRX-A4"), A4);
    EXPECT_TRUE(rec.errors.empty()) << rec.errors.front().message;
}

TEST_F(CupsPrint, AQueueThatRefusesOrVanishesIsReportedByNumber)
{
    struct tAccept {
        ~tAccept() { QProcess::execute(QStringLiteral("cupsaccept"), {QStringLiteral("GRX-A4")}); }
    } accept;
    WaitForIdleQueues();
    RunTool(QStringLiteral("cupsreject"),
            {QStringLiteral("-r"), QStringLiteral("paper jam"), QStringLiteral("GRX-A4")});
    const int before = LastJobId();
    // Every report chosen: the first refusal ends the request.
    PrintReports();
    ASSERT_EQ(rec.ErrorNumbers(), std::vector<int>{ErrPrintReports});
    EXPECT_NE(rec.errors[0].message.find("does not accept jobs: paper jam"), std::string::npos)
        << rec.errors[0].message;
    rec.Clear();
    PrintSchedule();
    ASSERT_EQ(rec.ErrorNumbers(), std::vector<int>{ErrPrintSchedule});
    EXPECT_NE(rec.errors[0].message.find("GRX-A4"), std::string::npos) << rec.errors[0].message;
    EXPECT_TRUE(JobsAfter(before).empty());
    RunTool(QStringLiteral("cupsaccept"), {QStringLiteral("GRX-A4")});

    // A queue removed after it was chosen.
    AddQueue(QStringLiteral("GRX-Gone"));
    ChooseQueue(QStringLiteral("GRX-Gone"));
    ASSERT_EQ(commands->Printer().printerName(), "GRX-Gone");
    RunTool(QStringLiteral("lpadmin"), {QStringLiteral("-x"), QStringLiteral("GRX-Gone")});
    rec.Clear();
    PrintReports(tChoiceBox::TeamRank);
    ASSERT_EQ(rec.ErrorNumbers(), std::vector<int>{ErrPrintReports});
    EXPECT_NE(rec.errors[0].message.find("GRX-Gone"), std::string::npos) << rec.errors[0].message;

    // A queue that takes the first job and then refuses the next one (a
    // quota of 1 kilobyte): the refusal comes as the job is handed over.
    AddQueue(QStringLiteral("GRX-Quota"), {QStringLiteral("-o"), QStringLiteral("job-quota-period=86400"),
                                           QStringLiteral("-o"), QStringLiteral("job-k-limit=1")});
    ChooseQueue(QStringLiteral("GRX-Quota"));
    rec.Clear();
    PrintReports();
    ASSERT_EQ(rec.ErrorNumbers(), std::vector<int>{ErrPrintReports});
    EXPECT_NE(rec.errors[0].message.find("not accepted: Quota limit reached"), std::string::npos)
        << rec.errors[0].message;
    const std::vector<tJob> taken = JobsAfter(before);
    ASSERT_EQ(taken.size(), 1u);
    EXPECT_EQ(taken[0].queue, "GRX-Quota");
    RunTool(QStringLiteral("lpadmin"), {QStringLiteral("-x"), QStringLiteral("GRX-Quota")});

    // The scheduler gone while the print dialog shows the queue (nothing
    // listens on port 1).
    ChooseQueue(QStringLiteral("GRX-A4"));
    const QByteArray server = cupsServer();
    Choose(tChoiceBox::TeamRank);
    dialogs.ExpectExec("TMyPrintDialog", [](QDialog& d) {
        cupsSetServer("127.0.0.1:1");
        QTest::mouseClick(static_cast<TMyPrintDialog&>(d).PrintBtn, Qt::LeftButton);
        return tTestDialogs::DialogResult;
    });
    rec.Clear();
    commands->PrintOrPreviewClick(false);
    cupsSetServer(server.constData());
    EXPECT_EQ(dialogs.Pending(), 0u);
    ASSERT_EQ(rec.ErrorNumbers(), std::vector<int>{ErrPrintReports});
    EXPECT_NE(rec.errors[0].message.find("cannot be reached"), std::string::npos) << rec.errors[0].message;
}

TEST_F(CupsPrint, JobsGoOutOnTheQueuesPaper)
{
    // The default queue's A4 from the start, the Letter queue's Letter once chosen.
    EXPECT_EQ(commands->Printer().pageLayout().pageSize().id(), QPageSize::A4);
    ChooseQueue(QStringLiteral("GRX-Letter"));
    int before = LastJobId();
    PrintReports(tChoiceBox::TeamRank);
    ExpectReportJobs(JobsAfter(before), QStringLiteral("GRX-Letter"), Letter);

    // A US user whose default printer is on Letter: the printer starts on Letter.
    struct tDefaultA4 {
        ~tDefaultA4()
        {
            QProcess::execute(QStringLiteral("lpadmin"), {QStringLiteral("-d"), QStringLiteral("GRX-A4")});
        }
    } restore;
    RunTool(QStringLiteral("lpadmin"), {QStringLiteral("-d"), QStringLiteral("GRX-Letter")});
    commands = std::make_unique<tPrintCommands>(state, dialogs, nullptr);
    EXPECT_EQ(commands->Printer().printerName(), "GRX-Letter");
    EXPECT_EQ(commands->Printer().pageLayout().pageSize().id(), QPageSize::Letter);
    before = LastJobId();
    PrintReports(tChoiceBox::TeamRank);
    ExpectReportJobs(JobsAfter(before), QStringLiteral("GRX-Letter"), Letter);
    EXPECT_TRUE(rec.errors.empty()) << rec.errors.front().message;
}

// Runs `drive` on the next modal dialog (Qt's own dialogs run their own loop).
void WhenModal(std::function<void(QDialog&)> drive)
{
    testing::AnswerNextModal([drive](QWidget* widget) {
        auto* dialog = qobject_cast<QDialog*>(widget);
        ASSERT_NE(dialog, nullptr);
        drive(*dialog);
    });
}

QString PaperShown(QDialog& dialog)
{
    auto* paper = dialog.findChild<QComboBox*>(QStringLiteral("pageSizeCombo"));
    return paper != nullptr ? paper->currentText() : QStringLiteral("(no paper box)");
}

void PressOk(QDialog& dialog)
{
    for (QDialogButtonBox* box : dialog.findChildren<QDialogButtonBox*>())
        if (QPushButton* ok = box->button(QDialogButtonBox::Ok)) {
            ok->click();
            return;
        }
    ADD_FAILURE() << "no OK button in " << dialog.metaObject()->className();
}

std::string Describe(const QPageLayout& layout)
{
    const QMarginsF m = layout.margins(QPageLayout::Millimeter);
    return QStringLiteral("%1 %2 margins %3 %4 %5 %6 mode %7")
        .arg(layout.pageSize().name())
        .arg(layout.orientation())
        .arg(m.left())
        .arg(m.top())
        .arg(m.right())
        .arg(m.bottom())
        .arg(layout.mode())
        .toStdString();
}

TEST_F(CupsPrint, ThePaperDialogsOpenOnThePaperInForce)
{
    tQtDialogs real;
    QPrinter& printer = commands->Printer();
    printer.setPageSize(QPageSize(QPageSize::A5));
    printer.setPageMargins(QMarginsF(12, 14, 16, 18), QPageLayout::Millimeter);
    const QPageLayout chosen = printer.pageLayout();

    // OK with nothing changed changes nothing.
    QString shown;
    WhenModal([&](QDialog& d) {
        shown = PaperShown(d);
        PressOk(d);
    });
    ASSERT_TRUE(real.PageSetup(printer, nullptr));
    EXPECT_EQ(shown, "A5");
    EXPECT_TRUE(printer.pageLayout().isEquivalentTo(chosen))
        << Describe(printer.pageLayout()) << " instead of " << Describe(chosen);
    for (const bool properties : {false, true}) {
        SCOPED_TRACE(properties ? "with its properties" : "without its properties");
        shown.clear();
        WhenModal([&](QDialog& d) {
            if (properties) {
                WhenModal([&](QDialog& p) {
                    shown = PaperShown(p);
                    PressOk(p);
                });
                d.findChild<QPushButton*>(QStringLiteral("properties"))->click();
            }
            PressOk(d);
        });
        ASSERT_TRUE(real.PrinterSetup(printer, nullptr));
        EXPECT_EQ(printer.printerName(), "GRX-A4");
        EXPECT_EQ(shown, properties ? "A5" : "");
        EXPECT_TRUE(printer.pageLayout().isEquivalentTo(chosen))
            << Describe(printer.pageLayout()) << " instead of " << Describe(chosen);
    }

    Choose(tChoiceBox::TeamRank);
    dialogs.ExpectExec("TPrintReportsDlg", [&](QDialog& d) {
        auto& window = static_cast<TPrintReportsDlg&>(d);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !window.PreviewTimer->isActive(); }, 5000));
        window.PageSetupBtnClick();
        PrintButton();
        window.PrintBtnClick();
        window.ExitBtnClick();
        return tTestDialogs::DialogResult;
    });
    // The report window's Page Setup, only the orientation changed: A5 landscape pages.
    dialogs.ExpectPageSetup([&](QPrinter& p) {
        WhenModal([&](QDialog& d) {
            shown = PaperShown(d);
            d.findChild<QRadioButton*>(QStringLiteral("landscape"))->click();
            PressOk(d);
        });
        EXPECT_TRUE(real.PageSetup(p, nullptr));
    });
    const int before = LastJobId();
    commands->PrintOrPreviewClick(true);
    EXPECT_EQ(dialogs.Pending(), 0u);
    EXPECT_EQ(shown, "A5");
    const std::vector<tJob> jobs = JobsAfter(before);
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(PdfPages(JobFile(jobs[0].id)), std::vector<QSize>{A5.transposed()});
    EXPECT_TRUE(rec.errors.empty()) << rec.errors.front().message;
}

}  // namespace
}  // namespace prognova
