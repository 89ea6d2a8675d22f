/*
 * Holds a view's rows as strings, with a column count fixed at construction and one header per
 * column. SetRows replaces every row: it tells Qt about the rows removed or inserted for the
 * change in count, then sends dataChanged over the whole table. Out-of-range cells read as an
 * empty string. Each row also reports its kind through RowKindRole.
 */
#include "views/viewmodel.h"

#include <cstddef>

namespace prognova {

tViewModel::tViewModel(int columns, QObject* parent)
    : QAbstractTableModel(parent), columns_(columns), headers_(static_cast<std::size_t>(columns))
{
}

int tViewModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int tViewModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : columns_;
}

const std::string& tViewModel::Cell(int row, int column) const
{
    // The static empty string lets Cell return a reference for any out-of-range row or column,
    // including a row with fewer cells than columns_.
    static const std::string none;
    if (row < 0 || static_cast<std::size_t>(row) >= rows_.size() || column < 0)
        return none;
    const std::vector<std::string>& cells = rows_[static_cast<std::size_t>(row)].Cells;
    return static_cast<std::size_t>(column) < cells.size() ? cells[static_cast<std::size_t>(column)] : none;
}

QVariant tViewModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    if (role == Qt::DisplayRole)
        return QString::fromStdString(Cell(index.row(), index.column()));
    if (role == RowKindRole && static_cast<std::size_t>(index.row()) < rows_.size())
        return static_cast<int>(rows_[static_cast<std::size_t>(index.row())].Kind);
    return {};
}

QVariant tViewModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        static_cast<std::size_t>(section) >= headers_.size())
        return {};
    return QString::fromStdString(headers_[static_cast<std::size_t>(section)]);
}

void tViewModel::SetHeaders(const std::vector<std::string>& headers)
{
    headers_ = headers;
    // Headers are padded with empty strings or cut to the column count: 3 names for 5 columns
    // leave sections 3 and 4 empty.
    headers_.resize(static_cast<std::size_t>(columns_));
    if (columns_ > 0)
        emit headerDataChanged(Qt::Horizontal, 0, columns_ - 1);
}

void tViewModel::SetRows(tViewRows rows)
{
    const int oldCount = static_cast<int>(rows_.size());
    const int newCount = static_cast<int>(rows.size());
    // Only the change in count is announced as structure. Going from 10 rows to 7 removes rows
    // 7..9; going from 7 to 10 inserts rows 7..9. The contents themselves come with the
    // dataChanged below.
    if (newCount < oldCount) {
        beginRemoveRows(QModelIndex(), newCount, oldCount - 1);
        rows_.resize(static_cast<std::size_t>(newCount));
        endRemoveRows();
    } else if (newCount > oldCount) {
        beginInsertRows(QModelIndex(), oldCount, newCount - 1);
        rows_.resize(static_cast<std::size_t>(newCount));
        endInsertRows();
    }
    // The placeholder rows made by the resize are replaced here by the real ones.
    rows_ = std::move(rows);
    if (newCount > 0 && columns_ > 0)
        emit dataChanged(index(0, 0), index(newCount - 1, columns_ - 1));
}

}  // namespace prognova
