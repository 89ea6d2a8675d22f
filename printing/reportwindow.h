// Preview and print window used by every report and schedule printout. Pages
// are drawn by its page printer, previewed with zoom and a tool bar, and sent
// to the printer via the print dialog. A report fills one page, so paging
// between reports redraws; a schedule is drawn once, spread over its pages.
// Font, page setup and options changes are stored into the layout record of
// the report kind or schedule layout shown, so they persist in the
// preferences.
//
// Entry for callers: PrintReports / PrintSchedule below (or ReportWindowOf for
// the print request's callback), with a tReportWindowContext.
#pragma once

#include "fontchoice.h"
#include "pagepreview.h"
#include "pageprinter.h"
#include "printerdevice.h"
#include "programstate.h"
#include "reportlayout.h"
#include "reportlines.h"
#include "reportrequest.h"

#include <QDialog>
#include <QFileInfo>
#include <QFont>
#include <QPrinter>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class QComboBox;
class QLabel;
class QStatusBar;
class QTimer;
class QToolButton;

namespace prognova {

// The modal steps the window takes, answered by the program's dialog seam
// (PrintDialogStepsOf) or, in tests, by the test seam.
struct tPrintDialogSteps {
    std::function<int(QDialog&)> Exec;  // the window itself, the print and options dialogs
    std::function<std::optional<tFontChoice>(QWidget*, const tFontChoice&, const QString&)> ChooseFont;
    std::function<bool(QPrinter&, QWidget*)> PageSetup;
    std::function<bool(QPrinter&, QWidget*)> PrinterSetup;
    // The PDF file a request is written to (no printer installed, or PDF
    // chosen in Printer Setup): a save dialog titled `caption`, opening on
    // `preset`; nothing on Cancel.
    std::function<std::optional<QString>(QWidget*, const QString& caption, const QString& preset)> SavePdf;
    std::function<void(int)> Help;  // help topics; may be empty
};

// The steps of any dialog seam (tDialogSeam of the program, or a test seam).
template <class tSeam>
tPrintDialogSteps PrintDialogStepsOf(tSeam& seam)
{
    tPrintDialogSteps steps;
    steps.Exec = [&seam](QDialog& dialog) { return seam.Exec(dialog); };
    // The preview's font dialog offers no help topic.
    steps.ChooseFont = [&seam](QWidget* parent, const tFontChoice& initial, const QString& caption) {
        return seam.ChooseFont(parent, initial, caption, 0);
    };
    steps.PageSetup = [&seam](QPrinter& printer, QWidget* parent) { return seam.PageSetup(printer, parent); };
    steps.PrinterSetup = [&seam](QPrinter& printer, QWidget* parent) { return seam.PrinterSetup(printer, parent); };
    steps.SavePdf = [&seam](QWidget* parent, const QString& caption, const QString& preset) {
        const QString folder = preset.isEmpty() ? QString() : QFileInfo(preset).absolutePath();
        return seam.SaveFileName(parent, caption, folder, preset, QStringLiteral("PDF files (*.pdf)"));
    };
    return steps;
}

// The names the PDF question offers from one request to the next: a PDF is
// offered under the name of what is saved, in the folder of the last PDF; a
// file named in Printer Setup is offered once, to the next request after it.
struct tPdfNames {
    QString LastFolder;  // empty: none written yet
    QString SetupFile;   // empty: none named, or already offered and taken
};

// What a request needs beyond its lines: the program state (layouts, the
// Flyby hints, the sort key), the dialog steps, the owner window, the
// program's printer object (the window uses one of its own when null) and
// the PDF names, shared by the requests of one context and its copies.
struct tReportWindowContext {
    tProgramState& State;
    tPrintDialogSteps Dialogs;
    QWidget* Parent = nullptr;
    QPrinter* Printer = nullptr;
    std::shared_ptr<tPdfNames> PdfNames = std::make_shared<tPdfNames>();
};

class TPrintReportsDlg : public QDialog {
    Q_OBJECT

public:
    static constexpr int ComposeDelayMs = 250;

    explicit TPrintReportsDlg(const tReportWindowContext& context);
    ~TPrintReportsDlg() override;

    // The reports of index (lines shared by all of them), one per page.
    // With preview the window opens modally and composes after it appears;
    // without, it stays hidden, composes and opens the print dialog at once.
    // Every failure is shown in the window and ends the request there, so the
    // result is always true and callers have nothing left to report.
    bool PrintReports(const tReportLines& lines, const tReportIndex& index, const QString& title, bool preview);
    // A schedule in one, two or three blocks per page, or plain lines,
    // flowing over pages. Always true, as for PrintReports.
    bool PrintSchedule(const tReportLines& lines, const tSchedulePrintMode& mode, const QString& title, bool preview);

    TPagePrinter& PgPrinter() { return *pgPrinter_; }
    tPagePreview& PreviewWidget() { return *preview_; }
    std::int32_t CurrentReportSlot() const { return CurrentReport; }

    QToolButton* PageSetupBtn;
    QToolButton* PrintPrefsBtn;
    QToolButton* FontBtn;
    QToolButton* PrintBtn;
    QToolButton* ExitBtn;
    QComboBox* ZoomComboBox;
    QToolButton* MarginsBtn;
    QToolButton* FirstPageBtn;
    QToolButton* PreviousPageBtn;
    QToolButton* NextPageBtn;
    QToolButton* LastPageBtn;
    QLabel* PageLabel;
    QLabel* PagesLabel;
    // The status line's note of the size a page was printed at when that is
    // not the size chosen ("Printed at 12 pt to fit the page"); empty otherwise.
    QLabel* FitLabel;
    QTimer* PreviewTimer;

public slots:
    void PreviewTimerTimer();
    void PrintBtnClick();
    void ExitBtnClick();
    void FirstPageBtnClick();
    void PreviousPageBtnClick();
    void NextPageBtnClick();
    void LastPageBtnClick();
    void ZoomComboBoxClick(int index);
    void MarginsBtnClick();
    void FontBtnClick();
    void PageSetupBtnClick();
    void PrintPrefsBtnClick();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    tReportWindowContext context_;
    std::unique_ptr<QPrinter> ownPrinter_;
    QPrinter* printer_;
    std::unique_ptr<tPrinterDevice> device_;
    std::unique_ptr<QPrinter> pdfPrinter_;  // the PDF file of the request being printed
    std::unique_ptr<TPagePrinter> pgPrinter_;
    tPagePreview* preview_;

    bool ComposeOnShow = false;
    tSchedulePrintMode Mode;
    bool Preview = false;
    bool IsSchedule = false;
    std::int32_t CurrentReport = 1;
    tReportIndex Reports;
    tReportOptions options_;  // RuleX, VertLines, RowHighlight, Frame, Initials, TitleText

    // The page printer on the program's printer (or one of the window's own),
    // its fonts and the page counter.
    void SetUpPagePrinter();
    // The tool bar: layout buttons, the zoom box, margins, page keys and count.
    QWidget* BuildToolbar();
    QComboBox* BuildZoomBox(QWidget* toolbar);
    QStatusBar* BuildStatusLine();
    void ConnectButtons();
    void Start(const tReportLines& lines, const QString& title, bool preview);
    bool Compose();
    bool PrintTheReports();
    bool PrintTheSchedule();
    bool ClearAndReprint();
    void ShowPages();
    void SetPageButtons(int position, int last);
    void MoveTo(int position);
    int Position() const;
    int LastPosition() const;
    void TypedZoom();
    // Page Up, Page Down, Home and End move as the page buttons do (only
    // while that button is enabled); true for these four keys.
    bool PageKey(int key);
    // The status line's note after a composition whose font was chosen at
    // `chosenSize` points.
    void ShowFitNote(int chosenSize);
    // Where a print request goes: the printer queue chosen in Printer Setup,
    // or (no printer installed, or PDF chosen there) a file asked for once
    // for the request through the SavePdf step, all its jobs in one PDF. The
    // program's printer itself is never changed by a PDF. Null with
    // `cancelled` when no file was chosen.
    std::unique_ptr<tQtPrinterDevice> RequestTarget(bool& cancelled);
    // The file the PDF question opens on: the file named in Printer Setup
    // when this is the first request since, otherwise a name for what is
    // saved in the folder of the last PDF (else the user's documents folder).
    QString PdfPreset() const;
    // Sends the composed pages as one job named `jobTitle`; false when the
    // user cancelled it.
    bool PrintPages(tQtPrinterDevice* target, const QString& jobTitle);
    // Runs function on the layout record behind the page on screen.
    template <class tFunction>
    void WithCurrentLayout(tFunction&& function);
};

// The two entries: a window for one request, destroyed when it returns.
bool PrintReports(const tReportWindowContext& context, const tReportLines& lines, const tReportIndex& index,
                  const std::string& title, bool preview);
bool PrintSchedule(const tReportWindowContext& context, const tReportLines& lines, const tSchedulePrintMode& mode,
                   const std::string& title, bool preview);
// The report window callback of the print request (SetupToPrintOrPreview,
// PrintOrPreviewClick, PrintSingleReport).
tReportWindow ReportWindowOf(const tReportWindowContext& context);

// The name a PDF of `title` is offered under: "GRX Prognova: Team Rankings"
// gives "Team Rankings.pdf".
QString PdfFileName(const QString& title);

// A typed zoom: one trailing "%" dropped, a whole number 10..900; nothing
// otherwise (ErrInvalidZoom).
std::optional<int> ParseZoomText(const QString& text);

}  // namespace prognova
