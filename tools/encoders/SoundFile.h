// The game's sound files. Its ".ogg" is a WAV header that describes the decoded sound, followed by Ogg Vorbis.
#pragma once

#include "framework/media/sound/WavHeader.h"

#include <string>

namespace Encoders {

WavHeader MakeWavHeader(const Os::SoundFormat& format, size_t dataBytes);
std::string BytesOf(const WavHeader& header);
// The channels of a frame lie side by side.
std::string MakeOgg(std::span<const int16_t> samples, const Os::SoundFormat& format);

} // namespace Encoders
