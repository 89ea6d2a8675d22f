// TTeamRankForm: the team rankings view (kind 2). Every team in the order of
// the ranking sort key with its ratings and results, then the league
// averages; a toolbar of eight sort buttons sets the sort key for the whole
// program.
#pragma once

#include "views/displayform.h"

#include <array>
#include <optional>

class QButtonGroup;
class QToolButton;

namespace prognova {

class TTeamRankForm : public TDisplayForm {
    Q_OBJECT

public:
    explicit TTeamRankForm(tViewManager& manager);

    tViewRows BuildRows() override;
    tCellLook CellLook(int gridRow, int logicalColumn) const override;
    void ShowHideToolbar() override;

    // Presses the sort button of sortKey (the others come up).
    void SetSortButton(SortKey sortKey);
    // The key of the button that is down, if one is.
    std::optional<SortKey> SortButtonDown() const;
    QToolButton* SortButton(SortKey sortKey) const;

private:
    void SortBtnsClick(SortKey sortKey);

    QWidget* TheToolbar = nullptr;
    QWidget* SortPanel = nullptr;
    QButtonGroup* sortGroup_ = nullptr;
};

// The highlight rule of the team view: the sort key's header cell, and with
// row highlighting every fifth team row (never the averages row).
bool TeamRankHighlighted(const tProgramState& state, int gridRow, int logicalColumn, tRowKind rowKind);

}  // namespace prognova
