// Container expansion on any bytes: never out of bounds, and a success gives
// exactly the size the header states.
#include "qzcontainer.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::vector<unsigned char> out;
    const auto status = prognova::QzExpand(std::span<const unsigned char>(data, size), out);
    if (status == prognova::QzOk) {
        const std::uint32_t header = std::uint32_t{data[4]} | (std::uint32_t{data[5]} << 8) |
                                     (std::uint32_t{data[6]} << 16) | (std::uint32_t{data[7]} << 24);
        if (out.size() != header)
            std::abort();
    } else if (!out.empty()) {
        std::abort();
    }
    return 0;
}
