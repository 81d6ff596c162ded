#include "framework/graphics/swtri/TriangleWalker.h"

#include <algorithm>
#include <utility>

namespace Fw {
namespace {

// A 16.16 number. A very thin triangle overflows the sums and products below; they then wrap, and the worst that comes
// of it is a wrong colour, because the spans are clipped afterwards.
using Fixed = uint32_t;

constexpr Fixed kOne = 0x10000;
constexpr std::array kAttributes{&TriFillAttributes::a, &TriFillAttributes::r, &TriFillAttributes::g,
                                 &TriFillAttributes::b, &TriFillAttributes::u, &TriFillAttributes::v};

constexpr int64_t Signed(Fixed value)
{
    return int32_t(value);
}
constexpr int Ceil(Fixed value)
{
    return int32_t(value + kOne - 1) >> 16;
}
constexpr int64_t Multiply(Fixed a, Fixed b)
{
    return Signed(a) * Signed(b) >> 16;
}

// Divides many numbers by one, at the price of a single division.
class Divisor {
public:
    explicit Divisor(Fixed value)
        : m_iReciprocal((int64_t(1) << 48) / Signed(value))
    {
    }

    Fixed Divide(int64_t value) const { return Fixed(uint64_t(value) * uint64_t(m_iReciprocal) >> 32); }

private:
    int64_t m_iReciprocal;
};

// A number that changes evenly down an edge.
struct Ramp {
    Fixed first = 0; // on the edge's first row
    Fixed slope = 0;

    Fixed At(int row) const { return first + Fixed(row) * slope; }
};

// An edge that crosses at least one row.
class Edge {
public:
    Edge(const TriFillVertex& top, const TriFillVertex& bottom)
        : m_iFirstRow(Ceil(top.y))
        , m_iEndRow(Ceil(bottom.y))
        , m_Height(Fixed(bottom.y) - top.y)
        , m_ToFirstRow(m_iFirstRow * kOne - top.y)
        , m_X(Along(top.x, bottom.x))
    {
    }

    Ramp Along(Fixed atTop, Fixed atBottom) const
    {
        const Fixed slope = m_Height.Divide(Signed(atBottom - atTop));
        return {Fixed(atTop + Multiply(slope, m_ToFirstRow)), slope};
    }

    int FirstRow() const { return m_iFirstRow; }
    int EndRow() const { return m_iEndRow; }
    Fixed SlopeX() const { return m_X.slope; }
    Fixed X(int y) const { return m_X.At(y - m_iFirstRow); }

private:
    int m_iFirstRow;
    int m_iEndRow;
    Divisor m_Height;
    Fixed m_ToFirstRow;
    Ramp m_X;
};

void SortByY(TriFillTriangle& triangle)
{
    for (const int i : {0, 1, 0}) {
        if (triangle[i].y > triangle[i + 1].y)
            std::swap(triangle[i], triangle[i + 1]);
    }
}

} // namespace

void WalkTriangle(TriFillTriangle triangle, const TriFillJob& job, SpanFiller fillSpan)
{
    SortByY(triangle);
    const auto& [top, middle, bottom] = triangle;
    if (Ceil(top.y) == Ceil(bottom.y))
        return;

    // The attributes are followed down the long edge, and across from there by steps that are measured where the
    // triangle is widest: at the middle vertex.
    const Edge longEdge(top, bottom);
    const Fixed downToMiddle = Fixed(middle.y) - top.y;
    const auto oppositeMiddle = Fixed(top.x + Multiply(longEdge.SlopeX(), downToMiddle));
    if (oppositeMiddle == Fixed(middle.x))
        return;
    const bool longEdgeIsLeft = Signed(oppositeMiddle) < middle.x;
    const Divisor width(middle.x - oppositeMiddle);

    TriFillSpan span{};
    std::array<Ramp, kAttributes.size()> ramps;
    for (size_t i = 0; i < ramps.size(); ++i) {
        const auto word = kAttributes[i];
        ramps[i] = longEdge.Along(top.*word, bottom.*word);
        span.step.*word =
            width.Divide(Signed(middle.*word) - Multiply(ramps[i].slope, downToMiddle) - Signed(top.*word));
    }

    const auto fillBeside = [&](const Edge& shortEdge) {
        const auto endRow = std::min<int64_t>(shortEdge.EndRow(), job.clip.Bottom());
        for (span.y = std::max(shortEdge.FirstRow(), job.clip.y); span.y < endRow; ++span.y) {
            const Fixed longX = longEdge.X(span.y);
            const Fixed shortX = shortEdge.X(span.y);
            span.x = std::max(Ceil(longEdgeIsLeft ? longX : shortX), job.clip.x);
            span.count = int(std::min<int64_t>(Ceil(longEdgeIsLeft ? shortX : longX), job.clip.Right()) - span.x);
            if (span.count <= 0)
                continue;
            for (size_t i = 0; i < ramps.size(); ++i) {
                const auto word = kAttributes[i];
                span.first.*word =
                    Fixed(ramps[i].At(span.y - longEdge.FirstRow()) + Multiply(span.step.*word, span.x * kOne - longX));
            }
            fillSpan(span, job);
        }
    };
    if (Ceil(top.y) != Ceil(middle.y))
        fillBeside(Edge(top, middle));
    if (Ceil(middle.y) != Ceil(bottom.y))
        fillBeside(Edge(middle, bottom));
}

} // namespace Fw
