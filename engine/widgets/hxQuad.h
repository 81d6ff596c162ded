// The four corners that a distorted picture is stretched between, clockwise from its top-left one.
#pragma once

#include "framework/base/Maths.h"
#include "framework/base/TRect.h"

#include <array>
#include <optional>

namespace Fw {
class Graphics;
class Image;
} // namespace Fw

struct hxQuad {
    static constexpr int kCorners = 4;

    std::array<hxVec2, kCorners> corners;

    // `fraction` runs from (0, 0) at the first corner to (1, 1) at the third.
    hxVec2 PointAt(hxVec2 fraction) const;
    // The inverse of that; nothing for a point outside the quad.
    std::optional<hxVec2> FractionAt(hxVec2 point) const;
};

// Draws `source` into the quad as a mesh whose cells are about `cellSize` pixels across. Vertices outside `limits` are
// pulled onto its edge.
void DrawDistortedImage(Fw::Graphics& g, const TRect& limits, const hxQuad& quad, const TRect& source, Fw::Image& image,
                        int cellSize);
