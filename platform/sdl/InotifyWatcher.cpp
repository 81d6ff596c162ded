/*
 * Turns inotify's events into callbacks with paths relative to the root, joined by backslashes.
 * The constructor watches the whole tree before it starts the thread; after that only the thread
 * touches m_Prefixes and calls m_OnChange, so no lock is needed. Without both descriptors no
 * thread starts and nothing is reported.
 */
#include "platform/sdl/InotifyWatcher.h"

#include "platform/Files.h"

#include <cerrno>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/inotify.h>
#include <unistd.h>

namespace Os {

InotifyWatcher::InotifyWatcher(std::string_view folder, Callback onChange)
    : m_strRoot(std::string(folder.empty() ? "." : folder) + '/')
    , m_OnChange(std::move(onChange))
    , m_Events(inotify_init1(IN_CLOEXEC))
    , m_Stop(eventfd(0, EFD_CLOEXEC))
{
    if (!m_Events || !m_Stop)
        return;
    WatchTree("", Contents::Known);
    m_Thread = std::thread([this] { Run(); });
}

InotifyWatcher::~InotifyWatcher()
{
    if (!m_Thread.joinable())
        return;
    // Makes m_Stop readable, which ends a poll that has no timeout.
    eventfd_write(m_Stop.Get(), 1);
    m_Thread.join();
}

// A new folder may have been filled before its watch was in place, so what it holds is reported as well.
void InotifyWatcher::WatchTree(const std::string& prefix, Contents contents)
{
    constexpr uint32_t kChanges = IN_CLOSE_WRITE | IN_CREATE | IN_DELETE | IN_MOVE;
    const std::string folder = ResolvePath(m_strRoot + prefix);
    const int watch = inotify_add_watch(m_Events.Get(), folder.c_str(), kChanges | IN_ONLYDIR);
    if (watch < 0)
        return;
    // A folder already watched yields its old number again, so one renamed within the tree gets
    // its new prefix here.
    m_Prefixes[watch] = prefix;

    for (const FileInfo& entry : ListFolder(folder)) {
        if (contents == Contents::New)
            m_OnChange(prefix + entry.name);
        // Links are not followed, since one could lead back up the tree.
        if (entry.isFolder && !entry.isLink)
            WatchTree(prefix + entry.name + '\\', contents);
    }
}

void InotifyWatcher::Run()
{
    for (;;) {
        pollfd sources[] = {{m_Stop.Get(), POLLIN, 0}, {m_Events.Get(), POLLIN, 0}};
        if (poll(sources, std::size(sources), -1) < 0 && errno != EINTR)
            return;
        if (sources[0].revents || (sources[1].revents && !ReadEvents()))
            return;
    }
}

bool InotifyWatcher::ReadEvents()
{
    alignas(inotify_event) char buffer[4096];
    const ssize_t size = read(m_Events.Get(), buffer, sizeof buffer);
    for (ssize_t at = 0; at < size;) {
        const auto& event = *reinterpret_cast<const inotify_event*>(buffer + at);
        Handle(event);
        // The length includes the padding after the name: 16 of it moves on by 16 + 16 = 32 bytes.
        at += static_cast<ssize_t>(sizeof event + event.len);
    }
    return size > 0;
}

void InotifyWatcher::Handle(const inotify_event& event)
{
    if (event.mask & IN_IGNORED)
        m_Prefixes.erase(event.wd);
    const auto watch = m_Prefixes.find(event.wd);
    // An event without a name concerns the watched folder itself.
    if (watch == m_Prefixes.end() || event.len == 0)
        return;

    const std::string name = watch->second + event.name;
    if ((event.mask & IN_ISDIR) && (event.mask & (IN_CREATE | IN_MOVED_TO)))
        WatchTree(name + '\\', Contents::New);
    m_OnChange(name);
}

} // namespace Os
