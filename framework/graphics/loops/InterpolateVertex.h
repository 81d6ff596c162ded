// The new corner where a clipper cuts an edge, for the rasteriser's vertices and for the 3D device's.
#pragma once

#include "framework/base/Numbers.h"

#include <cstdint>

namespace Fw {

// From `a` at t = 0 to `b` at t = 1. The channels of the colour are rounded down.
template <class Vertex>
Vertex InterpolateVertex(const Vertex& a, const Vertex& b, float t)
{
    const auto mix = [t](float from, float to) { return from + (to - from) * t; };
    uint32_t color = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const float channel = mix(float(a.color >> shift & 0xFF), float(b.color >> shift & 0xFF));
        color |= uint32_t(ClampToByte(TruncToInt(channel))) << shift;
    }
    return {.x = mix(a.x, b.x), .y = mix(a.y, b.y), .u = mix(a.u, b.u), .v = mix(a.v, b.v), .color = color};
}

} // namespace Fw
