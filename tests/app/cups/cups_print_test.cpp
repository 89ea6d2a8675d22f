// The print path through a real print system: the private scheduler of the
// test command with two cups-pdf queues, "GRX-A4" (the default, A4 paper) and
// "GRX-Letter" (Letter paper). The jobs are read back from the scheduler's
// spool folder, where it keeps the PDF file the program sent.
#include "../categoryschedule_fixture.h"
#include "../pdfnames_steps.h"
#include "../viewsfixture.h"
#include "messagerecorder.h"
#include "modalanswer.h"
#include "testdialogs.h"

#include "dialogs/qtdialogs.h"
#include "messages.h"
#include "printchoicedlg.h"
#include "printdlg.h"
#include "printerdevice.h"
#include "reportlayout.h"
#include "reports/printcommands.h"
#include "reportwindow.h"
#include "views/scheduleview.h"
#include "views/sixweeksdlg.h"
#include "views/viewtables.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cups/cups.h>
#include <gtest/gtest.h>

#include <cmath>
#include <iostream>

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

// The job's attributes of text kinds ("name=value"), as the scheduler logged them.
QStringList JobAttributes(int id)
{
    ipp_t* request = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
    const QByteArray uri = QStringLiteral("ipp://localhost/jobs/%1").arg(id).toUtf8();
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, uri.constData());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr, "all");
    ipp_t* response = cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/");
    QStringList attributes;
    for (ipp_attribute_t* a = ippFirstAttribute(response); a != nullptr; a = ippNextAttribute(response)) {
        const ipp_tag_t tag = ippGetValueTag(a);
        if (ippGetName(a) == nullptr ||
            (tag != IPP_TAG_KEYWORD && tag != IPP_TAG_NAME && tag != IPP_TAG_TEXT && tag != IPP_TAG_NAMELANG))
            continue;
        for (int i = 0; i < ippGetCount(a); ++i)
            attributes << QString::fromUtf8(ippGetName(a)) + QLatin1Char('=') +
                              QString::fromUtf8(ippGetString(a, i, nullptr));
    }
    ippDelete(response);
    return attributes;
}

const QSize A4(595, 842), Letter(612, 792), A5(420, 595);

// Each page's text lines (pdftotext's layout, blanks run together), page by page.
std::vector<QStringList> PdfPageLines(const QString& path)
{
    std::vector<QStringList> pages;
    const QString text = RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    for (const QString& page : text.split(QLatin1Char('\f'))) {
        QStringList lines;
        for (const QString& line : page.split(QLatin1Char('\n')))
            if (!line.trimmed().isEmpty())
                lines << line.simplified();
        pages.push_back(lines);
    }
    while (!pages.empty() && pages.back().isEmpty())
        pages.pop_back();
    return pages;
}

// Every word of a PDF with its box in points, in reading order.
struct tWordBox {
    QString text;
    double xMin, yMin, xMax, yMax;
};
std::vector<tWordBox> PdfWordBoxes(const QString& path)
{
    const QString html = RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")});
    static const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    std::vector<tWordBox> words;
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        words.push_back({m.captured(5), m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                         m.captured(4).toDouble()});
    }
    return words;
}

// The same words at the same places and of the same height (the font's size)
// within `tolerance` points.
::testing::AssertionResult SameWordBoxes(const QString& a, const QString& b, double tolerance)
{
    const std::vector<tWordBox> first = PdfWordBoxes(a), second = PdfWordBoxes(b);
    if (first.empty() || first.size() != second.size())
        return ::testing::AssertionFailure() << first.size() << " words against " << second.size();
    for (std::size_t i = 0; i < first.size(); ++i) {
        const tWordBox& x = first[i];
        const tWordBox& y = second[i];
        if (x.text != y.text || std::abs(x.xMin - y.xMin) > tolerance || std::abs(x.yMin - y.yMin) > tolerance ||
            std::abs(x.xMax - y.xMax) > tolerance || std::abs(x.yMax - y.yMax) > tolerance)
            return ::testing::AssertionFailure()
                   << "word " << i << " \"" << x.text.toStdString() << "\" at " << x.xMin << "," << x.yMin << " to "
                   << x.xMax << "," << x.yMax << " against \"" << y.text.toStdString() << "\" at " << y.xMin << ","
                   << y.yMin << " to " << y.xMax << "," << y.yMax;
    }
    return ::testing::AssertionSuccess();
}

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
        ASSERT_TRUE(QFile::exists(CupsFolder() + QStringLiteral("/server"))) << "the private scheduler is not running";
        testing::FirstStartLayouts(state);
        testing::LoadShippedState(state, 3);
        commands = std::make_unique<tPrintCommands>(state, dialogs, nullptr);
    }

    // The report choice with every offered box ticked (or only `only`), then OK.
    void Choose(std::optional<tChoiceBox> only = std::nullopt) { ChooseOn(dialogs, only); }
    static void ChooseOn(tTestDialogs& seam, std::optional<tChoiceBox> only)
    {
        seam.ExpectExec("TPrintChoiceDlg", [only](QDialog& d) {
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
        // As the program's dialog leaves it: no file, the queue on its paper.
        dialogs.ExpectPrinterSetup([queue](QPrinter& p) {
            p.setOutputFileName(QString());
            p.setOutputFormat(QPrinter::NativeFormat);
            p.setPrinterName(queue);
            UseQueuePaper(p);
        });
        commands->PrinterSetupClick();
    }
    // "Print to File (PDF)" with its file, as Printer Setup sets it.
    void ChoosePdf(const QString& file)
    {
        dialogs.ExpectPrinterSetup([file](QPrinter& p) {
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(file);
        });
        commands->PrinterSetupClick();
    }
    // File|Print of one report (or every offered one); `pdf`: the file named
    // in the PDF question that follows.
    void PrintReports(std::optional<tChoiceBox> only = std::nullopt, const QString& pdf = {})
    {
        Choose(only);
        PrintButton();
        if (!pdf.isEmpty())
            dialogs.ExpectSave(pdf);
        commands->PrintOrPreviewClick(false);
        EXPECT_EQ(dialogs.Pending(), 0u);
    }
    // Tasks|Seasonal|Print Schedule in one column (or as the layout's radio
    // button of the columns question says).
    void PrintSchedule(QRadioButton* TSixWeeksDlg::*layout = &TSixWeeksDlg::ContinuousRB, const QString& pdf = {})
    {
        testing::tViewDesk desk(state);
        RegisterViewKinds(*desk.manager);
        desk.manager->SetPrinting(commands.get());
        dialogs.ExpectExec("TSixWeeksDlg", [layout](QDialog& d) {
            (static_cast<TSixWeeksDlg&>(d).*layout)->setChecked(true);
            return static_cast<int>(QDialog::Accepted);
        });
        PrintButton();
        if (!pdf.isEmpty())
            dialogs.ExpectSave(pdf);
        commands->SchedulePrintClick(*desk.manager, false);
        EXPECT_EQ(dialogs.Pending(), 0u);
    }
    // Every offered report printed on `queue` (then whatever `more` prints
    // there), then as the PDF `pdf` (PDF chosen in Printer Setup): each
    // report's job has the lines of its page in the PDF. The queue's jobs.
    std::vector<tJob> CompareReports(const QString& queue, const QString& pdf, const std::function<void()>& more = {})
    {
        ChooseQueue(queue);
        const int before = LastJobId();
        PrintReports();
        const int reports = commands->ReportIndex().Count;
        if (more)
            more();
        const std::vector<tJob> jobs = JobsAfter(before);
        ChoosePdf(pdf + QStringLiteral(".setup"));
        PrintReports(std::nullopt, pdf);
        const std::vector<QStringList> pages = PdfPageLines(pdf);
        EXPECT_EQ(static_cast<int>(pages.size()), reports);
        for (std::size_t k = 0; k < pages.size() && k < jobs.size(); ++k) {
            SCOPED_TRACE(jobs[k].title.toStdString());
            EXPECT_EQ(PdfPageLines(JobFile(jobs[k].id)), std::vector<QStringList>{pages[k]});
        }
        return jobs;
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

TEST_F(CupsPrint, PdfChosenInPrinterSetupIsWhereEveryPrintGoes)
{
    QTemporaryDir folder;
    const QString chosen = folder.filePath(QStringLiteral("chosen.pdf"));
    ChoosePdf(chosen);
    const int before = LastJobId();
    // Twice in a row: the question opens on the file chosen, then in its
    // folder under the name of what is saved; each request writes its PDF,
    // and no job reaches a queue.
    for (int request = 1; request <= 2; ++request) {
        SCOPED_TRACE("request " + std::to_string(request));
        const QString file = folder.filePath(QStringLiteral("reports-%1.pdf").arg(request));
        dialogs.ExpectExec("TPrintChoiceDlg", [](QDialog& d) {
            auto& dialog = static_cast<TPrintChoiceDlg&>(d);
            for (int b = 0; b < NumChoiceBoxes; ++b) {
                QCheckBox* box = dialog.box(static_cast<tChoiceBox>(b));
                box->setChecked(box->isEnabled());
            }
            QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
            return tTestDialogs::DialogResult;
        });
        dialogs.ExpectExec("TMyPrintDialog", [](QDialog& d) {
            auto& dialog = static_cast<TMyPrintDialog&>(d);
            EXPECT_EQ(dialog.PrinterNameLabel->text(), "PDF file");
            QTest::mouseClick(dialog.PrintBtn, Qt::LeftButton);
            return tTestDialogs::DialogResult;
        });
        dialogs.ExpectSave(file);
        commands->PrintOrPreviewClick(false);
        EXPECT_EQ(dialogs.Pending(), 0u);
        const tTestDialogs::tAsked& asked = dialogs.Asked().back();
        EXPECT_EQ(asked.kind, testing::tDialogKind::SaveFile);
        EXPECT_EQ(asked.caption, "Save the reports as PDF");
        EXPECT_EQ(asked.preset, request == 1 ? chosen : folder.filePath(QStringLiteral("Reports.pdf")));
        EXPECT_EQ(PdfPages(file).size(), 5u);
        EXPECT_TRUE(JobsAfter(before).empty());
        EXPECT_EQ(commands->Printer().outputFormat(), QPrinter::PdfFormat);
    }
    EXPECT_TRUE(rec.errors.empty()) << rec.errors.front().message;
}

TEST_F(CupsPrint, AQueueJobAfterAPdfIsLaidOutAsInAFreshSession)
{
    // The team report at its first-start 14 pt and the division report, and a
    // three-column schedule on the Letter queue.
    QTemporaryDir folder;
    ChooseQueue(QStringLiteral("GRX-Letter"));
    int before = LastJobId();
    PrintReports(tChoiceBox::TeamRank);
    PrintSchedule(&TSixWeeksDlg::SixWeeksRB);
    const std::vector<tJob> fresh = JobsAfter(before);
    ASSERT_EQ(fresh.size(), 2u);

    ChoosePdf(folder.filePath(QStringLiteral("between.pdf")));
    PrintReports(tChoiceBox::TeamRank, folder.filePath(QStringLiteral("team.pdf")));
    PrintSchedule(&TSixWeeksDlg::SixWeeksRB, folder.filePath(QStringLiteral("schedule.pdf")));
    ChooseQueue(QStringLiteral("GRX-Letter"));
    before = LastJobId();
    PrintReports(tChoiceBox::TeamRank);
    PrintSchedule(&TSixWeeksDlg::SixWeeksRB);
    const std::vector<tJob> after = JobsAfter(before);
    ASSERT_EQ(after.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(fresh[i].title.toStdString());
        EXPECT_EQ(PdfPages(JobFile(after[i].id)), PdfPages(JobFile(fresh[i].id)));
        EXPECT_TRUE(SameWordBoxes(JobFile(fresh[i].id), JobFile(after[i].id), 0.5));
    }
    EXPECT_TRUE(rec.errors.empty()) << rec.errors.front().message;
}

TEST_F(CupsPrint, EveryReportAndScheduleHasTheSameLinesOnTheSamePagesAsAPdfAndOnTheQueue)
{
    QTemporaryDir folder;
    tProgramState archive;
    testing::FirstStartLayouts(archive);
    testing::LoadFixtureSeason(archive, KindArchive);
    const std::pair<const char*, QRadioButton * TSixWeeksDlg::*> layouts[] = {
        {"one column", &TSixWeeksDlg::ContinuousRB},
        {"two columns", &TSixWeeksDlg::FifteenWeeksRB},
        {"three columns", &TSixWeeksDlg::SixWeeksRB}};
    std::cout << "| paper | printout | pages |\n|---|---|---|\n";
    for (const QString& queue : {QStringLiteral("GRX-A4"), QStringLiteral("GRX-Letter")}) {
        SCOPED_TRACE(queue.toStdString());
        commands = std::make_unique<tPrintCommands>(state, dialogs, nullptr);
        // Through the queue: one job per report, one per schedule layout.
        const std::vector<tJob> jobs =
            CompareReports(queue, folder.filePath(queue + QStringLiteral("-reports.pdf")), [&] {
                for (const auto& layout : layouts)
                    PrintSchedule(layout.second);
            });
        ASSERT_EQ(jobs.size(), 5u + 3u);
        for (std::size_t l = 0; l < 3; ++l) {
            SCOPED_TRACE(layouts[l].first);
            const QString pdf = folder.filePath(queue + QStringLiteral("-schedule-%1.pdf").arg(l));
            PrintSchedule(layouts[l].second, pdf);
            const std::vector<QStringList> pages = PdfPageLines(pdf);
            EXPECT_EQ(PdfPageLines(JobFile(jobs[5 + l].id)), pages);
            EXPECT_EQ(PdfPages(pdf), PdfPages(JobFile(jobs[5 + l].id)));
            std::cout << "| " << queue.toStdString() << " | schedule, " << layouts[l].first << " | " << pages.size()
                      << " |\n";
        }

        // The archive's reports: its spreads, pick grid and scores too.
        commands = std::make_unique<tPrintCommands>(archive, dialogs, nullptr);
        EXPECT_EQ(CompareReports(queue, folder.filePath(queue + QStringLiteral("-archive.pdf"))).size(), 6u);
    }
    EXPECT_TRUE(rec.errors.empty()) << rec.errors.front().message;
}

// The queue's own options, which Qt keeps under a key of its own, go with the
// choice to the printer that prints.
TEST_F(CupsPrint, TheQueuesOwnOptionsGoWithThePrinterChoice)
{
    QPrinter chosen(QPrinter::HighResolution);
    chosen.setPrinterName(QStringLiteral("GRX-Letter"));
    const QStringList options{QStringLiteral("sides"), QStringLiteral("two-sided-long-edge")};
    SetQueueOptions(chosen, options);
    ASSERT_EQ(QueueOptionsOf(chosen), options) << "Qt no longer keeps a queue's options under the key used";
    QPrinter printer(QPrinter::HighResolution);
    CopyPrinterChoice(chosen, printer);
    EXPECT_EQ(printer.printerName(), "GRX-Letter");
    EXPECT_EQ(QueueOptionsOf(printer), options);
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

// "Pages per sheet" is not offered: the job prints one page a sheet.
bool OffersPagesPerSheet(QDialog& dialog)
{
    auto* group = dialog.findChild<QWidget*>(QLatin1String(QtPagesPerSheetName));
    return group != nullptr && group->isVisible();
}

QString PaperShown(QDialog& dialog)
{
    auto* paper = dialog.findChild<QComboBox*>(QLatin1String(QtPaperBoxName));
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
        EXPECT_FALSE(OffersPagesPerSheet(d));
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
                    EXPECT_FALSE(OffersPagesPerSheet(p));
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

TEST_F(CupsPrint, ThePaperReachesThePrintSystemUnderItsOwnName)
{
    // cups-pdf lists Letter's size twice, as "AnsiA" and "Letter".
    ChooseQueue(QStringLiteral("GRX-Letter"));
    QPrinter& printer = commands->Printer();
    ASSERT_EQ(printer.pageLayout().pageSize().key(), "Letter");
    tQtDialogs real;
    QString shown;
    WhenModal([&](QDialog& d) {
        shown = PaperShown(d);
        PressOk(d);
    });
    ASSERT_TRUE(real.PageSetup(printer, nullptr));
    EXPECT_EQ(shown, "US Letter");
    EXPECT_EQ(printer.pageLayout().pageSize().key(), "Letter");

    // A paper that came back under the other name goes out under Letter's.
    for (const QPageSize& paper : QPrinterInfo(printer).supportedPageSizes())
        if (paper.key() == QStringLiteral("AnsiA"))
            printer.setPageSize(paper);
    ASSERT_EQ(printer.pageLayout().pageSize().key(), "AnsiA");
    const int before = LastJobId();
    PrintReports(tChoiceBox::TeamRank);
    const std::vector<tJob> jobs = JobsAfter(before);
    ASSERT_EQ(jobs.size(), 1u);
    const QStringList attributes = JobAttributes(jobs[0].id);
    EXPECT_TRUE(attributes.filter(QStringLiteral("AnsiA"), Qt::CaseInsensitive).isEmpty())
        << attributes.join(' ').toStdString();
    EXPECT_FALSE(attributes.filter(QStringLiteral("Letter"), Qt::CaseInsensitive).isEmpty())
        << attributes.join(' ').toStdString();
    EXPECT_EQ(PdfPages(JobFile(jobs[0].id)), std::vector<QSize>{Letter});
    EXPECT_TRUE(rec.errors.empty()) << rec.errors.front().message;
}

TEST_F(CupsPrint, PrinterSetupOffersThePrinterAndItsPaperAndThePdfQuestionSaysWhatItDoes)
{
    tQtDialogs real;
    QPrinter& printer = commands->Printer();
    WhenModal([&](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), " GRX Prognova: Printer Setup");
        const auto shows = [&d](const char* name) {
            auto* w = d.findChild<QWidget*>(QString::fromLatin1(name));
            return w != nullptr && w->isVisible();
        };
        EXPECT_TRUE(shows(QtPrinterBoxName));
        EXPECT_TRUE(shows("properties"));
        for (const char* hidden : {"copies", "collate", "gbPrintRange", "printRange", "pagesLineEdit"})
            EXPECT_FALSE(shows(hidden)) << hidden;
        for (QDialogButtonBox* box : d.findChildren<QDialogButtonBox*>())
            for (QAbstractButton* button : box->buttons())
                if (button->isVisible()) {
                    EXPECT_NE(box->standardButton(button), QDialogButtonBox::NoButton) << button->text().toStdString();
                }
        PressOk(d);
    });
    ASSERT_TRUE(real.PrinterSetup(printer, nullptr));
    EXPECT_EQ(printer.printerName(), "GRX-A4");

    // The PDF question of a request, PDF chosen: the program's save dialog,
    // titled for what it does and opening on the chosen file.
    QTemporaryDir folder;
    const QString chosen = folder.filePath(QStringLiteral("chosen.pdf"));
    ChoosePdf(chosen);
    tReportIndex index;
    index.Kind[1] = TReportKind::Team;
    index.Count = 1;
    tReportLines lines;
    BuildReportLines(ReportSourceOf(state), index, lines);
    tPrintDialogSteps steps = PrintDialogStepsOf(dialogs);
    steps.SavePdf = PrintDialogStepsOf(real).SavePdf;
    const tReportWindowContext context{state, steps, nullptr, &printer,
                                       std::make_shared<tPdfNames>(tPdfNames{QString(), chosen})};
    PrintButton();
    QString title, name;
    WhenModal([&](QDialog& d) {
        title = d.windowTitle();
        if (auto* edit = d.findChild<QLineEdit*>(QLatin1String(QtFileNameEditName)))
            name = edit->text();
        d.accept();  // the Save button
    });
    const int before = LastJobId();
    prognova::PrintReports(context, lines, index, "reports", false);
    EXPECT_EQ(title, "Save the reports as PDF");
    EXPECT_EQ(name, "chosen.pdf");
    EXPECT_EQ(PdfPages(chosen).size(), 1u);
    EXPECT_TRUE(JobsAfter(before).empty());
    EXPECT_TRUE(rec.errors.empty()) << rec.errors.front().message;
}

// What Printer Setup may change on the program's printer, for comparing
// before and after.
struct tPrinterSettings {
    QPrinter::OutputFormat format;
    QString queue, file;
    QPageLayout layout;
    int resolution;
    QPrinter::DuplexMode duplex;
    QPrinter::ColorMode color;

    static tPrinterSettings Of(const QPrinter& p)
    {
        return {p.outputFormat(), p.printerName(), p.outputFileName(), p.pageLayout(),
                p.resolution(),   p.duplex(),      p.colorMode()};
    }
    bool operator==(const tPrinterSettings&) const = default;
};

std::ostream& operator<<(std::ostream& out, const tPrinterSettings& s)
{
    return out << (s.format == QPrinter::PdfFormat ? "PDF" : "queue") << " \"" << s.queue.toStdString() << "\" file \""
               << s.file.toStdString() << "\" " << Describe(s.layout) << " at " << s.resolution << " dpi, duplex "
               << s.duplex << ", colour " << s.color;
}

// What Qt's printer dialog shows: the destination chosen and its file field.
struct tSetupShown {
    QString printer, file;
    bool fileEnabled = false;
};
tSetupShown SetupShown(QDialog& dialog)
{
    tSetupShown shown;
    if (auto* printers = dialog.findChild<QComboBox*>(QLatin1String(QtPrinterBoxName)))
        shown.printer = printers->currentText();
    if (auto* file = dialog.findChild<QLineEdit*>(QLatin1String(QtPdfFileEditName))) {
        shown.file = file->text();
        shown.fileEnabled = file->isEnabled();
    }
    return shown;
}

void PressCancel(QDialog& dialog)
{
    for (QDialogButtonBox* box : dialog.findChildren<QDialogButtonBox*>())
        if (QPushButton* cancel = box->button(QDialogButtonBox::Cancel)) {
            cancel->click();
            return;
        }
    ADD_FAILURE() << "no Cancel button in " << dialog.metaObject()->className();
}

// Chooses `printer` ("Print to File (PDF)" with `file`, or a queue) in Qt's
// printer dialog and presses OK.
void ChooseInSetup(QDialog& dialog, const QString& printer, const QString& file = {})
{
    auto* printers = dialog.findChild<QComboBox*>(QLatin1String(QtPrinterBoxName));
    ASSERT_NE(printers, nullptr);
    const int index = printers->findText(printer);
    ASSERT_GE(index, 0) << printer.toStdString();
    printers->setCurrentIndex(index);
    if (!file.isEmpty())
        dialog.findChild<QLineEdit*>(QLatin1String(QtPdfFileEditName))->setText(file);
    // Qt's dialog asks whether a file that exists is to be written to (it is
    // chosen here, not written).
    if (!file.isEmpty() && QFile::exists(file))
        WhenModal([](QDialog& question) { static_cast<QMessageBox&>(question).button(QMessageBox::Yes)->click(); });
    PressOk(dialog);
}

const QString PdfItem = QtPdfItemText();

TEST_F(CupsPrint, PrinterSetupOpensOnTheChoiceInForceAndCancelChangesNothing)
{
    tQtDialogs real;
    QPrinter& printer = commands->Printer();
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("preset.pdf"));
    const struct {
        QString printer;  // as the dialog names it
        QPageLayout::Orientation orientation;
        QMarginsF margins;     // millimetres
        bool inDialog = true;  // false: PDF output set on the printer, its queue's name kept
    } cases[] = {{PdfItem, QPageLayout::Landscape, {10, 12, 14, 16}},
                 {QStringLiteral("GRX-Letter"), QPageLayout::Portrait, {0, 0, 0, 0}},
                 {QStringLiteral("GRX-A4"), QPageLayout::Landscape, {20, 20, 20, 20}},
                 {PdfItem, QPageLayout::Portrait, {5, 5, 5, 5}},
                 {QStringLiteral("GRX-A4"), QPageLayout::Portrait, {20, 20, 20, 20}},
                 {PdfItem, QPageLayout::Portrait, {15, 15, 15, 15}, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.printer.toStdString() + (c.inDialog ? "" : " set on the printer"));
        // Chosen in the real dialog, then the page set up as Page Setup does.
        if (c.inDialog) {
            WhenModal([&](QDialog& d) { ChooseInSetup(d, c.printer, c.printer == PdfItem ? file : QString()); });
            ASSERT_TRUE(real.PrinterSetup(printer, nullptr));
        } else {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(file);
        }
        printer.setPageOrientation(c.orientation);
        printer.setPageMargins(c.margins, QPageLayout::Millimeter);
        const tPrinterSettings chosen = tPrinterSettings::Of(printer);
        EXPECT_EQ(DestinationOf(printer), (c.printer == PdfItem ? tPrintDestination{true, QString(), file}
                                                                : tPrintDestination{false, c.printer, QString()}));

        // Cancel, and OK with nothing changed: the dialog opens on the
        // choice and leaves every setting as it was.
        for (const bool ok : {false, true}) {
            SCOPED_TRACE(ok ? "OK" : "Cancel");
            tSetupShown shown;
            WhenModal([&](QDialog& d) {
                shown = SetupShown(d);
                ok ? PressOk(d) : PressCancel(d);
            });
            EXPECT_EQ(real.PrinterSetup(printer, nullptr), ok);
            EXPECT_EQ(shown.printer, c.printer);
            EXPECT_EQ(shown.fileEnabled, c.printer == PdfItem);
            if (c.printer == PdfItem) {
                EXPECT_EQ(shown.file, file);
            }
            EXPECT_EQ(tPrinterSettings::Of(printer), chosen);
        }
    }
    EXPECT_TRUE(rec.errors.empty()) << rec.errors.front().message;
}

// The program's Printer Setup, the other steps answered by the test seam.
class tRealPrinterSetup : public tTestDialogs {
public:
    bool PrinterSetup(QPrinter& printer, QWidget* parent) override { return real_.PrinterSetup(printer, parent); }

protected:
    tQtDialogs real_;
};

// The program's Printer Setup and PDF question.
class tRealPrinterDialogs : public tRealPrinterSetup {
public:
    std::optional<QString> SaveFileName(QWidget* parent, const QString& caption, const QString& folder,
                                        const QString& preset, const QString& filter) override
    {
        return real_.SaveFileName(parent, caption, folder, preset, filter);
    }
};

// A chain of Printer Setup choices and cancels: the print dialog names where
// the job goes, a PDF is written only through the save dialog, which asks
// before it replaces a file, and a queue's job is on that queue's paper.
TEST_F(CupsPrint, OverAChainOfSetupsNoFileIsReplacedUnaskedAndJobsTakeTheQueuesPaper)
{
    tRealPrinterDialogs real;
    commands = std::make_unique<tPrintCommands>(state, real, nullptr);
    QTemporaryDir folder;
    const QString preset = folder.filePath(QStringLiteral("preset.pdf"));
    const auto setup = [&](const QString& printer) {
        WhenModal([&](QDialog& d) {
            if (printer.isEmpty())
                PressCancel(d);
            else
                ChooseInSetup(d, printer, printer == PdfItem ? preset : QString());
        });
        commands->PrinterSetupClick();
    };
    // The team report; `named` is what the print dialog says. A PDF: the save
    // dialog opens on `pdfShown`, and Save there is answered by `replace`
    // when the file exists (nothing when it does not).
    struct tPdf {
        QString shown;
        std::optional<bool> replace;
    };
    const auto print = [&](const QString& named, std::optional<tPdf> pdf = std::nullopt) {
        ChooseOn(real, tChoiceBox::TeamRank);
        real.ExpectExec("TMyPrintDialog", [named](QDialog& d) {
            auto& dialog = static_cast<TMyPrintDialog&>(d);
            EXPECT_EQ(dialog.PrinterNameLabel->text(), named);
            QTest::mouseClick(dialog.PrintBtn, Qt::LeftButton);
            return tTestDialogs::DialogResult;
        });
        bool asked = false;
        if (pdf)
            WhenModal([&](QDialog& d) {
                EXPECT_EQ(d.windowTitle(), "Save the reports as PDF");
                auto* name = d.findChild<QLineEdit*>(QLatin1String(QtFileNameEditName));
                ASSERT_NE(name, nullptr);
                EXPECT_EQ(QDir(static_cast<QFileDialog&>(d).directory()).filePath(name->text()), pdf->shown);
                if (pdf->replace) {
                    WhenModal([&](QDialog& question) {
                        asked = true;
                        auto& box = static_cast<QMessageBox&>(question);
                        EXPECT_TRUE(box.text().contains(QFileInfo(pdf->shown).fileName())) << box.text().toStdString();
                        box.button(*pdf->replace ? QMessageBox::Yes : QMessageBox::No)->click();
                    });
                }
                d.accept();  // the Save button
                if (d.isVisible())
                    d.reject();  // not replaced: the question ends there
            });
        commands->PrintOrPreviewClick(false);
        EXPECT_EQ(real.Pending(), 0u);
        EXPECT_EQ(asked, pdf && pdf->replace.has_value());
    };
    const auto jobPaper = [&](int before, const QString& queue, QSize paper) {
        const std::vector<tJob> jobs = JobsAfter(before);
        ASSERT_EQ(jobs.size(), 1u);
        EXPECT_EQ(jobs[0].queue, queue);
        EXPECT_EQ(PdfPages(JobFile(jobs[0].id)), std::vector<QSize>{paper});
        // The paper the scheduler was told of is the queue's.
        const QStringList media = JobAttributes(jobs[0].id).filter(QRegularExpression(QStringLiteral("^media=")));
        EXPECT_EQ(media, QStringList{paper == A4 ? QStringLiteral("media=A4") : QStringLiteral("media=Letter")});
    };
    const auto modified = [](const QString& path) { return QFileInfo(path).lastModified(); };

    // PDF chosen; the first request writes the file chosen.
    const int start = LastJobId();
    setup(PdfItem);
    print(QStringLiteral("PDF file"), tPdf{preset, std::nullopt});
    ASSERT_EQ(PdfPages(preset).size(), 1u);
    const QByteArray written = [&] {
        QFile f(preset);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    const QDateTime writtenAt = modified(preset);

    // Setup again, Cancel: still the PDF, now offered under the report's name
    // in the same folder; the file written before stays as it was.
    setup(QString());
    print(QStringLiteral("PDF file"), tPdf{folder.filePath(QStringLiteral("Team Rankings.pdf")), std::nullopt});
    EXPECT_EQ(modified(preset), writtenAt);
    QFile again(preset);
    ASSERT_TRUE(again.open(QIODevice::ReadOnly));
    EXPECT_EQ(again.readAll(), written);
    EXPECT_TRUE(JobsAfter(start).empty());

    // Queues after the PDF, after a Cancel and after each other: each job
    // on its queue's paper.
    const struct {
        QString choice;  // empty: Cancel
        QString queue;
        QSize paper;
    } chain[] = {{QStringLiteral("GRX-Letter"), QStringLiteral("GRX-Letter"), Letter},
                 {QString(), QStringLiteral("GRX-Letter"), Letter},
                 {QStringLiteral("GRX-A4"), QStringLiteral("GRX-A4"), A4},
                 {QString(), QStringLiteral("GRX-A4"), A4},
                 {QStringLiteral("GRX-Letter"), QStringLiteral("GRX-Letter"), Letter}};
    for (const auto& step : chain) {
        SCOPED_TRACE((step.choice.isEmpty() ? "Cancel on " : "chosen ") + step.queue.toStdString());
        setup(step.choice);
        const int before = LastJobId();
        print(step.queue);
        jobPaper(before, step.queue, step.paper);
    }

    // PDF again from the Letter queue, Cancel, then the A4 queue: its paper.
    setup(PdfItem);
    setup(QString());
    print(QStringLiteral("PDF file"), tPdf{preset, true});
    EXPECT_EQ(PdfPages(preset), std::vector<QSize>{Letter});
    setup(QStringLiteral("GRX-A4"));
    const int before = LastJobId();
    print(QStringLiteral("GRX-A4"));
    jobPaper(before, QStringLiteral("GRX-A4"), A4);
    EXPECT_TRUE(rec.errors.empty()) << rec.errors.front().message;
}

// The paper in a page setup widget's paper box.
QPageSize PaperIn(QDialog& dialog)
{
    auto* box = dialog.findChild<QComboBox*>(QLatin1String(QtPaperBoxName));
    return box != nullptr ? box->currentData().value<QPageSize>() : QPageSize();
}

void ChoosePaper(QDialog& dialog, QPageSize::PageSizeId paper)
{
    auto* box = dialog.findChild<QComboBox*>(QLatin1String(QtPaperBoxName));
    ASSERT_NE(box, nullptr);
    for (int i = 0; i < box->count(); ++i)
        if (box->itemData(i).value<QPageSize>().isEquivalentTo(QPageSize(paper))) {
            box->setCurrentIndex(i);
            return;
        }
    ADD_FAILURE() << "no " << QPageSize::name(paper).toStdString() << " offered";
}

std::string PaperName(QSize points)
{
    return points == A4 ? "A4" : points == Letter ? "Letter" : points == A5 ? "A5" : "other";
}

// Printer Setup on every path: from a queue or a PDF to another queue or a
// PDF, its properties not opened, taken as shown, changed, or changed and
// cancelled, then OK or Cancel. The paper the properties showed (the picked
// queue's own unless one was chosen there) is the paper of the next job, as
// the scheduler was told it and as its pages are, or of the PDF's pages.
TEST_F(CupsPrint, ThePaperPrinterSetupShowsIsThePaperOfTheNextJob)
{
    const QString a4Queue = QStringLiteral("GRX-A4"), letterQueue = QStringLiteral("GRX-Letter");
    enum class tProperties { NotOpened, Taken, Changed, ChangedThenCancelled };
    struct tPick {
        QString destination;  // a queue, or PdfItem
        tProperties properties = tProperties::NotOpened;
        QSize shows = {};                              // what the properties show as they open
        QPageSize::PageSizeId change = QPageSize::A4;  // the paper chosen there
    };
    const struct {
        const char* what;
        QString from;  // in force: a queue on its paper, or PdfItem on Letter
        std::vector<tPick> picks;
        bool ok;
        QString printsOn;  // a queue, or PdfItem
        QSize paper;
    } cases[] = {
        {"queue to queue", a4Queue, {{letterQueue}}, true, letterQueue, Letter},
        {"queue to queue, properties taken",
         a4Queue,
         {{letterQueue, tProperties::Taken, Letter}},
         true,
         letterQueue,
         Letter},
        {"queue to queue, A4 kept in the properties",
         a4Queue,
         {{letterQueue, tProperties::Changed, Letter, QPageSize::A4}},
         true,
         letterQueue,
         A4},
        {"queue to queue, A4 chosen and cancelled",
         a4Queue,
         {{letterQueue, tProperties::ChangedThenCancelled, Letter, QPageSize::A4}},
         true,
         letterQueue,
         Letter},
        {"queue to queue, A5 chosen, Cancel",
         a4Queue,
         {{letterQueue, tProperties::Changed, Letter, QPageSize::A5}},
         false,
         a4Queue,
         A4},
        {"the queue in force, A5 chosen there, then another queue",
         a4Queue,
         {{a4Queue, tProperties::Changed, A4, QPageSize::A5}, {letterQueue, tProperties::Taken, A5}},
         true,
         letterQueue,
         A5},
        {"PDF to queue", PdfItem, {{a4Queue}}, true, a4Queue, A4},
        {"PDF to queue, properties taken", PdfItem, {{a4Queue, tProperties::Taken, A4}}, true, a4Queue, A4},
        {"PDF to queue, Letter chosen",
         PdfItem,
         {{a4Queue, tProperties::Changed, A4, QPageSize::Letter}},
         true,
         a4Queue,
         Letter},
        {"PDF to queue, Letter chosen and cancelled",
         PdfItem,
         {{a4Queue, tProperties::ChangedThenCancelled, A4, QPageSize::Letter}},
         true,
         a4Queue,
         A4},
        {"PDF to queue, Cancel", PdfItem, {{a4Queue, tProperties::Taken, A4}}, false, PdfItem, Letter},
        {"queue to PDF", letterQueue, {{PdfItem}}, true, PdfItem, Letter},
        {"queue to PDF, properties taken", letterQueue, {{PdfItem, tProperties::Taken, Letter}}, true, PdfItem, Letter},
        {"queue to PDF, A5 chosen",
         letterQueue,
         {{PdfItem, tProperties::Changed, Letter, QPageSize::A5}},
         true,
         PdfItem,
         A5},
        {"queue to PDF, A5 chosen and cancelled",
         letterQueue,
         {{PdfItem, tProperties::ChangedThenCancelled, Letter, QPageSize::A5}},
         true,
         PdfItem,
         Letter},
        {"queue to PDF, Cancel", letterQueue, {{PdfItem}}, false, letterQueue, Letter},
    };
    QTemporaryDir folder;
    int count = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ++count;
        tRealPrinterSetup seam;
        commands = std::make_unique<tPrintCommands>(state, seam, nullptr);
        QPrinter& printer = commands->Printer();
        if (c.from == PdfItem) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(folder.filePath(QStringLiteral("in-force.pdf")));
            printer.setPageSize(QPageSize(QPageSize::Letter));
        } else {
            printer.setPrinterName(c.from);
            UseQueuePaper(printer);
        }
        const QString pdf = folder.filePath(QStringLiteral("job-%1.pdf").arg(count));

        WhenModal([&](QDialog& setup) {
            auto* printers = setup.findChild<QComboBox*>(QLatin1String(QtPrinterBoxName));
            ASSERT_NE(printers, nullptr);
            for (const tPick& pick : c.picks) {
                printers->setCurrentIndex(printers->findText(pick.destination));
                ASSERT_EQ(printers->currentText(), pick.destination);
                if (pick.destination == PdfItem)
                    setup.findChild<QLineEdit*>(QLatin1String(QtPdfFileEditName))
                        ->setText(folder.filePath(QStringLiteral("setup-%1.pdf").arg(count)));
                // The properties: what they show as they open, then OK or
                // Cancel, after choosing a paper when `change`.
                const auto properties = [&](QSize shows, bool change, bool ok) {
                    WhenModal([&](QDialog& d) {
                        EXPECT_EQ(PaperName(PaperIn(d).sizePoints()), PaperName(shows));
                        if (change)
                            ChoosePaper(d, pick.change);
                        ok ? PressOk(d) : PressCancel(d);
                    });
                    setup.findChild<QPushButton*>(QStringLiteral("properties"))->click();
                };
                const QSize changed = QPageSize(pick.change).sizePoints();
                switch (pick.properties) {
                    case tProperties::NotOpened:
                        break;
                    case tProperties::Taken:
                        properties(pick.shows, false, true);
                        break;
                    case tProperties::Changed:
                        properties(pick.shows, true, true);
                        properties(changed, false, false);  // opened again: the paper chosen
                        break;
                    case tProperties::ChangedThenCancelled:
                        properties(pick.shows, true, false);
                        properties(pick.shows, false, false);  // opened again: as before
                        break;
                }
            }
            c.ok ? PressOk(setup) : PressCancel(setup);
        });
        commands->PrinterSetupClick();

        ChooseOn(seam, tChoiceBox::TeamRank);
        seam.ExpectExec("TMyPrintDialog", [](QDialog& d) {
            QTest::mouseClick(static_cast<TMyPrintDialog&>(d).PrintBtn, Qt::LeftButton);
            return tTestDialogs::DialogResult;
        });
        if (c.printsOn == PdfItem)
            seam.ExpectSave(pdf);
        const int before = LastJobId();
        commands->PrintOrPreviewClick(false);
        EXPECT_EQ(seam.Pending(), 0u);
        const std::vector<tJob> jobs = JobsAfter(before);
        if (c.printsOn == PdfItem) {
            EXPECT_TRUE(jobs.empty());
            EXPECT_EQ(PdfPages(pdf), std::vector<QSize>{c.paper});
        } else {
            ASSERT_EQ(jobs.size(), 1u);
            EXPECT_EQ(jobs[0].queue, c.printsOn);
            EXPECT_EQ(PdfPages(JobFile(jobs[0].id)), std::vector<QSize>{c.paper});
            const QStringList attributes = JobAttributes(jobs[0].id);
            EXPECT_EQ(attributes.filter(QRegularExpression(QStringLiteral("^media="))),
                      QStringList{QStringLiteral("media=") + QString::fromStdString(PaperName(c.paper))})
                << attributes.join(' ').toStdString();
        }
    }
    EXPECT_TRUE(rec.errors.empty()) << rec.errors.front().message;
}

// With PDF chosen in Printer Setup, as without a printer (app_tests).
TEST_F(CupsPrint, EachPdfIsOfferedUnderItsOwnName)
{
    QTemporaryDir folder;
    const int before = LastJobId();
    testing::ExpectEachPdfOfferedUnderItsOwnName(state, folder.path());
    EXPECT_TRUE(JobsAfter(before).empty());
    EXPECT_TRUE(rec.errors.empty()) << rec.errors.front().message;
}

}  // namespace
}  // namespace prognova
