/*
 * Dialog for entering a playoff week's game scores, over tPlayoffEntry, which holds the rules and
 * the entered rows. Entering works in a loop: two teams are picked in the picker grid, their
 * scores are typed in the two combo boxes, and Enter Game Score adds the game to the scores grid.
 * When the week is complete, or after All Games Entered, the dialog turns to checking. In that
 * mode the grid becomes editable and Done copies the grid's scores back into entry_ and applies
 * them. Not Done and a No to Cancel return to entering. RunPlayoffScores shows the dialog through
 * the dialog seam.
 */
#include "tasks/playoffdlg.h"
#include "tasks/taskwidgets.h"

#include "dialogs/dialogseam.h"
#include "help/helpsystem.h"
#include "messages.h"
#include "programstate.h"
#include "tasks/scoreentrygrid.h"
#include "tasks/teampickergrid.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace prognova {

namespace {

// Only labels given a name get an object name. These are the Cancel and Not Done lines of the
// checking page.
QLabel* PanelLabel(const QString& text, const char* name = nullptr)
{
    auto* label = new QLabel(text);
    if (name)
        label->setObjectName(QString::fromLatin1(name));
    return label;
}

}  // namespace

TSlowScoresForm::TSlowScoresForm(tProgramState& state, QWidget* owner)
    : tTaskDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      state_(state),
      entry_(PlayoffWeekOf(state), tTeamPicker(state.LeagueStructure, state.EraIndex))
{
    setObjectName(QStringLiteral("SlowScoresForm"));
    SetHelpContext(this, HelpTopicChoosingTeams);
    FormCreate();
}

void TSlowScoresForm::FormCreate()
{
    setWindowTitle(QString::fromStdString(PlayoffCaption(state_.LeagueStructure, state_.Quick.WeekNumber)));
    setSizeGripEnabled(true);
    // Start reads the week record before the widgets below take entry_'s picker and GridRows.
    entry_.Start(state_.Quick);

    TeamsGrid = new tTeamPickerGrid(entry_.Picker(), [this](std::int32_t team) { return teamName(team); });
    TeamsGrid->setObjectName(QStringLiteral("TeamsGrid"));
    TeamsGrid->Picked = [this] { showPicks(); };

    const tTeamScoreBoxes teamBoxes = TeamScoreBoxes(tr(" Team 1 "), tr(" Team 2  "));
    TeamLabel1 = teamBoxes.TeamLabel1;
    TeamLabel2 = teamBoxes.TeamLabel2;
    ScoresCombo1 = teamBoxes.ScoresCombo1;
    ScoresCombo2 = teamBoxes.ScoresCombo2;
    QWidget* boxes = teamBoxes.Boxes;

    // These two labels are kept as members so that showNotDone can hide or show them together with
    // the Not Done button.
    NotDoneLabel = PanelLabel(tr("3c. Or press the \"Not Done\" button"), "NotDoneLabel");
    NotDone2Label = PanelLabel(tr("      (to resume entering scores)."), "NotDone2Label");
    // Page 0 holds the team and score boxes. The second page, AllOKPanel, lists the checking
    // steps.
    const tEntryPages pages = EntryPages(
        boxes, tr("All the scores for this week\nhave been entered."),
        {PanelLabel(tr("1. Verify that the scores are correct.")), PanelLabel(tr("2. Change any that are incorrect.")),
         PanelLabel(tr("3a. Press the \"Done\" button.")),
         PanelLabel(tr("3b. Or press the \"Cancel\" button (to"), "CancelLabel"),
         PanelLabel(tr("      throw away the scores)."), "CancelLabel2"), NotDoneLabel, NotDone2Label});
    entryPages_ = pages.Pages;
    AllOKPanel = pages.AllOKPanel;

    Scores2OKBtn = Button("Scores2OKBtn", tr("&Enter Game Score"));
    Scores2OKBtn->setDefault(true);
    AllScoresOKBtn = Button("AllScoresOKBtn", tr("&All Games Entered"));
    AllScoresOKBtn->setEnabled(false);
    NotDoneBtn = Button("NotDoneBtn", tr("&Not Done"));
    HelpBtn = Button("HelpBtn", tr("&Help"));
    CancelBtn = Button("CancelBtn", tr("Cancel"));
    // With auto-default off, Enter still presses Enter Game Score even when focus is on one of
    // these buttons.
    for (QPushButton* button : {AllScoresOKBtn, NotDoneBtn, HelpBtn, CancelBtn})
        button->setAutoDefault(false);

    ScoresGrid = new tScoreGrid;
    ScoresGrid->setObjectName(QStringLiteral("ScoresGrid"));
    ScoresGrid->SetGames(entry_.GridRows());
    // The grid cannot be selected or edited until checking starts.
    ScoresGrid->SetSelectableRows(0);
    ScoresGrid->setEnabled(false);

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(Scores2OKBtn);
    buttons->addWidget(AllScoresOKBtn);
    buttons->addWidget(NotDoneBtn);
    buttons->addStretch();
    buttons->addWidget(HelpBtn);
    buttons->addWidget(CancelBtn);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(entryPages_);
    bottom->addLayout(buttons);
    bottom->addWidget(ScoresGrid, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(TeamsGrid, 1);
    layout->addLayout(bottom, 1);

    connect(Scores2OKBtn, &QPushButton::clicked, this, &TSlowScoresForm::Scores2OKBtnClick);
    connect(AllScoresOKBtn, &QPushButton::clicked, this, &TSlowScoresForm::AllScoresOKBtnClick);
    connect(NotDoneBtn, &QPushButton::clicked, this, &TSlowScoresForm::NotDoneBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &TSlowScoresForm::CancelBtnClick);
    connect(HelpBtn, &QPushButton::clicked, this, &TSlowScoresForm::HelpBtnClick);
    // Tabbing runs picker, first score, second score, then Enter Game Score.
    setTabOrder(TeamsGrid, ScoresCombo1);
    setTabOrder(ScoresCombo1, ScoresCombo2);
    setTabOrder(ScoresCombo2, Scores2OKBtn);

    // The dialog opens entering scores: the boxes are reset, Not Done is hidden and the current
    // cell is the first score of row 0.
    resetBoxes();
    showNotDone(false);
    ScoresGrid->SetCurrentScoreCell({0, ScoreColumn1});
    // At least 635 wide, or the picker's full width plus 24. The height is 460.
    ResizeWithinScreen(QSize(std::max(635, TeamsGrid->FullWidth() + 24), 460));
    TeamsGrid->setFocus();
}

QString TSlowScoresForm::teamName(std::int32_t team) const
{
    return QString::fromStdString(state_.TeamName(team));
}

void TSlowScoresForm::showPicks()
{
    const auto label = [this](int slot) {
        const std::int32_t team = entry_.Picker().Pick(slot);
        // An empty slot shows an empty label rather than a team name.
        return team == NoPick ? QString() : teamName(team);
    };
    TeamLabel1->setText(label(1));
    TeamLabel2->setText(label(2));
}

tScoreEntryControls TSlowScoresForm::controls() const
{
    // The widgets that the shared score-entry helpers (ResetScoreBoxes, StartChecking) act on, in
    // their expected order.
    return {ScoresCombo1, ScoresCombo2, Scores2OKBtn, AllScoresOKBtn, entryPages_, ScoresGrid};
}

void TSlowScoresForm::resetBoxes()
{
    ResetScoreBoxes(controls());
}

void TSlowScoresForm::showNotDone(bool shown)
{
    NotDoneBtn->setVisible(shown);
    NotDoneLabel->setVisible(shown);
    NotDone2Label->setVisible(shown);
}

void TSlowScoresForm::Scores2OKBtnClick()
{
    // The texts are read before EnterGame, so the grid row shows exactly what was typed.
    const QString text1 = ScoresCombo1->currentText();
    const QString text2 = ScoresCombo2->currentText();
    const tPlayoffEntry::tEnterResult result = entry_.EnterGame(state_.Quick, text1.toStdString(), text2.toStdString());
    if (result.Error == ErrTwoDifferentTeams) {
        SayError(result.Error);
        TeamsGrid->setFocus();
        return;
    }
    if (result.Error != 0) {
        // A BadBox of 2 points to the second box, and any other value to the first. Selecting its
        // text lets the user simply retype it.
        QComboBox* bad = result.BadBox == 2 ? ScoresCombo2 : ScoresCombo1;
        SayError(result.Error);
        bad->setFocus();
        bad->lineEdit()->selectAll();
        return;
    }
    // Nothing was entered and no error was given, so the dialog stays as it is.
    if (!result.Entered)
        return;

    // The grid grows when other games go past the games of a scheduled week.
    const int row = entry_.GamesEntered() - 1;
    if (ScoresGrid->rowCount() < entry_.GridRows())
        ScoresGrid->setRowCount(entry_.GridRows());
    const tScoreRow& game = entry_.Rows()[static_cast<std::size_t>(row)];
    ScoresGrid->SetRow(row, teamName(game.Team1), text1, teamName(game.Team2), text2);
    // Only the rows entered so far can be selected.
    ScoresGrid->SetSelectableRows(entry_.GamesEntered());
    ScoresGrid->scrollToItem(ScoresGrid->item(row, 0));
    TeamsGrid->Refresh();
    showPicks();
    resetBoxes();
    // A game that completes the week starts checking without Not Done. entry_ is not called here,
    // unlike the All Games Entered path.
    if (result.Complete) {
        EnterVerifyMode(false);
        return;
    }
    AllScoresOKBtn->setEnabled(entry_.AllScoresOkEnabled());
    TeamsGrid->setFocus();
}

void TSlowScoresForm::EnterVerifyMode(bool withNotDone)
{
    // Only the All Games Entered path passes true and tells entry_ to enter verify mode.
    if (withNotDone)
        entry_.EnterVerifyMode(true, state_.Quick);
    StartChecking(controls());
    TeamsGrid->setEnabled(false);
    showNotDone(withNotDone);
}

void TSlowScoresForm::ResumeEntering(bool allowed)
{
    // When entry_ refuses to resume, only the Not Done widgets are hidden.
    if (!entry_.ResumeEntering(allowed)) {
        showNotDone(false);
        return;
    }
    showEntering();
}

// The widgets of entering again, after Not Done or No to Cancel.
void TSlowScoresForm::showEntering()
{
    // This undoes checking mode: the button gets its entering label back and Enter Game Score is
    // again the default.
    showNotDone(false);
    AllScoresOKBtn->setText(tr("&All Games Entered"));
    AllScoresOKBtn->setEnabled(entry_.AllScoresOkEnabled());
    AllScoresOKBtn->setDefault(false);
    Scores2OKBtn->setEnabled(true);
    Scores2OKBtn->setDefault(true);
    ScoresCombo1->setEnabled(true);
    ScoresCombo2->setEnabled(true);
    TeamsGrid->setEnabled(true);
    TeamsGrid->Refresh();
    showPicks();
    ScoresGrid->SetChecking(false);
    // While entering, the grid is shown but cannot be used.
    ScoresGrid->setEnabled(false);
    entryPages_->setCurrentIndex(0);
    TeamsGrid->setFocus();
}

void TSlowScoresForm::AllScoresOKBtnClick()
{
    // While entering, this button switches to checking. It does so only when entry_ allows it.
    if (entry_.EnteringScores()) {
        if (entry_.AllScoresOkEnabled())
            EnterVerifyMode(true);
        return;
    }
    // Done pressed by its shortcut while a cell is being edited: the edit counts.
    ScoresGrid->CommitEdit();
    // Each entered row's two score cells are copied back into entry_, because the user may have
    // changed them while checking.
    for (int row = 0; row < entry_.GamesEntered(); ++row)
        for (const int column : {ScoreColumn1, ScoreColumn2})
            entry_.SetScoreText(row, column, ScoresGrid->ScoreText(row, column).toStdString());
    // Without loaded rankings, the scores cannot be applied.
    if (!state_.Rankings) {
        SayError(ErrScheduleMismatch);
        return;
    }
    const tPlayoffEntry::tDoneResult done = entry_.Done(state_.Quick, *state_.Rankings, state_.Flags);
    if (done.Error == ErrScoreRange) {
        SayError(done.Error);
        // The cell whose score is out of range gets the focus so it can be corrected.
        ScoresGrid->SetCurrentScoreCell({done.Row, done.Column});
        ScoresGrid->setFocus();
        return;
    }
    if (done.Error != 0) {
        // The teams do not fit the loaded main data: nothing was applied.
        SayError(done.Error);
        return;
    }
    // The dialog closes only after Done has applied the scores.
    accept();
}

void TSlowScoresForm::NotDoneBtnClick()
{
    // Whether entering may resume is entry_'s decision. ResumeEntering only follows it.
    ResumeEntering(entry_.MayResume());
}

void TSlowScoresForm::CancelBtnClick()
{
    // Cancel always asks. entry_ picks the question for the current mode and decides the outcome
    // from the answer.
    const bool yes = AskYesNo(entry_.CancelQuestion());
    switch (entry_.CancelAnswered(yes, state_.Quick)) {
        case tPlayoffEntry::tCancelOutcome::Close:
            done(QDialog::Rejected);
            return;
        case tPlayoffEntry::tCancelOutcome::Resumed:
            showEntering();
            return;
        case tPlayoffEntry::tCancelOutcome::Stay:
            // The dialog stays open, and Not Done reappears when entry_ says it should.
            showNotDone(entry_.NotDoneShown());
            return;
    }
}

void TSlowScoresForm::HelpBtnClick()
{
    ShowHelpContext(HelpTopicChoosingTeams);
}

void TSlowScoresForm::reject()
{
    // Closing the window goes through Cancel's question, the same as the Cancel button.
    CancelBtnClick();
}

int RunPlayoffScores(tProgramState& state, tDialogSeam& dialogs, QWidget* owner)
{
    // The dialog lives on the stack, and the function returns the seam's Exec result.
    TSlowScoresForm dialog(state, owner);
    return dialogs.Exec(dialog);
}

}  // namespace prognova
