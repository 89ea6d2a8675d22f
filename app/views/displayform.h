// TDisplayForm: the base of the view windows. A view is an MDI child holding
// one grid (a QTableView over a tViewModel) below an optional toolbar. The
// base owns what every view shares: the column tables of its kind, the column
// order the user changes by dragging a header (the header's visual order; the
// column maps are read from it), the default place and size, column widths
// from the width samples, the grid's font, row height and lines, the popup
// menu, and the copy to the clipboard.
//
// A subclass gives its rows (BuildRows, usually a plain builder function),
// may say which cells are highlighted (CellLook), and may add a toolbar
// (SetToolbar and ShowHideToolbar). The view manager creates it, runs
// FormCreate (the first draw) and gives it its caption.
#pragma once

#include "programstate.h"
#include "views/viewdelegate.h"
#include "views/viewrows.h"
#include "views/viewtables.h"

#include <QMdiSubWindow>

#include <string>

class QAction;
class QMenu;
class QScrollArea;
class QTableView;
class QVBoxLayout;

namespace prognova {

class tViewManager;
class tViewModel;

class TDisplayForm : public QMdiSubWindow {
    Q_OBJECT

public:
    TDisplayForm(tViewManager& manager, TViewKind kind);
    ~TDisplayForm() override;

    TViewKind Kind() const { return kind_; }
    // Counted open: the first draw succeeded and the window has not been closed.
    bool IsOpen() const { return counted_; }
    tProgramState& State() const { return state_; }
    tViewManager& Manager() const { return manager_; }

    // The first draw: DrawTheGrid(true, true), the height fitted to the rows,
    // and ViewOpen of the kind set, only when all of that succeeded. A
    // failure is thrown on (tViewDataError for data the view cannot show);
    // the caller then destroys the window, which was never counted open.
    void FormCreate();

    // Refills the grid from the data. The base: the grid's look (SetGridLook),
    // CalcWidest, CalcPosition when resetPosition, SetColumnWidths when
    // resetWidths, then the rows of BuildRows. The rows are built before
    // anything is shown, so a failure leaves the grid as it was.
    virtual void DrawTheGrid(bool resetPosition, bool resetWidths);
    // Puts the grid on the clipboard as tab-separated text; ErrClipboard on failure.
    virtual void CopyToClipboard();
    // Prints or previews the view's report through the manager's printing
    // (nothing without one); the spreads views print their grid report while
    // a grid item of the popup asks for it.
    virtual void PrintSelf(bool preview);
    // Shows or hides the toolbar and keeps the preference; the base has none.
    virtual void ShowHideToolbar() {}
    // Shows or hides the toolbar, if the view has one.
    void SetToolbarVisible(bool visible);

    // The view's rows, built from the loaded data; throws tViewDataError on
    // data it cannot show.
    virtual tViewRows BuildRows() { return {}; }
    // How the cell in grid row gridRow (0 is the header row, 1 the first data
    // row) of a logical column is drawn; the base highlights nothing.
    virtual tCellLook CellLook(int gridRow, int logicalColumn) const;
    // True when the manager builds the caption from the data after the first
    // draw; a view that writes its own caption in DrawTheGrid returns false.
    virtual bool CaptionFromData() const { return true; }

    // --- Building blocks of DrawTheGrid ---
    // The main window's view font, the row height ("Ty" + 4) and grid lines.
    void SetGridLook();
    // WidestName: the widest entry of the shown name list (cut to NamesLength
    // for kind 4), for kind 3 also of the division names.
    void CalcWidest(TViewKind kind);
    // Default place and size of the kind in the MDI area.
    void CalcPosition(TViewKind kind);
    // Each column's width from its sample, a name column's plus WidestName.
    void SetColumnWidths(TViewKind kind);
    // Shrinks the window to its rows (plus extra when extra > 0); never enlarges it.
    void MaybeResetHeight(int extra);
    // Widens the window, within the area, until its title bar shows its whole
    // caption.
    void FitCaption();
    // Shows rows; headers stay those of the kind.
    void SetRows(tViewRows rows);

    // A widget above the grid (the toolbar of the team, category and schedule
    // views); the window owns it.
    void SetToolbar(QWidget* toolbar);
    QWidget* Toolbar() const { return toolbar_; }
    // Extra popup items at the end of the menu (the category view's).
    QMenu* PopupMenu() const { return DisplayPopupMenu; }

    // --- The grid ---
    QTableView* Grid() const { return DisplayGrid; }
    tViewModel& Model() const { return *model_; }
    const tViewRows& Rows() const;
    int RowHeight() const { return rowHeight_; }
    int WidestName() const { return widestName_; }
    bool HorzLines() const;
    bool VertLines() const;
    // The logical column at each display position, and the display position
    // of each logical column; read from the header, so always inverse.
    tColumnMap ColHeaders() const;
    tColumnMap ColOrder() const;
    // Moves the column at display position from to position to, as a drag does.
    void MoveDisplayColumn(int from, int to);
    // Puts the columns in the order of colHeaders (a layout's). Ignored, with
    // false, for kinds whose columns do not move and for a list that is not a
    // permutation of the kind's columns.
    bool ApplyColumnOrder(const tColumnMap& colHeaders);
    // The text CopyToClipboard puts on the clipboard.
    std::string ClipboardString() const;
    // The header texts of the kind by logical column.
    std::vector<std::string> HeaderTexts() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createPopupMenu();
    void ContextMenuFromKeyboard();
    void fitToolbarHeight();
    void DisplayPopupMenuPopup();
    void PopupNamesClick(bool cityNames);
    void PopupGridLinesClick(bool horizontal);
    void PopupRowHighlightClick();
    void PopupChooseFont();
    void DisplayPopupToolbarClick();
    void DisplayPopupPrintClick(bool preview, bool grid);
    void uncount();

    tViewManager& manager_;
    tProgramState& state_;
    const TViewKind kind_;
    bool counted_ = false;    // this window set ViewOpen of its kind
    bool printGrid_ = false;  // a popup grid item is printing
    int widestName_ = 0;
    int rowHeight_ = 18;

    QWidget* body_ = nullptr;
    QVBoxLayout* layout_ = nullptr;
    QWidget* toolbar_ = nullptr;
    QScrollArea* toolbarScroller_ = nullptr;  // holds the tool bar
    QTableView* DisplayGrid = nullptr;
    tViewHeader* header_ = nullptr;
    tViewModel* model_ = nullptr;

    QMenu* DisplayPopupMenu = nullptr;
    QAction* DisplayPopupPreviewSpreadsGrid = nullptr;
    QAction* DisplayPopupPrintSpreadsGrid = nullptr;
    QAction* GridSeparator = nullptr;
    QAction* DisplayPopupPrintPreview = nullptr;
    QAction* DisplayPopupPrint = nullptr;
    QAction* DisplayPopupCityNames = nullptr;
    QAction* DisplayPopupTeamNames = nullptr;
    QAction* DisplayPopupHorzLines = nullptr;
    QAction* DisplayPopupVertLines = nullptr;
    QAction* DisplayPopupRowHighlight = nullptr;
    QAction* DisplayPopupToolbar = nullptr;
    QAction* DisplayPopupFont = nullptr;
    QAction* DisplayPopupCopy = nullptr;
};

}  // namespace prognova
