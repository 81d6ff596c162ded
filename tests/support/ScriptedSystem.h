// The process's surroundings as a test sets them, and a record of what the program did to them.
#pragma once

#include "platform/System.h"

#include <vector>

namespace Testing {

class ScriptedSystem final : public Os::System {
public:
    // The answers.
    std::string executablePath;
    std::string dataFolder;
    std::optional<Os::OsVersion> version = Os::OsVersion{};
    bool hasMediaSupport = true;
    bool canOpenUrls = true;

    // The record.
    std::string debugText;
    std::string errorText;
    std::vector<std::string> openedUrls;
    int crashHandlersInstalled = 0;

    // Tells every watcher, on the calling thread, that this name has changed.
    void ReportChange(const std::string& name);
    std::vector<std::string> WatchedFolders() const;

    std::string ExecutablePath() override { return executablePath; }
    std::string DataFolder() override { return dataFolder; }
    std::optional<Os::OsVersion> Version() override { return version; }
    bool HasMediaSupport() override { return hasMediaSupport; }
    std::unique_ptr<Os::DirectoryWatcher> WatchDirectory(std::string_view folder,
                                                         Os::DirectoryWatcher::Callback onChange) override;
    bool OpenUrl(std::string_view url) override;
    void WriteDebug(std::string_view text) override { debugText += text; }
    void WriteError(std::string_view text) override { errorText += text; }
    void InstallCrashHandler() override { ++crashHandlersInstalled; }

private:
    struct Watch {
        std::string folder;
        Os::DirectoryWatcher::Callback onChange;
    };

    // Weak, so that a watcher and the platform may go in either order.
    std::vector<std::weak_ptr<Watch>> m_vWatches;
};

} // namespace Testing
