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

// What Prepare does with a symbolic link at the target: Follow replaces the
// file it leads to and keeps the link (the user's own files); Replace puts the
// new file in the link's place and leaves what it led to alone (the
// program's own working copies, which are never written through a link).
enum class tLinkRule { Follow, Replace };

// The step of a write that failed: the target refused (a file the user made
// read-only, a link that loops), creating the temporary file, writing and
// syncing it, or renaming it over the target.
enum class tWriteStep { None, Refused, Open, Write, Rename };

// A file written under a temporary name beside its target and synced to the
// disk, not yet in the target's place. Two of them let a caller put two files
// in place in the order it needs, each in one step. The temporary file is
// removed unless Commit put it in place.
class tPendingFile {
public:
    tPendingFile() = default;
    tPendingFile(const tPendingFile&) = delete;
    tPendingFile& operator=(const tPendingFile&) = delete;
    ~tPendingFile() { Discard(); }

    // Writes content for path:
    //  1. a symbolic link at path is followed to the file it leads to, which
    //     is the one replaced; a link that loops fails (links Replace: the
    //     link itself is replaced, and a folder there fails);
    //  2. a file there that this process may not write is not replaced
    //     ("Permission denied");
    //  3. creates a temporary file with a fresh unique name in the target's
    //     folder (exclusively, never through a link), so that a temporary
    //     file left by a killed process or a second writer is never written
    //     into or renamed;
    //  4. gives it the permission bits of the file it replaces (a new file
    //     gets the default the umask leaves), writes content, syncs it to the
    //     disk and closes it, checking every step.
    // On failure nothing is left, failure holds the failure's own text and
    // false is returned.
    bool Prepare(const std::string& path, std::string_view content, std::string& failure,
                 tLinkRule links = tLinkRule::Follow);
    // Renames the prepared file over its target and syncs the folder so that
    // the rename itself is on the disk. A failed rename leaves the target as
    // it was and removes the temporary file. The folder sync comes after the
    // file was replaced: its failure is not reported, since the new file is
    // in place either way.
    bool Commit(std::string& failure);
    // Removes the temporary file unless it was put in place.
    void Discard();
    // The step that failed last; None after a success.
    tWriteStep FailedStep() const { return failedStep_; }

private:
    std::string target_;
    std::string temp_;
    tWriteStep failedStep_ = tWriteStep::None;
};

// Prepares and commits one file: the file at path (or the file a link there
// leads to) is replaced with content in one step, or left as it was.
bool WriteFileAtomically(const std::string& path, std::string_view content, std::string& failure,
                         tLinkRule links = tLinkRule::Follow);

// The file that path names once the symbolic links at its end are followed
// (it may not exist yet); 0, or the errno that stopped it (ELOOP).
int FollowLinks(const std::string& path, std::string& target);
// The folder part of path: "." for a bare name, "/" for a file in the root.
std::string FolderOf(const std::string& path);

// Temporary files of a write to path are named AtomicTempPrefix(path) followed
// by six letters or digits: the target's name, ".prognova-tmp-" and the six.
// Where that would pass the longest name the target's folder takes, the
// target's name in it is shortened to fit, so every name that folder takes
// can be saved.
std::string AtomicTempPrefix(const std::string& path);
// The target's name a temporary file named name (no folder) carries, which
// may be shortened; empty when name is not in the pattern above.
std::string AtomicTempTarget(std::string_view name);
// True when name (no folder) is the name of a temporary file of a write to
// path, whether it carries path's name whole or shortened.
bool IsAtomicTempOf(std::string_view name, const std::string& path);

// A hook that runs before every sync and rename of a write; null for none.
// Tests use it to stop a writing process at each of these steps.
using tWriteStepHook = void (*)();
void SetWriteStepHook(tWriteStepHook hook);

// The text of an errno value.
std::string ErrnoText(int error);

}  // namespace prognova
