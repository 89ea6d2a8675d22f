/*
 * Packs bytes into the compressed container and unpacks them, working only on memory buffers.
 * Decompress reads the id and size header, then takes either a chain of length-prefixed LZRW1-KH
 * chunks or one LZHUF stream, and checks the result against the header's size before replacing the
 * output. Compress writes the same header and body, choosing the body kind through Advise when the
 * mode is Auto. Both reset and update the byte counters that Report passes to Progress. The free
 * QzExpand and QzCompress functions wrap a fresh Tlzrw1, so no counters or modes carry over
 * between their calls.
 */
#include "qzcontainer.h"

#include "lzhuf.h"
#include "lzrw1kh.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <memory>

namespace prognova {

namespace {

// Builds the value unsigned and then casts it, so a size with the top bit set comes out negative,
// which Decompress rejects as a size mismatch.
std::int32_t ReadLE32(const unsigned char* p)
{
    const std::uint32_t v =
        std::uint32_t{p[0]} | (std::uint32_t{p[1]} << 8) | (std::uint32_t{p[2]} << 16) | (std::uint32_t{p[3]} << 24);
    return static_cast<std::int32_t>(v);
}

// Reads the 2-byte chunk length that stands before each LZRW1-KH chunk; the caller has already
// checked that two bytes remain.
std::size_t ReadLE16(const unsigned char* p)
{
    return std::size_t{p[0]} | (std::size_t{p[1]} << 8);
}

void AppendLE32(std::vector<unsigned char>& out, std::int32_t value)
{
    const auto v = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<unsigned char>(v >> shift));
}

void AppendLE16(std::vector<unsigned char>& out, std::size_t value)
{
    out.push_back(static_cast<unsigned char>(value & 255));
    out.push_back(static_cast<unsigned char>((value >> 8) & 255));
}

// Compares only the first four bytes, so callers must check that the input holds at least four.
bool HasId(std::span<const unsigned char> input, const char (&id)[4])
{
    return std::memcmp(input.data(), id, 4) == 0;
}

// A chunk holds at most a stored block of 32768 bytes: the flag and the data.
constexpr std::size_t MaxChunk = QzBlockSize + 1;

}  // namespace

// The open-file messages end in ": " so that QzStatusFileText can append the file name. A value
// outside the enum falls through to the empty text.
std::string QzStatusText(tQzStatus status)
{
    switch (status) {
        case QzOk:
            return {};
        case QzNoMemory:
            return "Lzrw1 (de)compression : Failed to get memory for I/O buffers !";
        case QzNoInputSize:
            return "Lzrw1 compression : Failed to obtain the size of the input stream !";
        case QzInitInput:
            return "Lzrw1 (de)compression : Failed to initialize input stream !";
        case QzInitOutput:
            return "Lzrw1 (de)compression : Failed to initialize output stream !";
        case QzOpenInput:
            return "Lzrw1 (de)compression : Failed to open input file : ";
        case QzOpenOutput:
            return "Lzrw1 (de)compression : Failed to open output file : ";
        case QzWriteError:
            return "Lzrw1 : Error writing to output stream !";
        case QzReadError:
            return "Lzrw1 : Error reading from input stream !";
        case QzLzhReadError:
            return "Lzrw1 : Error reading from input stream ! (LZH)";
        case QzFastReadError:
            return "Lzrw1 : Error reading from input stream ! (LZRW1/KH)";
        case QzNoHeader:
            return "Lzrw1 decompression : input stream contains no valid header !";
        case QzFastSizeMismatch:
            return "Lzrw1 (decompression LZRW1/KH) : Original and compressed sizes do not match !";
        case QzGoodSizeMismatch:
            return "Lzrw1 (LZH decompression) : Original and compressed sizes do not match !";
    }
    return {};
}

// Statuses with no file form, such as the size mismatches, fall back to the stream text.
std::string QzStatusFileText(tQzStatus status, const std::string& inputFile, const std::string& outputFile)
{
    switch (status) {
        case QzNoInputSize:
            return "Lzrw1 compression : Failed to obtain the size of : " + inputFile;
        case QzOpenInput:
            return QzStatusText(status) + inputFile;
        case QzOpenOutput:
            return QzStatusText(status) + outputFile;
        case QzWriteError:
            return "Lzrw1 : Error writing to output file : " + outputFile;
        case QzReadError:
            return "Lzrw1 : Error reading from input file : " + inputFile;
        case QzLzhReadError:
            return "Lzrw1 : Error reading from input file : " + inputFile + " (LZH)";
        case QzFastReadError:
            return "Lzrw1 : Error reading from input file : " + inputFile + " (LZRW1/KH)";
        case QzNoHeader:
            return inputFile + " : Lzrw1 decompression : this file has no valid header !";
        default:
            return QzStatusText(status);
    }
}

void Tlzrw1::Report() const
{
    if (Progress)
        Progress(InBytes_, OutBytes_);
}

// Counters start at zero, so a failure leaves them showing how far reading got, counting the 4 id
// bytes and then the 4 size bytes.
tQzStatus Tlzrw1::Decompress(std::span<const unsigned char> input, std::vector<unsigned char>& output)
{
    InBytes_ = 0;
    OutBytes_ = 0;
    if (input.size() < 4)
        return QzReadError;
    const bool fast = HasId(input, QzFastId);
    if (!fast && !HasId(input, QzGoodId))
        return QzNoHeader;
    InBytes_ = 4;
    if (input.size() < QzHeaderSize)
        return QzReadError;
    const std::int32_t size = ReadLE32(input.data() + 4);
    InBytes_ += 4;
    const std::span<const unsigned char> body = input.subspan(QzHeaderSize);

    std::vector<unsigned char> result;
    if (fast) {
        if (size < 0)
            return QzFastSizeMismatch;
        const auto expected = static_cast<std::size_t>(size);
        // Grown as blocks arrive; the header's size alone is not trusted for this.
        result.reserve(std::min(expected, body.size() * 8 + QzBlockSize));
        std::size_t pos = 0;
        std::size_t last = QzBlockSize;
        // A chunk that expands to a full 32768 bytes means another chunk follows. A 70000-byte
        // file gives chunks of 32768, 32768 and 4464. A 65536-byte file needs a third chunk that
        // expands to 0 bytes, which is what Compress writes.
        while (last == QzBlockSize) {
            if (body.size() - pos < 2)
                return QzReadError;
            const std::size_t length = ReadLE16(body.data() + pos);
            pos += 2;
            // A zero length, or one beyond a stored block plus its flag byte, cannot come from
            // Compress.
            if (length == 0 || length > MaxChunk)
                return QzFastSizeMismatch;
            if (body.size() - pos < length)
                return QzReadError;
            // The output never grows past one block nor past the header's size.
            const std::size_t start = result.size();
            // When start already equals expected, room is 0, so only an empty final chunk can
            // expand without failing.
            const std::size_t room = std::min(QzBlockSize, expected - start);
            result.resize(start + room);
            const auto expanded =
                DecompressBlock(body.subspan(pos, length), std::span<unsigned char>(result.data() + start, room));
            if (!expanded)
                return QzFastSizeMismatch;
            result.resize(start + *expanded);
            pos += length;
            last = *expanded;
            InBytes_ += static_cast<std::int64_t>(length + 2);
            OutBytes_ = static_cast<std::int64_t>(result.size());
            Report();
        }
        // Nothing follows the last chunk.
        if (result.size() != expected || pos != body.size())
            return QzFastSizeMismatch;
    } else {
        if (size < 0)
            return QzGoodSizeMismatch;
        const auto expected = static_cast<std::size_t>(size);
        // The coder's bound rejects header sizes that this body could never expand to, before
        // anything is reserved.
        if (expected > TLzhCoder::MaxDecodedSize(body.size()))
            return QzGoodSizeMismatch;
        auto coder = std::make_unique<TLzhCoder>();
        tLzhProgress progress;
        if (Progress) {
            progress = [this](std::int64_t in, std::int64_t out) {
                // The coder counts only body bytes, so the 8 header bytes are added to give a
                // position in the whole container.
                InBytes_ = static_cast<std::int64_t>(QzHeaderSize) + in;
                OutBytes_ = out;
                Report();
            };
        }
        result.reserve(expected);
        if (coder->LzhDecode(body, expected, result, progress) != tLzhResult::Ok)
            return QzGoodSizeMismatch;
        InBytes_ = static_cast<std::int64_t>(input.size());
        OutBytes_ = static_cast<std::int64_t>(result.size());
        Report();
        if (result.size() != expected)
            return QzGoodSizeMismatch;
    }
    // The output is replaced only here, after every check has passed, so every failure leaves it
    // as it was.
    output = std::move(result);
    return QzOk;
}

tQzStatus Tlzrw1::Compress(std::span<const unsigned char> input, std::vector<unsigned char>& output)
{
    InBytes_ = 0;
    OutBytes_ = 0;
    // Advise is asked only in Auto mode. On a small input it also sets CompressMode to Good, so
    // later calls on this object no longer advise.
    const TCompressMode mode = CompressMode == TCompressMode::Auto ? Advise(input) : CompressMode;
    if (input.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
        return QzNoInputSize;
    const auto size = static_cast<std::int32_t>(input.size());

    const char(&id)[4] = mode == TCompressMode::Fast ? QzFastId : QzGoodId;
    std::vector<unsigned char> result(id, id + 4);
    AppendLE32(result, size);
    OutBytes_ = static_cast<std::int64_t>(result.size());

    if (mode == TCompressMode::Fast) {
        auto coder = std::make_unique<TLzrw1KHCoder>();
        std::vector<unsigned char> block(QzBlockSize + Lzrw1KHSlack);
        // Each block adds at most 3 bytes of overhead: the 2-byte length and a stored block's flag
        // byte.
        result.reserve(QzHeaderSize + input.size() + (input.size() / QzBlockSize + 1) * 3);
        std::size_t pos = 0;
        std::size_t n = 0;
        // A do-loop writes at least one chunk, so an empty input, or one that is a whole number of
        // blocks, ends with a chunk of empty input. The decoder's loop needs that short chunk to
        // stop.
        do {
            n = std::min(QzBlockSize, input.size() - pos);
            const std::size_t coded = coder->CompressBlock(input.subspan(pos, n), block);
            if (coded == 0)
                return QzFastReadError;
            AppendLE16(result, coded);
            result.insert(result.end(), block.data(), block.data() + coded);
            pos += n;
            InBytes_ = static_cast<std::int64_t>(pos);
            OutBytes_ = static_cast<std::int64_t>(result.size());
            Report();
        } while (n == QzBlockSize);
        // The body must hold exactly the count written into the header.
        if (pos != input.size())
            return QzFastReadError;
    } else {
        auto coder = std::make_unique<TLzhCoder>();
        const std::size_t start = result.size();
        tLzhProgress progress;
        if (Progress) {
            // start, the 8 header bytes, is added because the coder counts only the bytes it
            // appends.
            progress = [this, start](std::int64_t in, std::int64_t out) {
                InBytes_ = in;
                OutBytes_ = static_cast<std::int64_t>(start) + out;
                Report();
            };
        }
        // coded is the number of input bytes the encoder consumed, so anything short of the whole
        // input is a failure.
        const std::size_t coded = coder->LzhEncode(input, result, progress);
        InBytes_ = static_cast<std::int64_t>(coded);
        OutBytes_ = static_cast<std::int64_t>(result.size());
        Report();
        if (coded != input.size())
            return QzLzhReadError;
    }
    output = std::move(result);
    return QzOk;
}

// Compresses two sample blocks with LZRW1-KH, the ones holding the input's one-third and
// two-thirds points, and picks Fast when they shrink below Threshold percent. For 100000 bytes the
// samples start at 32768 and 65536, each 32768 bytes long. At threshold 40 the result is Fast only
// if both together compress below 26214 bytes.
TCompressMode Tlzrw1::Advise(std::span<const unsigned char> input)
{
    const std::size_t size = input.size();
    if (size < QzAdviseMinimum) {
        CompressMode = TCompressMode::Good;
        return TCompressMode::Good;
    }
    auto coder = std::make_unique<TLzrw1KHCoder>();
    std::vector<unsigned char> block(QzBlockSize + Lzrw1KHSlack);
    auto sample = [&](std::size_t at, std::size_t& read) {
        // The sample offset is rounded down to a block boundary, so each sample is a whole block
        // unless it is the input's tail.
        const std::size_t offset = at / QzBlockSize * QzBlockSize;
        read = std::min(QzBlockSize, size - offset);
        return coder->CompressBlock(input.subspan(offset, read), block);
    };
    std::size_t a = 0;
    std::size_t b = 0;
    const std::size_t ca = sample(size / 3, a);
    const std::size_t cb = sample(2 * size / 3, b);
    const auto threshold = static_cast<std::int64_t>(Threshold);
    const bool fast = static_cast<std::int64_t>(ca + cb) < threshold * static_cast<std::int64_t>(a + b) / 100;
    return fast ? TCompressMode::Fast : TCompressMode::Good;
}

tQzStatus QzExpand(std::span<const unsigned char> container, std::vector<unsigned char>& expanded,
                   const tQzProgress& progress)
{
    Tlzrw1 component;
    component.Progress = progress;
    return component.Decompress(container, expanded);
}

// The string forms reinterpret the characters as bytes. expanded is assigned only on success, so a
// failure leaves it as it was.
tQzStatus QzExpand(std::string_view container, std::string& expanded, const tQzProgress& progress)
{
    std::vector<unsigned char> bytes;
    const tQzStatus status = QzExpand(
        std::span<const unsigned char>(reinterpret_cast<const unsigned char*>(container.data()), container.size()),
        bytes, progress);
    if (status == QzOk)
        expanded.assign(bytes.begin(), bytes.end());
    return status;
}

tQzStatus QzCompress(std::span<const unsigned char> input, TCompressMode mode, std::vector<unsigned char>& container,
                     const tQzProgress& progress)
{
    Tlzrw1 component;
    component.CompressMode = mode;
    component.Progress = progress;
    return component.Compress(input, container);
}

tQzStatus QzCompress(std::string_view input, TCompressMode mode, std::string& container, const tQzProgress& progress)
{
    std::vector<unsigned char> bytes;
    const tQzStatus status =
        QzCompress(std::span<const unsigned char>(reinterpret_cast<const unsigned char*>(input.data()), input.size()),
                   mode, bytes, progress);
    if (status == QzOk)
        container.assign(bytes.begin(), bytes.end());
    return status;
}

}  // namespace prognova
