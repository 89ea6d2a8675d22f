/*
 * Carries out the seasonal commands against the shared program state. RevertMainDataFile reads the
 * reversion copy with a size limit and checks it with IsRevertableMainData. It then writes it over
 * the main data file with WriteFileAtomically, reporting each failure itself. tSeasonalTasks
 * reaches the main window only through its three std::function members, each tested before it is
 * called. These offer to save, close the views and refresh the window after the rankings are
 * dropped.
 */
#include "tasks/seasonaltasks.h"

#include "atomicfile.h"
#include "datafile.h"
#include "defines.h"
#include "dialogs/dialogseam.h"
#include "help/helpsystem.h"
#include "messages.h"
#include "schedule.h"
#include "seasonstate.h"
#include "startup.h"
#include "tasks/zeromaindatadlg.h"

#include <QFile>
#include <QLineEdit>

#include <exception>
#include <filesystem>

namespace prognova {

// Each failing path shows its own error before returning, so callers only choose the closing
// message.
tRevertOutcome RevertMainDataFile(const std::string& dataFolder)
{
    std::string text;
    // ReadWholeFile returns a non-empty error on failure; the pair passed in picks the messages
    // for an open failure and for other read failures.
    if (const tFileError failed =
            ReadWholeFile(dataFolder + RevertFileName, MaxDataFileBytes, {ErrRevertFileOpen, ErrRevert}, text)) {
        SayError(failed);
        return tRevertOutcome::Incomplete;
    }
    std::string failure;
    // An invalid copy is rejected before anything is written, leaving the main data file
    // untouched.
    if (!IsRevertableMainData(text)) {
        SayError(ErrRevertFileInvalid);
        return tRevertOutcome::Invalid;
    }
    if (!WriteFileAtomically(dataFolder + MainDataFileName, text, failure)) {
        SayError(ErrRevert, failure);
        return tRevertOutcome::Incomplete;
    }
    return tRevertOutcome::Done;
}

tSeasonalTasks::tSeasonalTasks(tProgramState& state, tDialogSeam& dialogs, QWidget* owner)
    : QObject(owner), state_(state), dialogs_(dialogs), owner_(owner)
{
}

// A cancelled save prompt stops the command; a missing PromptToSaveChanges skips the prompt.
void tSeasonalTasks::smTasksSeasonalZeroClick()
{
    // Unsaved weekly data would be lost with the old season: offer it first.
    if (DataUnsaved(state_) && PromptToSaveChanges && PromptToSaveChanges() == IdCancel)
        return;
    try {
        // DataFolder is converted with the file system's encoding, so non-ASCII folder names
        // survive the round trip.
        const QString folder = QFile::decodeName(QByteArray::fromStdString(state_.DataFolder));
        // Spelled as the archives are written, so a name completed from it is found on a
        // case-sensitive disk.
        TZeroMainDataDlg dialog(dialogs_, state_.LeagueStructure, folder + QStringLiteral("WEEK-17."), owner_,
                                state_.DataFolder);
        // An exception thrown while building or running the dialog is reported with ErrZeroDialog
        // and does not escape the command.
        dialogs_.Exec(dialog);
    } catch (const std::exception& e) {
        SayError(ErrZeroDialog, e.what());
    }
}

void tSeasonalTasks::smFileRevertClick()
{
    // The revert question comes before the offer to save.
    if (!AskYesNo(QuestionRevert))
        return;
    if (DataUnsaved(state_) && PromptToSaveChanges && PromptToSaveChanges() == IdCancel)
        return;
    std::error_code ec;
    // The error_code overload does not throw, so a folder that cannot be checked is reported as a
    // missing copy.
    if (!std::filesystem::exists(state_.DataFolder + RevertFileName, ec)) {
        SayError(ErrRevertFileMissing);
        return;
    }
    // Views close and the rankings are freed before the file is replaced. Freeing them here
    // happens whatever the outcome, so no data from the old file stays loaded.
    if (CloseAllViews)
        CloseAllViews(true);
    state_.Rankings.reset();
    if (DataUnloaded)
        DataUnloaded();
    // With the data dropped, both saved flags are set, so nothing later offers to save it.
    state_.Flags.MainSaved = true;
    state_.Flags.ArchiveSaved = true;

    const tRevertOutcome outcome = RevertMainDataFile(state_.DataFolder);
    // The flag is recomputed on every revert that gets this far: true only after Incomplete.
    revertUnfinished_ = outcome == tRevertOutcome::Incomplete;
    switch (outcome) {
        // The error box already shown is the only message.
        case tRevertOutcome::Invalid:
            return;
        case tRevertOutcome::Done:
            Messages().ShowInformation(" Revert", "Reversion successful.");
            return;
        case tRevertOutcome::Incomplete:
            // The main data file is replaced in one step or not at all.
            Messages().ShowInformation(" Revert",
                                       "Reversion incomplete. Main-dta.grx is unchanged; main-dta.rvt is kept.");
            return;
    }
}

void tSeasonalTasks::FileSaveAs()
{
    // Only a loaded archive can become the main data file.
    if (!state_.Rankings || state_.Rankings->Kind != KindArchive)
        return;
    // An ASCII upper-case copy is compared with MainDataFileName, so every spelling of that name
    // in any case is refused.
    std::string upper = state_.Rankings->FileName;
    for (char& c : upper)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    if (upper == MainDataFileName) {
        SayError(ErrReplaceWithMainData);
        return;
    }
    // A missing schedule is treated like a differing team count.
    if (!state_.Schedule || state_.Rankings->NumTeams != state_.Schedule->NumTeams) {
        SayError(ErrTeamCountDiffers, state_.Rankings->FileName);
        return;
    }
    // Yes shows the help topic and then continues to the overwrite question; No goes straight to
    // it.
    const int answer = AskYesNoCancel(QuestionReplaceMainData);
    if (answer == IdCancel)
        return;
    if (answer == IdYes)
        ShowHelpContext(HelpTopicReplaceMainData);
    if (!AskYesNo(QuestionOverwriteMainData))
        return;
    WriteDataFile(state_, WriteModeFromArchive, state_.DataFolder + MainDataFileName);
}

}  // namespace prognova
