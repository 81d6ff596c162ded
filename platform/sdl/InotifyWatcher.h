// Watches a folder tree from a thread of its own. inotify sees one folder at a time, so each gets a watch.
#pragma once

#include "platform/Descriptor.h"
#include "platform/System.h"

#include <map>
#include <thread>

struct inotify_event;

namespace Os {

class InotifyWatcher final : public DirectoryWatcher {
public:
    InotifyWatcher(std::string_view folder, Callback onChange);
    ~InotifyWatcher() override;

private:
    enum class Contents { Known, New };

    void WatchTree(const std::string& prefix, Contents contents);
    void Run();
    bool ReadEvents();
    void Handle(const inotify_event& event);

    std::string m_strRoot;
    Callback m_OnChange;
    Descriptor m_Events;
    Descriptor m_Stop;
    std::map<int, std::string> m_Prefixes; // for each watch, what goes before the names that it reports
    std::thread m_Thread;
};

} // namespace Os
