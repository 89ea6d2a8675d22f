// TDisplayForm: the view window built over its grid and header, counted open
// and closed, and the column order its header holds. The grid's drawing lies
// in displayformdraw.cpp, the tool bar's strip in displayformtoolbar.cpp, the
// popup menu and the commands it runs in displayformmenu.cpp.
#include "views/displayform.h"

#include "help/helpsystem.h"
#include "views/viewmanager.h"
#include "views/viewmodel.h"
#include "views/viewtables.h"

#include <QCloseEvent>
#include <QMenu>
#include <QShortcut>
#include <QTableView>
#include <QVBoxLayout>

namespace prognova {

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

}  // namespace prognova
