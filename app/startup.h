// The steps of the program's start-up and shutdown that need no window: the
// folders and paths, the data folder and its starter file, the reversion copy,
// loading the season tables, the week state, the splash timer's rule and
// freeing the season data at close. The main window runs them in order.
#pragma once

#include "programstate.h"

#include <QString>

#include <functional>
#include <string>
#include <string_view>

namespace prognova {

// Where the program finds its files. Empty members take the running program's
// values: the executable's folder and the user's data folder. Tests give
// folders of their own.
struct tStartupOptions {
    std::string programFolder;
    std::string dataFolder;
};

// folder with exactly one '/' at its end (none added to an empty folder).
std::string WithTrailingSlash(std::string folder);
// The folder of the running executable, ending with '/'.
std::string ExecutableFolder();
// $XDG_DATA_HOME/Quarry/Prognova/ (default ~/.local/share/Quarry/Prognova/), or
// the machine-wide /var/lib/Quarry/Prognova/ when built for it; ends with '/'.
// The environment's paths are taken byte for byte, as the file system names
// them, whatever their encoding.
std::string DefaultDataFolder();
// folder as a Qt file dialog names it; empty when Qt cannot spell its bytes
// (a name that is not UTF-8), since a dialog given the misspelt name would
// open in another folder.
QString DialogFolder(const std::string& folder);
// A path a Qt dialog gave back, as the file system names it; a path inside
// dataFolder keeps dataFolder's own bytes, which Qt may not spell.
std::string FileSystemPath(const QString& path, const std::string& dataFolder);

// Sets ProgramFolder, SchedulePath, StructurePath, DataFolder and ConfigPath.
void SetPaths(tProgramState& state, const tStartupOptions& options);
// Creates the data folder when missing. False, after reporting -21 with the
// folder and why it could not be made, when it does not exist afterwards.
bool EnsureDataFolder(const std::string& dataFolder);

// The hidden file in the data folder that a running copy of the program
// holds locked.
inline constexpr const char* FolderLockFileName = ".Prognova.lock";

// Holds the data folder for the life of the program, so that a second copy
// started on the same folder can tell and end before it touches anything
// there. The lock is the kernel's (flock) on FolderLockFileName: it goes with
// the process, so the lock a killed copy left is free for the next start. A
// lock file this process may only read (another user's, in a shared folder)
// is locked through a read-only descriptor.
class tDataFolderLock {
public:
    enum class tResult {
        Held,      // this process holds the folder
        InUse,     // another process holds it; nothing in the folder was changed
        Refused,   // the folder could be written but cannot be locked (Failure says why)
        ReadOnly,  // nothing can be written there and no lock file can be opened: viewed unlocked
        NoLocks,   // the file system has no locks: a second copy would go unnoticed
    };
    tDataFolderLock() = default;
    tDataFolderLock(const tDataFolderLock&) = delete;
    tDataFolderLock& operator=(const tDataFolderLock&) = delete;
    ~tDataFolderLock() { Release(); }

    tResult Take(const std::string& dataFolder);
    // Removes the lock file and lets the lock go.
    void Release();
    bool Held() const { return fd_ >= 0; }
    // The folder held ("" while none is).
    const std::string& Folder() const { return folder_; }
    // After Refused: the lock file and why it cannot be locked.
    const std::string& Failure() const { return failure_; }

private:
    int fd_ = -1;
    std::string folder_;
    std::string path_;
    std::string failure_;
};

// The call that locks the lock file (flock); tests put one of a file system
// without locks in its place. Null restores flock.
using tFolderLockCall = int (*)(int fd, int operation);
void SetFolderLockCall(tFolderLockCall call);

// Takes the data folder's lock at start. False, after beforeReport and the
// error (ErrDataFolderInUse, or ErrDataFolderLock with the lock file and why),
// when this copy must not work on the folder. On a file system without locks
// the user is told once that a second copy would go unnoticed; a folder
// where nothing can be written is opened unlocked, for viewing.
bool StartDataFolderLock(tDataFolderLock& lock, const std::string& dataFolder,
                         const std::function<void()>& beforeReport = {});

// Whether the start-up's clean-up takes a file of this name in the data
// folder: a temporary file of the atomic writer, whatever it was for, or the
// temporary file of zeroing ("tempfile.grx"). No file the user saves may
// bear such a name.
bool RemovedAtStart(std::string_view name);
// Removes what interrupted saves left, only while lock holds its folder (so
// never another running copy's save in progress): the temporary files of the
// atomic writer (of the program's own files and of the archives the user
// named) in the folder and beside the file a link there leads to, where a
// save through the link writes its temporary file, and a "tempfile.grx" of
// a zeroing stopped half way. Only regular files are removed; nothing else
// is touched. Returns how many were removed.
int RemoveInterruptedSaves(const tDataFolderLock& lock);
// When path is a symbolic link that leads to no file (a missing target, a
// link that loops), reports error number with the path and where the link
// points, and returns true.
bool ReportDanglingLink(const std::string& path, int number);
// Copies the starter main data file of the program folder into the data
// folder as the main data file when the data folder holds none. The copy is
// written to a temporary file and renamed. True when a copy was made. A main
// data file that is a link leading nowhere is reported (ErrMainDataOpen) and
// left as it is; a starter file that cannot be read (ErrMainDataOpen,
// ErrMainDataRead) or written (ErrMainDataWrite) is
// reported with its path.
bool InstallStarterDataFile(const std::string& programFolder, const std::string& dataFolder);

// " \"path\"  -- GRX Prognova cannot function without this file. ": the detail
// of the start-up errors that name a missing or unreadable file.
std::string CannotFunctionDetail(const std::string& path);

// True when text begins like a main data file that a reversion copy may be
// made of: its first line a version from 4.0 to 5.9 (tenths rounded half to
// even), its second line exactly "MD".
bool IsRevertableMainData(std::string_view text);
// Copies dataFolder's main data file to its reversion copy when it is valid,
// as a plain file in the data folder (a link there is replaced, never written
// through). Reports nothing; true when the copy was written.
bool MakeRevertCopy(const std::string& dataFolder);

// The reversion copy at start-up.
enum class tRevertCopy {
    None,  // none: File|Revert is not offered, and the close removes nothing
    Made,  // made from the main data file as it is now
    Kept,  // one an earlier run left (a revert that did not finish, or a run
           // that was killed) holds another season than the main data file:
           // it is kept, File|Revert puts it back, and the user is told so
};
// Makes the reversion copy, unless a valid one that differs from the main
// data file is there already: that one is kept and the user told. A copy
// that cannot be read is left as it is (None).
tRevertCopy StartRevertCopy(const std::string& dataFolder);
// Deletes dataFolder's reversion copy when it is a plain file; failures are
// ignored.
void DeleteRevertCopy(const std::string& dataFolder);

// Start-up steps on the program-wide tables. Each reports its own failure
// (the reader's own error, then ErrStructureLoad, ErrScheduleRead or
// ErrNamesRead with the file's path) and
// returns false; beforeReport runs between the two, so the caller's lock is in
// force while the start-up error is up.
bool StartLeagueStructure(tProgramState& state, const std::function<void()>& beforeReport = {});
bool StartSchedule(tProgramState& state, const std::function<void()>& beforeReport = {});
bool StartNames(tProgramState& state, const std::function<void()>& beforeReport = {});
// No week chosen, nothing updated, forecast or saved, no spreads.
void ResetWeekState(tProgramState& state);
// Frees the league tables, the schedule, the names, the week record's arrays
// and the loaded season data.
void FreeSeasonData(tProgramState& state);
// Empties ProgramFolder and the week record's ArchiveExt and SeasonLabel (shutdown).
void ClearSeasonStrings(tProgramState& state);

// The splash phase of the one-second timer.
struct tSplashTimer {
    bool SplashActive = false;
    int TimerTicks = 0;
};
enum class tSplashTick {
    Nothing,  // the timer is not watching a splash
    Wait,     // keep the splash up
    Close,    // stop the timer and close the splash
};
// One tick: never closes on the first tick; from the second on, closes as soon
// as the main window is visible or start-up has failed.
tSplashTick SplashTick(tSplashTimer& timer, bool mainWindowVisible, bool startupFailed);

}  // namespace prognova
