#include "helpsystem.h"

#include "helpwindow.h"
#include "messages.h"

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
#include <QResource>
#include <QScreen>
#include <QTimer>
#include <QUrl>
#include <QWindow>

#include <algorithm>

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

// The dialog whose help is asked for: the modal dialog in front, else the
// active window when it is a dialog; null for the main window.
QWidget* AskingDialog(const QWidget* help)
{
    QWidget* asking = QApplication::activeModalWidget();
    if (asking == nullptr)
        asking = QApplication::activeWindow();
    if (asking == nullptr || asking == help || asking->windowType() != Qt::Dialog)
        return nullptr;
    return asking;
}

// Help asked for by a dialog opens beside it, so the dialog (which may have no
// title bar to find it by) stays in view; a help window moved away from the
// dialog by the user stays where it is.
void PlaceBeside(QWidget* window, const QWidget* asking, bool opening)
{
    QScreen* screen = asking->screen();
    if (screen == nullptr)
        return;
    // A frame is never smaller than the window inside it; where the window
    // system has not told its frame yet, the window itself stands for it.
    QRect askingFrame = asking->frameGeometry();
    if (!askingFrame.contains(asking->geometry()))
        askingFrame = asking->geometry();
    if (!opening && window->isVisible() && !window->frameGeometry().intersects(askingFrame))
        return;
    // Before it is shown the help window's frame is not known: the dialog's
    // stands for it.
    const QMargins frame = FrameMargins(window->isVisible() ? window : asking);
    const QSize frameSize = window->size().grownBy(frame);
    const QRect place = HelpBesideDialog(askingFrame, frameSize, screen->availableGeometry());
    const QSize inner = place.size().shrunkBy(frame).expandedTo(window->minimumSizeHint());
    window->resize(inner);
    window->move(place.topLeft());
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
    if (shown) {
        const bool quiet = window->testAttribute(Qt::WA_ShowWithoutActivating);
        window->setAttribute(Qt::WA_ShowWithoutActivating, true);
        window->show();
        window->setAttribute(Qt::WA_ShowWithoutActivating, quiet);
    }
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
    if (const QWidget* asking = AskingDialog(window))
        PlaceBeside(window, asking, opening);
    else if (opening)
        PlaceOnScreen(window);

    SetOwner(window, OwnerFor(window));
    window->showPage(QUrl(url));
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
}

}  // namespace

QRect HelpBesideDialog(const QRect& asking, const QSize& size, const QRect& area)
{
    constexpr int Gap = 8;
    // The free room on each side of the dialog, in the order tried.
    const QRect sides[] = {
        QRect(QPoint(asking.right() + 1 + Gap, area.top()), area.bottomRight()),
        QRect(area.topLeft(), QPoint(asking.left() - 1 - Gap, area.bottom())),
        QRect(QPoint(area.left(), asking.bottom() + 1 + Gap), area.bottomRight()),
        QRect(area.topLeft(), QPoint(area.right(), asking.top() - 1 - Gap)),
    };
    const auto roomFor = [&size](const QRect& side) {
        return static_cast<qint64>(std::min(size.width(), side.width())) * std::min(size.height(), side.height());
    };
    int chosen = -1;
    for (int i = 0; i < 4 && chosen < 0; ++i)
        if (sides[i].width() >= size.width() && sides[i].height() >= size.height())
            chosen = i;
    if (chosen < 0) {
        qint64 best = 0;
        for (int i = 0; i < 4; ++i) {
            if (sides[i].isValid() && roomFor(sides[i]) > best) {
                best = roomFor(sides[i]);
                chosen = i;
            }
        }
    }
    if (chosen < 0) {
        QRect centred(QPoint(), size.boundedTo(area.size()));
        centred.moveCenter(area.center());
        return centred;
    }
    const QRect side = sides[chosen];
    QRect place(QPoint(), size.boundedTo(side.size()));
    // Next to the dialog, lined up with it as far as the side allows.
    const auto within = [](int wanted, int low, int high) { return std::max(low, std::min(wanted, high)); };
    switch (chosen) {
        case 0:
            place.moveTopLeft({side.left(), within(asking.top(), side.top(), side.bottom() + 1 - place.height())});
            break;
        case 1:
            place.moveTopRight({side.right(), within(asking.top(), side.top(), side.bottom() + 1 - place.height())});
            break;
        case 2:
            place.moveTopLeft({within(asking.left(), side.left(), side.right() + 1 - place.width()), side.top()});
            break;
        default:
            place.moveBottomLeft({within(asking.left(), side.left(), side.right() + 1 - place.width()), side.bottom()});
            break;
    }
    return place;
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
