/*
 * Maps the address of each recorded block to its size and place of allocation, under a lock. What
 * is still in the map at destruction goes into the report, if that was enabled.
 */
#include "framework/base/LeakTracker.h"

#include "framework/base/Diagnostics.h"
#include "framework/base/Strings.h"
#include "platform/Files.h"

namespace Fw {

LeakTracker gLeakTracker;

LeakTracker::~LeakTracker()
{
    if (m_bReport)
        WriteReport();
}

void LeakTracker::Add(const void* block, int size, std::string file, int line)
{
    const Os::LockGuard guard(m_Lock);
    // An address that is added again without a Remove replaces its old entry.
    m_Allocations[block] = {size, std::move(file), line};
}

void LeakTracker::Remove(const void* block)
{
    const Os::LockGuard guard(m_Lock);
    m_Allocations.erase(block);
}

void LeakTracker::WriteReport()
{
    constexpr size_t kRuleLength = 59;
    const Os::LockGuard guard(m_Lock);
    std::string report = StrFormat("Memory Leak Report for %s\n", DescribeNow().c_str());
    int total = 0;
    for (const auto& [block, leak] : m_Allocations) {
        report +=
            StrFormat("%s(%d) : Leak %d byte%s\n", leak.file.c_str(), leak.line, leak.size, leak.size > 1 ? "s" : "");
        total += leak.size;
    }
    // The kilobytes are rounded down: 2047 bytes show as 1KB.
    report += std::string(kRuleLength, '-') + StrFormat("\nTotal Unfreed: %d bytes (%dKB)\n\n", total, total / 1024);
    // The debug output gets the text only if the file was written.
    if (Os::WriteFile("mem_leaks.txt", report))
        OutputDebug("\n%s", report.c_str());
}

} // namespace Fw
