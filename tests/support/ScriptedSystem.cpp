/*
 * Stands in for folder watching and for opening URLs. A watcher owns its Watch and the system only
 * points to it weakly, so destroying the watcher ends the reports.
 */
#include "tests/support/ScriptedSystem.h"

namespace Testing {

void ScriptedSystem::ReportChange(const std::string& name)
{
    for (const std::weak_ptr<Watch>& entry : m_vWatches) {
        // The locked pointer keeps the Watch alive during its callback, even if that destroys the
        // watcher. The name goes to all live watchers, whatever their folder.
        if (const std::shared_ptr<Watch> watch = entry.lock())
            watch->onChange(name);
    }
}

std::vector<std::string> ScriptedSystem::WatchedFolders() const
{
    std::vector<std::string> folders;
    for (const std::weak_ptr<Watch>& entry : m_vWatches) {
        if (const std::shared_ptr<Watch> watch = entry.lock())
            folders.push_back(watch->folder);
    }
    return folders;
}

std::unique_ptr<Os::DirectoryWatcher> ScriptedSystem::WatchDirectory(std::string_view folder,
                                                                     Os::DirectoryWatcher::Callback onChange)
{
    struct Watcher final : Os::DirectoryWatcher {
        std::shared_ptr<Watch> watch;
    };
    auto watcher = std::make_unique<Watcher>();
    watcher->watch = std::make_shared<Watch>(Watch{std::string(folder), std::move(onChange)});
    m_vWatches.push_back(watcher->watch);
    return watcher;
}

bool ScriptedSystem::OpenUrl(std::string_view url)
{
    // Noted even when the answer is a refusal.
    openedUrls.emplace_back(url);
    return canOpenUrls;
}

} // namespace Testing
