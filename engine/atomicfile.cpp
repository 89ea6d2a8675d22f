#include "atomicfile.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <random>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace prognova {

namespace {

constexpr int TempNameAttempts = 100;
constexpr int TempSuffixLength = 6;
// Named so that no file of the user's is taken for one: the start-up removes
// every file in this pattern from the data folder, whatever its target.
constexpr std::string_view TempMarker = ".prognova-tmp-";
// What a temporary file's name adds to the target's name it carries.
constexpr std::size_t TempNameExtra = TempMarker.size() + TempSuffixLength;
// The longest file name when the file system does not say.
constexpr long DefaultNameLimit = 255;

// The longest file name the file system of folder takes.
std::size_t NameLimit(const std::string& folder)
{
    const long limit = ::pathconf(folder.c_str(), _PC_NAME_MAX);
    return static_cast<std::size_t>(limit > 0 ? limit : DefaultNameLimit);
}

// The part of a target's name that its temporary files carry: the whole
// name while the temporary's name stays within the folder's limit, else the
// name shortened to fit (never inside a UTF-8 character), so that a file
// named up to the limit can still be saved.
std::string TempTargetPart(std::string_view name, std::size_t limit)
{
    if (limit <= TempNameExtra || name.size() + TempNameExtra <= limit)
        return std::string(name);
    std::size_t cut = limit - TempNameExtra;
    while (cut > 1 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80)
        --cut;
    return std::string(name.substr(0, cut));
}

// Closes a descriptor on every path; Close reports the result once.
class tDescriptor {
public:
    explicit tDescriptor(int fd) : fd_(fd) {}
    tDescriptor(const tDescriptor&) = delete;
    tDescriptor& operator=(const tDescriptor&) = delete;
    ~tDescriptor() { Close(); }

    int Get() const { return fd_; }
    bool Valid() const { return fd_ >= 0; }

    // 0 or the errno of a failed close. EINTR still closes the descriptor on
    // Linux, and the data was synced before, so it is no failure here.
    int Close()
    {
        if (fd_ < 0)
            return 0;
        const int result = ::close(fd_);
        fd_ = -1;
        return result != 0 && errno != EINTR ? errno : 0;
    }

private:
    int fd_;
};

int LastError()
{
    return errno != 0 ? errno : EIO;
}

// Creates a new temporary file for path, exclusively and with mode 0666 so
// that the umask gives a new file its usual permission bits.
int CreateTemp(const std::string& path, std::string& temp)
{
    static constexpr char Letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::random_device random;
    std::uniform_int_distribution<std::size_t> pick(0, sizeof Letters - 2);
    for (int attempt = 0; attempt < TempNameAttempts; ++attempt) {
        temp = AtomicTempPrefix(path);
        for (int i = 0; i < TempSuffixLength; ++i)
            temp += Letters[pick(random)];
        errno = 0;
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

// Writes all of content, going on after partial writes and interruptions.
int WriteAll(int fd, std::string_view content)
{
    while (!content.empty()) {
        errno = 0;
        const ssize_t written = ::write(fd, content.data(), content.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return LastError();
        }
        if (written == 0)
            return EIO;
        content.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

tWriteStepHook StepHook = nullptr;

void BeforeStep()
{
    if (StepHook != nullptr)
        StepHook();
}

// Syncs the folder so that a rename in it survives a crash.
void SyncFolder(const std::string& folder)
{
    tDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    BeforeStep();
    if (dir.Valid())
        ::fsync(dir.Get());
}

// 0 when the regular file at path may be replaced: one the user made
// read-only is kept, for root too, who passes over permission bits.
int MayReplace(const std::string& path, const struct stat& status)
{
    if (::geteuid() == 0)
        return (status.st_mode & 0222) != 0 ? 0 : EACCES;
    return ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0 ? 0 : EACCES;
}

}  // namespace

std::string FolderOf(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// A save replaces what a link leads to and keeps the link. A link may lead to
// a file not there yet.
int FollowLinks(const std::string& path, std::string& target)
{
    constexpr int MaxLinks = 40;  // as many as the kernel follows
    target = path;
    for (int links = 0; links <= MaxLinks; ++links) {
        struct stat status {};
        if (::lstat(target.c_str(), &status) != 0 || !S_ISLNK(status.st_mode))
            return 0;
        std::string next(static_cast<std::size_t>(status.st_size > 0 ? status.st_size : 0) + 256, '\0');
        const ssize_t length = ::readlink(target.c_str(), next.data(), next.size());
        if (length < 0 || static_cast<std::size_t>(length) >= next.size())
            return length < 0 ? LastError() : ENAMETOOLONG;
        next.resize(static_cast<std::size_t>(length));
        target = next.starts_with('/') ? next : FolderOf(target) + "/" + next;
    }
    return ELOOP;
}

std::string ErrnoText(int error)
{
    return std::generic_category().message(error != 0 ? error : EIO);
}

std::string AtomicTempPrefix(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    const std::string_view name = std::string_view(path).substr(nameStart);
    return path.substr(0, nameStart) + TempTargetPart(name, NameLimit(FolderOf(path))) + std::string(TempMarker);
}

bool IsAtomicTempOf(std::string_view name, const std::string& path)
{
    const std::string prefix = AtomicTempPrefix(path);
    const std::string_view prefixName = std::string_view(prefix).substr(prefix.find_last_of('/') + 1);
    return name.size() == prefixName.size() + TempSuffixLength && name.starts_with(prefixName) &&
           !AtomicTempTarget(name).empty();
}

tFileError ReadWholeFile(const std::string& path, std::size_t maxBytes, const tReadErrors& errors, std::string& content)
{
    // Non-blocking, so that opening a pipe does not wait for a writer; it
    // does not change reading a regular file.
    errno = 0;
    tDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (!file.Valid())
        return {errors.Open, ErrnoText(LastError())};
    struct stat status {};
    if (::fstat(file.Get(), &status) != 0)
        return {errors.Read, ErrnoText(LastError())};
    if (!S_ISREG(status.st_mode))
        return {errors.Open, "Not a regular file"};
    if (status.st_size < 0 || static_cast<std::uintmax_t>(status.st_size) > maxBytes)
        return {errors.Read, "File too large"};

    std::string text;
    text.reserve(static_cast<std::size_t>(status.st_size));
    char buffer[16384];
    for (;;) {
        errno = 0;
        const ssize_t got = ::read(file.Get(), buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return {errors.Read, ErrnoText(LastError())};
        }
        if (got == 0)
            break;
        // The file may have grown since its size was checked.
        if (static_cast<std::size_t>(got) > maxBytes - text.size())
            return {errors.Read, "File too large"};
        text.append(buffer, static_cast<std::size_t>(got));
    }
    content = std::move(text);
    return {};
}

bool tPendingFile::Prepare(const std::string& path, std::string_view content, std::string& failure, tLinkRule links)
{
    Discard();
    failedStep_ = tWriteStep::Refused;
    std::string target = path;
    int error = links == tLinkRule::Follow ? FollowLinks(path, target) : 0;
    // The file being replaced gives the new one its permission bits; a link
    // replaced by the file itself gives none.
    struct stat old {};
    bool replacing = false;
    if (error == 0 && links == tLinkRule::Follow) {
        replacing = ::stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode);
    } else if (error == 0 && ::lstat(target.c_str(), &old) == 0) {
        replacing = S_ISREG(old.st_mode);
        if (S_ISDIR(old.st_mode))
            error = EISDIR;
    }
    if (error == 0 && replacing)
        error = MayReplace(target, old);
    if (error != 0) {
        failure = ErrnoText(error);
        return false;
    }

    failedStep_ = tWriteStep::Open;
    std::string temp;
    tDescriptor file(CreateTemp(target, temp));
    if (!file.Valid()) {
        failure = ErrnoText(LastError());
        return false;
    }
    failedStep_ = tWriteStep::Write;
    // The first failure is the one reported; after it the temporary file goes.
    if (replacing && ::fchmod(file.Get(), old.st_mode & 0777) != 0)
        error = LastError();
    if (error == 0)
        error = WriteAll(file.Get(), content);
    if (error == 0) {
        BeforeStep();
        if (::fsync(file.Get()) != 0)
            error = LastError();
    }
    const int closeError = file.Close();
    if (error == 0)
        error = closeError;
    if (error != 0) {
        ::unlink(temp.c_str());
        failure = ErrnoText(error);
        return false;
    }
    target_ = std::move(target);
    temp_ = std::move(temp);
    failedStep_ = tWriteStep::None;
    return true;
}

bool tPendingFile::Commit(std::string& failure)
{
    failedStep_ = tWriteStep::Rename;
    if (temp_.empty()) {
        failure = ErrnoText(EINVAL);
        return false;
    }
    BeforeStep();
    if (std::rename(temp_.c_str(), target_.c_str()) != 0) {
        failure = ErrnoText(LastError());
        Discard();
        return false;
    }
    failedStep_ = tWriteStep::None;
    temp_.clear();
    SyncFolder(FolderOf(target_));
    return true;
}

void tPendingFile::Discard()
{
    if (!temp_.empty())
        ::unlink(temp_.c_str());
    temp_.clear();
}

bool WriteFileAtomically(const std::string& path, std::string_view content, std::string& failure, tLinkRule links)
{
    tPendingFile file;
    return file.Prepare(path, content, failure, links) && file.Commit(failure);
}

std::string AtomicTempTarget(std::string_view name)
{
    if (name.size() <= TempMarker.size() + TempSuffixLength)
        return {};
    const std::size_t suffix = name.size() - TempSuffixLength;
    for (std::size_t i = suffix; i < name.size(); ++i) {
        const char c = name[i];
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')))
            return {};
    }
    if (name.substr(suffix - TempMarker.size(), TempMarker.size()) != TempMarker)
        return {};
    return std::string(name.substr(0, suffix - TempMarker.size()));
}

void SetWriteStepHook(tWriteStepHook hook)
{
    StepHook = hook;
}

}  // namespace prognova
