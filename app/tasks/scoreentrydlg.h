// TQGetScoresDlg: the weekly task's dialog for the final scores of a week's
// scheduled games, entered game by game in schedule order and then checked in
// a grid. Done stores them and updates the rankings; Cancel and the close
// button ask before discarding entered scores; Esc does nothing. The rules
// live in tScoreEntry; this is the view over them.
#pragma once

#include "programstate.h"
#include "tasks/scoreentry.h"
#include "tasks/taskwidgets.h"

class QComboBox;
class QLabel;
class QPushButton;
class QStackedWidget;

namespace prognova {

struct tScoreEntryControls;

class tScoreGrid;

class TQGetScoresDlg : public tTaskDialog {
    Q_OBJECT

public:
    // Opens on state.Quick; state.Rankings must be loaded.
    TQGetScoresDlg(tProgramState& state, QWidget* owner);

    const tScoreEntry& Entry() const { return entry_; }

    void Scores2OKBtnClick();
    void AllScoresOKBtnClick();
    void CancelBtnClick();
    void HelpBtnClick();

    // The window's close button runs Cancel's logic.
    void reject() override;

private:
    void FormCreate();
    QString teamName(std::int32_t team) const;
    void showNextTeams();
    tScoreEntryControls controls() const;
    void resetBoxes();
    void enterCheckingMode();

    tProgramState& state_;
    tScoreEntry entry_;

    QLabel* TeamLabel1 = nullptr;
    QLabel* TeamLabel2 = nullptr;
    QComboBox* ScoresCombo1 = nullptr;
    QComboBox* ScoresCombo2 = nullptr;
    QPushButton* Scores2OKBtn = nullptr;
    QPushButton* AllScoresOKBtn = nullptr;
    QPushButton* HelpBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
    QStackedWidget* entryPages_ = nullptr;  // the group boxes, or AllOKPanel over them
    tScoreGrid* ScoresGrid = nullptr;
};

}  // namespace prognova
