// A whole file's bytes read into a string, and a string written as a file's
// whole content, without any translation of line ends.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace prognova::testing {

// "" for a file that cannot be read.
inline std::string ReadAll(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteAll(const std::filesystem::path& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

}  // namespace prognova::testing
