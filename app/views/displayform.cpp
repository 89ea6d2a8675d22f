#include "views/displayform.h"

#include "help/helpsystem.h"
#include "messages.h"
#include "reportkind.h"
#include "reportlines.h"
#include "views/viewmanager.h"
#include "views/viewmodel.h"
#include "views/viewtables.h"

#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QMdiArea>
#include <QMenu>
#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>
#include <string_view>

namespace prognova {

namespace {

// Pixel width a sample stands for: its text, the text's indent and a grid line.
int SampleWidth(const QFontMetrics& metrics, const char* sample)
{
    return metrics.horizontalAdvance(QString::fromLatin1(sample)) + CellTextIndent + 1;
}

bool IsNameSample(const char* sample)
{
    return std::string_view(sample) == "--";
}

}  // namespace

TDisplayForm::TDisplayForm(tViewManager& manager, TViewKind kind)
    : QMdiSubWindow(nullptr), manager_(manager), state_(manager.State()), kind_(kind)
{
    const tViewKindInfo& info = KindInfo(kind);
    setObjectName(QString::fromLatin1(info.FormName));
    setAttribute(Qt::WA_DeleteOnClose);
    SetHelpContext(this, info.HelpContext);
    setWindowTitle(QString::fromLatin1(info.DesignCaption));

    body_ = new QWidget(this);
    body_->setObjectName(QString::fromLatin1(info.FormName));
    layout_ = new QVBoxLayout(body_);
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(0);

    model_ = new tViewModel(ColumnCount(kind), this);
    model_->SetHeaders(HeaderTexts());

    DisplayGrid = new QTableView(body_);
    DisplayGrid->setObjectName(QStringLiteral("DisplayGrid"));
    header_ = new tViewHeader(*this, DisplayGrid);
    DisplayGrid->setHorizontalHeader(header_);
    DisplayGrid->setModel(model_);
    DisplayGrid->setItemDelegate(new tViewDelegate(*this, DisplayGrid));
    DisplayGrid->verticalHeader()->hide();
    DisplayGrid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    DisplayGrid->verticalHeader()->setMinimumSectionSize(1);
    DisplayGrid->setShowGrid(false);  // the delegate draws the lines the preferences ask for
    DisplayGrid->setSelectionMode(QAbstractItemView::NoSelection);
    DisplayGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DisplayGrid->setWordWrap(false);
    DisplayGrid->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    header_->setSectionResizeMode(QHeaderView::Interactive);
    header_->setSectionsMovable(info.ColumnsMove);
    header_->setStretchLastSection(false);
    header_->setMinimumSectionSize(1);
    // A column dragged elsewhere needs no rewrite: cells are kept by logical
    // column and the header shows them where it puts each column.
    connect(header_, &QHeaderView::sectionMoved, DisplayGrid->viewport(),
            [this] { DisplayGrid->viewport()->update(); });
    layout_->addWidget(DisplayGrid);
    setWidget(body_);

    createPopupMenu();
    DisplayGrid->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(DisplayGrid, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { DisplayPopupMenu->popup(DisplayGrid->viewport()->mapToGlobal(at)); });
    header_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(header_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { DisplayPopupMenu->popup(header_->mapToGlobal(at)); });

    // Shift+F10 does what the Menu key does: the context menu of the control
    // with the focus (the grid's at its current cell).
    auto* menuKey = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10), this);
    menuKey->setContext(Qt::WidgetWithChildrenShortcut);
    connect(menuKey, &QShortcut::activated, this, &TDisplayForm::ContextMenuFromKeyboard);
}

void TDisplayForm::ContextMenuFromKeyboard()
{
    QWidget* target = QApplication::focusWidget();
    if (target == nullptr || !isAncestorOf(target))
        target = DisplayGrid;
    QPoint at = target->rect().center();
    QPoint global = target->mapToGlobal(at);
    if (target == DisplayGrid) {
        // The grid places its menu in its viewport's coordinates.
        const QModelIndex current = DisplayGrid->currentIndex();
        at = current.isValid() ? DisplayGrid->visualRect(current).center() : QPoint(0, 0);
        global = DisplayGrid->viewport()->mapToGlobal(at);
    }
    QContextMenuEvent event(QContextMenuEvent::Keyboard, at, global);
    QCoreApplication::sendEvent(target, &event);
}

TDisplayForm::~TDisplayForm()
{
    uncount();
}

std::vector<std::string> TDisplayForm::HeaderTexts() const
{
    std::vector<std::string> headers;
    if (!IsViewKind(kind_))
        return headers;
    for (int L = 0; L < ColumnCount(kind_); ++L)
        headers.emplace_back(ColTitles[static_cast<std::size_t>(kind_)][static_cast<std::size_t>(L)]);
    return headers;
}

void TDisplayForm::FormCreate()
{
    DrawTheGrid(true, true);
    MaybeResetHeight(toolbar_ != nullptr ? toolbar_->sizeHint().height() : 0);
    if (IsViewKind(kind_)) {
        State().ViewOpen[static_cast<std::size_t>(kind_)] = true;
        counted_ = true;
    }
}

void TDisplayForm::uncount()
{
    if (counted_ && IsViewKind(kind_))
        State().ViewOpen[static_cast<std::size_t>(kind_)] = false;
    counted_ = false;
}

void TDisplayForm::closeEvent(QCloseEvent* event)
{
    uncount();
    QMdiSubWindow::closeEvent(event);
}

// --- Drawing ---

void TDisplayForm::DrawTheGrid(bool resetPosition, bool resetWidths)
{
    tViewRows rows = BuildRows();
    SetGridLook();
    CalcWidest(kind_);
    if (resetPosition)
        CalcPosition(kind_);
    if (resetWidths)
        SetColumnWidths(kind_);
    SetRows(std::move(rows));
}

void TDisplayForm::SetGridLook()
{
    // The view font and colour are the grid's and its header's alone: the
    // title bar and the tool bar keep the desktop's, so a large font neither
    // cuts the caption nor the tool bar's labels.
    const QFont font = manager_.ViewFont();
    DisplayGrid->setFont(font);
    header_->setFont(font);
    const QColor color = manager_.ViewColor();
    QPalette gridColors = DisplayGrid->palette();
    gridColors.setColor(QPalette::Text, color);
    DisplayGrid->setPalette(gridColors);
    QPalette headerColors = header_->palette();
    headerColors.setColor(QPalette::ButtonText, color);
    header_->setPalette(headerColors);
    rowHeight_ = QFontMetrics(font).height() + 4;
    DisplayGrid->verticalHeader()->setDefaultSectionSize(rowHeight_);
    header_->setFixedHeight(rowHeight_ + 4);
    DisplayGrid->viewport()->update();
    header_->viewport()->update();
}

bool TDisplayForm::HorzLines() const
{
    return State().Prefs.GridHorzLines;
}

bool TDisplayForm::VertLines() const
{
    return State().Prefs.GridVertLines;
}

void TDisplayForm::CalcWidest(TViewKind kind)
{
    const QFontMetrics metrics(manager_.ViewFont());
    const tProgramState& state = State();
    int widest = 0;
    if (state.NameStyle >= 0 && static_cast<std::size_t>(state.NameStyle) < state.NamesLists.size()) {
        for (const std::string& name : state.NamesLists[static_cast<std::size_t>(state.NameStyle)]) {
            QString text = QString::fromStdString(name);
            if (kind == ViewCategoryRank)
                text.truncate(std::max(state.NamesLength, 0));
            widest = std::max(widest, metrics.horizontalAdvance(text));
        }
    }
    if (kind == ViewDivisionRank)
        for (const std::string& name : state.LeagueStructure.DivisionNames)
            widest = std::max(widest, metrics.horizontalAdvance(QString::fromStdString(name)));
    widestName_ = widest;
}

void TDisplayForm::SetColumnWidths(TViewKind kind)
{
    if (!IsViewKind(kind))
        return;
    const QFontMetrics metrics(manager_.ViewFont());
    for (int L = 0; L < std::min(ColumnCount(kind), model_->columnCount()); ++L) {
        const char* sample = ColSamples[static_cast<std::size_t>(kind)][static_cast<std::size_t>(L)];
        header_->resizeSection(L, SampleWidth(metrics, sample) + (IsNameSample(sample) ? widestName_ : 0));
    }
}

void TDisplayForm::CalcPosition(TViewKind kind)
{
    int total = 0;
    if (IsViewKind(kind)) {
        const QFontMetrics metrics(manager_.ViewFont());
        for (int L = 0; L < ColumnCount(kind); ++L) {
            const char* sample = ColSamples[static_cast<std::size_t>(kind)][static_cast<std::size_t>(L)];
            total += SampleWidth(metrics, sample);
            if (kind == ViewCategoryRank ? L >= 1 : IsNameSample(sample))
                total += widestName_;
        }
    }
    const tViewKindInfo& info = KindInfo(kind);
    const int left = IsViewKind(kind) ? info.Left : 1;
    const int top = IsViewKind(kind) ? info.Top : 1;
    const QSize client = manager_.Area()->viewport()->size();
    const int frame = style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, this);
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    int width = total + 2 * frame + 2 * DisplayGrid->frameWidth() + scrollBar + 10;
    if (width >= client.width() - left)
        width = client.width() - left - 10;
    const int height = client.height() - top - 6;
    setGeometry(left, top, std::max(width, 60), std::max(height, 60));
}

void TDisplayForm::FitCaption()
{
    // The title bar's label is what is left beside its buttons; the caption
    // is measured in the bold face some styles draw it in.
    QStyleOptionTitleBar option;
    option.initFrom(this);
    option.rect = QRect(0, 0, width(), style()->pixelMetric(QStyle::PM_TitleBarHeight, &option, this));
    option.subControls = QStyle::SC_All;
    option.titleBarFlags = windowFlags();
    option.titleBarState = windowState();
    option.text = windowTitle();
    const int label = style()->subControlRect(QStyle::CC_TitleBar, &option, QStyle::SC_TitleBarLabel, this).width();
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    const QFontMetrics metrics(font);
    const int missing = metrics.horizontalAdvance(windowTitle()) + metrics.averageCharWidth() - label;
    if (missing <= 0)
        return;
    // Within the area, as the default width is.
    const int room = manager_.Area()->viewport()->width() - x() - 10;
    if (room > width())
        resize(std::min(width() + missing, room), height());
}

void TDisplayForm::MaybeResetHeight(int extra)
{
    const int rows = model_->rowCount();
    int needed = header_->height() + rows * rowHeight_ + 2 * DisplayGrid->frameWidth() + 5;
    if (extra > 0)
        needed += extra;
    const int frame = style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, this);
    const int titleBar = style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this);
    const int client = height() - titleBar - 2 * frame;
    if (needed < client)
        resize(width(), needed + titleBar + 2 * frame);
}

void TDisplayForm::SetRows(tViewRows rows)
{
    for (tViewRow& row : rows)
        row.Cells.resize(static_cast<std::size_t>(model_->columnCount()));
    model_->SetRows(std::move(rows));
    DisplayGrid->viewport()->update();
    header_->viewport()->update();
}

const tViewRows& TDisplayForm::Rows() const
{
    return model_->Rows();
}

tCellLook TDisplayForm::CellLook(int, int) const
{
    return {};
}

void TDisplayForm::SetToolbar(QWidget* toolbar)
{
    if (toolbarScroller_ != nullptr) {
        layout_->removeWidget(toolbarScroller_);
        delete toolbarScroller_;
        toolbarScroller_ = nullptr;
    }
    toolbar_ = toolbar;
    if (toolbar_ == nullptr)
        return;
    // A layout given less room than its controls need squeezes them all,
    // labels too ("Name Lengt"). The tool bar keeps its width inside a strip
    // that scrolls sideways, so the window may be as narrow as tiling or the
    // user makes it.
    toolbarScroller_ = new QScrollArea(body_);
    toolbarScroller_->setObjectName(QStringLiteral("ToolbarScroller"));
    toolbarScroller_->setFrameShape(QFrame::NoFrame);
    toolbarScroller_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    toolbarScroller_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    toolbarScroller_->setWidgetResizable(true);
    toolbarScroller_->setFocusPolicy(Qt::NoFocus);
    toolbarScroller_->setWidget(toolbar_);
    toolbarScroller_->setVisible(!toolbar_->isHidden());
    toolbarScroller_->installEventFilter(this);
    layout_->insertWidget(0, toolbarScroller_);
    toolbar_->installEventFilter(this);
    fitToolbarHeight();
}

bool TDisplayForm::eventFilter(QObject* watched, QEvent* event)
{
    if (toolbar_ != nullptr && toolbarScroller_ != nullptr) {
        const QEvent::Type type = event->type();
        if (watched == toolbar_) {
            // The strip is shown and hidden with its tool bar.
            if (type == QEvent::ShowToParent)
                toolbarScroller_->show();
            else if (type == QEvent::HideToParent)
                toolbarScroller_->hide();
            else if (type == QEvent::LayoutRequest) {
                // A control that grew (a list refilled) widens the tool bar;
                // the strip then scrolls over its new width.
                const int least = toolbar_->minimumSizeHint().width();
                if (toolbar_->width() < least)
                    toolbar_->resize(least, toolbar_->height());
                fitToolbarHeight();
            }
        } else if (watched == toolbarScroller_ && type == QEvent::Resize) {
            fitToolbarHeight();
        }
    }
    return QMdiSubWindow::eventFilter(watched, event);
}

// The strip is as tall as the tool bar, and its scroll bar's height taller
// while the tool bar is wider than the window.
void TDisplayForm::fitToolbarHeight()
{
    // The strip has no frame and no vertical scroll bar: its width is its
    // viewport's, which it sets only after this is called for a resize.
    const bool scrolls = toolbar_->minimumSizeHint().width() > toolbarScroller_->width();
    const int toolbarHeight =
        std::max({toolbar_->sizeHint().height(), toolbar_->minimumSizeHint().height(), toolbar_->minimumHeight()});
    const int height = toolbarHeight + (scrolls ? toolbarScroller_->horizontalScrollBar()->sizeHint().height() : 0);
    if (toolbarScroller_->height() != height || toolbarScroller_->minimumHeight() != height)
        toolbarScroller_->setFixedHeight(height);
}

void TDisplayForm::SetToolbarVisible(bool visible)
{
    if (toolbar_ != nullptr)
        toolbar_->setVisible(visible);
}

// --- Column maps ---

tColumnMap TDisplayForm::ColHeaders() const
{
    tColumnMap map(static_cast<std::size_t>(model_->columnCount()));
    for (std::size_t p = 0; p < map.size(); ++p)
        map[p] = header_->logicalIndex(static_cast<int>(p));
    return map;
}

tColumnMap TDisplayForm::ColOrder() const
{
    tColumnMap map(static_cast<std::size_t>(model_->columnCount()));
    for (std::size_t L = 0; L < map.size(); ++L)
        map[L] = header_->visualIndex(static_cast<int>(L));
    return map;
}

void TDisplayForm::MoveDisplayColumn(int from, int to)
{
    if (!header_->sectionsMovable() || from == to || from < 0 || to < 0 || from >= model_->columnCount() ||
        to >= model_->columnCount())
        return;
    header_->moveSection(from, to);
}

bool TDisplayForm::ApplyColumnOrder(const tColumnMap& colHeaders)
{
    if (!KindInfo(kind_).ColumnsMove || !IsColumnPermutation(colHeaders, model_->columnCount()))
        return false;
    for (int p = 0; p < static_cast<int>(colHeaders.size()); ++p) {
        const int from = header_->visualIndex(colHeaders[static_cast<std::size_t>(p)]);
        if (from != p)
            header_->moveSection(from, p);
    }
    return true;
}

// --- Clipboard ---

std::string TDisplayForm::ClipboardString() const
{
    return ClipboardText(windowTitle().toStdString(), model_->Headers(), model_->Rows(), ColHeaders());
}

void TDisplayForm::CopyToClipboard()
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (clipboard == nullptr) {
        SayError(ErrClipboard, "No clipboard");
        return;
    }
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

// --- Popup menu ---

void TDisplayForm::createPopupMenu()
{
    const tViewKindInfo& info = KindInfo(kind_);
    DisplayPopupMenu = new QMenu(this);
    DisplayPopupMenu->setObjectName(QStringLiteral("DisplayPopupMenu"));
    const auto add = [this](const char* name, const QString& caption, int context) {
        QAction* action = DisplayPopupMenu->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        SetHelpContext(action, context);
        return action;
    };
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
    for (QAction* action :
         {DisplayPopupHorzLines, DisplayPopupVertLines, DisplayPopupRowHighlight, DisplayPopupToolbar})
        action->setCheckable(true);
    DisplayPopupFont = add("DisplayPopupFont", tr("&Font..."), HelpTopicFont);
    DisplayPopupMenu->addSeparator();
    DisplayPopupCopy = add("DisplayPopupCopy", tr("C&opy"), HelpTopicCopy);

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
    connect(DisplayPopupMenu, &QMenu::aboutToShow, this, &TDisplayForm::DisplayPopupMenuPopup);
    DisplayPopupMenuPopup();
}

void TDisplayForm::DisplayPopupMenuPopup()
{
    const tPrefsRec& prefs = State().Prefs;
    DisplayPopupCityNames->setChecked(prefs.CityNames);
    DisplayPopupTeamNames->setChecked(!prefs.CityNames);
    DisplayPopupHorzLines->setChecked(prefs.GridHorzLines);
    DisplayPopupVertLines->setChecked(prefs.GridVertLines);
    DisplayPopupRowHighlight->setChecked(prefs.GridHighlight);
    const bool toolbar = KindInfo(kind_).HasToolbar;
    DisplayPopupToolbar->setVisible(toolbar);
    if (toolbar)
        DisplayPopupToolbar->setChecked(kind_ == ViewSchedule   ? prefs.SchedToolbar
                                        : kind_ == ViewTeamRank ? prefs.TeamToolbar
                                                                : prefs.CatToolbar);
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
    const auto plainAgain = qScopeGuard([this] { printGrid_ = false; });
    PrintSelf(preview);
}

}  // namespace prognova
