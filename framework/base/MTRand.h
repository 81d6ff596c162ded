// The framework's Mersenne Twister (MT19937). The application seeds it; the game draws from Random.h instead.
#pragma once

#include <random>

namespace Fw {

class MTRand {
public:
    static MTRand& Global();

    // A seed of 0 stands for the default.
    void SRand(uint32_t seed) { m_Engine.seed(seed == 0 ? kDefaultSeed : seed); }

    bool operator==(const MTRand&) const = default;

private:
    static constexpr uint32_t kDefaultSeed = 4357;

    std::mt19937 m_Engine{kDefaultSeed};
};

inline MTRand& MTRand::Global()
{
    static MTRand generator;
    return generator;
}

} // namespace Fw
