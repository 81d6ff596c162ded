// Images drawn straight onto a surface: at their own size, stretched or rotated. Nothing here clips.
#pragma once

#include "framework/base/Color.h"
#include "framework/base/TRect.h"
#include "framework/graphics/DrawMode.h"
#include "framework/graphics/loops/RectWalker.h"

namespace Fw {

class RotatedWalker;
class Surface;
struct StretchWalker;

// `native` is from MemoryImage::GetNativeSource, and `runs` from GetRLAlpha or, for adding, GetRLAdditive.
void CopyPixels(Surface& surface, const BlitArea& area, const PixelSource& native, bool skipTransparent);
void BlendRuns(Surface& surface, const BlitArea& area, const PixelSource& native, const uint8_t* runs,
               const Color& color);
void AddRuns(Surface& surface, const BlitArea& area, const PixelSource& native, const uint8_t* runs,
             const Color& color);
void BlendStretched(Surface& surface, const StretchWalker& walker, bool mirror, const PixelSource& native,
                    const Color& color, DrawMode mode);

// `argb` is from MemoryImage::GetPixelSource.
void BlendVolatile(Surface& surface, const BlitArea& area, const PixelSource& argb);
void BlendRotated(Surface& surface, const RotatedWalker& walker, const PixelSource& argb, const Color& color,
                  DrawMode mode);

} // namespace Fw
