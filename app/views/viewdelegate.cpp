/*
 * Paints the grid of a display form: tViewDelegate draws each data cell and tViewHeader draws each
 * header section. Both ask the form's CellLook whether a cell is highlighted and in which colours;
 * invalid colours fall back to the palette's Highlight and HighlightedText through Or. The header
 * is grid row 0, so the delegate passes model row + 1 and the header passes 0. Text in both is
 * left-aligned, single-line, CellTextIndent pixels in, and clipped to the painted area rather than
 * elided.
 */
#include "views/viewdelegate.h"

#include "views/displayform.h"

#include <QApplication>
#include <QPainter>
#include <QStyleOptionHeader>

namespace prognova {

namespace {

// Returns color unless it is invalid (a default-constructed QColor), so a tCellLook with no colour
// set takes the palette's.
QColor Or(const QColor& color, const QColor& fallback)
{
    return color.isValid() ? color : fallback;
}

}  // namespace

tViewDelegate::tViewDelegate(TDisplayForm& form, QObject* parent) : QStyledItemDelegate(parent), form_(form) {}

void tViewDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QPalette& palette = option.palette;
    // CellLook counts the header as grid row 0, so model row 0 is grid row 1.
    const tCellLook look = form_.CellLook(index.row() + 1, index.column());
    const QString text = index.data(Qt::DisplayRole).toString();

    painter->save();
    QRect cell = option.rect;
    // A highlighted data cell reaches over the grid lines on either side, so
    // a highlighted row reads as one band across the grid.
    const QRect area = look.Highlighted ? cell.adjusted(-1, 0, 1, 0) : cell;
    painter->fillRect(area, look.Highlighted ? Or(look.Background, palette.color(QPalette::Highlight))
                                             : palette.color(QPalette::Base));
    painter->setPen(look.Highlighted ? Or(look.Text, palette.color(QPalette::HighlightedText))
                                     : palette.color(QPalette::Text));
    // Text is clipped to the filled area, so a highlighted cell's text may reach one pixel past
    // each side but no further; drawText does not elide it.
    painter->setClipRect(area);
    painter->drawText(cell.adjusted(CellTextIndent, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                      text);
    painter->setClipping(false);
    // Grid lines are drawn only on cells that are not highlighted, so a highlighted band is not
    // cut by them. Each cell draws only its own bottom and right edges; the top and left lines
    // come from the cells above and to the left.
    if (!look.Highlighted) {
        painter->setPen(palette.color(QPalette::Mid));
        if (form_.HorzLines())
            painter->drawLine(cell.bottomLeft(), cell.bottomRight());
        if (form_.VertLines())
            painter->drawLine(cell.topRight(), cell.bottomRight());
    }
    painter->restore();
}

// The width is the text's advance plus the indent on both sides: 40 px of text gives 44 px. The
// height is always the form's RowHeight, whatever the text.
QSize tViewDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QString text = index.data(Qt::DisplayRole).toString();
    return QSize(option.fontMetrics.horizontalAdvance(text) + 2 * CellTextIndent, form_.RowHeight());
}

tViewHeader::tViewHeader(TDisplayForm& form, QWidget* parent) : QHeaderView(Qt::Horizontal, parent), form_(form)
{
    setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Qt's own section highlighting is off, so only CellLook decides which sections are
    // highlighted.
    setHighlightSections(false);
}

void tViewHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    // The style draws the section without its text; the text stands where
    // the cells' text stands, never elided.
    QStyleOptionHeader option;
    initStyleOptionForIndex(&option, logicalIndex);
    option.rect = rect;
    option.text.clear();
    painter->save();
    style()->drawControl(QStyle::CE_Header, &option, painter, this);
    painter->restore();

    const tCellLook look = form_.CellLook(0, logicalIndex);
    // Without a model the section is drawn with no text.
    const QString text = model() ? model()->headerData(logicalIndex, Qt::Horizontal).toString() : QString();
    // A highlight is narrowed on the right and at the bottom, so the section
    // keeps its edge.
    const QRect area = look.Highlighted ? rect.adjusted(0, 0, -2, -2) : rect;
    painter->save();
    if (look.Highlighted)
        painter->fillRect(area, Or(look.Background, palette().color(QPalette::Highlight)));
    painter->setPen(look.Highlighted ? Or(look.Text, palette().color(QPalette::HighlightedText))
                                     : palette().color(QPalette::ButtonText));
    painter->setClipRect(area);
    painter->drawText(rect.adjusted(CellTextIndent, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                      text);
    painter->restore();
}

}  // namespace prognova
