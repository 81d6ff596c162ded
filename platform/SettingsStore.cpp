#include "platform/SettingsStore.h"

#include "platform/Ascii.h"
#include "platform/Files.h"

#include <charconv>
#include <cstdio>
#include <vector>

// The file has a line for each value: key, name, type number and bytes, with tabs between. Whatever is not
// printable ASCII, and "%" itself, is written as "%" and two hexadecimal digits.
namespace Os {
namespace {

struct Entry {
    std::string key;
    std::string name;
    Setting setting;

    bool Is(std::string_view otherKey, std::string_view otherName) const
    {
        return SameName(key, otherKey) && SameName(name, otherName);
    }
};

std::string_view Trimmed(std::string_view key)
{
    return key.substr(0, key.find_last_not_of('\\') + 1);
}

std::string Escape(std::string_view bytes)
{
    std::string text;
    for (const unsigned char byte : bytes) {
        char code[4];
        std::snprintf(code, sizeof code, byte < ' ' || byte > '~' || byte == '%' ? "%%%02X" : "%c", byte);
        text += code;
    }
    return text;
}

template <class Number>
bool ParseNumber(std::string_view text, Number& number, int base)
{
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, base);
    return error == std::errc() && end == text.data() + text.size();
}

std::string Unescape(std::string_view text)
{
    std::string bytes;
    for (size_t i = 0; i < text.size(); ++i) {
        uint8_t byte = text[i];
        if (byte == '%' && i + 2 < text.size() && ParseNumber(text.substr(i + 1, 2), byte, 16))
            i += 2;
        bytes += static_cast<char>(byte);
    }
    return bytes;
}

// Cuts off and returns what comes before the next separator.
std::string_view TakeUntil(std::string_view& text, char separator)
{
    const std::string_view piece = text.substr(0, text.find(separator));
    text.remove_prefix(std::min(piece.size() + 1, text.size()));
    return piece;
}

// Damaged lines are skipped.
std::vector<Entry> Load(const std::string& file)
{
    std::vector<Entry> entries;
    const std::string contents = ReadFile(file).value_or("");
    for (std::string_view rest = contents; !rest.empty();) {
        std::string_view line = TakeUntil(rest, '\n');
        const std::string_view key = TakeUntil(line, '\t');
        const std::string_view name = TakeUntil(line, '\t');
        if (uint32_t type = 0; ParseNumber(TakeUntil(line, '\t'), type, 10))
            entries.push_back({Unescape(key), Unescape(name), {SettingType{type}, Unescape(line)}});
    }
    return entries;
}

bool Save(const std::string& file, const std::vector<Entry>& entries)
{
    std::string contents;
    for (const auto& [key, name, setting] : entries) {
        contents += Escape(key) + '\t' + Escape(name) + '\t' + std::to_string(static_cast<uint32_t>(setting.type))
                    + '\t' + Escape(setting.bytes) + '\n';
    }
    MakeFolders(file.substr(0, file.rfind('/') + 1));
    return ReplaceFile(file, contents);
}

} // namespace

Setting Setting::FromNumber(uint32_t number)
{
    Setting setting{SettingType::Number, {}};
    for (int shift = 0; shift < 32; shift += 8)
        setting.bytes += static_cast<char>(number >> shift);
    return setting;
}

Setting Setting::FromString(std::string_view text)
{
    return {SettingType::String, std::string(text)};
}

std::optional<uint32_t> Setting::AsNumber() const
{
    if (type != SettingType::Number || bytes.size() != sizeof(uint32_t))
        return std::nullopt;
    uint32_t number = 0;
    for (size_t i = 0; i < bytes.size(); ++i)
        number |= uint32_t{static_cast<uint8_t>(bytes[i])} << 8 * i;
    return number;
}

std::optional<std::string> Setting::AsString() const
{
    if (type != SettingType::String)
        return std::nullopt;
    return bytes.substr(0, bytes.find('\0'));
}

SettingsStore::SettingsStore(std::string file)
    : m_strFile(std::move(file))
{
}

std::optional<Setting> SettingsStore::Read(std::string_view key, std::string_view name) const
{
    for (const Entry& entry : Load(m_strFile)) {
        if (entry.Is(Trimmed(key), name))
            return entry.setting;
    }
    return std::nullopt;
}

bool SettingsStore::Write(std::string_view key, std::string_view name, const Setting& setting)
{
    std::vector<Entry> entries = Load(m_strFile);
    std::erase_if(entries, [&](const Entry& entry) { return entry.Is(Trimmed(key), name); });
    entries.push_back({std::string(Trimmed(key)), std::string(name), setting});
    return Save(m_strFile, entries);
}

bool SettingsStore::Erase(std::string_view key, std::string_view name)
{
    std::vector<Entry> entries = Load(m_strFile);
    const size_t erased = std::erase_if(entries, [&](const Entry& entry) { return entry.Is(Trimmed(key), name); });
    return erased == 0 || Save(m_strFile, entries);
}

} // namespace Os
