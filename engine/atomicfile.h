// The file layer: one bounded whole-file reader and one atomic writer. Every
// file the engine, the program and the tools read whole or write goes through
// these two, so a size limit holds for every read and no failure or crash
// ever leaves a file half written.
#pragma once

#include "messages.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace prognova {

// The numbers a failed read is reported by: Open when the file cannot be
// opened (a missing file included) or is not a regular file, Read when reading
// it fails or it holds more than the limit.
struct tReadErrors {
    int Open = 0;
    int Read = 0;
};

// Reads the whole file at path into content. The size is checked before a
// byte is read: a file larger than maxBytes is refused, and so is one that
// grows past it while being read. Devices, pipes and folders are refused
// without blocking. On failure content is unchanged and the failure carries
// one of errors' numbers with the failure's own text; Number 0 on success.
tFileError ReadWholeFile(const std::string& path, std::size_t maxBytes, const tReadErrors& errors,
                         std::string& content);

// Replaces the file at path with content in one step:
//  1. creates a temporary file with a fresh unique name in path's folder
//     (exclusively, never through a link), so that a temporary file left by a
//     killed process or a second writer is never written into or renamed;
//  2. gives it the permission bits of the file it replaces (a new file gets
//     the default the umask leaves), writes content and syncs it to the disk;
//  3. closes it, checking every step, and renames it over path;
//  4. syncs the folder so that the rename itself is on the disk.
// On any failure before the rename, path is left as it was, the temporary
// file is removed, failure holds the failure's own text and false is
// returned. The folder sync comes after the file was replaced: its failure is
// not reported, since the new file is in place either way.
bool WriteFileAtomically(const std::string& path, std::string_view content, std::string& failure);

// Temporary files of a write to path are named AtomicTempPrefix(path) followed
// by six letters or digits.
std::string AtomicTempPrefix(const std::string& path);

// The text of an errno value.
std::string ErrnoText(int error);

}  // namespace prognova
