/*
 * Tests the team-names reader. tNamesFixture builds a names file field by field, so each case can
 * break exactly one part of it. ReadNamesContent parses the bytes into two name lists and an
 * unsorted key-to-row index. SortNamesIndex and FindNameRow turn a key into a row, and NameOfRow
 * turns a row into a name. LoadNames is run on files written to the temporary folder after
 * QzCompress packs them, so the container step runs before the content step. Each test sorts the
 * index before looking keys up in it.
 */
#include "teamnames.h"

#include "messagerecorder.h"
#include "qzcontainer.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>

namespace prognova {
namespace {

// A names file's fields, written in the file's layout by Bytes().
struct tNamesFixture {
    // Compared exactly: one changed last letter or one changed case is enough for the reader to
    // reject the file with -27.
    std::string Magic = "QZNames";
    double Version = 1.0;
    std::vector<std::string> Cities = {"Unknown", "Alpha City", "Beta Town", "Gamma"};
    std::vector<std::string> Nicknames = {"Unknown", "Ants", "Bees", "Gnats"};
    std::vector<std::int32_t> Keys = {0, 9, 5, 11};
    // Written as the row-count field. Any other value replaces Cities.size() - 1, which lets a
    // case give a count that disagrees with the lists.
    std::int32_t LastRow = -2;  // -2: the rows given
    // Clamped to the buffer size in Bytes(), so a cut larger than the file gives an empty buffer
    // rather than wrapping.
    std::size_t CutBytes = 0;   // bytes dropped from the end

    // Layout: the magic and version come first, then the last row number, then the cities, the
    // nicknames, each city cut to its first three characters, and finally the keys. An unused line
    // precedes each of these sections.
    std::vector<std::uint8_t> Bytes() const
    {
        std::vector<std::uint8_t> b;
        AppendStreamLine(b, Magic);
        AppendStreamDouble(b, Version);
        AppendStreamLine(b, "not used");
        // The count is stored as the last row number, so the default four cities write 3.
        AppendStreamInt(b, LastRow != -2 ? LastRow : static_cast<std::int32_t>(Cities.size()) - 1);
        AppendStreamLine(b, "not used");
        for (const std::string& s : Cities)
            AppendStreamLine(b, s);
        AppendStreamLine(b, "not used");
        for (const std::string& s : Nicknames)
            AppendStreamLine(b, s);
        AppendStreamLine(b, "not used");
        for (const std::string& s : Cities)
            AppendStreamLine(b, s.substr(0, 3));
        AppendStreamLine(b, "not used");
        AppendStreamInt(b, 0);
        for (const std::int32_t k : Keys)
            AppendStreamInt(b, k);
        // std::min keeps the subtraction from going below zero when CutBytes exceeds the size.
        b.resize(b.size() - std::min(CutBytes, b.size()));
        return b;
    }
};

// Builds an unsorted index whose rows are the keys' positions. For example, Index({5, 3, 9}) gives
// {5, 0}, {3, 1}, {9, 2}.
tNamesIndexArray Index(std::initializer_list<std::int32_t> keys)
{
    tNamesIndexArray index;
    for (const std::int32_t k : keys)
        index.push_back({k, static_cast<std::int32_t>(index.size())});
    return index;
}

// The process id in the name keeps parallel test processes apart. The ofstream is a temporary, so
// it is closed and flushed before the path is returned.
std::string WriteTemp(const std::string& name, const std::vector<std::uint8_t>& bytes)
{
    const std::filesystem::path p =
        std::filesystem::temp_directory_path() / ("prognova_names_" + std::to_string(::getpid()) + "_" + name);
    std::ofstream(p, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return p.string();
}

// Wraps the bytes in the packed container that LoadNames expects. A failed compression is recorded
// as a test failure, but the function still returns.
std::vector<std::uint8_t> Packed(const std::vector<std::uint8_t>& expanded)
{
    std::vector<std::uint8_t> packed;
    EXPECT_EQ(QzCompress(expanded, TCompressMode::Good, packed), QzOk);
    return packed;
}

TEST(NamesIndex, SortsByKeyAndFindsRows)
{
    tNamesIndexArray index = Index({5, 3, 9});
    // Sorting moves each (key, row) pair as a unit, so every key keeps the row of its original
    // position.
    SortNamesIndex(index);
    EXPECT_EQ(index, (tNamesIndexArray{{3, 1}, {5, 0}, {9, 2}}));
    EXPECT_EQ(FindNameRow(index, 9), 2);
    EXPECT_EQ(FindNameRow(index, 3), 1);
    EXPECT_EQ(FindNameRow(index, 4), 0);  // not there: the first row

    // Two entries are the smallest input that needs one exchange.
    index = Index({7, 4});
    SortNamesIndex(index);
    EXPECT_EQ(index, (tNamesIndexArray{{4, 1}, {7, 0}}));

    // Equal keys are never exchanged; a long reversed run ends fully sorted.
    index = Index({2, 1, 2, 1});
    SortNamesIndex(index);
    EXPECT_EQ(index, (tNamesIndexArray{{1, 1}, {1, 3}, {2, 0}, {2, 2}}));
    index.clear();
    // Keys run from 40 down to 0 with rows 0 up to 40. After sorting, key k must sit at position k
    // and still map to row 40 - k, so key 0 maps to row 40.
    for (std::int32_t k = 40; k >= 0; --k)
        index.push_back({k, 40 - k});
    SortNamesIndex(index);
    for (std::int32_t k = 0; k <= 40; ++k) {
        EXPECT_EQ(index[static_cast<std::size_t>(k)][0], k);
        EXPECT_EQ(FindNameRow(index, k), 40 - k);
    }

    // An empty index sorts without change, and any lookup in it falls back to row 0.
    tNamesIndexArray empty;
    SortNamesIndex(empty);
    EXPECT_EQ(FindNameRow(empty, 1), 0);
    // The stored key and the sought key sit at opposite ends of the int32 range. The lookup must
    // still report "not found" (row 0), so the comparison cannot wrap.
    EXPECT_EQ(FindNameRow(Index({std::numeric_limits<std::int32_t>::max()}), std::numeric_limits<std::int32_t>::min()),
              0);
}

TEST(NamesContent, GoodFileFillsBothListsAndTheIndex)
{
    const tNamesFixture f;
    tNamesLists lists;
    tNamesIndexArray index;
    // Number 0 means success. Both lists come back in file order, with the "Unknown" entry at row
    // 0.
    ASSERT_EQ(ReadNamesContent(f.Bytes(), lists, index).Number, 0);
    EXPECT_EQ(lists[CityNameList], f.Cities);
    EXPECT_EQ(lists[NicknameList], f.Nicknames);
    // Straight after reading, the index is in file order: the key at position i maps to row i.
    EXPECT_EQ(index, (tNamesIndexArray{{0, 0}, {9, 1}, {5, 2}, {11, 3}}));
    SortNamesIndex(index);
    // Key 5 is third in the file, so it maps to row 2, whose nickname is "Bees".
    EXPECT_EQ(NameOfRow(lists, NicknameList, FindNameRow(index, 5)), "Bees");
    // Key 6 is absent, so the lookup gives row 0 and its name "Unknown".
    EXPECT_EQ(NameOfRow(lists, CityNameList, FindNameRow(index, 6)), "Unknown");
    // An unknown style, a row past the last (four cities give rows 0 to 3) and a negative row each
    // give an empty string.
    EXPECT_EQ(NameOfRow(lists, tNameStyle{3}, 1), "");
    EXPECT_EQ(NameOfRow(lists, CityNameList, 4), "");
    EXPECT_EQ(NameOfRow(lists, CityNameList, -1), "");

    // A version of exactly 1 reads.
    tNamesFixture one;
    one.Version = 1.0;
    EXPECT_EQ(ReadNamesContent(one.Bytes(), lists, index).Number, 0);
}

TEST(NamesContent, MalformedFilesGiveTheirNumberAndChangeNothing)
{
    struct tCase {
        const char* name;
        std::function<void(tNamesFixture&)> change;
        int number;
    };
    // Every case starts from the good fixture and changes one thing. The expected numbers are -27
    // for the magic, -2 for a version outside the accepted range (NaN included), and -3 for
    // content that does not fit the bytes or its columns.
    const std::vector<tCase> cases = {
        {"magic differs in its last character", [](tNamesFixture& f) { f.Magic = "QZNamez"; }, -27},
        {"magic differs in case", [](tNamesFixture& f) { f.Magic = "qZNames"; }, -27},
        {"version 200", [](tNamesFixture& f) { f.Version = 200.0; }, -2},
        {"version below 1", [](tNamesFixture& f) { f.Version = 0.5; }, -2},
        {"version NaN", [](tNamesFixture& f) { f.Version = std::numeric_limits<double>::quiet_NaN(); }, -2},
        {"ends inside the keys", [](tNamesFixture& f) { f.CutBytes = 2; }, -3},
        {"one key short", [](tNamesFixture& f) { f.Keys.pop_back(); }, -3},
        {"negative row count", [](tNamesFixture& f) { f.LastRow = -1; }, -3},
        {"row count beyond the bytes", [](tNamesFixture& f) { f.LastRow = 0x7ffffffe; }, -3},
        {"largest row count", [](tNamesFixture& f) { f.LastRow = 0x7fffffff; }, -3},
        {"team name beyond its column", [](tNamesFixture& f) { f.Cities[1] = std::string(33, 'c'); }, -3},
    };
    for (const tCase& tc : cases) {
        tNamesFixture f;
        tc.change(f);
        tNamesLists lists;
        // The outputs are seeded with sentinel values, so a failed read can be seen to leave both
        // untouched.
        lists[CityNameList] = {"kept"};
        tNamesIndexArray index = {{1, 0}};
        EXPECT_EQ(ReadNamesContent(f.Bytes(), lists, index).Number, tc.number) << tc.name;
        EXPECT_EQ(lists[CityNameList], std::vector<std::string>{"kept"}) << tc.name;
        EXPECT_EQ(index, (tNamesIndexArray{{1, 0}})) << tc.name;
    }
    tNamesLists lists;
    tNamesIndexArray index;
    // Empty input fails on the magic first, giving -27 rather than a truncation error.
    EXPECT_EQ(ReadNamesContent({}, lists, index).Number, -27);
}

TEST(LoadNames, ReadsAPackedFileAndReportsFailures)
{
    {
        // rec collects the errors reported while this block runs; a good load must leave it empty.
        tRecordedMessages rec;
        // The good fixture is packed and written to disk, so both expansion and the content parse
        // succeed.
        const std::string path = WriteTemp("good.qzn", Packed(tNamesFixture().Bytes()));
        tNamesLists lists;
        tNamesIndexArray index;
        EXPECT_TRUE(LoadNames(path, lists, index));
        EXPECT_TRUE(rec.errors.empty());
        EXPECT_EQ(lists[NicknameList].size(), 4u);
        std::filesystem::remove(path);
    }
    // Both faulty fixtures are packed, so the container layer accepts them and the content error
    // surfaces.
    tNamesFixture version;
    version.Version = 200.0;
    tNamesFixture cut;
    cut.CutBytes = 1;
    struct tCase {
        const char* name;
        std::string path;
        int number;
        std::string detail;
    };
    // Writing and then removing an empty file yields a path in the test's naming scheme that is
    // known not to exist.
    const std::string missing = WriteTemp("missing.qzn", {});
    std::filesystem::remove(missing);
    // -28 is for a missing file. -27 is for bytes that are not a packed container, since the plain
    // fixture is written unpacked.
    const std::vector<tCase> cases = {
        {"missing", missing, -28, " \"" + missing + "\" "},
        {"not a container", WriteTemp("plain.qzn", tNamesFixture().Bytes()), -27, ""},
        {"version", WriteTemp("version.qzn", Packed(version.Bytes())), -2, ""},
        {"cut", WriteTemp("cut.qzn", Packed(cut.Bytes())), -3, ""},
    };
    for (const tCase& tc : cases) {
        tRecordedMessages rec;
        tNamesLists lists;
        tNamesIndexArray index;
        EXPECT_FALSE(LoadNames(tc.path, lists, index)) << tc.name;
        ASSERT_EQ(rec.ErrorNumbers(), std::vector<int>{tc.number}) << tc.name;
        // Truncated content (-3) puts the path in square brackets. Every other error puts it in
        // double quotes, and the missing-file case carries that same form in its own detail field.
        const std::string detail = tc.number == -3    ? " [" + tc.path + "] "
                                   : tc.number == -28 ? tc.detail
                                                      : " \"" + tc.path + "\" ";
        EXPECT_EQ(rec.errors[0].message, ComposeErrorMessage(tc.number, detail)) << tc.name;
        // A failed load leaves the lists empty.
        EXPECT_TRUE(lists[CityNameList].empty()) << tc.name;
        // The error_code overload is used so that removing the already-removed missing path does
        // not throw.
        std::error_code ec;
        std::filesystem::remove(tc.path, ec);
    }
}

TEST(TeamNameRow, GoesThroughTheErasNameIds)
{
    // One era of four teams whose name ids are 7, 3, 9, 10: keys 9, 5, 11, 12.
    const char* const text = "GRXS1\n\n\n1\n2000\n2030\n4\n1\n1\n4\n1 2 3 4\n7 3 9 10\n1\n0\n\n\n1\nAll\n0\n";
    tLeagueStructure league;
    ASSERT_EQ(ParseLeagueStructure(text, league), tStructureStatus::Ok);
    tNamesLists lists;
    tNamesIndexArray index;
    ASSERT_EQ(ReadNamesContent(tNamesFixture().Bytes(), lists, index).Number, 0);
    SortNamesIndex(index);
    // The arguments are the era, counted from 0, and the team, counted from 1.
    EXPECT_EQ(TeamNameRow(index, league, 0, 1), 1);  // key 9
    EXPECT_EQ(TeamNameRow(index, league, 0, 2), 2);  // key 5
    EXPECT_EQ(TeamNameRow(index, league, 0, 3), 3);  // key 11
    // A key with no row, a team past the era's four and an era past the only one each give row 0,
    // the "Unknown" entry.
    EXPECT_EQ(TeamNameRow(index, league, 0, 4), 0);  // key 12 has no row
    EXPECT_EQ(TeamNameRow(index, league, 0, 5), 0);  // no such team
    EXPECT_EQ(TeamNameRow(index, league, 1, 1), 0);  // no such era
    EXPECT_EQ(NameOfRow(lists, NicknameList, TeamNameRow(index, league, 0, 2)), "Bees");
}

}  // namespace
}  // namespace prognova
