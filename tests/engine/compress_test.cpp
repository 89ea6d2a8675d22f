// The two coders and the container: exact encodings of small cases, round
// trips over the size classes, and corrupt containers that must fail by status.
#include "lzhuf.h"
#include "lzrw1kh.h"
#include "qzcontainer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace prognova {
namespace {

using Bytes = std::vector<unsigned char>;

Bytes B(std::initializer_list<int> values)
{
    Bytes out;
    for (int v : values)
        out.push_back(static_cast<unsigned char>(v));
    return out;
}

Bytes Cat(Bytes a, const Bytes& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

Bytes Repeat(unsigned char value, std::size_t n)
{
    return Bytes(n, value);
}

// Bytes that do not compress: the low byte of a fixed Mersenne Twister stream.
Bytes Noise(std::size_t n, std::uint32_t seed = 7)
{
    std::mt19937 gen(seed);
    Bytes out(n);
    for (auto& b : out)
        b = static_cast<unsigned char>(gen() & 0xFF);
    return out;
}

// Text that compresses moderately: words chosen by a fixed generator.
Bytes Text(std::size_t n, std::uint32_t seed = 11)
{
    static const char* const words[] = {"Green Bay ", "Chicago ", "spread ", "rating ", "week ", "17 ",  "\r",
                                        "Dallas ",    "score ",   "-3.5 ",   "home ",   "at ",   "2003 "};
    std::mt19937 gen(seed);
    Bytes out;
    while (out.size() < n) {
        const char* w = words[gen() % (sizeof words / sizeof words[0])];
        while (*w && out.size() < n)
            out.push_back(static_cast<unsigned char>(*w++));
    }
    return out;
}

Bytes CompressOneBlock(const Bytes& input)
{
    TLzrw1KHCoder coder;
    Bytes dest(input.size() + Lzrw1KHSlack);
    const std::size_t n = coder.CompressBlock(input, dest);
    dest.resize(n);
    return dest;
}

std::optional<Bytes> ExpandOneBlock(const Bytes& block)
{
    Bytes dest(Lzrw1KHMaxBlock);
    const auto n = DecompressBlock(block, dest);
    if (!n)
        return std::nullopt;
    dest.resize(*n);
    return dest;
}

// ---------------------------------------------------------------- LZRW1-KH

struct tBlockCase {
    const char* name;
    Bytes input;
    Bytes expected;
};

TEST(Lzrw1KH, BlocksCodeToTheExactBytesAndBack)
{
    const Bytes distinct15 = B({'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J', 'K', 'L', 'M', 'N', 'O'});
    const std::vector<tBlockCase> cases = {
        {"empty", {}, B({0x80})},
        {"one byte", B({'x'}), B({0x80, 'x'})},
        {"three bytes", B({'x', 'x', 'x'}), B({0x80, 'x', 'x', 'x'})},
        // "abc" as literals, then a copy of 9 bytes from 3 back that overlaps itself.
        {"overlapping copy", B({'a', 'b', 'c', 'a', 'b', 'c', 'a', 'b', 'c', 'a', 'b', 'c'}),
         B({0x40, 0x10, 0x00, 'a', 'b', 'c', 0x00, 0x36})},
        // 15 equal bytes are no run: a literal and a copy of 14 one byte back.
        {"run of 15", Repeat('v', 15), B({0x40, 0x40, 0x00, 'v', 0x00, 0x1B})},
        {"run of 16", Repeat('v', 16), B({0x40, 0x80, 0x00, 0x00, 0x00, 0x00, 'v'})},
        {"run of 4095", Repeat('v', 4095), B({0x40, 0x80, 0x00, 0x00, 0x0F, 0xEF, 'v'})},
        {"run of 4096", Repeat('v', 4096), B({0x40, 0x80, 0x00, 0x00, 0x0F, 0xEF, 'v', 'v'})},
        {"5000 equal bytes", Repeat('v', 5000), B({0x40, 0xC0, 0x00, 0x00, 0x0F, 0xEF, 'v', 0x00, 0x03, 0x79, 'v'})},
        // 15 literals and a run: the last control word carries all 16 bits.
        {"16 items", Cat(distinct15, Repeat('v', 100)),
         Cat(Cat(B({0x40, 0x00, 0x01}), distinct15), B({0x00, 0x00, 0x54, 'v'}))},
        // 4 literals and a run: 11 zero bits at the bottom.
        {"5 items", Cat(B({'a', 'b', 'c', 'd'}), Repeat('v', 20)),
         B({0x40, 0x08, 0x00, 'a', 'b', 'c', 'd', 0x00, 0x00, 0x04, 'v'})},
        // "cxu" and "hai" share the hash key 2766: the second "cxu" finds the
        // position of "hai" in the table and stays a literal.
        {"hash collision", Cat(B({'c', 'x', 'u', 'h', 'a', 'i', 'c', 'x', 'u'}), Repeat('v', 20)),
         B({0x40, 0x00, 0x40, 'c', 'x', 'u', 'h', 'a', 'i', 'c', 'x', 'u', 0x00, 0x00, 0x04, 'v'})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CompressOneBlock(c.input), c.expected);
        EXPECT_EQ(ExpandOneBlock(c.expected), c.input);
    }
}

TEST(Lzrw1KH, IncompressibleFullBlockIsStored)
{
    const Bytes input = Noise(Lzrw1KHMaxBlock);
    const Bytes block = CompressOneBlock(input);
    ASSERT_EQ(block.size(), Lzrw1KHMaxBlock + 1);
    EXPECT_EQ(block[0], Lzrw1KHStoredFlag);
    EXPECT_EQ(ExpandOneBlock(block), input);
}

TEST(Lzrw1KH, CopyOfLongestOffsetRoundTrips)
{
    // A pattern seen again exactly 4095 bytes later is copied from there.
    Bytes pattern = Noise(18, 3);
    for (auto& b : pattern)
        b |= 0x80;
    const Bytes input = Cat(Cat(pattern, Repeat('.', 4095 - 18)), pattern);
    const Bytes block = CompressOneBlock(input);
    ASSERT_GE(block.size(), 2u);
    EXPECT_EQ(block[0], Lzrw1KHCodedFlag);
    // The last item is the copy: offset 4095, length 18.
    EXPECT_EQ(Bytes(block.end() - 2, block.end()), B({0xFF, 0xFF}));
    EXPECT_EQ(ExpandOneBlock(block), input);
}

TEST(Lzrw1KH, CompressRejectsOversizedBlockOrShortDestination)
{
    TLzrw1KHCoder coder;
    Bytes big(Lzrw1KHMaxBlock + 1);
    Bytes dest(big.size() + Lzrw1KHSlack);
    EXPECT_EQ(coder.CompressBlock(big, dest), 0u);
    Bytes small(10);
    Bytes shortDest(small.size() + Lzrw1KHSlack - 1);
    EXPECT_EQ(coder.CompressBlock(small, shortDest), 0u);
}

struct tBadBlock {
    const char* name;
    Bytes block;
    std::size_t room;
};

TEST(Lzrw1KH, CorruptBlocksAreRejected)
{
    const std::vector<tBadBlock> cases = {
        {"copy before the output", B({0x40, 0x80, 0x00, 0x00, 0x16}), 100},
        {"copy offset past what was written", B({0x40, 0x40, 0x00, 'a', 0x00, 0x20}), 100},
        {"copy cut off", B({0x40, 0x40, 0x00, 'a', 0x00}), 100},
        {"run cut off", B({0x40, 0x80, 0x00, 0x00, 0x00, 0x00}), 100},
        {"run longer than 4095", B({0x40, 0x80, 0x00, 0x00, 0x0F, 0xF0, 'v'}), Lzrw1KHMaxBlock},
        {"run past the room", B({0x40, 0x80, 0x00, 0x00, 0x00, 0x10, 'v'}), 31},
        {"literal past the room", B({0x40, 0x00, 0x00, 'a', 'b'}), 1},
        {"stored past the room", B({0x80, 'a', 'b', 'c'}), 2},
        {"coded block too short", B({0x40, 0x00}), 100},
        {"control word without item", Cat(Cat(B({0x40, 0x00, 0x00}), Bytes(16, 'q')), B({0x00, 0x00})), 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Bytes dest(c.room);
        EXPECT_FALSE(DecompressBlock(c.block, dest).has_value());
    }
}

TEST(Lzrw1KH, OnlyTheStoredFlagAloneIsABlockShorterThanTwoBytes)
{
    Bytes dest(100);
    EXPECT_EQ(DecompressBlock(B({Lzrw1KHStoredFlag}), dest), std::optional<std::size_t>(0));
    EXPECT_EQ(DecompressBlock(B({Lzrw1KHStoredFlag}), std::span<unsigned char>()), std::optional<std::size_t>(0));
    EXPECT_FALSE(DecompressBlock(Bytes{}, dest).has_value());
    for (int b = 0; b < 256; ++b) {
        if (b == Lzrw1KHStoredFlag)
            continue;
        EXPECT_FALSE(DecompressBlock(B({b}), dest).has_value()) << "byte " << b;
    }
}

// ---------------------------------------------------------------- LZHUF

Bytes LzhRoundTrip(const Bytes& input, Bytes* streamOut = nullptr)
{
    TLzhCoder coder;
    Bytes stream;
    EXPECT_EQ(coder.LzhEncode(input, stream), input.size());
    Bytes decoded;
    EXPECT_EQ(coder.LzhDecode(stream, input.size(), decoded), tLzhResult::Ok);
    if (streamOut)
        *streamOut = stream;
    return decoded;
}

TEST(Lzhuf, EmptyInputCodesOneLiteralOfTheFreshTree)
{
    Bytes stream;
    EXPECT_EQ(LzhRoundTrip({}, &stream), Bytes{});
    // Symbol 0 in the starting tree has the 9-bit code 110001100.
    EXPECT_EQ(stream, B({0xC6, 0x00}));
}

TEST(Lzhuf, InputsCodeToTheExactBits)
{
    const std::vector<tBlockCase> cases = {
        // 'A' (111001101), then a copy of 60 (symbol 313, which now holds the
        // same code) with distance code 0 (000 000000), padded with zeros.
        {"61 equal bytes", Repeat('A', 61), B({0xE6, 0xF3, 0x40, 0x00})},
        // A copy of 3 (10001100) from the blank just before the start, then
        // two literals.
        {"leading blanks", B({' ', ' ', ' ', 'x', 'y'}), B({0x8C, 0x00, 0x02, 0x02, 0x80})},
        // The third "abc" matches both earlier ones by 3 bytes and is copied
        // from the nearer (distance code 3, not 7).
        {"ties go to the nearest", B({'a', 'b', 'c', 'X', 'a', 'b', 'c', 'Y', 'a', 'b', 'c', 'Z'}),
         B({0xF6, 0xFB, 0xBD, 0xFE, 0x48, 0xC0, 0x1F, 0x97, 0x04, 0x07, 0xE6})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TLzhCoder coder;
        Bytes stream;
        EXPECT_EQ(coder.LzhEncode(c.input, stream), c.input.size());
        EXPECT_EQ(stream, c.expected);
        Bytes decoded;
        EXPECT_EQ(coder.LzhDecode(c.expected, c.input.size(), decoded), tLzhResult::Ok);
        EXPECT_EQ(decoded, c.input);
    }
}

TEST(Lzhuf, DistanceCodesAndTheStartingRing)
{
    // One copy of 3 as the first symbol: its code in the fresh tree is
    // 10001100, then the distance's prefix code and its six low bits. The
    // ring starts with 4036 blanks and then zeros, the first byte written at
    // 4036, so a copy from more than 4036 bytes back reads zeros.
    struct tCase {
        int distance;
        Bytes stream;
        Bytes decoded;
    };
    const Bytes blanks(3, ' ');
    const std::vector<tCase> cases = {
        {0, B({0x8C, 0x00, 0x00}), blanks},                    // 000 000000
        {69, B({0x8C, 0x21, 0x40}), blanks},                   // 0010 000101
        {256, B({0x8C, 0x50, 0x00}), blanks},                  // 01010 000000
        {831, B({0x8C, 0x93, 0xF0}), blanks},                  // 100100 111111
        {1536, B({0x8C, 0xC0, 0x00}), blanks},                 // 1100000 000000
        {3072, B({0x8C, 0xF0, 0x00}), blanks},                 // 11110000 000000
        {4035, B({0x8C, 0xFF, 0x0C}), blanks},                 // 11111111 000011: from ring 0
        {4036, B({0x8C, 0xFF, 0x10}), B({0x00, ' ', ' '})},    // from ring 4095, then wraps to 0
        {4095, B({0x8C, 0xFF, 0xFC}), B({0x00, 0x00, 0x00})},  // eight and six 1 bits: from ring 4036
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.distance);
        TLzhCoder coder;
        Bytes stream;
        coder.EncodeItems(std::vector<tLzhItem>{{256, c.distance}}, stream);
        EXPECT_EQ(stream, c.stream);
        Bytes decoded;
        EXPECT_EQ(coder.LzhDecode(c.stream, 3, decoded), tLzhResult::Ok);
        EXPECT_EQ(decoded, c.decoded);
    }
}

TEST(Lzhuf, DecodingSizeZeroReadsNothing)
{
    TLzhCoder coder;
    Bytes out;
    EXPECT_EQ(coder.LzhDecode({}, 0, out), tLzhResult::Ok);
    EXPECT_TRUE(out.empty());
}

TEST(Lzhuf, RoundTripsAndCodesTheEdgeCases)
{
    struct tCase {
        const char* name;
        Bytes input;
        std::size_t maxStream;  // 0: no bound checked
    };
    Bytes blanksFirst = Cat(Bytes(3, ' '), B({'x', 'y'}));
    const std::vector<tCase> cases = {
        // Three blanks open with a copy from the blanks the ring starts with:
        // 36 bits in all, where five literals would take 45.
        {"leading blanks", blanksFirst, 5},
        // One literal, then a copy of 60 one byte back: about 27 bits.
        {"61 equal bytes", Repeat('A', 61), 4},
        {"one byte", B({'z'}), 2},
        {"59 bytes", Text(59), 0},
        {"60 bytes", Text(60), 0},
        {"noise", Noise(5000), 0},
        // Far more than 32455 symbols: the tree is rebuilt several times.
        {"long text", Text(400000), 0},
        {"long noise", Noise(100000, 5), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Bytes stream;
        EXPECT_EQ(LzhRoundTrip(c.input, &stream), c.input);
        if (c.maxStream) {
            EXPECT_LE(stream.size(), c.maxStream);
        }
    }
}

TEST(Lzhuf, LongestCopyFromTheFarthestDistanceDecodes)
{
    // 4096 literals, then a copy of 60 (symbol 313) from 4096 bytes back
    // (distance code 4095: eight 1 bits and six 1 bits).
    const Bytes literals = Noise(4096, 9);
    std::vector<tLzhItem> items;
    for (unsigned char b : literals)
        items.push_back({b, 0});
    items.push_back({313, 4095});
    items.push_back({256 + 3 - 3, 0});  // a copy of 3 of the byte just written
    TLzhCoder coder;
    Bytes stream;
    coder.EncodeItems(items, stream);
    Bytes expected = literals;
    expected.insert(expected.end(), literals.begin(), literals.begin() + 60);
    expected.insert(expected.end(), 3, expected.back());
    Bytes decoded;
    ASSERT_EQ(coder.LzhDecode(stream, expected.size(), decoded), tLzhResult::Ok);
    EXPECT_EQ(decoded, expected);
}

// Codes the symbols as literal items and expects them to decode back.
void ExpectLiteralsRoundTrip(const std::vector<int>& symbols)
{
    std::vector<tLzhItem> items;
    Bytes expected;
    for (int symbol : symbols) {
        items.push_back({symbol, 0});
        expected.push_back(static_cast<unsigned char>(symbol));
    }
    TLzhCoder coder;
    Bytes stream;
    coder.EncodeItems(items, stream);
    Bytes decoded;
    ASSERT_EQ(coder.LzhDecode(stream, expected.size(), decoded), tLzhResult::Ok);
    EXPECT_EQ(decoded, expected);
}

TEST(Lzhuf, RebuildKeepsEncoderAndDecoderInStep)
{
    // 40000 literal symbols cycling through every byte value cross the
    // rebuild at the 32455th symbol with a spread of counts.
    std::vector<int> symbols;
    for (int i = 0; i < 40000; ++i)
        symbols.push_back((i * 7 + i / 300) & 0xFF);
    ExpectLiteralsRoundTrip(symbols);
}

TEST(Lzhuf, CodesLongerThanSixteenBitsRoundTrip)
{
    // Nine symbols with counts growing like Fibonacci numbers from 313 push
    // the rarely used symbols 17 levels deep before the tree is rebuilt.
    std::vector<int> sequence;
    long a = 313;
    long b = 313;
    for (int symbol = 0; symbol < 9; ++symbol) {
        sequence.insert(sequence.end(), static_cast<std::size_t>(a - 1), symbol);
        const long c = a + b;
        a = b;
        b = c;
    }
    std::shuffle(sequence.begin(), sequence.end(), std::mt19937(1));
    for (int symbol = 0; symbol < 256; ++symbol)
        sequence.push_back(symbol);
    ExpectLiteralsRoundTrip(sequence);
}

TEST(Lzhuf, StreamThatEndsEarlyOrOvershootsIsAnOverrun)
{
    Bytes stream;
    const Bytes input = Text(3000);
    LzhRoundTrip(input, &stream);
    TLzhCoder coder;
    Bytes out;
    const Bytes cut(stream.begin(), stream.end() - 1);
    EXPECT_EQ(coder.LzhDecode(cut, input.size(), out), tLzhResult::Overrun);
    // Asking for more than the stream holds overshoots or runs out of bits.
    EXPECT_EQ(coder.LzhDecode(stream, input.size() + 1, out), tLzhResult::Overrun);
    EXPECT_EQ(coder.LzhDecode(stream, TLzhCoder::MaxDecodedSize(stream.size()) + 1, out), tLzhResult::Overrun);
    EXPECT_TRUE(out.empty());
    // A copy that would run past the size.
    Bytes copy;
    coder.EncodeItems(std::vector<tLzhItem>{{'a', 0}, {313, 0}}, copy);
    EXPECT_EQ(coder.LzhDecode(copy, 30, out), tLzhResult::Overrun);
    EXPECT_TRUE(out.empty());
}

// ---------------------------------------------------------------- container

Bytes Pack(const Bytes& input, TCompressMode mode)
{
    Bytes out;
    EXPECT_EQ(QzCompress(input, mode, out), QzOk);
    return out;
}

std::int32_t SizeField(const Bytes& c)
{
    return static_cast<std::int32_t>(c[4] | (c[5] << 8) | (c[6] << 16) | (std::uint32_t{c[7]} << 24));
}

void SetSizeField(Bytes& c, std::int64_t size)
{
    const auto v = static_cast<std::uint32_t>(size);
    for (int i = 0; i < 4; ++i)
        c[4 + i] = static_cast<unsigned char>(v >> (8 * i));
}

// The chunk lengths of a "WRZL" body.
std::vector<std::size_t> Chunks(const Bytes& c)
{
    std::vector<std::size_t> lengths;
    std::size_t pos = QzHeaderSize;
    while (pos + 2 <= c.size()) {
        const std::size_t l = c[pos] | (c[pos + 1] << 8);
        lengths.push_back(l);
        pos += 2 + l;
    }
    EXPECT_EQ(pos, c.size());
    return lengths;
}

TEST(QzContainer, EmptyInputGivesTheShortContainers)
{
    EXPECT_EQ(Pack({}, TCompressMode::Fast), B({'W', 'R', 'Z', 'L', 0, 0, 0, 0, 0x01, 0x00, 0x80}));
    EXPECT_EQ(Pack({}, TCompressMode::Good), B({'!', 'H', 'Z', 'L', 0, 0, 0, 0, 0xC6, 0x00}));
    for (auto mode : {TCompressMode::Fast, TCompressMode::Good}) {
        Bytes out = B({1, 2, 3});
        EXPECT_EQ(QzExpand(Pack({}, mode), out), QzOk);
        EXPECT_TRUE(out.empty());
    }
}

TEST(QzContainer, EverySizeClassRoundTripsInBothModes)
{
    for (std::size_t n : {std::size_t{0}, std::size_t{1}, std::size_t{32767}, std::size_t{32768}, std::size_t{32769},
                          std::size_t{65536}, std::size_t{100000}}) {
        const Bytes input = Text(n, static_cast<std::uint32_t>(n));
        for (auto mode : {TCompressMode::Fast, TCompressMode::Good}) {
            SCOPED_TRACE(std::to_string(n) + (mode == TCompressMode::Fast ? " fast" : " good"));
            const Bytes c = Pack(input, mode);
            EXPECT_EQ(SizeField(c), static_cast<std::int32_t>(n));
            if (mode == TCompressMode::Fast) {
                const auto lengths = Chunks(c);
                EXPECT_EQ(lengths.size(), n / QzBlockSize + 1);
                if (n % QzBlockSize == 0) {
                    EXPECT_EQ(c.back(), 0x80);
                }
            }
            Bytes out;
            ASSERT_EQ(QzExpand(c, out), QzOk);
            EXPECT_EQ(out, input);
        }
    }
}

TEST(QzContainer, LongInputGivesTheKnownContainers)
{
    // Noise long enough to rebuild the LZHUF tree, then text full of copies.
    // The sizes and FNV-1a digests are those of a separately written coder of
    // both formats: they pin what a round trip cannot, such as the hash, the
    // match choices and the tree's update and rebuild.
    const Bytes input = Cat(Noise(40000, 13), Text(60000, 17));
    struct tCase {
        TCompressMode mode;
        std::size_t size;
        std::uint64_t digest;
    };
    for (const tCase& c : {tCase{TCompressMode::Fast, 61050, 0x861d73c7438338b5u},
                           tCase{TCompressMode::Good, 52391, 0x6511a5d75793ef12u}}) {
        SCOPED_TRACE(c.mode == TCompressMode::Fast ? "fast" : "good");
        const Bytes packed = Pack(input, c.mode);
        std::uint64_t digest = 0xcbf29ce484222325u;
        for (unsigned char b : packed)
            digest = (digest ^ b) * 0x100000001b3u;
        EXPECT_EQ(packed.size(), c.size);
        EXPECT_EQ(digest, c.digest);
    }
}

TEST(QzContainer, StoredBlockAtTheBoundary)
{
    // A block that does not compress is stored: a chunk of 32769 bytes.
    const Bytes input = Noise(QzBlockSize);
    const Bytes c = Pack(input, TCompressMode::Fast);
    EXPECT_EQ(Chunks(c), (std::vector<std::size_t>{QzBlockSize + 1, 1}));
    Bytes out;
    ASSERT_EQ(QzExpand(c, out), QzOk);
    EXPECT_EQ(out, input);
}

TEST(QzContainer, StringFormsMatchTheByteForms)
{
    const std::string text = "QZSchedule\r1.5\rGreen Bay\rGreen Bay\rGreen Bay\r";
    std::string packed;
    ASSERT_EQ(QzCompress(text, TCompressMode::Good, packed), QzOk);
    std::string back;
    ASSERT_EQ(QzExpand(packed, back), QzOk);
    EXPECT_EQ(back, text);
}

TEST(QzContainer, AdviseTriesSamplesFromThreeBlocksOn)
{
    Tlzrw1 component;
    component.CompressMode = TCompressMode::Fast;
    EXPECT_EQ(component.Advise(Text(3 * QzBlockSize - 1)), TCompressMode::Good);
    EXPECT_EQ(component.CompressMode, TCompressMode::Good);  // the small path sets the mode

    component.CompressMode = TCompressMode::Auto;
    // Long runs compress far below 40 %, noise does not.
    EXPECT_EQ(component.Advise(Repeat('x', 3 * QzBlockSize)), TCompressMode::Fast);
    EXPECT_EQ(component.Advise(Noise(3 * QzBlockSize)), TCompressMode::Good);
    EXPECT_EQ(component.CompressMode, TCompressMode::Auto);

    // Compress with Auto writes the advised kind.
    Bytes c;
    ASSERT_EQ(component.Compress(Repeat('x', 3 * QzBlockSize), c), QzOk);
    EXPECT_EQ(Bytes(c.begin(), c.begin() + 4), B({'W', 'R', 'Z', 'L'}));
    ASSERT_EQ(component.Compress(Text(1000), c), QzOk);
    EXPECT_EQ(Bytes(c.begin(), c.begin() + 4), B({'!', 'H', 'Z', 'L'}));
}

TEST(QzContainer, ProgressIsReportedPerBlockAndEndsAtTheTotals)
{
    const Bytes input = Text(5 * QzBlockSize + 10);
    for (auto mode : {TCompressMode::Fast, TCompressMode::Good}) {
        Tlzrw1 component;
        component.CompressMode = mode;
        std::vector<std::pair<std::int64_t, std::int64_t>> calls;
        component.Progress = [&](std::int64_t in, std::int64_t out) { calls.emplace_back(in, out); };
        Bytes c;
        ASSERT_EQ(component.Compress(input, c), QzOk);
        EXPECT_GE(calls.size(), 5u);
        EXPECT_EQ(calls.back(), std::make_pair(std::int64_t(input.size()), std::int64_t(c.size())));
        calls.clear();
        Bytes out;
        ASSERT_EQ(component.Decompress(c, out), QzOk);
        EXPECT_GE(calls.size(), mode == TCompressMode::Fast ? 6u : 1u);
        EXPECT_EQ(calls.back(), std::make_pair(std::int64_t(c.size()), std::int64_t(input.size())));
        for (std::size_t i = 1; i < calls.size(); ++i)
            EXPECT_GE(calls[i].second, calls[i - 1].second);
    }
}

struct tCorruptCase {
    const char* name;
    Bytes container;
    tQzStatus expected;
};

Bytes FastContainer(std::int32_t size, const Bytes& chunks)
{
    Bytes c = B({'W', 'R', 'Z', 'L', 0, 0, 0, 0});
    SetSizeField(c, size);
    return Cat(c, chunks);
}

TEST(QzContainer, CorruptContainersFailWithTheirNumber)
{
    // Ends in a run, so the last symbol is a copy and one byte less overshoots.
    const Bytes text = Cat(Text(70000), Repeat('z', 100));
    const Bytes fast = Pack(text, TCompressMode::Fast);
    const Bytes good = Pack(text, TCompressMode::Good);
    auto withSize = [](Bytes c, std::int64_t size) {
        SetSizeField(c, size);
        return c;
    };
    auto cut = [](const Bytes& c, std::size_t n) { return Bytes(c.begin(), c.end() - static_cast<long>(n)); };
    const std::int64_t n = static_cast<std::int64_t>(text.size());

    const std::vector<tCorruptCase> cases = {
        {"wrong id", Cat(B({'W', 'R', 'Z', 'X'}), Bytes(fast.begin() + 4, fast.end())), QzNoHeader},
        {"lower-case id", Cat(B({'!', 'h', 'Z', 'L'}), Bytes(good.begin() + 4, good.end())), QzNoHeader},
        {"shorter than an id", B({'W', 'R'}), QzReadError},
        {"id without size", B({'W', 'R', 'Z', 'L', 0, 0}), QzReadError},
        {"fast size one more", withSize(fast, n + 1), QzFastSizeMismatch},
        {"fast size one less", withSize(fast, n - 1), QzFastSizeMismatch},
        {"good size one more", withSize(good, n + 1), QzGoodSizeMismatch},
        {"good size one less", withSize(good, n - 1), QzGoodSizeMismatch},
        {"fast size negative", withSize(fast, -1), QzFastSizeMismatch},
        {"good size negative", withSize(good, -5), QzGoodSizeMismatch},
        {"fast huge size", withSize(fast, 0x7FFFFFFF), QzFastSizeMismatch},
        {"good huge size", withSize(good, 0x7FFFFFFF), QzGoodSizeMismatch},
        {"fast trailing byte", Cat(fast, B({0})), QzFastSizeMismatch},
        {"good trailing byte", Cat(good, B({0})), QzGoodSizeMismatch},
        {"fast body truncated", cut(fast, 1), QzReadError},
        {"fast body cut inside the length", cut(fast, fast.size() - QzHeaderSize - 1), QzReadError},
        {"fast body missing", cut(fast, fast.size() - QzHeaderSize), QzReadError},
        {"good body truncated", cut(good, 1), QzGoodSizeMismatch},
        {"good body missing", cut(good, good.size() - QzHeaderSize), QzGoodSizeMismatch},
        {"block length 0", FastContainer(0, B({0x00, 0x00})), QzFastSizeMismatch},
        {"block length too large", FastContainer(5, Cat(B({0x02, 0x80, 0x80}), Bytes(32769, 'a'))), QzFastSizeMismatch},
        {"run header too large", FastContainer(4096, B({0x07, 0x00, 0x40, 0x80, 0x00, 0x00, 0x0F, 0xF0, 'v'})),
         QzFastSizeMismatch},
        {"run past the header size", FastContainer(20, B({0x07, 0x00, 0x40, 0x80, 0x00, 0x00, 0x00, 0x10, 'v'})),
         QzFastSizeMismatch},
        {"offset before the output", FastContainer(3, B({0x05, 0x00, 0x40, 0x80, 0x00, 0x00, 0x16})),
         QzFastSizeMismatch},
        {"item past the block end", FastContainer(3, B({0x04, 0x00, 0x40, 0x80, 0x00, 0x00})), QzFastSizeMismatch},
        {"full block without its successor", FastContainer(32768, Cat(B({0x01, 0x80, 0x80}), Bytes(32768, 'a'))),
         QzReadError},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto start = std::chrono::steady_clock::now();
        Bytes out = B({9, 9});
        EXPECT_EQ(QzExpand(c.container, out), c.expected);
        EXPECT_EQ(out, B({9, 9}));  // untouched on failure
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
        EXPECT_FALSE(QzStatusText(c.expected).empty());
    }
}

TEST(QzContainer, MessagesFollowTheTable)
{
    EXPECT_EQ(QzStatusText(QzNoHeader), "Lzrw1 decompression : input stream contains no valid header !");
    EXPECT_EQ(QzStatusFileText(QzNoHeader, "a.qzs", "b"),
              "a.qzs : Lzrw1 decompression : this file has no valid header !");
    EXPECT_EQ(QzStatusFileText(QzReadError, "a.qzs", "b"), "Lzrw1 : Error reading from input file : a.qzs");
    EXPECT_EQ(QzStatusFileText(QzOpenOutput, "a", "b.qzs"),
              "Lzrw1 (de)compression : Failed to open output file : b.qzs");
    EXPECT_TRUE(QzStatusText(QzOk).empty());
}

}  // namespace
}  // namespace prognova
