// TSlowForecastsForm: the weekly task's dialog in which the user picks two
// teams per game from the division picker and has the game forecast. In a
// regular week it adds games to the scheduled forecasts; from week code 100
// on it forecasts every game of the round. Cancel and the close button ask
// before taking back the forecasts made here; Esc does nothing. The rules live
// in tForecastChoice and tTeamPicker; this is the view over them.
#pragma once

#include "programstate.h"
#include "tasks/forecastchoice.h"
#include "tasks/taskwidgets.h"
#include "tasks/teampicker.h"

class QLabel;
class QPushButton;
class QStackedWidget;

namespace prognova {

class tTeamPickerGrid;

class TSlowForecastsForm : public tTaskDialog {
    Q_OBJECT

public:
    // Opens on state.Quick; state.Rankings must be loaded.
    TSlowForecastsForm(tProgramState& state, QWidget* owner);

    const tForecastChoice& Choice() const { return choice_; }
    tTeamPickerGrid* Picker() const { return TeamsGrid; }

    void ForecastBtnClick();
    void CancelBtnClick();
    void HelpBtnClick();

    // The window's close button runs Cancel's logic.
    void reject() override;

private:
    void FormCreate();
    void createLabelPages();
    void createSpreadsGrid();
    QString teamName(std::int32_t team) const;
    void ShowSpreadRow(std::int32_t s);
    void PickTeam();

    tProgramState& state_;
    tForecastChoice choice_;
    tTeamPicker picker_;

    tTeamPickerGrid* TeamsGrid = nullptr;
    QLabel* TeamLabel1 = nullptr;
    QLabel* TeamLabel2 = nullptr;
    QStackedWidget* labelPages_ = nullptr;  // the team labels, or AllOKPanel over them
    QPushButton* ForecastBtn = nullptr;
    QPushButton* DoneBtn = nullptr;
    QPushButton* HelpBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
    tFittedGrid* SpreadsGrid = nullptr;
};

}  // namespace prognova
