// The user's registry: typed values under backslash-separated keys, kept in one text file. Keys and names
// match without regard to case, and a key exists for as long as it holds a value. Every call goes to the
// file, so running copies of the program see each other's changes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Os {

// Recordings hold these numbers. Others are stored as given.
enum class SettingType : uint32_t { String = 1, Binary = 3, Number = 4 };

struct Setting {
    SettingType type = SettingType::Binary;
    std::string bytes;

    static Setting FromNumber(uint32_t number);
    static Setting FromString(std::string_view text);

    // Nothing for a setting of another type. A string ends at its first zero byte, if it has one.
    std::optional<uint32_t> AsNumber() const;
    std::optional<std::string> AsString() const;

    bool operator==(const Setting&) const = default;
};

class SettingsStore {
public:
    explicit SettingsStore(std::string file);

    std::optional<Setting> Read(std::string_view key, std::string_view name) const;

    // False, here and below, when the change could not be stored.
    bool Write(std::string_view key, std::string_view name, const Setting& setting);
    bool Erase(std::string_view key, std::string_view name);

private:
    std::string m_strFile;
};

} // namespace Os
