// A decoded video frame: planar YCbCr with one chroma sample for each 2 by 2 pixels.
#pragma once

#include <cstddef>
#include <cstdint>

namespace Fw {

struct YuvPlane {
    const uint8_t* bytes = nullptr;
    int pitch = 0; // may be negative

    const uint8_t* Row(int y) const { return bytes + ptrdiff_t(y) * pitch; }
};

struct YuvFrame {
    int width = 0;
    int height = 0;
    YuvPlane luma;
    YuvPlane cb;
    YuvPlane cr;
};

} // namespace Fw
