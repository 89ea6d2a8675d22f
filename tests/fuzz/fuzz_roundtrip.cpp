// Compressing then expanding gives the input back, in either mode.
#include "qzcontainer.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    // The first byte modulo 3 picks the mode, and the remaining bytes, which may be empty, are the
    // payload.
    const auto mode = static_cast<prognova::TCompressMode>(data[0] % 3);
    const std::span<const unsigned char> input(data + 1, size - 1);
    std::vector<unsigned char> container;
    // Compression must succeed on any payload.
    if (prognova::QzCompress(input, mode, container) != prognova::QzOk)
        std::abort();
    std::vector<unsigned char> back;
    if (prognova::QzExpand(container, back) != prognova::QzOk)
        std::abort();
    // Expansion must return exactly the original bytes, with the same length and content.
    if (back.size() != input.size() || !std::equal(back.begin(), back.end(), input.begin()))
        std::abort();
    return 0;
}
