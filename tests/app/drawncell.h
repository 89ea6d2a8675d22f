// What a grid cell looks like on screen, for the weekly task's dialogs.
#pragma once

#include <QAbstractItemDelegate>
#include <QImage>
#include <QPainter>
#include <QStyleOptionViewItem>
#include <QTableView>

#include <algorithm>

namespace prognova::testing {

// The cell painted by the view's delegate at its size: as the view paints it,
// or with no eliding at all.
inline QImage PaintCell(const QTableView& view, int row, int column, Qt::TextElideMode elide)
{
    const QModelIndex index = view.model()->index(row, column);
    const int gridLine = view.showGrid() ? 1 : 0;
    QStyleOptionViewItem option;
    option.initFrom(&view);
    option.widget = &view;
    option.font = view.font();
    option.fontMetrics = view.fontMetrics();
    option.rect = QRect(0, 0, view.columnWidth(column) - gridLine, view.rowHeight(row) - gridLine);
    option.state &= ~QStyle::State_HasFocus;
    option.textElideMode = elide;
    QImage image(option.rect.size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    view.itemDelegateForIndex(index)->paint(&painter, option, index);
    return image;
}

// The text of a cell is drawn whole: painted as the view paints it, the cell
// looks the same as with its text never cut short ("Ev…" would differ).
inline bool DrawnWhole(const QTableView& view, int row, int column)
{
    return PaintCell(view, row, column, view.textElideMode()) == PaintCell(view, row, column, Qt::ElideNone);
}

// The darkest grey level of a cell as the view shows it on screen.
inline int DarkestGrey(QTableView& view, int row, int column)
{
    const QRect cell = view.visualRect(view.model()->index(row, column));
    const QImage image = view.viewport()->grab(cell).toImage();
    int darkest = 255;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            darkest = std::min(darkest, qGray(image.pixel(x, y)));
    return darkest;
}

}  // namespace prognova::testing
