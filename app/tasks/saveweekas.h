// Saving a week of the playoffs or of other games: the main data file in the
// data folder, and the week's archive under a name the user confirms in a
// save dialog. The names of the program's own files are refused there, so an
// archive never overwrites them and the next start never removes it.
#pragma once

#include <QString>

#include <string>

class QWidget;

namespace prognova {

struct tProgramState;
class tDialogSeam;

inline constexpr const char* SaveWeekAsTitle = " GRX Prognova: Enter Name for Archive File";
inline constexpr const char* SaveWeekAsFilter = "All files (*.*);;Main data (main-dta.grx);;Weekly (week*.*)";

// The name the save dialog starts with: the round's name and the archive
// extension for a playoff round, "*.*" for other games.
std::string SaveWeekAsPreset(const tProgramState& state);

// Whether a chosen file bears a name the program keeps for its own files:
// the main data file, the reversion copy, the preferences file, the lock
// file and zeroing's "tempfile.grx" by name without regard to case, and
// every name of the atomic writer's temporary files, which the next start
// would remove.
bool IsProgramFileName(const tProgramState& state, const std::string& path);

// Runs the save dialog until a name is chosen that is not one of the
// program's own files, or the dialog is cancelled; then saves the week as
// the weekly save does: both files prepared, the archive put in place first
// and the main data file last, which stays as it was when the archive cannot
// be written. IdYes when both were written; IdCancel when the
// dialog was cancelled or a file could not be written (the writer has said
// why), so that a caller about to close does not go on with unsaved data.
// When no file dialog can show the data folder (a name that is not UTF-8),
// a playoff round is saved there by its round's name and the user told
// where; other games are refused (ErrArchiveWrite).
int SaveWeekAs(tProgramState& state, tDialogSeam& dialogs, QWidget* owner);

}  // namespace prognova
