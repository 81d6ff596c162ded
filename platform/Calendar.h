// For clocks: from the C library's way of counting dates to ours.
#pragma once

#include "platform/Clock.h"

#include <ctime>

namespace Os {

inline LocalTime ToLocalTime(const std::tm& fields)
{
    return {.year = fields.tm_year + 1900,
            .month = fields.tm_mon + 1,
            .day = fields.tm_mday,
            .weekday = fields.tm_wday,
            .hour = fields.tm_hour,
            .minute = fields.tm_min,
            .second = fields.tm_sec};
}

} // namespace Os
