// Cuts a triangle to a rectangle, one side after the other.
#pragma once

#include "framework/graphics/TexVertex.h"

#include <array>
#include <span>

namespace Fw {

// Inclusive on every side.
struct ClipBounds {
    float left;
    float right;
    float top;
    float bottom;
};

struct ClippedPolygon {
    // Four sides make at most seven corners of a triangle. Rounding can dent the polygon, though, and then each side
    // may add half as many again: 3, 4, 6, 9, 13.
    static constexpr int kCapacity = 13;

    std::array<TexVertex, kCapacity> vertices;
    int count = 0;

    void Add(const TexVertex& vertex) { vertices[count++] = vertex; }
    std::span<const TexVertex> Corners() const { return {vertices.data(), size_t(count)}; }
};

// The corners in the triangle's own order: none, or at least three.
ClippedPolygon ClipTriangleToRect(const TexTriangle& triangle, const ClipBounds& bounds);

} // namespace Fw
