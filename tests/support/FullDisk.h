// A limit on the size of files, which stands in for a full disk.
#pragma once

#include <csignal>
#include <sys/resource.h>

namespace Testing {

// What `write` returns when no file can grow beyond `largestFile` bytes.
inline bool WithFullDisk(rlim_t largestFile, auto write)
{
    rlimit outer{};
    getrlimit(RLIMIT_FSIZE, &outer);
    const rlimit tight{largestFile, outer.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    const bool written = write();
    setrlimit(RLIMIT_FSIZE, &outer);
    return written;
}

} // namespace Testing
