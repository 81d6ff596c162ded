/*
 * Maps points between a quad and the unit square, and draws a picture stretched over a quad as a
 * grid of triangles. PointAt blends the corners, and FractionAt undoes that by solving for the
 * height first and then for the place across. DrawDistortedImage asks PointAt for the same
 * fraction in two quads, one on the screen and one in the texture, and so pairs each position with
 * its texel. The triangles pass through a Mesh, which draws the last incomplete batch only when it
 * is flushed.
 */
#include "engine/widgets/hxQuad.h"

#include "engine/hxUtilities.h"
#include "framework/base/Numbers.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"

#include <cmath>

namespace {

constexpr float kTiny = 0.000001f;
constexpr int kMostCells = 50; // each way

float Cross(hxVec2 a, hxVec2 b)
{
    return a.x * b.y - a.y * b.x;
}

hxVec2 Lerp(hxVec2 from, hxVec2 to, float t)
{
    return from + (to - from) * t;
}

std::optional<float> IfFraction(float value)
{
    // Both ends count as inside, and a NaN fails the comparisons and gives nothing.
    return value >= 0 && value <= 1 ? std::optional(value) : std::nullopt;
}

// A root of a t^2 + b t + c between 0 and 1.
std::optional<float> SolveForFraction(float a, float b, float c)
{
    // Parallel left and right edges leave a linear equation.
    if (std::abs(2 * a) <= kTiny)
        return std::abs(b) > kTiny ? IfFraction(-c / b) : std::nullopt;

    float root1 = 0;
    float root2 = 0;
    // When both roots lie in range the first one wins, and a failed solve counts as a point
    // outside.
    if (!hxSolveQuadratic(a, b, c, &root1, &root2))
        return std::nullopt;
    return IfFraction(root1) ? root1 : IfFraction(root2);
}

int CountCells(hxVec2 edge, hxVec2 oppositeEdge, int cellSize)
{
    // The longer of two opposite edges decides, so cells on the shorter one come out smaller. With
    // cells of 30, an edge of 100 gives 3 + 1 = 4 cells of 25 pixels. The result stays within
    // 1..50 for a positive cell size, and capping before the 1 is added rules out an overflow.
    const float length = std::max(hxVec2Length(edge), hxVec2Length(oppositeEdge));
    return std::min(Fw::TruncToInt(length / float(cellSize)), kMostCells - 1) + 1;
}

hxQuad ToTextureQuad(const TRect& source, const Fw::Image& image)
{
    // Pixels become parts of the whole image: x = 32 in an image 128 wide is 0.25. The corners go
    // in the same order as in the screen quad, which lets one fraction serve both.
    const float left = float(source.x) / float(image.m_iWidth);
    const float right = float(source.Right()) / float(image.m_iWidth);
    const float top = float(source.y) / float(image.m_iHeight);
    const float bottom = float(source.Bottom()) / float(image.m_iHeight);
    return {{{{left, top}, {right, top}, {right, bottom}, {left, bottom}}}};
}

// Collects triangles and draws them a hundred at a time.
class Mesh {
public:
    Mesh(Fw::Graphics& g, Fw::Image& texture, const TRect& limits)
        : m_Graphics(g)
        , m_Texture(texture)
        , m_Limits(limits)
    {
    }

    void Add(TexTriangle triangle)
    {
        // Only x and y are clamped and the texel stays, so the picture is squeezed at the limits
        // rather than cut. A triangle is kept if at least one vertex did not have to move.
        bool anyInside = false;
        for (TexVertex& vertex : triangle) {
            const TexVertex before = vertex;
            vertex.x = std::fmin(std::fmax(vertex.x, float(m_Limits.x)), float(m_Limits.Right()));
            vertex.y = std::fmin(std::fmax(vertex.y, float(m_Limits.y)), float(m_Limits.Bottom()));
            anyInside |= vertex == before;
        }
        if (anyInside)
            m_vBatch[m_iCount++] = triangle;
        // Flushing as soon as the batch is full leaves room for the next Add, which does not
        // check.
        if (m_iCount == m_vBatch.size())
            Flush();
    }

    void Flush()
    {
        if (m_iCount > 0)
            m_Graphics.DrawTrianglesTex(&m_Texture, {m_vBatch.data(), m_iCount});
        m_iCount = 0;
    }

private:
    Fw::Graphics& m_Graphics;
    Fw::Image& m_Texture;
    TRect m_Limits;
    std::array<TexTriangle, 100> m_vBatch;
    size_t m_iCount = 0;
};

} // namespace

hxVec2 hxQuad::PointAt(hxVec2 fraction) const
{
    // Goes down the left and the right edge first, then across between the two points found. In a
    // square of 100 at the origin, (0.25, 0.5) gives (0, 50) and (100, 50), then (25, 50).
    return Lerp(Lerp(corners[0], corners[3], fraction.y), Lerp(corners[1], corners[2], fraction.y), fraction.x);
}

std::optional<hxVec2> hxQuad::FractionAt(hxVec2 point) const
{
    const hxVec2 left = corners[3] - corners[0];
    const hxVec2 right = corners[2] - corners[1];
    const hxVec2 top = corners[1] - corners[0];
    const hxVec2 offset = point - corners[0];

    // First the height at which the span from the left edge to the right one passes through the point.
    const std::optional<float> down =
        SolveForFraction(Cross(left, right), Cross(left, top) + Cross(offset, left - right), Cross(top, offset));
    if (!down)
        return std::nullopt;

    const hxVec2 span = top + (right - left) * *down;
    const hxVec2 along = offset - left * *down;
    // The two vectors are parallel, so one coordinate is enough; the larger one of the span keeps
    // the division accurate. A span shrunk to a point has no place across.
    const bool isLevel = std::abs(span.x) > std::abs(span.y);
    const float length = isLevel ? span.x : span.y;
    if (std::abs(length) <= kTiny)
        return std::nullopt;
    const std::optional<float> across = IfFraction((isLevel ? along.x : along.y) / length);
    return across ? std::optional(hxVec2{*across, *down}) : std::nullopt;
}

void DrawDistortedImage(Fw::Graphics& g, const TRect& limits, const hxQuad& quad, const TRect& source, Fw::Image& image,
                        int cellSize)
{
    const auto& [topLeft, topRight, bottomRight, bottomLeft] = quad.corners;
    const int columns = CountCells(topRight - topLeft, bottomRight - bottomLeft, cellSize);
    const int rows = CountCells(bottomLeft - topLeft, bottomRight - topRight, cellSize);
    const hxQuad texture = ToTextureQuad(source, image);
    // Neighbouring cells compute a shared vertex from the same fraction, so no gaps open between
    // them.
    const auto vertexAt = [&](int column, int row) {
        const hxVec2 fraction{float(column) / float(columns), float(row) / float(rows)};
        const hxVec2 position = quad.PointAt(fraction);
        const hxVec2 texel = texture.PointAt(fraction);
        return TexVertex{position.x, position.y, texel.x, texel.y};
    };

    Mesh mesh(g, image, limits);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const TexVertex first = vertexAt(column, row);
            const TexVertex opposite = vertexAt(column + 1, row + 1);
            // Both triangles of a cell share the diagonal from `first` to `opposite`.
            mesh.Add({first, vertexAt(column + 1, row), opposite});
            mesh.Add({opposite, first, vertexAt(column, row + 1)});
        }
    }
    mesh.Flush();
}
