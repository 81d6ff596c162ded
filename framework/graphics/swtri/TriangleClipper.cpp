/*
 * Cuts a triangle by the left, right, top and bottom of a rectangle in turn, each side working on
 * the polygon that the one before it left. A cut goes once round the corners, keeps those on or
 * inside the bound and adds a point where an edge passes across it, so the order of the corners is
 * kept. A triangle wholly beyond one side ends with no corners, and the remaining cuts leave it
 * so.
 */
#include "framework/graphics/swtri/TriangleClipper.h"

#include "framework/graphics/loops/InterpolateVertex.h"

#include <algorithm>

namespace Fw {
namespace {

struct Side {
    float TexVertex::*coordinate;
    float bound;
    bool isUpperBound;

    bool Excludes(const TexVertex& vertex) const
    {
        return isUpperBound ? vertex.*coordinate > bound : vertex.*coordinate < bound;
    }

    // Always worked out from the outside in, so that two triangles with a common edge get the very same point.
    TexVertex Crossing(const TexVertex& outside, const TexVertex& inside) const
    {
        // Cut calls this only for ends on different sides of the bound, so the divisor is not 0.
        // From 10 outside to 30 inside, a bound of 15 gives 0.25.
        const float t = (bound - outside.*coordinate) / (inside.*coordinate - outside.*coordinate);
        return InterpolateVertex(outside, inside, t);
    }

    void Cut(ClippedPolygon& polygon) const
    {
        if (std::ranges::none_of(polygon.Corners(), [this](const TexVertex& corner) { return Excludes(corner); }))
            return;
        ClippedPolygon kept;
        for (int i = 0; i < polygon.count; ++i) {
            const TexVertex& corner = polygon.vertices[i];
            const TexVertex& next = polygon.vertices[(i + 1) % polygon.count];
            if (!Excludes(corner))
                kept.Add(corner);
            if (Excludes(corner) != Excludes(next))
                kept.Add(Excludes(corner) ? Crossing(corner, next) : Crossing(next, corner));
        }
        polygon = kept;
    }
};

} // namespace

ClippedPolygon ClipTriangleToRect(const TexTriangle& triangle, const ClipBounds& bounds)
{
    ClippedPolygon polygon;
    for (const TexVertex& vertex : triangle)
        polygon.Add(vertex);
    const Side sides[] = {{&TexVertex::x, bounds.left, false},
                          {&TexVertex::x, bounds.right, true},
                          {&TexVertex::y, bounds.top, false},
                          {&TexVertex::y, bounds.bottom, true}};
    for (const Side& side : sides)
        side.Cut(polygon);
    return polygon;
}

} // namespace Fw
