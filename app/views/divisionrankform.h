// TDivisionRankForm: the division standings view (kind 3). For every
// division a heading row with its name, then its teams by win fraction, each
// with its overall place under the sort key.
#pragma once

#include "views/displayform.h"

namespace prognova {

class TDivisionRankForm : public TDisplayForm {
    Q_OBJECT

public:
    explicit TDivisionRankForm(tViewManager& manager);

    tViewRows BuildRows() override;
    tCellLook CellLook(int gridRow, int logicalColumn) const override;
};

// The highlight rule of the division view: the win fraction's and the sort
// key's header cells always, and with row highlighting every heading row.
bool DivisionRankHighlighted(const tProgramState& state, int gridRow, int logicalColumn, tRowKind rowKind);

}  // namespace prognova
