// The real process and its surroundings. Debug text is shown when GRAVENHOLLOW_DEBUG is set.
#pragma once

#include "platform/System.h"

namespace Os {

class PosixSystem final : public System {
public:
    PosixSystem();

    std::string ExecutablePath() override;
    std::string DataFolder() override;
    std::optional<OsVersion> Version() override { return OsVersion{}; }
    bool HasMediaSupport() override;
    std::unique_ptr<DirectoryWatcher> WatchDirectory(std::string_view folder,
                                                     DirectoryWatcher::Callback onChange) override;
    bool OpenUrl(std::string_view url) override;
    void WriteDebug(std::string_view text) override;
    void WriteError(std::string_view text) override;
    void InstallCrashHandler() override;

private:
    bool m_bShowsDebugText;
};

} // namespace Os
