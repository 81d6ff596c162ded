// The filter behind the smooth stretch: it interpolates along an axis that grows and averages along one that shrinks.
#pragma once

#include "framework/graphics/TRectD.h"
#include "framework/graphics/loops/PixelSource.h"

#include <vector>

namespace Fw {

// `area` of an image whose pixels fill `bounds`, as width x height ARGB pixels. Empty when the area is outside it.
std::vector<uint32_t> Resample(const PixelSource& source, const TRect& bounds, const TRectD& area, int width,
                               int height);

} // namespace Fw
