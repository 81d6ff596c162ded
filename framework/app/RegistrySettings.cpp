/*
 * Keeps named values in the settings store, under the application's key. Read and Write ask the
 * store and hand the outcome to the recorder, or during playback take the outcome from the player
 * instead. ReadNumber and WriteNumber build on them, and LoadSettings and StoreSettings use those
 * for volumes, window position, vertical sync and the mark of a run in progress. The player is
 * asked by kind of operation and not by name, so a changed order of calls would give values to the
 * wrong settings.
 */
#include "framework/app/RegistrySettings.h"

#include "framework/app/AppParts.h"
#include "framework/base/Numbers.h"
#include "framework/base/Paths.h"
#include "platform/Platform.h"
#include "platform/SettingsStore.h"

#include <array>

namespace Fw {
namespace {

using Type = DemoRecord::Type;

constexpr uint32_t kNumberType = uint32_t(Os::SettingType::Number);
constexpr double kPercent = 100;
constexpr double kOnePercent = 0.01;

// A missing value and one too large for the caller's buffer give the same failed outcome: 8 stored
// bytes do not fit a capacity of 4, and none of them are kept. On success the type of the setting
// travels in the value field, from where Read hands it back.
DemoRecord ReadOutcome(const std::optional<Os::Setting>& setting, size_t capacity)
{
    if (!setting || setting->bytes.size() > capacity)
        return {.type = Type::RegistryRead};
    return {.type = Type::RegistryRead,
            .flag = true,
            .value = int(setting->type),
            .data = {setting->bytes.begin(), setting->bytes.end()}};
}

} // namespace

RegistrySettings::RegistrySettings(AppBase& app)
    : m_App(app)
{
}

bool RegistrySettings::HasKey() const
{
    return !m_App.Settings().registryKey.empty();
}

std::string RegistrySettings::GetKeyPath() const
{
    // An empty registryKey would leave the path ending in a backslash, hence the trimming.
    return RemoveTrailingSlash("SOFTWARE\\" + m_App.Settings().registryKey);
}

RegistrySettings::Location RegistrySettings::Locate(std::string_view name) const
{
    // The split is at the last backslash: "Scores\Easy\Best" becomes the sub-key "Scores\Easy" and
    // the name "Best". The returned name is a view into the argument, so it must not outlive it.
    const size_t separator = name.rfind('\\');
    if (separator == std::string_view::npos)
        return {GetKeyPath(), name};
    return {GetKeyPath() + '\\' + std::string(name.substr(0, separator)), name.substr(separator + 1)};
}

bool RegistrySettings::Write(std::string_view name, uint32_t type, std::span<const uint8_t> data)
{
    if (!HasKey())
        return false;

    AppParts& parts = m_App.Parts();
    // Playback leaves the store alone. Once a close was requested, the write counts as done and no
    // answer is taken; otherwise a missing answer counts as a failed write.
    if (parts.player.IsPlaying())
        return parts.input.WasCloseRequested()
               || parts.player.TakeAnswer(Type::RegistryWrite).value_or(DemoRecord{}).flag;

    const Location where = Locate(name);
    const Os::Setting setting{Os::SettingType(type), {data.begin(), data.end()}};
    const bool written = Os::Current().GetSettings().Write(where.key, where.name, setting);
    parts.recorder.Record({.type = Type::RegistryWrite, .flag = written});
    return written;
}

std::optional<size_t> RegistrySettings::Read(std::string_view name, uint32_t& type, std::span<uint8_t> data)
{
    if (!HasKey())
        return std::nullopt;

    AppParts& parts = m_App.Parts();
    std::optional<DemoRecord> outcome;
    if (!parts.player.IsPlaying()) {
        const Location where = Locate(name);
        outcome = ReadOutcome(Os::Current().GetSettings().Read(where.key, where.name), data.size());
        // Failures are recorded too, so that a playback meets them at the same point.
        parts.recorder.Record(*outcome);
    } else if (!parts.input.WasCloseRequested()) {
        // After a close request the outcome stays empty, and the read fails without using up an
        // answer.
        outcome = parts.player.TakeAnswer(Type::RegistryRead);
    }
    if (!outcome || !outcome->flag)
        return std::nullopt;

    // Reached only on success, so a failed read leaves the caller's type and data as they were.
    type = uint32_t(outcome->value);
    // An outcome from the store already fits, but one from a recording may be larger than the
    // buffer and is cut to it.
    const size_t size = std::min(outcome->data.size(), data.size());
    std::copy_n(outcome->data.begin(), size, data.begin());
    return size;
}

void RegistrySettings::Erase(std::string_view name)
{
    if (!HasKey())
        return;
    const Location where = Locate(name);
    Os::Current().GetSettings().Erase(where.key, where.name);
}

std::optional<int> RegistrySettings::ReadNumber(std::string_view name)
{
    uint32_t type = 0;
    std::array<uint8_t, sizeof(int32_t)> bytes{};
    // The buffer limits the value to four bytes, and a shorter one is filled up by the zeros set
    // above. A value of another type counts as missing.
    if (!Read(name, type, bytes) || type != kNumberType)
        return std::nullopt;
    return Buffer(bytes).ReadLong();
}

void RegistrySettings::WriteNumber(std::string_view name, int number)
{
    Buffer bytes;
    bytes.WriteLong(number);
    Write(name, kNumberType, bytes.GetData());
}

// Recordings rely on the order of the reads here, and of the writes below.
void RegistrySettings::LoadSettings()
{
    m_bLoaded = true;
    AppSettings& settings = m_App.Settings();
    Volumes& volumes = m_App.Parts().volumes;
    // The key must be settled before the first read, because each path is built from it.
    settings.registryKey = m_App.GetString("RegistryKey", settings.registryKey);

    // A stored 85 becomes 0.85, and a missing value leaves the volume as it was.
    if (const std::optional<int> percent = ReadNumber("MusicVolume"))
        volumes.music = *percent * kOnePercent;
    if (const std::optional<int> percent = ReadNumber("SfxVolume"))
        volumes.sfx = *percent * kOnePercent;
    volumes.muteCount = ReadNumber("Muted").value_or(volumes.muteCount);
    settings.preferredPosition.x = ReadNumber("PreferredX").value_or(settings.preferredPosition.x);
    settings.preferredPosition.y = ReadNumber("PreferredY").value_or(settings.preferredPosition.y);
    settings.waitForVSync = ReadNumber("WaitForVSync").value_or(settings.waitForVSync) != 0;

    // A run that ends normally sets this to 0 again.
    m_bLastRunAborted = ReadNumber("InProgress").value_or(0) != 0;
    // This has to follow the read above, or the last run would look aborted each time. A
    // screen-saver run does not set the mark.
    if (!settings.screenSaverMode)
        WriteNumber("InProgress", 1);
}

void RegistrySettings::StoreSettings()
{
    const AppSettings& settings = m_App.Settings();
    const Volumes& volumes = m_App.Parts().volumes;
    // Stored as whole percent with the fraction cut off: 0.855 is written as 85 and comes back as
    // 0.85.
    WriteNumber("MusicVolume", TruncToInt(volumes.music * kPercent));
    WriteNumber("SfxVolume", TruncToInt(volumes.sfx * kPercent));
    WriteNumber("Muted", volumes.IsMutedByUser());
    WriteNumber("PreferredX", settings.preferredPosition.x);
    WriteNumber("PreferredY", settings.preferredPosition.y);
    WriteNumber("InProgress", 0);
    WriteNumber("WaitForVSync", settings.waitForVSync);
}

} // namespace Fw
