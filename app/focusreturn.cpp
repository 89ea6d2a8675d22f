#include "focusreturn.h"

#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <utility>

namespace prognova {

QWidget* TFocusReturn::ReturnTarget(const QWidget* owner)
{
    if (QWidget* modal = QApplication::activeModalWidget(); modal != nullptr && modal->isVisible())
        return modal->window();
    if (owner != nullptr && owner->isVisible() && !owner->isMinimized())
        return owner->window();
    for (QWidget* window : QApplication::topLevelWidgets())
        if (qobject_cast<QMainWindow*>(window) != nullptr && window->isVisible())
            return window;
    return nullptr;
}

bool TFocusReturn::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Hide)
        return false;
    auto* window = qobject_cast<QWidget*>(watched);
    // Dialogs, message boxes and the other windows the program opens over
    // the main window, not the main window itself, menus, tool tips or views.
    if (window == nullptr || !window->isWindow() || qobject_cast<QMainWindow*>(window) != nullptr)
        return false;
    if (const Qt::WindowType type = window->windowType(); type != Qt::Dialog && type != Qt::Window)
        return false;
    // A window that closes while the user works elsewhere (in the help
    // window, in another program) leaves the keyboard where it is. (The
    // widgets' active window is already cleared as it hides; the window
    // system's focus is not.)
    if (window->windowHandle() == nullptr || QGuiApplication::focusWindow() != window->windowHandle())
        return false;
    const QWidget* parent = window->parentWidget();
    closed_.append(tClosed{window, parent != nullptr ? parent->window() : nullptr});
    if (closed_.size() == 1)
        QTimer::singleShot(0, this, &TFocusReturn::returnFocus);
    return false;
}

void TFocusReturn::returnFocus()
{
    const QList<tClosed> closed = std::exchange(closed_, {});
    // The owner of the last window that is still closed; a window shown again
    // at once (mapped anew for another owner) has not closed.
    const QWidget* owner = nullptr;
    bool anyClosed = false;
    for (const tClosed& c : closed) {
        if (c.window && c.window->isVisible())
            continue;
        anyClosed = true;
        owner = c.owner;
    }
    if (!anyClosed)
        return;
    QWidget* target = ReturnTarget(owner);
    if (target == nullptr)
        return;
    // Asked of the window system even where Qt already counts the window as
    // active: the window manager may have handed the focus on meanwhile.
    if (QWindow* handle = target->windowHandle())
        handle->requestActivate();
}

}  // namespace prognova
