// TPagePrinter, the program's page printer: it composes text lines and table
// rows onto pages (our own lists of drawing operations in printer pixels),
// keeps the page shown by the preview (tPagePreview), and sends a range of the
// pages to a printer device with copies, collation and a progress form.
//
// All layout is in printer pixels of the reference device (a QPrinter, or the
// 300-dpi substitute when no printer is installed), so the preview shows what
// prints. Coordinates on a page have their origin at the printable-area origin.
#pragma once

#include "pagemodel.h"
#include "pageunits.h"
#include "printerdevice.h"

#include <QColor>
#include <QFont>
#include <QObject>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

class QWidget;

namespace prognova {

// A refused change (while printing) or a bad page number.
class EPagePrinter : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
// Raised and caught inside Print when the user cancels.
class ECancelPrinting : public EPagePrinter {
public:
    using EPagePrinter::EPagePrinter;
};

enum TPageBorder { pbTop = 1, pbBottom = 2, pbLeft = 4, pbRight = 8 };
using TPageBorders = int;  // or-ed TPageBorder values

// Canvas of the page in progress: callers measure text (in
// printer pixels, in the canvas font) and draw lines, frames and fills in page
// coordinates (GetPosition's origin).
class tPageCanvas {
public:
    // The canvas font (point size); the pixel size for the device is derived.
    const QFont& Font() const { return font_; }
    void SetFont(const QFont& font);
    int TextWidth(const QString& text) const { return WidthOf(text); }
    // |font height| in printer pixels (ascent + descent).
    int TextHeight() const;
    // The character height: the font's size in printer pixels, without the
    // cell's internal leading. The line advance derives from it.
    int FontHeight() const { return deviceFont_.pixelSize(); }
    tFontExtent Extent() const;

    QColor PenColor() const { return penColor_; }
    void SetPenColor(const QColor& color) { penColor_ = color; }
    int PenWidth() const { return penWidth_; }
    void SetPenWidth(int width) { penWidth_ = width < 1 ? 1 : width; }
    Qt::PenStyle PenStyle() const { return penStyle_; }
    void SetPenStyle(Qt::PenStyle style) { penStyle_ = style; }

    void MoveTo(int x, int y) { pen_ = QPoint(x, y); }
    void LineTo(int x, int y);
    void DrawLine(int x1, int y1, int x2, int y2);
    // The outline of the rectangle from `topLeft` to `bottomRight`.
    void FrameRect(QPoint topLeft, QPoint bottomRight);
    void FillRect(QPoint topLeft, QPoint bottomRight, const QColor& color);
    // Text with its top left corner at (x, y), in the text colour.
    void TextOut(int x, int y, const QString& text);
    QColor TextColor() const { return textColor_; }
    void SetTextColor(const QColor& color) { textColor_ = color; }

private:
    friend class TPagePrinter;
    tPage* page_ = nullptr;
    const tTextMeasurer* measurer_ = nullptr;
    int dpi_ = 300;
    QFont font_;
    QFont deviceFont_;
    tFontExtent extent_;
    QColor textColor_ = Qt::black;
    QColor penColor_ = Qt::black;
    int penWidth_ = 1;
    Qt::PenStyle penStyle_ = Qt::SolidLine;
    QPoint pen_;

    void Attach(tPage* page, const tTextMeasurer* measurer, int dpi);
    int WidthOf(QStringView text) const;
    // TextOut of a text already measured `width` pixels wide.
    void TextOut(int x, int y, const QString& text, int width);
};

// What printing shows while it runs. The program's form is TPPPrnPrgDlg
// (printprogressdlg.h); tests use a recorder.
struct tPrintProgressState {
    QString title;     // the job title (caption)
    QString status;    // ProgressMessage, or "Sending Pages To Printer"
    QString pageText;  // "Page 3 of 5 of 2 Copies"
    int maximum = 0;   // sheets in the job
    int position = 0;  // sheets sent so far, this one included
};
class tPrintProgress {
public:
    virtual ~tPrintProgress() = default;
    virtual void Show(const tPrintProgressState& state) = 0;
    // Lets pending input (the Cancel click) through; true when the user asked
    // to cancel.
    virtual bool ProcessEvents() = 0;
};

class TPagePrinter : public QObject {
    Q_OBJECT

public:
    // `device` is the reference device whose pixels the pages are laid out
    // in; `measurer` measures text on it. Both outlive the page printer.
    TPagePrinter(tPrinterDevice& device, const tTextMeasurer& measurer, TMeasureUnit unit, QObject* parent = nullptr);
    // The QFontMetrics measurer and the unit of the user's locale.
    explicit TPagePrinter(tPrinterDevice& device, QObject* parent = nullptr);
    ~TPagePrinter() override;

    tPrinterDevice& Device() const { return *device_; }
    // Another reference device (after a printer was chosen); refused while
    // printing. Margins are clamped again; composed pages stay as they are.
    void SetDevice(tPrinterDevice& device);

    // ---- Units and geometry ----
    TMeasureUnit MeasureUnit() const { return unit_; }
    // Converts the margins, the border offset, the default column width and
    // the column formats to the new unit.
    void SetMeasureUnit(TMeasureUnit unit);

    double PageWidth() const;
    double PageHeight() const;
    double UnprintableLeft() const;
    double UnprintableTop() const;
    double UnprintableRight() const { return UnprintableLeft(); }
    double UnprintableBottom() const { return UnprintableTop(); }
    double PrintableWidth() const { return PageWidth() - UnprintableLeft() - UnprintableRight(); }
    double PrintableHeight() const { return PageHeight() - UnprintableTop() - UnprintableBottom(); }

    // Natural axes, no landscape rule.
    int UnitsToPixelsX(double length) const;
    int UnitsToPixelsY(double length) const;
    double PixelsToUnitsX(int pixels) const;
    double PixelsToUnitsY(int pixels) const;
    // The axes of text layout: in landscape horizontal lengths use the vertical
    // resolution and vertical lengths the horizontal one.
    int HorzUnitsToPixels(double length) const;
    int VertUnitsToPixels(double length) const;
    double HorzPixelsToUnits(int pixels) const;

    double MarginTop() const { return marginTop_; }
    double MarginBottom() const { return marginBottom_; }
    double MarginLeft() const { return marginLeft_; }
    double MarginRight() const { return marginRight_; }
    // Each clamps to the printable range of its side; refused while printing.
    void SetMarginTop(double value);
    void SetMarginBottom(double value);
    void SetMarginLeft(double value);
    void SetMarginRight(double value);

    int LeftMarginPixels() const;
    int RightMarginPixels() const;
    int TopMarginPixels() const;
    int BottomMarginPixels() const;
    int TextAreaWidth() const;
    int TextAreaHeight() const;

    TPrinterOrientation Orientation() const;
    void SetOrientation(TPrinterOrientation orientation);  // refused while printing
    QString Title() const;
    void SetTitle(const QString& title);

    // ---- Text and layout settings ----
    const QFont& Font() const { return font_; }
    void SetFont(const QFont& font);
    // The colour text is drawn in (black at first).
    QColor FontColor() const { return canvas_.TextColor(); }
    void SetFontColor(const QColor& color) { canvas_.SetTextColor(color); }
    const QStringList& Lines() const { return lines_; }
    void SetLines(const QStringList& lines) { lines_ = lines; }
    const QString& TableFormat() const { return tableFormat_; }
    void SetTableFormat(const QString& format);
    QChar TokenSeparator() const { return separator_; }
    void SetTokenSeparator(QChar separator) { separator_ = separator; }
    double DefaultColWidth() const { return defaultColWidth_; }
    void SetDefaultColWidth(double width) { defaultColWidth_ = width; }
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool on) { wordWrap_ = on; }
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment alignment) { alignment_ = alignment; }
    int TabSize() const { return tabSize_; }
    void SetTabSize(int size) { tabSize_ = size; }
    TLineSpacing LineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(TLineSpacing spacing);
    bool TableGrid() const { return tableGrid_; }
    void SetTableGrid(bool on) { tableGrid_ = on; }
    const QString& Header() const { return header_; }
    void SetHeader(const QString& header) { header_ = header; }
    const QString& Footer() const { return footer_; }
    void SetFooter(const QString& footer) { footer_ = footer; }
    const QString& HeaderFormat() const { return headerFormat_; }
    void SetHeaderFormat(const QString& format);
    const QString& FooterFormat() const { return footerFormat_; }
    void SetFooterFormat(const QString& format);
    const QFont& HeaderFont() const { return headerFont_; }
    void SetHeaderFont(const QFont& font) { headerFont_ = font; }
    const QFont& FooterFont() const { return footerFont_; }
    void SetFooterFont(const QFont& font) { footerFont_ = font; }
    bool AutoHeaderFont() const { return autoHeaderFont_; }
    void SetAutoHeaderFont(bool on);
    bool AutoFooterFont() const { return autoFooterFont_; }
    void SetAutoFooterFont(bool on);
    TPageBorders PageBorders() const { return pageBorders_; }
    void SetPageBorders(TPageBorders borders) { pageBorders_ = borders; }
    double PageBorderOffset() const { return pageBorderOffset_; }
    void SetPageBorderOffset(double offset) { pageBorderOffset_ = offset; }
    // Fill behind the text area; an invalid colour (the default) or white
    // means no fill.
    QColor PageBackgroundColor() const { return pageBackground_; }
    void SetPageBackgroundColor(const QColor& color) { pageBackground_ = color; }
    bool AutoPageBreak() const { return autoPageBreak_; }
    void SetAutoPageBreak(bool on) { autoPageBreak_ = on; }
    // The pages the header row prints on (all off at first: the header then
    // only takes its place).
    bool HeaderOnFirstPage() const { return headerOnFirstPage_; }
    void SetHeaderOnFirstPage(bool on) { headerOnFirstPage_ = on; }
    bool HeaderOnLaterPages() const { return headerOnLaterPages_; }
    void SetHeaderOnLaterPages(bool on) { headerOnLaterPages_ = on; }
    bool HeaderOnEveryPage() const { return headerOnEveryPage_; }
    void SetHeaderOnEveryPage(bool on) { headerOnEveryPage_ = on; }
    // '&'-code texts ("&lLeft&cPage &p&r&d") that set Header and HeaderFormat
    // (Footer and FooterFormat); applied again at every BeginDoc.
    const QString& FriendlyHeader() const { return friendlyHeader_; }
    void SetFriendlyHeader(const QString& text);
    const QString& FriendlyFooter() const { return friendlyFooter_; }
    void SetFriendlyFooter(const QString& text);
    // Composing into a text file instead of pages: written whole (atomically)
    // by EndDoc; a composition that fails writes nothing.
    bool PrintToFile() const { return printToFile_; }
    void SetPrintToFile(bool on);
    const QString& FileName() const { return fileName_; }
    // Stored without blanks and control characters at either end.
    void SetFileName(const QString& name);

    // Composing events: a new page (page 1 included), then a new line.
    std::function<void(TPagePrinter&)> OnNewPage;
    std::function<void(TPagePrinter&)> OnNewLine;

    // ---- Composing ----
    // True between BeginDoc and EndDoc (and while the text file is open).
    bool Printing() const { return composing_ || fileOpen_; }
    // True while Print sends pages; nothing may compose, clear or change the
    // pages then (every such call raises EPagePrinter).
    bool PrintJobRunning() const { return jobRunning_; }

    void BeginDoc();
    void EndDoc();
    // Ends a failed composition: the pages composed so far are dropped (no
    // partial document is left to print) and the page printer is usable.
    void AbortDoc();
    // BeginDoc, `body`, EndDoc. A failure in `body` (any exception) aborts the
    // document and gives false with the failure's text in `failure`.
    bool Compose(const std::function<void(TPagePrinter&)>& body, QString* failure = nullptr);

    int NewPage();
    int NewLine();
    void Write(const QString& text);
    void WriteLine(const QString& text);
    void WriteTableLine(const QString& row);
    void WriteTableLines();
    void PrintLines(bool asTable);

    tPageCanvas& Canvas() { return canvas_; }
    // The output position on the page (margin offsets included).
    QPoint GetPosition() const;
    // Sets the position in text-area coordinates (no margin offsets).
    void SetPosition(int x, int y);
    // The line advance in printer pixels: the font's character height (its
    // size in printer pixels) by the line spacing, no leading added. Text is
    // drawn with its top at the row's top, so its ascent stays in the row.
    int LineHeight() const { return lineHeight_; }
    int LineNumber() const { return lineNumber_; }
    // Re-clamps the margins and recomputes the font resolution and line height.
    void UpdatePageSetup();

    // ---- Pages ----
    int PageCount() const { return static_cast<int>(pages_.Count()); }
    const TPageList& Pages() const { return pages_; }
    int PageNumber() const { return pageNumber_; }
    // Shows page n (1..PageCount); EPagePrinter outside that range when there
    // are pages, 0 when there are none.
    void SetPageNumber(int n);
    // Drops every page; refused while printing.
    void Clear();

    // ---- Printing ----
    int FirstPage() const { return firstPage_; }
    void SetFirstPage(int page);
    int LastPage() const { return lastPage_; }
    void SetLastPage(int page);
    int Copies() const { return copies_; }
    void SetCopies(int copies) { copies_ = copies < 1 ? 1 : copies; }
    bool Collate() const { return collate_; }
    void SetCollate(bool on) { collate_ = on; }
    bool ShowProgress() const { return showProgress_; }
    void SetShowProgress(bool on) { showProgress_ = on; }
    bool ShowCancel() const { return showCancel_; }
    void SetShowCancel(bool on) { showCancel_ = on; }
    const QString& ProgressMessage() const { return progressMessage_; }
    void SetProgressMessage(const QString& message) { progressMessage_ = message; }
    bool AbortOnCancel() const { return abortOnCancel_; }
    void SetAbortOnCancel(bool on) { abortOnCancel_ = on; }

    // Makes the progress shown while printing (called once per job when
    // ShowProgress is on). The default makes TPPPrnPrgDlg, application modal,
    // with `window` disabled while it shows.
    using tProgressFactory = std::function<std::unique_ptr<tPrintProgress>(TPagePrinter&)>;
    void SetProgressFactory(tProgressFactory factory) { progressFactory_ = std::move(factory); }
    void SetProgressWindow(QWidget* window) { progressWindow_ = window; }

    // Sends pages FirstPage..LastPage (0: the first / the last) to `target` as
    // one job with Copies copies, collated or not. True when every sheet was
    // sent (also with no pages: no job then), false when the user cancelled
    // (the job is ended, or discarded with AbortOnCancel). Any other failure
    // discards the job (nothing partial prints) and propagates.
    bool Print(tPrinterDevice& target);

signals:
    // Pages, the page shown or the page geometry changed: the preview repaints.
    void PreviewChanged();

private:
    tPrinterDevice* device_;
    const tTextMeasurer* measurer_;
    std::unique_ptr<tTextMeasurer> ownMeasurer_;
    TMeasureUnit unit_;

    double marginTop_ = 0, marginBottom_ = 0, marginLeft_ = 0, marginRight_ = 0;
    QFont font_;
    QStringList lines_;
    QString tableFormat_;
    // tableFormat_ parsed, with the format, separator and default width it
    // was parsed from.
    std::vector<tColumnSpec> columns_;
    QString columnsFormat_;
    QChar columnsSeparator_;
    double columnsDefaultWidth_ = 0;
    QChar separator_ = QLatin1Char('|');
    double defaultColWidth_ = 0;
    bool wordWrap_ = true;
    TAlignment alignment_ = TAlignment::taLeftJustify;
    int tabSize_ = 8;
    TLineSpacing lineSpacing_ = TLineSpacing::lsSingleSpace;
    bool tableGrid_ = false;
    QString header_, footer_, headerFormat_, footerFormat_;
    QFont headerFont_, footerFont_;
    bool autoHeaderFont_ = false, autoFooterFont_ = false;
    TPageBorders pageBorders_ = 0;
    double pageBorderOffset_ = 0;
    QColor pageBackground_;
    bool autoPageBreak_ = true;

    TPageList pages_;
    std::unique_ptr<tPage> currentPage_;  // the page being recorded while not listed
    tPage* recording_ = nullptr;          // the page the canvas draws on
    tPageCanvas canvas_;
    int pageNumber_ = 0;
    int posX_ = 0, posY_ = 0;
    int lineHeight_ = 0;
    int lineNumber_ = 0;
    int externalLeading_ = 0;
    bool composing_ = false;
    bool inHeaderFooter_ = false;
    bool jobRunning_ = false;
    bool breakPending_ = false;  // a line did not fit: the next output starts a new page
    bool headerOnFirstPage_ = false, headerOnLaterPages_ = false, headerOnEveryPage_ = false;
    QString friendlyHeader_, friendlyFooter_;
    bool printToFile_ = false;
    QString fileName_;
    bool fileOpen_ = false;
    QString fileText_;  // the text file's content while it is open
    QString title_;

    int firstPage_ = 0, lastPage_ = 0;
    int copies_ = 1;
    bool collate_ = true;
    bool showProgress_ = true, showCancel_ = true;
    QString progressMessage_;
    bool abortOnCancel_ = false;
    tProgressFactory progressFactory_;
    QWidget* progressWindow_ = nullptr;

    friend struct tPagePrinterAccess;
    void Init();
    void RefuseWhilePrinting(const char* message) const;
    void ResetPages(bool listFirstPage);
    void NewPageSurface();
    void AdoptPrinterResolution();
    void RecomputeLineHeight();
    void StartPage();
    void FillPageBackground();
    void WriteHeaderAndFooter();
    void DrawPageBorders();
    void WriteCells(const QString& row, bool drawTopGrid, bool endLine);
    // A table row's cells cut to `columns`, tokens replaced; tokenCell marks
    // the cells that held one.
    QStringList RowCells(const QString& row, qsizetype columns, std::vector<char>& tokenCell) const;
    // The part of cell i that one line of the row shows, taken off the cell:
    // wrapped at the column's width, or cut there (a left-aligned text may run
    // on, fitWidth then being its room); w is its width.
    QString TakeCellPiece(const std::vector<tColumnSpec>& specs, QStringList& rest, qsizetype i, int colWidth, int room,
                          int& w, int& fitWidth) const;
    // The piece written aligned in its column at posX_; runOn carries a text
    // file's overrun into the next columns.
    void PlaceCellPiece(const QString& piece, int w, tColumnAlign align, int colWidth, int fitWidth, int& runOn);
    // The grid line below a row's cells.
    void DrawRowBottomGrid(const std::vector<tColumnSpec>& specs, int left, int right);
    // The width a left-aligned cell's text may take from its column on: the
    // column and the empty cells after it, at most `room`.
    int RunOnWidth(const std::vector<tColumnSpec>& specs, const QStringList& cells, qsizetype column, int colWidth,
                   int room) const;
    void WriteText(const QString& text, int width);  // `width`: the text's, measured
    QString Blanks(int pixels) const;
    void ParseFriendlyText(const QString& text, QString& row, QString& format) const;
    void WrapText(QString text, bool writeLineMode);
    // Both also give the width of the text they return when asked.
    QString CutToWidth(const QString& text, int width, int* cutWidth = nullptr) const;
    QString TakeFittingPiece(QString& remaining, bool skipBreakBlank, int width, int* pieceWidth = nullptr) const;
    const std::vector<tColumnSpec>& Columns();
    QString ReplaceTokens(const QString& cell) const;
    void DrawCellGrid(int width, bool top, bool fill, bool bottom);
    int TextWidth(const QString& text) const { return canvas_.TextWidth(text); }
    void PrintPage(tPrinterDevice& target, QPainter& painter, int page, int first, int last, int sheet, int sheets,
                   tPrintProgress* progress);
};

}  // namespace prognova
