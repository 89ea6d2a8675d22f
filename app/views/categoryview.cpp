/*
 * Builds and runs the category rankings window: a toolbar with a name length spin box, a list of
 * informal forecast texts and a label naming the picked teams, above a grid whose columns each
 * rank the teams by one category. A click, Space or Enter on a category cell picks that cell's
 * team through SelectTeam, which redraws the grid so CellLook colours the picked visitor and home
 * cells. A double click, Enter or a popup forecast item then adds InformalForecast's text to the
 * top of the list. The list's own menu deletes, copies or prints its texts, and its items are
 * enabled afresh each time it opens. The picks and the name length live in the shared program
 * state, so every draw rereads them.
 */
#include "views/categoryview.h"

#include "displayformat.h"
#include "help/helpsystem.h"
#include "messages.h"
#include "views/categoryviewrows.h"
#include "views/viewmanager.h"
#include "views/viewmodel.h"
#include "views/viewtables.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSpinBox>
#include <QTableView>

#include <algorithm>
#include <exception>

namespace prognova {

namespace {

// Cell fill of the picked visitor team; HomeColor fills the picked home team's cells, and CellLook
// draws the text of both in white.
const QColor VisitorColor(255, 0, 0);
const QColor HomeColor(0, 0, 255);

}  // namespace

// InstantForecastPopupMenuPopup runs last because it needs both the menu's actions and the list;
// with the list still empty it starts copy, delete and clear disabled.
TCategoryRankForm::TCategoryRankForm(tViewManager& manager) : TDisplayForm(manager, ViewCategoryRank)
{
    TheToolbar = new QWidget;
    TheToolbar->setObjectName(QStringLiteral("TheToolbar"));
    TheToolbar->setFocusPolicy(Qt::StrongFocus);
    auto* toolbarLayout = new QHBoxLayout(TheToolbar);
    toolbarLayout->setContentsMargins(4, 2, 4, 2);

    QLabel* NameLengthLabel = createNameLength();
    createInstantMenu();
    createInstantList();
    HighlightLabel = new QLabel;
    HighlightLabel->setObjectName(QStringLiteral("HighlightLabel"));

    toolbarLayout->addWidget(NameLengthLabel);
    toolbarLayout->addWidget(NameLengthSpin);
    toolbarLayout->addSpacing(8);
    toolbarLayout->addWidget(InstantLabel);
    toolbarLayout->addWidget(InstantSpreadsCB);
    toolbarLayout->addSpacing(8);
    toolbarLayout->addWidget(HighlightLabel);
    toolbarLayout->addStretch(1);
    SetToolbar(TheToolbar);
    // Visibility follows the saved preference, which ShowHideToolbar flips.
    TheToolbar->setVisible(State().Prefs.CatToolbar);
    // Connected only after createNameLength has set the spin box's first value, so that setValue
    // does not trigger a redraw before the first draw.
    connect(NameLengthSpin, &QSpinBox::valueChanged, this, &TCategoryRankForm::NameLengthSpinClick);

    addForecastItems();
    connectPicking();
    InstantForecastPopupMenuPopup();
}

QLabel* TCategoryRankForm::createNameLength()
{
    const tProgramState& state = State();
    auto* NameLengthLabel = new QLabel(tr("&Name Length"));
    NameLengthLabel->setObjectName(QStringLiteral("NameLengthLabel"));
    NameLengthSpin = new QSpinBox;
    NameLengthSpin->setObjectName(QStringLiteral("NameLengthSpin"));
    NameLengthSpin->setRange(MinNamesLength, MaxNamesLength);
    NameLengthSpin->setWrapping(false);
    // A saved length outside the range is clamped here for display only; State().NamesLength keeps
    // its value until the user steps the spin box.
    NameLengthSpin->setValue(std::clamp(state.NamesLength, MinNamesLength, MaxNamesLength));
    NameLengthSpin->setToolTip(tr(" Change length of names"));
    NameLengthSpin->setStatusTip(NameLengthSpin->toolTip());
    // The number is changed with the arrows only.
    NameLengthEdit = NameLengthSpin->findChild<QLineEdit*>();
    // The lookup finds the spin box's own editor child; read-only keeps typed text out while the
    // arrows still step the value.
    if (NameLengthEdit != nullptr) {
        NameLengthEdit->setObjectName(QStringLiteral("NameLengthEdit"));
        NameLengthEdit->setReadOnly(true);
        NameLengthEdit->setMaxLength(2);
    }
    // The label's &N mnemonic moves the focus to the spin box.
    NameLengthLabel->setBuddy(NameLengthSpin);

    return NameLengthLabel;
}

void TCategoryRankForm::createInstantMenu()
{
    InstantForecastPopupMenu = new QMenu(this);
    InstantForecastPopupMenu->setObjectName(QStringLiteral("InstantForecastPopupMenu"));
    // Each item gets an object name and the informal forecasts help topic.
    const auto addInstant = [this](const char* name, const QString& caption) {
        QAction* action = InstantForecastPopupMenu->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        SetHelpContext(action, HelpTopicInformalForecasts);
        return action;
    };
    InstantDelete = addInstant("InstantDelete", tr("Delete &Current"));
    InstantClear = addInstant("InstantClear", tr("Delete &All"));
    InstantCopy = addInstant("InstantCopy", tr("C&opy All"));
    InstantPrint = addInstant("InstantPrint", tr("&Print..."));
    InstantPreview = addInstant("InstantPreview", tr("Print Pre&view..."));
    connect(InstantDelete, &QAction::triggered, this, &TCategoryRankForm::InstantDeleteClick);
    connect(InstantClear, &QAction::triggered, this, &TCategoryRankForm::InstantClearClick);
    connect(InstantCopy, &QAction::triggered, this, &TCategoryRankForm::InstantCopyClick);
    connect(InstantPrint, &QAction::triggered, this, [this] { InstantPrintOrPreviewClick(false); });
    connect(InstantPreview, &QAction::triggered, this, [this] { InstantPrintOrPreviewClick(true); });
    // aboutToShow refreshes the enabled states each time the menu opens, whether from a right
    // click or from Alt+I.
    connect(InstantForecastPopupMenu, &QMenu::aboutToShow, this, &TCategoryRankForm::InstantForecastPopupMenuPopup);
}

void TCategoryRankForm::createInstantList()
{
    InstantLabel = new QLabel(tr("&Informal Forecasts"));
    InstantLabel->setObjectName(QStringLiteral("InstantLabel"));
    InstantSpreadsCB = new QComboBox;
    InstantSpreadsCB->setObjectName(QStringLiteral("InstantSpreadsCB"));
    InstantSpreadsCB->setMaxVisibleItems(15);
    InstantSpreadsCB->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // The 34-character contents length sets the list's preferred width; the smaller minimum below
    // sets how far it may shrink.
    InstantSpreadsCB->setMinimumContentsLength(34);
    // In a narrow window the list gives way, not the labels beside it.
    InstantSpreadsCB->setMinimumWidth(QFontMetrics(InstantSpreadsCB->font()).averageCharWidth() * 12);
    // A right click on the label or on the list opens the list's menu at the click, mapped to
    // screen coordinates from the widget that got it.
    for (QWidget* widget : {static_cast<QWidget*>(InstantLabel), static_cast<QWidget*>(InstantSpreadsCB)}) {
        widget->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(widget, &QWidget::customContextMenuRequested, this,
                [this, widget](const QPoint& at) { InstantForecastPopupMenu->popup(widget->mapToGlobal(at)); });
    }
    // The label's mnemonic (Alt+I) opens the list's menu rather than moving
    // the focus; while the toolbar is hidden it does nothing.
    InstantLabel->setBuddy(InstantSpreadsCB);
    // eventFilter catches the label's Shortcut event and opens the menu in its place.
    InstantLabel->installEventFilter(this);
}

// The popup menu's forecast items.
void TCategoryRankForm::addForecastItems()
{
    // The separator sets the forecast items apart from the base popup items above them.
    PopupMenu()->addSeparator();
    DisplayPopupInformalForecastHTA = PopupMenu()->addAction(tr("&Informal Forecast w/ HTA"));
    DisplayPopupInformalForecastHTA->setObjectName(QStringLiteral("DisplayPopupInformalForecastHTA"));
    DisplayPopupInformalForecastNoHTA = PopupMenu()->addAction(tr("I&nformal Forecast w/o HTA"));
    DisplayPopupInformalForecastNoHTA->setObjectName(QStringLiteral("DisplayPopupInformalForecastNoHTA"));
    for (QAction* action : {DisplayPopupInformalForecastHTA, DisplayPopupInformalForecastNoHTA})
        SetHelpContext(action, HelpTopicCategoryRankings);
    // The HTA item counts the home team's advantage; the other forecasts the same game without it.
    connect(DisplayPopupInformalForecastHTA, &QAction::triggered, this, [this] { DoForecast(true); });
    connect(DisplayPopupInformalForecastNoHTA, &QAction::triggered, this, [this] { DoForecast(false); });
}

void TCategoryRankForm::connectPicking()
{
    // Picking: a left click, Space or Enter on a category cell; a double
    // click or Enter also forecasts.
    // (clicked comes from the left button only.)
    connect(Grid(), &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
        // The current index is set first because SelectTeam reads the row from the current index,
        // not from the clicked one.
        if (index.isValid()) {
            Grid()->setCurrentIndex(index);
            SelectTeam(index.column());
        }
    });
    // Only a category column forecasts; a double click on the Rank column does nothing.
    connect(Grid(), &QAbstractItemView::doubleClicked, this, [this](const QModelIndex&) {
        if (currentCategoryColumn() > 0)
            DoForecast(true);
    });
    // Key presses reach eventFilter before the view handles them.
    Grid()->installEventFilter(this);
}

// CheckPicks runs before the rows are built, so picks that do not fit the loaded season go back to
// teams 1 and 2 before CellLook and showPicks read them.
void TCategoryRankForm::DrawTheGrid(bool resetPosition, bool)
{
    tProgramState& state = State();
    const tRankings& rankings = CheckedSeason(state);
    CheckPicks(state);
    const std::vector<tCategoryRow> built = BuildCategoryRows(state);
    // The rows are built and checked before any widget changes, so a thrown tViewDataError leaves
    // the grid as it was; an empty result (no data, or orders that cannot be built) fails this
    // count too.
    if (built.size() != static_cast<std::size_t>(rankings.NumTeams))
        throw tViewDataError("The category orders cannot be built");
    tViewRows rows;
    rows.reserve(built.size());
    for (const tCategoryRow& row : built)
        rows.push_back(tViewRow{tRowKind::Team, std::vector<std::string>(row.begin(), row.end())});

    SetGridLook();
    // CalcWidest sets WidestName from the names cut to NamesLength, and the column widths below
    // add it.
    CalcWidest(ViewCategoryRank);
    if (resetPosition)
        CalcPosition(ViewCategoryRank);
    // The widths follow the name length on every draw; the Rank column takes
    // no name width wherever it stands.
    const QFontMetrics metrics(Manager().ViewFont());
    // Each width is the sample's pixel width plus CellTextIndent plus 1, and category columns add
    // WidestName: with a 40-pixel sample and a 60-pixel widest name, a category column gets 40 +
    // CellTextIndent + 1 + 60 pixels.
    for (int L = 0; L < CategoryViewColumns; ++L) {
        const char* sample = ColSamples[ViewCategoryRank][static_cast<std::size_t>(L)];
        const int width = metrics.horizontalAdvance(QString::fromLatin1(sample)) + CellTextIndent + 1;
        Grid()->horizontalHeader()->resizeSection(L, width + (L >= 1 ? WidestName() : 0));
    }
    SetRows(std::move(rows));
    // Runs after every draw, so a reset by CheckPicks shows in the label at once.
    showPicks();
}

void TCategoryRankForm::showPicks()
{
    HighlightLabel->setText(QString::fromStdString(PicksLabel(State())));
    // Blocking the signals keeps this setValue from calling NameLengthSpinClick, which would start
    // another draw from within this one.
    const QSignalBlocker blocker(NameLengthSpin);
    NameLengthSpin->setValue(std::clamp(State().NamesLength, MinNamesLength, MaxNamesLength));
}

tCellLook TCategoryRankForm::CellLook(int gridRow, int logicalColumn) const
{
    const tProgramState& state = State();
    // Row 0 is the header row and takes the default look.
    if (gridRow <= 0)
        return {};
    // Picks are coloured only while ShowPicks is set, which PickTeam turns on; each category has
    // its own order, so the same team is coloured in a different row of each column.
    if (state.ShowPicks && state.Rankings && CategoryOfColumn(logicalColumn)) {
        const std::int32_t team = CategoryCellTeam(*state.Rankings, logicalColumn, gridRow);
        // The team != 0 test keeps an empty cell from matching a pick slot that holds 0.
        if (team != 0 && team == state.PickedTeams[1])
            return {true, VisitorColor, Qt::white};
        if (team != 0 && team == state.PickedTeams[2])
            return {true, HomeColor, Qt::white};
    }
    // Otherwise the preference's row highlight applies, with the look's colours left at their
    // defaults.
    if (state.Prefs.GridHighlight && HighlightedRow(gridRow))
        return {true, {}, {}};
    return {};
}

void TCategoryRankForm::ShowHideToolbar()
{
    tPrefsRec& prefs = State().Prefs;
    prefs.CatToolbar = !prefs.CatToolbar;
    TheToolbar->setVisible(prefs.CatToolbar);
}

int TCategoryRankForm::currentCategoryColumn() const
{
    const QModelIndex index = Grid()->currentIndex();
    // The Rank column (0) and an invalid index both give -1, so callers test for a value above 0.
    if (!index.isValid() || !CategoryOfColumn(index.column()))
        return -1;
    return index.column();
}

void TCategoryRankForm::SelectTeam(int logicalColumn)
{
    // Non-category columns, or no loaded data, pick nothing.
    if (!CategoryOfColumn(logicalColumn) || !State().Rankings)
        return;
    const QModelIndex index = Grid()->currentIndex();
    if (!index.isValid())
        return;
    // Model row 0 is grid row 1, which is why one is added to the row.
    const std::int32_t team = CategoryCellTeam(*State().Rankings, logicalColumn, index.row() + 1);
    // A team that is already picked changes nothing and needs no redraw.
    if (team == 0 || !PickTeam(State(), team))
        return;
    // The redraw keeps the window's place and size and recolours the picks.
    DrawTheGrid(false, false);
}

void TCategoryRankForm::DoForecast(bool homeAdvantage)
{
    const std::string text = InformalForecast(State(), homeAdvantage);
    // An empty text means the picks do not name two teams of the season, so nothing is added.
    if (text.empty())
        return;
    // Newest first: the new text takes index 0 and becomes the shown item.
    InstantSpreadsCB->insertItem(0, QString::fromStdString(text));
    InstantSpreadsCB->setCurrentIndex(0);
}

std::vector<std::string> TCategoryRankForm::ForecastTexts() const
{
    std::vector<std::string> texts;
    for (int i = 0; i < InstantSpreadsCB->count(); ++i)
        texts.push_back(InstantSpreadsCB->itemText(i).toStdString());
    return texts;
}

void TCategoryRankForm::InstantCopyClick()
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    // A missing clipboard is reported under ErrClipboard instead of being used.
    if (clipboard == nullptr) {
        SayError(ErrClipboard, "No clipboard");
        return;
    }
    // Building the text can throw; the message is shown under ErrClipboard rather than leaving the
    // slot.
    try {
        clipboard->setText(QString::fromStdString(InformalForecastsCopyText(ForecastTexts())));
    } catch (const std::exception& failure) {
        SayError(ErrClipboard, failure.what());
    }
}

void TCategoryRankForm::InstantDeleteClick()
{
    const int current = InstantSpreadsCB->currentIndex();
    // -1 means the list is empty or has no current item.
    if (current < 0)
        return;
    InstantSpreadsCB->removeItem(current);
    // After a delete the top item becomes current, or none once the list is empty.
    InstantSpreadsCB->setCurrentIndex(InstantSpreadsCB->count() > 0 ? 0 : -1);
}

void TCategoryRankForm::InstantClearClick()
{
    InstantSpreadsCB->clear();
}

void TCategoryRankForm::InstantPrintOrPreviewClick(bool preview)
{
    tViewPrinting* printing = Manager().Printing();
    // Without the manager's printing there is nothing to print; InstantForecastPopupMenuPopup also
    // disables both print items in that case.
    if (printing == nullptr)
        return;
    // The texts top to bottom as plain lines.
    tReportLines lines;
    // Copying the texts can throw; the message is shown under ErrStringList and nothing is
    // printed.
    try {
        lines = ForecastTexts();
    } catch (const std::exception& failure) {
        SayError(ErrStringList, failure.what());
        return;
    }
    // SchedulePlainLines prints each text as one line; preview chooses the preview window over the
    // printer.
    printing->PrintSchedule(lines, SchedulePlainLines, "Informal Forecasts", preview, this);
}

void TCategoryRankForm::InstantForecastPopupMenuPopup()
{
    // Copy, delete and clear need at least one text in the list.
    const bool any = InstantSpreadsCB->count() > 0;
    InstantCopy->setEnabled(any);
    InstantDelete->setEnabled(any);
    InstantClear->setEnabled(any);
    // The print items always are, where the views can print.
    const bool printing = Manager().Printing() != nullptr;
    InstantPrint->setEnabled(printing);
    InstantPreview->setEnabled(printing);
}

bool TCategoryRankForm::PopupInstantMenu()
{
    // With the toolbar hidden no menu opens, and the call returns false.
    if (!TheToolbar->isVisible())
        return false;
    // x comes from the label's left edge and y from the grid's top, both in this window's
    // coordinates, so the menu opens just below the toolbar, under the label.
    const QPoint at(InstantLabel->mapTo(this, QPoint(0, 0)).x(), Grid()->mapTo(this, QPoint(0, 0)).y());
    InstantForecastPopupMenu->popup(mapToGlobal(at));
    return true;
}

void TCategoryRankForm::NameLengthSpinClick(int length)
{
    // The length is stored before the redraw because BuildCategoryRows and CalcWidest read it from
    // the state.
    State().NamesLength = length;
    // DrawTheGrid resizes every column on each call, so the category columns widen or narrow with
    // the new name length.
    DrawTheGrid(false, true);
}

bool TCategoryRankForm::eventFilter(QObject* watched, QEvent* event)
{
    // The label's mnemonic arrives as a Shortcut event; returning true stops the label from moving
    // the focus to its buddy.
    if (watched == InstantLabel && event->type() == QEvent::Shortcut) {
        PopupInstantMenu();
        return true;
    }
    if (watched == Grid() && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        // Only Enter, Return or Space without modifiers are taken; other keys go on to the view.
        if ((enter || key->key() == Qt::Key_Space) && key->modifiers() == Qt::NoModifier) {
            const int column = currentCategoryColumn();
            // On the Rank column the key is not consumed, and the view handles it as usual.
            if (column > 0) {
                SelectTeam(column);
                if (enter)
                    DoForecast(true);
                // Consumed so the view does not act on the same key as well.
                return true;
            }
        }
    }
    return TDisplayForm::eventFilter(watched, event);
}

}  // namespace prognova
