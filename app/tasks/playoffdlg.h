// The dialog of the weekly task for the playoff rounds and other games: a
// thin view over tPlayoffEntry. The team picker across the top, the two team
// labels and score boxes, the buttons, and the score grid for checking.
#pragma once

#include "tasks/playoffentry.h"
#include "tasks/taskwidgets.h"

class QComboBox;
class QLabel;
class QPushButton;
class QStackedWidget;

namespace prognova {

struct tScoreEntryControls;

struct tProgramState;
class tDialogSeam;
class tScoreGrid;
class tTeamPickerGrid;

class TSlowScoresForm : public tTaskDialog {
    Q_OBJECT

public:
    TSlowScoresForm(tProgramState& state, QWidget* owner = nullptr);

    const tPlayoffEntry& Entry() const { return entry_; }

    tTeamPickerGrid* TeamsGrid = nullptr;
    QLabel* TeamLabel1 = nullptr;
    QLabel* TeamLabel2 = nullptr;
    QComboBox* ScoresCombo1 = nullptr;
    QComboBox* ScoresCombo2 = nullptr;
    QPushButton* Scores2OKBtn = nullptr;
    QPushButton* AllScoresOKBtn = nullptr;
    QPushButton* NotDoneBtn = nullptr;
    QPushButton* HelpBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
    tScoreGrid* ScoresGrid = nullptr;
    QWidget* AllOKPanel = nullptr;
    QLabel* NotDoneLabel = nullptr;
    QLabel* NotDone2Label = nullptr;

    void Scores2OKBtnClick();
    void AllScoresOKBtnClick();
    void NotDoneBtnClick();
    void CancelBtnClick();
    void HelpBtnClick();

    // The window's close button asks as Cancel does; Esc does nothing.
    void reject() override;

private:
    void FormCreate();
    void EnterVerifyMode(bool withNotDone);
    void ResumeEntering(bool allowed);
    void showEntering();
    void showNotDone(bool shown);
    void showPicks();
    tScoreEntryControls controls() const;
    void resetBoxes();
    QString teamName(std::int32_t team) const;

    tProgramState& state_;
    tPlayoffEntry entry_;
    QStackedWidget* entryPages_ = nullptr;
};

// The weekly task's score entry of a playoff round or other games: the dialog
// with owner as its owner, run through the dialog seam; its result
// (QDialog::Accepted when the scores were applied).
int RunPlayoffScores(tProgramState& state, tDialogSeam& dialogs, QWidget* owner);

}  // namespace prognova
