/*
 * Compresses one block of up to 32768 bytes with a hash-based LZ77 search plus byte runs, and
 * expands such blocks back. CompressBlock walks the input once. At each position it picks a run of
 * 16 or more equal bytes, a copy of 3 to 18 bytes found through a one-slot-per-key hash of 3-byte
 * keys, or a literal, and records the choice as one bit of the current control word. It falls back
 * to the stored form when the coded block would be longer than the input. DecompressBlock needs no
 * coder object and checks every item against the block's end and dest's size.
 */
#include "lzrw1kh.h"

#include <algorithm>
#include <cstring>

namespace prognova {

namespace {

// Must match the 4096 entries of HashTable; each slot keeps only the last position hashed to it,
// as an int16 (positions stay below 32768).
constexpr std::size_t HashSize = 4096;
// A copy word gives the distance its high 12 bits, so 4095 is the farthest it can reach.
constexpr std::size_t MaxOffset = 4095;
constexpr std::size_t MinCopy = 3;
// Shorter runs are left to the match finder; a run's stored length is run - 16.
constexpr std::size_t MinRun = 16;

// Reads p[0..2], so p needs two bytes after it; the result is masked into 0..4095, and different
// keys can share a slot, which is why a candidate is checked byte by byte.
inline std::size_t HashKey(const unsigned char* p)
{
    const std::uint32_t mixed = (std::uint32_t{p[0]} << 8) ^ (std::uint32_t{p[1]} << 4) ^ std::uint32_t{p[2]};
    return ((40543u * mixed) >> 4) & (HashSize - 1);
}

}  // namespace

std::size_t TLzrw1KHCoder::CompressBlock(std::span<const unsigned char> source, std::span<unsigned char> dest)
{
    const std::size_t count = source.size();
    // The loop runs only while y <= count, and one step can then add a 2-byte control word and a
    // 4-byte run, so y peaks at count + 6, the slack dest must have.
    if (count > Lzrw1KHMaxBlock || dest.size() < count + Lzrw1KHSlack)
        return 0;
    // -1 marks an empty slot; resetting per block keeps positions of an earlier block from being
    // matched.
    std::fill(std::begin(HashTable), std::end(HashTable), std::int16_t{-1});

    const unsigned char* s = source.data();
    unsigned char* d = dest.data();
    d[0] = Lzrw1KHCodedFlag;
    std::size_t x = 0;  // input position
    // Past the flag and the first control word at 1..2, which z marks.
    std::size_t y = 3;  // output position
    std::size_t z = 1;  // position of the current control word
    unsigned bits = 0;
    std::uint32_t control = 0;

    while (x < count && y <= count) {
        // A new control word is reserved only when a 17th item is due, so every control word is
        // followed by at least one item, as the decoder demands.
        if (bits > 15) {
            d[z] = static_cast<unsigned char>(control >> 8);
            d[z + 1] = static_cast<unsigned char>(control);
            z = y;
            y += 2;
            bits = 0;
            control = 0;
        }
        const unsigned char value = s[x];
        const std::size_t runLimit = std::min(count - x, Lzrw1KHMaxRun);
        std::size_t run = 1;
        while (run < runLimit && s[x + run] == value)
            ++run;

        // Run item: 0, run - 16 in two bytes, then the byte; run - 16 is at most 4079, so the
        // second byte's high nibble is 0 and the decoder sees offset 0. Example: 100 bytes of 0x41
        // give 00 00 54 41.
        if (run >= MinRun) {
            const std::size_t h = run - MinRun;
            d[y] = 0;
            d[y + 1] = static_cast<unsigned char>(h >> 8);
            d[y + 2] = static_cast<unsigned char>(h & 255);
            d[y + 3] = value;
            y += 4;
            x += run;
            control = (control << 1) | 1;
        } else {
            // The match finder; a position within two bytes of the end cannot
            // start a copy, so it is not hashed (no later position could use it).
            bool matched = false;
            std::size_t length = 0;
            std::size_t back = 0;
            if (count - x >= MinCopy) {
                const std::size_t key = HashKey(s + x);
                const std::int16_t p = HashTable[key];
                // The slot gets x before the old candidate is tested, so it always holds the
                // latest position for its key; p is then below x, giving a distance of at least 1.
                HashTable[key] = static_cast<std::int16_t>(x);
                if (p != -1 && x - static_cast<std::size_t>(p) <= MaxOffset) {
                    const std::size_t pos = static_cast<std::size_t>(p);
                    const std::size_t limit = std::min(Lzrw1KHMaxCopy, count - x);
                    while (length < limit && s[x + length] == s[pos + length])
                        ++length;
                    if (length >= MinCopy) {
                        matched = true;
                        back = x - pos;
                    }
                }
            }
            if (matched) {
                // Distance in the high 12 bits, length - 3 in the low 4: distance 100 and length 5
                // give 1602, written 06 42.
                const std::size_t word = back * 16 + length - MinCopy;
                d[y] = static_cast<unsigned char>(word >> 8);
                d[y + 1] = static_cast<unsigned char>(word & 255);
                y += 2;
                x += length;
                control = (control << 1) | 1;
            } else {
                d[y++] = value;
                ++x;
                control <<= 1;
            }
        }
        ++bits;
    }
    // Left-aligns the used bits of the last control word; with count 0 the loop never runs and the
    // block becomes the lone stored flag.
    control <<= (16 - bits);
    d[z] = static_cast<unsigned char>(control >> 8);
    d[z + 1] = static_cast<unsigned char>(control);

    // The coded form is kept only when it is no longer than the input; the stored form costs count
    // + 1 bytes.
    if (y > count) {
        d[0] = Lzrw1KHStoredFlag;
        if (count > 0)
            std::memcpy(d + 1, s, count);
        return count + 1;
    }
    return y;
}

std::optional<std::size_t> DecompressBlock(std::span<const unsigned char> source, std::span<unsigned char> dest)
{
    const std::size_t count = source.size();
    // The encoder writes at least the flag.
    if (count == 0)
        return std::nullopt;
    const unsigned char* s = source.data();
    unsigned char* d = dest.data();
    const std::size_t cap = dest.size();

    // The stored flag alone is the empty block.
    if (s[0] == Lzrw1KHStoredFlag) {
        if (count - 1 > cap)
            return std::nullopt;
        if (count > 1)
            std::memcpy(d, s + 1, count - 1);
        return count - 1;
    }
    // Any other block holds a flag, a control word and an item.
    if (count < 3)
        return std::nullopt;

    std::size_t x = 3;
    std::size_t y = 0;
    unsigned control = (unsigned{s[1]} << 8) | s[2];
    unsigned left = 16;
    // Control bits left after the last item are never tested, since the loop ends with the source.
    while (x < count) {
        if (left == 0) {
            // A control word is always followed by at least one item.
            if (count - x < 3)
                return std::nullopt;
            control = (unsigned{s[x]} << 8) | s[x + 1];
            x += 2;
            left = 16;
        }
        if (control & 0x8000u) {
            if (count - x < 2)
                return std::nullopt;
            const unsigned b1 = s[x + 1];
            // The high 12 bits of the word; the encoder never writes a copy with distance 0, so 0
            // means a run.
            const std::size_t offset = std::size_t{s[x]} * 16 + (b1 >> 4);
            if (offset == 0) {
                if (count - x < 4)
                    return std::nullopt;
                const std::size_t length = ((std::size_t{b1} << 8) | s[x + 2]) + MinRun;
                if (length > Lzrw1KHMaxRun || cap - y < length)
                    return std::nullopt;
                std::memset(d + y, s[x + 3], length);
                y += length;
                x += 4;
            } else {
                const std::size_t length = (b1 & 15) + MinCopy;
                // y stays at most cap throughout, so cap - y cannot wrap.
                if (offset > y || cap - y < length)
                    return std::nullopt;
                unsigned char* out = d + y;
                const unsigned char* from = out - offset;
                if (offset >= length) {
                    std::memcpy(out, from, length);
                } else {
                    // Overlapping: byte by byte, repeating what was just written.
                    for (std::size_t i = 0; i < length; ++i)
                        out[i] = from[i];
                }
                y += length;
                x += 2;
            }
        } else {
            if (y >= cap)
                return std::nullopt;
            d[y++] = s[x++];
        }
        control <<= 1;
        --left;
    }
    return y;
}

}  // namespace prognova
