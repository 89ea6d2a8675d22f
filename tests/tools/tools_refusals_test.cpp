// What the tools that build the shipped files refuse: each fault of the
// readable names and schedule sources, with the line it names, and command
// lines they do not take; a refused run writes nothing.
#include "mkseason_sources.h"
#include "runprogram.h"
#include "tempfolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace prognova {
namespace {

using namespace mkseason;

const std::string GoodNames =
    "# key|abbreviation|city|nickname\n"
    "1|NYA|New York|Aces\n"
    "2|BOS|Boston|Bears\n";

const std::string GoodSchedule =
    "title GRX 2026\n"
    "names GRXNames.txt\n"
    "teams 2\n"
    "roundtitle 1 Final\n"
    "week 1\n"
    "Thu 2026-09-10 20:15 NYA at BOS\n"
    "round 1\n"
    "Sun 2027-01-10 TBA BOS at NYA\n";

// A good text with one piece replaced, and the fault it must give.
struct tEdit {
    // The text to look for; only its first occurrence is replaced.
    std::string from;
    std::string to;
    // The whole Message expected, file name and line included.
    std::string fault;
};

// A missing piece fails the test through EXPECT_NE and returns the text unchanged, so the loop
// goes on and the case fails again on its fault text.
std::string Edited(std::string text, const tEdit& edit)
{
    const std::size_t at = text.find(edit.from);
    EXPECT_NE(at, std::string::npos) << edit.from;
    return at == std::string::npos ? text : text.replace(at, edit.from.size(), edit.to);
}

TEST(MkSeasonSources, TheGoodSourcesRead)
{
    std::vector<tNameRow> rows;
    ASSERT_FALSE(ParseNamesSource(GoodNames, "n", rows).Failed());
    ASSERT_EQ(rows.size(), 2u);
    tScheduleSource schedule;
    // The names rows are passed in because game lines name teams by abbreviation.
    const tSourceError error = ParseScheduleSource(GoodSchedule, "s", rows, schedule);
    ASSERT_FALSE(error.Failed()) << error.Message;
    EXPECT_EQ(schedule.Games.size(), 2u);
    // Weeks and Rounds are the last week and round numbers the source declared.
    EXPECT_EQ(schedule.Weeks, 1);
    EXPECT_EQ(schedule.Rounds, 1);
}

TEST(MkSeasonSources, EachFaultOfTheNamesSourceIsNamedWithItsLine)
{
    const tEdit edits[] = {
        {"2|BOS|Boston|Bears", "2|BOS|Boston", "n:3: expected key|abbreviation|city|nickname"},
        {"2|BOS", "-2|BOS", "n:3: the key is not a number of 0 or more"},
        {"2|BOS", "x|BOS", "n:3: the key is not a number of 0 or more"},
        {"|Boston|", "||", "n:3: a name is empty or not printable ASCII"},
        {"Bears", "B\tears", "n:3: a name is empty or not printable ASCII"},
        {"2|BOS", "2|B OS", "n:3: abbreviation B OS contains a blank"},
        {"2|BOS", "1|BOS", "n:3: key 1 appears twice"},
        {"2|BOS", "2|NYA", "n:3: abbreviation NYA appears twice"},
        {GoodNames, "# nothing\n", "n:1: no names"},
    };
    for (const tEdit& edit : edits) {
        SCOPED_TRACE(edit.fault);
        // One default row goes in first, so a refused parse can be seen to leave the caller's rows
        // as they were.
        std::vector<tNameRow> rows = {tNameRow{}};
        EXPECT_EQ(ParseNamesSource(Edited(GoodNames, edit), "n", rows).Message, edit.fault);
        EXPECT_EQ(rows.size(), 1u) << "the rows were changed";
    }
}

TEST(MkSeasonSources, EachFaultOfTheScheduleSourceIsNamedWithItsLine)
{
    std::vector<tNameRow> rows;
    ASSERT_FALSE(ParseNamesSource(GoodNames, "n", rows).Failed());
    // Faults found only at the end name the last line: with "teams 2" removed the text has 7
    // lines, so the missing-directive fault is s:7.
    const tEdit edits[] = {
        {"title GRX 2026", "title", "s:1: title needs printable ASCII text"},
        {"names GRXNames.txt", "names GRX\x7fNames.txt", "s:2: names needs printable ASCII text"},
        {"teams 2", "teams 1", "s:3: teams needs a count of at least 2"},
        {"roundtitle 1", "roundtitle 6", "s:4: roundtitle needs a number 1 to 5"},
        {"Final", "Fin\x01", "s:4: a round title is printable ASCII"},
        {"week 1", "week 2", "s:5: weeks are numbered from 1 in order, before the rounds"},
        {"round 1\n", "round 1\nweek 2\n", "s:8: weeks are numbered from 1 in order, before the rounds"},
        {"round 1", "round 2", "s:7: rounds are numbered from 1 to 5 in order"},
        {"NYA at BOS", "NYA vs BOS", "s:6: expected: day date time visitor at home"},
        {"week 1\n", "", "s:5: a game before the first week"},
        {"2026-09-10", "2026-02-30", "s:6: the date is not a calendar day YYYY-MM-DD"},
        {"20:15", "24:00", "s:6: the time is not HH:MM or TBA"},
        {"Thu 2026", "Fri 2026", "s:6: the date is a Thu, not a Fri"},
        {"NYA at BOS", "NYA at CHI", "s:6: a team that is not in the names source"},
        {"teams 2\n", "", "s:7: title, names and teams are required"},
    };
    for (const tEdit& edit : edits) {
        SCOPED_TRACE(edit.fault);
        tScheduleSource schedule;
        // The sentinel shows that a refused parse does not assign to the output schedule.
        schedule.Title = "untouched";
        EXPECT_EQ(ParseScheduleSource(Edited(GoodSchedule, edit), "s", rows, schedule).Message, edit.fault);
        EXPECT_EQ(schedule.Title, "untouched");
    }
}

// The tools' command lines: a wrong one gets the usage line and status 2; a
// source that does not read stops mkseason with its fault, writing nothing.
TEST(ToolCommandLines, ARefusedRunSaysWhyAndWritesNothing)
{
    testing::tTempFolder folder;
    const std::filesystem::path dir = folder.Path();
    const std::string names = (dir / "names.txt").string();
    const std::string schedule = (dir / "schedule.txt").string();
    std::ofstream(names) << Edited(GoodNames, {"2|BOS", "2|B OS", ""});
    std::ofstream(schedule) << GoodSchedule;
    const std::string out = (dir / "out").string();
    const std::string structure = std::string(PROGNOVA_DATA_DIR) + "/GRXStructure.txt";
    // Each case gives the program, its arguments, the exit status and the exact error text;
    // "--best" is not one of qzpack's three modes, and "unpack" with one path is short an
    // argument.
    const struct {
        std::string tool;
        std::vector<std::string> args;
        int status;
        std::string says;
    } cases[] = {
        {PROGNOVA_MKSEASON, {}, 2, "usage: mkseason STRUCTURE.txt SCHEDULE.txt NAMES.txt OUTPUT-FOLDER\n"},
        {PROGNOVA_MKSEASON,
         {structure, schedule, names, out},
         1,
         "mkseason: " + names + ":3: abbreviation B OS contains a blank\n"},
        {PROGNOVA_MKSTARTER, {structure, schedule}, 2, "usage: mkstarter STRUCTURE.txt SCHEDULE.qzs OUTPUT-FILE\n"},
        {PROGNOVA_QZPACK,
         {"pack", "--best", names, out},
         2,
         "usage: qzpack pack --good|--fast|--auto INPUT OUTPUT\n       qzpack unpack INPUT OUTPUT\n"},
        {PROGNOVA_QZPACK,
         {"unpack", names},
         2,
         "usage: qzpack pack --good|--fast|--auto INPUT OUTPUT\n       qzpack unpack INPUT OUTPUT\n"},
    };
    const std::string errors = (dir / "errors.txt").string();
    for (const auto& run : cases) {
        SCOPED_TRACE(run.says);
        // RunProgram is given the errors path, and the text read from it after the run must equal
        // says exactly.
        EXPECT_EQ(testing::RunProgram(run.tool, run.args, errors), run.status);
        std::ifstream in(errors);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), run.says);
        // No case may create the output path, not even the mkseason run with all four arguments,
        // whose names fault comes before anything is written.
        EXPECT_FALSE(std::filesystem::exists(out));
    }
}

}  // namespace
}  // namespace prognova
