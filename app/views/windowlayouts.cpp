#include "views/windowlayouts.h"

#include "prefs.h"
#include "views/categoryview.h"
#include "views/displayform.h"
#include "views/viewmanager.h"
#include "views/viewtables.h"
#include "views/windowcommands.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHeaderView>
#include <QMdiArea>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStyle>
#include <QTableView>

#include <algorithm>
#include <vector>

namespace prognova {

namespace {

// A QColor as a Windows colour value (0x00BBGGRR).
std::int32_t WindowsColorValue(const QColor& color)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(color.red()) |
                                     (static_cast<std::uint32_t>(color.green()) << 8) |
                                     (static_cast<std::uint32_t>(color.blue()) << 16));
}

std::uint8_t FontStyleBits(const QFont& font)
{
    return static_cast<std::uint8_t>((font.bold() ? FontBold : 0) | (font.italic() ? FontItalic : 0) |
                                     (font.underline() ? FontUnderline : 0) | (font.strikeOut() ? FontStrikeOut : 0));
}

tWindowState WindowStateOf(const QWidget& window)
{
    if (window.isMinimized())
        return WindowMinimised;
    if (window.isMaximized())
        return WindowMaximised;
    return WindowNormal;
}

std::size_t Columns(TViewKind kind)
{
    return static_cast<std::size_t>(std::min<int>(ColumnCount(kind), std::tuple_size_v<tColumnList>));
}

// The open view windows from the top of the stack down, the active one first.
std::vector<TDisplayForm*> ViewsTopDown(const tViewManager& manager)
{
    std::vector<TDisplayForm*> views;
    if (TDisplayForm* active = manager.ActiveView(); active != nullptr && manager.View(active->Kind()) == active)
        views.push_back(active);
    const QList<QMdiSubWindow*> stack = manager.Area()->subWindowList(QMdiArea::StackingOrder);
    for (auto it = stack.crbegin(); it != stack.crend(); ++it) {
        auto* view = qobject_cast<TDisplayForm*>(*it);
        // Only the one window of each kind the manager keeps counts.
        if (view == nullptr || manager.View(view->Kind()) != view)
            continue;
        if (std::find(views.begin(), views.end(), view) == views.end())
            views.push_back(view);
    }
    return views;
}

// Closed views are destroyed before new ones of their kind are made.
void DisposeClosedViews()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace

void StoreViewLayout(const TDisplayForm& view, TViewKind kind, tWinLayoutRec& layout)
{
    if (!IsViewKind(kind))
        return;
    tWindowRec& window = layout.Windows[static_cast<std::size_t>(kind)];
    const QRect bounds = view.geometry();
    window.Left = bounds.left();
    window.Top = bounds.top();
    window.Width = bounds.width();
    window.Height = bounds.height();

    // All fourteen entries: those past the kind's columns keep the identity.
    const tColumnMap order = view.ColOrder();
    const tColumnMap headers = view.ColHeaders();
    for (std::size_t L = 0; L < window.ColOrder.size(); ++L)
        window.ColOrder[L] = L < order.size() ? order[L] : static_cast<std::int32_t>(L);
    window.ColWidths.fill(0);
    window.ColHeaders.fill(0);
    const QHeaderView* header = view.Grid()->horizontalHeader();
    for (std::size_t p = 0; p < Columns(kind) && p < headers.size(); ++p) {
        window.ColHeaders[p] = headers[p];
        window.ColWidths[p] = header->sectionSize(headers[p]);
    }
    window.State = WindowStateOf(view);
    window.Usable = true;
}

QRect InsideArea(const QRect& wanted, const QSize& area, const QSize& minimum)
{
    const QSize size = wanted.size().expandedTo(minimum).boundedTo(area).expandedTo(minimum);
    const int left = std::clamp(wanted.left(), 0, std::max(0, area.width() - size.width()));
    const int top = std::clamp(wanted.top(), 0, std::max(0, area.height() - size.height()));
    return QRect(QPoint(left, top), size);
}

namespace {

// Bounds of a layout's record that the view's MDI area shows whole.
QRect BoundsInArea(const TDisplayForm& view, const QRect& wanted)
{
    const QMdiArea* area = view.mdiArea();
    if (area == nullptr)
        return wanted;
    // Room for the title bar's buttons and a line of the view below it.
    const int titleBar = view.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &view);
    const QSize minimum = view.minimumSize().expandedTo(QSize(6 * titleBar, 2 * titleBar));
    // The area without scroll bars: a view inside it brings none in.
    return InsideArea(wanted, area->contentsRect().size(), minimum);
}

}  // namespace

void ApplyViewLayout(TDisplayForm& view, TViewKind kind, const tWinLayoutRec& layout)
{
    if (!IsViewKind(kind))
        return;
    const tWindowRec& window = layout.Windows[static_cast<std::size_t>(kind)];
    // A record with values that do not fit leaves the view as it opened.
    if (!window.Usable)
        return;
    // The bounds of a minimised or maximised window are those of its icon or
    // of the whole area: such a window keeps the size it opened with for when
    // it is shown normally again.
    if (window.State == WindowNormal)
        view.setGeometry(BoundsInArea(view, QRect(window.Left, window.Top, window.Width, window.Height)));

    const std::size_t columns = Columns(kind);
    // Kinds whose columns do not move keep their own order.
    view.ApplyColumnOrder(tColumnMap(window.ColHeaders.begin(), window.ColHeaders.begin() + columns));
    // Widths by display position; the headings follow the columns.
    QHeaderView* header = view.Grid()->horizontalHeader();
    for (std::size_t p = 0; p < columns && static_cast<int>(p) < header->count(); ++p)
        header->resizeSection(header->logicalIndex(static_cast<int>(p)), window.ColWidths[p]);

    switch (window.State) {
        case WindowMinimised:
            view.showMinimized();
            break;
        case WindowMaximised:
            view.showMaximized();
            break;
        default:
            if (view.isMinimized() || view.isMaximized())
                view.showNormal();
            break;
    }
}

void smWindowSaveLayoutClick(tViewManager& manager)
{
    tProgramState& state = manager.State();
    if (!state.Rankings)
        return;
    tWinLayoutRec& layout = state.WinLayout;

    const QFont font = manager.ViewFont();
    layout.FontName = font.family().toStdString();
    layout.FontStyle = FontStyleBits(font);
    layout.FontColor = WindowsColorValue(manager.ViewColor());
    if (font.pointSize() > 0)
        layout.FontSize = font.pointSize();

    const std::vector<TDisplayForm*> views = ViewsTopDown(manager);
    for (TDisplayForm* view : views)
        StoreViewLayout(*view, view->Kind(), layout);

    layout.ZOrder.fill(0);
    layout.ZOrder[0] = static_cast<std::int32_t>(views.size());
    for (std::size_t i = 0; i < views.size() && i + 1 < layout.ZOrder.size(); ++i)
        layout.ZOrder[i + 1] = views[i]->Kind();

    SaveWinLayout(state.ConfigPath, layout, state.NamesLength);
}

void smWindowRestoreLayoutClick(tViewManager& manager)
{
    if (!manager.State().Rankings)
        return;
    manager.CloseAllViews(false);
    DisposeClosedViews();
    manager.OpenViewsFromLayout(false, FontModeLayout);
}

void ApplyUserLayout(tViewManager& manager)
{
    tProgramState& state = manager.State();
    // The layout the views were opened from, read once: a bad value is
    // reported once.
    const tWinLayoutRec& layout = state.WinLayout;
    const int count = std::clamp<int>(layout.ZOrder[0], 0, static_cast<int>(layout.ZOrder.size()) - 1);
    // Views of kinds the data do not allow were not opened, and a kind
    // listed twice is given its record once.
    std::array<bool, NumViewKinds + 1> applied{};
    for (int i = count; i >= 1; --i) {
        const std::optional<TViewKind> listed = ViewKindOf(layout.ZOrder[static_cast<std::size_t>(i)]);
        if (!listed || applied[static_cast<std::size_t>(*listed)])
            continue;
        const TViewKind kind = *listed;
        TDisplayForm* view = manager.View(kind);
        if (view == nullptr)
            continue;
        applied[static_cast<std::size_t>(kind)] = true;
        ApplyViewLayout(*view, kind, layout);
        if (auto* category = qobject_cast<TCategoryRankForm*>(view); category != nullptr) {
            const QSignalBlocker blocker(category->NameLengthSpin);
            category->NameLengthSpin->setValue(std::clamp(state.NamesLength, MinNamesLength, MaxNamesLength));
        }
        // The applied bounds and widths stay.
        manager.RedrawChildren(false, false);
    }
    // The first entry ends on top and active, whatever the states applied.
    if (count >= 1)
        if (const std::optional<TViewKind> first = ViewKindOf(layout.ZOrder[1]))
            if (TDisplayForm* top = manager.View(*first))
                manager.Area()->setActiveSubWindow(top);
    // The bars of minimized views in their row, in view above the others.
    tWindowCommands::ArrangeMinimized(*manager.Area());
}

}  // namespace prognova
