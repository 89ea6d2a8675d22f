// Writing a whole file so that a failure never leaves it half written.
#pragma once

#include <string>
#include <string_view>

namespace prognova {

// The temporary file written beside path before it is renamed over path.
std::string AtomicTempPath(const std::string& path);

// Writes content to AtomicTempPath(path), flushes and closes it, checks every
// step and renames it over path. On failure path is left as it was, the
// temporary file is removed and error says why.
bool WriteFileAtomically(const std::string& path, std::string_view content, std::string& error);

// The text of an errno value.
std::string ErrnoText(int error);

}  // namespace prognova
