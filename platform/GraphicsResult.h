// How a call to the display or the 3D device ended. The numbers are those that failure messages know by name.
#pragma once

#include <cstdint>

namespace Os {

enum class GraphicsResult : uint32_t {
    Ok = 0,
    Unsupported = 0x80004001,
    Failed = 0x80004005,
    NotInitialised = 0x800401F0,
    OutOfMemory = 0x8007000E,
    InvalidArgument = 0x80070057,
};

} // namespace Os
