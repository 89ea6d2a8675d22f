/*
 * Runs the dialog in which a week's final scores are typed game by game and then checked in a
 * grid. entry_ (a tScoreEntry) holds the games, their order and the rules. The dialog reads the
 * next teams from it, hands it each pair of box texts, and copies what it accepts into the grid.
 * When entry_ reports that all games are entered, the dialog switches to checking through
 * StartChecking. Done copies every grid score back into entry_ before Apply, so edits made while
 * checking count. Cancel and reject both run CancelBtnClick.
 */
#include "tasks/scoreentrydlg.h"
#include "tasks/taskwidgets.h"

#include "help/helpsystem.h"
#include "messages.h"
#include "seasonstate.h"
#include "tasks/scoreentrygrid.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace prognova {

// entry_ is built from state.Quick in the initializer, before FormCreate reads its game count and
// next teams.
TQGetScoresDlg::TQGetScoresDlg(tProgramState& state, QWidget* owner)
    : tTaskDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), state_(state), entry_(state.Quick)
{
    setObjectName(QStringLiteral("QGetScoresDlg"));
    SetHelpContext(this, HelpTopicWeeklyTasks);
    FormCreate();
}

void TQGetScoresDlg::FormCreate()
{
    setWindowTitle(QStringLiteral(" GRX Prognova: Weekly Task: Enter Scores for Week ") +
                   QString::number(ScoredWeek(state_.Quick.WeekNumber, RegularWeeks(state_))));

    const tTeamScoreBoxes teamBoxes = TeamScoreBoxes(tr(" Team 1 "), tr(" Team 2 "));
    TeamLabel1 = teamBoxes.TeamLabel1;
    TeamLabel2 = teamBoxes.TeamLabel2;
    ScoresCombo1 = teamBoxes.ScoresCombo1;
    ScoresCombo2 = teamBoxes.ScoresCombo2;
    QWidget* boxes = teamBoxes.Boxes;

    // Page 0 of entryPages_ is the team boxes and page 1 is the all-entered panel, which
    // StartChecking brings to the front.
    entryPages_ = EntryPages(boxes, tr("All the scores for this week have been entered."),
                             {new QLabel(tr("1. Verify that the scores are correct.  ")),
                              new QLabel(tr("2. Change any that are incorrect. ")),
                              new QLabel(tr("3. Press the \"Done\" or \"Cancel\" button."))})
                      .Pages;

    Scores2OKBtn = Button("Scores2OKBtn", tr("2 &Scores OK"));
    Scores2OKBtn->setDefault(true);
    AllScoresOKBtn = Button("AllScoresOKBtn", tr("&Done"));
    // Done stays off until StartChecking turns it on, so Apply cannot run while games are still
    // being entered.
    AllScoresOKBtn->setEnabled(false);
    HelpBtn = Button("HelpBtn", tr("&Help"));
    CancelBtn = Button("CancelBtn", tr("Cancel"));

    ScoresGrid = new tScoreGrid;
    ScoresGrid->setObjectName(QStringLiteral("ScoresGrid"));
    ScoresGrid->SetGames(entry_.Games());
    // The grid only shows progress while games are entered; the palette set by tScoreGrid keeps
    // its disabled text at full contrast.
    ScoresGrid->setEnabled(false);

    auto* okRow = new QHBoxLayout;
    okRow->addWidget(Scores2OKBtn);
    okRow->addWidget(AllScoresOKBtn);
    auto* helpRow = new QHBoxLayout;
    helpRow->addWidget(HelpBtn);
    helpRow->addWidget(CancelBtn);
    helpRow->addStretch();
    auto* left = new QVBoxLayout;
    left->addWidget(entryPages_);
    left->addLayout(okRow);
    left->addStretch();
    left->addLayout(helpRow);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left);
    // The stretch factor gives the grid any width beyond what the left column needs.
    layout->addWidget(ScoresGrid, 1);

    connect(Scores2OKBtn, &QPushButton::clicked, this, &TQGetScoresDlg::Scores2OKBtnClick);
    connect(AllScoresOKBtn, &QPushButton::clicked, this, &TQGetScoresDlg::AllScoresOKBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &TQGetScoresDlg::CancelBtnClick);
    connect(HelpBtn, &QPushButton::clicked, this, &TQGetScoresDlg::HelpBtnClick);
    setTabOrder(ScoresCombo1, ScoresCombo2);
    setTabOrder(ScoresCombo2, Scores2OKBtn);

    // Preset scores and the first game's teams go in before the grid's current cell is placed on
    // the first score.
    resetBoxes();
    showNextTeams();
    ScoresGrid->SetCurrentScoreCell({0, ScoreColumn1});
    const QSize hint = sizeHint();
    // At least 491 by 311, or the size hint when larger, then bounded by the screen's available
    // area.
    ResizeWithinScreen(QSize(std::max(hint.width(), 491), std::max(hint.height(), 311)));
    ScoresCombo1->setFocus();
}

QString TQGetScoresDlg::teamName(std::int32_t team) const
{
    return QString::fromStdString(state_.TeamName(team));
}

void TQGetScoresDlg::showNextTeams()
{
    TeamLabel1->setText(teamName(entry_.NextTeam(1)));
    TeamLabel2->setText(teamName(entry_.NextTeam(2)));
}

tScoreEntryControls TQGetScoresDlg::controls() const
{
    return {ScoresCombo1, ScoresCombo2, Scores2OKBtn, AllScoresOKBtn, entryPages_, ScoresGrid};
}

void TQGetScoresDlg::resetBoxes()
{
    ResetScoreBoxes(controls());
}

void TQGetScoresDlg::Scores2OKBtnClick()
{
    // The row is read before EnterGame, so the grid row written below is the game just entered,
    // whatever NextRow reports afterwards.
    const int row = entry_.NextRow();
    const QString text1 = ScoresCombo1->currentText();
    const QString text2 = ScoresCombo2->currentText();
    const tScoreEntry::tEnter entered = entry_.EnterGame(text1.toStdString(), text2.toStdString());
    switch (entered) {
        // EnterGame declines, for example once every game is in: nothing on screen changes.
        case tScoreEntry::tEnter::NotEntering:
            return;
        case tScoreEntry::tEnter::BadFirst:
        case tScoreEntry::tEnter::BadSecond: {
            // The rejected box gets focus with its text selected, so the next keystroke replaces
            // the bad score.
            QComboBox* bad = entered == tScoreEntry::tEnter::BadFirst ? ScoresCombo1 : ScoresCombo2;
            SayError(ErrScoreRange);
            bad->setFocus();
            bad->lineEdit()->selectAll();
            return;
        }
        case tScoreEntry::tEnter::Entered:
        case tScoreEntry::tEnter::AllEntered:
            break;
    }
    const tScoreRow& game = entry_.Rows()[static_cast<std::size_t>(row)];
    // The scores go into the grid exactly as typed; they are checked again on Done.
    ScoresGrid->SetRow(row, teamName(game.Team1), text1, teamName(game.Team2), text2);
    ScoresGrid->scrollToItem(ScoresGrid->item(row, 0));
    // After the last game the boxes are not reset; the dialog moves straight to checking.
    if (entered == tScoreEntry::tEnter::AllEntered) {
        enterCheckingMode();
        return;
    }
    resetBoxes();
    showNextTeams();
    ScoresCombo1->setFocus();
    ScoresCombo1->lineEdit()->selectAll();
}

void TQGetScoresDlg::enterCheckingMode()
{
    StartChecking(controls());
}

void TQGetScoresDlg::AllScoresOKBtnClick()
{
    // Done does nothing until entering is over.
    if (entry_.Entering())
        return;
    // Done pressed by its shortcut while a cell is being edited: the edit counts.
    ScoresGrid->CommitEdit();
    // Each score cell of each row, including any the user corrected, is handed back to entry_
    // before Apply judges them.
    for (int row = 0; row < entry_.Games(); ++row) {
        for (const int column : {ScoreColumn1, ScoreColumn2})
            entry_.SetCellText(row, column, ScoresGrid->ScoreText(row, column).toStdString());
    }
    // Without loaded rankings nothing is applied and the dialog stays open.
    if (!state_.Rankings)
        return;
    switch (entry_.Apply(*state_.Rankings, state_.Quick, state_.Flags)) {
        case tScoreEntry::tApply::Applied:
            accept();
            return;
        case tScoreEntry::tApply::BadCell: {
            // The grid's current cell moves to the first cell that entry_ rejects, so the user can
            // correct it directly.
            const tScoreCell bad = *entry_.FirstBadCell();
            SayError(ErrScoreRange);
            ScoresGrid->SetCurrentScoreCell(bad);
            ScoresGrid->setFocus();
            return;
        }
        case tScoreEntry::tApply::Refused:
            // The scheduled teams do not fit the loaded main data: nothing was
            // applied, and the dialog stays open.
            SayError(ErrScheduleMismatch);
            return;
    }
}

void TQGetScoresDlg::CancelBtnClick()
{
    // With nothing entered, the dialog closes without asking.
    if (!entry_.ScoresEntered()) {
        done(QDialog::Rejected);
        return;
    }
    if (!AskYesNo(QuestionDiscardScores))
        return;
    // The entered scores are dropped from state_.Quick before the dialog closes as rejected.
    DiscardScores(state_.Quick);
    done(QDialog::Rejected);
}

void TQGetScoresDlg::HelpBtnClick()
{
    ShowHelpContext(HelpTopicWeeklyTasks);
}

// The close button and any other reject path go through the same question as Cancel.
void TQGetScoresDlg::reject()
{
    CancelBtnClick();
}

}  // namespace prognova
