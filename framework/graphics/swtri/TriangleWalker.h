// Turns a triangle into spans of pixels. A pixel belongs to it when its centre lies inside, or on a top or left edge,
// so triangles that share an edge fill no pixel twice.
#pragma once

#include "framework/graphics/swtri/TriFill.h"

namespace Fw {

struct TriFillSpan {
    int x;
    int y;
    int count;
    TriFillAttributes first; // at the leftmost pixel
    TriFillAttributes step;  // from one pixel to the next
};

using SpanFiller = void (*)(const TriFillSpan& span, const TriFillJob& job);

// Calls `fillSpan` from top to bottom for every span that has a pixel inside the job's clip rectangle.
void WalkTriangle(TriFillTriangle triangle, const TriFillJob& job, SpanFiller fillSpan);

} // namespace Fw
