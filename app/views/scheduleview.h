// TScheduleForm: the schedule view (kind 1). The season's schedule week by
// week and then the post-season rounds, or the night games of Sunday or
// Monday, another weekday's games, or one team's games with its open dates.
// It needs no season data, only the schedule; it writes its own caption and
// keeps the filter program-wide in ScheduleChoice.
#pragma once

#include "views/displayform.h"
#include "views/scheduleviewrows.h"

#include <functional>

class QComboBox;
class QToolButton;

namespace prognova {

// How the schedule is printed: the columns question and the report window's
// schedule entry.
struct tSchedulePrinter {
    std::function<int()> ChooseColumns;
    std::function<void(const tSchedulePrint&)> Print;
};

class TScheduleForm : public TDisplayForm {
    Q_OBJECT

public:
    explicit TScheduleForm(tViewManager& manager);

    void DrawTheGrid(bool resetPosition, bool resetWidths) override;
    tCellLook CellLook(int gridRow, int logicalColumn) const override;
    bool CaptionFromData() const override { return false; }
    void ShowHideToolbar() override;
    void PrintSelf(bool preview) override;

    // The filter list's choice: redraw, then fit the window to the rows.
    void ScheduleTypeCBChange(int index);
    // Printing is offered once a printer is set; the view sets the manager's
    // printing itself when it has one.
    void SetPrinter(tSchedulePrinter printer);

    QWidget* TheToolbar = nullptr;
    QComboBox* ScheduleTypeCB = nullptr;
    QToolButton* ShowPrintSBtn = nullptr;
    QToolButton* ShowPreviewSBtn = nullptr;

private:
    void fitHeightToRows();

    tScheduleViewContent content_;
    tSchedulePrinter printer_;
};

}  // namespace prognova
