/*
 * Passes clock reads and sleeps to the platform and writes durations as text.
 */
#include "framework/app/Ticks.h"

#include "framework/base/Numbers.h"
#include "framework/base/Strings.h"
#include "platform/Clock.h"
#include "platform/Platform.h"

namespace Fw {

uint32_t Ticks()
{
    return Os::Current().GetClock().Ticks();
}

void Sleep(int milliseconds)
{
    // A negative wait would turn into a huge unsigned one.
    Os::Current().GetClock().Sleep(uint32_t(std::max(milliseconds, 0)));
}

std::string FormatDuration(int64_t milliseconds)
{
    // 3725000 ms gives 3725 s, shown as 01:02:05.
    const int seconds = SaturateToInt(milliseconds / kMillisecondsPerSecond);
    return StrFormat("%02d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

} // namespace Fw
