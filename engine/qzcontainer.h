// The compressed file container of the shipped schedule and names files: a
// 4-byte id ("WRZL": LZRW1-KH blocks, "!HZL": one LZHUF stream), the expanded
// size as a signed 32-bit little-endian integer, then the body.
//
// Everything works on memory buffers: the caller reads the whole file and
// writes the result. Nothing in a container is trusted; an expansion either
// gives exactly the bytes the header promises or fails with a status, leaving
// the output untouched.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace prognova {

// The body kind Compress writes.
enum class TCompressMode : int {
    Good = 0,  // "!HZL", LZHUF
    Fast = 1,  // "WRZL", LZRW1-KH
    Auto = 2,  // Compress asks Advise
};

// Outcome of an operation; the numbers follow the component's failure table.
// QzStatusText gives each failure's message (the stream form).
enum tQzStatus : int {
    QzOk = 0,
    QzNoMemory = 1,           // buffers cannot be allocated
    QzNoInputSize = 2,        // input size unavailable (or beyond a signed 32-bit count)
    QzInitInput = 3,          // input cannot be initialised
    QzInitOutput = 4,         // output cannot be initialised
    QzOpenInput = 5,          // input file cannot be opened
    QzOpenOutput = 6,         // output file cannot be created
    QzWriteError = 7,         // short write
    QzReadError = 8,          // short read: a "WRZL" body or the header cut short
    QzLzhReadError = 9,       // LZHUF source failed
    QzFastReadError = 10,     // LZRW1-KH source failed
    QzNoHeader = 11,          // id is neither "WRZL" nor "!HZL"
    QzFastSizeMismatch = 12,  // "WRZL" body does not expand to the header's size (or is corrupt)
    QzGoodSizeMismatch = 13,  // "!HZL" body does not expand to the header's size (or is corrupt)
};

// The message of a status; empty for QzOk.
std::string QzStatusText(tQzStatus status);
// The file form of a message, for tools that work on named files.
std::string QzStatusFileText(tQzStatus status, const std::string& inputFile, const std::string& outputFile);

// Called after every block (LZRW1-KH) or every 32768 bytes of input or output
// (LZHUF) with the bytes consumed and produced so far.
using tQzProgress = std::function<void(std::int64_t inBytes, std::int64_t outBytes)>;

inline constexpr char QzFastId[4] = {'W', 'R', 'Z', 'L'};
inline constexpr char QzGoodId[4] = {'!', 'H', 'Z', 'L'};
inline constexpr std::size_t QzHeaderSize = 8;
inline constexpr std::size_t QzBlockSize = 32768;
// Inputs below this size are always compressed the good way.
inline constexpr std::size_t QzAdviseMinimum = 3 * QzBlockSize;

// The compression component. Mode and threshold persist across operations.
class Tlzrw1 {
public:
    TCompressMode CompressMode = TCompressMode::Good;
    int Threshold = 40;  // percentage for Advise
    tQzProgress Progress;

    // Expands the container in input. On success output holds exactly the
    // header's size in bytes; on failure output is left as it was.
    tQzStatus Decompress(std::span<const unsigned char> input, std::vector<unsigned char>& output);
    // Writes a container of input with CompressMode (Auto asks Advise). On
    // failure output is left as it was.
    tQzStatus Compress(std::span<const unsigned char> input, std::vector<unsigned char>& output);
    // Good or Fast for input; an input below QzAdviseMinimum answers Good and
    // sets CompressMode to Good.
    TCompressMode Advise(std::span<const unsigned char> input);

    // Bytes consumed and produced by the last operation.
    std::int64_t InBytes() const { return InBytes_; }
    std::int64_t OutBytes() const { return OutBytes_; }

private:
    void Report() const;

    std::int64_t InBytes_ = 0;
    std::int64_t OutBytes_ = 0;
};

// Convenience forms for readers of whole files.
tQzStatus QzExpand(std::span<const unsigned char> container, std::vector<unsigned char>& expanded,
                   const tQzProgress& progress = {});
tQzStatus QzExpand(std::string_view container, std::string& expanded, const tQzProgress& progress = {});
// mode Auto picks with Advise at the default threshold.
tQzStatus QzCompress(std::span<const unsigned char> input, TCompressMode mode, std::vector<unsigned char>& container,
                     const tQzProgress& progress = {});
tQzStatus QzCompress(std::string_view input, TCompressMode mode, std::string& container,
                     const tQzProgress& progress = {});

}  // namespace prognova
