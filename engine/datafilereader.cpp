// Reading the data files: the parts of a file in their order (the version
// and kind, the teams, the sort category and week average, archived scores,
// forecasts, then a season file's era, week code and label or an old
// archive's era), each field checked against its bounds. The text cursor lies
// in datafiletext.h, the loading of a file into the season in datafileload.cpp.
#include "datafile.h"

#include "datafiletext.h"
#include "numbertext.h"

#include <functional>
#include <optional>
#include <utility>

namespace prognova {

namespace {

// Fields of a team line: four ratings, points for and against, wins, losses,
// ties and the order entry.
constexpr std::size_t TeamLineFields = 10;

// The cursor's reads report at the line they started on; these wrap them with
// the checks of their fields, each against its bounds in DataFileBounds.

// A whole number within bounds.
std::int32_t InRange(std::int32_t value, const tBounds& bounds, const std::function<void(std::string_view)>& fail)
{
    if (!Within(bounds, value))
        fail("Number out of range " + Decimal(value) + " (" + BoundsText(bounds) + ")");
    return value;
}

// A count, points or results that the team record keeps in 16 bits.
std::int16_t Small(std::int32_t value, const tBounds& bounds, const std::function<void(std::string_view)>& fail)
{
    static_assert(MaxFilePoints <= INT16_MAX && MaxFileCount <= INT16_MAX);
    return static_cast<std::int16_t>(InRange(value, bounds, fail));
}

// A real the writer can write back and the rating update can work with.
double Bounded(double value, const tBounds& bounds, const std::function<void(std::string_view)>& fail)
{
    if (!Within(bounds, value))
        fail("Number out of range " + FormatScientific23(value).substr(1));
    return value;
}

std::int32_t TeamNumber(std::int32_t value, std::int32_t numTeams, const std::function<void(std::string_view)>& fail)
{
    if (!Within(TeamNumbers(numTeams), value))
        fail("Invalid team number " + Decimal(value));
    return value;
}

std::int32_t Count(tTextCursor& in, std::string_view field)
{
    const std::int32_t value = in.Int(field);
    const std::int64_t line = in.TokenLine();
    if (value < 0)
        in.FailAt(line, field, "Invalid count " + Decimal(value));
    return value;
}

// An old archive's era: from the year its extension names and its team count.
std::int32_t OldArchiveEra(const std::string& fileName, std::int32_t numTeams, const tLeagueStructure& structure)
{
    const std::size_t dot = fileName.find_last_of('.');
    const std::string ext = dot == std::string::npos ? std::string() : fileName.substr(dot);
    if (ext.size() != 3)
        Fail(std::string(), ErrArchiveRead);
    const std::string digits = ext.substr(1);
    const std::optional<std::int32_t> parsed = YearOfTwoDigits(digits);
    if (!parsed)
        Fail("'" + digits + "' is not " + (ReadWholeNumber(digits) ? "a two-digit year" : "a valid integer value"),
             ErrArchiveRead);
    const std::int32_t year = *parsed;
    for (std::size_t e = 0; e < structure.Eras.size(); ++e) {
        const tEraRec& era = structure.Eras[e];
        if (era.NumTeams == numTeams && era.FirstYear <= year && year <= era.LastYear)
            return static_cast<std::int32_t>(e);
    }
    Fail(std::string(), ErrArchiveRead);
}

// The version and the kind's tag, the first two lines. Returns whether the
// rest has the archive layout: a main data file opened as an archive keeps
// the main layout.
bool ReadVersionAndTag(tTextCursor& in, tDataKind kind, bool seasonFilesOnly, tRankings& r)
{
    const double version = in.Real("version");
    const std::string versionText = QuotedValue(in.LastToken());
    in.SkipLine();
    r.Version = VersionTenths(version);
    if (!ReadableVersion(r.Version, seasonFilesOnly))
        Fail("Line 1, version: " + versionText + " is not a version from " + (seasonFilesOnly ? "5.1" : "4.0") +
                 " to 5.9",
             ErrDataFileVersion);

    // The tag is the whole second line; a file that ends here has an empty tag.
    const std::int64_t tagLine = in.LineNumber();
    const bool tagMissing = in.AtEnd();
    std::string_view tag;
    if (!tagMissing) {
        in.RequireMore("kind");
        tag = in.RawLine();
    }
    const auto wrongTag = [&](const char* expected, int number) {
        Fail("Line " + Decimal(tagLine) + ", kind: " +
                 (tagMissing ? std::string(UnexpectedEnd) : QuotedValue(tag) + " where " + expected + " is expected"),
             number);
    };
    if (kind == KindMain) {
        if (tag != "MD" || tagMissing)
            wrongTag("\"MD\"", ErrMainDataInvalid);
        if (r.Version < SeasonFileVersion)
            Fail("Line 1, version: " + versionText + " is a file older than 5.1, read only as an archive",
                 ErrMainDataInvalid);
    } else if ((tag != "AD" && tag != "MD") || tagMissing) {
        wrongTag("\"AD\" or \"MD\"", ErrArchiveInvalid);
    }
    return tag == "AD";
}

// One team line into team i: ratings, points, results and its place in the
// order, which no earlier line took (seen).
void ReadTeam(tTextCursor& in, std::size_t i, const std::string& countNote, tRankings& r, std::vector<bool>& seen)
{
    const std::string what = "team " + Decimal(static_cast<std::int64_t>(i));
    if (in.AtEnd())
        in.FailHere(what, std::string(UnexpectedEnd) + countNote);
    tFieldLine line(in, what, TeamLineFields, countNote);
    tTeamsRec& t = r.Teams[i];
    const tDataFileBounds& b = DataFileBounds;
    t.Total = Bounded(line.Real("Total"), b.Rating, line.FailOn("Total"));
    t.Off = Bounded(line.Real("Off"), b.Rating, line.FailOn("Off"));
    t.Def = Bounded(line.Real("Def"), b.Rating, line.FailOn("Def"));
    t.WinPct = Bounded(line.Real("WinPct"), b.WinPct, line.FailOn("WinPct"));
    // Only what the fixed widths hold, so that the season can be carried
    // on and written back.
    t.PtsFor = Small(line.Int("PtsFor"), b.Points, line.FailOn("PtsFor"));
    t.PtsAgainst = Small(line.Int("PtsAgainst"), b.Points, line.FailOn("PtsAgainst"));
    for (const auto& [field, count] :
         {std::pair{"Wins", &t.Wins}, std::pair{"Losses", &t.Losses}, std::pair{"Ties", &t.Ties}}) {
        const std::int32_t value = line.Int(field);
        if (value < 0)
            line.Fail(field, "Invalid count " + Decimal(value));
        *count = Small(value, b.Results, line.FailOn(field));
    }
    const std::int32_t place = line.Int("Order");
    // An order beyond the count most likely means a count that is too
    // small: the message names the count's line too.
    if (place > r.NumTeams)
        line.Fail("Order", "Invalid team order " + Decimal(place) + countNote);
    if (!Within(TeamNumbers(r.NumTeams), place) || seen[static_cast<std::size_t>(place)])
        line.Fail("Order", "Invalid team order " + Decimal(place));
    seen[static_cast<std::size_t>(place)] = true;
    r.Order[i] = place;
    const int games = t.Wins + t.Losses + t.Ties;
    if (games == 0) {
        t.AvgFor = 0.0;
        t.AvgAgainst = 0.0;
    } else {
        t.AvgFor = static_cast<double>(t.PtsFor) / games;
        t.AvgAgainst = static_cast<double>(t.PtsAgainst) / games;
    }
}

// The team count and the team lines. Returns the note that names the count's
// line, for the messages of what a wrong count makes fail later.
std::string ReadTeams(tTextCursor& in, tRankings& r)
{
    const std::int32_t n = in.Int("team count");
    const std::int64_t countLine = in.TokenLine();
    in.SkipLine();
    if (!Within(DataFileBounds.TeamCount, n))
        in.FailAt(countLine, "team count", "Invalid team count " + Decimal(n));
    r.NumTeams = n;
    const auto size = static_cast<std::size_t>(n) + 1;
    r.Teams.assign(size, tTeamsRec{});
    r.Order.assign(size, 0);
    r.DivisionOrder.assign(size, 0);
    for (tNumOfTeamsIntArray& order : r.CategoryOrders)
        order.clear();
    for (int c = 1; c <= NumSortCategories; ++c)
        r.CategoryOrders[static_cast<std::size_t>(c)].assign(size, 0);

    const std::string countNote = "; the team count on line " + Decimal(countLine) + " is " + Decimal(n);
    std::vector<bool> seen(size, false);
    for (std::size_t i = 1; i < size; ++i)
        ReadTeam(in, i, countNote, r, seen);
    return countNote;
}

// The sort category and the week average after the team lines.
void ReadSortAndAverage(tTextCursor& in, const std::string& countNote, tDataFileContent& out)
{
    in.RequireMore("sort category");
    // A team line where the sort category belongs: the count is too small.
    {
        tTextCursor peek = in;
        if (peek.LineTokens().size() >= TeamLineFields)
            in.FailHere("sort category", "a team line beyond the team count" + countNote);
    }
    const auto failSort = [&](std::string_view m) { in.FailAt(in.TokenLine(), "sort category", m); };
    out.SortCategory = static_cast<SortKey>(InRange(in.Int("sort category"), DataFileBounds.SortCategory, failSort));
    in.SkipLine();
    tRankings& r = out.Rankings;
    r.StoredAvg = Bounded(in.Real("week average"), DataFileBounds.WeekAverage,
                          [&](std::string_view m) { in.FailAt(in.TokenLine(), "week average", m); });
    in.SkipLine();
    r.WeekAvg = 0.0;
}

// An archive's count of scores and its games.
void ReadArchivedScores(tTextCursor& in, tRankings& r)
{
    const std::int32_t h = Count(in, "count of archived scores");
    const std::int64_t hLine = in.TokenLine();
    const std::string hNote = "; the count on line " + Decimal(hLine) + " is " + Decimal(h);
    in.SkipLine();
    for (std::int32_t g = 1; g <= h; ++g) {
        tFieldLine line(in, "archived score " + Decimal(g), 4, hNote);
        tArchiveScoresRec rec;
        rec.Team1 = TeamNumber(line.Int("Team1"), r.NumTeams, line.FailOn("Team1"));
        rec.Score1 = InRange(line.Int("Score1"), DataFileBounds.Score, line.FailOn("Score1"));
        rec.Team2 = TeamNumber(line.Int("Team2"), r.NumTeams, line.FailOn("Team2"));
        rec.Score2 = InRange(line.Int("Score2"), DataFileBounds.Score, line.FailOn("Score2"));
        r.ArchiveScores.push_back(rec);
    }
    r.NumArchiveScores = h;
}

// The count of forecasts and the forecasts: a main data file's go to the
// week record, any other's are archived.
void ReadForecasts(tTextCursor& in, tDataKind kind, tDataFileContent& out)
{
    tRankings& r = out.Rankings;
    const std::int32_t m = Count(in, "count of forecasts");
    const std::int64_t mLine = in.TokenLine();
    const std::string mNote = "; the count on line " + Decimal(mLine) + " is " + Decimal(m);
    in.SkipLine();
    std::vector<tArchiveSpreadsRec> forecasts;
    for (std::int32_t s = 1; s <= m; ++s) {
        tFieldLine line(in, "forecast " + Decimal(s), 3, mNote);
        tArchiveSpreadsRec rec;
        rec.Team1 = TeamNumber(line.Int("Team1"), r.NumTeams, line.FailOn("Team1"));
        rec.Team2 = TeamNumber(line.Int("Team2"), r.NumTeams, line.FailOn("Team2"));
        rec.Spread = Bounded(line.Real("Spread"), DataFileBounds.Spread, line.FailOn("Spread"));
        forecasts.push_back(rec);
    }
    if (kind == KindMain) {
        out.NumSpreads = m;
        out.SpreadTeams.assign(2 * forecasts.size() + 1, NoEntry);
        out.Spreads.assign(forecasts.size() + 1, NoSpread);
        out.SpreadTeams[0] = 0;
        out.Spreads[0] = 0.0;
        for (std::size_t s = 1; s <= forecasts.size(); ++s) {
            out.SpreadTeams[2 * s - 1] = forecasts[s - 1].Team1;
            out.SpreadTeams[2 * s] = forecasts[s - 1].Team2;
            out.Spreads[s] = forecasts[s - 1].Spread;
        }
    } else {
        r.NumArchiveSpreads = m;
        r.ArchiveSpreads = std::move(forecasts);
    }
}

// What a season file holds after its forecasts: the era, the week code and
// the season label.
void ReadSeasonFields(tTextCursor& in, const tLeagueStructure& structure, const std::string& countNote,
                      tDataFileContent& out)
{
    in.RequireMore("era");
    out.EraIndex = in.Int("era");
    const std::int64_t eraLine = in.TokenLine();
    in.SkipLine();
    if (!EraFitsTeams(structure, out.EraIndex, out.Rankings.NumTeams)) {
        if (out.EraIndex < 0 || static_cast<std::size_t>(out.EraIndex) >= structure.Eras.size())
            in.FailAt(eraLine, "era", "Invalid era " + Decimal(out.EraIndex));
        in.FailAt(eraLine, "era", "Team count does not match the era" + countNote);
    }
    in.RequireMore("week code");
    out.WeekCode = in.Int("week code");
    const std::int64_t weekLine = in.TokenLine();
    in.SkipLine();
    if (!Within(DataFileBounds.WeekCode, out.WeekCode))
        in.FailAt(weekLine, "week code", "Invalid week code " + Decimal(out.WeekCode));
    in.RequireMore("season label");
    out.SeasonLabelLine = in.LineNumber();
    out.Rankings.SeasonLabel = in.Line("season label", MaxSeasonLabelLength);
}

void ParseInto(tTextCursor& in, tDataKind kind, bool seasonFilesOnly, const tLeagueStructure& structure,
               tDataFileContent& out)
{
    tRankings& r = out.Rankings;
    const bool archiveLayout = ReadVersionAndTag(in, kind, seasonFilesOnly, r);
    const std::string countNote = ReadTeams(in, r);
    ReadSortAndAverage(in, countNote, out);

    r.NumArchiveScores = 0;
    r.NumArchiveSpreads = 0;
    r.ArchiveScores.clear();
    r.ArchiveSpreads.clear();
    out.NumSpreads = 0;
    out.SpreadTeams.clear();
    out.Spreads.clear();
    if (archiveLayout)
        ReadArchivedScores(in, r);
    else
        in.RequireMore("count of forecasts");
    ReadForecasts(in, kind, out);

    if (r.Version >= SeasonFileVersion) {
        ReadSeasonFields(in, structure, countNote, out);
    } else {
        out.EraIndex = OldArchiveEra(r.FileName, r.NumTeams, structure);
        out.WeekCode = WeekNone;
        r.SeasonLabel.clear();
    }
    r.Kind = kind;
}

// Runs parse over text read as kind; a failure comes back with its number,
// the kind's read error when it carries none.
template <class tParse>
tFileError ParseAs(tDataKind kind, std::string_view text, tParse&& parse)
{
    const int readError = kind == KindMain ? ErrMainDataRead : ErrArchiveRead;
    if (kind != KindMain && kind != KindArchive)
        return {readError, "Invalid kind"};
    tTextCursor in(text);
    try {
        parse(in);
    } catch (const tFileError& failure) {
        return {failure.Number != 0 ? failure.Number : readError, failure.Detail};
    }
    return {};
}

}  // namespace

tFileError ParseDataFile(std::string_view text, tDataKind kind, const std::string& fileName,
                         const tLeagueStructure& structure, tDataFileContent& out, bool seasonFilesOnly)
{
    tDataFileContent content;
    content.Rankings.FileName = fileName;
    const tFileError failure =
        ParseAs(kind, text, [&](tTextCursor& in) { ParseInto(in, kind, seasonFilesOnly, structure, content); });
    if (!failure)
        out = std::move(content);
    return failure;
}

tFileError ParseDataFileHeader(std::string_view text, tDataKind kind, tDataFileHeader& out, bool seasonFilesOnly)
{
    tRankings r;
    bool archiveTag = false;
    const tFileError failure =
        ParseAs(kind, text, [&](tTextCursor& in) { archiveTag = ReadVersionAndTag(in, kind, seasonFilesOnly, r); });
    if (!failure)
        out = {r.Version, !archiveTag};
    return failure;
}

}  // namespace prognova
