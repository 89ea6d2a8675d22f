// The data files' number formats and the question whether to save a week;
// the writer lies in datafilewriter.cpp, the reader in datafilereader.cpp.
#include "datafile.h"

#include "messages.h"

#include <charconv>
#include <cmath>

namespace prognova {

namespace {

// Scientific notation with the given digits after the point and a four-digit
// exponent; a blank takes the place of the sign of non-negative values.
std::string FormatScientific(double value, int decimals)
{
    char buffer[64];
    // The magnitude is formatted and the sign is written by hand afterwards, so a negative value
    // becomes " -" plus its digits; for -0.0 the test below is false, so it gets only the blank.
    const double magnitude = std::fabs(value);
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, decimals);
    const std::string text(buffer, result.ptr);
    const std::size_t e = text.find('e');
    if (e == std::string::npos || e + 2 >= text.size())
        return text;  // not finite; the writer refuses those before formatting
    // The exponent digits after 'e' and their sign are left-padded with zeros to four, e.g. -1.5
    // with one decimal: "1.5e+00" becomes " -1.5E+0000".
    std::string exponent = text.substr(e + 2);
    while (exponent.size() < 4)
        exponent.insert(exponent.begin(), '0');
    std::string out = value < 0 ? " -" : " ";
    out += text.substr(0, e);
    out += 'E';
    // The exponent's own sign, '+' or '-', as to_chars wrote it.
    out += text[e + 1];
    out += exponent;
    return out;
}

}  // namespace

std::string FormatInt(std::int64_t value, int width)
{
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    std::string digits(buffer, result.ptr);
    // With the default width 0 nothing is padded; FormatInt(7, 3) gives "  7", and a longer number
    // is kept whole.
    if (static_cast<int>(digits.size()) < width)
        digits.insert(0, static_cast<std::size_t>(width) - digits.size(), ' ');
    return digits;
}

std::string FormatScientific23(double value)
{
    return FormatScientific(value, 14);
}

std::string FormatScientific3(double value)
{
    // One decimal gives two significant digits: 12.34 becomes " 1.2E+0001".
    return FormatScientific(value, 1);
}

double VersionTenths(double version)
{
    // The product can carry binary noise (5.1 is not exact in a double); rounding to the nearest
    // whole number turns it into 51.
    return std::nearbyint(version * 10.0);
}

bool ReadableVersion(double tenths, bool seasonFilesOnly)
{
    // seasonFilesOnly raises the lower bound from 40 to 51, so a 4.5 file (45) passes only without
    // it.
    return tenths >= (seasonFilesOnly ? SeasonFileVersion : OldestFileVersion) && tenths <= NewestFileVersion;
}

std::string BoundsText(const tBounds& bounds)
{
    return FormatInt(static_cast<std::int64_t>(bounds.Low)) + " to " +
           FormatInt(static_cast<std::int64_t>(bounds.High));
}

bool EraFitsTeams(const tLeagueStructure& structure, std::int32_t era, std::int32_t numTeams)
{
    // The era is range-checked before it indexes Eras, so a negative or too-large era gives false
    // instead of a bad read.
    return era >= 0 && static_cast<std::size_t>(era) < structure.Eras.size() &&
           structure.Eras[static_cast<std::size_t>(era)].NumTeams == numTeams;
}

std::size_t SeasonLabelCharacters(std::string_view label)
{
    std::size_t characters = 0;
    for (const char c : label)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++characters;
    return characters;
}

bool DataUnsaved(const tSaveFlags& flags)
{
    return (flags.RankingsUpdated && !flags.MainSaved) || (flags.ForecastDone && !flags.ArchiveSaved);
}

int SaveQuestionCode(const tSaveFlags& flags, std::int32_t weekNumber, std::int32_t regularWeeks,
                     std::int32_t playoffRounds)
{
    if (!flags.RankingsUpdated)
        return QuestionUnsavedForecasts;
    // The order of the tests matters: without a rankings update the forecasts question wins,
    // whatever the week.
    if (weekNumber >= 2 && weekNumber <= regularWeeks)
        return QuestionUnsavedUpdate;
    if (weekNumber == WeekPlayoffBase + playoffRounds)
        return QuestionUnsavedRankings;
    // Reached only with the rankings updated, e.g. week 1: ForecastDone picks the update question,
    // otherwise the rankings question.
    return flags.ForecastDone ? QuestionUnsavedUpdate : QuestionUnsavedRankings;
}

int AskSaveData(const tSaveFlags& flags, std::int32_t weekNumber, std::int32_t regularWeeks, std::int32_t playoffRounds)
{
    return AskYesNoCancel(SaveQuestionCode(flags, weekNumber, regularWeeks, playoffRounds));
}

}  // namespace prognova
