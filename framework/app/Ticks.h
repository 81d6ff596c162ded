// Shorthand for the millisecond clock. Ticks wrap, so only their differences mean anything.
#pragma once

#include <cstdint>
#include <string>

namespace Fw {

inline constexpr int kMillisecondsPerSecond = 1000;

uint32_t Ticks();
void Sleep(int milliseconds);

// Negative when `to` is the earlier one.
constexpr int TicksBetween(uint32_t from, uint32_t to)
{
    return int32_t(to - from);
}

// "01:02:05"
std::string FormatDuration(int64_t milliseconds);

} // namespace Fw
