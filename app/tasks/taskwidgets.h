// Small widgets the weekly task's dialogs share: the dialog's base, the
// framed team label, the score box, a named button, the width of a grid
// column and the pages of entering and of all entered.
#pragma once

#include <QComboBox>
#include <QDialog>
#include <QList>
#include <QString>
#include <QTableWidget>

class QFrame;
class QKeyEvent;
class QListView;
class QStackedWidget;
class QWidget;
class QLabel;
class QPushButton;
class QTableView;

namespace prognova {

// A combo box of the simple kind: an edit with its list always open below
// it, no drop-down. The edit behaves as in any editable combo box (typing,
// Up and Down, Tab, Enter); clicking an item of the list puts it in the edit.
class tSimpleComboBox : public QComboBox {
public:
    explicit tSimpleComboBox(int visibleRows, QWidget* parent = nullptr);

    QListView* List() const { return list_; }
    // The list is always open: nothing drops down.
    void showPopup() override {}
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QRect editRect() const;
    int editHeight() const;
    int listHeight() const;
    void placeParts();
    void showTextInList(const QString& text);

    QListView* list_;
    int visibleRows_;
};

// A sunken label wide enough for the longest team name.
QLabel* FramedLabel(const char* name);
// A simple combo box of the scores 0 to 98, without completion.
QComboBox* ScoreBox(const char* name);
QPushButton* Button(const char* name, const QString& caption);

// The base of the task's dialogs: their Cancel is not bound to Esc, so Esc
// does nothing (an Esc and an Enter must not throw away typed scores); the
// close button still runs Cancel's logic through reject().
class tTaskDialog : public QDialog {
public:
    using QDialog::QDialog;

    // Opens at size, or as much of it as the screen offers (its grids then
    // scroll), and never below what its layout needs.
    void ResizeWithinScreen(QSize size);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// Width of a grid column that shows sample whole: the text as the view's
// style draws it in a cell, with the cell's margins and the grid line.
int DrawnColumnWidth(const QTableView& view, const QString& sample);
// Width of a header section that shows text whole.
int DrawnHeaderWidth(const QTableView& view, const QString& text);

// A grid whose columns keep the widths they were given and share any room
// beyond them among the growing columns, so no blank strip is left beside
// the last column; narrower than its columns, it scrolls.
class tFittedGrid : public QTableWidget {
public:
    using QTableWidget::QTableWidget;

    // One width per column; growing: the columns that take spare room.
    void SetColumnWidths(const QList<int>& widths, const QList<int>& growing);
    // The columns' own widths with the frame and room for a vertical scroll bar.
    int ColumnsWidth() const;
    // As wide as its columns; on a small screen it may be narrower and scroll.
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void fitColumns();

    QList<int> widths_;
    QList<int> growing_;
};

// The two group boxes of a game being entered, side by side: each team's
// label over its score box.
struct tTeamScoreBoxes {
    QWidget* Boxes = nullptr;
    QLabel* TeamLabel1 = nullptr;
    QLabel* TeamLabel2 = nullptr;
    QComboBox* ScoresCombo1 = nullptr;
    QComboBox* ScoresCombo2 = nullptr;
};
tTeamScoreBoxes TeamScoreBoxes(const QString& caption1, const QString& caption2);

// The two pages of a weekly dialog's left side: its entry widgets, and the
// raised "AllOKPanel" shown in their place once there is nothing left to
// enter, a bold heading over the lines that say what the user does next.
struct tEntryPages {
    QStackedWidget* Pages = nullptr;
    QFrame* AllOKPanel = nullptr;
};
tEntryPages EntryPages(QWidget* entry, const QString& heading, const QList<QLabel*>& lines);

}  // namespace prognova
