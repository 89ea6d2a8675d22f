/*
 * Implements the option commands over the shared program state, running every dialog through the
 * dialog seam so that tests can answer it. The preferences command copies the stored preferences
 * into the dialog and applies its choice on OK. It then calls back into the main window for view
 * tool bars, main window preferences and a redraw; each callback is skipped while it is unset. The
 * font helpers convert between the preference record and a font and colour.
 */
#include "dialogs/optionscommands.h"

#include "dialogs/dialogseam.h"
#include "dialogs/locationsdlg.h"
#include "dialogs/prefsdlg.h"
#include "dialogs/welcomedlg.h"
#include "messages.h"
#include "reportlayout.h"
#include "views/viewhost.h"
#include "views/viewtables.h"

#include <QDialog>

#include <exception>
#include <utility>

namespace prognova {

QFont FontFromPrefs(const tPrefsRec& prefs)
{
    // An empty font name falls back to "Arial". Size and style go through LayoutFont with the
    // DefaultOutside rule.
    return LayoutFont(prefs.FontName.empty() ? std::string("Arial") : prefs.FontName, prefs.FontSize, prefs.FontStyle,
                      tFontSizeRule::DefaultOutside);
}

QColor FontColorFromPrefs(const tPrefsRec& prefs)
{
    return LayoutColor(prefs.FontColor);
}

void StoreFontInPrefs(const tFontChoice& choice, tPrefsRec& prefs)
{
    const QFont& font = choice.Font;
    prefs.FontColor = LayoutColorValue(choice.Color);
    prefs.FontName = font.family().toStdString();
    // QFont reports a point size of -1 for a font sized in pixels. Such a size, or any other size
    // outside the allowed range, leaves the stored size as it was, while name, style and colour
    // are still stored.
    if (font.pointSize() >= MinFontSize && font.pointSize() <= MaxFontSize)
        prefs.FontSize = font.pointSize();
    prefs.FontStyle = LayoutFontStyle(font);
}

tOptionsCommands::tOptionsCommands(tProgramState& state, tDialogSeam& dialogs, QWidget* owner)
    : QObject(owner), state_(state), dialogs_(dialogs), owner_(owner)
{
}

bool tOptionsCommands::smOptionsPrefsClick()
{
    try {
        TPrefsDlg dialog(ChoiceFromPrefs(state_.Prefs), owner_);
        if (dialogs_.Exec(dialog) != QDialog::Accepted)
            return false;
        // ApplyPrefsChoice writes the choice into state_.Prefs first, so the tool bar flags read
        // below are already the new values.
        const tPrefsChange change = ApplyPrefsChoice(dialog.Choice(), state_.Prefs, state_.NameStyle);
        // An open view whose own tool bar changed shows or hides it at once.
        const std::pair<TViewKind, bool> toolbars[] = {{ViewTeamRank, state_.Prefs.TeamToolbar},
                                                       {ViewCategoryRank, state_.Prefs.CatToolbar},
                                                       {ViewSchedule, state_.Prefs.SchedToolbar}};
        for (const auto& [kind, visible] : toolbars) {
            // Only views whose tool bar flag actually changed are told to show or hide it.
            if (change.ToolbarChanged[static_cast<std::size_t>(kind)] && SetViewToolbar)
                SetViewToolbar(kind, visible);
        }
        if (ApplyMainWindowPrefs)
            ApplyMainWindowPrefs();
        if (change.RedrawViews && Views)
            Views->RedrawChildren(false, false);
        return true;
    } catch (const std::exception& e) {
        SayError(ErrOpenOptions, e.what());
    }
    return false;
}

void tOptionsCommands::smFileLocationsClick()
{
    TLocationsDlg dialog(state_, owner_);
    dialogs_.Exec(dialog);
}

void tOptionsCommands::ShowWelcomeIfWanted()
{
    // The dialog's answer replaces the preference, so the dialog is shown only while Welcome stays
    // true.
    if (state_.Prefs.Welcome)
        state_.Prefs.Welcome = ShowWelcomeDialog(dialogs_, owner_);
}

}  // namespace prognova
