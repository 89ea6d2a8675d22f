// qzpack: packs a file into the compressed container or unpacks one.
//
//   qzpack pack --good|--fast|--auto INPUT OUTPUT
//   qzpack unpack INPUT OUTPUT
//
// The output is written to a temporary file beside it and renamed into place
// only when complete, so a failure leaves any earlier OUTPUT as it was.
#include "qzcontainer.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace prognova;

int Usage() {
    std::cerr << "usage: qzpack pack --good|--fast|--auto INPUT OUTPUT\n"
                 "       qzpack unpack INPUT OUTPUT\n";
    return 2;
}

tQzStatus ReadWhole(const std::string& path, std::vector<unsigned char>& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return QzOpenInput;
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    if (ec) return QzNoInputSize;
    std::vector<unsigned char> data(static_cast<std::size_t>(size));
    if (size > 0 && !in.read(reinterpret_cast<char*>(data.data()), static_cast<std::streamsize>(size)))
        return QzReadError;
    // The file must not have grown since its size was taken.
    if (in.peek() != std::ifstream::traits_type::eof()) return QzReadError;
    bytes.swap(data);
    return QzOk;
}

tQzStatus WriteAtomically(const std::string& path, const std::vector<unsigned char>& bytes) {
    std::string temp = path + ".XXXXXX";
    const int fd = mkstemp(temp.data());
    if (fd < 0) return QzOpenOutput;
    bool ok = true;
    std::size_t done = 0;
    while (ok && done < bytes.size()) {
        const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            ok = false;
        } else {
            done += static_cast<std::size_t>(n);
        }
    }
    if (ok && fsync(fd) != 0) ok = false;
    if (close(fd) != 0) ok = false;
    // mkstemp creates the file for the owner only; give it the usual mode.
    if (ok && chmod(temp.c_str(), 0644) != 0) ok = false;
    if (ok && std::rename(temp.c_str(), path.c_str()) != 0) ok = false;
    if (!ok) {
        unlink(temp.c_str());
        return QzWriteError;
    }
    return QzOk;
}

}  // namespace

int main(int argc, char** argv) {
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

    std::vector<unsigned char> in;
    std::vector<unsigned char> out;
    tQzStatus status = ReadWhole(input, in);
    if (status == QzOk) status = pack ? QzCompress(in, mode, out) : QzExpand(in, out);
    if (status == QzOk) status = WriteAtomically(output, out);
    if (status != QzOk) {
        std::cerr << "qzpack: " << QzStatusFileText(status, input, output) << '\n';
        return 1;
    }
    return 0;
}
