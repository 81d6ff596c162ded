// The way into the software rasteriser, which draws every transformed image when the display has no 3D.
#pragma once

#include "framework/base/Color.h"
#include "framework/base/TRect.h"
#include "framework/graphics/TexVertex.h"

#include <span>

namespace Fw {

class MemoryImage;

// Any other value counts as Argb8888.
enum class RasterFormat : int {
    Argb8888 = 0x8888,
    Rgb888 = 0x888, // 32 bits; the top byte is ignored, and written as 0xFF
    Rgb565 = 0x565,
    Rgb555 = 0x555,
};

struct RasterTarget {
    void* bits = nullptr;
    int pitch = 0; // in bytes
    RasterFormat format = RasterFormat::Argb8888;
};

// The application calls this once, before it draws. Until then RasterizePolygon draws nothing.
void InitTriangleFillTable();

// Draws a strip of triangles, tinted by `color` and, with `vertexColors`, by the colours of the vertices. `texture`
// may be null. `clipRect` must lie inside the target; its last column and row are never filled.
void RasterizePolygon(const TRect& clipRect, const Color& color, std::span<const TexVertex> vertices,
                      MemoryImage* texture, const RasterTarget& target, bool linearBlend, bool vertexColors);

} // namespace Fw
