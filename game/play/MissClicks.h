// Notices a player who clicks all over the picture instead of searching it.
#pragma once

#include <cstddef>
#include <vector>

class MissClicks {
public:
    void Record(float now) { m_vTimes.push_back(now); }
    // Forgets the old presses, and tells whether too many remain.
    bool AreTooMany(float now)
    {
        std::erase_if(m_vTimes, [now](float time) { return now - time > kSecondsRemembered; });
        return m_vTimes.size() > kMostTolerated;
    }

private:
    static constexpr float kSecondsRemembered = 2;
    static constexpr size_t kMostTolerated = 5;

    std::vector<float> m_vTimes;
};
