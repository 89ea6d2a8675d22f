// TPagePrinter's table rows: cells laid out by the column format, with
// tokens, style prefixes, text running on into empty cells and cell grids.
#include "pageprinter.h"

#include "pagestyleprefix.h"

#include <QDate>
#include <QLocale>
#include <QTime>

#include <algorithm>
#include <cmath>
#include <vector>

namespace prognova {

// The title is substituted last, so tokens inside the title text stay as written; the date and
// time are read only when their token occurs.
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

// Draws the frame of one cell at posX_; the top edge sits above the text by the external leading
// scaled to the line spacing, e.g. leading 10 at one-and-a-half spacing gives 15.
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
    // The integer division comes first: 600 dpi gives a pen of 4, 300 dpi gives 2, and under 300
    // dpi gives 0.
    canvas_.SetPenWidth(device_->ResolutionY() / 300 * 2);
    if (top)
        canvas_.DrawLine(x, c, x + width, c);
    if (bottom)
        canvas_.DrawLine(x, c + lineHeight_, x + width, c + lineHeight_);
    canvas_.SetPenWidth(device_->ResolutionX() / 300 * 2);
    canvas_.DrawLine(x, c, x, c + lineHeight_);
    canvas_.DrawLine(x + width, c, x + width, c + lineHeight_);
    // Filling is used for cells that held a token, starting one pixel inside the frame.
    if (fill)
        canvas_.FillRect(QPoint(x + 1, c + 1), QPoint(x + width, c + lineHeight_), Qt::black);
    canvas_.SetPenColor(savedColor);
    canvas_.SetPenWidth(savedWidth);
}

// Parsed column specs are cached and rebuilt only when the format, separator or default width has
// changed since the last parse.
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

// Adds the widths of the following empty columns until a cell with text or the room is reached,
// e.g. width 100, two empty columns of 80 and room 220: 180, then 260, capped to 220.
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

// Cells with a token are marked in tokenCell, which later fills their grid cell.
QStringList TPagePrinter::RowCells(const QString& row, qsizetype columns, std::vector<char>& tokenCell) const
{
    QStringList rest = SplitCells(row, separator_);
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
    // Cells beyond the column count are dropped; a row with fewer cells leaves the later columns
    // empty.
    if (rest.size() > columns)
        rest.resize(columns);
    return rest;
}

// Takes the part of a cell that goes on the current line and leaves any remainder in the cell,
// which WriteCells prints on its next pass.
QString TPagePrinter::TakeCellPiece(const std::vector<tColumnSpec>& specs, QStringList& rest, qsizetype i, int colWidth,
                                    int room, int& w, int& fitWidth) const
{
    const tColumnSpec& spec = specs[static_cast<std::size_t>(i)];
    QString& cell = rest[i];
    QString piece;
    if (wordWrap_) {
        piece = TakeFittingPiece(cell, false, colWidth, &w);
        const qsizetype feed = piece.indexOf(QLatin1Char('\n'));
        if (feed >= 0) {
            const QString after = piece.mid(feed + 1);
            piece.truncate(feed);
            w = TextWidth(piece);
            // Text after a line feed goes back to the front of the cell, so it starts the next
            // line.
            cell = cell.isEmpty() ? after : after + QLatin1Char(' ') + cell;
        }
        // Clearing stops WriteCells from looping forever on a cell that never shrinks.
        if (piece.isEmpty() && feed < 0)
            cell.clear();  // not one character fits the column
    } else {
        // A left-aligned text too wide for its column runs on over
        // the empty cells after it (without a grid), up to the
        // next cell with text or the right margin.
        piece = CutToWidth(cell, colWidth, &w);
        if (piece.size() < cell.size() && spec.align == tColumnAlign::Left && !tableGrid_) {
            fitWidth = RunOnWidth(specs, rest, i, colWidth, room);
            if (fitWidth > colWidth)
                piece = CutToWidth(cell, fitWidth, &w);
        }
        // Without word wrap, text that does not fit is dropped.
        cell.clear();
    }
    return piece;
}

// Aligns a piece in its column and draws it, or appends it to the text-file output padded with
// blanks.
void TPagePrinter::PlaceCellPiece(const QString& piece, int w, tColumnAlign align, int colWidth, int fitWidth,
                                  int& runOn)
{
    const int pad = device_->ResolutionX() / 300 * 6;
    if (!piece.isEmpty()) {
        int h = 0;
        if (align == tColumnAlign::Right)
            h = colWidth - w;
        else if (align == tColumnAlign::Center)
            h = (colWidth - w) / 2;
        // The pad (6 at 300 dpi) is added only when the piece has room to spare, e.g. column 100,
        // width 40, right-aligned: offset 60 becomes 54.
        if (w < fitWidth - pad) {
            if (align == tColumnAlign::Right)
                h -= pad;
            else if (align == tColumnAlign::Left)
                h += pad;
        }
        if (fileOpen_) {
            fileText_ += Blanks(h) + piece + Blanks(colWidth - h - w);
            // Overflow is carried into the next columns: width 150 in a column of 100 leaves 50,
            // so an empty column of 100 after it adds 50 blanks and resets the carry to 0.
            runOn = std::max(0, h + w - colWidth);
        } else {
            canvas_.TextOut(posX_ + h, TopMarginPixels() + posY_, piece, w);
        }
    } else if (fileOpen_) {
        fileText_ += Blanks(colWidth - runOn);
        runOn = std::max(0, runOn - colWidth);
    }
}

// Draws the bottom edge under each column with a non-negative width, once per row after its last
// line.
void TPagePrinter::DrawRowBottomGrid(const std::vector<tColumnSpec>& specs, int left, int right)
{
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

// Each pass of the loop prints one line of the row; passes repeat while a wrapped cell still has
// text, with a new line between passes, and the top grid is drawn only on the first pass.
void TPagePrinter::WriteCells(const QString& row, bool drawTopGrid, bool endLine)
{
    // A copy: a page break in this row writes the header and footer rows,
    // which parse their own formats.
    const std::vector<tColumnSpec> specs = Columns();
    const qsizetype columns = static_cast<qsizetype>(specs.size());
    std::vector<char> tokenCell(specs.size(), 0);
    QStringList rest = RowCells(row, columns, tokenCell);

    const int left = LeftMarginPixels();
    const int right = left + TextAreaWidth();
    bool firstPass = true;
    int runOn = 0;  // text-file output: pixels of a text run on into the next columns
    for (;;) {
        // A pending page break is honoured on each pass, but not while writing the header or
        // footer.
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
                piece = TakeCellPiece(specs, rest, i, colWidth, room, w, fitWidth);
                if (!rest[i].isEmpty())
                    textLeft = true;
            }
            PlaceCellPiece(piece, w, spec.align, colWidth, fitWidth, runOn);
            if (grid)
                DrawCellGrid(colWidth, firstPass && drawTopGrid, tokenCell[static_cast<std::size_t>(i)] != 0, false);
            posX_ += colWidth;
        }
        firstPass = false;
        if (!textLeft)
            break;
        NewLine();
    }
    if (tableGrid_)
        DrawRowBottomGrid(specs, left, right);
    // In a header or footer, the row ends its line only for text-file output.
    if (endLine && (!inHeaderFooter_ || fileOpen_))
        NewLine();
}

void TPagePrinter::WriteTableLine(const QString& given)
{
    QString row = given;
    // The style lasts for this row only; the destructor restores the font after WriteCells.
    tStylePrefix style(*this, row);
    WriteCells(row, true, true);
}

void TPagePrinter::WriteTableLines()
{
    int lastPage = -1;
    for (qsizetype i = 0; i < lines_.size(); ++i) {
        QString row = lines_[i];
        tStylePrefix style(*this, row);
        // The break is taken before firstOnPage is worked out, so the row that opens a new page
        // gets a top grid line.
        if (breakPending_)
            NewPage();
        const bool firstOnPage = pageNumber_ != lastPage;
        lastPage = pageNumber_;
        // The last row does not end its line.
        WriteCells(row, firstOnPage, i + 1 < lines_.size());
    }
}

}  // namespace prognova
