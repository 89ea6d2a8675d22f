// The dialog of the weekly task for the playoff rounds and other games: a
// thin view over tPlayoffEntry. The team picker across the top, the two team
// labels and score boxes, the buttons, and the score grid for checking.
#pragma once

#include "tasks/playoffentry.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;
class QStackedWidget;
class QTableWidget;

namespace prognova {

struct tProgramState;

class TSlowScoresForm : public QDialog {
    Q_OBJECT

public:
    TSlowScoresForm(tProgramState& state, QWidget* parent = nullptr);

    const tPlayoffEntry& Entry() const { return entry_; }

    QTableWidget* TeamsGrid() const { return teamsGrid_; }
    QTableWidget* ScoresGrid() const { return scoresGrid_; }
    QComboBox* ScoresCombo1() const { return scoresCombo1_; }
    QComboBox* ScoresCombo2() const { return scoresCombo2_; }
    QLabel* TeamLabel1() const { return teamLabel1_; }
    QLabel* TeamLabel2() const { return teamLabel2_; }
    QPushButton* Scores2OKBtn() const { return scores2OKBtn_; }
    QPushButton* AllScoresOKBtn() const { return allScoresOKBtn_; }
    QPushButton* NotDoneBtn() const { return notDoneBtn_; }
    QPushButton* CancelBtn() const { return cancelBtn_; }
    QWidget* AllOKPanel() const { return allOKPanel_; }

    // Picks the team of a picker cell (row 0 is the division names).
    void PickTeam(int column, int row);

    void Scores2OKBtnClick();
    void AllScoresOKBtnClick();
    void NotDoneBtnClick();
    void CancelBtnClick();

    // Esc and the window's close button ask as Cancel does.
    void reject() override;

private:
    void HelpBtnClick();
    void ScoresGridItemChanged(int row, int column);
    void EnterVerifyMode(bool withNotDone);
    void ResumeEntering(bool allowed);
    void ShowEnteringState();
    void RefreshPicker();
    void ShowPickLabels();
    void ResetScoreBoxes();
    void SetGridRow(int row);
    void CommitOpenEdit();

    tProgramState& state_;
    tPlayoffEntry entry_;
    bool fillingGrid_ = false;

    QTableWidget* teamsGrid_;
    QLabel* teamLabel1_;
    QLabel* teamLabel2_;
    QComboBox* scoresCombo1_;
    QComboBox* scoresCombo2_;
    QPushButton* scores2OKBtn_;
    QPushButton* allScoresOKBtn_;
    QPushButton* notDoneBtn_;
    QPushButton* helpBtn_;
    QPushButton* cancelBtn_;
    QTableWidget* scoresGrid_;
    QStackedWidget* teamsOrPanel_;
    QWidget* allOKPanel_;
    QLabel* notDoneLabel_;
    QLabel* notDone2Label_;
};

}  // namespace prognova
