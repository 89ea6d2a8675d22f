// TCategoryRankForm: the category rankings view (kind 4). Each of the eight
// rating and result categories ranks the teams in a column of its own; the
// user picks a visitor and a home team in the grid (red and blue) and asks
// for a one-off forecast of that game, counting home advantage or not.
// The forecast texts collect in a list on the toolbar.
#pragma once

#include "views/displayform.h"

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QSpinBox;

namespace prognova {

class TCategoryRankForm : public TDisplayForm {
    Q_OBJECT

public:
    explicit TCategoryRankForm(tViewManager& manager);

    void DrawTheGrid(bool resetPosition, bool resetWidths) override;
    tCellLook CellLook(int gridRow, int logicalColumn) const override;
    void ShowHideToolbar() override;

    // Picks the team in the current row of logical column L (a category
    // column; any other column picks nothing).
    void SelectTeam(int logicalColumn);
    // Adds the informal forecast of the picked teams to the top of the list.
    void DoForecast(bool homeAdvantage);
    // Puts the forecast texts on the clipboard; ErrClipboard on failure.
    void InstantCopyClick();
    void InstantDeleteClick();
    void InstantClearClick();
    // The forecast texts previewed or printed as plain lines under the title
    // "Informal Forecasts".
    void InstantPrintOrPreviewClick(bool preview);
    // Enables the list menu's items for the texts it holds.
    void InstantForecastPopupMenuPopup();
    // Pops up the list menu below the "Informal Forecasts" label (Alt+I)
    // while the toolbar is shown; true when it did.
    bool PopupInstantMenu();
    // The forecast texts, top to bottom.
    std::vector<std::string> ForecastTexts() const;
    // The name length control's new value.
    void NameLengthSpinClick(int length);

    QWidget* TheToolbar = nullptr;
    QSpinBox* NameLengthSpin = nullptr;
    QLineEdit* NameLengthEdit = nullptr;
    QLabel* InstantLabel = nullptr;
    QComboBox* InstantSpreadsCB = nullptr;
    QLabel* HighlightLabel = nullptr;
    QMenu* InstantForecastPopupMenu = nullptr;
    QAction* InstantDelete = nullptr;
    QAction* InstantClear = nullptr;
    QAction* InstantCopy = nullptr;
    QAction* InstantPrint = nullptr;
    QAction* InstantPreview = nullptr;
    QAction* DisplayPopupInformalForecastHTA = nullptr;
    QAction* DisplayPopupInformalForecastNoHTA = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The constructor's parts: the name length control (its label returned),
    // the informal forecasts' menu and list, the popup's forecast items and
    // picking by click and double click.
    QLabel* createNameLength();
    void createInstantMenu();
    void createInstantList();
    void addForecastItems();
    void connectPicking();
    // The logical column of the grid's current cell when it is a data cell of
    // a category column; -1 otherwise.
    int currentCategoryColumn() const;
    void showPicks();
};

}  // namespace prognova
