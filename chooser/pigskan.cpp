// The nine exports of the Pigskan library and the state they share.
#include "pigskan_api.h"

#include "aboutbox.h"
#include "chooseweekdialog.h"
#include "helpwindows.h"
#include "splashbox.h"
#include "weekgamecounts.h"
#include "weekrows.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

namespace {

// State the exports share: ShowGetWeekDlg sets the regular week count that WeekMap reads, SetWGC
// fills the game counts that GetSGames and GetFGames read, and ShowSplashScreen and
// CloseSplashScreen own the splash.
struct LibraryState {
    int regularWeekCount = 0;
    bool weekChosen = false;
    pigskan::WeekGameCounts weekGameCounts;
    QPointer<QWidget> splash;

    // Runs when the library is unloaded: nothing of ours may outlive it.
    ~LibraryState()
    {
        // Once the application object is gone, nothing is deleted here.
        if (!QCoreApplication::instance())
            return;
        delete splash.data();
        pigskan::releaseHelpFile();
    }
};

LibraryState& state()
{
    // Made on first use and destroyed when the library is unloaded or the program ends.
    static LibraryState libraryState;
    return libraryState;
}

bool widgetsAvailable()
{
    return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
}

// The owner handed over, when it is a live widget; else no owner.
QWidget* ownerWidget(void* owner)
{
    // The pointer is only compared against every live widget, so a stale or foreign one gives no
    // owner instead of being used.
    if (!owner)
        return nullptr;
    const QWidgetList widgets = QApplication::allWidgets();
    for (QWidget* widget : widgets) {
        if (widget == owner)
            return widget;
    }
    return nullptr;
}

}  // namespace

extern "C" {

std::int32_t WeekMap(std::int32_t row)
{
    return pigskan::weekMap(row, state().regularWeekCount);
}

void GetSGames(std::int32_t week, std::int32_t* first, std::int32_t* last)
{
    // Null outputs leave nothing written.
    if (!first || !last)
        return;
    const pigskan::GameRange range = state().weekGameCounts.scoreGames(week);
    *first = range.first;
    *last = range.last;
}

void GetFGames(std::int32_t week, std::int32_t* first, std::int32_t* last)
{
    if (!first || !last)
        return;
    const pigskan::GameRange range = state().weekGameCounts.forecastGames(week);
    *first = range.first;
    *last = range.last;
}

void SetWGC(const std::int32_t* counts, std::int32_t high)
{
    state().weekGameCounts.assign(counts, high);
}

std::int32_t ShowGetWeekDlg(void* owner, const std::int32_t* weeks, std::int32_t* row, const std::int32_t* playoffRow)
{
    Q_UNUSED(playoffRow);
    LibraryState& s = state();
    // Cleared on every call and set only when a row is chosen.
    s.weekChosen = false;
    if (!widgetsAvailable())
        return 0;

    int chosen = -1;
    if (weeks && row) {
        // Stored before the dialog runs, so WeekMap uses the new count even when no row is chosen.
        s.regularWeekCount = *weeks;
        const QStringList rows = pigskan::chooserRows(*weeks);
        if (!rows.isEmpty()) {
            // A QPointer, since the dialog may be deleted while it runs, for instance with its
            // owner; chosen then stays -1.
            QPointer<ChooseWeekDialog> dialog = new ChooseWeekDialog(ownerWidget(owner), rows, pigskan::helpFilePath());
            dialog->exec();
            if (dialog) {
                chosen = dialog->chosenRow();
                delete dialog.data();
            }
        }
    }

    std::int32_t result = 0;
    // row is written only on a choice, and the result is 1; otherwise row keeps its value and the
    // result is 0.
    if (chosen >= 0) {
        s.weekChosen = true;
        *row = chosen;
        result = 1;
    }
    // Every help window is closed, however the chooser ended.
    pigskan::closeHelpWindows();
    return result;
}

void SetPlayOffNames(const void* names)
{
    // Required by the program; the chooser's playoff rows are fixed texts.
    Q_UNUSED(names);
}

void CloseSplashScreen()
{
    LibraryState& s = state();
    if (!s.splash)
        return;
    delete s.splash.data();
    s.splash.clear();
}

void ShowSplashScreen(void* owner)
{
    if (!widgetsAvailable())
        return;
    LibraryState& s = state();
    // A second call while a splash is shown does nothing.
    if (s.splash)
        return;
    s.splash = pigskan::createSplashBox(ownerWidget(owner));
    s.splash->show();
}

void ShowAboutDlg(void* owner)
{
    if (!widgetsAvailable())
        return;
    // Guarded like the chooser, in case the box is deleted while it runs.
    QPointer<AboutBox> box = new AboutBox(ownerWidget(owner));
    box->exec();
    delete box.data();
    pigskan::closeHelpWindows();
}

}  // extern "C"
