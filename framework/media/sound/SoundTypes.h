// The small values in which callers talk to the sound engine.
#pragma once

#include "platform/SoundOutput.h"

#include <cstdint>
#include <optional>

using SoundHandle = uint32_t;
inline constexpr SoundHandle kNoSound = 0;

// Each of the 16 categories has a volume of its own; those without a name here are free for the game to use.
enum class SoundCategory : uint8_t { Effects = 0, Music = 1 };

// Music, voice-over and trailers: they win a voice over any effect, and are muted together.
inline constexpr int kStreamPriority = 20;
inline constexpr uint8_t kStreamMuteGroup = 3;

struct SoundFlags {
    // Panned by its position, but no quieter for being far away.
    bool nonPositional = false;
    // Takes one of the reusable handles 1 to 127.
    bool smallHandle = false;
    // Makes a stream of this format, whose data is queued afterwards. Streams must be non-positional.
    std::optional<Os::SoundFormat> stream = std::nullopt;
};

struct PlayFlags {
    bool loop = false;
};

// The listener faces along z, with x to the right.
struct SoundVector {
    float x = 0;
    float y = 0;
    float z = 0;

    SoundVector operator-(const SoundVector& other) const { return {x - other.x, y - other.y, z - other.z}; }
    float SquaredLength() const { return x * x + y * y + z * z; }
};
