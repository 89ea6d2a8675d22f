// The printer as the page printer sees it: resolution, physical page, the
// unprintable offsets, orientation, job title and copy count, and a print job
// (start, new page, end, abort) drawn through a QPainter.
//
// tQtPrinterDevice wraps a QPrinter in high resolution mode. tSubstituteDevice
// stands in when no printer is installed (the usual Linux machine without CUPS
// queues): 300 dots per inch, a Letter or A4 sheet by the measure unit, so that
// composing and preview always work; it cannot run a job. Printing then goes to
// a QPrinter set to PDF output (PrepareQtPrinter).
#pragma once

#include "pageunits.h"

#include <QPageSize>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QPainter;
class QPrinter;

namespace prognova {

class tPrinterDevice {
public:
    virtual ~tPrinterDevice() = default;

    // False for the substitute: the page printer then uses the fixed page of
    // the measure unit (8.5 x 11 in with 0.25 in offsets, 210 x 297 mm with
    // 6 mm offsets) instead of the physical page queries below.
    virtual bool Installed() const = 0;
    // Dots per inch, horizontal and vertical (natural axes).
    virtual int ResolutionX() const = 0;
    virtual int ResolutionY() const = 0;
    // The sheet in device pixels at the current orientation, and the offset of
    // the printable area's origin from the sheet's top left corner.
    virtual QSize PhysicalSize() const = 0;
    virtual QPoint PhysicalOffset() const = 0;

    virtual TPrinterOrientation Orientation() const = 0;
    virtual void SetOrientation(TPrinterOrientation orientation) = 0;
    virtual QString Title() const = 0;
    virtual void SetTitle(const QString& title) = 0;
    virtual int CopyCount() const = 0;
    virtual void SetCopyCount(int copies) = 0;
    // A short name for the progress and print dialogs ("PDF file" for PDF).
    virtual QString PrinterName() const = 0;

    // The print job. BeginJob gives the painter of the first sheet, its
    // origin at the sheet's top left corner (null when the job could not
    // start); NewPage moves to the next sheet; EndJob
    // finishes the job (false when the device reported a failure); on a
    // printer queue both throw std::runtime_error with the print system's
    // reason when the queue refuses the job; AbortJob
    // discards it (nothing of it is printed, a PDF file is removed).
    virtual QPainter* BeginJob() = 0;
    virtual bool NewPage() = 0;
    virtual bool EndJob() = 0;
    virtual void AbortJob() = 0;
};

// The substitute page, on which pages are laid out when no printer is
// installed: 300 dots per inch, a Letter sheet in inches or an A4 sheet in
// millimetres, with a fixed unprintable margin.
constexpr int SubstituteDpi = 300;
struct tSubstituteSheet {
    double Width, Height;  // upright, in the sheet's unit
    double Offset;         // the unprintable margin at the left and at the top
};
tSubstituteSheet SubstituteSheet(TMeasureUnit unit);

// The stand-in when no printer is installed; its page follows `unit`
// (Letter in inches, A4 in millimetres). Jobs never start.
class tSubstituteDevice : public tPrinterDevice {
public:
    explicit tSubstituteDevice(TMeasureUnit unit = TMeasureUnit::muInches, int dpi = SubstituteDpi);

    void SetMeasureUnit(TMeasureUnit unit) { unit_ = unit; }

    bool Installed() const override { return false; }
    int ResolutionX() const override { return dpi_; }
    int ResolutionY() const override { return dpi_; }
    QSize PhysicalSize() const override;
    QPoint PhysicalOffset() const override;
    TPrinterOrientation Orientation() const override { return orientation_; }
    void SetOrientation(TPrinterOrientation orientation) override { orientation_ = orientation; }
    QString Title() const override { return title_; }
    void SetTitle(const QString& title) override { title_ = title; }
    int CopyCount() const override { return copies_; }
    void SetCopyCount(int copies) override { copies_ = copies; }
    QString PrinterName() const override;
    QPainter* BeginJob() override { return nullptr; }
    bool NewPage() override { return false; }
    bool EndJob() override { return false; }
    void AbortJob() override {}

private:
    TMeasureUnit unit_;
    int dpi_;
    TPrinterOrientation orientation_ = TPrinterOrientation::poPortrait;
    QString title_;
    int copies_ = 1;
};

// A QPrinter (not owned; it outlives the device). The printer is put in full
// page mode so that the page printer places everything itself.
class tQtPrinterDevice : public tPrinterDevice {
public:
    explicit tQtPrinterDevice(QPrinter& printer);
    ~tQtPrinterDevice() override;

    QPrinter& Printer() { return printer_; }

    bool Installed() const override { return true; }
    int ResolutionX() const override;
    int ResolutionY() const override;
    QSize PhysicalSize() const override;
    QPoint PhysicalOffset() const override;
    TPrinterOrientation Orientation() const override;
    void SetOrientation(TPrinterOrientation orientation) override;
    QString Title() const override;
    void SetTitle(const QString& title) override;
    int CopyCount() const override;
    void SetCopyCount(int copies) override;
    QString PrinterName() const override;
    QPainter* BeginJob() override;
    bool NewPage() override;
    bool EndJob() override;
    void AbortJob() override;

protected:
    QPrinter& printer_;
    std::unique_ptr<QPainter> painter_;
};

// The device pages are composed on when printer queues exist: the sheet,
// orientation and unprintable offsets of the printer (a queue, or PDF output
// chosen in Printer Setup), at one fixed resolution whatever the device
// prints at. A page thus has the same lines and positions on every path (a
// queue, a PDF, a queue after a PDF); a job replays it scaled to its own
// device. It runs no job itself.
class tLayoutDevice : public tQtPrinterDevice {
public:
    static constexpr int Resolution = 1200;

    explicit tLayoutDevice(QPrinter& printer) : tQtPrinterDevice(printer) {}

    int ResolutionX() const override { return Resolution; }
    int ResolutionY() const override { return Resolution; }
    QPainter* BeginJob() override { return nullptr; }
    bool NewPage() override { return false; }
    bool EndJob() override { return false; }
    void AbortJob() override {}
};

// One PDF file for all the jobs of a print request: a job's sheets follow the
// previous job's in the same file, each job in its own orientation (set before
// BeginJob). EndJob keeps the file open for the next job; Finish closes it
// (false when it could not be written). Aborting a job, or destroying the
// device unfinished, discards the file.
class tPdfRequestDevice : public tQtPrinterDevice {
public:
    // The file's title is the request's, not its first job's.
    tPdfRequestDevice(QPrinter& printer, const QString& title);

    void SetTitle(const QString&) override {}
    // The page printer lays copies out as pages; the file, open from the
    // first job on, keeps its one copy.
    void SetCopyCount(int) override {}
    QPainter* BeginJob() override;
    bool EndJob() override { return painter_ != nullptr; }
    bool Finish() { return tQtPrinterDevice::EndJob(); }
};

// What the print system (CUPS) says of queue `name` ("queue" or
// "queue/instance"): empty when it exists and accepts jobs, otherwise the
// reason. A scheduler that is gone answers at once with its reason.
QString QueueRefusal(const QString& name);
// Empty when the print system accepted the last job this thread submitted,
// otherwise the reason.
QString LastJobFailure();

// A queue's default paper; invalid for an unknown queue or one without a
// default.
QPageSize QueueDefaultPaper(const QString& queue);
// The queue's own entry for a paper of `paper`'s size (under its standard
// name where the queue lists the size twice); invalid when the queue does not
// offer that size.
QPageSize QueuePaperLike(const QString& queue, const QPageSize& paper);

// Puts `printer` on its queue's default paper (Qt starts every printer on A4
// whatever the queue's default); nothing for PDF output or an unknown paper.
void UseQueuePaper(QPrinter& printer);

// A queue lists some papers twice, under a standard name and a synonym of the
// same size (cups-pdf: "AnsiA" and "Letter"); a paper chosen under the synonym
// is put back under its standard name, which is what reaches the print
// system. Nothing for PDF output or a paper without such a twin.
void UseStandardPaperName(QPrinter& printer);

// Where a printer's jobs go: a queue, or a PDF file. A printer set to a queue
// that also holds a file name writes that file (Qt's print engine does), so
// it counts as a PDF to that file.
struct tPrintDestination {
    bool pdf = false;
    QString queue;  // empty for a PDF
    QString file;   // empty for a queue

    bool operator==(const tPrintDestination&) const = default;
};
tPrintDestination DestinationOf(const QPrinter& printer);

// What Printer Setup chooses, copied from one printer to another: the
// destination (queue, or PDF and its file), the paper, orientation and
// margins, duplex, colour and the queue's own options. The resolution,
// copies and document name of `to` stay.
void CopyPrinterChoice(const QPrinter& from, QPrinter& to);

// A queue's own options as the printer's properties set them, names and
// values in turn ("sides", "two-sided-long-edge", ...). QPrinter has no public
// accessor for them: they are reached through its print engine by the key Qt
// keeps them under, which the print system tests check on a real queue.
QStringList QueueOptionsOf(const QPrinter& printer);
void SetQueueOptions(QPrinter& printer, const QStringList& options);

// True when the system has at least one printer queue (CUPS).
bool AnyPrinterInstalled();

// The device to compose on for `printer`: with printer queues installed, the
// printer's sheet at the fixed layout resolution (tLayoutDevice), whether it
// prints on a queue or to a PDF file; otherwise the 300-dpi substitute for
// `unit`.
std::unique_ptr<tPrinterDevice> ReferenceDeviceFor(QPrinter& printer, TMeasureUnit unit);

// The paper of the pages printed without a printer queue: Letter where lengths
// are in inches, A4 otherwise.
QPageSize SubstitutePaper(TMeasureUnit unit);

// Readies a QPrinter for a print job of pages composed on `reference`. On a
// printer queue nothing is asked. Otherwise (no printer installed, or PDF
// chosen) the printer is set to PDF output with the reference's sheet (the
// substitute's Letter or A4 for `unit`, or the sheet of the installed
// printer's paper) and orientation, and `chooseOutput` (the caller's file
// question) picks the file; false when it was cancelled or left no file
// name. A PDF takes the reference's resolution, so its pages are drawn as
// composed.
bool PrepareQtPrinter(QPrinter& printer, const tPrinterDevice& reference, TMeasureUnit unit,
                      const std::function<bool(QPrinter&)>& chooseOutput);

}  // namespace prognova
