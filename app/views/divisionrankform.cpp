/*
 * Builds the division standings view: BuildRows takes its rows from BuildDivisionRankRows, and
 * CellLook finds the kind of the row under a grid row and hands it to DivisionRankHighlighted.
 */
#include "views/divisionrankform.h"

#include "views/rankrows.h"
#include "views/viewtables.h"

namespace prognova {

// Grid row 0 is the header: there only the win fraction's column and the current sort key's column
// light up. Below it, only heading rows light up, and only while row highlighting is on.
bool DivisionRankHighlighted(const tProgramState& state, int gridRow, int logicalColumn, tRowKind rowKind)
{
    if (gridRow == 0)
        return logicalColumn == WinPctColumn || IsSortKeyColumn(state.SortCategory, logicalColumn);
    return rowKind == tRowKind::Heading && state.Prefs.GridHighlight;
}

TDivisionRankForm::TDivisionRankForm(tViewManager& manager) : TDisplayForm(manager, ViewDivisionRank) {}

tViewRows TDivisionRankForm::BuildRows()
{
    return BuildDivisionRankRows(State());
}

tCellLook TDivisionRankForm::CellLook(int gridRow, int logicalColumn) const
{
    // Grid row n shows Rows()[n - 1], because row 0 is the header. A row outside the built rows
    // counts as a team row, so it is never highlighted.
    const tRowKind kind = gridRow > 0 && static_cast<std::size_t>(gridRow) <= Rows().size()
                              ? Rows()[static_cast<std::size_t>(gridRow) - 1].Kind
                              : tRowKind::Team;
    return tCellLook{DivisionRankHighlighted(State(), gridRow, logicalColumn, kind), {}, {}};
}

}  // namespace prognova
