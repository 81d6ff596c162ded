// Finds out whether presenting a frame really waits for the display. If it does not, a loop that relies on it races.
#pragma once

#include <cstdint>

namespace Fw {

class VSyncTest {
public:
    bool IsBroken() const { return m_bBroken; }
    void SetBroken() { m_bBroken = true; }

    // Call it for every step at normal speed.
    void CountStep(uint32_t now, int frameTime);

private:
    bool m_bBroken = false;
    int m_iFastRounds = 0;
    int m_iSteps = 0;
    uint32_t m_iRoundStart = 0;
};

} // namespace Fw
