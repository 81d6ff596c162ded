// Sends each drawing operation of a surface image its way: to the 3D back end, to the memory image or to the surface.
#include "framework/graphics/D3DInterface.h"
#include "framework/graphics/DDImage.h"
#include "framework/graphics/DDInterface.h"
#include "framework/graphics/Surface.h"
#include "framework/graphics/loops/RotatedWalker.h"
#include "framework/graphics/surface/StretchWalker.h"
#include "framework/graphics/surface/SurfaceBlits.h"
#include "framework/graphics/surface/SurfaceShapes.h"
#include "framework/graphics/swtri/Rasterizer.h"

namespace Fw {

namespace {

// Only a memory image has pixels to draw.
MemoryImage* AsSource(Image& image)
{
    // Marked before the cast, so an image that cannot be drawn here counts as drawn too. The flags
    // are brought up to date because callers choose a blit by them.
    image.m_bDrawn = true;
    auto* source = dynamic_cast<MemoryImage*>(&image);
    if (source)
        source->RecalcTransparency();
    return source;
}

std::optional<RasterFormat> ToRasterFormat(const SurfaceFormat& format)
{
    // Depth alone decides for 32 bits, while the other formats must match exactly. With no match,
    // Rasterize draws nothing.
    if (format.depth == 32)
        return RasterFormat::Rgb888;
    if (format.ToPixelFormat() == Os::kRgb565)
        return RasterFormat::Rgb565;
    if (format.ToPixelFormat() == Os::kRgb555)
        return RasterFormat::Rgb555;
    return std::nullopt;
}

TRect WholePixels(const TRectD& area)
{
    // Both edges are truncated, not the width, so adjoining areas still share an edge. With x 1.6
    // and width 2.8, the edges are 1 and 4 and the width is 3, where truncating the width would
    // give 2.
    const int left = TruncToInt(area.x);
    const int top = TruncToInt(area.y);
    return {left, top, TruncToInt(area.x + area.width) - left, TruncToInt(area.y + area.height) - top};
}

TRect BoundsOf(std::span<const Span> spans)
{
    // The first span is read unconditionally, so spans must not be empty. The high corner is
    // exclusive: spans at (4, 2) of width 3 and (2, 3) of width 4 give low (2, 2), high (7, 4) and
    // a box of 5 by 2.
    TPoint low{spans[0].x, spans[0].y};
    TPoint high = low;
    for (const Span& span : spans) {
        low = {std::min(low.x, span.x), std::min(low.y, span.y)};
        high = {std::max(high.x, span.x + span.width), std::max(high.y, span.y + 1)};
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

} // namespace

D3DInterface& DDImage::Get3D() const
{
    return m_pDisplay->GetD3DInterface();
}

bool DDImage::NeedsSoftwareDrawing() const
{
    // The flags are read as they stand, which is why FillRect and DrawImage call
    // RecalcTransparency first.
    return m_bHasAlpha || m_bHasTrans || IsDisplay3D() || !m_pDisplay;
}

// Runs draw(surface), after which nothing else holds the current pixels. Without a surface the image stays as it is.
template <class Draw>
void DDImage::DrawOnSurface(Draw&& draw)
{
    // LockSurface makes the surface if need be. It refuses for the 3D screen, and when partly
    // transparent pixels prevent a surface.
    if (!m_pDisplay || !LockSurface())
        return;
    draw(*m_pSurface);
    UnlockSurface();
    // Runs even if draw painted nothing, since the surface holds the pixels either way. The count
    // is raised by hand because MarkBitsChanged would drop the surface just drawn on.
    DeleteNonSurfaceData();
    ++m_iChangeCount;
}

// The same for fills, lines and plain blits, which know just two modes and leave a video-only image alone.
template <class Draw>
void DDImage::DrawPrimitive(DrawMode mode, Draw&& draw)
{
    if (!m_bVideoOnly && (mode == DrawMode::Normal || mode == DrawMode::Additive))
        DrawOnSurface(draw);
}

template <class Draw>
void DDImage::Rasterize(Draw&& draw)
{
    DrawOnSurface([&](Surface& surface) {
        if (const std::optional<RasterFormat> format = ToRasterFormat(surface.GetFormat()))
            draw(RasterTarget{surface.GetPixels(), surface.GetPitch(), *format});
    });
}

bool DDImage::FillPolygon(std::span<const TPoint> points, const TRect& clip, const Color& color, DrawMode mode,
                          int offsetX, int offsetY, bool /*convex*/)
{
    if (!Is3DScreen())
        return false;
    Get3D().FillPoly(points, &clip, color, mode, offsetX, offsetY);
    return true;
}

void DDImage::FillRect(const TRect& rect, const Color& color, DrawMode mode)
{
    if (Is3DScreen())
        return Get3D().FillRect(rect, color, mode);
    RecalcTransparency();
    if (NeedsSoftwareDrawing())
        return MemoryImage::FillRect(rect, color, mode);
    // Any mode but Normal picks the additive fill here, but DrawPrimitive lets just Normal and
    // Additive through.
    const auto fill = mode == DrawMode::Normal ? FillRectNormal : FillRectAdditive;
    DrawPrimitive(mode, [&](Surface& surface) { fill(surface, rect, color); });
}

void DDImage::DrawLine(double x1, double y1, double x2, double y2, const Color& color, DrawMode mode)
{
    if (Is3DScreen())
        return Get3D().DrawLine(color, mode, x1, y1, x2, y2);
    if (NeedsSoftwareDrawing())
        return MemoryImage::DrawLine(x1, y1, x2, y2, color, mode);
    const Line line{x1, y1, x2, y2};
    // A line that amounts to a rectangle is filled as one. The qualified call bypasses virtual
    // dispatch, so an override of FillRect in a derived class is not used.
    if (const std::optional<TRect> rect = line.AsRect())
        return DDImage::FillRect(*rect, color, mode);
    const auto draw = mode == DrawMode::Normal ? DrawLineNormal : DrawLineAdditive;
    DrawPrimitive(mode, [&](Surface& surface) { draw(surface, line, color); });
}

void DDImage::DrawLineAA(double x1, double y1, double x2, double y2, const Color& color, DrawMode mode)
{
    if (Is3DScreen())
        return Get3D().DrawLine(color, mode, x1, y1, x2, y2);
    if (NeedsSoftwareDrawing())
        return MemoryImage::DrawLineAA(x1, y1, x2, y2, color, mode);
    const Line line{x1, y1, x2, y2};
    // Comes before the mode test, so an additive line that amounts to a rectangle is still drawn.
    if (const std::optional<TRect> rect = line.AsRect())
        return DDImage::FillRect(*rect, color, mode);
    // There is no additive form.
    if (mode == DrawMode::Normal)
        DrawPrimitive(mode, [&](Surface& surface) { DrawLineAANormal(surface, line, color); });
}

void DDImage::FillSpansWithCoverage(std::span<Span> spans, const Color& color, DrawMode mode,
                                    const CoverageMap& coverage)
{
    // BoundsOf relies on this, as it reads the first span.
    if (spans.empty())
        return;
    if (Is3DScreen())
        return FillSpansThroughImage(spans, color, mode, coverage);
    DrawOnSurface([&](Surface& surface) { BlendSpans(surface, spans, color, coverage); });
}

void DDImage::FillSpansThroughImage(std::span<Span> spans, const Color& color, DrawMode mode,
                                    const CoverageMap& coverage)
{
    // The spans are drawn into a temporary image just large enough for them, which is then drawn
    // on the 3D screen at the same place. The caller's spans are shifted in place: with bounds at
    // x 100, a span at x 105 moves to 5.
    const TRect bounds = BoundsOf(spans);
    for (Span& span : spans) {
        span.x -= bounds.x;
        span.y -= bounds.y;
    }
    // The coverage is shifted by the same amount, so each span still meets its own part of it.
    CoverageMap moved = coverage;
    moved.area.x -= bounds.x;
    moved.area.y -= bounds.y;

    MemoryImage shape(GetHost());
    shape.Create(bounds.width, bounds.height);
    shape.FillSpansWithCoverage(spans, color, mode, moved);
    // The colour is already in the shape, so white keeps it from being applied twice.
    DrawImage(shape, bounds.x, bounds.y, shape.GetRect(), Color::White, mode);
}

void DDImage::DrawImage(Image& source, int x, int y, const TRect& src, const Color& color, DrawMode mode)
{
    source.m_bDrawn = true;
    // A source that lives in a surface needs nothing special here: its texture is made with the key pixels at alpha 0.
    if (Is3DScreen())
        return Get3D().Blt(source, float(x), float(y), src, color, mode, false);

    RecalcTransparency();
    // The cursor's box is drawn on as a surface even in 3D mode.
    const bool opaqueAdopted = m_bAdopted && !m_bHasAlpha && !m_bHasTrans;
    if (NeedsSoftwareDrawing() && !opaqueAdopted)
        return MemoryImage::DrawImage(source, x, y, src, color, mode);

    MemoryImage* image = AsSource(source);
    if (image && mode == DrawMode::Normal)
        DrawImageNormal(*image, x, y, src, color);
    else if (image)
        BlendImage(*image, {{x, y}, src}, color, mode);
}

void DDImage::DrawImageNormal(MemoryImage& source, int x, int y, const TRect& src, const Color& color)
{
    const BlitArea area{{x, y}, src};
    // From here on, held means a source that already has its surface; none is made for the sake of
    // this blit.
    const auto* held = dynamic_cast<const DDImage*>(&source);
    if (held && !held->HasSurface())
        held = nullptr;
    const bool white = color == Color::White;

    // A volatile source without a surface is blended from its ARGB pixels, so no native source is
    // requested for it.
    if (white && source.m_bVolatile && !held) {
        DrawPrimitive(DrawMode::Normal, [&](Surface& surface) {
            if (const PixelSource argb = source.GetPixelSource())
                BlendVolatile(surface, area, argb);
        });
    } else if (!white || source.m_bHasAlpha) {
        BlendImage(source, area, color, DrawMode::Normal);
    } else if (held && (m_bVideoMemory || !held->m_bVideoMemory)) {
        // Surface to surface, unless the source alone is flagged for video memory; that pair takes
        // the pixel copy below.
        BlitFrom(*held, {x, y, src.width, src.height}, src);
    } else {
        // The native source is fetched inside the lambda, where DrawOnSurface has already made
        // sure of m_pDisplay.
        DrawPrimitive(DrawMode::Normal, [&](Surface& surface) {
            if (const PixelSource native = source.GetNativeSource(*m_pDisplay))
                CopyPixels(surface, area, native, source.m_bHasTrans);
        });
    }
}

void DDImage::BlitFrom(const DDImage& source, const TRect& dest, const TRect& src)
{
    // The source must have a surface, which both callers check. DrawPrimitive is not used, so a
    // video-only image takes this copy too.
    DrawOnSurface([&](Surface& surface) { surface.Blit(dest, *source.m_pSurface, src, source.m_bHasTrans); });
}

void DDImage::BlendImage(MemoryImage& source, const BlitArea& area, const Color& color, DrawMode mode)
{
    DrawPrimitive(mode, [&](Surface& surface) {
        const PixelSource native = source.GetNativeSource(*m_pDisplay);
        // DrawPrimitive has ruled out other modes, so anything not Normal is additive here. The
        // two modes use different run data: alpha runs, or additive runs that are made for the
        // display.
        if (native && mode == DrawMode::Normal)
            BlendRuns(surface, area, native, source.GetRLAlpha(), color);
        else if (native)
            AddRuns(surface, area, native, source.GetRLAdditive(*m_pDisplay), color);
    });
}

void DDImage::DrawImageMirror(Image& source, int x, int y, const TRect& src, const Color& color, DrawMode mode)
{
    if (Is3DScreen())
        return Get3D().BltMirror(source, float(x), float(y), src, color, mode);
    if (MemoryImage* image = AsSource(source))
        BlendImage(*image, {.dest = {x, y}, .src = src, .mirror = true}, color, mode);
}

void DDImage::DrawImageF(Image& source, float x, float y, const TRect& src, const TRect& clip, const Color& color,
                         DrawMode mode)
{
    source.m_bDrawn = true;
    // Outside 3D a fractional position is handled as a rotation by an angle of 0.
    if (!Is3DScreen())
        return DDImage::DrawImageRotated(source, x, y, src, clip, color, mode, 0, 0, 0);

    const TRectD dest{x, y, double(src.width), double(src.height)};
    const TRectD visible = dest.Intersection(TRectD::From(clip));
    // An unchanged size means the clip cuts nothing off. A source 20 wide at x 10.5 with a clip
    // ending at 25 shows 14.5, so it takes the clipped blit; one wholly outside draws nothing.
    if (visible.width == dest.width && visible.height == dest.height)
        Get3D().Blt(source, x, y, src, color, mode, true);
    else if (!visible.IsEmpty())
        Get3D().BltClipF(source, x, y, src, clip, color, mode);
}

void DDImage::DrawImageRotated(Image& source, float x, float y, const TRect& src, const TRect& clip, const Color& color,
                               DrawMode mode, double angle, float centreX, float centreY)
{
    source.m_bDrawn = true;
    // DrawOnSurface does not look at this flag, so it is tested here.
    if (m_bVideoOnly)
        return;
    if (Is3DScreen())
        return Get3D().BltRotated(source, x, y, clip, color, mode, centreX, centreY, src, angle);
    RecalcTransparency();
    if (NeedsSoftwareDrawing())
        return MemoryImage::DrawImageRotated(source, x, y, src, clip, color, mode, angle, centreX, centreY);

    const std::optional<TRectD> box = DrawImageRotatedHelper(clip, src, x, y, centreX, centreY, angle);
    MemoryImage* image = box ? AsSource(source) : nullptr;
    if (!image)
        return;
    DrawOnSurface([&](Surface& surface) {
        if (const PixelSource argb = image->GetPixelSource())
            BlendRotated(surface, RotatedWalker(*box, src, x, y, centreX, centreY, angle), argb, color, mode);
    });
}

void DDImage::DrawImageStretched(Image& source, const TRect& dest, const TRect& src, const TRect& clip,
                                 const Color& color, DrawMode mode, bool fastStretch)
{
    source.m_bDrawn = true;
    if (Is3DScreen())
        return Get3D().BltStretched(source, dest, src, clip, color, mode, fastStretch, false);
    RecalcTransparency();
    // A fast stretch skips this branch and goes on to the surface even if the image has a colour
    // key.
    if (!fastStretch && NeedsSoftwareDrawing())
        return MemoryImage::DrawImageStretched(source, dest, src, clip, color, mode, fastStretch);

    const std::optional<ClippedStretch> stretch = BltClipF(src, clip, dest);
    if (!stretch)
        return;
    if (!fastStretch)
        return StretchFiltered(source, *stretch, color, mode);

    auto* held = dynamic_cast<DDImage*>(&source);
    // GetSurface is tested last because it may make the source's surface. It gives null if that
    // fails, and the nearest-pixel stretch takes over. Blit takes whole pixels, hence the
    // truncation of the clipped source.
    if (held && color == Color::White && mode == DrawMode::Normal && !held->m_bHasAlpha && held->GetSurface())
        BlitFrom(*held, stretch->dest, WholePixels(stretch->src));
    else
        StretchNearest(source, *stretch, color, mode, false);
}

void DDImage::DrawImageStretchedMirror(Image& source, const TRect& dest, const TRect& src, const TRect& clip,
                                       const Color& color, DrawMode mode, bool fastStretch)
{
    source.m_bDrawn = true;
    if (Is3DScreen())
        return Get3D().BltStretched(source, dest, src, clip, color, mode, fastStretch, true);
    if (const std::optional<ClippedStretch> stretch = BltMirrorClipF(src, clip, dest))
        StretchNearest(source, *stretch, color, mode, true);
}

void DDImage::StretchFiltered(Image& source, const ClippedStretch& stretch, const Color& color, DrawMode mode)
{
    // The temporary image covers just the clipped destination, so no clip is needed when it is
    // drawn. Colour and mode are left to that drawing, which picks the route that suits this
    // image.
    MemoryImage stretched(GetHost());
    stretched.Create(stretch.dest.width, stretch.dest.height);
    stretched.DrawImageStretchedFiltered(source, {stretched.GetRect(), stretch.src});
    DrawImage(stretched, stretch.dest.x, stretch.dest.y, stretched.GetRect(), color, mode);
}

void DDImage::StretchNearest(Image& source, const ClippedStretch& stretch, const Color& color, DrawMode mode,
                             bool mirror)
{
    MemoryImage* image = AsSource(source);
    if (!image)
        return;
    DrawOnSurface([&](Surface& surface) {
        StretchWalker walker(stretch.dest, stretch.src);
        // Cut to both rectangles, so that neither writes nor reads leave their pixels.
        walker.CutTo(surface.GetRect(), image->GetRect());
        if (const PixelSource native = image->GetNativeSource(*m_pDisplay))
            BlendStretched(surface, walker, mirror, native, color, mode);
    });
}

// The rasteriser knows no draw mode, so outside 3D these two always draw normally.
void DDImage::DrawImageMatrix(Image& source, float x, float y, const Matrix3& matrix, const TRect& clip,
                              const Color& color, DrawMode mode, const TRect& src, bool linearBlend)
{
    source.m_bDrawn = true;
    if (Is3DScreen())
        return Get3D().BltTransformed(source, matrix, &clip, color, mode, src, linearBlend, x, y, /*centred=*/true);
    // Draws nothing when the surface's format has no raster equivalent, though the other copies of
    // the pixels are still dropped.
    Rasterize([&](const RasterTarget& target) {
        DrawImageMatrixHelper(source, x, y, matrix, src, clip, color, linearBlend, target);
    });
}

void DDImage::DrawTrianglesTex(Image& texture, std::span<const TexTriangle> triangles, const TRect& clip,
                               const Color& color, DrawMode mode, float offsetX, float offsetY, bool linearBlend)
{
    texture.m_bDrawn = true;
    if (Is3DScreen())
        return Get3D().DrawTrianglesTex(triangles, color, mode, texture, offsetX, offsetY, linearBlend);
    Rasterize([&](const RasterTarget& target) {
        DrawTrianglesHelper(texture, triangles, clip, color, offsetX, offsetY, linearBlend, target);
    });
}

} // namespace Fw
