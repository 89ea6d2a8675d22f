// The program's help: our own HTML pages packed into one binary resource file
// beside the program and shown in one in-process help window. Every help
// request of the program (F1, Help buttons, the Help menu) goes through here and
// names a page by its context number.
#pragma once

#include "helptopics.h"
#include "messages.h"
#include "pigskan_api.h"

#include <QList>
#include <QRect>
#include <QString>

class QAction;
class QApplication;
class QObject;
class QWidget;

namespace prognova {

class HelpWindow;

// The help file and its layout, shared with the Pigskan library.
inline constexpr const char* HelpFileName = PigskanHelpFileName;
inline constexpr const char* HelpWindowTitle = PigskanHelpWindowTitle;
inline constexpr const char* HelpContextProperty = PigskanHelpContextProperty;
inline constexpr char HelpAnchorProperty[] = "helpAnchor";

// HelpState values.
constexpr int HelpUsable = 1;
constexpr int HelpFileMissing = ErrHelpFileMissing;
constexpr int HelpNotInstalled = ErrHelpNotInstalled;

// Every topic is named in helptopics.h; the week chooser's Help opens the
// weekly tasks page by the library's own number, which must be the same.
static_assert(HelpTopicWeeklyTasks == PigskanWeeklyTasksHelpContext);

// The help items of the Help menu.
enum class HelpItem {
    OnPrognova,    // "Help on &Prognova Help"
    Contents,      // "&Contents"
    Introduction,  // "&Introduction"
    Overview,      // "&Overview"
    NewUsers,      // "&New Users"
    CatchingUp     // "Catching &up"
};

// HelpUsable while help is usable, HelpFileMissing when the help file is
// missing, HelpNotInstalled when it cannot be opened. Set by StartHelp and not changed again until UnloadHelp.
int HelpState();
// Full path of the help file; empty before StartHelp.
QString HelpPath();

// Start-up: sets HelpPath to "Pigskan.rcc" in programFolder (the program's
// folder when empty); registers the file as a resource. A missing file reports
// ErrHelpFileMissing with the path as detail, a file that cannot be opened as
// help reports ErrHelpNotInstalled.
// Returns the new HelpState.
int StartHelp(const QString& programFolder = QString());

// The application help handler: opens the page of a context number in the help
// window (the contents page when there is no such page), scrolled to the named
// anchor when one is given. While help is not usable it repeats the start-up
// error instead. A request before StartHelp starts help from the program's
// folder first.
void ShowHelpContext(int context, const QString& anchor = QString());
// Opens the table of contents, with the same error handling.
void ShowHelpContents();
// The Help menu's help items.
int HelpItemTopic(HelpItem item);
void HelpItemsClick(HelpItem item);

// The resource address of a context's page, e.g. "qrc:/help/360.html", and
// whether the registered help holds it.
QString HelpPageUrl(int context);
// The anchor of a numbered error's entry on the error page, e.g. "error-37".
QString ErrorHelpAnchor(int number);
QString HelpContentsUrl();
bool HelpPageExists(int context);

// Help contexts of window elements and menu items: stored as the property
// "helpContext"; 0 means "ask the parent". F1 opens the context of the focus
// widget (or of the highlighted menu item), walking up the parents.
void SetHelpContext(QObject* object, int context);
int HelpContextOf(const QObject* object);
int EffectiveHelpContext(const QWidget* widget);
// A place on a widget's page ("helpAnchor"), which F1 opens the page at.
void SetHelpAnchor(QObject* object, const QString& anchor);
QString EffectiveHelpAnchor(const QWidget* widget);
// Installs the application-wide F1 handler.
void InstallHelpKey(QApplication* application);

// Where the help window's frame goes beside a dialog's frame (asking) within
// a screen's free area: right of it, else left, else below, else above,
// where the window fits at its usual size; where none does, the side with the
// most room, the window shrunk to it but no smaller than its least size. Where
// no side has room for that, the window takes its least size over the
// dialog's content where it covers least of it, but never over one of the
// dialog's buttons (their frames on the screen).
QRect HelpBesideDialog(const QRect& asking, const QList<QRect>& buttons, const QSize& size, const QSize& least,
                       const QRect& area);

// The one help window, or null when none is open.
HelpWindow* CurrentHelpWindow();
// Shutdown: closes the help window.
void CloseHelp();
// End of the run: closes the help window, unregisters the help file, removes
// the F1 handler and puts HelpState back to its initial value.
void UnloadHelp();

}  // namespace prognova
