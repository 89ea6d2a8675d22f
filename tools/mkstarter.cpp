// mkstarter: makes the starter main data file for the shipped season.
//
//   mkstarter STRUCTURE.txt SCHEDULE.qzs OUTPUT-FILE
//
// Every team of the season's era starts at the average ratings with no games;
// the week code is 1 (before week 1), the season label and the era come from
// the schedule and the league structure. The file is written by the engine's
// writer and read back by its reader before the tool reports success.

#include "datafile.h"
#include "defines.h"
#include "messages.h"
#include "schedule.h"
#include "structure.h"

#include <cstdio>
#include <string>
#include <vector>

namespace prognova {
namespace {

// Shows the engine's messages on standard error.
class tConsoleMessages : public tMessages {
public:
    void ShowError(int number, const std::string& message, bool) override
    {
        std::fprintf(stderr, "mkstarter: error %d: %s\n", number, message.c_str());
    }
    int ShowQuestion(const std::string&, const std::string&, bool withCancel) override
    {
        return withCancel ? IdCancel : IdNo;
    }
    void ShowPlain(const std::string& caption, const std::string& message) override
    {
        std::fprintf(stderr, "mkstarter: %s: %s\n", caption.c_str(), message.c_str());
    }
    void ShowInformation(const std::string& caption, const std::string& message) override
    {
        ShowPlain(caption, message);
    }
    void Beep() override {}
};

int Fail(const std::string& message)
{
    std::fprintf(stderr, "mkstarter: %s\n", message.c_str());
    return 1;
}

int Run(const std::string& structurePath, const std::string& schedulePath, const std::string& outputPath)
{
    tLeagueStructure structure;
    if (!LoadLeagueStructure(structurePath, structure))
        return Fail(structurePath + ": not a valid league structure file");

    tSchedule70 schedule;
    std::vector<std::int32_t> weekGameCounts;
    tQuickRec quick;
    tSaveFlags flags;
    if (!schedule.LoadSchedule(schedulePath, weekGameCounts, quick, flags))
        return Fail(schedulePath + ": not a valid schedule file");
    if (schedule.Games.empty())
        return Fail(schedulePath + ": no games");

    const int era = EraOfYear(structure, DateYear(schedule.Games.front().Date));
    if (era < 0)
        return Fail("no era covers the season " + quick.SeasonLabel);
    const std::int32_t numTeams = EraTeamCount(structure, era);
    if (numTeams != schedule.NumTeams)
        return Fail("the schedule's team count differs from its era's");

    tRankings rankings;
    rankings.Kind = KindMain;
    rankings.NumTeams = numTeams;
    rankings.Teams.assign(static_cast<std::size_t>(numTeams) + 1, tTeamsRec{});
    rankings.Order.assign(static_cast<std::size_t>(numTeams) + 1, 0);
    for (std::int32_t t = 1; t <= numTeams; ++t) {
        tTeamsRec& team = rankings.Teams[static_cast<std::size_t>(t)];
        team.Total = StartTotal;
        team.Off = StartOff;
        team.Def = StartDef;
        rankings.Order[static_cast<std::size_t>(t)] = t;
    }
    quick.WeekNumber = WeekBeforeFirst;
    quick.NumSpreads = 0;

    if (!WriteDataFile(WriteModeMain, outputPath, rankings, quick, flags, SortTotal, era, schedule, structure))
        return Fail(outputPath + ": not written");

    // Read it back as the program will.
    tRankings check;
    tQuickRec checkQuick;
    tSaveFlags checkFlags;
    SortKey checkSort = SortTotal;
    SortKey prevSort = SortTotal;
    std::int32_t checkEra = -1;
    if (!LoadDataFile(outputPath, KindMain, check, checkQuick, checkFlags, checkSort, prevSort, checkEra, structure))
        return Fail(outputPath + ": does not read back");
    if (check.NumTeams != numTeams || checkEra != era || checkQuick.WeekNumber != WeekBeforeFirst ||
        check.SeasonLabel != quick.SeasonLabel || check.Version != SeasonFileVersion)
        return Fail(outputPath + ": reads back differently");
    return 0;
}

}  // namespace
}  // namespace prognova

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: mkstarter STRUCTURE.txt SCHEDULE.qzs OUTPUT-FILE\n");
        return 2;
    }
    prognova::tConsoleMessages messages;
    prognova::SetMessages(&messages);
    const int result = prognova::Run(argv[1], argv[2], argv[3]);
    prognova::SetMessages(nullptr);
    return result;
}
