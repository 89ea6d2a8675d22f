// qzpack: packs a file into the compressed container or unpacks one.
//
//   qzpack pack --good|--fast|--auto INPUT OUTPUT
//   qzpack unpack INPUT OUTPUT
//
// The output is written to a temporary file beside it and renamed into place
// only when complete, so a failure leaves any earlier OUTPUT as it was.
#include "atomicfile.h"
#include "qzcontainer.h"

#include <cstdint>
#include <iostream>
#include <limits>
#include <string>
#include <vector>

namespace {

using namespace prognova;

int Usage()
{
    std::cerr << "usage: qzpack pack --good|--fast|--auto INPUT OUTPUT\n"
                 "       qzpack unpack INPUT OUTPUT\n";
    return 2;
}

// The container counts sizes in signed 32 bits.
constexpr std::size_t MaxInputBytes = std::numeric_limits<std::int32_t>::max();

}  // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> args(argv + 1, argv + argc);
    bool pack = false;
    TCompressMode mode = TCompressMode::Good;
    std::string input;
    std::string output;
    if (args.size() == 4 && args[0] == "pack") {
        pack = true;
        if (args[1] == "--good")
            mode = TCompressMode::Good;
        else if (args[1] == "--fast")
            mode = TCompressMode::Fast;
        else if (args[1] == "--auto")
            mode = TCompressMode::Auto;
        else
            return Usage();
        input = args[2];
        output = args[3];
    } else if (args.size() == 3 && args[0] == "unpack") {
        input = args[1];
        output = args[2];
    } else {
        return Usage();
    }

    // A read failure carries the component's own status as its number.
    std::string in;
    std::string out;
    const tFileError readFailure = ReadWholeFile(input, MaxInputBytes, {QzOpenInput, QzReadError}, in);
    auto status = static_cast<tQzStatus>(readFailure.Number);
    std::string failure = readFailure.Detail;
    if (status == QzOk)
        status = pack ? QzCompress(in, mode, out) : QzExpand(in, out);
    if (status == QzOk && !WriteFileAtomically(output, out, failure))
        status = QzWriteError;
    if (status != QzOk) {
        std::cerr << "qzpack: " << QzStatusFileText(status, input, output);
        if (!failure.empty())
            std::cerr << " (" << failure << ')';
        std::cerr << '\n';
        return 1;
    }
    return 0;
}
