#include "tasks/zeromaindata.h"

#include "atomicfile.h"
#include "datafile.h"
#include "defines.h"
#include "messages.h"
#include "schedule.h"

#include <charconv>
#include <cstdio>
#include <filesystem>

namespace prognova {

namespace {

std::string Folder(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string Quoted(const std::string& path)
{
    return "\"" + path + "\"";
}

std::string FileNamePart(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool SameNameIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i]))
            return false;
    }
    return true;
}

}  // namespace

bool NextSeasonLabel(std::string_view label, std::string& next)
{
    const std::size_t dash = label.find('-');
    if (dash == std::string_view::npos || dash == 0 || label.size() < dash + 3)
        return false;
    int first = 0;
    const std::string_view a = label.substr(0, dash);
    const auto [endA, ecA] = std::from_chars(a.data(), a.data() + a.size(), first);
    const std::string_view b = label.substr(dash + 1, 2);
    int second = 0;
    const auto [endB, ecB] = std::from_chars(b.data(), b.data() + b.size(), second);
    if (ecA != std::errc() || endA != a.data() + a.size() || ecB != std::errc() || endB != b.data() + b.size() ||
        first < 0 || first >= 99999 || second < 0)
        return false;
    const int nextSecond = (second + 1) % 100;
    next = std::to_string(first + 1) + "-" + (nextSecond < 10 ? "0" : "") + std::to_string(nextSecond);
    return true;
}

tZeroResult ZeroMainDataText(std::string_view input, bool keep, const tLeagueStructure& structure)
{
    tZeroResult result;
    // Read as every season file is read: a file the program would refuse is
    // refused here too, with its line and field, so a new season is never
    // made of values the program cannot take back.
    tDataFileContent content;
    if (const tFileError failed = ParseDataFile(input, KindArchive, std::string(), structure, content, true)) {
        result.Number = failed.Number == ErrArchiveRead ? ErrZeroReadWrite : failed.Number;
        result.Detail = failed.Detail;
        return result;
    }
    tQuickRec quick;
    if (!NextSeasonLabel(content.Rankings.SeasonLabel, quick.SeasonLabel)) {
        result.Number = ErrZeroReadWrite;
        result.Detail = "Line " + FormatInt(content.SeasonLabelLine) +
                        ", season label: " + QuotedValue(content.Rankings.SeasonLabel) +
                        " does not name a season such as 2026-27";
        return result;
    }
    quick.WeekNumber = WeekBeforeFirst;
    quick.NumSpreads = 0;

    // Results start again from nothing; the ratings are kept or averaged and
    // every team keeps its place in the order.
    tRankings& rankings = content.Rankings;
    for (std::size_t i = 1; i < rankings.Teams.size(); ++i) {
        const tTeamsRec& old = rankings.Teams[i];
        tTeamsRec team;
        team.Total = keep ? old.Total : StartTotal;
        team.Off = keep ? old.Off : StartOff;
        team.Def = keep ? old.Def : StartDef;
        rankings.Teams[i] = team;
    }
    rankings.WeekAvg = 0.0;
    rankings.StoredAvg = 0.0;
    std::string failure;
    if (!DataFileText(WriteModeMain, rankings, quick, content.SortCategory, content.EraIndex, tSchedule70{}, structure,
                      result.Text, failure)) {
        result.Number = ErrZeroReadWrite;
        result.Detail = failure;
        result.Text.clear();
    }
    return result;
}

bool UpdateMainData(const std::string& inputPath, bool keep, const tLeagueStructure& structure, std::string& written)
{
    std::error_code ec;
    if (inputPath.empty() || !std::filesystem::is_regular_file(inputPath, ec)) {
        SayError(ErrChosenFileMissing);
        return false;
    }
    if (SameNameIgnoringCase(FileNamePart(inputPath), TempFileName)) {
        SayError(ErrZeroReadWrite, "The temporary file \"" + std::string(TempFileName) + "\" cannot be zeroed. ");
        return false;
    }
    std::string input;
    if (const tFileError failed =
            ReadWholeFile(inputPath, MaxDataFileBytes, {ErrZeroReadWrite, ErrZeroReadWrite}, input)) {
        SayError(failed);
        return false;
    }
    const tZeroResult zeroed = ZeroMainDataText(input, keep, structure);
    if (zeroed.Number != 0) {
        SayError(zeroed.Number, zeroed.Detail);
        return false;
    }

    std::string failure;
    const std::string folder = Folder(inputPath);
    const std::string tempPath = folder + TempFileName;
    const std::string mainPath = folder + MainDataFileName;
    const std::string oldPath = folder + OldMainFileName;
    // Each failure names its step and its file. The temporary file and the
    // old copy are the program's own: written as plain files, never through
    // a link that happens to bear their names.
    tPendingFile temp;
    if (!temp.Prepare(tempPath, zeroed.Text, failure, tLinkRule::Replace) || !temp.Commit(failure)) {
        const tWriteStep step = temp.FailedStep();
        SayError(step == tWriteStep::Write    ? ErrZeroReadWrite
                 : step == tWriteStep::Rename ? ErrZeroRenameTemp
                                              : ErrZeroTempOpen,
                 (step == tWriteStep::Write ? "Writing " : "") + Quoted(tempPath) + " (" + failure + ")");
        return false;
    }
    // The season being replaced is kept as the old copy before anything
    // replaces it; without that copy nothing is replaced.
    if (std::filesystem::exists(mainPath, ec)) {
        std::string current;
        if (const tFileError failed =
                ReadWholeFile(mainPath, MaxDataFileBytes, {ErrZeroReadWrite, ErrZeroReadWrite}, current)) {
            SayError(ErrZeroReadWrite, "Reading " + Quoted(mainPath) + " (" + failed.Detail + ")");
            return false;
        }
        tPendingFile old;
        if (!old.Prepare(oldPath, current, failure, tLinkRule::Replace)) {
            if (old.FailedStep() == tWriteStep::Refused)
                SayError(ErrZeroDeleteOld, Quoted(oldPath) + " (" + failure + ")");
            else
                SayError(ErrZeroReadWrite, "Writing " + Quoted(oldPath) + " (" + failure + ")");
            return false;
        }
        if (!old.Commit(failure)) {
            SayError(ErrZeroDeleteOld, Quoted(oldPath) + " (" + failure + ")");
            return false;
        }
    }
    // The new season is written where the main data file is, like every
    // save: through a link to the file it leads to, never over a file the
    // user made read-only. The temporary file has then served.
    tPendingFile main;
    if (!main.Prepare(mainPath, zeroed.Text, failure) || !main.Commit(failure)) {
        const tWriteStep step = main.FailedStep();
        SayError(step == tWriteStep::Write  ? ErrZeroReadWrite
                 : step == tWriteStep::Open ? ErrZeroTempOpen
                                            : ErrZeroRenameTemp,
                 (step == tWriteStep::Write ? "Writing " : "") + Quoted(mainPath) + " (" + failure + ")");
        return false;
    }
    std::remove(tempPath.c_str());
    written = mainPath;
    return true;
}

}  // namespace prognova
