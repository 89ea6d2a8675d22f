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
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <iterator>

#include <climits>
#include <sys/stat.h>
#include <unistd.h>

namespace prognova {

namespace {

QString Q(const std::string& text)
{
    return QString::fromStdString(text);
}

// Copies a main data file whole through the engine's reader and atomic
// writer; false when it cannot be read, is not one that check accepts, or
// cannot be written.
bool CopyDataFile(const std::string& from, const std::string& to, bool (*check)(std::string_view) = nullptr)
{
    std::string bytes;
    if (ReadWholeFile(from, MaxDataFileBytes, {ErrMainDataOpen, ErrMainDataRead}, bytes))
        return false;
    if (check != nullptr && !check(bytes))
        return false;
    std::string failure;
    return WriteFileAtomically(to, bytes, failure);
}

// The next line of text from pos (CR LF or LF ends it), without its end.
std::string_view NextLine(std::string_view text, std::size_t& pos)
{
    if (pos >= text.size())
        return {};
    std::size_t end = text.find('\n', pos);
    if (end == std::string_view::npos)
        end = text.size();
    std::string_view line = text.substr(pos, end - pos);
    pos = end + 1;
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    return line;
}

std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

}  // namespace

std::string WithTrailingSlash(std::string folder)
{
    while (folder.size() > 1 && folder.back() == '/' && folder[folder.size() - 2] == '/')
        folder.pop_back();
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
    // XDG_DATA_HOME counts only when it is an absolute path.
    QString base = qEnvironmentVariable("XDG_DATA_HOME");
    if (base.isEmpty() || !QDir::isAbsolutePath(base))
        base = QDir::homePath() + QStringLiteral("/.local/share");
    return WithTrailingSlash(base.toStdString()) + "Quarry/Prognova/";
#endif
}

void SetPaths(tProgramState& state, const tStartupOptions& options)
{
    state.ProgramFolder =
        WithTrailingSlash(options.programFolder.empty() ? ExecutableFolder() : options.programFolder);
    state.SchedulePath = state.ProgramFolder + ScheduleFileName;
    state.StructurePath = state.ProgramFolder + StructureFileName;
    state.DataFolder = WithTrailingSlash(options.dataFolder.empty() ? DefaultDataFolder() : options.dataFolder);
    state.ConfigPath = state.DataFolder + ConfigFileName;
}

bool EnsureDataFolder(const std::string& dataFolder)
{
    const QString folder = Q(dataFolder);
    return QDir().mkpath(folder) && QFileInfo(folder).isDir();
}

int RemoveInterruptedSaves(const std::string& dataFolder)
{
    const std::string ownFiles[] = {MainDataFileName, RevertFileName, ConfigFileName, TempFileName,
                                    OldMainFileName};
    const QStringList names = QDir(Q(dataFolder)).entryList(QDir::Files | QDir::Hidden | QDir::System);
    int removed = 0;
    for (const QString& name : names) {
        const std::string target = AtomicTempTarget(name.toStdString());
        const bool own = std::find(std::begin(ownFiles), std::end(ownFiles), target) != std::end(ownFiles) ||
                         Q(target).startsWith(QStringLiteral("WEEK-"), Qt::CaseInsensitive);
        const std::string path = dataFolder + name.toStdString();
        struct stat status {};
        if (own && ::lstat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) && ::unlink(path.c_str()) == 0)
            ++removed;
    }
    return removed;
}

bool ReportDanglingLink(const std::string& path, int number)
{
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode))
        return false;
    errno = 0;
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
    if (::lstat(target.c_str(), &status) == 0) {
        ReportDanglingLink(target, ErrMainDataOpen);
        return false;
    }
    const std::string starter = programFolder + StarterFileName;
    std::string bytes;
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
    std::size_t pos = 0;
    const std::string_view first = Trimmed(NextLine(text, pos));
    const std::string_view second = NextLine(text, pos);
    double version = 0.0;
    const auto [end, ec] = std::from_chars(first.data(), first.data() + first.size(), version);
    if (ec != std::errc() || end != first.data() + first.size() || !std::isfinite(version))
        return false;
    const double tenths = std::nearbyint(version * 10.0);
    return tenths >= 40.0 && tenths <= 59.0 && second == "MD";
}

bool MakeRevertCopy(const std::string& dataFolder)
{
    return CopyDataFile(dataFolder + MainDataFileName, dataFolder + RevertFileName, IsRevertableMainData);
}

void DeleteRevertCopy(const std::string& dataFolder)
{
    QFile::remove(Q(dataFolder + RevertFileName));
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
    state.NamesLists = {};
    state.SortedNamesIndex.clear();
    // The schedule names a file beside the program; nothing else is opened.
    const std::string name = state.Schedule ? state.Schedule->NamesFile : std::string();
    state.NamesPath = state.ProgramFolder + name;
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
    state.Quick.Spreads.assign(5, 0.0);
    state.Quick.Spreads[1] = NoSpread;
}

void FreeSeasonData(tProgramState& state)
{
    state.Rankings.reset();
    state.LeagueStructure = tLeagueStructure{};
    state.WeekGameCounts.clear();
    state.Schedule.reset();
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
    if (timer.TimerTicks < 2)
        return tSplashTick::Wait;
    if (!mainWindowVisible && !startupFailed)
        return tSplashTick::Wait;
    timer.SplashActive = false;
    return tSplashTick::Close;
}

}  // namespace prognova
