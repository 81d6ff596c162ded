/*
 * Keeps decoded effects in memory under the name they were asked for. A load first drops the
 * entries with the oldest last use until the total is within budget, then reads a WAV file or,
 * failing that, decodes an Ogg file into a WAV image. Find renews an entry's last use, which is
 * what the eviction goes by.
 */
#include "framework/media/sound/SoundDataCache.h"

#include "framework/base/Strings.h"
#include "framework/media/sound/OggMemory.h"
#include "framework/media/sound/SoundFile.h"

#include <algorithm>

namespace {

// Twelve minutes of CD quality. A header that claims more for an effect is damaged.
constexpr uint64_t kLargestDecodedEffect = uint64_t{128} << 20;

std::string_view WithoutExtension(std::string_view name)
{
    // Looking for the backslash too keeps a dot in a folder name from being taken for an
    // extension: "a.b\hit" stays whole, and "a.b\hit.wav" becomes "a.b\hit".
    const size_t last = name.find_last_of(".\\");
    return last != std::string_view::npos && name[last] == '.' ? name.substr(0, last) : name;
}

std::vector<uint8_t> DecodeOggEffect(std::span<const uint8_t> file)
{
    const WavHeader header = WavHeader::Parse(file);
    const uint64_t size = uint64_t{header.riffSize} + WavHeader::kSize;
    if (file.empty() || size > kLargestDecodedEffect)
        return {};

    // Bytes that the decoder leaves unwritten stay silence.
    std::vector<uint8_t> image(size, header.GetFormat().SilentByte());
    OggMemory::DecodeAll(file, image);
    return image;
}

std::vector<uint8_t> LoadWavImage(std::string_view name)
{
    const std::string base = Fw::StringToLower(WithoutExtension(name));
    if (std::vector<uint8_t> image = LoadSoundFile(base + ".wav"); !image.empty())
        return image;
    return DecodeOggEffect(LoadSoundFile(base + ".ogg"));
}

} // namespace

void SoundDataCache::LoadSoundData(std::string_view name, double now)
{
    if (m_Entries.contains(name))
        return;

    // An empty cache totals 0, so the loop ends before min_element could meet an empty map.
    while (TotalBytes() > kBudget)
        m_Entries.erase(
            std::ranges::min_element(m_Entries, {}, [](const auto& entry) { return entry.second.lastUse; }));

    std::vector<uint8_t> image = LoadWavImage(name);
    // A failed load leaves no entry, so the next call tries the store again.
    if (image.empty())
        return;
    const WavHeader header = WavHeader::Parse(image);
    m_Entries.emplace(name, SoundData{std::move(image), header, now});
}

const SoundData* SoundDataCache::Find(std::string_view name, double now)
{
    const auto entry = m_Entries.find(name);
    if (entry == m_Entries.end())
        return nullptr;
    entry->second.lastUse = now;
    return &entry->second;
}

size_t SoundDataCache::TotalBytes() const
{
    size_t total = 0;
    for (const auto& [name, sound] : m_Entries)
        total += sound.data.size();
    return total;
}
