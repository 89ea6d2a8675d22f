/*
 * Carries out the Help menu's commands: help pages go through the help system, started here on the
 * first request when start-up never started it; the web site opens in the browser; the About box
 * comes from the library, or repeats the library's load error while it is not bound.
 */
#include "help/helpcommands.h"

#include "messages.h"
#include "pigskanlibrary.h"

#include <QDesktopServices>
#include <QUrl>
#include <QWidget>

namespace prognova {

namespace {
const char* const WebSiteAddress = "https://www.quarrysoftware.example/";
}

tHelpCommands::tHelpCommands(const tProgramState& state, const tPigskanLibrary& library, QWidget* owner)
    : QObject(owner), state_(state), library_(library), owner_(owner)
{
}

int tHelpCommands::Start()
{
    started_ = true;
    return StartHelp(QString::fromStdString(state_.ProgramFolder));
}

void tHelpCommands::HelpItemsClick(HelpItem item)
{
    // Start runs here at most once: after a failed start, started_ stays true, so later clicks go
    // straight to the help system, which repeats its own start-up error.
    if (!started_ && Start() != HelpUsable)
        return;
    prognova::HelpItemsClick(item);
}

void tHelpCommands::HelpWebClick()
{
    if (!QDesktopServices::openUrl(QUrl(QString::fromLatin1(WebSiteAddress))))
        SayError(ErrWebSite);
}

void tHelpCommands::AboutClick()
{
    if (!library_.IsBound()) {
        SayError(ErrLibraryLoad, LibraryFailureDetail(tPigskanLibrary::LibraryPath(state_.ProgramFolder)));
        return;
    }
    library_.ShowAboutDlg(static_cast<QWidget*>(owner_));
}

}  // namespace prognova
