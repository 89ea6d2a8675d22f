#include "reports/printcommands.h"

#include "dialogs/dialogseam.h"
#include "help/helpsystem.h"
#include "messages.h"
#include "printchoicedlg.h"
#include "printerdevice.h"
#include "reportrequest.h"
#include "reportwindow.h"
#include "views/displayform.h"
#include "views/sixweeksdlg.h"
#include "views/viewmanager.h"
#include "views/viewtables.h"

#include <QWidget>

#include <exception>

namespace prognova {

namespace {

// Runs a print path; anything it throws is shown as error `number` and ends there.
template <class tFunction>
void Guarded(int number, tFunction&& function)
{
    try {
        function();
    } catch (const std::exception& e) {
        SayError(number, e.what());
    } catch (...) {
        SayError(number);
    }
}

}  // namespace

tPrintCommands::tPrintCommands(tProgramState& state, tDialogSeam& dialogs, QWidget* owner)
    : QObject(owner), state_(state), dialogs_(dialogs), owner_(owner), pdfNames_(std::make_shared<tPdfNames>())
{
}

QPrinter& tPrintCommands::Printer()
{
    if (!printer_) {
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        UseQueuePaper(*printer_);
    }
    return *printer_;
}

tReportWindowContext tPrintCommands::Context(QWidget* parent)
{
    tPrintDialogSteps steps = PrintDialogStepsOf(dialogs_);
    steps.Help = [](int context) { ShowHelpContext(context); };
    return tReportWindowContext{state_, std::move(steps), parent, &Printer(), pdfNames_};
}

void tPrintCommands::PrinterSetupClick()
{
    Guarded(ErrPrintDialog, [&] {
        // The dialog leaves the printer on the paper it showed.
        QPrinter& printer = Printer();
        if (!dialogs_.PrinterSetup(printer, owner_))
            return;
        // A PDF file named there is offered to the next request.
        const tPrintDestination destination = DestinationOf(printer);
        pdfNames_->SetupFile = destination.pdf ? destination.file : QString();
    });
}

void tPrintCommands::PrintOrPreviewClick(bool preview)
{
    // The request writes the chosen kinds into ReportIndex before it builds;
    // unless the report window was reached, the earlier kinds come back.
    const tReportIndex saved = reportIndex_;
    bool reached = false;
    struct tRestore {
        tReportIndex& index;
        const tReportIndex& saved;
        const bool& reached;
        ~tRestore()
        {
            if (!reached)
                index = saved;
        }
    } restore{reportIndex_, saved, reached};

    Guarded(ErrStringList, [&] {
        const tReportWindow window = ReportWindowOf(Context(owner_));
        const tChooseReports choose = [this](tReportChoice& choice) {
            return TPrintChoiceDlg::Choose(
                choice, owner_, [this](QDialog& dialog) { return dialogs_.Exec(dialog); },
                [](int context) { ShowHelpContext(context); });
        };
        prognova::PrintOrPreviewClick(
            ReportSourceOf(state_), state_.Prefs.ReportSettings, reportIndex_, preview, choose,
            [&](const tReportLines& lines, const tReportIndex& index, const std::string& title, bool toPreview) {
                window(lines, index, title, toPreview);
                reached = true;
            });
    });
}

void tPrintCommands::SchedulePrintClick(tViewManager& views, bool preview)
{
    Guarded(ErrStringList, [&] {
        // The view opens (or comes to the front) and stays open afterwards.
        if (TDisplayForm* schedule = views.CreateView(ViewSchedule))
            schedule->PrintSelf(preview);
    });
}

void tPrintCommands::PrintViewReport(TReportKind reportKind, bool preview, QWidget* owner)
{
    // A report of its own: the main window's ReportIndex stays as it was.
    Guarded(ErrStringList,
            [&] { PrintSingleReport(ReportSourceOf(state_), reportKind, preview, ReportWindowOf(Context(owner))); });
}

int tPrintCommands::ChooseScheduleColumns(QWidget* owner)
{
    int columns = 0;
    Guarded(ErrPrintDialog, [&] { columns = prognova::ChooseScheduleColumns(dialogs_, owner); });
    return columns;
}

void tPrintCommands::PrintSchedule(const tReportLines& lines, const tSchedulePrintMode& mode, const std::string& title,
                                   bool preview, QWidget* owner)
{
    Guarded(ErrStringList, [&] { prognova::PrintSchedule(Context(owner), lines, mode, title, preview); });
}

}  // namespace prognova
