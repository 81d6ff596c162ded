// Collects the names of the files that change below a folder, and hands them over once the writing has stopped:
// a picture that a paint program is still saving must not be read.
#pragma once

#include "platform/Threads.h"

#include <atomic>
#include <set>
#include <string>
#include <string_view>

namespace Os {
class Clock;
class DirectoryWatcher;
} // namespace Os

class hxChangedFiles {
public:
    static constexpr uint32_t kQuietMilliseconds = 2000;

    explicit hxChangedFiles(std::string_view folder);
    ~hxChangedFiles();

    // What the watcher's thread calls. `name` is relative to the folder.
    void Note(std::string_view name);

    // The names, in upper case. Nothing until the quiet time has passed since the last change or the last taking.
    std::set<std::string> Take();

private:
    Os::Clock& m_Clock;
    std::atomic<uint32_t> m_iLastTick;
    Os::Lock m_Lock;
    std::set<std::string> m_Names;
    std::unique_ptr<Os::DirectoryWatcher> m_pWatcher; // last, so that its thread ends first
};
