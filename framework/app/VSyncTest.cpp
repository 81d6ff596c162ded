/*
 * Times rounds of about a second's steps and marks the wait as broken after three fast rounds in a
 * row.
 */
#include "framework/app/VSyncTest.h"

#include "framework/app/Ticks.h"

namespace Fw {
namespace {

constexpr uint32_t kTooFast = 800; // for the steps of one second
constexpr int kRoundsToCondemn = 3;

} // namespace

void VSyncTest::CountStep(uint32_t now, int frameTime)
{
    // Rounded up: at 16 ms a step, 1015 / 16 gives 63 steps.
    const int stepsInRound = (kMillisecondsPerSecond + frameTime - 1) / frameTime;
    if (++m_iSteps < stepsInRound)
        return;

    // One slower round starts the count again.
    m_iFastRounds = now - m_iRoundStart <= kTooFast ? m_iFastRounds + 1 : 0;
    if (m_iFastRounds >= kRoundsToCondemn)
        m_bBroken = true;
    m_iRoundStart = now;
    m_iSteps = 0;
}

} // namespace Fw
