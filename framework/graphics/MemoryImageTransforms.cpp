// The rotated, stretched and textured drawing of MemoryImage.
#include "framework/graphics/MemoryImage.h"

#include "framework/base/Numbers.h"
#include "framework/graphics/Matrix3.h"
#include "framework/graphics/loops/ArgbBlends.h"
#include "framework/graphics/loops/PixelGrid.h"
#include "framework/graphics/loops/Resampler.h"
#include "framework/graphics/loops/RotatedWalker.h"
#include "framework/graphics/swtri/Rasterizer.h"

#include <cmath>

namespace Fw {
namespace {

// Only memory images can be read; anything else draws nothing.
MemoryImage* UseAsSource(Image& source)
{
    // The mark comes before the cast, so a source of another type is flagged as drawn too,
    // although the caller gets null.
    source.m_bDrawn = true;
    return dynamic_cast<MemoryImage*>(&source);
}

PixelSource ReadPixels(Image& source)
{
    // An empty PixelSource stands for a source that cannot be read, and callers test for it before
    // they draw.
    MemoryImage* image = UseAsSource(source);
    return image ? image->GetPixelSource() : PixelSource{};
}

// Cuts a stretch to the clip and takes the matching share off the source, in fractions of a pixel.
// Take a source 50 wide, drawn 100 wide at 0, with a clip that starts at 25: the scale is 0.5, 75
// pixels are shown, and the source area starts at 12.5 and is 50 - 25 * 0.5 = 37.5 wide. Mirrored,
// nothing is cut at the right, so the area starts at 0 with the same width.
std::optional<ClippedStretch> ClipStretch(const TRect& src, const TRect& clip, const TRect& dest, bool mirror)
{
    // An empty destination has an empty intersection as well, so this return also keeps the
    // divisions below from meeting a zero.
    const TRect shown = dest.Intersection(clip);
    if (shown.IsEmpty())
        return std::nullopt;
    const double scaleX = double(src.width) / dest.width;
    const double scaleY = double(src.height) / dest.height;
    // In a mirror, what is cut off at the destination's right comes from the source's left.
    const double cutLeft = mirror ? double(dest.Right() - shown.Right()) : shown.x - dest.x;
    const TRectD area{src.x + cutLeft * scaleX, src.y + (shown.y - dest.y) * scaleY,
                      src.width + (shown.width - dest.width) * scaleX,
                      src.height + (shown.height - dest.height) * scaleY};
    if (area.IsEmpty())
        return std::nullopt;
    return ClippedStretch{shown, area};
}

} // namespace

std::optional<TRectD> MemoryImage::DrawImageRotatedHelper(const TRect& clip, const TRect& src, float x, float y,
                                                          float centreX, float centreY, double angle)
{
    // Only a starting value for the search for the least and greatest corner. It has to lie beyond
    // any real coordinate, so that the first corner replaces it.
    constexpr float kFarAway = 10'000'000;
    const float cosine = std::cos(float(angle));
    const float sine = std::sin(float(angle));
    hxVec2 least{kFarAway, kFarAway};
    hxVec2 most{-kFarAway, -kFarAway};
    // The corners are taken relative to the centre of rotation, turned, and moved back. With x and
    // y at 0, a source of 10 by 4 turned a quarter about its centre at 5, 2 has corners from 3 to
    // 7 across and from -3 to 7 down, so the box is 4 wide and 10 high.
    for (const float px : {-centreX, float(src.width) - centreX}) {
        for (const float py : {-centreY, float(src.height) - centreY}) {
            const hxVec2 corner{x + centreX + px * cosine + py * sine, y + centreY - px * sine + py * cosine};
            least = {std::min(least.x, corner.x), std::min(least.y, corner.y)};
            most = {std::max(most.x, corner.x), std::max(most.y, corner.y)};
        }
    }
    const TRectD box = TRectD{least.x, least.y, most.x - least.x, most.y - least.y}.Intersection(TRectD::From(clip));
    return box.IsEmpty() ? std::nullopt : std::optional(box);
}

std::optional<ClippedStretch> MemoryImage::BltClipF(const TRect& src, const TRect& clip, const TRect& dest)
{
    return ClipStretch(src, clip, dest, false);
}

std::optional<ClippedStretch> MemoryImage::BltMirrorClipF(const TRect& src, const TRect& clip, const TRect& dest)
{
    return ClipStretch(src, clip, dest, true);
}

void MemoryImage::DrawImageF(Image& source, float x, float y, const TRect& src, const TRect& clip, const Color& color,
                             DrawMode mode)
{
    // An angle of 0 leaves just the shift, and the rotated path keeps the fraction of the
    // position, which whole-pixel blits cannot.
    DrawImageRotated(source, x, y, src, clip, color, mode, 0, 0, 0);
}

void MemoryImage::DrawImageRotated(Image& source, float x, float y, const TRect& src, const TRect& clip,
                                   const Color& color, DrawMode mode, double angle, float centreX, float centreY)
{
    // ReadPixels sets this too, but is not reached when the box is clipped away.
    source.m_bDrawn = true;
    // The box is cut to the clip and not to this image, so the clip is expected to lie within the
    // image.
    const auto box = DrawImageRotatedHelper(clip, src, x, y, centreX, centreY, angle);
    if (!box)
        return;
    const PixelGrid grid = GetGrid();
    const PixelSource pixels = ReadPixels(source);
    if (!grid || !pixels)
        return;

    const uint32_t tint = color.ToArgb();
    // Every mode other than normal is additive here, whereas DrawImage draws nothing for modes it
    // does not know.
    const bool additive = mode != DrawMode::Normal;
    RotatedWalker(*box, src, x, y, centreX, centreY, angle)
        .Walk(grid, pixels, [=](uint32_t under, const BilinearSample& over) {
            return ArgbBlends::Rotated(under, over, tint, additive);
        });
    MarkBitsChanged();
}

// Stretches are always normal, whatever the mode.
void MemoryImage::DrawImageStretched(Image& source, const TRect& dest, const TRect& src, const TRect& clip,
                                     const Color& color, DrawMode, bool fastStretch)
{
    source.m_bDrawn = true;
    // Fonts scale their glyphs through this without a Graphics, so it tests its own rectangles.
    const auto stretch = BltClipF(src, clip.Intersection(GetRect()), dest);
    // The source rectangle is checked against the source before either path turns it into pixel
    // offsets.
    if (!stretch || !source.IsValidSource(src))
        return;
    // The two paths treat the colour differently: the fast one draws only with white, and the
    // filtered one is not given the colour at all.
    if (fastStretch)
        DrawImageStretchedFast(source, *stretch, color);
    else
        DrawImageStretchedFiltered(source, *stretch);
}

void MemoryImage::DrawImageStretchedFast(Image& source, const ClippedStretch& stretch, const Color& color)
{
    if (color != Color::White)
        return;
    const PixelGrid grid = GetGrid();
    const PixelSource from = ReadPixels(source);
    if (!grid || !from)
        return;

    const TRect& dest = stretch.dest;
    const TRectD& area = stretch.src;
    // Source pixels for each destination pixel. Clipping shortens both sides in proportion, so the
    // step is still the scale of the whole stretch, as in 37.5 / 75 = 0.5.
    const double stepX = area.width / dest.width;
    const double stepY = area.height / dest.height;
    from.Visit([&](auto pixels) {
        for (int y = 0; y < dest.height; ++y) {
            const auto over = pixels + from.Offset(0, TruncToInt(area.y + y * stepY));
            uint32_t* under = &grid.At(dest.x, dest.y + y);
            // Takes the source pixel that the position falls in, without blending neighbours. From
            // 12.5 with a step of 0.5, the columns read are 12, 13, 13 and 14. Multiplying afresh
            // for each x keeps rounding errors from adding up along the row.
            for (int x = 0; x < dest.width; ++x)
                under[x] = ArgbBlends::Blit(under[x], over[TruncToInt(area.x + x * stepX)]);
        }
    });
    MarkBitsChanged();
}

void MemoryImage::DrawImageStretchedFiltered(Image& source, const ClippedStretch& stretch)
{
    const PixelGrid grid = GetGrid();
    const PixelSource from = ReadPixels(source);
    if (!grid || !from)
        return;

    const TRect& dest = stretch.dest;
    // The result has exactly the size of the clipped destination, with its rows packed, so row y
    // starts at y * dest.width. An empty result means there is nothing to draw, and the bits stay
    // unmarked.
    const std::vector<uint32_t> scaled = Resample(from, source.GetRect(), stretch.src, dest.width, dest.height);
    if (scaled.empty())
        return;
    for (int y = 0; y < dest.height; ++y) {
        uint32_t* under = &grid.At(dest.x, dest.y + y);
        std::transform(under, under + dest.width, &scaled[size_t(y) * dest.width], under, ArgbBlends::FilteredStretch);
    }
    MarkBitsChanged();
}

RasterTarget MemoryImage::GetRasterTarget()
{
    // Cleared alpha flags count only when the mode was forced. Otherwise the target keeps its
    // alpha channel, so that the rasteriser's alpha is not lost.
    const bool opaque = m_bForcedMode && !m_bHasAlpha && !m_bHasTrans;
    // The rasteriser wants the pitch in bytes, so an image 100 pixels wide has a pitch of 400.
    return {GetBits(), m_iWidth * int(sizeof(uint32_t)), opaque ? RasterFormat::Rgb888 : RasterFormat::Argb8888};
}

// The rasteriser cannot add, so the next two ignore the mode.
void MemoryImage::DrawImageMatrix(Image& source, float x, float y, const Matrix3& matrix, const TRect& clip,
                                  const Color& color, DrawMode, const TRect& src, bool linearBlend)
{
    const RasterTarget target = GetRasterTarget();
    if (!target.bits)
        return;
    DrawImageMatrixHelper(source, x, y, matrix, src, clip, color, linearBlend, target);
    MarkBitsChanged();
}

void MemoryImage::DrawTrianglesTex(Image& texture, std::span<const TexTriangle> triangles, const TRect& clip,
                                   const Color& color, DrawMode, float offsetX, float offsetY, bool linearBlend)
{
    const RasterTarget target = GetRasterTarget();
    if (!target.bits)
        return;
    DrawTrianglesHelper(texture, triangles, clip, color, offsetX, offsetY, linearBlend, target);
    MarkBitsChanged();
}

void MemoryImage::DrawImageMatrixHelper(Image& source, float x, float y, const Matrix3& matrix, const TRect& src,
                                        const TRect& clip, const Color& color, bool linearBlend,
                                        const RasterTarget& target)
{
    MemoryImage* texture = UseAsSource(source);
    if (!texture)
        return;

    // The matrix works about the middle of the source rectangle: a 64 by 32 source has corners at
    // -32 or 32 and -16 or 16 before mapping, and x and y then place that middle. Texture
    // coordinates are fractions of the whole image, so a rectangle from 64 to 128 in an image 256
    // wide runs from 0.25 to 0.5.
    const auto corner = [&](int right, int below) {
        const hxVec2 mapped =
            matrix.Map((float(right) - 0.5f) * float(src.width), (float(below) - 0.5f) * float(src.height));
        // The rasteriser has the centres of pixels at whole numbers.
        return TexVertex{mapped.x + x - 0.5f, mapped.y + y - 0.5f,
                         float(src.x + right * src.width) / float(source.m_iWidth),
                         float(src.y + below * src.height) / float(source.m_iHeight), Color::White.ToArgb()};
    };
    // The order is that of a triangle strip, whose two triangles share the middle pair of corners.
    // Going round the rectangle instead would not cover it properly.
    const TexVertex strip[] = {corner(0, 0), corner(1, 0), corner(0, 1), corner(1, 1)};
    RasterizePolygon(clip, color, strip, texture, target, linearBlend, false);
}

void MemoryImage::DrawTrianglesHelper(Image& texture, std::span<const TexTriangle> triangles, const TRect& clip,
                                      const Color& color, float offsetX, float offsetY, bool linearBlend,
                                      const RasterTarget& target)
{
    // This may be null, and unlike in DrawImageMatrixHelper it is then passed on to
    // RasterizePolygon.
    MemoryImage* image = UseAsSource(texture);
    // Each triangle is taken by value, since the offsets are added to its vertices and the
    // caller's must stay as they are.
    for (TexTriangle triangle : triangles) {
        bool vertexColors = false;
        for (TexVertex& vertex : triangle) {
            vertex.x += offsetX;
            vertex.y += offsetY;
            // One vertex with a colour other than 0 is enough for the triangle to use vertex
            // colours; the flag starts afresh for each triangle.
            vertexColors |= vertex.color != 0;
        }
        RasterizePolygon(clip, color, triangle, image, target, linearBlend, vertexColors);
    }
}

} // namespace Fw
