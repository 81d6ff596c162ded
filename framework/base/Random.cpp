/*
 * Steps a linear congruential generator whose whole state is one 32-bit number, so equal seeds
 * give equal sequences.
 */
#include "framework/base/Random.h"

namespace Fw {
namespace {

uint32_t gState = 1;

} // namespace

void SeedRand(uint32_t seed)
{
    gState = seed;
}

int Rand()
{
    gState = gState * 214013 + 2531011;
    // From state 1 the step gives 2745024, whose bits 16 to 30 are 41.
    return static_cast<int>(gState >> 16 & kRandMax);
}

} // namespace Fw

float hxRandom()
{
    return static_cast<float>(Fw::Rand() * (1.0 / Fw::kRandMax));
}
