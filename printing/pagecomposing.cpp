// TPagePrinter's composing: documents and pages (headers, footers, borders,
// background), plain lines with alignment, cutting and wrapping, table rows by
// column format with tokens, style prefixes and cell grids, and text-file
// output.
#include "pageprinter.h"

#include "atomicfile.h"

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
    return c.unicode() < 33;
}

QString ExpandTabs(const QString& text, int tabSize)
{
    if (!text.contains(QLatin1Char('\t')))
        return text;
    const int size = tabSize > 0 ? tabSize : 1;
    QString out;
    out.reserve(text.size() + 16);
    for (const QChar c : text) {
        if (c == QLatin1Char('\t')) {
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
    for (qsizetype i = text.size(); i > 0; --i)
        if (IsBlankOrControl(text.at(i - 1)))
            return text.left(i);
    return text;
}

}  // namespace

// ---------------------------------------------------------------- composing

void TPagePrinter::BeginDoc()
{
    if (jobRunning_)
        throw EPagePrinter("Can't compose while printing");
    composing_ = false;
    UpdatePageSetup();
    composing_ = true;
    inHeaderFooter_ = false;
    breakPending_ = false;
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
    breakPending_ = false;
    const int left = LeftMarginPixels();
    const int top = TopMarginPixels();
    const int width = TextAreaWidth();
    const int height = TextAreaHeight();

    // The background is filled only when a colour other than white is set.
    if (pageBackground_.isValid() && pageBackground_ != QColor(Qt::white)) {
        const int b = VertUnitsToPixels(pageBorderOffset_);
        canvas_.FillRect(QPoint(left - b, top - b), QPoint(left + width + b, top + height + b), pageBackground_);
    }

    if (!header_.isEmpty() || !footer_.isEmpty()) {
        const int savedX = posX_, savedY = posY_, savedLine = lineNumber_;
        const QString savedFormat = tableFormat_;
        const bool savedGrid = tableGrid_;
        const QFont savedFont = font_;
        const bool savedAutoHeader = autoHeaderFont_, savedAutoFooter = autoFooterFont_;
        tableGrid_ = false;
        autoHeaderFont_ = false;
        autoFooterFont_ = false;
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
                posY_ = std::max((a - lineHeight_) / 2 - a, -top);
                const bool selected =
                    headerOnEveryPage_ || (pageNumber_ == 1 ? headerOnFirstPage_ : headerOnLaterPages_);
                if (selected) {
                    tableFormat_ = headerFormat_;
                    WriteTableLine(header_);
                }
            }
            if (!footer_.isEmpty()) {
                SetFont(footerFont_);
                if ((pageBorders_ & pbBottom) == 0)
                    posY_ = (VertUnitsToPixels(marginBottom_) - lineHeight_) / 2 + height;
                else
                    posY_ = VertUnitsToPixels(pageBorderOffset_) + height +
                            (VertUnitsToPixels(marginBottom_ - pageBorderOffset_) - lineHeight_) / 2;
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

    if (OnNewPage)
        OnNewPage(*this);
    if (OnNewLine)
        OnNewLine(*this);

    if (pageBorders_ != 0) {
        const int savedWidth = canvas_.PenWidth();
        const int b = VertUnitsToPixels(pageBorderOffset_);
        canvas_.SetPenWidth(device_->ResolutionY() / 300 * 2);
        if (pageBorders_ & pbTop)
            canvas_.DrawLine(left - b, top - b, left + width + b, top - b);
        if (pageBorders_ & pbBottom)
            canvas_.DrawLine(left - b, top + height + b, left + width + b, top + height + b);
        const int d = HorzUnitsToPixels(pageBorderOffset_);
        canvas_.SetPenWidth(device_->ResolutionX() / 300 * 2);
        if (pageBorders_ & pbLeft)
            canvas_.DrawLine(left - d, top - d, left - d, top + height + d);
        if (pageBorders_ & pbRight)
            canvas_.DrawLine(left + width + d, top - d, left + width + d, top + height + d);
        canvas_.SetPenWidth(savedWidth);
    }
}

int TPagePrinter::NewLine()
{
    posX_ = 0;
    posY_ += lineHeight_;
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

namespace {

// Applies a "{$B}"-style prefix to the page printer's font for one line and
// puts the previous style back when it goes, also on failure.
class tStylePrefix {
public:
    tStylePrefix(TPagePrinter& printer, QString& text) : printer_(printer)
    {
        if (text.size() <= 3 || !text.startsWith(QLatin1String("{$")) || text.at(3) != QLatin1Char('}'))
            return;
        QFont font = printer.Font();
        switch (text.at(2).unicode()) {
            case 'B':
                font.setBold(true);
                break;
            case 'I':
                font.setItalic(true);
                break;
            case 'U':
                font.setUnderline(true);
                break;
            case 'S':
                font.setStrikeOut(true);
                break;
            default:
                return;
        }
        saved_ = printer.Font();
        active_ = true;
        text.remove(0, 4);
        printer.SetFont(font);
    }
    ~tStylePrefix()
    {
        if (active_)
            printer_.SetFont(saved_);
    }
    tStylePrefix(const tStylePrefix&) = delete;
    tStylePrefix& operator=(const tStylePrefix&) = delete;

private:
    TPagePrinter& printer_;
    QFont saved_;
    bool active_ = false;
};

}  // namespace

QString TPagePrinter::CutToWidth(const QString& text, int width, int* cutWidth) const
{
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
    QString piece = CutToWidth(remaining, width, pieceWidth);
    qsizetype consumed = piece.size();
    if (piece.size() < remaining.size()) {
        if (IsBlankOrControl(remaining.at(piece.size()))) {
            if (skipBreakBlank)
                ++consumed;
        } else {
            const qsizetype cut = piece.size();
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
        QString piece = TakeFittingPiece(text, writeLineMode, TextAreaWidth() - posX_);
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
    if (fileOpen_)
        fileText_ += text;
    else
        canvas_.TextOut(LeftMarginPixels() + posX_, TopMarginPixels() + posY_, text, width);
}

QString TPagePrinter::Blanks(int pixels) const
{
    const int blank = std::max(1, TextWidth(QStringLiteral(" ")));
    return pixels > 0 ? QString(pixels / blank, QLatin1Char(' ')) : QString();
}

void TPagePrinter::Write(const QString& given)
{
    const QString text = ExpandTabs(given, tabSize_);
    const int width = TextWidth(text);
    const int room = TextAreaWidth() - posX_;
    if (room < width && text.size() > 1) {
        if (wordWrap_)
            WrapText(text, false);
        else
            Write(CutToWidth(text, room));
        return;
    }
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

QString TPagePrinter::ReplaceTokens(const QString& cell) const
{
    QString text = cell;
    text.replace(QLatin1String("{$LINE}"), QString::number(lineNumber_));
    text.replace(QLatin1String("{$PAGE}"), QString::number(pageNumber_));
    if (text.contains(QLatin1String("{$DATE}")))
        text.replace(QLatin1String("{$DATE}"), QLocale().toString(QDate::currentDate(), QLocale::ShortFormat));
    if (text.contains(QLatin1String("{$TIME}")))
        text.replace(QLatin1String("{$TIME}"), QLocale().toString(QTime::currentTime(), QLocale::LongFormat));
    text.replace(QLatin1String("{$TITLE}"), title_);
    return text;
}

void TPagePrinter::DrawCellGrid(int width, bool top, bool fill, bool bottom)
{
    if (!tableGrid_)
        return;
    int e = externalLeading_;
    switch (lineSpacing_) {
        case TLineSpacing::lsHalfSpace:
            e = e / 2;
            break;
        case TLineSpacing::lsSingleSpace:
            break;
        case TLineSpacing::lsSingleAndAQuarter:
            e = static_cast<int>(std::nearbyint(e * 1.25));
            break;
        case TLineSpacing::lsSingleAndAHalf:
            e = static_cast<int>(std::nearbyint(e * 1.5));
            break;
        case TLineSpacing::lsDoubleSpace:
            e = 2 * e;
            break;
    }
    const int x = posX_;
    const int c = TopMarginPixels() + posY_ - e;
    const QColor savedColor = canvas_.PenColor();
    const int savedWidth = canvas_.PenWidth();
    canvas_.SetPenColor(Qt::black);
    canvas_.SetPenWidth(device_->ResolutionY() / 300 * 2);
    if (top)
        canvas_.DrawLine(x, c, x + width, c);
    if (bottom)
        canvas_.DrawLine(x, c + lineHeight_, x + width, c + lineHeight_);
    canvas_.SetPenWidth(device_->ResolutionX() / 300 * 2);
    canvas_.DrawLine(x, c, x, c + lineHeight_);
    canvas_.DrawLine(x + width, c, x + width, c + lineHeight_);
    if (fill)
        canvas_.FillRect(QPoint(x + 1, c + 1), QPoint(x + width, c + lineHeight_), Qt::black);
    canvas_.SetPenColor(savedColor);
    canvas_.SetPenWidth(savedWidth);
}

const std::vector<tColumnSpec>& TPagePrinter::Columns()
{
    if (tableFormat_ != columnsFormat_ || separator_ != columnsSeparator_ || defaultColWidth_ != columnsDefaultWidth_) {
        columns_.clear();
        for (const QString& spec : SplitColumnSpecs(tableFormat_, separator_))
            columns_.push_back(ParseColumnSpec(spec, defaultColWidth_));
        columnsFormat_ = tableFormat_;
        columnsSeparator_ = separator_;
        columnsDefaultWidth_ = defaultColWidth_;
    }
    return columns_;
}

int TPagePrinter::RunOnWidth(const std::vector<tColumnSpec>& specs, const QStringList& cells, qsizetype column,
                             int colWidth, int room) const
{
    int width = colWidth;
    for (qsizetype j = column + 1; j < static_cast<qsizetype>(specs.size()) && width < room; ++j) {
        if (j < cells.size() && !cells[j].isEmpty())
            break;
        width += HorzUnitsToPixels(std::fabs(specs[static_cast<std::size_t>(j)].width));
    }
    return std::min(width, room);
}

void TPagePrinter::WriteCells(const QString& row, bool drawTopGrid, bool endLine)
{
    // A copy: a page break in this row writes the header and footer rows,
    // which parse their own formats.
    const std::vector<tColumnSpec> specs = Columns();
    const qsizetype columns = static_cast<qsizetype>(specs.size());
    QStringList rest = SplitCells(row, separator_);
    std::vector<char> tokenCell(specs.size(), 0);
    for (qsizetype i = 0; i < columns && i < rest.size(); ++i) {
        QString& cell = rest[i];
        if (!cell.contains(QLatin1String("{$")))
            continue;
        tokenCell[static_cast<std::size_t>(i)] = 1;
        if (cell.contains(QLatin1String("{$*}")))
            cell = cell.size() == 5 ? QStringLiteral("|") : QString();
        else
            cell = ReplaceTokens(cell);
    }
    if (rest.size() > columns)
        rest.resize(columns);

    const int pad = device_->ResolutionX() / 300 * 6;
    const int left = LeftMarginPixels();
    const int right = left + TextAreaWidth();
    bool firstPass = true;
    int runOn = 0;  // text-file output: pixels of a text run on into the next columns
    for (;;) {
        if (breakPending_ && !inHeaderFooter_)
            NewPage();
        posX_ = left;
        bool textLeft = false;
        for (qsizetype i = 0; i < columns; ++i) {
            const tColumnSpec& spec = specs[static_cast<std::size_t>(i)];
            const bool grid = tableGrid_ && spec.width >= 0;
            const int room = right - posX_;
            if (room <= 0)
                break;  // columns never pass the right margin
            const int colWidth = std::min(HorzUnitsToPixels(std::fabs(spec.width)), room);
            int fitWidth = colWidth;

            QString piece;
            int w = 0;  // the piece's width
            if (i < rest.size()) {
                QString& cell = rest[i];
                if (wordWrap_) {
                    piece = TakeFittingPiece(cell, false, colWidth, &w);
                    const qsizetype feed = piece.indexOf(QLatin1Char('\n'));
                    if (feed >= 0) {
                        const QString after = piece.mid(feed + 1);
                        piece.truncate(feed);
                        w = TextWidth(piece);
                        cell = cell.isEmpty() ? after : after + QLatin1Char(' ') + cell;
                    }
                    if (piece.isEmpty() && feed < 0)
                        cell.clear();  // not one character fits the column
                } else {
                    // A left-aligned text too wide for its column runs on over
                    // the empty cells after it (without a grid), up to the
                    // next cell with text or the right margin.
                    piece = CutToWidth(cell, colWidth, &w);
                    if (piece.size() < cell.size() && spec.align == tColumnAlign::Left && !tableGrid_) {
                        fitWidth = RunOnWidth(specs, rest, i, colWidth, right - posX_);
                        if (fitWidth > colWidth)
                            piece = CutToWidth(cell, fitWidth, &w);
                    }
                    cell.clear();
                }
                if (!cell.isEmpty())
                    textLeft = true;
            }
            if (!piece.isEmpty()) {
                int h = 0;
                if (spec.align == tColumnAlign::Right)
                    h = colWidth - w;
                else if (spec.align == tColumnAlign::Center)
                    h = (colWidth - w) / 2;
                if (w < fitWidth - pad) {
                    if (spec.align == tColumnAlign::Right)
                        h -= pad;
                    else if (spec.align == tColumnAlign::Left)
                        h += pad;
                }
                if (fileOpen_) {
                    fileText_ += Blanks(h) + piece + Blanks(colWidth - h - w);
                    runOn = std::max(0, h + w - colWidth);
                } else {
                    canvas_.TextOut(posX_ + h, TopMarginPixels() + posY_, piece, w);
                }
            } else if (fileOpen_) {
                fileText_ += Blanks(colWidth - runOn);
                runOn = std::max(0, runOn - colWidth);
            }
            if (grid)
                DrawCellGrid(colWidth, firstPass && drawTopGrid, tokenCell[static_cast<std::size_t>(i)] != 0, false);
            posX_ += colWidth;
        }
        firstPass = false;
        if (!textLeft)
            break;
        NewLine();
    }
    if (tableGrid_) {
        posX_ = left;
        for (const tColumnSpec& spec : specs) {
            const int room = right - posX_;
            if (room <= 0)
                break;
            const int colWidth = std::min(HorzUnitsToPixels(std::fabs(spec.width)), room);
            if (spec.width >= 0) {
                const QColor savedColor = canvas_.PenColor();
                const int savedWidth = canvas_.PenWidth();
                canvas_.SetPenColor(Qt::black);
                canvas_.SetPenWidth(device_->ResolutionY() / 300 * 2);
                int e = externalLeading_;
                const int c = TopMarginPixels() + posY_ - e + lineHeight_;
                canvas_.DrawLine(posX_, c, posX_ + colWidth, c);
                canvas_.SetPenColor(savedColor);
                canvas_.SetPenWidth(savedWidth);
            }
            posX_ += colWidth;
        }
    }
    if (endLine && (!inHeaderFooter_ || fileOpen_))
        NewLine();
}

void TPagePrinter::WriteTableLine(const QString& given)
{
    QString row = given;
    tStylePrefix style(*this, row);
    WriteCells(row, true, true);
}

void TPagePrinter::WriteTableLines()
{
    int lastPage = -1;
    for (qsizetype i = 0; i < lines_.size(); ++i) {
        QString row = lines_[i];
        tStylePrefix style(*this, row);
        if (breakPending_)
            NewPage();
        const bool firstOnPage = pageNumber_ != lastPage;
        lastPage = pageNumber_;
        WriteCells(row, firstOnPage, i + 1 < lines_.size());
    }
}

void TPagePrinter::PrintLines(bool asTable)
{
    if (lines_.isEmpty())
        return;
    if (asTable && !tableFormat_.isEmpty()) {
        WriteTableLines();
        return;
    }
    for (const QString& line : lines_)
        WriteLine(line);
}

QPoint TPagePrinter::GetPosition() const
{
    return QPoint(LeftMarginPixels() + posX_, TopMarginPixels() + posY_);
}

void TPagePrinter::SetPosition(int x, int y)
{
    posX_ = x;
    posY_ = y;
}

}  // namespace prognova
