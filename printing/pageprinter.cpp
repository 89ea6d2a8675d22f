// TPagePrinter's page model and geometry: construction, the measure unit and
// the page geometry in units and pixels, the settings (fonts, formats,
// friendly header and footer texts, text-file output) and the list of
// composed pages. The canvas is in pagecanvas.cpp, composing in
// pagecomposing.cpp and pagetablerows.cpp, the print job in pageprintjob.cpp.
#include "pageprinter.h"

#include <QDate>
#include <QFileInfo>
#include <QLocale>
#include <QTime>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace prognova {

namespace {

// Code points below 33 are the space and the control characters before it; SetFileName trims them.
bool IsBlankOrControl(QChar c)
{
    return c.unicode() < 33;
}

}  // namespace

// ---------------------------------------------------------------- construction

TPagePrinter::TPagePrinter(tPrinterDevice& device, const tTextMeasurer& measurer, TMeasureUnit unit, QObject* parent)
    : QObject(parent), device_(&device), measurer_(&measurer), unit_(unit)
{
    // Init needs device_ and measurer_ already set, since it reads page geometry and attaches the
    // canvas.
    Init();
}

TPagePrinter::TPagePrinter(tPrinterDevice& device, QObject* parent)
    : QObject(parent),
      device_(&device),
      measurer_(nullptr),
      ownMeasurer_(std::make_unique<tQtTextMeasurer>()),
      unit_(MeasureUnitOf(QLocale()))
{
    // Members initialise in declaration order, measurer_ before ownMeasurer_, so the owned
    // measurer can only be pointed to once the initialiser list has finished.
    measurer_ = ownMeasurer_.get();
    Init();
}

TPagePrinter::~TPagePrinter() = default;

void TPagePrinter::Init()
{
    font_ = QFont(QStringLiteral("Arial"), 10);
    headerFont_ = font_;
    footerFont_ = font_;
    canvas_.font_ = font_;
    // The first page surface and canvas must exist before the margins are read. Each margin starts
    // at its unprintable edge, and UpdatePageSetup then clamps them and derives the line height.
    ResetPages(false);
    marginTop_ = UnprintableTop();
    marginBottom_ = UnprintableBottom();
    marginLeft_ = UnprintableLeft();
    marginRight_ = UnprintableRight();
    UpdatePageSetup();
}

void TPagePrinter::RefuseWhilePrinting(const char* message) const
{
    // Only composing_ and jobRunning_ are checked here; an open text file alone does not refuse.
    if (composing_ || jobRunning_)
        throw EPagePrinter(message);
}

void TPagePrinter::SetDevice(tPrinterDevice& device)
{
    RefuseWhilePrinting("Unable to change the printer while printing");
    device_ = &device;
    // A new blank surface is made at the new device's resolution, and the margins are clamped to
    // the new sheet.
    NewPageSurface();
    UpdatePageSetup();
    emit PreviewChanged();
}

// ---------------------------------------------------------------- units and geometry

void TPagePrinter::SetMeasureUnit(TMeasureUnit unit)
{
    if (unit == unit_)
        return;
    RefuseWhilePrinting("Unable to change the measure unit while printing");
    // All four margins are converted before unit_ changes. Each setter clamps against page
    // geometry read in the new unit, so every margin keeps its physical length. The setters also
    // repeat the printing check and emit PreviewChanged.
    const TMeasureUnit old = unit_;
    const double top = ConvertLength(marginTop_, old, unit);
    const double bottom = ConvertLength(marginBottom_, old, unit);
    const double left = ConvertLength(marginLeft_, old, unit);
    const double right = ConvertLength(marginRight_, old, unit);
    unit_ = unit;
    SetMarginTop(top);
    SetMarginBottom(bottom);
    SetMarginLeft(left);
    SetMarginRight(right);
    pageBorderOffset_ = ConvertLength(pageBorderOffset_, old, unit);
    defaultColWidth_ = ConvertLength(defaultColWidth_, old, unit);
    UpdatePageSetup();
    // The formats are re-normalised using both the old and the new unit; defaultColWidth_ has
    // already been converted by this point.
    footerFormat_ = NormaliseFormat(footerFormat_, separator_, defaultColWidth_, old, unit);
    headerFormat_ = NormaliseFormat(headerFormat_, separator_, defaultColWidth_, old, unit);
    tableFormat_ = NormaliseFormat(tableFormat_, separator_, defaultColWidth_, old, unit);
    NewPageSurface();
    emit PreviewChanged();
}

double TPagePrinter::PageWidth() const
{
    // With no installed printer the substitute sheet is used, its sides swapped for landscape.
    // Otherwise the device's physical pixels are converted along the natural axes.
    if (!device_->Installed()) {
        const tSubstituteSheet sheet = SubstituteSheet(unit_);
        return Orientation() == TPrinterOrientation::poLandscape ? sheet.Height : sheet.Width;
    }
    return PixelsToUnitsX(device_->PhysicalSize().width());
}

double TPagePrinter::PageHeight() const
{
    if (!device_->Installed()) {
        const tSubstituteSheet sheet = SubstituteSheet(unit_);
        return Orientation() == TPrinterOrientation::poLandscape ? sheet.Width : sheet.Height;
    }
    return PixelsToUnitsY(device_->PhysicalSize().height());
}

double TPagePrinter::UnprintableLeft() const
{
    if (!device_->Installed())
        return SubstituteSheet(unit_).Offset;
    return PixelsToUnitsX(device_->PhysicalOffset().x());
}

double TPagePrinter::UnprintableTop() const
{
    if (!device_->Installed())
        return SubstituteSheet(unit_).Offset;
    return PixelsToUnitsY(device_->PhysicalOffset().y());
}

int TPagePrinter::UnitsToPixelsX(double length) const
{
    return UnitsToPixels(length, unit_, device_->ResolutionX());
}

int TPagePrinter::UnitsToPixelsY(double length) const
{
    return UnitsToPixels(length, unit_, device_->ResolutionY());
}

double TPagePrinter::PixelsToUnitsX(int pixels) const
{
    return PixelsToUnits(pixels, unit_, device_->ResolutionX());
}

double TPagePrinter::PixelsToUnitsY(int pixels) const
{
    return PixelsToUnits(pixels, unit_, device_->ResolutionY());
}

int TPagePrinter::HorzUnitsToPixels(double length) const
{
    // In landscape the resolutions swap: on a device reporting 300×600 dpi, one horizontal inch
    // becomes 600 pixels.
    return Orientation() == TPrinterOrientation::poLandscape ? UnitsToPixelsY(length) : UnitsToPixelsX(length);
}

int TPagePrinter::VertUnitsToPixels(double length) const
{
    return Orientation() == TPrinterOrientation::poLandscape ? UnitsToPixelsX(length) : UnitsToPixelsY(length);
}

double TPagePrinter::HorzPixelsToUnits(int pixels) const
{
    return Orientation() == TPrinterOrientation::poLandscape ? PixelsToUnitsY(pixels) : PixelsToUnitsX(pixels);
}

namespace {

double Clamp(double value, double low, double high)
{
    // low is tested first, so NaN or anything below it gives low; high applies only after that.
    if (!(value >= low))  // NaN too
        return low;
    if (value < low)
        return low;
    if (value > high)
        return high;
    return value;
}

}  // namespace

void TPagePrinter::SetMarginTop(double value)
{
    RefuseWhilePrinting("Unable to change top margin while printing");
    // For a Letter page with a 0.25-inch unprintable edge, the top margin stays within 0.25 to
    // 10.75 inches. PreviewChanged is emitted even when the value does not change.
    marginTop_ = Clamp(value, UnprintableTop(), PageHeight() - UnprintableBottom());
    emit PreviewChanged();
}

void TPagePrinter::SetMarginBottom(double value)
{
    RefuseWhilePrinting("Unable to change bottom margin while printing");
    marginBottom_ = Clamp(value, UnprintableBottom(), PageHeight() - UnprintableTop());
    emit PreviewChanged();
}

void TPagePrinter::SetMarginLeft(double value)
{
    RefuseWhilePrinting("Unable to change left margin while printing");
    marginLeft_ = Clamp(value, UnprintableLeft(), PageWidth() - UnprintableRight());
    emit PreviewChanged();
}

void TPagePrinter::SetMarginRight(double value)
{
    RefuseWhilePrinting("Unable to change right margin while printing");
    marginRight_ = Clamp(value, UnprintableRight(), PageWidth() - UnprintableLeft());
    emit PreviewChanged();
}

int TPagePrinter::LeftMarginPixels() const
{
    // Only the part of the margin beyond the unprintable edge counts, because page coordinates
    // start at the printable origin. For example, a 1-inch margin with a 0.25-inch edge at 300 dpi
    // is 225 pixels.
    return HorzUnitsToPixels(marginLeft_ - UnprintableLeft());
}

int TPagePrinter::RightMarginPixels() const
{
    return HorzUnitsToPixels(marginRight_ - UnprintableRight());
}

int TPagePrinter::TopMarginPixels() const
{
    return VertUnitsToPixels(marginTop_ - UnprintableTop());
}

int TPagePrinter::BottomMarginPixels() const
{
    return VertUnitsToPixels(marginBottom_ - UnprintableBottom());
}

int TPagePrinter::TextAreaWidth() const
{
    // For example, Letter with 0.25-inch edges, 1-inch margins and 300 dpi gives 8 in = 2400 px,
    // minus 2×225, which is 1950. The result is floored at 0.
    return std::max(0, HorzUnitsToPixels(PrintableWidth()) - LeftMarginPixels() - RightMarginPixels());
}

int TPagePrinter::TextAreaHeight() const
{
    return std::max(0, VertUnitsToPixels(PrintableHeight()) - TopMarginPixels() - BottomMarginPixels());
}

TPrinterOrientation TPagePrinter::Orientation() const
{
    return device_->Orientation();
}

void TPagePrinter::SetOrientation(TPrinterOrientation orientation)
{
    // The check comes before the no-change test, so even setting the current orientation is
    // refused while printing.
    RefuseWhilePrinting("Unable to change orientation while printing");
    if (orientation == Orientation())
        return;
    device_->SetOrientation(orientation);
    NewPageSurface();
    emit PreviewChanged();
}

QString TPagePrinter::Title() const
{
    return title_;
}

void TPagePrinter::SetTitle(const QString& title)
{
    title_ = title;
    device_->SetTitle(title);
}

// ---------------------------------------------------------------- settings

void TPagePrinter::SetFont(const QFont& font)
{
    font_ = font;
    canvas_.SetFont(font);
    // The leading and line height follow the canvas's device font. Automatic header and footer
    // fonts follow the body font.
    externalLeading_ = canvas_.Extent().externalLeading;
    RecomputeLineHeight();
    if (autoHeaderFont_)
        headerFont_ = font;
    if (autoFooterFont_)
        footerFont_ = font;
}

void TPagePrinter::SetTableFormat(const QString& format)
{
    // The format is normalised with the separator and default width in force now; later changes to
    // either do not re-normalise it.
    tableFormat_ = NormaliseFormat(format, separator_, defaultColWidth_);
}

void TPagePrinter::SetHeaderFormat(const QString& format)
{
    headerFormat_ = NormaliseFormat(format, separator_, defaultColWidth_);
}

void TPagePrinter::SetFooterFormat(const QString& format)
{
    footerFormat_ = NormaliseFormat(format, separator_, defaultColWidth_);
}

void TPagePrinter::SetLineSpacing(TLineSpacing spacing)
{
    lineSpacing_ = spacing;
    RecomputeLineHeight();
}

void TPagePrinter::SetAutoHeaderFont(bool on)
{
    autoHeaderFont_ = on;
    if (on)
        headerFont_ = font_;
}

void TPagePrinter::SetAutoFooterFont(bool on)
{
    autoFooterFont_ = on;
    if (on)
        footerFont_ = font_;
}

void TPagePrinter::AdoptPrinterResolution()
{
    // The canvas is attached to the page being recorded at the vertical resolution only. The font
    // is set again so its device pixel size is derived for that dpi.
    canvas_.Attach(recording_, measurer_, device_->ResolutionY());
    canvas_.SetFont(font_);
}

void TPagePrinter::RecomputeLineHeight()
{
    lineHeight_ = LineAdvance(lineSpacing_, canvas_.FontHeight());
}

void TPagePrinter::UpdatePageSetup()
{
    // The margins are not clamped while composing or printing, so the layout in progress keeps its
    // margins. The resolution and line height are always recomputed.
    if (!composing_ && !jobRunning_) {
        marginTop_ = Clamp(marginTop_, UnprintableTop(), PageHeight() - UnprintableBottom());
        marginBottom_ = Clamp(marginBottom_, UnprintableBottom(), PageHeight() - UnprintableTop());
        marginLeft_ = Clamp(marginLeft_, UnprintableLeft(), PageWidth() - UnprintableRight());
        marginRight_ = Clamp(marginRight_, UnprintableRight(), PageWidth() - UnprintableLeft());
    }
    AdoptPrinterResolution();
    externalLeading_ = canvas_.Extent().externalLeading;
    RecomputeLineHeight();
    // The friendly texts are parsed again because their column widths depend on the page width and
    // the margins.
    if (!friendlyHeader_.isEmpty())
        SetFriendlyHeader(friendlyHeader_);
    if (!friendlyFooter_.isEmpty())
        SetFriendlyFooter(friendlyFooter_);
}

void TPagePrinter::SetPrintToFile(bool on)
{
    if (on == printToFile_)
        return;
    // Unlike RefuseWhilePrinting, Printing() also counts an open text file.
    if (Printing() || jobRunning_)
        throw EPagePrinter("Can't change PrintToFile while printing");
    printToFile_ = on;
}

void TPagePrinter::SetFileName(const QString& name)
{
    // For example, " \tout.txt\n" is stored as "out.txt". An unchanged name returns before the
    // printing check, so repeating the same name is never refused.
    qsizetype first = 0;
    qsizetype last = name.size();
    while (first < last && IsBlankOrControl(name.at(first)))
        ++first;
    while (last > first && IsBlankOrControl(name.at(last - 1)))
        --last;
    const QString trimmed = name.mid(first, last - first);
    if (trimmed == fileName_)
        return;
    if (Printing() || jobRunning_)
        throw EPagePrinter("Can't change FileName while printing");
    fileName_ = trimmed;
}

void TPagePrinter::ParseFriendlyText(const QString& text, QString& row, QString& format) const
{
    QString built;
    QList<QChar> marks;
    // A trailing '&' is kept as literal text. &l, &c and &r open a column marked '<', '^' or '>';
    // text written before the first mark gets an implied left column. For example, "&lLeft&cPage
    // &p&r&d" gives the row "Left|Page {$PAGE}|" followed by the date.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c != QLatin1Char('&') || i + 1 >= text.size()) {
            built += c;
            continue;
        }
        const QChar code = text.at(++i);
        if (code == QLatin1Char('l') || code == QLatin1Char('c') || code == QLatin1Char('r')) {
            if (!built.isEmpty()) {
                if (marks.isEmpty())
                    marks << QLatin1Char('<');
                built += separator_;
            }
            marks << (code == QLatin1Char('l')   ? QLatin1Char('<')
                      : code == QLatin1Char('c') ? QLatin1Char('^')
                                                 : QLatin1Char('>'));
            continue;
        }
        QString expansion;
        switch (code.unicode()) {
            case '&':
                expansion = QStringLiteral("&");
                break;
            case 'D':
                expansion = QLocale().toString(QDate::currentDate(), QLocale::LongFormat);
                break;
            case 'd':
                expansion = QLocale().toString(QDate::currentDate(), QLocale::ShortFormat);
                break;
            case 'T':
                expansion = QLocale().toString(QTime::currentTime(), QLocale::LongFormat);
                break;
            case 't':
                expansion = QLocale().toString(QTime::currentTime(), QLocale::ShortFormat);
                break;
            case 'F':
                expansion = fileName_;
                break;
            case 'f':
                expansion = QFileInfo(fileName_).fileName();
                break;
            case 'p':
                expansion = QStringLiteral("{$PAGE}");
                break;
            case 'i':
                expansion = QStringLiteral("{$TITLE}");
                break;
            default:
                break;
        }
        // An unknown code, or an expansion that comes out empty (&F with no file name), is written
        // as one blank.
        built += expansion.isEmpty() ? QStringLiteral(" ") : expansion;
    }
    if (marks.isEmpty())
        marks << QLatin1Char('<');
    // The space between the margins is shared equally among the columns and written with two
    // decimals. For example, 6.5 inches over 3 columns gives "<2.17|^2.17|>2.17". If to_chars
    // fails, "0.00" is used.
    const double width = (PageWidth() - marginLeft_ - marginRight_) / static_cast<double>(marks.size());
    char number[64];
    const auto written = std::to_chars(number, number + sizeof number, width, std::chars_format::fixed, 2);
    const QString widthText =
        written.ec == std::errc() ? QString::fromLatin1(number, written.ptr - number) : QStringLiteral("0.00");
    QStringList specs;
    for (const QChar mark : marks)
        specs << mark + widthText;
    row = built;
    format = specs.join(separator_);
}

void TPagePrinter::SetFriendlyHeader(const QString& text)
{
    friendlyHeader_ = text;
    // An empty text is stored, but the header row and its format are left as they were.
    if (text.isEmpty())
        return;
    QString row, format;
    ParseFriendlyText(text, row, format);
    header_ = row;
    SetHeaderFormat(format);
}

void TPagePrinter::SetFriendlyFooter(const QString& text)
{
    friendlyFooter_ = text;
    if (text.isEmpty())
        return;
    QString row, format;
    ParseFriendlyText(text, row, format);
    footer_ = row;
    SetFooterFormat(format);
}

// ---------------------------------------------------------------- pages

void TPagePrinter::NewPageSurface()
{
    // The surface is in printer pixels at the device's dpi. Its size runs to the right and bottom
    // unprintable edges, and physicalOffset holds the top-left unprintable edge that the preview
    // translates by.
    auto page = std::make_unique<tPage>();
    page->dpiX = device_->ResolutionX();
    page->dpiY = device_->ResolutionY();
    page->size =
        QSize(UnitsToPixelsX(PageWidth() - UnprintableRight()), UnitsToPixelsY(PageHeight() - UnprintableBottom()));
    page->physicalOffset = QPoint(UnitsToPixelsX(UnprintableLeft()), UnitsToPixelsY(UnprintableTop()));
    // The new page replaces any unlisted current page; recording_ stays valid after currentPage_
    // is moved into the list.
    recording_ = page.get();
    currentPage_ = std::move(page);
    AdoptPrinterResolution();
}

void TPagePrinter::ResetPages(bool listFirstPage)
{
    // Clears every composed page and resets the shown page number to 0 before making the new
    // surface.
    pages_.Clear();
    currentPage_.reset();
    recording_ = nullptr;
    pageNumber_ = 0;
    NewPageSurface();
    // When true, the new surface becomes page 1 in the list, leaving currentPage_ empty while
    // recording_ still points at it.
    if (listFirstPage)
        pages_.Append(std::move(currentPage_));
}

void TPagePrinter::SetPageNumber(int n)
{
    // A valid number emits PreviewChanged so the preview shows that page. When there are no pages
    // the number becomes 0 silently; otherwise an out-of-range number throws with the valid range.
    if (n >= 1 && n <= PageCount()) {
        pageNumber_ = n;
        emit PreviewChanged();
        return;
    }
    if (PageCount() > 0)
        throw EPagePrinter("PageNumber must be between 1 and " + std::to_string(PageCount()));
    pageNumber_ = 0;
}

void TPagePrinter::Clear()
{
    RefuseWhilePrinting("Can't clear contents while printing");
    ResetPages(false);
    // The emit makes the preview fall back to a blank sheet.
    emit PreviewChanged();
}

}  // namespace prognova
