// Chance that comes out the same in every build, for the same name.
#pragma once

#include <random>
#include <string_view>

namespace StandIn {

class Dice {
public:
    explicit Dice(std::string_view name)
    {
        std::seed_seq seed(name.begin(), name.end());
        m_Engine.seed(seed);
    }

    // The standard's distributions differ from one library to the next; its engines do not.
    double Between(double low, double high) { return low + (high - low) * double(m_Engine()) / std::mt19937::max(); }

private:
    std::mt19937 m_Engine;
};

} // namespace StandIn
