/*
 * Clips polygons to a rectangle or to the texture square and compares the corners that come out,
 * in order and with all their fields. The results are copied into vectors, so a failure shows both
 * lists.
 */
#include "framework/graphics/d3d/PolygonClipping.h"

#include <gtest/gtest.h>

namespace Fw {
namespace {

using Polygon = std::vector<Os::Vertex>;

Polygon ToPolygon(const VertexList& list)
{
    return {list.View().begin(), list.View().end()};
}

TEST(PolygonClippingTest, ACutCarriesTextureCoordinatesAndColours)
{
    const Polygon triangle{{-4, 4, 0, 0, 0xFF0000FF}, {4, 0, 1, 0, 0x80FF0000}, {4, 8, 1, 1, 0xFF0000FF}};
    // The edge from (-4, 4) to (4, 0) meets x = 0 halfway, which gives y = 2, u = 0.5 and the mean
    // colour, rounded down. The cut of the closing edge comes first.
    EXPECT_EQ(ToPolygon(ClipToRect(triangle, {0, 0, 10, 10})),
              (Polygon{{0, 6, 0.5, 0.5, 0xFF0000FF}, {0, 2, 0.5, 0, 0xBF7F007F}, triangle[1], triangle[2]}));
    EXPECT_TRUE(ClipToRect(triangle, {5, 0, 10, 10}).View().empty());
}

TEST(PolygonClippingTest, AVertexOnAHighBoundaryIsReplacedByTheEndsOfItsEdges)
{
    // u = 1 already counts as outside, so both edges at the second corner are cut there and it
    // appears twice.
    const Polygon triangle{{0, 0, 0, 0}, {8, 0, 1, 0}, {0, 4, 0, 0.5}};
    EXPECT_EQ(ToPolygon(ClipToTextureSquare(triangle)), (Polygon{triangle[0], triangle[1], triangle[1], triangle[2]}));
}

TEST(PolygonClippingTest, APolygonInsideComesOutAsItWasHoweverLong)
{
    // The lengths straddle the inline capacity.
    for (const size_t count : {size_t(4), VertexList::kInlineCapacity, VertexList::kInlineCapacity + 1, size_t(250)}) {
        Polygon polygon(count);
        for (size_t i = 0; i < count; ++i)
            polygon[i] = {.x = float(i), .y = float(i * i)};
        EXPECT_EQ(ToPolygon(ClipToRect(polygon, {0, 0, 1000, 100'000})), polygon);
    }
}

} // namespace
} // namespace Fw
