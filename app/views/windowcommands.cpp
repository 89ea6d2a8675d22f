#include "views/windowcommands.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QStyle>

#include <algorithm>

namespace prognova {

tWindowCommands::tWindowCommands(QMdiArea* area, QMenu* windowMenu, QObject* parent)
    : QObject(parent), area_(area), menu_(windowMenu)
{
}

void tWindowCommands::Cascade()
{
    // Qt's cascade gives every window its size hint, a few rows and columns of
    // a grid. Here each window keeps its size; the windows are stepped down and
    // right by a title bar's height from the top left, in their stacking order,
    // so the window on top stays on top and every title bar shows.
    QList<QMdiSubWindow*> windows;
    for (QMdiSubWindow* window : area_->subWindowList(QMdiArea::StackingOrder))
        if (!window->isMinimized() && window->isVisible())
            windows.append(window);
    if (windows.isEmpty())
        return;
    const QRect area = area_->viewport()->rect();
    QPoint at(0, 0);
    for (QMdiSubWindow* window : std::as_const(windows)) {
        if (window->isMaximized())
            window->showNormal();
        const int step = window->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window) +
                         window->style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, window);
        // A window that would leave the area starts again at the top left.
        if (at.x() + step > area.right() || at.y() + step > area.bottom())
            at = QPoint(0, 0);
        window->move(at);
        at += QPoint(step, step);
    }
}

void tWindowCommands::Tile()
{
    QList<QMdiSubWindow*> windows;
    for (QMdiSubWindow* window : area_->subWindowList())
        if (!window->isMinimized() && window->isVisible())
            windows.append(window);
    if (windows.isEmpty())
        return;
    const QRect area = area_->viewport()->rect();
    const int n = static_cast<int>(windows.size());
    // No window is made smaller than it can be: where n side by side (or one
    // above another) would be, the tiles form more rows (or columns) instead,
    // so that no two windows overlap and every title bar stays in the area.
    QSize least(1, 1);
    for (QMdiSubWindow* window : std::as_const(windows))
        least = least.expandedTo(window->minimumSizeHint()).expandedTo(window->minimumSize());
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
