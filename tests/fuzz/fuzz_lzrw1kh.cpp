// LZRW1-KH block expansion on any bytes; what expands must code and expand
// back to the same bytes.
#include "lzrw1kh.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The first byte picks a smaller room, so the room checks are reached too.
    if (size == 0)
        return 0;
    const std::size_t room = data[0] & 1 ? prognova::Lzrw1KHMaxBlock : std::size_t{data[0]} * 64;
    std::vector<unsigned char> out(room);
    const auto n = prognova::DecompressBlock(std::span<const unsigned char>(data + 1, size - 1), out);
    if (!n)
        return 0;
    if (*n > room)
        std::abort();
    out.resize(*n);
    prognova::TLzrw1KHCoder coder;
    std::vector<unsigned char> block(out.size() + prognova::Lzrw1KHSlack);
    const std::size_t c = coder.CompressBlock(out, block);
    if (c == 0 || c > out.size() + 1)
        std::abort();
    block.resize(c);
    std::vector<unsigned char> back(prognova::Lzrw1KHMaxBlock);
    const auto m = prognova::DecompressBlock(block, back);
    if (!m || *m != out.size() || !std::equal(out.begin(), out.end(), back.begin()))
        std::abort();
    return 0;
}
