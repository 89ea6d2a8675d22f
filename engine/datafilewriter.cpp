// Writing the data files: the text of a main data file or an archive, and
// the saves that put them in place.
#include "datafile.h"

#include "atomicfile.h"

#include "messages.h"
#include "rankorders.h"

#include <cmath>
#include <tuple>
#include <utility>

namespace prognova {

namespace {

constexpr const char* CrLf = "\r\n";

// Failures of the writer and the reader are thrown as tFileError; number 0
// stands for the operation's own write or read error.

// Every value is written only within its bounds in DataFileBounds, so that
// the file reads back; what names the value, so that the message says which
// one could not be written.

// A whole number within bounds.
void RequireWithin(std::int64_t value, const tBounds& bounds, const std::string& what)
{
    if (!Within(bounds, static_cast<double>(value)))
        throw tFileError{0,
                         "Number out of range: " + what + " is " + FormatInt(value) + " (" + BoundsText(bounds) + ")"};
}

// A real within bounds; one that is no number at all says so.
void RequireWithin(double value, const tBounds& bounds, const std::string& what)
{
    if (!std::isfinite(value))
        throw tFileError{0, "Invalid number: " + what};
    if (!Within(bounds, value))
        throw tFileError{0, "Number out of range: " + what + " is " + FormatScientific23(value).substr(1) + " (" +
                                BoundsText(bounds) + ")"};
}

// A week's spread as the file keeps it: whole points, rounded half to even.
std::int64_t SpreadInWholePoints(double spread)
{
    return static_cast<std::int64_t>(std::nearbyint(spread));
}

// A field after the first on its line: fixed width as usual, but never joined
// to the field before it when the value needs the whole width or more.
std::string Field(std::int64_t value, int width)
{
    std::string text = FormatInt(value, width);
    if (text.front() != ' ')
        text.insert(text.begin(), ' ');
    return text;
}

// The reader takes only a season within the bounds' team count whose order
// is a permutation of its teams.
void RequireWritableSeason(const tRankings& rankings)
{
    const std::int32_t n = rankings.NumTeams;
    if (!Within(DataFileBounds.TeamCount, n) || rankings.Teams.size() < static_cast<std::size_t>(n) + 1 ||
        rankings.Order.size() < static_cast<std::size_t>(n) + 1)
        throw tFileError{0, "Invalid season data"};
    std::vector<bool> seen(static_cast<std::size_t>(n) + 1, false);
    for (std::int32_t i = 1; i <= n; ++i) {
        const std::int32_t place = rankings.Order[static_cast<std::size_t>(i)];
        if (!Within(TeamNumbers(n), place) || seen[static_cast<std::size_t>(place)])
            throw tFileError{0, "Invalid season data"};
        seen[static_cast<std::size_t>(place)] = true;
    }
}

// A team number of the season; what names it.
void RequireTeam(const tRankings& rankings, std::int32_t team, const std::string& what)
{
    RequireWithin(std::int64_t{team}, TeamNumbers(rankings.NumTeams), what);
}

// The era, the week code and the season label that end a season file.
void RequireSeasonFields(const tRankings& rankings, std::int32_t eraIndex, std::int32_t weekCode,
                         const std::string& label, const tLeagueStructure& structure)
{
    if (!EraFitsTeams(structure, eraIndex, rankings.NumTeams))
        throw tFileError{
            0, "Invalid era: era " + FormatInt(eraIndex) + " is no era of " + FormatInt(rankings.NumTeams) + " teams"};
    RequireWithin(std::int64_t{weekCode}, DataFileBounds.WeekCode, "week code");
    // The label is the whole of one line.
    if (label.find_first_of("\r\n") != std::string::npos)
        throw tFileError{0, "Invalid season label: it holds a line end"};
    const std::size_t characters = SeasonLabelCharacters(label);
    if (characters > MaxSeasonLabelLength)
        throw tFileError{0, "Invalid season label: " + FormatInt(static_cast<std::int64_t>(characters)) +
                                " characters, more than " + FormatInt(static_cast<std::int64_t>(MaxSeasonLabelLength))};
}

// The line of team i: ratings, points, results and its place in the order.
void AppendTeamLine(const tRankings& rankings, std::int32_t i, std::string& out)
{
    const tTeamsRec& t = rankings.Teams[static_cast<std::size_t>(i)];
    const tDataFileBounds& b = DataFileBounds;
    const std::tuple<double, const tBounds&, const char*> ratings[] = {{t.Total, b.Rating, "Total"},
                                                                       {t.Off, b.Rating, "Off"},
                                                                       {t.Def, b.Rating, "Def"},
                                                                       {t.WinPct, b.WinPct, "WinPct"}};
    for (const auto& [rating, bounds, name] : ratings) {
        RequireWithin(rating, bounds, std::string(name) + " of team " + FormatInt(i));
        out += FormatScientific23(rating);
    }
    const std::tuple<std::int16_t, const tBounds&, int, const char*> counts[] = {
        {t.PtsFor, b.Points, 5, "PtsFor"},
        {t.PtsAgainst, b.Points, 5, "PtsAgainst"},
        {t.Wins, b.Results, 3, "Wins"},
        {t.Losses, b.Results, 3, "Losses"},
        {t.Ties, b.Results, 3, "Ties"}};
    for (const auto& [value, bounds, width, name] : counts) {
        RequireWithin(std::int64_t{value}, bounds, std::string(name) + " of team " + FormatInt(i));
        out += Field(value, width);
    }
    out += Field(rankings.Order[static_cast<std::size_t>(i)], 3);
    out += CrLf;
}

// An archive's games: those entered, up to the first home score still
// missing.
void AppendArchivedScores(const tRankings& rankings, const tQuickRec& quick, const tSchedule70& schedule,
                          std::string& out)
{
    std::int64_t h = -1;
    for (std::int64_t j = 2; j <= schedule.NumTeams; j += 2) {
        const bool present = static_cast<std::size_t>(j) < quick.Scores.size();
        if (!present || quick.Scores[static_cast<std::size_t>(j)] == NoEntry) {
            h = j / 2 - 1;
            break;
        }
    }
    // Every pair holds a game: other games may fill the week beyond the
    // games per week, up to half the teams.
    if (h < 0)
        h = schedule.NumTeams / 2;
    if (h < 0 || (h > 0 && (quick.Scores.size() <= static_cast<std::size_t>(2 * h) ||
                            quick.ScoreTeams.size() <= static_cast<std::size_t>(2 * h))))
        throw tFileError{0, "Invalid week record"};
    out += FormatInt(h);
    out += CrLf;
    for (std::int64_t g = 1; g <= h; ++g) {
        const auto v = static_cast<std::size_t>(2 * g - 1);
        const std::string what = " of archived score " + FormatInt(g);
        RequireTeam(rankings, quick.ScoreTeams[v], "Team1" + what);
        RequireWithin(std::int64_t{quick.Scores[v]}, DataFileBounds.Score, "Score1" + what);
        RequireTeam(rankings, quick.ScoreTeams[v + 1], "Team2" + what);
        RequireWithin(std::int64_t{quick.Scores[v + 1]}, DataFileBounds.Score, "Score2" + what);
        out += FormatInt(quick.ScoreTeams[v], 3);
        out += Field(quick.Scores[v], 4);
        out += Field(quick.ScoreTeams[v + 1], 3);
        out += Field(quick.Scores[v + 1], 4);
        out += CrLf;
    }
}

// A loaded archive's forecasts, kept as they were.
void AppendArchivedForecasts(const tRankings& rankings, std::string& out)
{
    const std::int32_t m = rankings.NumArchiveSpreads;
    if (m < 0 || rankings.ArchiveSpreads.size() < static_cast<std::size_t>(m))
        throw tFileError{0, "Invalid season data"};
    out += FormatInt(m);
    out += CrLf;
    for (std::int32_t s = 0; s < m; ++s) {
        const tArchiveSpreadsRec& r = rankings.ArchiveSpreads[static_cast<std::size_t>(s)];
        const std::string what = " of forecast " + FormatInt(s + 1);
        RequireTeam(rankings, r.Team1, "Team1" + what);
        RequireTeam(rankings, r.Team2, "Team2" + what);
        RequireWithin(r.Spread, DataFileBounds.Spread, "spread" + what);
        out += FormatInt(r.Team1, 3);
        out += Field(r.Team2, 3);
        out += FormatScientific3(r.Spread);
        out += CrLf;
    }
}

// The week record's forecasts, each spread a whole number of points.
void AppendWeekForecasts(const tRankings& rankings, const tQuickRec& quick, std::string& out)
{
    const std::int32_t m = quick.NumSpreads;
    if (m < 0 || (m > 0 && (quick.SpreadTeams.size() < 2 * static_cast<std::size_t>(m) + 1 ||
                            quick.Spreads.size() < static_cast<std::size_t>(m) + 1)))
        throw tFileError{0, "Invalid week record"};
    out += FormatInt(m);
    out += CrLf;
    for (std::int32_t s = 1; s <= m; ++s) {
        const auto v = static_cast<std::size_t>(2 * s - 1);
        const std::string what = " of forecast " + FormatInt(s);
        const double spread = quick.Spreads[static_cast<std::size_t>(s)];
        RequireTeam(rankings, quick.SpreadTeams[v], "Team1" + what);
        RequireTeam(rankings, quick.SpreadTeams[v + 1], "Team2" + what);
        RequireWithin(spread, DataFileBounds.Spread, "spread" + what);
        out += FormatInt(quick.SpreadTeams[v], 3);
        out += Field(quick.SpreadTeams[v + 1], 3);
        out += Field(SpreadInWholePoints(spread), 3);
        out += CrLf;
    }
}

std::string BuildDataFileText(tWriteMode mode, const tRankings& rankings, const tQuickRec& quick, SortKey sortCategory,
                              std::int32_t eraIndex, const tSchedule70& schedule, const tLeagueStructure& structure)
{
    RequireWritableSeason(rankings);
    const std::int32_t n = rankings.NumTeams;
    std::string out;
    out.reserve(256 + static_cast<std::size_t>(n) * 110);
    out += DataFileVersion;
    out += CrLf;
    out += mode == WriteModeArchive ? "AD" : "MD";
    out += CrLf;
    out += FormatInt(n);
    out += CrLf;
    for (std::int32_t i = 1; i <= n; ++i)
        AppendTeamLine(rankings, i, out);
    RequireWithin(std::int64_t{sortCategory}, DataFileBounds.SortCategory, "sort category");
    out += FormatInt(sortCategory);
    out += CrLf;
    const double weekAvg = rankings.WeekAvg != 0.0 ? rankings.WeekAvg : rankings.StoredAvg;
    RequireWithin(weekAvg, DataFileBounds.WeekAverage, "week average");
    out += FormatScientific23(weekAvg);
    out += CrLf;

    if (mode == WriteModeArchive)
        AppendArchivedScores(rankings, quick, schedule, out);
    if (mode == WriteModeFromArchive)
        AppendArchivedForecasts(rankings, out);
    else
        AppendWeekForecasts(rankings, quick, out);

    const std::int32_t weekCode = mode == WriteModeFromArchive ? quick.ArchiveWeek : quick.WeekNumber;
    RequireSeasonFields(rankings, eraIndex, weekCode, quick.SeasonLabel, structure);
    out += FormatInt(eraIndex);
    out += CrLf;
    out += FormatInt(weekCode);
    out += CrLf;
    out += quick.SeasonLabel;
    out += CrLf;
    return out;
}

// A write error of mode, naming the file it failed on.
void SayWriteError(tWriteMode mode, const std::string& path, const std::string& failure)
{
    SayError(mode == WriteModeArchive ? ErrArchiveWrite : ErrMainDataWrite, failure + " \"" + path + "\"");
}

// Sorts rankings.Order and builds the text of mode for path; false after
// reporting what stopped it.
bool BuildDataFileFor(tWriteMode mode, const std::string& path, tRankings& rankings, const tQuickRec& quick,
                      SortKey sortCategory, std::int32_t eraIndex, const tSchedule70& schedule,
                      const tLeagueStructure& structure, std::string& text)
{
    if (mode != WriteModeMain && mode != WriteModeArchive && mode != WriteModeFromArchive) {
        SayWriteError(mode, path, "Invalid mode");
        return false;
    }
    try {
        SortByCategory(rankings, sortCategory);
        text = BuildDataFileText(mode, rankings, quick, sortCategory, eraIndex, schedule, structure);
    } catch (const tFileError& failure) {
        SayWriteError(mode, path, failure.Detail);
        return false;
    }
    return true;
}

// The data file of mode written and synced under a temporary name, not yet in
// place; false after reporting what stopped it.
bool PrepareDataFile(tWriteMode mode, const std::string& path, tRankings& rankings, const tQuickRec& quick,
                     SortKey sortCategory, std::int32_t eraIndex, const tSchedule70& schedule,
                     const tLeagueStructure& structure, tPendingFile& file)
{
    std::string text;
    if (!BuildDataFileFor(mode, path, rankings, quick, sortCategory, eraIndex, schedule, structure, text))
        return false;
    std::string error;
    if (!file.Prepare(path, text, error)) {
        SayWriteError(mode, path, error);
        return false;
    }
    return true;
}

// Puts a prepared data file in place and sets the saved flag of its mode.
bool CommitDataFile(tWriteMode mode, const std::string& path, tPendingFile& file, tSaveFlags& flags)
{
    std::string error;
    if (!file.Commit(error)) {
        SayWriteError(mode, path, error);
        return false;
    }
    if (mode == WriteModeMain)
        flags.MainSaved = true;
    else if (mode == WriteModeArchive)
        flags.ArchiveSaved = true;
    else
        Messages().ShowInformation("GRX Prognova: Replace Main Data", "Data replacement completed.");
    return true;
}

}  // namespace

bool DataFileText(tWriteMode mode, const tRankings& rankings, const tQuickRec& quick, SortKey sortCategory,
                  std::int32_t eraIndex, const tSchedule70& schedule, const tLeagueStructure& structure,
                  std::string& text, std::string& failure)
{
    if (mode != WriteModeMain && mode != WriteModeArchive && mode != WriteModeFromArchive) {
        failure = "Invalid mode";
        return false;
    }
    try {
        text = BuildDataFileText(mode, rankings, quick, sortCategory, eraIndex, schedule, structure);
    } catch (const tFileError& error) {
        failure = error.Detail;
        return false;
    }
    return true;
}

bool WriteDataFile(tWriteMode mode, const std::string& path, tRankings& rankings, const tQuickRec& quick,
                   tSaveFlags& flags, SortKey sortCategory, std::int32_t eraIndex, const tSchedule70& schedule,
                   const tLeagueStructure& structure)
{
    tPendingFile file;
    return PrepareDataFile(mode, path, rankings, quick, sortCategory, eraIndex, schedule, structure, file) &&
           CommitDataFile(mode, path, file, flags);
}

std::string ArchiveFileName(std::int32_t weekNumber, std::int32_t regularWeeks, const std::string& archiveExt)
{
    const std::int32_t week = weekNumber == WeekPlayoffBase ? regularWeeks : weekNumber - 1;
    std::string text = FormatInt(week < 0 ? -static_cast<std::int64_t>(week) : week);
    if (text.size() < 2)
        text.insert(0, "0");
    return std::string("WEEK-") + (week < 0 ? "-" : "") + text + archiveExt;
}

bool SaveWeekFilesTo(const std::string& dataFolder, const std::string& archivePath, tRankings& rankings,
                     const tQuickRec& quick, tSaveFlags& flags, SortKey sortCategory, std::int32_t eraIndex,
                     const tSchedule70& schedule, const tLeagueStructure& structure)
{
    // Both files are written and synced first; then the archive goes in place
    // and the main data file last, so that whenever the process stops the
    // main data file is never newer than the week's archive.
    tPendingFile archive;
    tPendingFile main;
    const std::string mainPath = dataFolder + MainDataFileName;
    const bool archiveReady = PrepareDataFile(WriteModeArchive, archivePath, rankings, quick, sortCategory, eraIndex,
                                              schedule, structure, archive);
    const bool mainReady =
        PrepareDataFile(WriteModeMain, mainPath, rankings, quick, sortCategory, eraIndex, schedule, structure, main);
    const bool archiveWritten = archiveReady && CommitDataFile(WriteModeArchive, archivePath, archive, flags);
    if (mainReady && !archiveWritten) {
        SayWriteError(WriteModeMain, mainPath, "Not replaced, since the week's archive was not written");
        return false;
    }
    return mainReady && CommitDataFile(WriteModeMain, mainPath, main, flags) && archiveWritten;
}

bool SaveWeekFiles(const std::string& dataFolder, tRankings& rankings, const tQuickRec& quick, tSaveFlags& flags,
                   SortKey sortCategory, std::int32_t eraIndex, const tSchedule70& schedule,
                   const tLeagueStructure& structure, const std::vector<std::int32_t>& weekGameCounts)
{
    const std::int32_t regularWeeks = weekGameCounts.empty() ? 0 : weekGameCounts[0];
    const std::string archivePath = dataFolder + ArchiveFileName(quick.WeekNumber, regularWeeks, quick.ArchiveExt);
    return SaveWeekFilesTo(dataFolder, archivePath, rankings, quick, flags, sortCategory, eraIndex, schedule,
                           structure);
}

}  // namespace prognova
