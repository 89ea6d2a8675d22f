// The print family of commands: the printer the reports are printed on,
// File|Printer Setup, the main window's print request (File|Print, File|Print
// Preview, the tool buttons and the weekly task), Tasks|Seasonal|Print and
// Preview Schedule, and the views' printing (tViewPrinting). Every path ends
// in the report window; whatever it throws is reported here by number and
// goes no further.
#pragma once

#include "programstate.h"
#include "reportlines.h"
#include "views/viewprinting.h"

#include <QObject>
#include <QPrinter>

#include <memory>

class QWidget;

namespace prognova {

class tDialogSeam;
class tViewManager;
struct tPdfNames;
struct tReportWindowContext;

class tPrintCommands : public QObject, public tViewPrinting {
    Q_OBJECT

public:
    tPrintCommands(tProgramState& state, tDialogSeam& dialogs, QWidget* owner);

    // The printer chosen in File|Printer Setup, made when first needed so
    // that start-up neither loads the print system nor contacts its scheduler.
    QPrinter& Printer();
    // The kinds of the last request of the main window's report choice.
    const tReportIndex& ReportIndex() const { return reportIndex_; }

    // Chooses and sets up the printer; nothing is printed here.
    void PrinterSetupClick();
    // The report choice, then the chosen reports previewed or printed. With
    // no data loaded the request is refused (ErrPrintDialog); a request refused or
    // failing leaves ReportIndex as it was.
    void PrintOrPreviewClick(bool preview);
    // Opens the schedule view (or brings it to the front) and prints or
    // previews it.
    void SchedulePrintClick(tViewManager& views, bool preview);

    // tViewPrinting
    void PrintViewReport(TReportKind reportKind, bool preview, QWidget* owner) override;
    int ChooseScheduleColumns(QWidget* owner) override;
    void PrintSchedule(const tReportLines& lines, const tSchedulePrintMode& mode, const std::string& title,
                       bool preview, QWidget* owner) override;

private:
    tReportWindowContext Context(QWidget* parent);

    tProgramState& state_;
    tDialogSeam& dialogs_;
    QWidget* owner_;
    std::unique_ptr<QPrinter> printer_;
    // The PDF question's names, from one request to the next.
    std::shared_ptr<tPdfNames> pdfNames_;
    tReportIndex reportIndex_;
};

}  // namespace prognova
