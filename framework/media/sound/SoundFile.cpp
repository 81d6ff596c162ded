/*
 * Fetches a whole file from the file store, treating one shorter than a WAV header as missing.
 */
#include "framework/media/sound/SoundFile.h"

#include "framework/media/files/GroupFile.h"
#include "framework/media/sound/WavHeader.h"

std::vector<uint8_t> LoadSoundFile(std::string_view name)
{
    std::optional<std::vector<uint8_t>> file = GroupFileLoad(name);
    if (!file || file->size() < WavHeader::kSize)
        return {};
    return std::move(*file);
}
