// mkseason: makes the shipped schedule and names files from their readable
// sources, checked against the league structure.
//
//   mkseason STRUCTURE.txt SCHEDULE.txt NAMES.txt OUTPUT-FOLDER
//
// Writes OUTPUT-FOLDER/GRXSchedule.qzs and OUTPUT-FOLDER/<the names file the
// schedule names>. Every rule the program relies on is checked first; the
// packed files are read back through the engine's readers before they are
// written, each to a temporary file in the output folder renamed over the target.

#include "atomicfile.h"
#include "mkseason_sources.h"

#include "defines.h"
#include "qzcontainer.h"
#include "schedule.h"
#include "structure.h"
#include "teamnames.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace prognova::mkseason {
namespace {

// The playoff rows of the week chooser name the rounds; the structure's round
// names must be the same.
constexpr std::string_view ChooserRoundNames[] = {"Wild Card", "Division", "Championship", "Super Bowl"};
// Team numbers t are stored as t + 2; the keys below 3 stand for the
// conferences in playoff games.
constexpr std::int32_t KeyOffset = 2;

// The one exception the checks throw; main catches it, prints its Message after "mkseason: " and
// returns status 1.
struct tFailure {
    std::string Message;
};

[[noreturn]] void Fail(const std::string& message)
{
    throw tFailure{message};
}

// Throws through Fail when ok is false, so the first broken rule ends the run and later checks may
// rely on the earlier ones having held.
void Check(bool ok, const std::string& message)
{
    if (!ok)
        Fail(message);
}

// The readable sources are tens of kilobytes; anything far larger is not one.
constexpr std::size_t MaxSourceBytes = 16u << 20;

// Reads a source; errors are the numbers of the file it is the source of.
std::string ReadText(const std::string& path, const tReadErrors& errors)
{
    // MaxSourceBytes is passed as the size limit; a nonzero tFileError ends the run with the path
    // and its Detail.
    std::string text;
    if (const tFileError failure = ReadWholeFile(path, MaxSourceBytes, errors, text))
        Fail(path + ": " + failure.Detail);
    return text;
}

void WriteAtomically(const std::filesystem::path& target, const std::vector<std::uint8_t>& bytes)
{
    std::string error;
    // Views the bytes as characters for the string_view parameter without copying them.
    const std::string_view content(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (!WriteFileAtomically(target.string(), content, error))
        Fail(target.string() + ": " + error);
}

std::string TwoDigits(int value)
{
    // Two decimal digits with the leading zero kept: 7 gives "07" and 42 gives "42"; callers keep
    // value from 0 to 99.
    return std::string(1, static_cast<char>('0' + value / 10)) + static_cast<char>('0' + value % 10);
}

std::string GameText(const tSourceGame& g)
{
    // Games are named by their source line, so a fault points back into the readable schedule.
    return "line " + std::to_string(g.Line);
}

// The rules of the names source against the structure: a row for every team
// of every era.
void CheckNames(const std::vector<tNameRow>& rows, const tLeagueStructure& league)
{
    // Only missing keys fail; rows beyond the ones the structure needs are allowed.
    std::set<std::int32_t> keys;
    for (const tNameRow& row : rows)
        keys.insert(row.Key);
    for (int era = 0; era < EraCount(league); ++era)
        for (std::int32_t t = 1; t <= EraTeamCount(league, era); ++t) {
            // Widened before KeyOffset is added; a team whose name id is 1 needs the row with key
            // 3, and the message counts eras from 1.
            const std::int64_t key = static_cast<std::int64_t>(TeamId(league, era, t)) + KeyOffset;
            Check(keys.count(static_cast<std::int32_t>(key)) == 1, "names: no row for key " + std::to_string(key) +
                                                                       " (team " + std::to_string(t) + " of era " +
                                                                       std::to_string(era + 1) + ")");
        }
}

// What the season's games add up to, for the checks over all of them.
struct tGameTally {
    // Slot 0 is unused here and in the two vectors below, so week, team and round numbers index
    // directly.
    std::vector<int> weekGames;   // by week 1..Weeks
    std::vector<int> teamGames;   // regular games by team 1..teams
    std::vector<int> roundGames;  // by round 1..NumRoundTitles
    // Holds the playoff placeholder keys as well as the team keys.
    std::set<std::int32_t> used;  // every key a game names
};

// The schedule's era: the one whose years hold the first game, with the
// schedule's team count, naming each team by its own number.
int CheckScheduleEra(const tScheduleSource& s, const tLeagueStructure& league)
{
    // The names file is later joined onto the output folder, so a bare name keeps the written file
    // inside that folder.
    Check(IsBareFileName(s.NamesFile), "schedule: the names file is a bare file name");
    Check(s.Weeks >= 1 && s.Weeks <= MaxRegularWeeks, "schedule: 1 to 51 regular weeks");
    // This also guarantees that front() below has a game to read.
    Check(!s.Games.empty() && s.Games.front().Week == 1, "schedule: week 1 has games");

    const int firstYear = DateYear(s.Games.front().Date);
    // The era is chosen by the year of the first game alone; a negative result means no era covers
    // that year.
    const int era = EraOfYear(league, firstYear);
    Check(era >= 0, "schedule: no era of the structure covers " + std::to_string(firstYear));
    const std::int32_t teams = EraTeamCount(league, era);
    Check(s.Teams == teams,
          "schedule: teams " + std::to_string(s.Teams) + " differs from the era's " + std::to_string(teams));
    // A schedule key k names team k - 2 both directly and through the era's name ids.
    for (std::int32_t t = 1; t <= teams; ++t)
        Check(TeamId(league, era, t) == t,
              "structure: the season's era must give team " + std::to_string(t) + " the name id " + std::to_string(t));
    return era;
}

// Each game's keys, teams and date in the order of the season; the tally
// counts them.
void CheckGames(const tScheduleSource& s, const std::vector<tNameRow>& rows, std::int32_t teams, tGameTally& tally)
{
    // Keys of the name rows, against which every game's two keys are checked.
    std::set<std::int32_t> nameKeys;
    for (const tNameRow& row : rows)
        nameKeys.insert(row.Key);
    const auto nameRows = static_cast<std::int32_t>(rows.size());

    // Each tally is sized one past its largest number so that numbers index it without
    // subtraction.
    tally.weekGames.assign(static_cast<std::size_t>(s.Weeks) + 1, 0);
    tally.teamGames.assign(static_cast<std::size_t>(teams) + 1, 0);
    tally.roundGames.assign(NumRoundTitles + 1, 0);
    // Counts each (week, team) pair; a team's second game in a week raises the count to 2 and
    // fails.
    std::map<std::pair<int, std::int32_t>, int> playsInWeek;
    // The sentinels lie beyond any date, so the first week and the first playoff game pass the
    // ordering checks.
    double lastDateOfWeek = -1e300;
    double firstDateOfWeek = 1e300;
    int currentWeek = 0;
    for (const tSourceGame& g : s.Games) {
        tally.used.insert(g.Team1);
        tally.used.insert(g.Team2);
        for (const std::int32_t key : {g.Team1, g.Team2}) {
            // Each key lies from 0 to the declared teams + 4 and must have a name row whose key is
            // below the number of rows.
            Check(key >= 0 && key <= s.Teams + 4, "schedule " + GameText(g) + ": key outside 0 to teams + 4");
            Check(nameKeys.count(key) == 1 && key < nameRows,
                  "schedule " + GameText(g) + ": key " + std::to_string(key) + " has no name row below the row count");
        }
        // Regular games carry their week; playoff games have Week 0 and carry a round instead.
        if (g.Week > 0) {
            Check(g.Team1 != g.Team2, "schedule " + GameText(g) + ": a team plays itself");
            for (const std::int32_t key : {g.Team1, g.Team2}) {
                // Key 3 is team 1, key 4 is team 2, and so on.
                const std::int32_t team = key - KeyOffset;
                Check(team >= 1 && team <= teams, "schedule " + GameText(g) + ": a regular game of a placeholder");
                Check(++playsInWeek[{g.Week, team}] == 1,
                      "schedule " + GameText(g) + ": team plays twice in week " + std::to_string(g.Week));
                ++tally.teamGames[static_cast<std::size_t>(team)];
            }
            ++tally.weekGames[static_cast<std::size_t>(g.Week)];
            // At each new week, the week's first game must come after every earlier date, and its
            // date becomes the week's first date.
            if (g.Week != currentWeek) {
                Check(g.Date > lastDateOfWeek, "schedule " + GameText(g) + ": a week starts before the last ended");
                currentWeek = g.Week;
                firstDateOfWeek = g.Date;
            }
            // Later games of the week lie from the week's first date to less than 7.0 after it, so
            // a week that starts on a Thursday cannot reach the next Thursday.
            Check(g.Date - firstDateOfWeek < 7.0, "schedule " + GameText(g) + ": a week spans more than 7 days");
            Check(g.Date >= firstDateOfWeek, "schedule " + GameText(g) + ": dates go back within a week");
            lastDateOfWeek = std::max(lastDateOfWeek, g.Date);
        } else {
            // Only keys 0 to 2 may appear in playoff games.
            Check(g.Team1 < 1 + KeyOffset && g.Team2 < 1 + KeyOffset,
                  "schedule " + GameText(g) + ": playoff games name the conference placeholders");
            // Each playoff game must be later than every game before it, so playoff dates strictly
            // increase.
            Check(g.Date > lastDateOfWeek, "schedule " + GameText(g) + ": playoff dates go forward");
            lastDateOfWeek = g.Date;
            ++tally.roundGames[static_cast<std::size_t>(g.Round)];
        }
    }
}

// The rules of the schedule source against the structure and the names.
void CheckSchedule(const tScheduleSource& s, const std::vector<tNameRow>& rows, const tLeagueStructure& league,
                   int& eraOut)
{
    // eraOut is set first, so Run has the era once the remaining checks pass.
    const int era = CheckScheduleEra(s, league);
    eraOut = era;
    const std::int32_t teams = EraTeamCount(league, era);
    tGameTally tally;
    CheckGames(s, rows, teams, tally);

    // A week holds from 1 to teams / 2 games; with 32 teams that is at most 16, since no team
    // plays twice in a week.
    for (int w = 1; w <= s.Weeks; ++w)
        Check(tally.weekGames[static_cast<std::size_t>(w)] >= 1 &&
                  tally.weekGames[static_cast<std::size_t>(w)] <= teams / 2,
              "schedule: week " + std::to_string(w) + " has no games or more than teams / 2");
    // Every team plays as many regular games as team 1 and appears in at least one game.
    for (std::int32_t t = 1; t <= teams; ++t) {
        Check(tally.teamGames[static_cast<std::size_t>(t)] == tally.teamGames[1],
              "schedule: team " + std::to_string(t) + " plays " +
                  std::to_string(tally.teamGames[static_cast<std::size_t>(t)]) + " games, team 1 plays " +
                  std::to_string(tally.teamGames[1]));
        Check(tally.used.count(t + KeyOffset) == 1, "schedule: team " + std::to_string(t) + " has no game");
    }
    // The reader counts the teams as the distinct keys less 2: exactly two placeholders.
    Check(static_cast<std::int32_t>(tally.used.size()) - 2 == teams,
          "schedule: the games use " + std::to_string(tally.used.size()) + " keys; the team count needs teams + 2");

    // The declared round count, each round's game count and each round's title must all match the
    // era.
    const int rounds = PlayoffRounds(league, era);
    Check(s.Rounds == rounds,
          "schedule: " + std::to_string(s.Rounds) + " playoff rounds, the era has " + std::to_string(rounds));
    for (int k = 1; k <= rounds; ++k) {
        Check(tally.roundGames[static_cast<std::size_t>(k)] == PlayoffRoundGames(league, era, k),
              "schedule: round " + std::to_string(k) + " has " +
                  std::to_string(tally.roundGames[static_cast<std::size_t>(k)]) + " games, the era " +
                  std::to_string(PlayoffRoundGames(league, era, k)));
        Check(!s.RoundTitles[static_cast<std::size_t>(k)].empty(),
              "schedule: round " + std::to_string(k) + " has no title");
    }
}

void CheckRoundNames(const tLeagueStructure& league, int era)
{
    // The era must have as many rounds as ChooserRoundNames lists, and round k's name, asked for
    // as 100 + k, must equal the chooser's k-th entry.
    Check(PlayoffRounds(league, era) == static_cast<int>(std::size(ChooserRoundNames)),
          "structure: the season's era has four playoff rounds, as the week chooser lists");
    for (int k = 1; k <= 4; ++k)
        Check(RoundName(league, 100 + k) == ChooserRoundNames[k - 1],
              "structure: round name " + std::to_string(k) + " is \"" + std::string(ChooserRoundNames[k - 1]) + "\"");
}

// The layout is a magic line, version 1.0, a title line and the last row index. Then come the
// city, nickname and abbreviation lists, each after a label line, and finally the key count and
// the keys, all in source row order. Two rows give a last index of 1 and a key count of 2.
std::vector<std::uint8_t> BuildNamesBytes(const std::vector<tNameRow>& rows)
{
    std::vector<std::uint8_t> b;
    AppendStreamLine(b, NamesMagic);
    AppendStreamDouble(b, 1.0);
    AppendStreamLine(b, "GRX team names");
    const auto lastRow = static_cast<std::int32_t>(rows.size()) - 1;
    AppendStreamInt(b, lastRow);
    AppendStreamLine(b, "City names");
    for (const tNameRow& r : rows)
        AppendStreamLine(b, r.City);
    AppendStreamLine(b, "Nicknames");
    for (const tNameRow& r : rows)
        AppendStreamLine(b, r.Nickname);
    AppendStreamLine(b, "Abbreviations");
    for (const tNameRow& r : rows)
        AppendStreamLine(b, r.Abbreviation);
    AppendStreamLine(b, "Name keys");
    AppendStreamInt(b, lastRow + 1);
    for (const tNameRow& r : rows)
        AppendStreamInt(b, r.Key);
    return b;
}

// One week of one game gives "(0101)": the week count, then each week's game count, two digits
// each; a week of more than 99 games is refused because TwoDigits cannot write it.
std::string WeekTableOf(const tScheduleSource& s)
{
    std::vector<int> counts(static_cast<std::size_t>(s.Weeks) + 1, 0);
    for (const tSourceGame& g : s.Games)
        if (g.Week > 0)
            ++counts[static_cast<std::size_t>(g.Week)];
    std::string table = "(" + TwoDigits(s.Weeks);
    for (int w = 1; w <= s.Weeks; ++w) {
        Check(counts[static_cast<std::size_t>(w)] <= 99, "schedule: a week of more than 99 games");
        table += TwoDigits(counts[static_cast<std::size_t>(w)]);
    }
    return table + ")";
}

std::vector<tGameRec> GameRecords(const tScheduleSource& s)
{
    std::vector<tGameRec> games;
    for (const tSourceGame& g : s.Games) {
        tGameRec rec;
        rec.Team1 = g.Team1;
        rec.Team2 = g.Team2;
        // The TBA bit is joined with the flags RoundFlags holds for the game's Round.
        rec.Flags = (g.TimeTBA ? GameFlagTimeTBA : 0) | RoundFlags[static_cast<std::size_t>(g.Round)];
        rec.Date = g.Date;
        games.push_back(rec);
    }
    return games;
}

// VerifySchedule reads these bytes back through ReadScheduleContent, so any change to this order
// shows up there as a read-back failure; every round title slot from 1 to NumRoundTitles is
// written, empty ones too.
std::vector<std::uint8_t> BuildScheduleBytes(const tScheduleSource& s)
{
    std::vector<std::uint8_t> b;
    AppendStreamLine(b, ScheduleMagic);
    AppendStreamDouble(b, 1.0);
    AppendStreamLine(b, s.Title);
    AppendStreamInt(b, 0);
    AppendStreamLine(b, "");
    AppendStreamLine(b, s.NamesFile);
    AppendStreamInt(b, s.Teams);
    AppendStreamLine(b, "");
    for (int k = 1; k <= NumRoundTitles; ++k)
        AppendStreamLine(b, s.RoundTitles[static_cast<std::size_t>(k)]);
    AppendStreamLine(b, WeekTableOf(s));
    // Built by GameRecords, as VerifySchedule also does, so both sides of the read-back comparison
    // share the same flags.
    const std::vector<tGameRec> games = GameRecords(s);
    AppendStreamInt(b, static_cast<std::int32_t>(games.size()));
    for (const tGameRec& g : games) {
        AppendStreamInt(b, g.Team1);
        AppendStreamInt(b, g.Team2);
        AppendStreamInt(b, g.Flags);
        AppendStreamDouble(b, g.Date);
    }
    return b;
}

std::vector<std::uint8_t> Pack(const std::vector<std::uint8_t>& expanded, const std::string& what)
{
    std::vector<std::uint8_t> packed;
    // Packs in the Good mode; any status other than QzOk ends the run with its text.
    const tQzStatus status = QzCompress(expanded, TCompressMode::Good, packed);
    Check(status == QzOk, what + ": packing failed: " + QzStatusText(status));
    return packed;
}

// Reads the packed names back as the program will and compares every row.
void VerifyNames(const std::vector<std::uint8_t>& packed, const std::vector<tNameRow>& rows)
{
    // Unpacks the bytes that will be written, so the packing is checked along with the layout.
    tMemStream expanded;
    DecompressToMemory(packed, expanded);
    tNamesLists lists;
    tNamesIndexArray index;
    const tFileError f = ReadNamesContent(expanded.Bytes, lists, index);
    Check(f.Number == 0, "names: read back failed with " + std::to_string(f.Number));
    // FindNameRow below looks keys up in the sorted index.
    SortNamesIndex(index);
    Check(lists[CityNameList].size() == rows.size() && lists[NicknameList].size() == rows.size(),
          "names: read back row count differs");
    for (std::size_t j = 0; j < rows.size(); ++j) {
        // Source row j must be found at row j with the same city and nickname.
        const std::int32_t row = FindNameRow(index, rows[j].Key);
        Check(row == static_cast<std::int32_t>(j) && NameOfRow(lists, CityNameList, row) == rows[j].City &&
                  NameOfRow(lists, NicknameList, row) == rows[j].Nickname,
              "names: read back differs at key " + std::to_string(rows[j].Key));
    }
}

void VerifySchedule(const std::vector<std::uint8_t>& packed, const tScheduleSource& s, const tLeagueStructure& league,
                    int era)
{
    tMemStream expanded;
    DecompressToMemory(packed, expanded);
    tScheduleContent c;
    const tFileError f = ReadScheduleContent(expanded.Bytes, c);
    Check(f.Number == 0, "schedule: read back failed with " + std::to_string(f.Number) + " " + f.Detail);
    const std::vector<tGameRec> games = GameRecords(s);
    Check(c.Schedule.Games.size() == games.size(), "schedule: read back game count differs");
    // Dates compare with == because both sides hold the same tGameRec values, one written and then
    // read back.
    for (std::size_t i = 0; i < games.size(); ++i) {
        const tGameRec& a = c.Schedule.Games[i];
        const tGameRec& b = games[i];
        Check(a.Team1 == b.Team1 && a.Team2 == b.Team2 && a.Flags == b.Flags && a.Date == b.Date,
              "schedule: read back differs at game " + std::to_string(i + 1));
    }
    Check(c.Schedule.NumTeams == EraTeamCount(league, era), "schedule: read back team count differs from the era");
    // The table read back has one entry per week plus entry 0, which must hold the week count.
    Check(c.WeekGameCounts.size() == static_cast<std::size_t>(s.Weeks) + 1 && c.WeekGameCounts[0] == s.Weeks,
          "schedule: read back week table differs");
    Check(c.Schedule.Title == s.Title && c.Schedule.NamesFile == s.NamesFile, "schedule: read back strings differ");
    for (int k = 1; k <= NumRoundTitles; ++k)
        Check(c.Schedule.RoundTitles[static_cast<std::size_t>(k)] == s.RoundTitles[static_cast<std::size_t>(k)],
              "schedule: read back round titles differ");
    // The first four characters of the season label are read as a year, which must fall in the
    // schedule's era.
    Check(EraOfYear(league, std::stoi(c.SeasonLabel.substr(0, 4))) == era, "schedule: season label names another era");
}

int Run(int argc, char** argv)
{
    // A wrong argument count prints usage and returns status 2 before any file is read.
    if (argc != 5) {
        std::fprintf(stderr, "usage: mkseason STRUCTURE.txt SCHEDULE.txt NAMES.txt OUTPUT-FOLDER\n");
        return 2;
    }
    const std::string structurePath = argv[1];
    const std::string schedulePath = argv[2];
    const std::string namesPath = argv[3];
    const std::filesystem::path outFolder = argv[4];

    tLeagueStructure league;
    const tStructureStatus st =
        ParseLeagueStructure(ReadText(structurePath, {ErrStructureMissing, ErrStructureLoad}), league);
    Check(st == tStructureStatus::Ok, structurePath + ": the league structure does not read");

    // Names are read before the schedule because the schedule resolves team abbreviations through
    // these rows.
    std::vector<tNameRow> rows;
    const tSourceError ne = ParseNamesSource(ReadText(namesPath, {ErrNamesMissing, ErrNamesRead}), namesPath, rows);
    Check(!ne.Failed(), ne.Message);
    CheckNames(rows, league);

    tScheduleSource schedule;
    const tSourceError se =
        ParseScheduleSource(ReadText(schedulePath, {ErrScheduleOpen, ErrScheduleRead}), schedulePath, rows, schedule);
    Check(!se.Failed(), se.Message);
    int era = -1;
    CheckSchedule(schedule, rows, league, era);
    // Uses the era that CheckSchedule found.
    CheckRoundNames(league, era);

    // Both files are packed and read back before anything is written, so a failure up to this
    // point leaves the output folder untouched.
    const std::vector<std::uint8_t> packedNames = Pack(BuildNamesBytes(rows), "names");
    const std::vector<std::uint8_t> packedSchedule = Pack(BuildScheduleBytes(schedule), "schedule");
    VerifyNames(packedNames, rows);
    VerifySchedule(packedSchedule, schedule, league, era);

    std::error_code ec;
    // Passing ec keeps create_directories from throwing; whether the folder is usable is left to
    // the writes below.
    std::filesystem::create_directories(outFolder, ec);
    // The names file goes out first, under the name the schedule gives it.
    WriteAtomically(outFolder / schedule.NamesFile, packedNames);
    WriteAtomically(outFolder / ScheduleFileName, packedSchedule);
    return 0;
}

}  // namespace
}  // namespace prognova::mkseason

// Returns 0 when the files are written, 2 for a wrong command line, and 1 for any failure caught
// here.
int main(int argc, char** argv)
{
    try {
        return prognova::mkseason::Run(argc, argv);
    } catch (const prognova::mkseason::tFailure& f) {
        std::fprintf(stderr, "mkseason: %s\n", f.Message.c_str());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "mkseason: %s\n", e.what());
    }
    return 1;
}
