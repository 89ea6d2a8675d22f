/*
 * Implements the score grid and the two helpers that switch a score dialog between entering and
 * checking. Changes of current cell made by the user pass through allowedTarget (mouse and cursor
 * keys) or currentChanged (everything else). These apply the selectable-row limit, the checking
 * rule that a cell without a parseable score cannot be left, and ScoreGridMove's mapping of a
 * target onto a score cell. moveTo sets moving_ around its own setCurrentCell, so currentChanged
 * does not judge moves the grid makes itself. The delegate remembers its open editor, so
 * CommitEdit can take a pending edit before Done or a click judges the cell.
 */
#include "tasks/scoreentrygrid.h"

#include "messages.h"
#include "views/viewtables.h"

#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStackedWidget>

#include <algorithm>

namespace prognova {

// createEditor is const, so editor_ is mutable; it always points at the most recently opened
// editor.
QWidget* tScoreCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const
{
    auto* editor = new QLineEdit(parent);
    editor->setFrame(false);
    editor->setAlignment(Qt::AlignRight);  // as the cell shows its score
    // Digits only, also when pasted; Backspace and Enter work as ever.
    editor->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), editor));
    editor_ = editor;
    return editor;
}

void tScoreCellDelegate::CommitOpenEditor()
{
    // The QPointer is null once the editor has been destroyed. Clearing it first makes a second
    // call do nothing.
    if (QLineEdit* editor = editor_.data()) {
        editor_.clear();
        // commitData writes the editor's text into the cell before closeEditor removes the editor;
        // NoHint keeps the current cell where it is.
        emit commitData(editor);
        emit closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

tScoreGrid::tScoreGrid(QWidget* parent) : tFittedGrid(parent), delegate_(new tScoreCellDelegate(this))
{
    // One column per sample; SetRow fills four, two name columns and two score columns.
    setColumnCount(static_cast<int>(ScoreGridSamples.size()));
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setShowGrid(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    // AnyKeyPressed lets typing on a current score cell start an edit with that key.
    setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                    QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
    // Tab leaves the grid instead of stepping between cells.
    setTabKeyNavigation(false);
    setItemDelegateForColumn(ScoreColumn1, delegate_);
    setItemDelegateForColumn(ScoreColumn2, delegate_);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    verticalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    // The grid takes no input while games are entered; the scores typed so
    // far stay as readable as when it does.
    QPalette colours = palette();
    // Disabled text takes the active text colour, so the grid looks the same while it is switched
    // off during entry.
    colours.setColor(QPalette::Disabled, QPalette::Text, colours.color(QPalette::Active, QPalette::Text));
    setPalette(colours);
}

void tScoreGrid::SetGames(int games)
{
    setRowCount(games);
    const QFontMetrics metrics(font());
    // Row height is the font height plus 4 pixels.
    verticalHeader()->setDefaultSectionSize(metrics.height() + 4);
    // Each column holds its sample whole as the cells draw it; the names take
    // any room beyond.
    QList<int> widths;
    for (const char* sample : ScoreGridSamples)
        widths << DrawnColumnWidth(*this, QString::fromLatin1(sample));
    // The spare width is shared by the columns just before each score column, which are the two
    // name columns.
    SetColumnWidths(widths, {ScoreColumn1 - 1, ScoreColumn2 - 1});
    // Every cell gets an item at once, so item() never returns null for a game row.
    for (int row = 0; row < games; ++row)
        SetRow(row, QString(), QString(), QString(), QString());
    // Tall enough for a full regular week, so that no game of it is hidden.
    const int shown = std::min(games, FullyShownGames);
    setMinimumHeight(2 * frameWidth() + shown * verticalHeader()->defaultSectionSize());
}

void tScoreGrid::SetRow(int row, const QString& name1, const QString& score1, const QString& name2,
                        const QString& score2)
{
    // Non-empty names get a leading blank; empty names stay empty, so blank rows are really blank.
    const QString texts[] = {name1.isEmpty() ? QString() : QLatin1Char(' ') + name1, score1,
                             name2.isEmpty() ? QString() : QLatin1Char(' ') + name2, score2};
    for (int column = 0; column < 4; ++column) {
        auto* item = new QTableWidgetItem(texts[column]);
        const bool score = column == ScoreColumn1 || column == ScoreColumn2;
        // Name cells are enabled but neither selectable nor editable; score cells are all three.
        item->setFlags(score ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable : Qt::ItemIsEnabled);
        if (score)
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        setItem(row, column, item);
    }
}

QString tScoreGrid::ScoreText(int row, int column) const
{
    const QTableWidgetItem* cell = item(row, column);
    // A cell without an item reads as an empty string.
    return cell ? cell->text() : QString();
}

void tScoreGrid::SetCurrentScoreCell(tScoreCell cell)
{
    // Going through moveTo means currentChanged does not judge this placement.
    moveTo(cell.Row, cell.Column);
}

tScoreCell tScoreGrid::CurrentScoreCell() const
{
    return {currentRow(), currentColumn()};
}

void tScoreGrid::moveTo(int row, int column)
{
    // The previous flag is restored rather than cleared, so a moveTo nested inside another keeps
    // the outer one in force.
    const bool wasMoving = moving_;
    moving_ = true;
    // ClearAndSelect makes the selection follow the current cell.
    setCurrentCell(row, column, QItemSelectionModel::ClearAndSelect);
    moving_ = wasMoving;
}

QModelIndex tScoreGrid::allowedTarget(const QModelIndex& current, const QModelIndex& target)
{
    // Moves that go nowhere or lack an end are passed through unchanged.
    if (!target.isValid() || !current.isValid() || target == current)
        return target;
    // Rows at or beyond the limit are refused outright, without a message.
    if (selectableRows_ >= 0 && target.row() >= selectableRows_)
        return current;
    // While checking, a current cell whose text ParseScore rejects cannot be left.
    if (checking_ && !ParseScore(ScoreText(current.row(), current.column()).toStdString())) {
        SayError(ErrScoreRange);
        return current;
    }
    // A target on a name cell, for example, becomes the score cell ScoreGridMove chooses for that
    // row.
    const tScoreCell to = ScoreGridMove({current.row(), current.column()}, target.row(), target.column());
    return model()->index(to.Row, to.Column);
}

void tScoreGrid::mousePressEvent(QMouseEvent* event)
{
    const QModelIndex target = indexAt(event->position().toPoint());
    const QModelIndex current = currentIndex();
    // Clicks outside any cell, with no current cell, or on the current cell keep the base
    // behaviour, such as opening an edit.
    if (!target.isValid() || !current.isValid() || target == current) {
        tFittedGrid::mousePressEvent(event);
        return;
    }
    // An edit still open counts before the cell is judged.
    CommitEdit();
    const QModelIndex to = allowedTarget(current, target);
    // An unchanged target lets the base select it as any click would.
    if (to == target) {
        tFittedGrid::mousePressEvent(event);
        return;
    }
    // A remapped or refused click is not passed to the base, so nothing is selected at the clicked
    // cell; a refused one leaves the current cell as it was.
    setFocus();
    if (to != current)
        moveTo(to.row(), to.column());
}

void tScoreGrid::keyPressEvent(QKeyEvent* event)
{
    // Enter belongs to the cell: it opens the current score for editing, and
    // in an open editor it takes the edit. It never reaches the dialog's
    // default button, so Done is pressed only as a button.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (state() != EditingState && currentIndex().isValid())
            edit(currentIndex());
        // The key is accepted in both cases, so no parent widget receives it.
        event->accept();
        return;
    }
    tFittedGrid::keyPressEvent(event);
}

QModelIndex tScoreGrid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    // Every cursor-key target is judged before the base makes it current.
    return allowedTarget(currentIndex(), tFittedGrid::moveCursor(action, modifiers));
}

void tScoreGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    // The base commits an editor still open on the previous cell first.
    tFittedGrid::currentChanged(current, previous);
    // Moves made by moveTo, and a cleared current cell, are not judged again.
    if (moving_ || !current.isValid())
        return;
    // This catches changes of current cell that bypass allowedTarget: the grid goes back to the
    // cell without a score.
    if (checking_ && previous.isValid() && !ParseScore(ScoreText(previous.row(), previous.column()).toStdString())) {
        moveTo(previous.row(), previous.column());
        SayError(ErrScoreRange);
        return;
    }
    // A row beyond the limit returns the grid to the previous cell, or to the first score cell
    // when there was none.
    if (selectableRows_ >= 0 && current.row() >= selectableRows_) {
        if (previous.isValid())
            moveTo(previous.row(), previous.column());
        else
            moveTo(0, ScoreColumn1);
        return;
    }
    // With no previous cell, the move is judged as if it came from the first score column of the
    // same row.
    const tScoreCell from{previous.isValid() ? previous.row() : current.row(),
                          previous.isValid() ? previous.column() : ScoreColumn1};
    const tScoreCell to = ScoreGridMove(from, current.row(), current.column());
    // moveTo runs only when the rules chose a different cell, so an allowed change triggers no
    // second change.
    if (to.Row != current.row() || to.Column != current.column())
        moveTo(to.Row, to.Column);
}

void ResetScoreBoxes(const tScoreEntryControls& controls)
{
    // The lists hold the scores 0 to 98, each at the index of its value.
    const QString preset = QString::fromLatin1(PresetScore);
    for (QComboBox* box : {controls.Box1, controls.Box2}) {
        // Because each score sits at the index of its value, the preset's numeric value is also
        // its list index. The edit text is set afterwards, so the box shows the preset exactly.
        box->setCurrentIndex(preset.toInt());
        box->setEditText(preset);
    }
}

void StartChecking(const tScoreEntryControls& controls)
{
    controls.Box1->setEnabled(false);
    controls.Box2->setEnabled(false);
    controls.EnterBtn->setEnabled(false);
    // Enter moves its default role to Done, so Return in the dialog now finishes rather than
    // entering a game.
    controls.EnterBtn->setDefault(false);
    controls.DoneBtn->setText(QObject::tr("&Done"));
    controls.DoneBtn->setEnabled(true);
    controls.DoneBtn->setDefault(true);
    // Page 1 is the all-entered panel that EntryPages places over the boxes.
    controls.Pages->setCurrentIndex(1);
    controls.Grid->setEnabled(true);
    // The grid is enabled before checking is turned on, and checking is turned on before the first
    // cell is placed.
    controls.Grid->SetChecking(true);
    controls.Grid->setFocus();
    controls.Grid->SetCurrentScoreCell({0, ScoreColumn1});
    controls.Grid->scrollToTop();
    QApplication::beep();
}

}  // namespace prognova
