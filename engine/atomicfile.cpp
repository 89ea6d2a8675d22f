#include "atomicfile.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace prognova {

std::string ErrnoText(int error)
{
    return std::generic_category().message(error != 0 ? error : EIO);
}

std::string AtomicTempPath(const std::string& path)
{
    return path + ".tmp";
}

bool WriteFileAtomically(const std::string& path, std::string_view content, std::string& error)
{
    namespace fs = std::filesystem;
    const std::string temp = AtomicTempPath(path);
    std::error_code ec;
    // A stale temporary file (or a link in its place) is replaced, never written through.
    const auto status = fs::symlink_status(temp, ec);
    if (!ec && (fs::is_regular_file(status) || fs::is_symlink(status)))
        fs::remove(temp, ec);

    errno = 0;
    std::FILE* file = std::fopen(temp.c_str(), "wbx");  // exclusive: fails on anything left there
    if (file == nullptr) {
        error = ErrnoText(errno == 0 ? EIO : errno);
        return false;
    }
    // The first failure of write, flush and close is the one reported.
    int failure = 0;
    const auto fail = [&failure](int code) {
        if (failure == 0)
            failure = code == 0 ? EIO : code;
    };
    errno = 0;
    if (!content.empty() && std::fwrite(content.data(), 1, content.size(), file) != content.size())
        fail(errno);
    errno = 0;
    if (std::fflush(file) != 0)
        fail(errno);
    if (std::ferror(file) != 0)
        fail(EIO);
    errno = 0;
    if (std::fclose(file) != 0)
        fail(errno);
    if (failure != 0) {
        error = ErrnoText(failure);
        fs::remove(temp, ec);
        return false;
    }
    fs::rename(temp, path, ec);
    if (ec) {
        error = ec.message();
        std::error_code ignored;
        fs::remove(temp, ignored);
        return false;
    }
    return true;
}

}  // namespace prognova
