// The process and its surroundings. Paths come with forward slashes and no trailing one.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Os {

// Which generation of desktop this is. Old ones have no data folders and lock their screen savers themselves.
struct OsVersion {
    enum class Family { Windows9x = 1, Nt = 2 };

    Family family = Family::Nt;
    int major = 6;
};

// Watches a folder tree until it is destroyed.
class DirectoryWatcher {
public:
    // Gets the name of what was written, created, renamed or deleted, relative to the watched folder, in
    // its own case and with backslashes. It is called on another thread.
    using Callback = std::function<void(const std::string& name)>;

    virtual ~DirectoryWatcher() = default;
};

class System {
public:
    virtual ~System() = default;

    virtual std::string ExecutablePath() = 0;

    // Where applications keep their data: profiles, recordings, screenshots. It may not exist yet.
    virtual std::string DataFolder() = 0;

    // Nothing when the system will not tell.
    virtual std::optional<OsVersion> Version() = 0;

    // Whether graphics and sound are supported at all. A missing sound card does not count against it.
    virtual bool HasMediaSupport() = 0;

    // Never null. A failure ends the watching silently.
    [[nodiscard]] virtual std::unique_ptr<DirectoryWatcher> WatchDirectory(std::string_view folder,
                                                                           DirectoryWatcher::Callback onChange) = 0;

    // Hands the address to the user's browser.
    virtual bool OpenUrl(std::string_view url) = 0;

    // Text for developers, shown only on request, and text that is always shown. Neither adds a line end.
    // Any thread may write.
    virtual void WriteDebug(std::string_view text) = 0;
    virtual void WriteError(std::string_view text) = 0;

    // From now on a crash leaves a backtrace on the error output.
    virtual void InstallCrashHandler() = 0;
};

} // namespace Os
