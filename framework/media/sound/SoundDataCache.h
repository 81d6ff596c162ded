// Effects as PCM in memory, by name. An effect is read, and if need be decoded, when it first wins a voice; those
// looked up least recently make way when the cache has outgrown its budget.
#pragma once

#include "framework/media/sound/WavHeader.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

struct SoundData {
    std::vector<uint8_t> data; // a whole WAV image
    WavHeader header;
    double lastUse = 0;
};

class SoundDataCache {
public:
    // Tested before each load, so the cache may exceed it by the last sound loaded.
    static constexpr size_t kBudget = size_t{32} << 20;

    // Loads the name's ".wav" file, or else its ".ogg" file, whatever extension the name has. Names that differ in
    // case are different entries. Times are engine times.
    void LoadSoundData(std::string_view name, double now);
    // Null when the sound is not loaded. A hit counts as a use.
    const SoundData* Find(std::string_view name, double now);
    void FreeDataCache() { m_Entries.clear(); }

    size_t TotalBytes() const;

private:
    std::map<std::string, SoundData, std::less<>> m_Entries;
};
