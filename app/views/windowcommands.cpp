#include "views/windowcommands.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QShortcut>
#include <QStyle>

#include <algorithm>

namespace prognova {

tWindowCommands::tWindowCommands(QMdiArea* area, QMenu* windowMenu, QObject* parent)
    : QObject(parent), area_(area), menu_(windowMenu)
{
    // Ctrl+F4 closes the active MDI window while the main window has the
    // keyboard. Where it is one of the platform's own keys for closing, the
    // MDI windows take it themselves.
    const QKeySequence closeKey(Qt::CTRL | Qt::Key_F4);
    if (!QKeySequence::keyBindings(QKeySequence::Close).contains(closeKey)) {
        auto* close = new QShortcut(closeKey, area_);
        close->setContext(Qt::WindowShortcut);
        connect(close, &QShortcut::activated, area_, &QMdiArea::closeActiveSubWindow);
    }
}

namespace {

// The windows to arrange: those shown and not minimized, in the given order.
QList<QMdiSubWindow*> ShownWindows(const QMdiArea& area, QMdiArea::WindowOrder order)
{
    QList<QMdiSubWindow*> windows;
    for (QMdiSubWindow* window : area.subWindowList(order))
        if (!window->isMinimized() && window->isVisible())
            windows.append(window);
    return windows;
}

// The least size every one of windows can take.
QSize LeastSize(const QList<QMdiSubWindow*>& windows)
{
    QSize least(1, 1);
    for (const QMdiSubWindow* window : windows)
        least = least.expandedTo(window->minimumSizeHint()).expandedTo(window->minimumSize());
    return least;
}

}  // namespace

QRect tWindowCommands::ArrangeMinimized(QMdiArea& area)
{
    // In rows from the bottom left, in the order the MDI area lays them out
    // itself, so that its own arranging later moves none of them.
    QList<QMdiSubWindow*> bars;
    for (QMdiSubWindow* window : area.subWindowList(area.activationOrder()))
        if (window->isMinimized() && window->isVisible())
            bars.append(window);
    const QRect room = area.viewport()->rect();
    if (bars.isEmpty())
        return room;
    const int width = std::max(bars.front()->width(), 1);
    const int height = bars.front()->height();
    const int perRow = std::max(room.width() / width, 1);
    const int rows = (static_cast<int>(bars.size()) + perRow - 1) / perRow;
    for (int i = 0; i < bars.size(); ++i) {
        QMdiSubWindow* bar = bars[i];
        bar->move(width * (i % perRow), room.height() - height * (i / perRow + 1));
        // Nothing arranged covers a bar.
        bar->raise();
    }
    return room.adjusted(0, 0, 0, -std::min(room.height(), rows * height));
}

void tWindowCommands::Cascade()
{
    // Every window at one size, stepped down and right by a title bar's height
    // from the top left in their stacking order, so the window on top stays on
    // top: the size is the largest at which the last window of the run lies
    // inside the area. A run steps down at most a third of the area; further
    // windows start again at the top left.
    const QList<QMdiSubWindow*> windows = ShownWindows(*area_, QMdiArea::StackingOrder);
    const QRect area = ArrangeMinimized(*area_);
    if (windows.isEmpty())
        return;
    QMdiSubWindow* first = windows.front();
    const int step = first->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, first) +
                     first->style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, first);
    const QSize least = LeastSize(windows);
    const int n = static_cast<int>(windows.size());
    int run = std::min(n, area.height() / (3 * step) + 1);
    // No window smaller than it can be, where the area allows.
    while (run > 1 &&
           (area.width() - (run - 1) * step < least.width() || area.height() - (run - 1) * step < least.height()))
        --run;
    const QSize size = QSize(area.width() - (run - 1) * step, area.height() - (run - 1) * step).expandedTo(least);
    for (int i = 0; i < n; ++i) {
        QMdiSubWindow* window = windows[i];
        if (window->isMaximized())
            window->showNormal();
        const int at = step * (i % run);
        window->setGeometry(area.left() + at, area.top() + at, size.width(), size.height());
    }
}

void tWindowCommands::Tile()
{
    const QList<QMdiSubWindow*> windows = ShownWindows(*area_, QMdiArea::CreationOrder);
    // The row of minimized windows stays free.
    const QRect area = ArrangeMinimized(*area_);
    if (windows.isEmpty())
        return;
    const int n = static_cast<int>(windows.size());
    // No window is made smaller than it can be: where n side by side (or one
    // above another) would be, the tiles form more rows (or columns) instead,
    // so that no two windows overlap and every title bar stays in the area.
    const QSize least = LeastSize(windows);
    int lines = 1;  // rows of a vertical tiling, columns of a horizontal one
    const int room = tileVertical_ ? area.width() : area.height();
    const int need = tileVertical_ ? least.width() : least.height();
    while (lines < n && room / ((n + lines - 1) / lines) < need)
        ++lines;
    const int perLine = (n + lines - 1) / lines;
    for (int i = 0; i < n; ++i) {
        QMdiSubWindow* window = windows[i];
        window->showNormal();
        const int line = i / perLine;
        const int inLine = std::min(perLine, n - line * perLine);  // the last line may hold fewer
        const int at = i % perLine;
        if (tileVertical_) {
            const int left = area.width() * at / inLine;
            const int top = area.height() * line / lines;
            window->setGeometry(left, top, area.width() * (at + 1) / inLine - left,
                                area.height() * (line + 1) / lines - top);
        } else {
            const int top = area.height() * at / inLine;
            const int left = area.width() * line / lines;
            window->setGeometry(left, top, area.width() * (line + 1) / lines - left,
                                area.height() * (at + 1) / inLine - top);
        }
    }
}

void tWindowCommands::Next()
{
    area_->activateNextSubWindow();
}

void tWindowCommands::Previous()
{
    area_->activatePreviousSubWindow();
}

void tWindowCommands::UpdateWindowList()
{
    for (QAction* action : std::as_const(listActions_)) {
        menu_->removeAction(action);
        action->deleteLater();
    }
    listActions_.clear();

    const QList<QMdiSubWindow*> windows = area_->subWindowList();
    if (windows.isEmpty())
        return;
    listActions_ << menu_->addSeparator();
    const QMdiSubWindow* current = area_->currentSubWindow();
    for (qsizetype i = 0; i < windows.size(); ++i) {
        QMdiSubWindow* window = windows[i];
        QString title = window->windowTitle();
        title.replace(QLatin1Char('&'), QStringLiteral("&&"));
        auto* action = new QAction(
            i < 9 ? QStringLiteral("&%1 %2").arg(i + 1).arg(title) : QStringLiteral("%1 %2").arg(i + 1).arg(title),
            menu_);
        action->setCheckable(true);
        action->setChecked(window == current);
        connect(action, &QAction::triggered, this, [this, view = QPointer<QMdiSubWindow>(window)] {
            if (view)
                area_->setActiveSubWindow(view);
        });
        menu_->addAction(action);
        listActions_ << action;
    }
}

}  // namespace prognova
