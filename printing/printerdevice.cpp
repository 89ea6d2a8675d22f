#include "printerdevice.h"

#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include <cmath>

namespace prognova {

namespace {

// The substitute's sheet and printable offset in its own unit.
struct tFixedSheet {
    double width, height, offset;
};
tFixedSheet FixedSheet(TMeasureUnit unit)
{
    return unit == TMeasureUnit::muInches ? tFixedSheet{8.5, 11.0, 0.25} : tFixedSheet{210.0, 297.0, 6.0};
}

}  // namespace

tSubstituteDevice::tSubstituteDevice(TMeasureUnit unit, int dpi) : unit_(unit), dpi_(dpi > 0 ? dpi : 300) {}

QSize tSubstituteDevice::PhysicalSize() const
{
    const tFixedSheet sheet = FixedSheet(unit_);
    const QSize portrait(UnitsToPixels(sheet.width, unit_, dpi_), UnitsToPixels(sheet.height, unit_, dpi_));
    return orientation_ == TPrinterOrientation::poLandscape ? portrait.transposed() : portrait;
}

QPoint tSubstituteDevice::PhysicalOffset() const
{
    const int offset = UnitsToPixels(FixedSheet(unit_).offset, unit_, dpi_);
    return QPoint(offset, offset);
}

QString tSubstituteDevice::PrinterName() const
{
    return QStringLiteral("(no printer)");
}

tQtPrinterDevice::tQtPrinterDevice(QPrinter& printer) : printer_(printer)
{
    printer_.setFullPage(true);
}

tQtPrinterDevice::~tQtPrinterDevice()
{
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
    return QSize(static_cast<int>(std::nearbyint(full.width() * ResolutionX())),
                 static_cast<int>(std::nearbyint(full.height() * ResolutionY())));
}

QPoint tQtPrinterDevice::PhysicalOffset() const
{
    // The printer's own unprintable margins (zero for PDF).
    QPageLayout layout = printer_.pageLayout();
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
    if (painter_)
        return nullptr;
    printer_.setFullPage(true);
    auto painter = std::make_unique<QPainter>();
    if (!painter->begin(&printer_))
        return nullptr;
    painter_ = std::move(painter);
    return painter_.get();
}

bool tQtPrinterDevice::NewPage()
{
    return painter_ && printer_.newPage();
}

bool tQtPrinterDevice::EndJob()
{
    if (!painter_)
        return false;
    const bool ended = painter_->end();
    painter_.reset();
    return ended && printer_.printerState() != QPrinter::Error;
}

void tQtPrinterDevice::AbortJob()
{
    if (!painter_)
        return;
    printer_.abort();
    painter_->end();
    painter_.reset();
    // Nothing of a discarded job is kept: a PDF file written so far is removed.
    if (printer_.outputFormat() == QPrinter::PdfFormat && !printer_.outputFileName().isEmpty())
        QFile::remove(printer_.outputFileName());
}

bool AnyPrinterInstalled()
{
    return !QPrinterInfo::availablePrinterNames().isEmpty();
}

std::unique_ptr<tPrinterDevice> ReferenceDeviceFor(QPrinter& printer, TMeasureUnit unit)
{
    if (printer.outputFormat() == QPrinter::NativeFormat && AnyPrinterInstalled())
        return std::make_unique<tQtPrinterDevice>(printer);
    return std::make_unique<tSubstituteDevice>(unit);
}

bool PrepareQtPrinter(QPrinter& printer, const tPrinterDevice& reference, TMeasureUnit unit,
                      const std::function<bool(QPrinter&)>& chooseOutput)
{
    if (reference.Installed() && printer.outputFormat() == QPrinter::NativeFormat)
        return true;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(unit == TMeasureUnit::muInches ? QPageSize::Letter : QPageSize::A4));
    printer.setPageOrientation(reference.Orientation() == TPrinterOrientation::poLandscape ? QPageLayout::Landscape
                                                                                           : QPageLayout::Portrait);
    printer.setFullPage(true);
    if (!chooseOutput || !chooseOutput(printer))
        return false;
    if (printer.outputFormat() == QPrinter::NativeFormat)
        return true;  // a printer queue was chosen after all
    // A PDF is written at the resolution the pages were composed at, so they
    // are drawn as recorded, unscaled; a vector page loses nothing by it.
    if (reference.ResolutionX() == reference.ResolutionY())
        printer.setResolution(reference.ResolutionX());
    return !printer.outputFileName().isEmpty();
}

}  // namespace prognova
