// LZHUF decoding of any stream for a size taken from the first two bytes.
#include "lzhuf.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    const std::size_t want = (std::size_t{data[0]} << 8 | data[1]) * 4;
    prognova::TLzhCoder coder;
    std::vector<unsigned char> out;
    const auto result = coder.LzhDecode(std::span<const unsigned char>(data + 2, size - 2), want, out);
    if (result == prognova::tLzhResult::Ok ? out.size() != want : !out.empty())
        std::abort();
    return 0;
}
