// The model under a view's grid: the header texts and the rows of the view,
// cells stored by logical column. The grid's header decides where each
// logical column is displayed, so the model never moves a cell.
#pragma once

#include "views/viewrows.h"

#include <QAbstractTableModel>

#include <string>
#include <vector>

namespace prognova {

class tViewModel : public QAbstractTableModel {
    Q_OBJECT

public:
    // The kind of a row (tRowKind as int) under this role.
    static constexpr int RowKindRole = Qt::UserRole + 1;

    tViewModel(int columns, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    void SetHeaders(const std::vector<std::string>& headers);
    // Replaces every row; rows added or removed are announced as such, so the
    // header keeps its column order and widths.
    void SetRows(tViewRows rows);

    const std::vector<std::string>& Headers() const { return headers_; }
    const tViewRows& Rows() const { return rows_; }
    // The text of a cell; empty outside the rows or columns.
    const std::string& Cell(int row, int column) const;

private:
    int columns_;
    std::vector<std::string> headers_;
    tViewRows rows_;
};

}  // namespace prognova
