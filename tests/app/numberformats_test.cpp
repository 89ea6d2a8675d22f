// Every format that holds a number with an optional sign reads it by the one
// rule of numbertext.h. The table shows each format's answer to the same
// inputs, each given where the format holds such a number: its value, or what
// the format does with text that is no number for it ("no number", "refused",
// its fallback or default). Blanks around a number are each format's own
// framing: a data file's fields are split at blanks, the settings values and
// the page printer's widths are trimmed, a layout list separates its entries
// with one blank, and an archive name's year has none.
#include "datafile.h"
#include "inifile.h"
#include "pageunits.h"
#include "prefs.h"
#include "startup.h"
#include "structure.h"
#include "testfolders.h"
#include "weekcaptions.h"
#include "winlayout.h"

#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <functional>
#include <optional>
#include <string>

namespace prognova {
namespace {

std::string Text(double value)
{
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string Golden()
{
    return testing::ReadAll(QStringLiteral(PROGNOVA_FIXTURES "/datafile/golden-main.grx")).toStdString();
}

// The golden main data file with one field of team 1's line replaced.
std::string DataFileAnswer(const std::string& field, const std::string& input, bool real)
{
    std::string text = Golden();
    text.replace(text.find(field), field.size(), input);
    tLeagueStructure league;
    league.Eras = {{1990, 1999, 3}, {2000, 2030, 3}};
    tDataFileContent content;
    if (const tFileError failed = ParseDataFile(text, KindMain, MainDataFileName, league, content))
        return failed.Detail.find("Invalid numeric input") != std::string::npos ? "no number" : "refused";
    const tTeamsRec& team = content.Rankings.Teams[1];
    return Text(real ? team.Total : team.Wins);
}

// The first year of the league's only era.
std::string StructureAnswer(const std::string& input)
{
    const std::string text =
        "GRXS1\n\n\n1\n" + input + "\n2030\n4\n1\n2\n2 2\n4 3\n2 1\n7 8 9 10\n2 1\n0\n\n\n2\nAlpha\nBeta\n1\nR1\n";
    tLeagueStructure league;
    tStructureRefusal refusal;
    if (ParseLeagueStructure(text, league, refusal) != tStructureStatus::Ok)
        return refusal.Fault == tStructureFault::NotANumber ? "no number" : "refused";
    return Text(league.Eras[0].FirstYear);
}

// The first entry of a column list.
std::string LayoutAnswer(const std::string& input)
{
    tColumnList list{};
    return ParseIntList("O " + input + " 7", list) ? Text(list[0]) : "no number";
}

std::string MarginAnswer(const std::string& input)
{
    const double margin = ReadMargin(input, 99.0, false);
    return margin == 99.0 ? "fallback" : Text(margin);
}

std::string IniAnswer(const std::string& input)
{
    const std::optional<std::int32_t> value = ParseIniInteger(input);
    return value ? Text(*value) : "no number";
}

// The year of an archive named WEEK-05.<input>, as the captions read it.
std::string CaptionAnswer(const std::string& input)
{
    tRankings archive;
    archive.FileName = "WEEK-05." + input;
    archive.NumArchiveSpreads = 14;
    const std::string caption = NextWeekCaption(archive);
    return caption.rfind("week after ", 0) == 0 ? "no year" : caption.substr(0, caption.find(':'));
}

// A main data file whose version line is input: whether it gets its
// reversion copy (its version from 4.0 to 5.9).
std::string RevertAnswer(const std::string& input)
{
    return IsRevertableMainData(input + "\r\nMD\r\n") ? "copy" : "no copy";
}

std::string PageWidthAnswer(const std::string& input)
{
    const double width = ParseColumnSpec(QString::fromStdString(input), 99.0).width;
    return width == 99.0 ? "default" : Text(width);
}

TEST(NumberFormats, EachFormatsAnswerToTheSameInputs)
{
    const std::array<std::function<std::string(const std::string&)>, 9> formats = {
        [](const std::string& in) { return DataFileAnswer("  3  1  0  1\r\n", "  " + in + "  1  0  1\r\n", false); },
        [](const std::string& in) {
            return DataFileAnswer(" 1.03250000000000E+0002 1.015", " " + in + " 1.015", true);
        },
        StructureAnswer,
        LayoutAnswer,
        MarginAnswer,
        IniAnswer,
        CaptionAnswer,
        RevertAnswer,
        PageWidthAnswer,
    };
    using tRow = std::array<const char*, 9>;
    const struct {
        const char* input;
        tRow answers;
    } table[] = {
        // data file: wins, Total; structure: first year; layout list; margin (mm); settings integer;
        // caption: archive year; start-up: version line; page printer: column width
        {"5", {"5", "5", "5", "5", "5", "5", "2005", "copy", "5"}},
        {"+5", {"5", "5", "5", "5", "5", "5", "2005", "copy", "5"}},
        {"-5", {"refused", "-5", "-5", "-5", "fallback", "-5", "no year", "no copy", "-5"}},
        {"+-5",
         {"no number", "no number", "no number", "no number", "fallback", "no number", "no year", "no copy",
          "default"}},
        {"--5",
         {"no number", "no number", "no number", "no number", "fallback", "no number", "no year", "no copy",
          "default"}},
        {" 5", {"5", "5", "5", "no number", "5", "5", "no year", "copy", "5"}},
        {"5 ", {"5", "5", "5", "no number", "5", "5", "no year", "copy", "5"}},
        {"", {"refused", "refused", "refused", "no number", "fallback", "no number", "no year", "no copy", "default"}},
        {"2147483648",
         {"no number", "refused", "no number", "no number", "fallback", "no number", "no year", "no copy",
          "2147483648"}},
        {"1e400",
         {"no number", "no number", "no number", "no number", "fallback", "no number", "no year", "no copy",
          "default"}},
    };
    for (const auto& row : table)
        for (std::size_t f = 0; f < formats.size(); ++f)
            EXPECT_EQ(formats[f](row.input), row.answers[f]) << "input \"" << row.input << "\", format " << f;
}

}  // namespace
}  // namespace prognova
