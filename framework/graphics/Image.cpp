/*
 * Gives an image the behaviour it has where a derived class overrides nothing: the basic
 * operations do nothing, and FillPolygon reports that it drew nothing. Outlines and spans are
 * broken up into calls of the virtual FillRect, so a class that overrides FillRect alone gets
 * both. The copy constructor and CopyAttributes share the code for the cel grid and the animation.
 */
#include "framework/graphics/Image.h"

#include "framework/base/Numbers.h"

namespace Fw {

Image gNullDestImage;

Image::Image(const Image& other)
    : m_iWidth(other.m_iWidth)
    , m_iHeight(other.m_iHeight)
{
    CopyAttributes(other);
}

void Image::CopyAttributes(const Image& other)
{
    m_iCelRows = other.m_iCelRows;
    m_iCelColumns = other.m_iCelColumns;
    m_Animation = other.m_Animation;
}

bool Image::FillPolygon(std::span<const TPoint>, const TRect&, const Color&, DrawMode, int, int, bool)
{
    return false;
}

void Image::DrawRect(const TRect& rect, const Color& color, DrawMode mode)
{
    for (const TRect& side : OutlineSides(rect))
        FillRect(side, color, mode);
}

void Image::FillSpans(std::span<const Span> spans, const Color& color, DrawMode mode)
{
    for (const Span& span : spans)
        FillRect(span.ToRect(), color, mode);
}

// The upright sides leave out the corners, which the top and bottom already cover; painting them
// twice would show with a translucent colour. For x 10, y 20, width 5 and height 3, the top and
// bottom are 6 wide at rows 20 and 23, and the sides are 2 high from row 21 at columns 10 and 15.
std::array<TRect, 4> Image::OutlineSides(const TRect& rect)
{
    // Worked out in 64 bits, so that a width at the limit of int saturates instead of overflowing.
    const int width = SaturateToInt(int64_t(rect.width) + 1);
    const int innerTop = SaturateToInt(int64_t(rect.y) + 1);
    const int innerHeight = SaturateToInt(int64_t(rect.height) - 1);
    return {{{rect.x, rect.y, width, 1},
             {rect.x, SaturateToInt(rect.Bottom()), width, 1},
             {rect.x, innerTop, 1, innerHeight},
             {SaturateToInt(rect.Right()), innerTop, 1, innerHeight}}};
}

void Image::FillRect(const TRect&, const Color&, DrawMode) {}
void Image::ClearRect(const TRect&) {}
void Image::DrawLine(double, double, double, double, const Color&, DrawMode) {}
void Image::DrawLineAA(double, double, double, double, const Color&, DrawMode) {}
void Image::FillSpansWithCoverage(std::span<Span>, const Color&, DrawMode, const CoverageMap&) {}
void Image::DrawImage(Image&, int, int, const TRect&, const Color&, DrawMode) {}
void Image::DrawImageF(Image&, float, float, const TRect&, const TRect&, const Color&, DrawMode) {}
void Image::DrawImageRotated(Image&, float, float, const TRect&, const TRect&, const Color&, DrawMode, double, float,
                             float)
{
}
void Image::DrawImageStretched(Image&, const TRect&, const TRect&, const TRect&, const Color&, DrawMode, bool) {}
void Image::DrawImageMatrix(Image&, float, float, const Matrix3&, const TRect&, const Color&, DrawMode, const TRect&,
                            bool)
{
}
void Image::DrawTrianglesTex(Image&, std::span<const TexTriangle>, const TRect&, const Color&, DrawMode, float, float,
                             bool)
{
}
void Image::DrawImageMirror(Image&, int, int, const TRect&, const Color&, DrawMode) {}
void Image::DrawImageStretchedMirror(Image&, const TRect&, const TRect&, const TRect&, const Color&, DrawMode, bool) {}

} // namespace Fw
