/*
 * Prepares the program's start: it sets the program and data folder paths, creates the data folder
 * and takes an exclusive flock on a lock file in it. It then removes temporaries left by
 * interrupted saves, installs a starter data file, keeps or makes the revert copy, and loads the
 * structure, schedule and names into tProgramState. The Start functions report a failure through
 * SayError and return false, first calling beforeReport when one is given. RemoveInterruptedSaves
 * does nothing unless the lock is held, so it must follow Take. FreeSeasonData, ClearSeasonStrings
 * and SplashTick serve shutdown and the splash timer.
 */
#include "startup.h"

#include "atomicfile.h"
#include "datafile.h"
#include "defines.h"
#include "messages.h"
#include "schedule.h"
#include "structure.h"
#include "teamnames.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <iterator>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <climits>

namespace prognova {

std::string WithTrailingSlash(std::string folder)
{
    // A trailing run of slashes shrinks to one. For example "a//" loses one slash to become "a/",
    // and the loop stops because the character before is not a slash; "/" is left as it is.
    while (folder.size() > 1 && folder.back() == '/' && folder[folder.size() - 2] == '/')
        folder.pop_back();
    // An empty folder stays empty instead of becoming the root.
    if (!folder.empty() && folder.back() != '/')
        folder += '/';
    return folder;
}

std::string ExecutableFolder()
{
    return WithTrailingSlash(QCoreApplication::applicationDirPath().toStdString());
}

std::string DefaultDataFolder()
{
#if defined(PROGNOVA_MACHINE_WIDE_DATA)
    return "/var/lib/Quarry/Prognova/";
#else
    // The environment's bytes name the folders as they are on the disk; a
    // QString could not hold a name that is not UTF-8. XDG_DATA_HOME counts
    // only when it is an absolute path.
    const char* const xdg = std::getenv("XDG_DATA_HOME");
    std::string base = xdg != nullptr ? xdg : "";
    // A relative or unset XDG_DATA_HOME falls back to HOME. For example, HOME=/home/u gives
    // /home/u/.local/share/ followed by the program's subfolder.
    if (!base.starts_with('/')) {
        const char* const home = std::getenv("HOME");
        // HOME counts only when it is absolute; otherwise Qt's home path is used.
        base = home != nullptr && home[0] == '/' ? std::string(home) : QDir::homePath().toStdString();
        base = WithTrailingSlash(base) + ".local/share";
    }
    return WithTrailingSlash(base) + "Quarry/Prognova/";
#endif
}

QString DialogFolder(const std::string& folder)
{
    const QByteArray bytes = QByteArray::fromStdString(folder);
    const QString name = QFile::decodeName(bytes);
    // The bytes are decoded and re-encoded with Qt's file-name codec. If that does not give back
    // the same bytes, the name cannot be shown faithfully in a dialog, and an empty QString is
    // returned.
    return QFile::encodeName(name) == bytes ? name : QString();
}

std::string FileSystemPath(const QString& path, const std::string& dataFolder)
{
    const QString folder = QFile::decodeName(QByteArray::fromStdString(dataFolder));
    // A path under the data folder keeps the folder's own bytes, and only the rest is encoded. A
    // data folder whose name Qt cannot round-trip still yields the name on the disk; any other
    // path is encoded whole.
    if (!dataFolder.empty() && path.startsWith(folder))
        return dataFolder + QFile::encodeName(path.mid(folder.size())).toStdString();
    return QFile::encodeName(path).toStdString();
}

void SetPaths(tProgramState& state, const tStartupOptions& options)
{
    // Options override the defaults, and each folder gets exactly one trailing slash, so file
    // names can simply be appended.
    state.ProgramFolder = WithTrailingSlash(options.programFolder.empty() ? ExecutableFolder() : options.programFolder);
    state.SchedulePath = state.ProgramFolder + ScheduleFileName;
    state.StructurePath = state.ProgramFolder + StructureFileName;
    state.DataFolder = WithTrailingSlash(options.dataFolder.empty() ? DefaultDataFolder() : options.dataFolder);
    state.ConfigPath = state.DataFolder + ConfigFileName;
}

bool EnsureDataFolder(const std::string& dataFolder)
{
    // Each missing folder on the way is made in turn.
    int error = 0;
    // The search starts at index 1, so a leading slash gives no empty name. Each prefix up to a
    // slash is made in turn: "/a/b/" makes "/a" and then "/a/b". The last component is made only
    // when the path ends in a slash.
    for (std::size_t slash = dataFolder.find('/', 1); slash != std::string::npos;
         slash = dataFolder.find('/', slash + 1)) {
        const std::string folder = dataFolder.substr(0, slash);
        errno = 0;
        // EEXIST means the folder is already there. Of the other errors, only the last is kept for
        // the report.
        if (::mkdir(folder.c_str(), 0777) != 0 && errno != EEXIST)
            error = errno;
    }
    struct stat status {};
    // Success is judged by the folder that exists now, not by the mkdir results, so a folder made
    // earlier or by another process counts.
    if (::stat(dataFolder.c_str(), &status) == 0 && S_ISDIR(status.st_mode))
        return true;
    SayError(ErrMainDataWrite, "The data folder \"" + dataFolder + "\" cannot be created (" +
                                   ErrnoText(error != 0 ? error : ENOTDIR) + ")");
    return false;
}

namespace {

// The flock errors of a file system that keeps no locks at all.
bool NoLocksError(int error)
{
    return error == ENOLCK || error == EOPNOTSUPP || error == ENOSYS || error == EINVAL;
}

// When SetFolderLockCall has set this, it is called in place of flock; null means the real flock.
tFolderLockCall LockCall = nullptr;

// True when this process could make or replace files in folder.
bool FolderWritable(const std::string& folder)
{
    // AT_EACCESS checks with the effective IDs. Write and search permission are both needed to
    // create or replace entries.
    return ::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) == 0;
}

}  // namespace

tDataFolderLock::tResult tDataFolderLock::Take(const std::string& dataFolder)
{
    // A lock already held is dropped first, which also unlinks its file, so Take may be called
    // again.
    Release();
    failure_.clear();
    const std::string path = dataFolder + FolderLockFileName;
    // Whatever bears the name is opened without blocking, never through a
    // link; a lock file this process may not write is locked through a
    // read-only descriptor, which flock takes as well.
    constexpr int Flags = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY;
    // A refusal in a folder this process cannot write becomes ReadOnly, and start-up proceeds
    // without a lock. Otherwise failure_ records the path and the reason for Failure().
    const auto refused = [&](int error, const char* what) {
        if (!FolderWritable(dataFolder))
            return tResult::ReadOnly;
        failure_ = "\"" + path + "\" (" + (what != nullptr ? std::string(what) : ErrnoText(error)) + ")";
        return tResult::Refused;
    };
    // A copy that removed the lock file while this one opened it leaves this
    // one holding a file no longer in the folder: it tries again.
    for (int attempt = 0; attempt < 10; ++attempt) {
        int fd = ::open(path.c_str(), O_RDWR | O_CREAT | Flags, 0644);
        if (fd < 0) {
            const int writeError = errno;
            fd = ::open(path.c_str(), O_RDONLY | Flags);
            if (fd < 0) {
                // ENOENT from the read-only open says only that no file exists; the read-write
                // error says why it could not be made.
                const int error = errno == ENOENT ? writeError : errno;
                return refused(error, error == ELOOP ? "a link, not a lock file" : nullptr);
            }
        }
        struct stat held {};
        // Only a regular file is locked. Anything else opened under the name, such as a FIFO
        // (which O_NONBLOCK keeps from hanging), is closed and refused.
        if (::fstat(fd, &held) != 0 || !S_ISREG(held.st_mode)) {
            const bool folder = S_ISDIR(held.st_mode);
            ::close(fd);
            return refused(EINVAL, folder ? "a folder, not a lock file" : "not a lock file");
        }
        // LOCK_NB makes a lock held by another process fail at once with EWOULDBLOCK instead of
        // waiting.
        if ((LockCall != nullptr ? LockCall : ::flock)(fd, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            ::close(fd);
            // Errors that show the file system keeps no locks give NoLocks; any other error is a
            // refusal.
            if (error == EWOULDBLOCK)
                return tResult::InUse;
            return NoLocksError(error) ? tResult::NoLocks : refused(error, nullptr);
        }
        struct stat named {};
        // The lock counts only if the name still leads to the same device and inode as the locked
        // descriptor. Otherwise the file was removed or replaced, and the loop opens the name
        // again.
        if (::lstat(path.c_str(), &named) == 0 && held.st_dev == named.st_dev && held.st_ino == named.st_ino) {
            fd_ = fd;
            folder_ = dataFolder;
            path_ = path;
            return tResult::Held;
        }
        ::close(fd);
    }
    // Ten attempts in a row found the file replaced.
    return refused(EAGAIN, "replaced again and again while it was being locked");
}

void SetFolderLockCall(tFolderLockCall call)
{
    LockCall = call;
}

void tDataFolderLock::Release()
{
    // Only a held lock is released. The file is unlinked while the descriptor still holds the
    // lock, and then the fields are reset.
    if (fd_ < 0)
        return;
    ::unlink(path_.c_str());
    ::close(fd_);
    fd_ = -1;
    folder_.clear();
    path_.clear();
}

bool StartDataFolderLock(tDataFolderLock& lock, const std::string& dataFolder,
                         const std::function<void()>& beforeReport)
{
    switch (lock.Take(dataFolder)) {
        case tDataFolderLock::tResult::Held:
        // A folder this process cannot write starts without any lock.
        case tDataFolderLock::tResult::ReadOnly:
            return true;
        case tDataFolderLock::tResult::NoLocks:
            Messages().ShowInformation("GRX Prognova",
                                       "The data folder \"" + dataFolder +
                                           "\" lies on a disk that keeps no file locks: a second copy of GRX "
                                           "Prognova started on it would not be noticed. Run one copy at a time.");
            // Start-up goes on after the notice, with no protection against a second copy.
            return true;
        case tDataFolderLock::tResult::InUse:
            // beforeReport runs before either error, letting the caller prepare the screen.
            if (beforeReport)
                beforeReport();
            SayError(ErrDataFolderInUse, "\"" + dataFolder + "\"");
            return false;
        case tDataFolderLock::tResult::Refused:
            break;
    }
    if (beforeReport)
        beforeReport();
    SayError(ErrDataFolderLock, lock.Failure());
    return false;
}

namespace {

// The names in folder, as the file system spells them.
std::vector<std::string> FolderEntries(const std::string& folder)
{
    std::vector<std::string> names;
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr)
        return names;
    // Names are kept as raw bytes. A folder that cannot be opened gives an empty list.
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..")
            names.push_back(name);
    }
    ::closedir(dir);
    return names;
}

bool RemoveRegularFile(const std::string& path)
{
    struct stat status {};
    // lstat keeps a link, folder or other kind of entry from being removed; only a regular file at
    // this exact name is unlinked.
    return ::lstat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) && ::unlink(path.c_str()) == 0;
}

}  // namespace

bool RemovedAtStart(std::string_view name)
{
    // The fixed temporary name, or any name for which AtomicTempTarget gives a non-empty target.
    return name == TempFileName || !AtomicTempTarget(name).empty();
}

int RemoveInterruptedSaves(const tDataFolderLock& lock)
{
    // Unless this process holds the lock, nothing is removed and the count is 0.
    if (!lock.Held())
        return 0;
    const std::string& dataFolder = lock.Folder();
    int removed = 0;
    for (const std::string& name : FolderEntries(dataFolder)) {
        const std::string path = dataFolder + name;
        // A matching name is counted only when it is actually removed; a link or folder with that
        // name is left alone.
        if (RemovedAtStart(name)) {
            if (RemoveRegularFile(path))
                ++removed;
            continue;
        }
        // A save through a link writes its temporary file beside the file the
        // link leads to, which may be in another folder: only temporaries
        // named for that very file are removed there.
        struct stat status {};
        if (::lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode))
            continue;
        std::string target;
        // A link that cannot be followed is skipped.
        if (FollowLinks(path, target) != 0)
            continue;
        const std::string folder = FolderOf(target);
        // In the target's folder, only regular files that IsAtomicTempOf ties to that exact target
        // are removed.
        for (const std::string& other : FolderEntries(folder))
            if (IsAtomicTempOf(other, target) && RemoveRegularFile(folder + "/" + other))
                ++removed;
    }
    return removed;
}

bool ReportDanglingLink(const std::string& path, int number)
{
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode))
        return false;
    // errno is cleared so that the error reported is the one from this stat.
    errno = 0;
    // A link whose target exists is not dangling.
    if (::stat(path.c_str(), &status) == 0)
        return false;
    const int error = errno;
    // Where the link points tells the user which disk or folder is missing.
    std::string to(PATH_MAX, '\0');
    const ssize_t length = ::readlink(path.c_str(), to.data(), to.size());
    to.resize(length > 0 ? static_cast<std::size_t>(length) : 0);
    SayError(number, "\"" + path + "\" is a link to \"" + to + "\" that leads to no file (" + ErrnoText(error) + ")");
    return true;
}

bool InstallStarterDataFile(const std::string& programFolder, const std::string& dataFolder)
{
    const std::string target = dataFolder + MainDataFileName;
    struct stat status {};
    // Any entry already at the main data name, even a dangling link, stops the install so nothing
    // is overwritten. Only a dangling link is reported; any other entry returns false silently.
    if (::lstat(target.c_str(), &status) == 0) {
        ReportDanglingLink(target, ErrMainDataOpen);
        return false;
    }
    const std::string starter = programFolder + StarterFileName;
    std::string bytes;
    // A set tFileError tests true. Its Number is the open or read error from the pair given, and
    // it is shown with the starter's path.
    if (const tFileError failed = ReadWholeFile(starter, MaxDataFileBytes, {ErrMainDataOpen, ErrMainDataRead}, bytes)) {
        SayError(failed.Number, "\"" + starter + "\" (" + failed.Detail + ")");
        return false;
    }
    std::string failure;
    if (!WriteFileAtomically(target, bytes, failure)) {
        SayError(ErrMainDataWrite, "\"" + target + "\" (" + failure + ")");
        return false;
    }
    return true;
}

std::string CannotFunctionDetail(const std::string& path)
{
    return " \"" + path + "\"  -- GRX Prognova cannot function without this file. ";
}

bool IsRevertableMainData(std::string_view text)
{
    // Read as an archive is read, every version from 4.0 on passes; the tag
    // must be the main data file's.
    tDataFileHeader header;
    // The parse returns false on success, so only a header that parses and carries the main data
    // tag passes.
    return !ParseDataFileHeader(text, KindArchive, header) && header.MainData;
}

bool MakeRevertCopy(const std::string& dataFolder)
{
    std::string bytes;
    // Nothing is copied when the main data file cannot be read or is not revertable.
    if (ReadWholeFile(dataFolder + MainDataFileName, MaxDataFileBytes, {ErrMainDataOpen, ErrMainDataRead}, bytes) ||
        !IsRevertableMainData(bytes))
        return false;
    std::string failure;
    return WriteFileAtomically(dataFolder + RevertFileName, bytes, failure, tLinkRule::Replace);
}

tRevertCopy StartRevertCopy(const std::string& dataFolder)
{
    const std::string copy = dataFolder + RevertFileName;
    struct stat status {};
    // Only an existing regular file is considered. A link or other entry at that name falls
    // through to making a fresh copy.
    if (::lstat(copy.c_str(), &status) == 0 && S_ISREG(status.st_mode)) {
        std::string kept;
        if (ReadWholeFile(copy, MaxDataFileBytes, {ErrRevertFileOpen, ErrRevert}, kept))
            return tRevertCopy::None;  // left as it is: it may be the only copy of a season
        std::string current;
        const bool mainRead = !ReadWholeFile(dataFolder + MainDataFileName, MaxDataFileBytes,
                                             {ErrMainDataOpen, ErrMainDataRead}, current);
        // An earlier copy is kept when it is revertable and either differs from the main data or
        // the main file could not be read. A copy identical to the main data is simply made again.
        if (IsRevertableMainData(kept) && !(mainRead && current == kept)) {
            Messages().ShowInformation(
                " Revert",
                "main-dta.rvt, the main data file as it was when an earlier run of GRX Prognova started, "
                "was kept. File | Revert puts it back; it is removed when the program closes.");
            return tRevertCopy::Kept;
        }
    }
    return MakeRevertCopy(dataFolder) ? tRevertCopy::Made : tRevertCopy::None;
}

void DeleteRevertCopy(const std::string& dataFolder)
{
    // Only a regular file at that name is deleted.
    RemoveRegularFile(dataFolder + RevertFileName);
}

bool StartLeagueStructure(tProgramState& state, const std::function<void()>& beforeReport)
{
    if (LoadLeagueStructure(state.StructurePath, state.LeagueStructure))
        return true;
    if (beforeReport)
        beforeReport();
    SayError(ErrStructureLoad, CannotFunctionDetail(state.StructurePath));
    return false;
}

bool StartSchedule(tProgramState& state, const std::function<void()>& beforeReport)
{
    // The schedule object is made on the first start and reused afterwards. Success is read from
    // Flags.ScheduleLoaded after the load, not from a return value.
    if (!state.Schedule)
        state.Schedule = std::make_unique<tSchedule70>();
    state.Schedule->LoadSchedule(state.SchedulePath, state.WeekGameCounts, state.Quick, state.Flags);
    if (state.Flags.ScheduleLoaded)
        return true;
    if (beforeReport)
        beforeReport();
    SayError(ErrScheduleRead, CannotFunctionDetail(state.SchedulePath));
    return false;
}

bool StartNames(tProgramState& state, const std::function<void()>& beforeReport)
{
    // Both lists are emptied first, so a failed load leaves nothing from an earlier run.
    state.NamesLists = {};
    state.SortedNamesIndex.clear();
    // The schedule names a file beside the program; nothing else is opened.
    const std::string name = state.Schedule ? state.Schedule->NamesFile : std::string();
    state.NamesPath = state.ProgramFolder + name;
    // A name that IsBareFileName rejects is refused without calling LoadNames.
    if (!IsBareFileName(name) || !LoadNames(state.NamesPath, state.NamesLists, state.SortedNamesIndex)) {
        if (beforeReport)
            beforeReport();
        SayError(ErrNamesRead, CannotFunctionDetail(state.NamesPath));
        return false;
    }
    SortNamesIndex(state.SortedNamesIndex);
    return true;
}

void ResetWeekState(tProgramState& state)
{
    state.Flags.RankingsUpdated = false;
    state.Flags.ForecastDone = false;
    state.Flags.MainSaved = false;
    state.Flags.ArchiveSaved = false;
    state.Quick.WeekNumber = WeekNone;
    // Five spread slots are set to zero, and then slot 1 is set to NoSpread.
    state.Quick.Spreads.assign(5, 0.0);
    state.Quick.Spreads[1] = NoSpread;
}

void FreeSeasonData(tProgramState& state)
{
    state.Rankings.reset();
    state.LeagueStructure = tLeagueStructure{};
    state.WeekGameCounts.clear();
    state.Schedule.reset();
    // ScheduleLoaded is cleared along with the schedule, so the flag does not claim a schedule
    // that is gone.
    state.Flags.ScheduleLoaded = false;
    state.NamesLists = {};
    state.SortedNamesIndex.clear();
    state.Quick.SpreadTeams.clear();
    state.Quick.Spreads.clear();
    state.Quick.ScoreTeams.clear();
    state.Quick.Scores.clear();
}

void ClearSeasonStrings(tProgramState& state)
{
    state.ProgramFolder.clear();
    state.Quick.ArchiveExt.clear();
    state.Quick.SeasonLabel.clear();
}

tSplashTick SplashTick(tSplashTimer& timer, bool mainWindowVisible, bool startupFailed)
{
    if (!timer.SplashActive)
        return tSplashTick::Nothing;
    ++timer.TimerTicks;
    // The splash closes no earlier than the second tick. Tick 1 always waits, and tick 2 closes it
    // if the main window is visible or start-up has failed.
    if (timer.TimerTicks < 2)
        return tSplashTick::Wait;
    if (!mainWindowVisible && !startupFailed)
        return tSplashTick::Wait;
    // Once closed, every later tick returns Nothing.
    timer.SplashActive = false;
    return tSplashTick::Close;
}

}  // namespace prognova
