// TPagePrinter's composing: documents and pages (headers, footers, borders,
// background), plain lines with alignment, cutting and wrapping, and
// text-file output. Table rows are in pagetablerows.cpp.
#include "pageprinter.h"

#include "atomicfile.h"
#include "pagestyleprefix.h"

#include <QDate>
#include <QFile>
#include <QLocale>
#include <QTime>

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>
#include <string_view>

namespace prognova {

namespace {

bool IsBlankOrControl(QChar c)
{
    // Codes below 33 are the space and the control characters, which are the places where a line
    // may break.
    return c.unicode() < 33;
}

QString ExpandTabs(const QString& text, int tabSize)
{
    if (!text.contains(QLatin1Char('\t')))
        return text;
    // A tab size of zero or less is taken as 1, so each tab then becomes a single blank.
    const int size = tabSize > 0 ? tabSize : 1;
    QString out;
    out.reserve(text.size() + 16);
    for (const QChar c : text) {
        if (c == QLatin1Char('\t')) {
            // Pads to the next multiple of the tab size, counted in the output so far, and always
            // adds at least one blank. Example: with size 4, "ab" then a tab becomes "ab" plus two
            // blanks.
            do {
                out += QLatin1Char(' ');
            } while (out.size() % size != 0);
        } else {
            out += c;
        }
    }
    return out;
}

// The text up to and including its last blank or control character; the
// whole text when it has none.
QString PrefixThroughLastBlank(const QString& text)
{
    // Scans from the end, so the first blank found is the last one in the text.
    for (qsizetype i = text.size(); i > 0; --i)
        if (IsBlankOrControl(text.at(i - 1)))
            return text.left(i);
    return text;
}

}  // namespace

// ---------------------------------------------------------------- composing

void TPagePrinter::BeginDoc()
{
    // Composing during a print job is refused with an exception before any state changes.
    if (jobRunning_)
        throw EPagePrinter("Can't compose while printing");
    composing_ = false;
    UpdatePageSetup();
    composing_ = true;
    inHeaderFooter_ = false;
    breakPending_ = false;
    // File output collects plain text in fileText_ instead of recording page operations.
    if (printToFile_) {
        fileText_.clear();
        fileOpen_ = true;
    } else {
        ResetPages(true);
    }
    AdoptPrinterResolution();
    pageNumber_ = 1;
    StartPage();
}

void TPagePrinter::EndDoc()
{
    composing_ = false;
    breakPending_ = false;
    if (fileOpen_) {
        fileOpen_ = false;
        // The text is written once, as UTF-8, in an atomic file write. On failure the exception is
        // thrown after the buffer has already been cleared and fileOpen_ reset.
        const QByteArray content = fileText_.toUtf8();
        fileText_.clear();
        std::string failure;
        if (!WriteFileAtomically(QFile::encodeName(fileName_).toStdString(),
                                 std::string_view(content.constData(), static_cast<std::size_t>(content.size())),
                                 failure))
            throw EPagePrinter(failure);
        return;
    }
    NewPageSurface();
    // Leaves pageNumber_ at the first page, or at 0 when nothing was composed.
    pageNumber_ = pages_.Empty() ? 0 : 1;
    emit PreviewChanged();
}

void TPagePrinter::AbortDoc()
{
    if (jobRunning_)
        return;  // the pages being printed stay as they are
    composing_ = false;
    inHeaderFooter_ = false;
    breakPending_ = false;
    if (fileOpen_) {
        fileOpen_ = false;  // nothing of a failed composition is written
        fileText_.clear();
        return;
    }
    ResetPages(false);
    emit PreviewChanged();
}

bool TPagePrinter::Compose(const std::function<void(TPagePrinter&)>& body, QString* failure)
{
    if (jobRunning_) {
        if (failure)
            *failure = QStringLiteral("Can't compose while printing");
        return false;
    }
    // BeginDoc, the body and EndDoc run as one unit. Any exception from them ends in AbortDoc and
    // a false result, with the exception's message put in failure.
    try {
        BeginDoc();
        if (body)
            body(*this);
        if (Printing())
            EndDoc();
        return true;
    } catch (const std::exception& error) {
        if (failure)
            *failure = QString::fromUtf8(error.what());
    } catch (...) {
        if (failure)
            *failure = QStringLiteral("Unknown failure while composing");
    }
    AbortDoc();
    return false;
}

int TPagePrinter::NewPage()
{
    // In file output a page break is a form feed followed by a line end. Otherwise the finished
    // page is moved into the page list.
    if (fileOpen_) {
        fileText_ += QStringLiteral("\f\r\n");
    } else {
        NewPageSurface();
        pages_.Append(std::move(currentPage_));
    }
    ++pageNumber_;
    StartPage();
    return pageNumber_;
}

void TPagePrinter::StartPage()
{
    posX_ = 0;
    posY_ = 0;
    lineNumber_ = 0;
    // The background is filled before the header, footer and callbacks so that they draw over it.
    // The borders come last, over everything else.
    breakPending_ = false;
    FillPageBackground();
    if (!header_.isEmpty() || !footer_.isEmpty())
        WriteHeaderAndFooter();
    if (OnNewPage)
        OnNewPage(*this);
    if (OnNewLine)
        OnNewLine(*this);
    if (pageBorders_ != 0)
        DrawPageBorders();
}

void TPagePrinter::FillPageBackground()
{
    // Filled only when a colour other than white is set.
    if (!pageBackground_.isValid() || pageBackground_ == QColor(Qt::white))
        return;
    const int left = LeftMarginPixels();
    const int top = TopMarginPixels();
    const int b = VertUnitsToPixels(pageBorderOffset_);
    canvas_.FillRect(QPoint(left - b, top - b), QPoint(left + TextAreaWidth() + b, top + TextAreaHeight() + b),
                     pageBackground_);
}

// The header row in the top margin and the footer row in the bottom margin,
// each in its own font and format; the position, format, grid and fonts in
// force come back afterwards, also when writing fails.
void TPagePrinter::WriteHeaderAndFooter()
{
    const int top = TopMarginPixels();
    const int height = TextAreaHeight();
    // Saved so that writing the header and footer through WriteTableLine leaves the body's
    // position, format, grid and font as they were.
    const int savedX = posX_, savedY = posY_, savedLine = lineNumber_;
    const QString savedFormat = tableFormat_;
    const bool savedGrid = tableGrid_;
    const QFont savedFont = font_;
    const bool savedAutoHeader = autoHeaderFont_, savedAutoFooter = autoFooterFont_;
    tableGrid_ = false;
    autoHeaderFont_ = false;
    autoFooterFont_ = false;
    // While this is set, NewLine counts lines even though they lie outside the text area.
    inHeaderFooter_ = true;
    auto restore = [&] {
        posX_ = savedX;
        posY_ = savedY;
        lineNumber_ = savedLine;
        tableFormat_ = savedFormat;
        tableGrid_ = savedGrid;
        SetFont(savedFont);
        autoHeaderFont_ = savedAutoHeader;
        autoFooterFont_ = savedAutoFooter;
        inHeaderFooter_ = false;
    };
    try {
        if (!header_.isEmpty()) {
            SetFont(headerFont_);
            const int a = VertUnitsToPixels((pageBorders_ & pbTop) ? marginTop_ - pageBorderOffset_ : marginTop_);
            // posY_ is relative to the top of the text area, so the header gets a negative y. It
            // is centred in the top margin (the part beyond the border offset when a top border is
            // drawn), but never above the printable top. Example: a 300 and lineHeight 60 give
            // (300 - 60) / 2 - 300 = -180.
            posY_ = std::max((a - lineHeight_) / 2 - a, -top);
            // headerOnEveryPage_ wins. Otherwise page 1 uses headerOnFirstPage_ and every later
            // page uses headerOnLaterPages_. The header font is set either way.
            const bool selected = headerOnEveryPage_ || (pageNumber_ == 1 ? headerOnFirstPage_ : headerOnLaterPages_);
            if (selected) {
                tableFormat_ = headerFormat_;
                WriteTableLine(header_);
            }
        }
        if (!footer_.isEmpty()) {
            SetFont(footerFont_);
            // The footer is centred in the bottom margin below the text area. With a bottom border
            // it is centred in the part of the margin beyond the border offset.
            if ((pageBorders_ & pbBottom) == 0)
                posY_ = (VertUnitsToPixels(marginBottom_) - lineHeight_) / 2 + height;
            else
                posY_ = VertUnitsToPixels(pageBorderOffset_) + height +
                        (VertUnitsToPixels(marginBottom_ - pageBorderOffset_) - lineHeight_) / 2;
            // A footer that would end below the printable height is moved up so that its line ends
            // exactly there.
            if (top + posY_ + lineHeight_ > VertUnitsToPixels(PrintableHeight()))
                posY_ = VertUnitsToPixels(PrintableHeight()) - top - lineHeight_;
            tableFormat_ = footerFormat_;
            WriteTableLine(footer_);
        }
    } catch (...) {
        restore();
        throw;
    }
    restore();
}

void TPagePrinter::DrawPageBorders()
{
    const int left = LeftMarginPixels();
    const int top = TopMarginPixels();
    const int width = TextAreaWidth();
    const int height = TextAreaHeight();
    const int savedWidth = canvas_.PenWidth();
    const int b = VertUnitsToPixels(pageBorderOffset_);
    // The pen is 2 pixels wide for each full 300 dpi, so 600 dpi gives 4. Integer division gives 0
    // below 300 dpi.
    canvas_.SetPenWidth(device_->ResolutionY() / 300 * 2);
    if (pageBorders_ & pbTop)
        canvas_.DrawLine(left - b, top - b, left + width + b, top - b);
    if (pageBorders_ & pbBottom)
        canvas_.DrawLine(left - b, top + height + b, left + width + b, top + height + b);
    // The left and right sides use the horizontal offset and resolution; the top and bottom used
    // the vertical ones.
    const int d = HorzUnitsToPixels(pageBorderOffset_);
    canvas_.SetPenWidth(device_->ResolutionX() / 300 * 2);
    if (pageBorders_ & pbLeft)
        canvas_.DrawLine(left - d, top - d, left - d, top + height + d);
    if (pageBorders_ & pbRight)
        canvas_.DrawLine(left + width + d, top - d, left + width + d, top + height + d);
    canvas_.SetPenWidth(savedWidth);
}

int TPagePrinter::NewLine()
{
    posX_ = 0;
    posY_ += lineHeight_;
    // A line fits when the line after it still ends inside the text area. File output and the
    // header or footer never overflow. Example: with height 3000 and lineHeight 60, posY_ 2940
    // fits (2940 + 60 = 3000) but 3000 does not.
    const bool fits = fileOpen_ || inHeaderFooter_ || posY_ + lineHeight_ <= TextAreaHeight();
    if (fits) {
        if (fileOpen_)
            fileText_ += QStringLiteral("\r\n");
        ++lineNumber_;
    } else if (autoPageBreak_ && composing_)
        breakPending_ = true;  // the page breaks when something more is written
    if (OnNewLine)
        OnNewLine(*this);
    return lineNumber_;
}

QString TPagePrinter::CutToWidth(const QString& text, int width, int* cutWidth) const
{
    // Text that fits whole comes back unchanged with its full width, without any bisection.
    const int whole = TextWidth(text);
    if (whole <= width) {
        if (cutWidth)
            *cutWidth = whole;
        return text;
    }
    // The longest prefix that fits, by bisection on its length.
    qsizetype low = 0;             // fits (the empty prefix)
    qsizetype high = text.size();  // does not fit
    int lowWidth = 0;
    // Keeps the rule that the prefix of length low fits and the prefix of length high does not,
    // and stops when the two are adjacent. Example: "abcdef" at 10 px a character and width 35
    // tries 3 (fits) and then 4 (too wide), and returns "abc".
    while (high - low > 1) {
        const qsizetype middle = low + (high - low) / 2;
        const int w = canvas_.WidthOf(QStringView(text).left(middle));
        if (w <= width) {
            low = middle;
            lowWidth = w;
        } else {
            high = middle;
        }
    }
    if (cutWidth)
        *cutWidth = lowWidth;
    return text.left(low);
}

QString TPagePrinter::TakeFittingPiece(QString& remaining, bool skipBreakBlank, int width, int* pieceWidth) const
{
    // Takes from remaining the longest prefix that fits. When the cut falls inside a word, the
    // piece is moved back to just after its last blank; a blank right at the cut is consumed only
    // with skipBreakBlank.
    QString piece = CutToWidth(remaining, width, pieceWidth);
    qsizetype consumed = piece.size();
    if (piece.size() < remaining.size()) {
        if (IsBlankOrControl(remaining.at(piece.size()))) {
            if (skipBreakBlank)
                ++consumed;
        } else {
            const qsizetype cut = piece.size();
            // A piece with no blank stays whole, so a single word longer than the width is split.
            piece = PrefixThroughLastBlank(piece);
            consumed = piece.size();
            if (pieceWidth && piece.size() != cut)
                *pieceWidth = TextWidth(piece);
        }
    }
    remaining.remove(0, consumed);
    return piece;
}

void TPagePrinter::WrapText(QString text, bool writeLineMode)
{
    while (!text.isEmpty()) {
        // Each round measures against the room left on the current line. In WriteLine mode the
        // blank at the break is dropped, and each piece goes on a line of its own through
        // WriteLine.
        QString piece = TakeFittingPiece(text, writeLineMode, TextAreaWidth() - posX_);
        // An empty piece while the line already holds text means the next word needs a new line.
        if (piece.isEmpty()) {
            if (!writeLineMode && posX_ > 0) {
                NewLine();  // no room left on this line: go on at its start
                continue;
            }
            // Not even one character fits the text area: it is written alone.
            piece = text.left(1);
            text.remove(0, 1);
        }
        if (writeLineMode) {
            WriteLine(piece);
        } else {
            Write(piece);
            if (!text.isEmpty())
                NewLine();
        }
    }
}

void TPagePrinter::WriteText(const QString& text, int width)
{
    // File output ignores the position and width, which only place text on the page canvas.
    if (fileOpen_)
        fileText_ += text;
    else
        canvas_.TextOut(LeftMarginPixels() + posX_, TopMarginPixels() + posY_, text, width);
}

QString TPagePrinter::Blanks(int pixels) const
{
    const int blank = std::max(1, TextWidth(QStringLiteral(" ")));
    // The pixels become whole blanks, rounded down, and the blank counts as at least 1 pixel wide
    // so that the division never divides by zero. Example: 130 px with 30 px blanks gives 4
    // blanks.
    return pixels > 0 ? QString(pixels / blank, QLatin1Char(' ')) : QString();
}

void TPagePrinter::Write(const QString& given)
{
    const QString text = ExpandTabs(given, tabSize_);
    const int width = TextWidth(text);
    const int room = TextAreaWidth() - posX_;
    // A single character is always written, even when too wide, which ends the recursion. A cut
    // text fits the room, so the second Write writes it directly.
    if (room < width && text.size() > 1) {
        if (wordWrap_)
            WrapText(text, false);
        else
            Write(CutToWidth(text, room));
        return;
    }
    // When the line would end below the text area, a new page starts before the text is written.
    if (!fileOpen_ && posY_ + lineHeight_ > TextAreaHeight())
        NewPage();
    WriteText(text, width);
    posX_ += width;
}

void TPagePrinter::WriteLine(const QString& given)
{
    QString text = ExpandTabs(given, tabSize_);
    tStylePrefix style(*this, text);
    const int width = TextWidth(text);
    const int area = TextAreaWidth();
    // A line that is too wide is wrapped or cut. Each resulting piece comes back through
    // WriteLine, where it is aligned and ended.
    if (area < width && text.size() > 1) {
        posX_ = 0;
        if (wordWrap_)
            WrapText(text, true);
        else
            WriteLine(CutToWidth(text, area));
        return;
    }
    switch (alignment_) {
        case TAlignment::taLeftJustify:
            posX_ = 0;
            break;
        case TAlignment::taRightJustify:
            // The right and centre offsets come from the text area width. Example: area 2000 and
            // width 500 give 1500 when right-justified and 750 when centred.
            posX_ = area - width;
            break;
        case TAlignment::taCenter:
            posX_ = (area - width) / 2;
            break;
    }
    if (fileOpen_) {
        fileText_ += Blanks(posX_);  // the alignment offset in blanks
    } else if (posY_ + lineHeight_ > TextAreaHeight()) {
        NewPage();
    }
    WriteText(text, width);
    NewLine();
}

void TPagePrinter::PrintLines(bool asTable)
{
    if (lines_.isEmpty())
        return;
    // Lines are written as a table only when a table format is set; otherwise each line is written
    // plainly with WriteLine.
    if (asTable && !tableFormat_.isEmpty()) {
        WriteTableLines();
        return;
    }
    for (const QString& line : lines_)
        WriteLine(line);
}

QPoint TPagePrinter::GetPosition() const
{
    // Page coordinates: the margin plus the position inside the text area.
    return QPoint(LeftMarginPixels() + posX_, TopMarginPixels() + posY_);
}

void TPagePrinter::SetPosition(int x, int y)
{
    posX_ = x;
    posY_ = y;
}

}  // namespace prognova
