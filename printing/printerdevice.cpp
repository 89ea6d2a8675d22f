/*
 * Provides the devices that report pages are composed and printed on, plus the print-system glue
 * around a QPrinter. tSubstituteDevice stands in when there is no printer, giving a Letter or A4
 * sheet by measure unit. tQtPrinterDevice wraps a QPrinter in full-page mode and runs one job at a
 * time through BeginJob, NewPage, then EndJob or AbortJob; painter_ exists only while a job is
 * open. tPdfRequestDevice lets later BeginJob calls add pages to the same open PDF. Around a
 * native job, libcups (loaded on first use) is asked whether the queue accepts jobs and whether
 * submission failed, and either failure is thrown as std::runtime_error. The free functions pick
 * the queue's paper, copy a printer choice between QPrinter objects and prepare a QPrinter for PDF
 * output.
 */
#include "printerdevice.h"

#include <QFile>
#include <QLibrary>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrintEngine>
#include <QPrinter>
#include <QPrinterInfo>

#include <cups/cups.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <type_traits>

namespace prognova {

tSubstituteSheet SubstituteSheet(TMeasureUnit unit)
{
    // Inches give Letter, 8.5 by 11 inches with a 0.25 inch offset. Millimetres give A4, 210 by
    // 297 mm with a 6 mm offset.
    return unit == TMeasureUnit::muInches ? tSubstituteSheet{8.5, 11.0, 0.25} : tSubstituteSheet{210.0, 297.0, 6.0};
}

tSubstituteDevice::tSubstituteDevice(TMeasureUnit unit, int dpi) : unit_(unit), dpi_(dpi > 0 ? dpi : SubstituteDpi) {}

QSize tSubstituteDevice::PhysicalSize() const
{
    const tSubstituteSheet sheet = SubstituteSheet(unit_);
    // At 300 dpi a Letter sheet is 2550 by 3300 pixels; landscape swaps these to 3300 by 2550.
    const QSize portrait(UnitsToPixels(sheet.Width, unit_, dpi_), UnitsToPixels(sheet.Height, unit_, dpi_));
    return orientation_ == TPrinterOrientation::poLandscape ? portrait.transposed() : portrait;
}

QPoint tSubstituteDevice::PhysicalOffset() const
{
    // The same offset is used on both axes: 0.25 inch at 300 dpi is 75 pixels.
    const int offset = UnitsToPixels(SubstituteSheet(unit_).Offset, unit_, dpi_);
    return QPoint(offset, offset);
}

QString tSubstituteDevice::PrinterName() const
{
    return QStringLiteral("(no printer)");
}

tQtPrinterDevice::tQtPrinterDevice(QPrinter& printer) : printer_(printer)
{
    // Full-page mode puts the painter's origin at the corner of the paper rather than of the
    // printable area. This matches PhysicalSize and PhysicalOffset below.
    printer_.setFullPage(true);
}

tQtPrinterDevice::~tQtPrinterDevice()
{
    // An open job is aborted, so a device dropped mid-job leaves no partial PDF behind.
    if (painter_)
        AbortJob();
}

int tQtPrinterDevice::ResolutionX() const
{
    return printer_.logicalDpiX();
}

int tQtPrinterDevice::ResolutionY() const
{
    return printer_.logicalDpiY();
}

QSize tQtPrinterDevice::PhysicalSize() const
{
    const QPageLayout layout = printer_.pageLayout();
    const QRectF full = layout.fullRect(QPageLayout::Inch);
    // fullRect is the whole sheet in its current orientation. Example: A4 at 600 dpi is 8.27 by
    // 11.69 inches, which rounds to 4961 by 7016 pixels.
    return QSize(static_cast<int>(std::nearbyint(full.width() * ResolutionX())),
                 static_cast<int>(std::nearbyint(full.height() * ResolutionY())));
}

QPoint tQtPrinterDevice::PhysicalOffset() const
{
    // The printer's own unprintable margins (zero for PDF).
    QPageLayout layout = printer_.pageLayout();
    // Only a local copy of the layout is changed, so the printer keeps its own margins. The left
    // and top minimum margins become the offset.
    layout.setMargins(layout.minimumMargins());
    const QMarginsF inches = layout.margins(QPageLayout::Inch);
    return QPoint(static_cast<int>(std::nearbyint(inches.left() * ResolutionX())),
                  static_cast<int>(std::nearbyint(inches.top() * ResolutionY())));
}

TPrinterOrientation tQtPrinterDevice::Orientation() const
{
    return printer_.pageLayout().orientation() == QPageLayout::Landscape ? TPrinterOrientation::poLandscape
                                                                         : TPrinterOrientation::poPortrait;
}

void tQtPrinterDevice::SetOrientation(TPrinterOrientation orientation)
{
    printer_.setPageOrientation(orientation == TPrinterOrientation::poLandscape ? QPageLayout::Landscape
                                                                                : QPageLayout::Portrait);
}

QString tQtPrinterDevice::Title() const
{
    return printer_.docName();
}

void tQtPrinterDevice::SetTitle(const QString& title)
{
    printer_.setDocName(title);
}

int tQtPrinterDevice::CopyCount() const
{
    return printer_.copyCount();
}

void tQtPrinterDevice::SetCopyCount(int copies)
{
    printer_.setCopyCount(copies);
}

QString tQtPrinterDevice::PrinterName() const
{
    if (printer_.outputFormat() == QPrinter::PdfFormat)
        return QStringLiteral("PDF file");
    return printer_.printerName();
}

QPainter* tQtPrinterDevice::BeginJob()
{
    // Only one job may be open at a time; a second call while one is open returns nullptr.
    if (painter_)
        return nullptr;
    // Qt reports neither a missing queue nor one that refuses jobs: the print
    // system is asked first, and a refusal ends the job before it starts.
    if (printer_.outputFormat() == QPrinter::NativeFormat) {
        // The refusal text becomes the exception's message, and no painter is created.
        const QString refusal = QueueRefusal(printer_.printerName());
        if (!refusal.isEmpty())
            throw std::runtime_error(refusal.toStdString());
        // Before painting, a paper with a non-standard name is replaced by the queue's size that
        // carries the standard name.
        UseStandardPaperName(printer_);
    }
    printer_.setFullPage(true);
    auto painter = std::make_unique<QPainter>();
    // If begin fails, the painter is destroyed here and painter_ stays empty. The device remains
    // idle, and a later BeginJob can try again.
    if (!painter->begin(&printer_))
        return nullptr;
    painter_ = std::move(painter);
    return painter_.get();
}

bool tQtPrinterDevice::NewPage()
{
    // Returns false when no job is open.
    return painter_ && printer_.newPage();
}

bool tQtPrinterDevice::EndJob()
{
    if (!painter_)
        return false;
    const bool ended = painter_->end();
    // The painter is dropped before the print system is asked. Even if a failure is then thrown,
    // the device is idle and its destructor will not abort.
    painter_.reset();
    if (printer_.outputFormat() == QPrinter::NativeFormat) {
        // Qt hands the job to the print system as it ends and drops the answer;
        // the print system keeps it as the last error of this thread.
        const QString failure = LastJobFailure();
        if (!failure.isEmpty())
            throw std::runtime_error(failure.toStdString());
    }
    // Returns true only when the painter ended cleanly and the printer is not in its error state.
    return ended && printer_.printerState() != QPrinter::Error;
}

void tQtPrinterDevice::AbortJob()
{
    if (!painter_)
        return;
    // The printer is aborted first, then the painter is ended and dropped, leaving the device
    // idle.
    printer_.abort();
    painter_->end();
    painter_.reset();
    // Nothing of a discarded job is kept: a PDF file written so far is removed.
    if (printer_.outputFormat() == QPrinter::PdfFormat && !printer_.outputFileName().isEmpty())
        QFile::remove(printer_.outputFileName());
}

tPdfRequestDevice::tPdfRequestDevice(QPrinter& printer, const QString& title) : tQtPrinterDevice(printer)
{
    printer_.setDocName(title);
}

QPainter* tPdfRequestDevice::BeginJob()
{
    // The first call opens the job as usual. Each later call while that job is open starts a new
    // page in the same PDF, so several requests land in one file.
    if (!painter_)
        return tQtPrinterDevice::BeginJob();
    // The PDF engine takes an orientation set between jobs for the next sheet.
    return printer_.newPage() ? painter_.get() : nullptr;
}

namespace {

// libcups, loaded when a queue is first asked about rather than with the
// program, which thus starts without the print system (Qt's print plugin
// loads the same library once a printer is made, and both share its state).
struct tCupsLibrary {
    decltype(&::cupsGetNamedDest) cupsGetNamedDest = nullptr;
    decltype(&::cupsGetOption) cupsGetOption = nullptr;
    decltype(&::cupsFreeDests) cupsFreeDests = nullptr;
    decltype(&::cupsLastError) cupsLastError = nullptr;
    decltype(&::cupsLastErrorString) cupsLastErrorString = nullptr;
    decltype(&::cupsDoRequest) cupsDoRequest = nullptr;
    decltype(&::ippNewRequest) ippNewRequest = nullptr;
    decltype(&::ippAddString) ippAddString = nullptr;
    decltype(&::ippFindAttribute) ippFindAttribute = nullptr;
    decltype(&::ippGetString) ippGetString = nullptr;
    decltype(&::ippDelete) ippDelete = nullptr;
    bool loaded = false;
};

const tCupsLibrary& Cups()
{
    // A function-local static, built once on the first call and shared afterwards. A failed load
    // is remembered and not retried.
    static const tCupsLibrary cups = [] {
        tCupsLibrary c;
        // Loads major version 2 of the library named cups. The QLibrary object goes out of scope
        // at the end of this lambda, but destroying a QLibrary does not unload the library, so the
        // resolved pointers stay usable.
        QLibrary library(QStringLiteral("cups"), 2);
        if (!library.load())
            return c;
        bool all = true;
        const auto bind = [&](auto& function, const char* name) {
            function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(library.resolve(name));
            // all becomes false at the first symbol that does not resolve, and stays false.
            all = all && function != nullptr;
        };
        bind(c.cupsGetNamedDest, "cupsGetNamedDest");
        bind(c.cupsGetOption, "cupsGetOption");
        bind(c.cupsFreeDests, "cupsFreeDests");
        bind(c.cupsLastError, "cupsLastError");
        bind(c.cupsLastErrorString, "cupsLastErrorString");
        bind(c.cupsDoRequest, "cupsDoRequest");
        bind(c.ippNewRequest, "ippNewRequest");
        bind(c.ippAddString, "ippAddString");
        bind(c.ippFindAttribute, "ippFindAttribute");
        bind(c.ippGetString, "ippGetString");
        bind(c.ippDelete, "ippDelete");
        // loaded is set only when all eleven functions resolved. Each caller in this file checks
        // it before calling any pointer.
        c.loaded = all;
        return c;
    }();
    return cups;
}

QString LastCupsError(const tCupsLibrary& cups)
{
    const char* text = cups.cupsLastErrorString();
    // A null or empty text from the library becomes "unknown failure".
    return text != nullptr && *text != '\0' ? QString::fromUtf8(text) : QStringLiteral("unknown failure");
}

// The queue's own words on its state ("printer-state-message"), which the
// destination's options leave out.
QString StateMessage(const tCupsLibrary& cups, const cups_dest_t& dest)
{
    // Without the queue's URI no request can be made, so the message is empty.
    const char* uri = cups.cupsGetOption("printer-uri-supported", dest.num_options, dest.options);
    if (uri == nullptr)
        return QString();
    ipp_t* request = cups.ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    cups.ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    cups.ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
                      "printer-state-message");
    ipp_t* response = cups.cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/");  // frees the request
    QString message;
    // When the answer has no such text attribute, the message stays empty.
    if (ipp_attribute_t* attribute = cups.ippFindAttribute(response, "printer-state-message", IPP_TAG_TEXT))
        message = QString::fromUtf8(cups.ippGetString(attribute, 0, nullptr)).trimmed();
    cups.ippDelete(response);
    return message;
}

}  // namespace

QString QueueRefusal(const QString& name)
{
    const tCupsLibrary& cups = Cups();
    if (!cups.loaded)
        return QString();  // no print system to ask: Qt's own submission is all there is
    // A queue name may carry an instance ("queue/instance").
    const QByteArray queue = name.section(QLatin1Char('/'), 0, 0).toUtf8();
    const QByteArray instance = name.section(QLatin1Char('/'), 1).toUtf8();
    // An empty name, or one starting with '/', has no queue.
    if (queue.isEmpty())
        return QStringLiteral("No printer is chosen");
    cups_dest_t* dest = cups.cupsGetNamedDest(CUPS_HTTP_DEFAULT, queue.constData(),
                                              instance.isEmpty() ? nullptr : instance.constData());
    if (dest == nullptr) {
        // A status above IPP_STATUS_OK_EVENTS_COMPLETE is an error, and its text is given.
        // Otherwise the lookup failed without an error, which means the queue does not exist.
        const QString reason = cups.cupsLastError() > IPP_STATUS_OK_EVENTS_COMPLETE ? LastCupsError(cups)
                                                                                    : QStringLiteral("no such printer");
        return QStringLiteral("The printer \"%1\" cannot be reached: %2").arg(name, reason);
    }
    QString refusal;
    const char* accepting = cups.cupsGetOption("printer-is-accepting-jobs", dest->num_options, dest->options);
    // Only an explicit "false" counts as a refusal; a missing option counts as accepting. The
    // queue's state message, when it has one, is appended after a colon.
    if (accepting != nullptr && qstrcmp(accepting, "false") == 0) {
        refusal = QStringLiteral("The printer \"%1\" does not accept jobs").arg(name);
        const QString message = StateMessage(cups, *dest);
        if (!message.isEmpty())
            refusal += QStringLiteral(": ") + message;
    }
    // Freed on both paths; the refusal text has already been built from it.
    cups.cupsFreeDests(1, dest);
    return refusal;
}

QString LastJobFailure()
{
    const tCupsLibrary& cups = Cups();
    // Empty when there is no print system, or when its last status on this thread is a success.
    if (!cups.loaded || cups.cupsLastError() <= IPP_STATUS_OK_EVENTS_COMPLETE)
        return QString();
    return QStringLiteral("The print job was not accepted: ") + LastCupsError(cups);
}

QPageSize QueueDefaultPaper(const QString& queue)
{
    // An empty queue name gives an invalid size, which UseQueuePaper ignores.
    if (queue.isEmpty())
        return QPageSize();
    return QPrinterInfo::printerInfo(queue).defaultPageSize();
}

QPageSize QueuePaperLike(const QString& queue, const QPageSize& paper)
{
    if (queue.isEmpty() || !paper.isValid())
        return QPageSize();
    // A custom size has no standard key, so only an equivalent size can match below.
    const QString standard = paper.id() == QPageSize::Custom ? QString() : QPageSize::key(paper.id());
    QPageSize equivalent;
    for (const QPageSize& offered : QPrinterInfo::printerInfo(queue).supportedPageSizes()) {
        if (!offered.isEquivalentTo(paper))
            continue;
        // An offered size with the standard key is returned at once. Otherwise the first
        // equivalent size is kept, and an invalid result means none was equivalent.
        if (!standard.isEmpty() && offered.key() == standard)
            return offered;
        if (!equivalent.isValid())
            equivalent = offered;
    }
    return equivalent;
}

void UseQueuePaper(QPrinter& printer)
{
    // Only queues are changed; PDF output keeps its own paper.
    if (printer.outputFormat() != QPrinter::NativeFormat)
        return;
    const QPageSize paper = QueueDefaultPaper(printer.printerName());
    if (paper.isValid())
        printer.setPageSize(paper);
}

void UseStandardPaperName(QPrinter& printer)
{
    if (printer.outputFormat() != QPrinter::NativeFormat || printer.printerName().isEmpty())
        return;
    const QPageSize paper = printer.pageLayout().pageSize();
    // There is nothing to do when the paper has no standard id or already carries the standard
    // key.
    if (!paper.isValid() || paper.id() == QPageSize::Custom || paper.key() == QPageSize::key(paper.id()))
        return;
    const QPageSize standard = QueuePaperLike(printer.printerName(), paper);
    // The queue's equivalent replaces the paper only when it carries the standard key for the
    // paper's id.
    if (standard.isValid() && standard.key() == QPageSize::key(paper.id()))
        printer.setPageSize(standard);
}

tPrintDestination DestinationOf(const QPrinter& printer)
{
    // Any output file name counts as a PDF destination, whatever the output format says.
    if (printer.outputFormat() == QPrinter::PdfFormat || !printer.outputFileName().isEmpty())
        return tPrintDestination{true, QString(), printer.outputFileName()};
    return tPrintDestination{false, printer.printerName(), QString()};
}

namespace {

// The print engine's key of the queue's own options.
constexpr auto CupsOptionsKey = QPrintEngine::PrintEnginePropertyKey(0xfe00);

}  // namespace

QStringList QueueOptionsOf(const QPrinter& printer)
{
    const QPrintEngine* engine = printer.printEngine();
    // With no print engine there are no options, so the list is empty.
    return engine != nullptr ? engine->property(CupsOptionsKey).toStringList() : QStringList();
}

void SetQueueOptions(QPrinter& printer, const QStringList& options)
{
    if (QPrintEngine* engine = printer.printEngine())
        engine->setProperty(CupsOptionsKey, options);
}

void CopyPrinterChoice(const QPrinter& from, QPrinter& to)
{
    const tPrintDestination destination = DestinationOf(from);
    if (destination.pdf) {
        // The name first: Qt takes an empty one for a queue.
        to.setOutputFileName(destination.file);
        to.setOutputFormat(QPrinter::PdfFormat);
    } else {
        // A queue's name makes the printer a queue's again; its file name goes.
        to.setPrinterName(destination.queue);
        to.setOutputFileName(QString());
    }
    // Layout, duplex and colour mode are copied for either destination; the queue's options are
    // copied only when the destination is a queue.
    to.setPageLayout(from.pageLayout());
    to.setDuplex(from.duplex());
    to.setColorMode(from.colorMode());
    if (!destination.pdf)
        SetQueueOptions(to, QueueOptionsOf(from));
}

bool AnyPrinterInstalled()
{
    return !QPrinterInfo::availablePrinterNames().isEmpty();
}

std::unique_ptr<tPrinterDevice> ReferenceDeviceFor(QPrinter& printer, TMeasureUnit unit)
{
    // Returns a tLayoutDevice over printer when any printer is installed, and a substitute device
    // in unit otherwise.
    if (AnyPrinterInstalled())
        return std::make_unique<tLayoutDevice>(printer);
    return std::make_unique<tSubstituteDevice>(unit);
}

namespace {

// The paper of a device's sheet, by its size in points (a standard paper
// when the size is one).
QPageSize SheetOf(const tPrinterDevice& device)
{
    const QSize sheet = device.PhysicalSize();
    const double width = sheet.width() * 72.0 / device.ResolutionX();
    const double height = sheet.height() * 72.0 / device.ResolutionY();
    // Converts pixels to points: 2550 by 3300 pixels at 300 dpi is 612 by 792 points, which is
    // Letter. Putting the shorter side first gives the portrait size; the orientation is set
    // separately.
    return QPageSize(QSizeF(std::min(width, height), std::max(width, height)), QPageSize::Point);
}

}  // namespace

QPageSize SubstitutePaper(TMeasureUnit unit)
{
    return QPageSize(unit == TMeasureUnit::muInches ? QPageSize::Letter : QPageSize::A4);
}

bool PrepareQtPrinter(QPrinter& printer, const tPrinterDevice& reference, TMeasureUnit unit,
                      const std::function<bool(QPrinter&)>& chooseOutput)
{
    // A real printer with native output needs nothing more. PDF output, or having no printer at
    // all, is handled below.
    if (reference.Installed() && printer.outputFormat() == QPrinter::NativeFormat)
        return true;
    printer.setOutputFormat(QPrinter::PdfFormat);
    // The PDF sheet matches the reference device's sheet, or the substitute paper when there is no
    // printer.
    printer.setPageSize(reference.Installed() ? SheetOf(reference) : SubstitutePaper(unit));
    printer.setPageOrientation(reference.Orientation() == TPrinterOrientation::poLandscape ? QPageLayout::Landscape
                                                                                           : QPageLayout::Portrait);
    printer.setFullPage(true);
    // With no chooser, or when the chooser declines, the function returns false.
    if (!chooseOutput || !chooseOutput(printer))
        return false;
    if (printer.outputFormat() == QPrinter::NativeFormat)
        return true;  // a printer queue was chosen after all
    // A PDF is written at the resolution the pages were composed at, so they
    // are drawn as recorded, unscaled; a vector page loses nothing by it.
    if (reference.ResolutionX() == reference.ResolutionY())
        printer.setResolution(reference.ResolutionX());
    // Success needs a file to write to; an empty output name gives false.
    return !printer.outputFileName().isEmpty();
}

}  // namespace prognova
