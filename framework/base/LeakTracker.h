// Keeps a list of allocations and, when asked to, writes those that were never freed to "mem_leaks.txt" as it is
// destroyed. The game records none and leaves the report off: the sanitizers look for its leaks.
#pragma once

#include "platform/Threads.h"

#include <map>
#include <string>

namespace Fw {

class LeakTracker {
public:
    ~LeakTracker();

    void EnableReport() { m_bReport = true; }
    void Add(const void* block, int size, std::string file, int line);
    void Remove(const void* block);

private:
    struct Allocation {
        int size = 0;
        std::string file;
        int line = 0;
    };

    void WriteReport();

    Os::Lock m_Lock;
    std::map<const void*, Allocation> m_Allocations;
    bool m_bReport = false;
};

extern LeakTracker gLeakTracker;

} // namespace Fw
