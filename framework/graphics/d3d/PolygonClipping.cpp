/*
 * Cuts a polygon against the four sides of a box, either in screen position or in texture
 * coordinates. Each side is one pass of ClipPolygonF, whose output is the input of the next, so a
 * polygon that vanishes in one pass stays empty through the rest.
 */
#include "framework/graphics/d3d/PolygonClipping.h"

#include "framework/graphics/loops/InterpolateVertex.h"

namespace Fw {

namespace {

using Os::Vertex;

struct Range {
    float Vertex::*component;
    float low;
    float high;
};

VertexList ClipToBox(std::span<const Vertex> polygon, const Range& across, const Range& down)
{
    // Two lists take turns as input and output. ClipPolygonF appends, so a list must be cleared
    // before it is filled again.
    VertexList between;
    VertexList result;
    ClipPolygonF(polygon, across.component, across.low, ClipSide::Low, between);
    ClipPolygonF(between.View(), down.component, down.low, ClipSide::Low, result);
    between.Clear();
    ClipPolygonF(result.View(), across.component, across.high, ClipSide::High, between);
    result.Clear();
    ClipPolygonF(between.View(), down.component, down.high, ClipSide::High, result);
    return result;
}

} // namespace

void ClipPolygonF(std::span<const Vertex> polygon, float Vertex::*component, float value, ClipSide side,
                  VertexList& output)
{
    // This also protects the call to back() below, which needs a vertex.
    if (polygon.size() < 2)
        return;
    const auto isInside = [&](float at) { return side == ClipSide::Low ? at >= value : at < value; };
    // Starting from the last vertex makes the closing edge the first one examined.
    const Vertex* previous = &polygon.back();
    for (const Vertex& current : polygon) {
        const float from = previous->*component;
        const float to = current.*component;
        // The ends lie on different sides, so to - from is not 0. An edge from 2 to 6 cut at 3 is
        // interpolated at 0.25. A vertex exactly on a high boundary is dropped, but the edge that
        // reaches it from inside adds a crossing at 1, in the same place.
        if (isInside(from) != isInside(to))
            output.Append(InterpolateVertex(*previous, current, (value - from) / (to - from)));
        if (isInside(to))
            output.Append(current);
        previous = &current;
    }
}

VertexList ClipToRect(std::span<const Vertex> polygon, const TRect& clip)
{
    return ClipToBox(polygon, {&Vertex::x, float(clip.x), float(clip.Right())},
                     {&Vertex::y, float(clip.y), float(clip.Bottom())});
}

VertexList ClipToTextureSquare(std::span<const Vertex> polygon)
{
    return ClipToBox(polygon, {&Vertex::u, 0, 1}, {&Vertex::v, 0, 1});
}

} // namespace Fw
