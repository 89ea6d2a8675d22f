// The team picker as a grid: a column for each division, headed by the
// division's name, a team in each cell below. A left click released over a team, or
// the space bar on the current cell, picks it; the picked teams are painted
// highlighted and used teams show "----------". The divisions share any room
// beyond their columns. The rules live in tTeamPicker.
#pragma once

#include "tasks/taskwidgets.h"
#include "tasks/teampicker.h"

#include <functional>

namespace prognova {

class tTeamPickerGrid : public tFittedGrid {
public:
    // teamName gives the name shown for a team number.
    tTeamPickerGrid(tTeamPicker& picker, std::function<QString(std::int32_t)> teamName, QWidget* parent = nullptr);

    // Runs after each pick.
    std::function<void()> Picked;

    // Picks the team of a grid cell (grid row 0 is the picker's row 1).
    bool PickGridCell(int row, int column);
    // Texts and highlights again from the picker.
    void Refresh();
    // Width that shows every division without scrolling.
    int FullWidth() const;
    // As high as its rows, and the scroll bar when the divisions are wider
    // than the grid.
    QSize sizeHint() const override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    tTeamPicker& picker_;
    std::function<QString(std::int32_t)> teamName_;
    bool scrolls_ = false;
};

}  // namespace prognova
