// Cuts convex polygons along one straight boundary at a time (Sutherland-Hodgman): to the clip rectangle, and to the
// borders between an image's textures. A vertex on a low boundary is inside, and one on a high boundary outside.
#pragma once

#include "framework/base/TRect.h"
#include "framework/graphics/d3d/VertexList.h"

namespace Fw {

enum class ClipSide { Low, High };

// Appends the part of the polygon whose `component` is at least `value` (Low), or below it (High).
void ClipPolygonF(std::span<const Os::Vertex> polygon, float Os::Vertex::*component, float value, ClipSide side,
                  VertexList& output);

VertexList ClipToRect(std::span<const Os::Vertex> polygon, const TRect& clip);
// To u and v from 0 to 1.
VertexList ClipToTextureSquare(std::span<const Os::Vertex> polygon);

} // namespace Fw
