// For tests of a full disk: while one lives, no file of this process grows past `bytes` (the write fails
// with EFBIG, as a full disk fails it with ENOSPC; the signal such a write raises is ignored). Small files
// stay writable below the limit, so a test can let the small ones through and fail the large ones.
#pragma once

#include <csignal>
#include <sys/resource.h>

namespace testsupport {

class FullDisk {
public:
    explicit FullDisk(rlim_t bytes = 0) {
        getrlimit(RLIMIT_FSIZE, &_before);
        _handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = _before;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &_before);
        std::signal(SIGXFSZ, _handler);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit _before{};
    void (*_handler)(int) = SIG_DFL;
};

} // namespace testsupport
