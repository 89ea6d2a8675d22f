// TDisplayForm's popup menu: its items, opened by the mouse, the Menu key or
// Shift+F10, and the commands they run (print or preview the view's report,
// names, grid lines, row highlighting, tool bar, font, copy).
#include "views/displayform.h"

#include "help/helpsystem.h"
#include "messages.h"
#include "reportkind.h"
#include "views/viewmanager.h"
#include "views/viewmodel.h"
#include "views/viewtables.h"

#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QScopeGuard>
#include <QTableView>

#include <exception>

namespace prognova {

// --- Popup menu ---

void TDisplayForm::createPopupMenu()
{
    // The print item's help context is fixed here from the view kind. The print and preview
    // captions start empty; DisplayPopupMenuPopup fills them in.
    const tViewKindInfo& info = KindInfo(kind_);
    DisplayPopupMenu = new QMenu(this);
    DisplayPopupMenu->setObjectName(QStringLiteral("DisplayPopupMenu"));
    // Actions are appended in call order, so the order of the add calls below is the order of the
    // menu. Each call names the action, sets its help context and returns it for the member that
    // keeps it.
    const auto add = [this](const char* name, const QString& caption, int context) {
        QAction* action = DisplayPopupMenu->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        SetHelpContext(action, context);
        return action;
    };
    // The two spreads grid items and the separator after them appear only in the spreads views.
    // DisplayPopupMenuPopup sets this on every showing.
    DisplayPopupPreviewSpreadsGrid = add("DisplayPopupPreviewSpreadsGrid", tr("Preview Spreads Gri&d..."), 0);
    DisplayPopupPrintSpreadsGrid =
        add("DisplayPopupPrintSpreadsGrid", tr("Print Spreads &Grid..."), ReportHelpTopic(TReportKind::SpreadsGrid));
    GridSeparator = DisplayPopupMenu->addSeparator();
    GridSeparator->setObjectName(QStringLiteral("GridSeparator"));
    DisplayPopupPrintPreview = add("DisplayPopupPrintPreview", QString(), HelpTopicPrintPreview);
    DisplayPopupPrint = add("DisplayPopupPrint", QString(), info.PrintHelpContext);
    DisplayPopupMenu->addSeparator();
    DisplayPopupCityNames = add("DisplayPopupCityNames", tr("&City Names"), HelpTopicNames);
    DisplayPopupTeamNames = add("DisplayPopupTeamNames", tr("&Team Names"), HelpTopicNames);
    // A QActionGroup is exclusive unless told otherwise, so checking one name style unchecks the
    // other. The group is parented to the menu and is deleted with it.
    auto* names = new QActionGroup(DisplayPopupMenu);
    for (QAction* action : {DisplayPopupCityNames, DisplayPopupTeamNames}) {
        action->setCheckable(true);
        names->addAction(action);
    }
    DisplayPopupMenu->addSeparator();
    DisplayPopupHorzLines = add("DisplayPopupHorzLines", tr("&Horizontal Grid Lines"), HelpTopicHorzGridLines);
    DisplayPopupVertLines = add("DisplayPopupVertLines", tr("&Vertical Grid Lines"), HelpTopicVertGridLines);
    DisplayPopupRowHighlight = add("DisplayPopupRowHighlight", tr("&Row Highlighting"), HelpTopicRowHighlighting);
    DisplayPopupToolbar = add("DisplayPopupToolbar", tr("Tool&bar"), HelpTopicToolbars);
    // These four are independent toggles, outside any group.
    for (QAction* action :
         {DisplayPopupHorzLines, DisplayPopupVertLines, DisplayPopupRowHighlight, DisplayPopupToolbar})
        action->setCheckable(true);
    DisplayPopupFont = add("DisplayPopupFont", tr("&Font..."), HelpTopicFont);
    DisplayPopupMenu->addSeparator();
    DisplayPopupCopy = add("DisplayPopupCopy", tr("C&opy"), HelpTopicCopy);

    // Each print item calls DisplayPopupPrintClick(preview, grid). Only the spreads grid pair
    // passes grid as true.
    connect(DisplayPopupPreviewSpreadsGrid, &QAction::triggered, this, [this] { DisplayPopupPrintClick(true, true); });
    connect(DisplayPopupPrintSpreadsGrid, &QAction::triggered, this, [this] { DisplayPopupPrintClick(false, true); });
    connect(DisplayPopupPrintPreview, &QAction::triggered, this, [this] { DisplayPopupPrintClick(true, false); });
    connect(DisplayPopupPrint, &QAction::triggered, this, [this] { DisplayPopupPrintClick(false, false); });
    connect(DisplayPopupCityNames, &QAction::triggered, this, [this] { PopupNamesClick(true); });
    connect(DisplayPopupTeamNames, &QAction::triggered, this, [this] { PopupNamesClick(false); });
    connect(DisplayPopupHorzLines, &QAction::triggered, this, [this] { PopupGridLinesClick(true); });
    connect(DisplayPopupVertLines, &QAction::triggered, this, [this] { PopupGridLinesClick(false); });
    connect(DisplayPopupRowHighlight, &QAction::triggered, this, &TDisplayForm::PopupRowHighlightClick);
    connect(DisplayPopupToolbar, &QAction::triggered, this, &TDisplayForm::DisplayPopupToolbarClick);
    connect(DisplayPopupFont, &QAction::triggered, this, &TDisplayForm::PopupChooseFont);
    connect(DisplayPopupCopy, &QAction::triggered, this, &TDisplayForm::CopyToClipboard);
    // The checks, captions and visibility are refreshed each time the menu opens, because the
    // preferences can change between showings.
    connect(DisplayPopupMenu, &QMenu::aboutToShow, this, &TDisplayForm::DisplayPopupMenuPopup);
    // Running it once now means the print captions and the items' visibility are set before the
    // menu is first shown.
    DisplayPopupMenuPopup();
}

// Opens the menu from the keyboard by sending a keyboard context menu event. The event goes to the
// focused widget if it lies inside this form, and to the grid otherwise.
void TDisplayForm::ContextMenuFromKeyboard()
{
    QWidget* target = QApplication::focusWidget();
    if (target == nullptr || !isAncestorOf(target))
        target = DisplayGrid;
    // By default, the centre of the target in its own coordinates.
    QPoint at = target->rect().center();
    QPoint global = target->mapToGlobal(at);
    if (target == DisplayGrid) {
        // The grid places its menu in its viewport's coordinates.
        const QModelIndex current = DisplayGrid->currentIndex();
        // Places the event at the current cell's centre. With no current cell, it uses the
        // viewport's top-left corner.
        at = current.isValid() ? DisplayGrid->visualRect(current).center() : QPoint(0, 0);
        global = DisplayGrid->viewport()->mapToGlobal(at);
    }
    // sendEvent delivers the event at once, before this call returns.
    QContextMenuEvent event(QContextMenuEvent::Keyboard, at, global);
    QCoreApplication::sendEvent(target, &event);
}

void TDisplayForm::DisplayPopupMenuPopup()
{
    const tPrefsRec& prefs = State().Prefs;
    DisplayPopupCityNames->setChecked(prefs.CityNames);
    DisplayPopupTeamNames->setChecked(!prefs.CityNames);
    DisplayPopupHorzLines->setChecked(prefs.GridHorzLines);
    DisplayPopupVertLines->setChecked(prefs.GridVertLines);
    DisplayPopupRowHighlight->setChecked(prefs.GridHighlight);
    // Kinds without a tool bar hide this item. Otherwise its check follows the schedule's, the
    // team view's or, for any other kind, the category view's tool bar preference.
    const bool toolbar = KindInfo(kind_).HasToolbar;
    DisplayPopupToolbar->setVisible(toolbar);
    if (toolbar)
        DisplayPopupToolbar->setChecked(kind_ == ViewSchedule   ? prefs.SchedToolbar
                                        : kind_ == ViewTeamRank ? prefs.TeamToolbar
                                                                : prefs.CatToolbar);
    // Both captions are a fixed prefix followed by the kind's report name, so the same items read
    // differently in each view.
    const QString report = QString::fromLatin1(KindInfo(kind_).ReportName);
    DisplayPopupPrint->setText(tr("&Print ") + report);
    DisplayPopupPrintPreview->setText(tr("Previe&w ") + report);
    const bool grid = kind_ == ViewSpreads || kind_ == ViewArchiveSpreads;
    DisplayPopupPreviewSpreadsGrid->setVisible(grid);
    DisplayPopupPrintSpreadsGrid->setVisible(grid);
    GridSeparator->setVisible(grid);
    // Printing is offered where the views have somewhere to print to.
    const bool printing = manager_.Printing() != nullptr;
    for (QAction* action :
         {DisplayPopupPreviewSpreadsGrid, DisplayPopupPrintSpreadsGrid, DisplayPopupPrintPreview, DisplayPopupPrint})
        action->setEnabled(printing);
}

// Choosing the style already in use does nothing. Otherwise the preference and NameStyle change
// together, since CalcWidest picks its list of names by NameStyle. The manager's RedrawChildren is
// then called with both flags false.
void TDisplayForm::PopupNamesClick(bool cityNames)
{
    tProgramState& state = State();
    if (state.Prefs.CityNames == cityNames)
        return;
    state.Prefs.CityNames = cityNames;
    state.NameStyle = NameStyleFor(cityNames);
    manager_.RedrawChildren(false, false);
}

void TDisplayForm::PopupGridLinesClick(bool horizontal)
{
    tPrefsRec& prefs = State().Prefs;
    // A reference to the chosen preference lets one toggle serve both kinds of line. The check is
    // then set to the stored value, so the menu and the preference always agree.
    bool& lines = horizontal ? prefs.GridHorzLines : prefs.GridVertLines;
    lines = !lines;
    (horizontal ? DisplayPopupHorzLines : DisplayPopupVertLines)->setChecked(lines);
    manager_.RedrawChildren(false, false);
}

void TDisplayForm::PopupRowHighlightClick()
{
    tPrefsRec& prefs = State().Prefs;
    prefs.GridHighlight = !prefs.GridHighlight;
    DisplayPopupRowHighlight->setChecked(prefs.GridHighlight);
    manager_.RedrawChildren(false, false);
}

void TDisplayForm::PopupChooseFont()
{
    // The font dialog and what it changes belong to the manager.
    manager_.OptionsFont();
}

void TDisplayForm::DisplayPopupToolbarClick()
{
    ShowHideToolbar();
}

void TDisplayForm::DisplayPopupPrintClick(bool preview, bool grid)
{
    // The grid items print the grid report for this one request. Reports the
    // data cannot give (ErrNoSpreadsToPrint, ErrNoScoresToPrint) are refused
    // by the request.
    printGrid_ = grid;
    // The guard clears printGrid_ when PrintSelf returns or throws, so a later plain print does
    // not inherit grid mode.
    const auto plainAgain = qScopeGuard([this] { printGrid_ = false; });
    PrintSelf(preview);
}

// --- Clipboard ---

std::string TDisplayForm::ClipboardString() const
{
    // The text is built from the window title, the model's headers and rows, and this form's
    // column headers.
    return ClipboardText(windowTitle().toStdString(), model_->Headers(), model_->Rows(), ColHeaders());
}

void TDisplayForm::CopyToClipboard()
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    // With no clipboard, the failure is reported through ErrClipboard and nothing is copied.
    if (clipboard == nullptr) {
        SayError(ErrClipboard, "No clipboard");
        return;
    }
    // A standard exception thrown while building or setting the text is reported, not passed out
    // of the slot.
    try {
        clipboard->setText(QString::fromStdString(ClipboardString()));
    } catch (const std::exception& failure) {
        SayError(ErrClipboard, failure.what());
    }
}

void TDisplayForm::PrintSelf(bool preview)
{
    tViewPrinting* printing = manager_.Printing();
    if (printing == nullptr)
        return;
    // The view's report alone, built from the loaded data, not from the grid.
    TReportKind report = TReportKind::None;
    // Each kind maps to one report; the spreads kinds choose grid or plain by printGrid_. Any kind
    // not listed returns without printing.
    switch (kind_) {
        case ViewTeamRank:
            report = TReportKind::Team;
            break;
        case ViewDivisionRank:
            report = TReportKind::Div;
            break;
        case ViewCategoryRank:
            report = TReportKind::Cat;
            break;
        case ViewSpreads:
            report = printGrid_ ? TReportKind::SpreadsGrid : TReportKind::SpreadsPlain;
            break;
        case ViewArchiveSpreads:
            report = printGrid_ ? TReportKind::ArchiveSpreadsGrid : TReportKind::ArchiveSpreadsPlain;
            break;
        case ViewArchiveScores:
            report = TReportKind::ArchiveScores;
            break;
        default:
            return;
    }
    printing->PrintViewReport(report, preview, this);
}

}  // namespace prognova
