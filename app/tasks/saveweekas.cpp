#include "tasks/saveweekas.h"

#include "datafile.h"
#include "defines.h"
#include "dialogs/dialogseam.h"
#include "helptopics.h"
#include "messages.h"
#include "programstate.h"
#include "seasonstate.h"
#include "startup.h"
#include "structure.h"

#include <QFile>

#include <algorithm>
#include <filesystem>

namespace prognova {

namespace {

std::string Lower(std::string text)
{
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// The save when no file dialog can show the data folder: a playoff round's
// archive goes beside the main data file by the round's own name; other
// games, which have no name of their own, are not saved. Nothing is written
// in a folder the user did not see.
int SaveWithoutDialog(tProgramState& state)
{
    const std::string preset = SaveWeekAsPreset(state);
    if (preset.find_first_of("*?/") != std::string::npos) {
        SayError(ErrArchiveWrite, "The data folder \"" + state.DataFolder +
                                      "\" cannot be shown in the file dialog, and this week has no name of its own");
        return IdCancel;
    }
    const std::string path = state.DataFolder + preset;
    if (IsProgramFileName(state, path)) {
        SayError(ErrArchiveWrite, "Reserved for a file of the program \"" + path + "\"");
        return IdCancel;
    }
    if (!SaveWeekFiles(state, path))
        return IdCancel;
    Messages().ShowInformation("GRX Prognova",
                               "The file dialog cannot show the data folder; the week's archive is "
                               "saved there as \"" +
                                   path + "\".");
    return IdYes;
}

}  // namespace

std::string SaveWeekAsPreset(const tProgramState& state)
{
    const std::int32_t rounds = PlayoffRounds(state.LeagueStructure, state.EraIndex);
    if (state.Quick.WeekNumber <= WeekPlayoffBase + rounds)
        return RoundName(state.LeagueStructure, state.Quick.WeekNumber) + state.Quick.ArchiveExt;
    return "*.*";
}

bool IsProgramFileName(const tProgramState& state, const std::string& path)
{
    const std::string fileName = std::filesystem::path(path).filename().string();
    // A name the start-up clean-up takes would lose the archive at the next start.
    if (RemovedAtStart(fileName))
        return true;
    const std::string name = Lower(fileName);
    std::vector<std::string> kept = {MainDataFileName, RevertFileName, ConfigFileName, TempFileName,
                                     FolderLockFileName};
    if (!state.ConfigPath.empty())
        kept.push_back(std::filesystem::path(state.ConfigPath).filename().string());
    return std::any_of(kept.begin(), kept.end(), [&name](const std::string& k) { return Lower(k) == name; });
}

int SaveWeekAs(tProgramState& state, tDialogSeam& dialogs, QWidget* owner)
{
    const QString folder = DialogFolder(state.DataFolder);
    if (folder.isEmpty())
        return SaveWithoutDialog(state);
    QString preset = QString::fromStdString(SaveWeekAsPreset(state));
    for (;;) {
        const std::optional<QString> chosen =
            dialogs.SaveFileNameWithHelp(owner, QString::fromLatin1(SaveWeekAsTitle), folder, preset,
                                         QString::fromLatin1(SaveWeekAsFilter), HelpTopicSaveArchive);
        if (!chosen || chosen->isEmpty())
            return IdCancel;
        std::string path = FileSystemPath(*chosen, state.DataFolder);
        if (!std::filesystem::path(path).is_absolute())
            path = state.DataFolder + path;
        if (IsProgramFileName(state, path)) {
            // An archive must never replace the season's own files.
            SayError(ErrArchiveWrite, "Reserved for a file of the program \"" + path + "\"");
            preset = QString::fromStdString(std::filesystem::path(path).filename().string());
            continue;
        }
        return SaveWeekFiles(state, path) ? IdYes : IdCancel;
    }
}

}  // namespace prognova
