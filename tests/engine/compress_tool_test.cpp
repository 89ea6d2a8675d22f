// The qzpack tool: packs and unpacks files of every size class, and what it
// writes expands through the engine's reader.
#include "qzcontainer.h"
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

#ifdef PROGNOVA_QZPACK

namespace fs = std::filesystem;
using Bytes = std::vector<unsigned char>;

// Runs the tool; returns its exit status (-1 when it did not exit).
int RunTool(const std::vector<std::string>& args)
{
    // The path of the tool comes from PROGNOVA_QZPACK; without that macro the whole file builds no
    // tests.
    return testing::RunProgram(PROGNOVA_QZPACK, args);
}

Bytes ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    // Reads the whole file into bytes; a file that cannot be opened gives an empty vector.
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFile(const fs::path& path, const Bytes& bytes)
{
    std::ofstream out(path, std::ios::binary);
    // The stream truncates any existing file, so each write replaces what an earlier iteration
    // left.
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

class QzPackTool : public ::testing::Test {
protected:
    prognova::testing::tTempFolder folder_;
    // Initialised from folder_, which must stay declared above this member so it is constructed
    // first.
    fs::path dir = folder_.Path();
};

TEST_F(QzPackTool, RoundTripsEverySizeClassInEveryMode)
{
    for (std::size_t n : {std::size_t{0}, std::size_t{1}, std::size_t{32767}, std::size_t{32768}, std::size_t{32769},
                          std::size_t{98304}}) {
        Bytes input(n);
        for (std::size_t i = 0; i < n; ++i)
            input[i] = static_cast<unsigned char>("GRX week |\r"[i % 11] + (i / 977) % 3);
        const fs::path source = dir / "input.bin";
        WriteFile(source, input);
        for (const char* mode : {"--good", "--fast", "--auto"}) {
            SCOPED_TRACE(std::to_string(n) + " " + mode);
            const fs::path packed = dir / "packed.qzs";
            const fs::path unpacked = dir / "unpacked.bin";
            // The same three file names are reused for every size and mode, each run overwriting
            // the last.
            ASSERT_EQ(RunTool({"pack", mode, source.string(), packed.string()}), 0);
            const Bytes container = ReadFile(packed);
            ASSERT_GE(container.size(), QzHeaderSize);
            // With --auto the fast kind is expected only from QzAdviseMinimum bytes on; the first
            // byte tells the kinds apart, 'W' of "WRZL" against '!' of "!HZL".
            const bool fast = std::string(mode) == "--fast" || (std::string(mode) == "--auto" && n >= QzAdviseMinimum);
            EXPECT_EQ(container[0], fast ? 'W' : '!');
            Bytes expanded;
            ASSERT_EQ(QzExpand(container, expanded), QzOk);
            EXPECT_EQ(expanded, input);
            ASSERT_EQ(RunTool({"unpack", packed.string(), unpacked.string()}), 0);
            EXPECT_EQ(ReadFile(unpacked), input);
        }
    }
}

TEST_F(QzPackTool, FailuresLeaveTheOutputAsItWas)
{
    const fs::path notContainer = dir / "plain.txt";
    const fs::path target = dir / "target.bin";
    WriteFile(notContainer, Bytes{'h', 'e', 'l', 'l', 'o'});
    WriteFile(target, Bytes{'o', 'l', 'd'});
    EXPECT_EQ(RunTool({"unpack", notContainer.string(), target.string()}), 1);
    EXPECT_EQ(RunTool({"pack", "--fast", (dir / "missing").string(), target.string()}), 1);
    // An unknown mode option exits with 2, unlike the failures on input, which exit with 1.
    EXPECT_EQ(RunTool({"pack", "--best", notContainer.string(), target.string()}), 2);
    // None of the three failed runs may have touched the existing target.
    EXPECT_EQ(ReadFile(target), (Bytes{'o', 'l', 'd'}));
    // No temporary file is left behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 2);
}

#endif

}  // namespace
}  // namespace prognova
