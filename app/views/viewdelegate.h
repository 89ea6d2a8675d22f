// Drawing of a view's grid: the delegate draws every cell (its text, the
// grid lines the preferences ask for, and a highlight over the cell where the
// view wants one); the header draws its sections and highlights the ones the
// view names. Which cell is highlighted is the view's decision (CellLook).
#pragma once

#include <QColor>
#include <QHeaderView>
#include <QStyledItemDelegate>

namespace prognova {

class TDisplayForm;

// How a cell is drawn: normally, or highlighted in the given colours (the
// system's highlight colours when a colour is not valid).
struct tCellLook {
    bool Highlighted = false;
    QColor Background;
    QColor Text;
};

class tViewDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    explicit tViewDelegate(TDisplayForm& form, QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    TDisplayForm& form_;
};

class tViewHeader : public QHeaderView {
    Q_OBJECT

public:
    explicit tViewHeader(TDisplayForm& form, QWidget* parent = nullptr);

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;

private:
    TDisplayForm& form_;
};

// Text left in a cell: two pixels from the left edge, centred in the height.
constexpr int CellTextIndent = 2;

}  // namespace prognova
