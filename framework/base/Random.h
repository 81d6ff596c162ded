// The one generator that the game draws from. It is our own because the game divides by kRandMax, and because a
// recording must repeat its random events on every machine. Main thread only.
#pragma once

#include <cstdint>

namespace Fw {

inline constexpr int kRandMax = 0x7FFF;

void SeedRand(uint32_t seed);

// 0 to kRandMax.
int Rand();

} // namespace Fw

// 0.0 to 1.0, both included.
float hxRandom();
