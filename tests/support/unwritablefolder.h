// A folder that this process cannot write into while the guard lives, for
// root too: the folder's mode becomes 0555 and, since root passes over
// permission bits, root's filesystem user becomes nobody (tOtherUser), which
// takes away that power until the guard restores it.
#pragma once

#include "atomicfile.h"

#include <filesystem>
#include <optional>
#include <string>

#include <fcntl.h>
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

namespace prognova::testing {

// While it lives, this process's file accesses are checked as another user's
// for root, who passes over permission bits otherwise: root's filesystem user
// becomes nobody. Another user keeps its own: a file of its own that it may
// not write or read stands for one of another user's.
class tOtherUser {
public:
    tOtherUser()
    {
        if (::geteuid() == 0) {
            ::setfsuid(NobodyId);
            droppedRoot_ = true;
        }
    }
    ~tOtherUser()
    {
        if (droppedRoot_)
            ::setfsuid(0);
    }
    tOtherUser(const tOtherUser&) = delete;
    tOtherUser& operator=(const tOtherUser&) = delete;

private:
    static constexpr uid_t NobodyId = 65534;
    bool droppedRoot_ = false;
};

class tUnwritableFolder {
public:
    explicit tUnwritableFolder(std::filesystem::path folder) : folder_(std::move(folder))
    {
        struct stat status {};
        ::stat(folder_.c_str(), &status);
        mode_ = status.st_mode & 07777;
        ::chmod(folder_.c_str(), 0555);
        user_.emplace();
    }
    ~tUnwritableFolder()
    {
        user_.reset();
        ::chmod(folder_.c_str(), mode_);
    }
    tUnwritableFolder(const tUnwritableFolder&) = delete;
    tUnwritableFolder& operator=(const tUnwritableFolder&) = delete;

    // True when a file cannot be created in the folder now.
    bool Holds() const
    {
        const std::string probe = (folder_ / "probe").string();
        const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
        if (fd < 0)
            return true;
        ::close(fd);
        ::unlink(probe.c_str());
        return false;
    }

private:
    std::filesystem::path folder_;
    mode_t mode_ = 0755;
    std::optional<tOtherUser> user_;
};

// True when a temporary file of a write to target is left in its folder.
inline bool TempFileLeftFor(const std::filesystem::path& target)
{
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(target.parent_path(), ec))
        if (IsAtomicTempOf(entry.path().filename().string(), target.string()))
            return true;
    return false;
}

}  // namespace prognova::testing
