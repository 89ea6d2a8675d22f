// LZRW1-KH block coder: one block of at most 32768 bytes to a coded block and
// back. A block is the flag 0x80 followed by the data unchanged (stored; the
// flag alone is the empty block), or a coded block: a flag (0x40), then 16-bit
// big-endian control words each describing the next 16 items (0 literal, 1
// copy or run).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace prognova {

inline constexpr std::size_t Lzrw1KHMaxBlock = 32768;
// The encoder may run this many bytes past the input length before it falls
// back to the stored form.
inline constexpr std::size_t Lzrw1KHSlack = 6;
inline constexpr unsigned char Lzrw1KHStoredFlag = 0x80;
inline constexpr unsigned char Lzrw1KHCodedFlag = 0x40;
// Longest run and copy the format holds.
inline constexpr std::size_t Lzrw1KHMaxRun = 4095;
inline constexpr std::size_t Lzrw1KHMaxCopy = 18;

// The encoder's hash table belongs to one coder object.
class TLzrw1KHCoder {
public:
    // Codes source (at most 32768 bytes) into dest, which must hold
    // source.size() + 6 bytes; returns the length of the block written, or 0
    // when source is too long or dest too small.
    std::size_t CompressBlock(std::span<const unsigned char> source, std::span<unsigned char> dest);

private:
    std::int16_t HashTable[4096];
};

// Expands one block into dest and returns the count expanded. Returns nothing
// for a block that the encoder cannot have written: no bytes, one byte other
// than the empty block, an item truncated at the block's end, a copy
// reaching before the output, a run longer than 4095, or output beyond dest's
// size.
std::optional<std::size_t> DecompressBlock(std::span<const unsigned char> source, std::span<unsigned char> dest);

}  // namespace prognova
