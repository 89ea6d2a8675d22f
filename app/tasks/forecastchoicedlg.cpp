/*
 * Dialog over tForecastChoice and tTeamPicker. The picker grid reports each pick to PickTeam,
 * which labels the slot just filled. Forecast Game passes the two picks to ForecastTeams, adds the
 * new row to the spreads grid and clears the picks for the next game. Once the list is full,
 * picking is locked, the labels give way to the "full" page and Done becomes the default. Cancel
 * and reject ask the choice's question and, on Yes, take back only the forecasts made here.
 */
#include "tasks/forecastchoicedlg.h"
#include "tasks/taskwidgets.h"
#include "views/viewtables.h"

#include "help/helpsystem.h"
#include "messages.h"
#include "structure.h"
#include "tasks/teampickergrid.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace prognova {

namespace {

int Rounds(const tProgramState& state)
{
    // The number of playoff rounds in the loaded league structure for the current era.
    return PlayoffRounds(state.LeagueStructure, state.EraIndex);
}

std::int32_t GamesOfForecastRound(const tProgramState& state)
{
    const int round = ForecastRound(state.Quick.WeekNumber, Rounds(state));
    // Round 0 means the week code is outside the playoff rounds, so no game count applies.
    return round > 0 ? PlayoffRoundGames(state.LeagueStructure, state.EraIndex, round) : 0;
}

}  // namespace

// choice_ is built from state before the dialog changes anything, so it records the forecasts and
// the ForecastDone flag as they stood at opening.
TSlowForecastsForm::TSlowForecastsForm(tProgramState& state, QWidget* owner)
    : tTaskDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      state_(state),
      choice_(state.Quick, state.Flags, state.Quick.WeekNumber, Rounds(state), GamesOfForecastRound(state)),
      picker_(state.LeagueStructure, state.EraIndex)
{
    setObjectName(QStringLiteral("SlowForecastsForm"));
    setSizeGripEnabled(true);
    FormCreate();
}

void TSlowForecastsForm::FormCreate()
{
    SetHelpContext(this, choice_.ChooseAllMode() ? HelpTopicChoosingTeams : HelpTopicWeeklyTasks);
    if (choice_.ChooseAllMode()) {
        // The title names the round of the week after state_.Quick.WeekNumber.
        setWindowTitle(QStringLiteral(" GRX Prognova: Weekly Task: Choose Teams for ") +
                       QString::fromStdString(RoundName(state_.LeagueStructure, state_.Quick.WeekNumber + 1)));
    } else {
        setWindowTitle(QStringLiteral(" GRX Prognova: Weekly Task: Choose Teams for Additional Forecasts"));
    }

    TeamsGrid = new tTeamPickerGrid(picker_, [this](std::int32_t team) { return teamName(team); });
    TeamsGrid->setObjectName(QStringLiteral("TeamsGrid"));
    // Every pick made in the grid updates the team labels.
    TeamsGrid->Picked = [this] { PickTeam(); };

    createLabelPages();
    ForecastBtn = Button("ForecastBtn", tr("Forecast &Game"));
    ForecastBtn->setDefault(true);
    DoneBtn = Button("DoneBtn", tr("&Done"));
    // Done stays off until ForecastTeams enables it.
    DoneBtn->setEnabled(false);
    HelpBtn = Button("HelpBtn", tr("&Help"));
    CancelBtn = Button("CancelBtn", tr("Cancel"));

    createSpreadsGrid();

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ForecastBtn);
    buttons->addWidget(DoneBtn);
    auto* helpRow = new QHBoxLayout;
    helpRow->addWidget(HelpBtn);
    helpRow->addWidget(CancelBtn);
    auto* left = new QVBoxLayout;
    left->addWidget(labelPages_);
    left->addLayout(buttons);
    left->addStretch();
    left->addLayout(helpRow);
    auto* bottom = new QHBoxLayout;
    bottom->addLayout(left);
    bottom->addWidget(SpreadsGrid, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(TeamsGrid, 1);
    layout->addLayout(bottom, 1);

    connect(ForecastBtn, &QPushButton::clicked, this, &TSlowForecastsForm::ForecastBtnClick);
    connect(DoneBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &TSlowForecastsForm::CancelBtnClick);
    connect(HelpBtn, &QPushButton::clicked, this, &TSlowForecastsForm::HelpBtnClick);

    // A list already full when the dialog opens offers only Cancel.
    if (choice_.Full()) {
        TeamsGrid->setEnabled(false);
        ForecastBtn->setEnabled(false);
        ForecastBtn->setDefault(false);
        // Page 1 is the "maximum number of spreads" page from createLabelPages.
        labelPages_->setCurrentIndex(1);
    }

    const QSize hint = sizeHint();
    // The picker's full width plus its margin on both sides, so all of its columns fit without
    // scrolling.
    const int pickerWidth = TeamsGrid->FullWidth() + 2 * layout->contentsMargins().left();
    // At least 635 by 460, or larger when the layout or the picker needs more.
    ResizeWithinScreen(QSize(std::max({hint.width(), pickerWidth, 635}), std::max(hint.height(), 460)));
    TeamsGrid->setFocus();
}

// The picked teams' labels, and the page shown in their place once the list
// is full.
void TSlowForecastsForm::createLabelPages()
{
    auto* Label1 = new QLabel(tr("First Team"));
    Label1->setObjectName(QStringLiteral("Label1"));
    auto* Label2 = new QLabel(tr("Second Team"));
    Label2->setObjectName(QStringLiteral("Label2"));
    TeamLabel1 = FramedLabel("TeamLabel1");
    TeamLabel2 = FramedLabel("TeamLabel2");
    auto* labels = new QWidget;
    auto* labelsLayout = new QGridLayout(labels);
    labelsLayout->setContentsMargins(0, 0, 0, 0);
    labelsLayout->addWidget(Label1, 0, 0);
    labelsLayout->addWidget(Label2, 0, 1);
    labelsLayout->addWidget(TeamLabel1, 1, 0);
    labelsLayout->addWidget(TeamLabel2, 1, 1);
    labelsLayout->setRowStretch(2, 1);

    labelPages_ = EntryPages(labels, tr("The maximum number of spreads have been forecast."),
                             {new QLabel(tr("Press the \"Done\" or \"Cancel\" button."))})
                      .Pages;
}

void TSlowForecastsForm::createSpreadsGrid()
{
    // Spreads: favourite, connector, other team, connector, spread.
    SpreadsGrid = new tFittedGrid;
    SpreadsGrid->setObjectName(QStringLiteral("SpreadsGrid"));
    SpreadsGrid->setColumnCount(static_cast<int>(ForecastGridSamples.size()));
    // One row per forecast the week record can hold. Rows are never added later, so ShowSpreadRow
    // ignores any s beyond this count.
    SpreadsGrid->setRowCount(std::max(choice_.Capacity(), 0));
    SpreadsGrid->horizontalHeader()->hide();
    SpreadsGrid->verticalHeader()->hide();
    SpreadsGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    SpreadsGrid->setSelectionMode(QAbstractItemView::NoSelection);
    SpreadsGrid->setFocusPolicy(Qt::NoFocus);
    // The row height is the font's line height plus 4 pixels.
    SpreadsGrid->verticalHeader()->setDefaultSectionSize(QFontMetrics(SpreadsGrid->font()).height() + 4);
    // Each column holds its sample whole as the cells draw it (" Even" too);
    // the names take any room beyond.
    QList<int> widths;
    for (const char* sample : ForecastGridSamples)
        widths << DrawnColumnWidth(*SpreadsGrid, QString::fromLatin1(sample));
    // Columns 0 and 2 hold the team names.
    SpreadsGrid->SetColumnWidths(widths, {0, 2});
    // Forecasts already made before the dialog opened are shown, up to the grid's rows.
    for (std::int32_t s = 1; s <= state_.Quick.NumSpreads && s <= choice_.Capacity(); ++s)
        ShowSpreadRow(s);
}

QString TSlowForecastsForm::teamName(std::int32_t team) const
{
    return QString::fromStdString(state_.TeamName(team));
}

void TSlowForecastsForm::ShowSpreadRow(std::int32_t s)
{
    const tSpreadRow row = SpreadRow(state_.Quick, s);
    // Forecast s is shown in grid row s-1. For example, the first forecast goes in row 0.
    const int r = static_cast<int>(s) - 1;
    if (r < 0 || r >= SpreadsGrid->rowCount())
        return;
    const QString texts[] = {QString::fromStdString(state_.TeamName(row.Team1)), QString::fromStdString(row.Connector),
                             QString::fromStdString(state_.TeamName(row.Team2)), QString::fromStdString(row.By),
                             QString::fromStdString(row.Spread)};
    for (int column = 0; column < 5; ++column) {
        auto* cell = new QTableWidgetItem(texts[column]);
        // The cells can be enabled but not selected or edited.
        cell->setFlags(Qt::ItemIsEnabled);
        SpreadsGrid->setItem(r, column, cell);
    }
    // This keeps the newest forecast in view when the list is longer than the grid.
    SpreadsGrid->scrollToItem(SpreadsGrid->item(r, 0));
}

void TSlowForecastsForm::PickTeam()
{
    // The slot just filled is the one before the next.
    const int filled = picker_.PickSlot() == 2 ? 1 : 2;
    QLabel* label = filled == 1 ? TeamLabel1 : TeamLabel2;
    label->setText(teamName(picker_.Pick(filled)));
}

void TSlowForecastsForm::ForecastBtnClick()
{
    // Without loaded rankings nothing can be forecast, and the button does nothing.
    if (!state_.Rankings)
        return;
    // The picks are told apart by team number, not by the names shown.
    const tForecastChoice::tForecast result = choice_.ForecastTeams(*state_.Rankings, picker_.Pick(1), picker_.Pick(2));
    switch (result) {
        case tForecastChoice::tForecast::NotTwoTeams:
            SayError(ErrTwoDifferentTeams);
            TeamsGrid->setFocus();
            return;
        case tForecastChoice::tForecast::Refused:
            // The picker's teams do not fit the loaded main data.
            SayError(ErrTeamCountDiffers, state_.Rankings->FileName);
            TeamsGrid->setFocus();
            return;
        case tForecastChoice::tForecast::ListFull:
            // The choice changed nothing, and no message is shown.
            return;
        case tForecastChoice::tForecast::Forecast:
        case tForecastChoice::tForecast::Full:
            break;
    }
    // ForecastTeams has already raised NumSpreads, so the count is the new forecast's number.
    ShowSpreadRow(state_.Quick.NumSpreads);
    picker_.ClearPicks();
    TeamsGrid->Refresh();
    // In a playoff round this stays off until the result is Full.
    DoneBtn->setEnabled(choice_.DoneEnabled());
    // When full, no further pick can be made. Done takes over as the default button and gets the
    // focus, and a beep tells the user.
    if (result == tForecastChoice::tForecast::Full) {
        TeamsGrid->setEnabled(false);
        ForecastBtn->setEnabled(false);
        ForecastBtn->setDefault(false);
        labelPages_->setCurrentIndex(1);
        DoneBtn->setDefault(true);
        DoneBtn->setFocus();
        QApplication::beep();
        return;
    }
    // Both labels are emptied because the picks were cleared above.
    TeamLabel1->clear();
    TeamLabel2->clear();
    TeamsGrid->setFocus();
}

void TSlowForecastsForm::CancelBtnClick()
{
    const int question = choice_.CancelQuestion();
    // A question of 0 closes at once. A No answer keeps the dialog open with nothing changed.
    if (question != 0 && !AskYesNo(question))
        return;
    // Earlier forecasts stay, because TakeBack restores only from FirstNewSpread on.
    if (choice_.ForecastMade())
        choice_.TakeBack();
    done(QDialog::Rejected);
}

void TSlowForecastsForm::HelpBtnClick()
{
    ShowHelpContext(choice_.ChooseAllMode() ? HelpTopicChoosingTeams : HelpTopicWeeklyTasks);
}

// Closing the window goes through the same question and take-back as the Cancel button.
void TSlowForecastsForm::reject()
{
    CancelBtnClick();
}

}  // namespace prognova
