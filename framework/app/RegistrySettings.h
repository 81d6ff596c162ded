// The values under the application's registry key, and the framework's own settings among them. Outcomes go into a
// recording and come out of it again, so a playback neither reads nor changes the real ones.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Fw {

class AppBase;

class RegistrySettings {
public:
    explicit RegistrySettings(AppBase& app);

    // The application's key in full, even when its own part is empty.
    std::string GetKeyPath() const;

    // A name may begin with sub-keys. All three do nothing while the application has no key.
    bool Write(std::string_view name, uint32_t type, std::span<const uint8_t> data);
    std::optional<size_t> Read(std::string_view name, uint32_t& type, std::span<uint8_t> data);
    void Erase(std::string_view name);

    void LoadSettings();
    void StoreSettings();
    bool WereSettingsLoaded() const { return m_bLoaded; }
    bool WasLastRunAborted() const { return m_bLastRunAborted; }

private:
    struct Location {
        std::string key;
        std::string_view name;
    };

    bool HasKey() const;
    Location Locate(std::string_view name) const;
    std::optional<int> ReadNumber(std::string_view name);
    void WriteNumber(std::string_view name, int number);

    AppBase& m_App;
    bool m_bLoaded = false;
    bool m_bLastRunAborted = false;
};

} // namespace Fw
