#include "helpsystem.h"

#include "helpwindow.h"
#include "messages.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QResource>
#include <QScreen>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QWindow>

#include <algorithm>
#include <array>
#include <optional>

namespace prognova {

namespace {

// F1 anywhere in the program opens the help of what has the keyboard focus.
class HelpKeyFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_F1 || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        // Key presses reach the window object first and then the focus widget;
        // only the widget says which help is wanted.
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget)
            return false;
        key->accept();
        const int context = KeyContext(widget);
        ShowHelpContext(context, context == EffectiveHelpContext(widget) ? EffectiveHelpAnchor(widget) : QString());
        return true;
    }

private:
    static int KeyContext(QWidget* widget)
    {
        // A highlighted menu item has its own context; items without one fall
        // back to their menu and then to the window.
        QAction* active = nullptr;
        if (auto* menu = qobject_cast<QMenu*>(widget))
            active = menu->activeAction();
        else if (auto* bar = qobject_cast<QMenuBar*>(widget))
            active = bar->activeAction();
        if (active && HelpContextOf(active) > 0)
            return HelpContextOf(active);
        if (auto* menu = qobject_cast<QMenu*>(widget); menu && HelpContextOf(menu->menuAction()) > 0)
            return HelpContextOf(menu->menuAction());
        return EffectiveHelpContext(widget);
    }
};

// When the dialog that owns the help window closes, the window passes to
// the next owner rather than to nobody, so it stays above the main window.
class tOwnerWatch : public QObject {
public:
    using QObject::QObject;
    QPointer<QWidget> owner;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

struct tHelp {
    int state = HelpUsable;
    bool started = false;
    bool registered = false;
    QString path;
    QPointer<HelpWindow> window;
    QPointer<HelpKeyFilter> keyFilter;
    QPointer<tOwnerWatch> ownerWatch;
};

tHelp& Help()
{
    static tHelp help;
    return help;
}

QString ProgramFolderPath()
{
    return QCoreApplication::applicationDirPath();
}

// The resource name of a page: "qrc:/help/x.html" is the file ":/help/x.html".
QString PageResource(const QString& url)
{
    return url.mid(3);
}

void ReportHelpError()
{
    if (Help().state == HelpFileMissing)
        SayError(HelpFileMissing, Help().path.toStdString());
    else
        SayError(HelpNotInstalled);
}

// True when help may be shown; reports why not otherwise.
bool HelpReady()
{
    if (!Help().started)
        StartHelp();  // reports its own failure
    else if (Help().state != HelpUsable)
        ReportHelpError();
    return Help().state == HelpUsable;
}

// The first time it opens, the help window is centred on the screen of the
// window that asked for it, within that screen's free area, rather than left
// where a window manager happens to put it (partly below the screen's edge).
void PlaceOnScreen(QWidget* window)
{
    const QWidget* asking = QApplication::activeWindow();
    QScreen* screen = asking ? asking->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    window->resize(window->size().boundedTo(area.size()));
    QRect frame(QPoint(), window->size());
    frame.moveCenter(area.center());
    window->move(frame.topLeft());
}

QMargins FrameMargins(const QWidget* window)
{
    const QRect inner = window->geometry();
    const QRect outer = window->frameGeometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

// The dialog whose help is asked for: the modal dialog (or window, as the
// report window) in front, else the active window when it is a dialog; null
// for the main window.
QWidget* AskingDialog(const QWidget* help)
{
    QWidget* asking = QApplication::activeModalWidget();
    if (asking == nullptr) {
        asking = QApplication::activeWindow();
        if (asking != nullptr && asking->windowType() != Qt::Dialog)
            return nullptr;
    }
    if (asking == nullptr || asking == help || qobject_cast<QMainWindow*>(asking) != nullptr)
        return nullptr;
    return asking;
}

// A window's frame on the screen; where the window system has not told it
// yet, the window itself stands for it (a frame is never smaller).
QRect FrameOf(const QWidget* window)
{
    const QRect frame = window->frameGeometry();
    return frame.contains(window->geometry()) ? frame : window->geometry();
}

// Help asked for by a dialog opens beside it, so the dialog (which may have no
// title bar to find it by) stays in view; a help window moved away from the
// dialog by the user stays where it is. A box asking over a dialog counts with
// the windows below it up to the main window: the help covers none of their
// buttons either.
void PlaceBeside(HelpWindow* window, const QWidget* asking, bool opening)
{
    QScreen* screen = asking->screen();
    if (screen == nullptr)
        return;
    QRect askingFrame;
    QList<QRect> buttons;
    for (const QWidget* dialog = asking; dialog != nullptr && qobject_cast<const QMainWindow*>(dialog) == nullptr;
         dialog = dialog->parentWidget() != nullptr ? dialog->parentWidget()->window() : nullptr) {
        if (!dialog->isVisible())
            continue;
        askingFrame |= FrameOf(dialog);
        // Its push buttons and the tool buttons of a tool bar.
        for (const QAbstractButton* button : dialog->findChildren<QAbstractButton*>())
            if ((qobject_cast<const QPushButton*>(button) != nullptr ||
                 qobject_cast<const QToolButton*>(button) != nullptr) &&
                button->isVisibleTo(dialog) && button->window() == dialog)
                buttons << QRect(button->mapToGlobal(QPoint(0, 0)), button->size());
    }
    if (!opening && window->isVisible() && !window->frameGeometry().intersects(askingFrame))
        return;
    // Before it is shown the help window's frame is not known: the dialog's
    // stands for it.
    const QMargins frame = FrameMargins(window->isVisible() ? window : asking);
    // At its usual size, not one it was made smaller to before.
    const QSize frameSize = HelpWindow::UsualSize.grownBy(frame);
    const QSize least = window->minimumSizeHint().grownBy(frame);
    const QRect place = HelpBesideDialog(askingFrame, buttons, frameSize, least, screen->availableGeometry());
    const QSize inner = place.size().shrunkBy(frame).expandedTo(window->minimumSizeHint());
    window->resize(inner);
    window->move(place.topLeft());
}

// Shows the window; quietly, the window system gives it no focus.
void ShowQuietly(QWidget* window, bool quiet)
{
    window->setAttribute(Qt::WA_ShowWithoutActivating, quiet);
    // Qt hands the attribute to the window system as this property when it
    // maps the window, and does not clear it when the attribute goes.
    if (QWindow* handle = window->windowHandle())
        handle->setProperty("_q_showWithoutActivating", quiet);
    window->show();
}

// The window the help window belongs to: the modal dialog in front (a modal
// dialog blocks every window but its own transients, and help asked for in it
// must stay usable), else the program's main window.
QWidget* OwnerFor(const QWidget* help)
{
    if (QWidget* modal = QApplication::activeModalWidget(); modal != nullptr && modal != help)
        return modal->window();
    for (QWidget* window : QApplication::topLevelWidgets())
        if (qobject_cast<QMainWindow*>(window) != nullptr && window->isVisible())
            return window;
    return nullptr;
}

void SetOwner(HelpWindow* window, QWidget* owner)
{
    window->winId();  // creates the window handle
    QWindow* handle = window->windowHandle();
    if (handle == nullptr)
        return;
    tHelp& help = Help();
    if (!help.ownerWatch)
        help.ownerWatch = new tOwnerWatch(window);
    if (help.ownerWatch->owner != owner) {
        if (help.ownerWatch->owner)
            help.ownerWatch->owner->removeEventFilter(help.ownerWatch);
        help.ownerWatch->owner = owner;
        if (owner != nullptr)
            owner->installEventFilter(help.ownerWatch);
    }
    QWindow* ownerHandle = owner != nullptr ? owner->windowHandle() : nullptr;
    if (handle->transientParent() == ownerHandle)
        return;
    // The window system reads the owner when a window is mapped: a shown
    // window is mapped again, without taking the focus.
    const bool shown = window->isVisible();
    if (shown)
        window->hide();
    handle->setTransientParent(ownerHandle);
    if (shown)
        ShowQuietly(window, true);
}

bool tOwnerWatch::eventFilter(QObject* watched, QEvent* event)
{
    // Once the dialog is gone, the modal dialog in front or the main window.
    if (event->type() == QEvent::Hide && watched == owner)
        QTimer::singleShot(0, this, [] {
            if (HelpWindow* window = Help().window)
                SetOwner(window, OwnerFor(window));
        });
    return false;
}

void OpenPage(const QString& url)
{
    tHelp& help = Help();
    bool opening = false;
    if (!help.window) {
        help.window = new HelpWindow(QString::fromLatin1(HelpWindowTitle), QUrl(HelpContentsUrl()));
        // F1 inside the help window explains the help window.
        SetHelpContext(help.window, HelpTopicHelpOnHelp);
        opening = true;
    }
    HelpWindow* window = help.window;
    const QWidget* asking = AskingDialog(window);
    if (asking != nullptr)
        PlaceBeside(window, asking, opening);
    else if (opening)
        PlaceOnScreen(window);

    SetOwner(window, OwnerFor(window));
    window->showPage(QUrl(url));
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    // Help for a dialog shows beside it while the keyboard stays in the
    // dialog; help asked for from the main window is read at once.
    ShowQuietly(window, asking != nullptr);
    window->raise();
    if (asking == nullptr)
        window->activateWindow();
}

constexpr int HelpGap = 8;

// The free room on each side of bounds within area, in the order tried:
// right, left, below, above.
std::array<QRect, 4> SidesOf(const QRect& bounds, const QRect& area)
{
    return {QRect(QPoint(bounds.right() + 1 + HelpGap, area.top()), area.bottomRight()),
            QRect(area.topLeft(), QPoint(bounds.left() - 1 - HelpGap, area.bottom())),
            QRect(QPoint(area.left(), bounds.bottom() + 1 + HelpGap), area.bottomRight()),
            QRect(area.topLeft(), QPoint(area.right(), bounds.top() - 1 - HelpGap))};
}

bool Fits(const QRect& room, const QSize& size)
{
    return room.width() >= size.width() && room.height() >= size.height();
}

// A window of size in room, the side of bounds numbered as SidesOf gives them:
// at the room's edge next to bounds (or, with far, at its other edge), lined
// up with bounds as far as the room allows.
QRect PlaceInSide(std::size_t side, const QRect& room, const QRect& bounds, const QSize& size, bool far = false)
{
    const auto within = [](int wanted, int low, int high) { return std::max(low, std::min(wanted, high)); };
    const int top = within(bounds.top(), room.top(), room.bottom() + 1 - size.height());
    const int left = within(bounds.left(), room.left(), room.right() + 1 - size.width());
    QRect place(QPoint(), size);
    switch (side) {
        case 0:
            place.moveTopLeft({far ? room.right() + 1 - size.width() : room.left(), top});
            break;
        case 1:
            place.moveTopLeft({far ? room.left() : room.right() + 1 - size.width(), top});
            break;
        case 2:
            place.moveTopLeft({left, far ? room.bottom() + 1 - size.height() : room.top()});
            break;
        default:
            place.moveTopLeft({left, far ? room.top() : room.bottom() + 1 - size.height()});
            break;
    }
    return place;
}

qint64 Surface(const QRect& r)
{
    return r.isValid() ? static_cast<qint64>(r.width()) * r.height() : 0;
}

}  // namespace

QRect HelpBesideDialog(const QRect& asking, const QList<QRect>& buttons, const QSize& size, const QSize& least,
                       const QRect& area)
{
    const QSize smallest = least.boundedTo(size);
    const auto roomFor = [&size](const QRect& room) {
        return static_cast<qint64>(std::min(size.width(), room.width())) * std::min(size.height(), room.height());
    };
    // Beside the dialog at the usual size, in the order of the sides.
    const std::array<QRect, 4> sides = SidesOf(asking, area);
    for (std::size_t i = 0; i < sides.size(); ++i)
        if (Fits(sides[i], size))
            return PlaceInSide(i, sides[i], asking, size);
    // Beside it, smaller: the side with the most room that still shows a few
    // lines.
    std::optional<std::size_t> chosen;
    for (std::size_t i = 0; i < sides.size(); ++i)
        if (Fits(sides[i], smallest) && (!chosen || roomFor(sides[i]) > roomFor(sides[*chosen])))
            chosen = i;
    if (chosen)
        return PlaceInSide(*chosen, sides[*chosen], asking, size.boundedTo(sides[*chosen].size()));
    // Over the dialog's content, never its buttons: at its least size, at the
    // far edge of the room beside the buttons, where it covers least.
    QRect kept;
    for (const QRect& button : buttons)
        kept |= button;
    if (kept.isNull())
        kept = QRect(asking.center(), QSize(1, 1));
    const std::array<QRect, 4> strips = SidesOf(kept, area);
    std::optional<QRect> over;
    for (std::size_t i = 0; i < strips.size(); ++i) {
        if (!Fits(strips[i], smallest))
            continue;
        // Least across the dialog's side, as wide (or high) as usual along it.
        const QSize across = i < 2 ? QSize(smallest.width(), std::min(size.height(), strips[i].height()))
                                   : QSize(std::min(size.width(), strips[i].width()), smallest.height());
        const QRect place = PlaceInSide(i, strips[i], asking, across, true);
        if (!over || Surface(place & asking) < Surface(*over & asking))
            over = place;
    }
    if (over)
        return *over;
    // A screen too small for even that: the largest room beside the buttons.
    std::optional<std::size_t> largest;
    for (std::size_t i = 0; i < strips.size(); ++i)
        if (strips[i].isValid() && (!largest || roomFor(strips[i]) > roomFor(strips[*largest])))
            largest = i;
    if (largest && roomFor(strips[*largest]) > 0)
        return PlaceInSide(*largest, strips[*largest], asking, size.boundedTo(strips[*largest].size()), true);
    QRect centred(QPoint(), size.boundedTo(area.size()));
    centred.moveCenter(area.center());
    return centred;
}

int HelpState()
{
    return Help().state;
}

QString HelpPath()
{
    return Help().path;
}

int StartHelp(const QString& programFolder)
{
    tHelp& help = Help();
    if (help.registered) {
        QResource::unregisterResource(help.path);
        help.registered = false;
    }
    help.started = true;
    help.state = HelpUsable;
    const QString folder = programFolder.isEmpty() ? ProgramFolderPath() : programFolder;
    help.path = QDir::cleanPath(QDir(folder).absoluteFilePath(QString::fromLatin1(HelpFileName)));

    if (!QFileInfo::exists(help.path)) {
        help.state = HelpFileMissing;
        ReportHelpError();
        return help.state;
    }
    // A file that is not a resource file, or one without our pages, cannot be
    // used as help.
    help.registered = QResource::registerResource(help.path);
    if (!help.registered || !QFileInfo::exists(PageResource(HelpContentsUrl()))) {
        if (help.registered)
            QResource::unregisterResource(help.path);
        help.registered = false;
        help.state = HelpNotInstalled;
        ReportHelpError();
    }
    return help.state;
}

QString HelpPageUrl(int context)
{
    return QStringLiteral("qrc") + QString::fromLatin1(PigskanHelpPagePattern).arg(context);
}

QString HelpContentsUrl()
{
    return QStringLiteral("qrc:/help/contents.html");
}

bool HelpPageExists(int context)
{
    return context > 0 && QFileInfo::exists(PageResource(HelpPageUrl(context)));
}

void ShowHelpContext(int context, const QString& anchor)
{
    if (!HelpReady())
        return;
    if (!HelpPageExists(context))
        OpenPage(HelpContentsUrl());
    else if (anchor.isEmpty())
        OpenPage(HelpPageUrl(context));
    else
        OpenPage(HelpPageUrl(context) + QLatin1Char('#') + anchor);
}

QString ErrorHelpAnchor(int number)
{
    return QStringLiteral("error%1").arg(number);
}

void ShowHelpContents()
{
    if (!HelpReady())
        return;
    OpenPage(HelpContentsUrl());
}

int HelpItemTopic(HelpItem item)
{
    switch (item) {
        case HelpItem::OnPrognova:
            return HelpTopicHelpOnHelp;
        case HelpItem::Contents:
            return 0;
        case HelpItem::Introduction:
            return HelpTopicIntroduction;
        case HelpItem::Overview:
            return HelpTopicOverview;
        case HelpItem::NewUsers:
            return HelpTopicNewUsers;
        case HelpItem::CatchingUp:
            return HelpTopicCatchingUp;
    }
    return 0;
}

void HelpItemsClick(HelpItem item)
{
    if (item == HelpItem::Contents)
        ShowHelpContents();
    else
        ShowHelpContext(HelpItemTopic(item));
}

void SetHelpContext(QObject* object, int context)
{
    if (object)
        object->setProperty(HelpContextProperty, context);
}

int HelpContextOf(const QObject* object)
{
    if (!object)
        return 0;
    bool ok = false;
    const int context = object->property(HelpContextProperty).toInt(&ok);
    return ok && context > 0 ? context : 0;
}

int EffectiveHelpContext(const QWidget* widget)
{
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        if (const int context = HelpContextOf(w); context > 0)
            return context;
    }
    return 0;
}

void SetHelpAnchor(QObject* object, const QString& anchor)
{
    if (object)
        object->setProperty(HelpAnchorProperty, anchor);
}

QString EffectiveHelpAnchor(const QWidget* widget)
{
    // The anchor of the widget whose context F1 opens.
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        if (HelpContextOf(w) > 0)
            return w->property(HelpAnchorProperty).toString();
    }
    return QString();
}

void InstallHelpKey(QApplication* application)
{
    if (!application || Help().keyFilter)
        return;
    auto* filter = new HelpKeyFilter(application);
    application->installEventFilter(filter);
    Help().keyFilter = filter;
}

HelpWindow* CurrentHelpWindow()
{
    return Help().window;
}

void CloseHelp()
{
    if (Help().window)
        Help().window->close();
}

void UnloadHelp()
{
    tHelp& help = Help();
    if (help.window) {
        // Closing schedules the deletion; the window must be gone before its
        // pages are unregistered.
        delete help.window.data();
    }
    if (help.keyFilter)
        delete help.keyFilter.data();
    if (help.registered)
        QResource::unregisterResource(help.path);
    help = tHelp();
}

}  // namespace prognova
