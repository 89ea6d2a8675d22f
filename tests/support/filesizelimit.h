// Files this process writes may grow only to a given size while the guard
// lives, for root too: a write past it fails with EFBIG ("File too large")
// instead of raising SIGXFSZ, as on a disk that fills up part way.
#pragma once

#include <csignal>

#include <gtest/gtest.h>
#include <sys/resource.h>

namespace prognova::testing {

class tFileSizeLimit {
public:
    explicit tFileSizeLimit(rlim_t bytes)
    {
        held_ = ::getrlimit(RLIMIT_FSIZE, &saved_) == 0;
        EXPECT_TRUE(held_) << "cannot read the file-size limit";
        if (!held_)
            return;
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = saved_;
        limited.rlim_cur = bytes;
        held_ = ::setrlimit(RLIMIT_FSIZE, &limited) == 0;
        EXPECT_TRUE(held_) << "cannot set the file-size limit";
    }
    ~tFileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        if (previousHandler_ != SIG_ERR)
            std::signal(SIGXFSZ, previousHandler_);
    }
    tFileSizeLimit(const tFileSizeLimit&) = delete;
    tFileSizeLimit& operator=(const tFileSizeLimit&) = delete;

    // The limit is in force.
    bool Holds() const { return held_; }

private:
    rlimit saved_{};
    void (*previousHandler_)(int) = SIG_ERR;
    bool held_ = false;
};

}  // namespace prognova::testing
