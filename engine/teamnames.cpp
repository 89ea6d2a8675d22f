/*
 * Reads a compressed team names file into two aligned name lists and an index of (key, row) pairs,
 * then looks names up through that index. LoadNames checks that the file exists, expands it and
 * hands the bytes to ReadNamesContent. ReadNamesContent fills the caller's lists and index only
 * when the whole content parses. The index comes back in file order, so SortNamesIndex must run
 * before FindNameRow or TeamNameRow, whose binary search needs ascending keys. NameOfRow turns the
 * row found into a city name or nickname.
 */
#include "teamnames.h"

#include "messages.h"

#include <algorithm>
#include <filesystem>
#include <limits>
#include <string>
#include <system_error>

namespace prognova {

namespace {

// Details of the names file's errors. Built by appending: GCC 12 warns
// falsely (-Wrestrict) on literal + string.
std::string QuotedPath(const std::string& path)
{
    return std::string(" \"").append(path).append("\" ");
}

std::string BracketedPath(const std::string& text, const std::string& path)
{
    return std::string(text).append(" [").append(path).append("] ");
}

}  // namespace

tFileError ReadNamesContent(std::span<const std::uint8_t> expanded, tNamesLists& lists, tNamesIndexArray& index)
{
    tMemStream stream;
    stream.Bytes.assign(expanded.begin(), expanded.end());
    // Shared result for any read that runs past the end; it carries no detail.
    const tFileError pastEnd{ErrNamesRead, std::string()};

    std::string text;
    ReadStreamLine(stream, text);
    if (text != NamesMagic)
        return {ErrNamesCorrupt, std::string()};
    double version = 0.0;
    // Written as a negated range test so a version that is not a number (NaN) fails as well.
    if (!ReadStreamDouble(stream, version) || !(version >= 1.0 && version < 200.0))
        return {ErrNamesVersion, std::string()};

    // Moves past the line after the version; its text is not used.
    ReadStreamLine(stream, text);
    std::int32_t lastRow = 0;
    if (!ReadStreamInt(stream, lastRow))
        return pastEnd;
    if (lastRow < 0)
        return {ErrNamesRead, "Negative name count"};
    // Each row needs at least three carriage returns and a 4-byte key, and
    // four strings and an integer follow as well: a larger count cannot fit.
    const std::uint64_t rows = static_cast<std::uint64_t>(lastRow) + 1;
    if (rows * 7 + 8 > stream.Remaining())
        return pastEnd;

    tNamesLists got;
    // One line comes before the first group of rows lines and one after each group; none of these
    // lines is checked.
    ReadStreamLine(stream, text);
    // There are three groups of rows lines: city names, nicknames, and a third group read only to
    // get past it, so list 0 stays empty.
    for (const int list : {int{CityNameList}, int{NicknameList}, 0}) {
        auto& names = got[static_cast<std::size_t>(list)];
        names.reserve(list == 0 ? 0 : rows);
        for (std::uint64_t j = 0; j < rows; ++j) {
            ReadStreamLine(stream, text);
            if (list == 0)
                continue;
            // One over-long name rejects the whole file; the row number in the detail counts from
            // 0.
            if (text.size() > MaxTeamNameLength)
                return {ErrNamesRead,
                        "Team name of " + std::to_string(text.size()) + " characters in row " + std::to_string(j)};
            names.push_back(text);
        }
        ReadStreamLine(stream, text);
    }
    std::int32_t unusedInt = 0;
    if (!ReadStreamInt(stream, unusedInt))
        return pastEnd;
    // Each key is paired with its file row j, which is also its position in both name lists.
    tNamesIndexArray rowsRead(rows);
    for (std::uint64_t j = 0; j < rows; ++j)
        if (!ReadStreamInt(stream, rowsRead[j][0]))
            return pastEnd;
        else
            rowsRead[j][1] = static_cast<std::int32_t>(j);

    // The outputs are assigned only here, after every read succeeded, so a failure leaves lists
    // and index as the caller had them.
    lists[CityNameList] = std::move(got[CityNameList]);
    lists[NicknameList] = std::move(got[NicknameList]);
    index = std::move(rowsRead);
    return {};
}

bool LoadNames(const std::string& path, tNamesLists& lists, tNamesIndexArray& index)
{
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
        SayError(ErrNamesMissing, QuotedPath(path));
        return false;
    }
    tMemStream expanded;
    // A tFileError tests true when it holds a failure; the expanding read's own detail is shown
    // with the path in brackets.
    if (const tFileError failure = ReadCompressedFile(path, ErrNamesRead, expanded)) {
        SayError(failure.Number, BracketedPath(failure.Detail, path));
        return false;
    }
    const tFileError result = ReadNamesContent(expanded.Bytes, lists, index);
    // Only read failures carry a detail; corrupt and version errors show just the quoted path.
    if (result.Number == ErrNamesRead) {
        SayError(ErrNamesRead, BracketedPath(result.Detail, path));
        return false;
    }
    if (result.Number != 0) {
        SayError(result.Number, QuotedPath(path));
        return false;
    }
    return true;
}

void SortNamesIndex(tNamesIndexArray& index)
{
    if (index.size() < 2)
        return;
    const std::size_t high = index.size() - 1;
    // Gaps halve from high / 2 down to 1, and each gap is swept until a pass makes no exchange, so
    // the final gap-1 passes leave the keys ascending. Example: 5 rows give high 4 and gaps 2 then
    // 1; the gap then becomes 0 and the loop ends.
    std::size_t gap = std::max<std::size_t>(high / 2, 1);
    while (gap >= 1) {
        bool exchanged = true;
        while (exchanged) {
            exchanged = false;
            for (std::size_t i = 0; i + gap <= high; ++i) {
                if (index[i][0] > index[i + gap][0]) {
                    std::swap(index[i], index[i + gap]);
                    exchanged = true;
                }
            }
        }
        gap /= 2;
    }
}

std::int32_t FindNameRow(const tNamesIndexArray& index, std::int32_t key)
{
    std::int64_t low = 0;
    // Signed 64-bit bounds let high start at -1 for an empty index, so the loop never runs and 0
    // is returned.
    std::int64_t high = static_cast<std::int64_t>(index.size()) - 1;
    while (low <= high) {
        const std::int64_t mid = (low + high) / 2;
        const tNamesIndexRow& row = index[static_cast<std::size_t>(mid)];
        if (row[0] == key)
            return row[1];
        if (row[0] > key)
            high = mid - 1;
        else
            low = mid + 1;
    }
    // 0 is also a real list row, so a key not found reads as the first row.
    return 0;
}

std::int32_t TeamNameRow(const tNamesIndexArray& index, const tLeagueStructure& league, int era, std::int32_t team)
{
    if (team < 1 || team > EraTeamCount(league, era))
        return 0;
    // Computed in 64 bits so adding 2 cannot overflow; a key outside the 32-bit range cannot be in
    // the index and gives row 0.
    const std::int64_t key = static_cast<std::int64_t>(TeamId(league, era, team)) + 2;
    if (key < std::numeric_limits<std::int32_t>::min() || key > std::numeric_limits<std::int32_t>::max())
        return 0;
    return FindNameRow(index, static_cast<std::int32_t>(key));
}

std::string NameOfRow(const tNamesLists& lists, tNameStyle style, std::int32_t row)
{
    // Only styles 1 and 2 index a list; list 0 is never filled.
    if ((style != CityNameList && style != NicknameList) || row < 0)
        return std::string();
    const auto& names = lists[static_cast<std::size_t>(style)];
    return static_cast<std::size_t>(row) < names.size() ? names[static_cast<std::size_t>(row)] : std::string();
}

}  // namespace prognova
