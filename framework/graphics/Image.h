// The base of every image: its size and cel grid, and the operations through which a Graphics draws into it. A plain
// Image has no pixels and swallows all drawing.
//
// The operations take destination coordinates. Graphics has seen to it that fills, lines, plain blits and clip
// rectangles lie inside the destination, and source rectangles inside the source.
#pragma once

#include "framework/base/Color.h"
#include "framework/base/TRect.h"
#include "framework/graphics/AnimInfo.h"
#include "framework/graphics/DrawMode.h"
#include "framework/graphics/Span.h"
#include "framework/graphics/TexVertex.h"

#include <array>
#include <optional>
#include <span>
#include <string>

struct Matrix3;

namespace Fw {

class Image {
public:
    Image() = default;
    // Copies the size, the cel grid and the animation, but not the path.
    Image(const Image& other);
    Image& operator=(const Image&) = delete;
    virtual ~Image() = default;

    TRect GetRect() const { return {0, 0, m_iWidth, m_iHeight}; }

    // Whether a blit may read this part of the image.
    bool IsValidSource(const TRect& src) const { return !src.IsEmpty() && GetRect().Contains(src); }
    // The top, bottom, left and right of the outline that DrawRect draws.
    static std::array<TRect, 4> OutlineSides(const TRect& rect);

    // Takes over the cel grid and the animation.
    void CopyAttributes(const Image& other);

    // Whether this is the screen while the display draws in 3D.
    virtual bool Is3DScreen() const { return false; }
    // An image on a display surface is cheaper to draw on while it stays locked. False when nothing was done.
    virtual bool LockSurface() { return false; }
    virtual bool UnlockSurface() { return false; }

    // False when the image cannot draw polygons.
    virtual bool FillPolygon(std::span<const TPoint> points, const TRect& clip, const Color& color, DrawMode mode,
                             int offsetX, int offsetY, bool convex);
    virtual void FillRect(const TRect& rect, const Color& color, DrawMode mode);
    // The outline covers width + 1 by height + 1 pixels.
    virtual void DrawRect(const TRect& rect, const Color& color, DrawMode mode);
    virtual void ClearRect(const TRect& rect);
    virtual void DrawLine(double x1, double y1, double x2, double y2, const Color& color, DrawMode mode);
    virtual void DrawLineAA(double x1, double y1, double x2, double y2, const Color& color, DrawMode mode);
    virtual void FillSpans(std::span<const Span> spans, const Color& color, DrawMode mode);
    // May leave the spans moved.
    virtual void FillSpansWithCoverage(std::span<Span> spans, const Color& color, DrawMode mode,
                                       const CoverageMap& coverage);

    virtual void DrawImage(Image& source, int x, int y, const TRect& src, const Color& color, DrawMode mode);
    virtual void DrawImageF(Image& source, float x, float y, const TRect& src, const TRect& clip, const Color& color,
                            DrawMode mode);
    // Turns the source, placed at (x, y), counter-clockwise by `angle` radians about a centre that is measured from
    // its top-left corner.
    virtual void DrawImageRotated(Image& source, float x, float y, const TRect& src, const TRect& clip,
                                  const Color& color, DrawMode mode, double angle, float centreX, float centreY);
    virtual void DrawImageStretched(Image& source, const TRect& dest, const TRect& src, const TRect& clip,
                                    const Color& color, DrawMode mode, bool fastStretch);
    // Maps the source about its centre, which then lands on (x, y).
    virtual void DrawImageMatrix(Image& source, float x, float y, const Matrix3& matrix, const TRect& clip,
                                 const Color& color, DrawMode mode, const TRect& src, bool linearBlend);
    virtual void DrawTrianglesTex(Image& texture, std::span<const TexTriangle> triangles, const TRect& clip,
                                  const Color& color, DrawMode mode, float offsetX, float offsetY, bool linearBlend);
    virtual void DrawImageMirror(Image& source, int x, int y, const TRect& src, const Color& color, DrawMode mode);
    virtual void DrawImageStretchedMirror(Image& source, const TRect& dest, const TRect& src, const TRect& clip,
                                          const Color& color, DrawMode mode, bool fastStretch);

    bool m_bDrawn = false; // has been the source of a blit
    std::string m_strPath; // of the file that it was loaded from
    int m_iWidth = 0;
    int m_iHeight = 0;
    int m_iCelRows = 1;
    int m_iCelColumns = 1;
    std::optional<AnimInfo> m_Animation;
};

// The destination of a Graphics that was made on no image.
extern Image gNullDestImage;

} // namespace Fw
