// The grid in which entered scores are checked: four columns (first team, its
// score, second team, its score), one row per game. Only the score cells can
// be current; a click on a team name lands on a score cell of its row. In the
// checking mode a cell that holds no score cannot be left (ErrScoreRange). Cells
// take digits only; whatever reaches them anyway is checked again on Done.
// The scores shown stay at full contrast while the grid is disabled.
#pragma once

#include "tasks/scoreentry.h"
#include "tasks/taskwidgets.h"

#include <QPointer>
#include <QStyledItemDelegate>

class QComboBox;
class QLineEdit;
class QPushButton;
class QStackedWidget;

namespace prognova {

// The editor of a score cell: digits only; the one open editor can be
// committed from outside (Done pressed while a cell is being edited).
class tScoreCellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // Hands the open editor's text to its cell and closes the editor.
    void CommitOpenEditor();

private:
    mutable QPointer<QLineEdit> editor_;
};

class tScoreGrid : public tFittedGrid {
public:
    explicit tScoreGrid(QWidget* parent = nullptr);

    // Games shown without scrolling: a regular week's most.
    static constexpr int FullyShownGames = 16;

    // Rows for the games; row height and column widths from the grid's font;
    // at least FullyShownGames rows high (fewer when there are fewer games).
    void SetGames(int games);
    // Writes a game: a blank and each name, each score as typed.
    void SetRow(int row, const QString& name1, const QString& score1, const QString& name2, const QString& score2);
    QString ScoreText(int row, int column) const;
    // An edit not yet committed is taken.
    void CommitEdit() { delegate_->CommitOpenEditor(); }
    // In the checking mode a cell without a score cannot be left.
    void SetChecking(bool checking) { checking_ = checking; }
    bool Checking() const { return checking_; }
    // Rows at and after `rows` cannot be made current; -1 for none such.
    void SetSelectableRows(int rows) { selectableRows_ = rows; }
    void SetCurrentScoreCell(tScoreCell cell);
    tScoreCell CurrentScoreCell() const;

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    // Clicks and cursor keys land where the rules say before anything is
    // selected; a refused move leaves current cell and selection as they were.
    void mousePressEvent(QMouseEvent* event) override;
    // Enter opens or closes the cell's editor.
    void keyPressEvent(QKeyEvent* event) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;

private:
    void moveTo(int row, int column);
    // Where a move from current to target lands; current itself when the
    // move is refused (after ErrScoreRange for a cell without a score).
    QModelIndex allowedTarget(const QModelIndex& current, const QModelIndex& target);

    tScoreCellDelegate* delegate_;
    bool checking_ = false;
    bool moving_ = false;
    int selectableRows_ = -1;
};

// The controls both score dialogs have around their grid.
struct tScoreEntryControls {
    QComboBox* Box1;  // the two score boxes
    QComboBox* Box2;
    QPushButton* EnterBtn;  // enters the game in the boxes
    QPushButton* DoneBtn;   // All Games Entered, then Done
    QStackedWidget* Pages;  // the entry widgets, or the all-entered panel over them
    tScoreGrid* Grid;
};

// Both score boxes back on the preset score, their lists on its item.
void ResetScoreBoxes(const tScoreEntryControls& controls);
// From entering to checking: the boxes and Enter off, Done the default, the
// all-entered panel shown, the grid in focus on its first score, a beep.
void StartChecking(const tScoreEntryControls& controls);

}  // namespace prognova
