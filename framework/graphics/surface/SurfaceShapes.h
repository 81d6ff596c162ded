// Rectangles, lines and coverage spans in a plain colour, drawn straight onto a surface. Each has a rounding of its
// own, so the same colour may come out a step apart.
#pragma once

#include "framework/base/Color.h"
#include "framework/graphics/Span.h"
#include "framework/graphics/loops/LineWalker.h"

#include <span>

namespace Fw {

class Surface;

void FillRectNormal(Surface& surface, const TRect& rect, const Color& color);
void FillRectAdditive(Surface& surface, const TRect& rect, const Color& color);

// For slanted lines; the others are rectangles.
void DrawLineNormal(Surface& surface, const Line& line, const Color& color);
void DrawLineAdditive(Surface& surface, const Line& line, const Color& color);
void DrawLineAANormal(Surface& surface, const Line& line, const Color& color);

void BlendSpans(Surface& surface, std::span<const Span> spans, const Color& color, const CoverageMap& coverage);

} // namespace Fw
