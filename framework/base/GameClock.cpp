#include "framework/base/GameClock.h"

#include "platform/Clock.h"
#include "platform/Platform.h"

#include <atomic>

namespace {

std::atomic<int64_t> gCounterStart;
std::atomic<double> gPausedTotal;
std::atomic<float> gFrozenTime; // 0 while the clock runs
std::atomic<bool> gPaused;
float gPauseStart;

} // namespace

void hxStartClock()
{
    gCounterStart = Os::Current().GetClock().Counter();
    gPausedTotal = 0;
    gFrozenTime = 0;
    gPaused = false;
}

float hxGetSystemTime()
{
    return float(double(Os::Current().GetClock().Counter() - gCounterStart) / Os::Clock::kCounterFrequency);
}

float hxGetTime()
{
    const float frozen = gFrozenTime;
    return frozen != 0 ? frozen : float(hxGetSystemTime() - gPausedTotal);
}

void hxPauseTime(bool pause)
{
    gPaused = pause;
    if (pause == (gFrozenTime != 0))
        return;

    if (pause) {
        gPauseStart = hxGetSystemTime();
        gFrozenTime = float(gPauseStart - gPausedTotal);
    } else {
        // In this order, so that another thread never sees the running clock with the pause still counted in it.
        gPausedTotal = gPausedTotal + (hxGetSystemTime() - gPauseStart);
        gFrozenTime = 0;
    }
}

bool hxIsGamePaused()
{
    return gPaused;
}
