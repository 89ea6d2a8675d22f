/*
 * Shows a tTeamPicker in a tFittedGrid: one column per division, division names as header labels,
 * grid row r showing the picker's row r + 1. A left click release and the Space key both go
 * through PickGridCell, which asks the picker, repaints every cell with Refresh and then runs
 * Picked. The grid holds a reference to the picker, so the picker must outlive it, and changes
 * made directly on the picker (MarkUsed, ClearPicks) show only after Refresh. resizeEvent tracks
 * whether the columns overflow the width, and sizeHint then adds room for the horizontal scroll
 * bar.
 */
#include "tasks/teampickergrid.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyle>

#include <algorithm>
#include <utility>

namespace prognova {

tTeamPickerGrid::tTeamPickerGrid(tTeamPicker& picker, std::function<QString(std::int32_t)> teamName, QWidget* parent)
    : tFittedGrid(parent), picker_(picker), teamName_(std::move(teamName))
{
    setColumnCount(picker_.Columns());
    // The picker's header row becomes the horizontal header, so the grid has one row fewer.
    setRowCount(std::max(picker_.Rows() - 1, 0));
    verticalHeader()->hide();
    setShowGrid(false);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Picks are painted by the picker; no selection of its own.
    setSelectionMode(QAbstractItemView::NoSelection);
    // Tab leaves the grid instead of moving from cell to cell.
    setTabKeyNavigation(false);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setHighlightSections(false);

    const QFontMetrics metrics(font());
    // Rows are the font's height plus 2 pixels; the header is 4 more plus its frame on both sides.
    verticalHeader()->setDefaultSectionSize(metrics.height() + 2);
    horizontalHeader()->setFixedHeight(metrics.height() + 4 + 2 * horizontalHeader()->frameWidth());
    // The longest name with its blanks as a cell draws it, and the longest
    // division name as the header draws it.
    int width = DrawnColumnWidth(*this, QStringLiteral(" San Francisco "));
    QStringList headers;
    for (int column = 0; column < picker_.Columns(); ++column) {
        headers << QString::fromStdString(picker_.DivisionName(column));
        width = std::max(width, DrawnHeaderWidth(*this, headers.back()));
    }
    setHorizontalHeaderLabels(headers);
    // Every column gets the same width, the widest of the sample name and all division names, and
    // every column shares spare room.
    QList<int> widths;
    QList<int> growing;
    for (int column = 0; column < picker_.Columns(); ++column) {
        widths << width;
        growing << column;
    }
    SetColumnWidths(widths, growing);
    // As high as its rows and no higher: the space below goes to the dialog's
    // other grid, which holds many more rows.
    setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    Refresh();
    // A current cell from the start lets Space pick before any click; an empty picker has none.
    if (rowCount() > 0 && columnCount() > 0)
        setCurrentCell(0, 0);
}

int tTeamPickerGrid::FullWidth() const
{
    // No vertical scroll bar: the picker is as high as its rows.
    return ColumnsWidth() - style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
}

QSize tTeamPickerGrid::sizeHint() const
{
    QSize hint = tFittedGrid::sizeHint();
    if (scrolls_)
        hint.rheight() += style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    return hint;
}

void tTeamPickerGrid::resizeEvent(QResizeEvent* event)
{
    tFittedGrid::resizeEvent(event);
    const bool scrolls = FullWidth() > width();
    // geometry is updated only when the overflow state flips, so the layout asks for the new
    // height once per change.
    if (scrolls != scrolls_) {
        scrolls_ = scrolls;
        updateGeometry();
    }
}

void tTeamPickerGrid::Refresh()
{
    const QPalette colours = palette();
    for (int row = 0; row < rowCount(); ++row) {
        for (int column = 0; column < columnCount(); ++column) {
            const std::int32_t team = picker_.TeamAt(column, row + 1);
            QTableWidgetItem* cell = item(row, column);
            // Items are created on the first Refresh and reused afterwards; enabled alone, they
            // are neither selectable nor editable.
            if (!cell) {
                cell = new QTableWidgetItem;
                cell->setFlags(Qt::ItemIsEnabled);
                setItem(row, column, cell);
            }
            QString text;
            if (team >= 0)
                text = picker_.IsUsed(team) ? QString::fromLatin1(UsedTeamMark) : QLatin1Char(' ') + teamName_(team);
            cell->setText(text);
            if (picker_.Highlighted(column, row + 1)) {
                cell->setBackground(colours.brush(QPalette::Highlight));
                cell->setForeground(colours.brush(QPalette::HighlightedText));
            } else {
                // Clearing the roles returns the cell to the view's own colours, removing an
                // earlier highlight.
                cell->setData(Qt::BackgroundRole, QVariant());
                cell->setData(Qt::ForegroundRole, QVariant());
            }
        }
    }
}

bool tTeamPickerGrid::PickGridCell(int row, int column)
{
    // A rejected pick (header, empty, used, or no current cell, which gives picker row 0) neither
    // repaints nor runs Picked.
    if (!picker_.PickCell(column, row + 1))
        return false;
    Refresh();
    if (Picked)
        Picked();
    return true;
}

void tTeamPickerGrid::keyPressEvent(QKeyEvent* event)
{
    // Only Space without modifiers picks; with modifiers it goes to the base handling.
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier) {
        PickGridCell(currentRow(), currentColumn());
        event->accept();
        return;
    }
    tFittedGrid::keyPressEvent(event);
}

void tTeamPickerGrid::mouseReleaseEvent(QMouseEvent* event)
{
    // The base handling runs first; a release outside every cell gives an invalid index and picks
    // nothing.
    tFittedGrid::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    const QModelIndex index = indexAt(event->position().toPoint());
    if (index.isValid())
        PickGridCell(index.row(), index.column());
}

}  // namespace prognova
