// LZHUF coder: LZSS over a 4096-byte ring with matches of 3 to 60 bytes;
// one adaptive Huffman tree of 314 symbols codes both literals and match
// lengths; a distance is a static prefix code for its high six bits followed
// by its low six bits as they are. One most-significant-bit-first stream,
// padded with zero bits, covers the whole data; it carries no length, the caller keeps that.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace prognova {

// Called every 32768 bytes consumed with the bytes consumed and produced.
using tLzhProgress = std::function<void(std::int64_t inBytes, std::int64_t outBytes)>;

// One coded item: a literal byte (Symbol 0-255) or a copy of Symbol - 253
// bytes (Symbol 256-313) starting Distance + 1 bytes back (Distance 0-4095).
struct tLzhItem {
    int Symbol = 0;
    int Distance = 0;
};

enum class tLzhResult {
    Ok,
    Overrun,   // the stream ends (or would overshoot size) before size bytes were decoded
    Leftover,  // size bytes were decoded before the stream's last byte was reached
};

class TLzhCoder {
public:
    TLzhCoder();
    TLzhCoder(const TLzhCoder&) = delete;
    TLzhCoder& operator=(const TLzhCoder&) = delete;

    // Codes input, appending the stream to output; returns the count of input
    // bytes coded.
    std::size_t LzhEncode(std::span<const unsigned char> input, std::vector<unsigned char>& output,
                          const tLzhProgress& progress = {});

    // Codes the given items as one stream, appending it to output; items out
    // of range are skipped. Lets a caller build any stream the format holds.
    void EncodeItems(std::span<const tLzhItem> items, std::vector<unsigned char>& output);

    // Decodes exactly size bytes from input and appends them to output. A
    // stream that needs bits beyond its end, or whose last copy would run past
    // size, is an Overrun; one with a whole byte left after size bytes is a
    // Leftover (the coder flushes only the byte it is filling). Both append
    // nothing. Size 0 reads nothing and accepts any stream.
    tLzhResult LzhDecode(std::span<const unsigned char> input, std::size_t size, std::vector<unsigned char>& output,
                         const tLzhProgress& progress = {});

    // Most bytes a stream of inputSize bytes can decode to: at least ten bits
    // code a copy of at most 60 bytes, at least one bit a literal.
    static std::size_t MaxDecodedSize(std::size_t inputSize) { return inputSize * 48; }

private:
    static constexpr int N = 4096;                     // ring size
    static constexpr int F = 60;                       // longest match
    static constexpr int Threshold = 2;                // a match is coded only when longer
    static constexpr int NChar = 256 - Threshold + F;  // 314 symbols
    static constexpr int T = NChar * 2 - 1;            // 627 tree nodes
    static constexpr int R = T - 1;                    // root
    static constexpr unsigned MaxFreq = 0x8000;
    static constexpr int Nil = N;

    class tBitSink;
    void EncodeSymbol(int c, tBitSink& out);
    void EncodeDistance(int d, tBitSink& out);

    void HuffStart();
    void HuffUpdate(int c);
    void HuffIncrement(int k);
    void HuffRebuild();

    void TreeInit();
    void TreeInsert(int r);
    void TreeDelete(int p);

    // Adaptive Huffman tree; element T of Freq is the stop value, Parent
    // entries T + c hold the node of symbol c.
    std::uint32_t Freq[T + 1];
    std::int32_t Parent[T + NChar];
    std::int32_t Son[T];

    // Encoder ring and search tree.
    unsigned char Ring[N + F - 1];
    std::int32_t LeftLink[N + 1];
    std::int32_t RightLink[N + 257];
    std::int32_t UpLink[N + 1];
    int MatchPosition = 0;
    int MatchLength = 0;
};

}  // namespace prognova
