// Sounds for tests: making them, packing them as the game's files, and measuring what was heard.
#pragma once

#include "tools/encoders/SoundFile.h"

#include <string>
#include <vector>

namespace Testing {

// The channels of a frame lie side by side.
using Samples = std::vector<int16_t>;

inline constexpr Os::SoundFormat kMono{.channels = 1};
inline constexpr Os::SoundFormat kStereo{.channels = 2};

// A sine wave, alike in all channels.
Samples MakeTone(double hertz, double seconds, double amplitude, const Os::SoundFormat& format = kMono);

// The contents of files.
using Encoders::BytesOf;
using Encoders::MakeWavHeader;
std::string MakeWav(const Samples& samples, const Os::SoundFormat& format = kMono);
std::string MakeOgg(const Samples& samples, const Os::SoundFormat& format = kMono);
std::span<const uint8_t> AsBytes(const std::string& file);
// What a file of MakeOgg decodes to.
Samples DecodeOgg(const std::string& file);

// The channels of a capture.
Samples Left(const Samples& stereo);
Samples Right(const Samples& stereo);
int Peak(const Samples& samples);
// The index at which `heard` first departs from `expected` followed by silence; -1 when it never does.
long FirstDifference(const Samples& heard, Samples expected);
// The amplitude of one frequency in one channel of a capture.
double AmplitudeAt(const Samples& channel, double hertz);

} // namespace Testing
