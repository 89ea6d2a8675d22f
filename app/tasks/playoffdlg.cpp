#include "tasks/playoffdlg.h"

#include "help/helpsystem.h"
#include "messages.h"
#include "programstate.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStackedWidget>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

#include <functional>

namespace prognova {

namespace {

constexpr int DialogHelpContext = 900;
constexpr int FirstScrollRow = 15;
constexpr int ScoreItems = 99;  // "0" to "98"
constexpr int PresetScoreItem = 21;

QString Q(const std::string& text)
{
    return QString::fromStdString(text);
}

// The team picker: left button released over a team, or the space bar on the
// current cell, picks that team. Row 0 of the picker is the header.
class tPickerGrid : public QTableWidget {
public:
    using QTableWidget::QTableWidget;
    std::function<void(int column, int row)> Pick;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        QTableWidget::mouseReleaseEvent(event);
        const QModelIndex index = indexAt(event->position().toPoint());
        if (event->button() == Qt::LeftButton && index.isValid() && Pick)
            Pick(index.column(), index.row() + 1);
    }
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_Space) {
            if (currentIndex().isValid() && Pick)
                Pick(currentIndex().column(), currentIndex().row() + 1);
            return;
        }
        QTableWidget::keyPressEvent(event);
    }
};

// Score cells take digits only; the open editor is known so that Done can
// take an edit not yet committed.
class tScoreCellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        auto* editor = new QLineEdit(parent);
        editor->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), editor));
        editor->setFrame(false);
        (void)option;
        (void)index;
        editor_ = editor;
        return editor;
    }
    void CommitOpenEditor()
    {
        if (editor_)
            emit commitData(editor_);
    }

private:
    mutable QPointer<QLineEdit> editor_;
};

// The score grid: every move of the current cell goes through Select, which
// may turn it to another cell or refuse it; only digits, Backspace and Enter
// reach a cell.
class tScoresGrid : public QTableWidget {
public:
    using QTableWidget::QTableWidget;
    std::function<tPlayoffEntry::tCellMove(int fromColumn, int fromRow, int column, int row)> Select;

protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override
    {
        const QModelIndex wanted = QTableWidget::moveCursor(action, modifiers);
        return Checked(wanted);
    }
    void mousePressEvent(QMouseEvent* event) override
    {
        const QModelIndex wanted = indexAt(event->position().toPoint());
        if (!wanted.isValid() || !Select) {
            QTableWidget::mousePressEvent(event);
            return;
        }
        const QModelIndex target = Checked(wanted);
        if (target == wanted) {
            QTableWidget::mousePressEvent(event);
            return;
        }
        setFocus();
        if (target.isValid())
            setCurrentIndex(target);
        event->accept();
    }
    void keyPressEvent(QKeyEvent* event) override
    {
        const QString text = event->text();
        if (text.size() == 1 && text[0].isPrint() && !text[0].isDigit()) {
            event->accept();  // dropped
            return;
        }
        QTableWidget::keyPressEvent(event);
    }

private:
    QModelIndex Checked(const QModelIndex& wanted)
    {
        const QModelIndex from = currentIndex();
        if (!Select || !wanted.isValid() || wanted == from)
            return wanted;
        const tPlayoffEntry::tCellMove move = Select(from.isValid() ? from.column() : -1,
                                                     from.isValid() ? from.row() : -1, wanted.column(), wanted.row());
        if (move.Error != 0)
            SayError(move.Error);
        if (!move.Allowed)
            return from;
        return model()->index(move.Row, move.Column);
    }
};

QLabel* BevelLabel(QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setMinimumHeight(label->fontMetrics().height() + 8);
    return label;
}

QComboBox* ScoreBox(QWidget* parent)
{
    auto* box = new QComboBox(parent);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    for (int score = 0; score < ScoreItems; ++score)
        box->addItem(QString::number(score));
    box->setCurrentIndex(PresetScoreItem);
    box->lineEdit()->setMaxLength(2);
    return box;
}

}  // namespace

TSlowScoresForm::TSlowScoresForm(tProgramState& state, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      state_(state),
      entry_(PlayoffWeekOf(state), tTeamPicker(state.LeagueStructure, state.EraIndex))
{
    setObjectName(QStringLiteral("TSlowScoresForm"));
    setWindowTitle(Q(PlayoffCaption(state.LeagueStructure, state.Quick.WeekNumber)));
    setSizeGripEnabled(true);
    resize(635, 460);
    SetHelpContext(this, DialogHelpContext);
    entry_.Start(state_.Quick);

    // The team picker: one column per division, its name in the header.
    const tTeamPicker& picker = entry_.Picker();
    auto* teamsGrid = new tPickerGrid(picker.Rows() - 1, picker.Columns(), this);
    teamsGrid_ = teamsGrid;
    teamsGrid_->setObjectName(QStringLiteral("TeamsGrid"));
    teamsGrid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    teamsGrid_->setSelectionMode(QAbstractItemView::NoSelection);
    teamsGrid_->setShowGrid(false);
    teamsGrid_->verticalHeader()->hide();
    const QFontMetrics metrics = fontMetrics();
    teamsGrid_->verticalHeader()->setDefaultSectionSize(metrics.height() + 2);
    teamsGrid_->horizontalHeader()->setMinimumHeight(metrics.height() + 4);
    teamsGrid_->horizontalHeader()->setSectionsClickable(false);
    teamsGrid_->horizontalHeader()->setDefaultSectionSize(metrics.horizontalAdvance(QStringLiteral(" San Francisco ")));
    for (int column = 0; column < picker.Columns(); ++column)
        teamsGrid_->setHorizontalHeaderItem(column, new QTableWidgetItem(Q(picker.DivisionName(column))));
    teamsGrid->Pick = [this](int column, int row) { PickTeam(column, row); };

    // The two teams and their scores, and the panel that covers them while checking.
    auto* groupBox1 = new QGroupBox(QStringLiteral(" Team 1 "));
    groupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto* groupBox2 = new QGroupBox(QStringLiteral(" Team 2  "));
    groupBox2->setObjectName(QStringLiteral("GroupBox2"));
    teamLabel1_ = BevelLabel(groupBox1);
    teamLabel1_->setObjectName(QStringLiteral("TeamLabel1"));
    teamLabel2_ = BevelLabel(groupBox2);
    teamLabel2_->setObjectName(QStringLiteral("TeamLabel2"));
    scoresCombo1_ = ScoreBox(groupBox1);
    scoresCombo1_->setObjectName(QStringLiteral("ScoresCombo1"));
    scoresCombo2_ = ScoreBox(groupBox2);
    scoresCombo2_->setObjectName(QStringLiteral("ScoresCombo2"));
    for (auto [box, label, combo] :
         {std::tuple{groupBox1, teamLabel1_, scoresCombo1_}, std::tuple{groupBox2, teamLabel2_, scoresCombo2_}}) {
        auto* layout = new QVBoxLayout(box);
        layout->addWidget(label);
        layout->addWidget(combo);
        layout->addStretch();
    }
    auto* teamsPage = new QWidget;
    auto* teamsLayout = new QHBoxLayout(teamsPage);
    teamsLayout->setContentsMargins(0, 0, 0, 0);
    teamsLayout->addWidget(groupBox1);
    teamsLayout->addWidget(groupBox2);

    allOKPanel_ = new QFrame;
    allOKPanel_->setObjectName(QStringLiteral("AllOKPanel"));
    static_cast<QFrame*>(allOKPanel_)->setFrameStyle(QFrame::Panel | QFrame::Raised);
    auto* panelLayout = new QVBoxLayout(allOKPanel_);
    for (const char* text : {"All the scores for this week", "have been entered."}) {
        auto* bold = new QLabel(QString::fromLatin1(text));
        QFont font = bold->font();
        font.setBold(true);
        bold->setFont(font);
        panelLayout->addWidget(bold);
    }
    panelLayout->addWidget(new QLabel(QStringLiteral("1. Verify that the scores are correct.")));
    panelLayout->addWidget(new QLabel(QStringLiteral("2. Change any that are incorrect.")));
    panelLayout->addWidget(new QLabel(QStringLiteral("3a. Press the \"Done\" button.")));
    auto* cancelLabel = new QLabel(QStringLiteral("3b. Or press the \"Cancel\" button (to"));
    cancelLabel->setObjectName(QStringLiteral("CancelLabel"));
    auto* cancelLabel2 = new QLabel(QStringLiteral("      throw away the scores)."));
    cancelLabel2->setObjectName(QStringLiteral("CancelLabel2"));
    notDoneLabel_ = new QLabel(QStringLiteral("3c. Or press the \"Not Done\" button"));
    notDoneLabel_->setObjectName(QStringLiteral("NotDoneLabel"));
    notDone2Label_ = new QLabel(QStringLiteral("      (to resume entering scores)."));
    notDone2Label_->setObjectName(QStringLiteral("NotDone2Label"));
    for (QLabel* label : {cancelLabel, cancelLabel2, notDoneLabel_, notDone2Label_})
        panelLayout->addWidget(label);
    panelLayout->addStretch();

    teamsOrPanel_ = new QStackedWidget;
    teamsOrPanel_->addWidget(teamsPage);
    teamsOrPanel_->addWidget(allOKPanel_);

    // The buttons.
    scores2OKBtn_ = new QPushButton(QStringLiteral("&Enter Game Score"));
    scores2OKBtn_->setObjectName(QStringLiteral("Scores2OKBtn"));
    scores2OKBtn_->setDefault(true);
    allScoresOKBtn_ = new QPushButton(QStringLiteral("&All Games Entered"));
    allScoresOKBtn_->setObjectName(QStringLiteral("AllScoresOKBtn"));
    notDoneBtn_ = new QPushButton(QStringLiteral("&Not Done"));
    notDoneBtn_->setObjectName(QStringLiteral("NotDoneBtn"));
    helpBtn_ = new QPushButton(QStringLiteral("&Help"));
    helpBtn_->setObjectName(QStringLiteral("HelpBtn"));
    cancelBtn_ = new QPushButton(QStringLiteral("Cancel"));
    cancelBtn_->setObjectName(QStringLiteral("CancelBtn"));
    for (QPushButton* button : {allScoresOKBtn_, notDoneBtn_, helpBtn_, cancelBtn_})
        button->setAutoDefault(false);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(scores2OKBtn_);
    buttons->addWidget(allScoresOKBtn_);
    buttons->addWidget(notDoneBtn_);
    buttons->addStretch();
    buttons->addWidget(helpBtn_);
    buttons->addWidget(cancelBtn_);

    // The score grid: first team, its score, second team, its score.
    auto* scoresGrid = new tScoresGrid(entry_.GridRows(), 4, this);
    scoresGrid_ = scoresGrid;
    scoresGrid_->setObjectName(QStringLiteral("ScoresGrid"));
    scoresGrid_->horizontalHeader()->hide();
    scoresGrid_->verticalHeader()->hide();
    scoresGrid_->setSelectionMode(QAbstractItemView::SingleSelection);
    scoresGrid_->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                                 QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
    auto* delegate = new tScoreCellDelegate(scoresGrid_);
    scoresGrid_->setItemDelegate(delegate);
    const QFontMetrics gridMetrics = scoresGrid_->fontMetrics();
    scoresGrid_->verticalHeader()->setDefaultSectionSize(gridMetrics.height() + 4);
    const char* samples[] = {"_San Franciscox_", "_x88_", "_San Franciscox_", "_88x_"};
    for (int column = 0; column < 4; ++column)
        scoresGrid_->setColumnWidth(column, gridMetrics.horizontalAdvance(QString::fromLatin1(samples[column])));
    scoresGrid->Select = [this](int fromColumn, int fromRow, int column, int row) {
        return entry_.SelectCell(fromColumn, fromRow, column, row);
    };
    for (int row = 0; row < entry_.GridRows(); ++row)
        SetGridRow(row);
    scoresGrid_->setCurrentCell(0, 1);
    scoresGrid_->setEnabled(false);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(teamsOrPanel_, 3);
    bottom->addLayout(buttons);
    bottom->addWidget(scoresGrid_, 4);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(teamsGrid_, 1);
    layout->addLayout(bottom, 1);

    connect(scores2OKBtn_, &QPushButton::clicked, this, &TSlowScoresForm::Scores2OKBtnClick);
    connect(allScoresOKBtn_, &QPushButton::clicked, this, &TSlowScoresForm::AllScoresOKBtnClick);
    connect(notDoneBtn_, &QPushButton::clicked, this, &TSlowScoresForm::NotDoneBtnClick);
    connect(helpBtn_, &QPushButton::clicked, this, &TSlowScoresForm::HelpBtnClick);
    connect(cancelBtn_, &QPushButton::clicked, this, &TSlowScoresForm::CancelBtnClick);
    connect(scoresGrid_, &QTableWidget::cellChanged, this, &TSlowScoresForm::ScoresGridItemChanged);

    RefreshPicker();
    ShowEnteringState();
    teamsGrid_->setFocus();
}

void TSlowScoresForm::PickTeam(int column, int row)
{
    if (!entry_.EnteringScores() || !entry_.Picker().PickCell(column, row))
        return;
    ShowPickLabels();
    RefreshPicker();
}

void TSlowScoresForm::Scores2OKBtnClick()
{
    const tPlayoffEntry::tEnterResult result = entry_.EnterGame(
        state_.Quick, scoresCombo1_->currentText().toStdString(), scoresCombo2_->currentText().toStdString());
    if (result.Error == ErrTwoDifferentTeams) {
        SayError(result.Error);
        teamsGrid_->setFocus();
        return;
    }
    if (result.Error != 0) {
        SayError(result.Error);
        QComboBox* bad = result.BadBox == 2 ? scoresCombo2_ : scoresCombo1_;
        bad->setFocus();
        bad->lineEdit()->selectAll();
        return;
    }
    if (!result.Entered)
        return;

    const int row = entry_.GamesEntered() - 1;
    if (scoresGrid_->rowCount() < entry_.GridRows())
        scoresGrid_->setRowCount(entry_.GridRows());
    SetGridRow(row);
    if (row > FirstScrollRow)
        scoresGrid_->scrollTo(scoresGrid_->model()->index(row - 14, 0), QAbstractItemView::PositionAtTop);
    ShowPickLabels();
    RefreshPicker();
    ResetScoreBoxes();
    if (result.Complete) {
        EnterVerifyMode(false);
        return;
    }
    ShowEnteringState();
    teamsGrid_->setFocus();
}

void TSlowScoresForm::AllScoresOKBtnClick()
{
    if (entry_.EnteringScores()) {
        if (entry_.AllScoresOkEnabled()) {
            entry_.EnterVerifyMode(true, state_.Quick);
            EnterVerifyMode(true);
        }
        return;
    }
    CommitOpenEdit();
    if (!state_.Rankings) {
        SayError(ErrScheduleMismatch, "No data loaded");
        return;
    }
    const tPlayoffEntry::tDoneResult done = entry_.Done(state_.Quick, *state_.Rankings, state_.Flags);
    if (done.Error != 0) {
        SayError(done.Error);
        if (done.Error == ErrScoreRange) {
            scoresGrid_->setCurrentCell(done.Row, done.Column);
            scoresGrid_->setFocus();
        }
        return;
    }
    accept();
}

void TSlowScoresForm::NotDoneBtnClick()
{
    ResumeEntering(entry_.MayResume());
}

void TSlowScoresForm::CancelBtnClick()
{
    const bool yes = AskYesNo(entry_.CancelQuestion());
    switch (entry_.CancelAnswered(yes, state_.Quick)) {
        case tPlayoffEntry::tCancelOutcome::Close:
            QDialog::reject();
            return;
        case tPlayoffEntry::tCancelOutcome::Resumed:
            ShowEnteringState();
            teamsGrid_->setFocus();
            return;
        case tPlayoffEntry::tCancelOutcome::Stay:
            notDoneBtn_->setVisible(entry_.NotDoneShown());
            notDoneLabel_->setVisible(entry_.NotDoneShown());
            notDone2Label_->setVisible(entry_.NotDoneShown());
            return;
    }
}

void TSlowScoresForm::reject()
{
    CancelBtnClick();
}

void TSlowScoresForm::HelpBtnClick()
{
    ShowHelpContext(DialogHelpContext);
}

void TSlowScoresForm::ScoresGridItemChanged(int row, int column)
{
    if (fillingGrid_ || !entry_.RowSelectable(row) || (column != 1 && column != 3))
        return;
    if (const QTableWidgetItem* item = scoresGrid_->item(row, column))
        entry_.SetScoreText(row, column, item->text().toStdString());
}

void TSlowScoresForm::EnterVerifyMode(bool withNotDone)
{
    scoresCombo1_->setEnabled(false);
    scoresCombo2_->setEnabled(false);
    scores2OKBtn_->setEnabled(false);
    teamsGrid_->setEnabled(false);
    allScoresOKBtn_->setText(QStringLiteral("&Done"));
    allScoresOKBtn_->setEnabled(true);
    teamsOrPanel_->setCurrentWidget(allOKPanel_);
    notDoneBtn_->setVisible(withNotDone);
    notDoneLabel_->setVisible(withNotDone);
    notDone2Label_->setVisible(withNotDone);
    scoresGrid_->setEnabled(true);
    scoresGrid_->setFocus();
    scoresGrid_->setCurrentCell(0, 1);
    QApplication::beep();
}

void TSlowScoresForm::ResumeEntering(bool allowed)
{
    if (entry_.ResumeEntering(allowed)) {
        ShowEnteringState();
        teamsGrid_->setFocus();
        return;
    }
    notDoneBtn_->hide();
    notDoneLabel_->hide();
    notDone2Label_->hide();
}

// The widgets of the entering state, after creation and after resuming.
void TSlowScoresForm::ShowEnteringState()
{
    allScoresOKBtn_->setText(QStringLiteral("&All Games Entered"));
    allScoresOKBtn_->setEnabled(entry_.AllScoresOkEnabled());
    notDoneBtn_->setVisible(false);
    notDoneLabel_->setVisible(false);
    notDone2Label_->setVisible(false);
    scores2OKBtn_->setEnabled(true);
    scoresCombo1_->setEnabled(true);
    scoresCombo2_->setEnabled(true);
    teamsGrid_->setEnabled(true);
    scoresGrid_->setEnabled(false);
    teamsOrPanel_->setCurrentIndex(0);
}

void TSlowScoresForm::RefreshPicker()
{
    const tTeamPicker& picker = entry_.Picker();
    const QPalette palette = teamsGrid_->palette();
    for (int column = 0; column < picker.Columns(); ++column) {
        for (int row = 1; row < picker.Rows(); ++row) {
            QTableWidgetItem* item = teamsGrid_->item(row - 1, column);
            if (!item) {
                item = new QTableWidgetItem;
                item->setFlags(Qt::ItemIsEnabled);
                teamsGrid_->setItem(row - 1, column, item);
            }
            const std::int32_t team = picker.TeamAt(column, row);
            if (team < 0)
                item->setText(QString());
            else if (picker.IsUsed(team))
                item->setText(QString::fromLatin1(UsedTeamMark));
            else
                item->setText(Q(" " + state_.TeamName(team)));
            if (picker.Highlighted(column, row)) {
                item->setBackground(palette.brush(QPalette::Highlight));
                item->setForeground(palette.brush(QPalette::HighlightedText));
            } else {
                item->setData(Qt::BackgroundRole, QVariant());
                item->setData(Qt::ForegroundRole, QVariant());
            }
        }
    }
}

void TSlowScoresForm::ShowPickLabels()
{
    const auto label = [this](int slot) {
        const std::int32_t team = entry_.Picker().Pick(slot);
        return team == NoPick ? QString() : Q(state_.TeamName(team));
    };
    teamLabel1_->setText(label(1));
    teamLabel2_->setText(label(2));
}

void TSlowScoresForm::ResetScoreBoxes()
{
    scoresCombo1_->setCurrentIndex(PresetScoreItem);
    scoresCombo2_->setCurrentIndex(PresetScoreItem);
    scoresCombo1_->setEditText(QString::number(PresetScoreItem));
    scoresCombo2_->setEditText(QString::number(PresetScoreItem));
}

void TSlowScoresForm::SetGridRow(int row)
{
    // The grid's own changes are not edits of the user.
    fillingGrid_ = true;
    const bool entered = entry_.RowSelectable(row);
    for (int column = 0; column < 4; ++column) {
        QTableWidgetItem* item = scoresGrid_->item(row, column);
        if (!item) {
            item = new QTableWidgetItem;
            scoresGrid_->setItem(row, column, item);
        }
        Qt::ItemFlags flags = Qt::ItemIsEnabled;
        if (entered)
            flags |= Qt::ItemIsSelectable;
        if (entered && (column == 1 || column == 3))
            flags |= Qt::ItemIsEditable;
        item->setFlags(flags);
        QString text;
        if (entered) {
            const tScoreRow& game = entry_.Rows()[static_cast<std::size_t>(row)];
            switch (column) {
                case 0:
                    text = Q(" " + state_.TeamName(game.Team1));
                    break;
                case 1:
                    text = Q(game.Score1);
                    break;
                case 2:
                    text = Q(" " + state_.TeamName(game.Team2));
                    break;
                default:
                    text = Q(game.Score2);
                    break;
            }
        }
        item->setText(text);
    }
    fillingGrid_ = false;
}

void TSlowScoresForm::CommitOpenEdit()
{
    if (auto* delegate = dynamic_cast<tScoreCellDelegate*>(scoresGrid_->itemDelegate()))
        delegate->CommitOpenEditor();
}

}  // namespace prognova
