/*
 * Turns drawing calls in a caller's local coordinates into calls on a destination image. A typical
 * draw checks its source, adds the translation, limits the result to the visible area and hands on
 * a colour and the draw mode. Plain copies are cut to shape here, while stretched, rotated and
 * matrix draws pass the visible area along with the request. The state is a plain base struct, so
 * saving, restoring and copying a context are struct copies. Methods built on other draws, such as
 * the boxes, must pass untranslated coordinates, because the inner draw translates again.
 */
#include "framework/graphics/Graphics.h"

#include "framework/base/Numbers.h"
#include "framework/graphics/Image.h"
#include "framework/graphics/Transform2D.h"

#include <cmath>
#include <utility>

namespace Fw {
namespace {

bool CanDraw(const Image* image, const TRect& src)
{
    return image && image->IsValidSource(src);
}

// Accepts null, so that callers can form the source rectangle before CanDraw has rejected the
// image.
TRect WholeOf(const Image* image)
{
    return image ? image->GetRect() : TRect{};
}

// Orders a line's ends by the coordinate a, and cuts it to the pixels from `start` up to `end`; b is the other one.
bool ClipLineAxis(double& a1, double& b1, double& a2, double& b2, double start, double end)
{
    if (a1 > a2) {
        std::swap(a1, a2);
        std::swap(b1, b2);
    }
    // The max also rejects an empty range, where `start` is not below `end`.
    if (a2 < start || std::max(a1, start) >= end)
        return false;
    // Here a1 < start <= a2, so the divisor is above zero. With start 0, a line from a = -10, b =
    // 0 to a = 10, b = 20 then begins at a = 0, b = 10.
    if (a1 < start) {
        b1 += (b2 - b1) / (a2 - a1) * (start - a1);
        a1 = start;
    }
    // The slope is unchanged by the cut above, so the shortened line still serves. When a1 lies
    // between end - 1 and end, a2 ends up before a1; ClipLine deals with that.
    if (a2 >= end) {
        b2 += (b2 - b1) / (a2 - a1) * (end - 1 - a2);
        a2 = end - 1;
    }
    return true;
}

// One axis of a box: a corner at each end, and tiles of the source's middle third between them.
struct BoxAxis {
    // `size` is both the source length of a tile and the step between tiles. The clip range
    // matters only for edges and centre; for a corner part it spans the whole destination.
    struct Part {
        int srcStart;
        int size;
        int64_t destStart;
        int64_t tiles;
        int clipStart;
        int clipSize;
    };

    // The source must not be empty, or `tile` would be 0 and the division fail. A source of 10
    // gives corners of 3 and a tile of 4; a destination of 25 leaves a gap of 19, so 5 tiles cover
    // 20 pixels and clipping removes the last one. If the destination is shorter than two corners,
    // the gap is negative, no middle tiles are drawn and the corners overlap. The 64-bit sums keep
    // extreme coordinates from overflowing.
    BoxAxis(int srcStart, int srcSize, int destStart, int destSize)
    {
        const int corner = srcSize / 3;
        const int tile = srcSize - 2 * corner;
        const int64_t gapStart = int64_t(destStart) + corner;
        const int64_t gap = int64_t(destSize) - 2 * corner;
        first = {srcStart, corner, destStart, 1, destStart, destSize};
        middle = {srcStart + corner, tile, gapStart, (gap + tile - 1) / tile, SaturateToInt(gapStart),
                  SaturateToInt(gap)};
        last = {srcStart + corner + tile, corner, gapStart + gap, 1, destStart, destSize};
    }

    Part first;
    Part middle;
    Part last;
};

void DrawBoxTiles(Graphics& g, Image* image, const BoxAxis::Part& across, const BoxAxis::Part& down)
{
    for (int64_t column = 0; column < across.tiles; ++column) {
        for (int64_t row = 0; row < down.tiles; ++row) {
            g.DrawImageSrcRect(image, SaturateToInt(across.destStart + column * across.size),
                               SaturateToInt(down.destStart + row * down.size),
                               {across.srcStart, down.srcStart, across.size, down.size});
        }
    }
}

} // namespace

Graphics::Graphics(Image* destination)
{
    m_pDestination = destination ? destination : &gNullDestImage;
    m_ClipRect = m_pDestination->GetRect();
    m_bIs3D = m_pDestination->Is3DScreen();
}

// The stack is deliberately not copied: a PopState on the copy cannot bring back a state that was
// pushed on the original.
Graphics::Graphics(const Graphics& other)
    : GraphicsState(other)
{
}

std::unique_ptr<Graphics> Graphics::Create() const
{
    return std::make_unique<Graphics>(*this);
}

void Graphics::PushState()
{
    // Slices off the GraphicsState part; the stack itself is not saved.
    m_vStateStack.push_back(*this);
}

void Graphics::PopState()
{
    if (m_vStateStack.empty())
        return;
    // Copy before removing, since the reference from back() dies with the pop. The destination is
    // restored too.
    CopyStateFrom(m_vStateStack.back());
    m_vStateStack.pop_back();
}

// Fractions accumulate and are dropped only when a draw forms its rectangle. A clip rectangle that
// is already set does not move along.
void Graphics::Translate(float dx, float dy)
{
    m_fTranslationX += dx;
    m_fTranslationY += dy;
}

void Graphics::ClipRect(int x, int y, int width, int height)
{
    // An intersection can only shrink the area, so to widen it again a caller must pop a saved
    // state or set m_ClipRect itself.
    m_ClipRect = m_ClipRect.Intersection(Translated(x, y, width, height));
}

void Graphics::FillRect(int x, int y, int width, int height)
{
    if (m_Color.alpha > 0)
        m_pDestination->FillRect(Translated(x, y, width, height).Intersection(VisibleArea()), PenColor(), m_DrawMode);
}

void Graphics::DrawRect(int x, int y, int width, int height)
{
    if (m_Color.alpha <= 0)
        return;
    const TRect rect = Translated(x, y, width, height);
    const TRect visible = VisibleArea();
    // The comparisons are strict because the outline reaches one pixel past the rectangle: at x =
    // 0 with width 9 it covers columns 0 to 9, which needs a visible right edge of at least 10.
    const bool whollyVisible = width >= 0 && height >= 0 && visible.Contains(rect.x, rect.y)
                               && rect.Right() < visible.Right() && rect.Bottom() < visible.Bottom();
    if (whollyVisible)
        return m_pDestination->DrawRect(rect, PenColor(), m_DrawMode);
    // The sides are built from the untranslated arguments, as FillRect translates them; using
    // `rect` would shift them twice.
    for (const TRect& side : Image::OutlineSides({x, y, width, height}))
        FillRect(side);
}

// Clips along x first, then along y with the roles swapped, which leaves the ends ordered from top
// to bottom. The sum is not finite if any coordinate is infinite or NaN. As an example of the last
// step, take a visible area of 100 by 100 and a line from (0, 99.5) to (99, 100.5): cutting y2 to
// 99 moves x2 to -49.5, and the clamp brings it back to 0.
bool Graphics::ClipLine(double& x1, double& y1, double& x2, double& y2) const
{
    const TRect visible = VisibleArea();
    const auto right = double(visible.Right());
    if (!std::isfinite(x1 + y1 + x2 + y2) || !ClipLineAxis(x1, y1, x2, y2, visible.x, right)
        || !ClipLineAxis(y1, x1, y2, x2, visible.y, double(visible.Bottom())))
        return false;

    // A flat line that starts inside the last row is cut back to the top of that row, which lies before its start and
    // can be far to the side.
    if (x2 < visible.x || x2 >= right)
        x2 = std::clamp<double>(x2, visible.x, right - 1);
    return true;
}

void Graphics::DrawLine(int x1, int y1, int x2, int y2)
{
    double startX = x1 + double(m_fTranslationX);
    double startY = y1 + double(m_fTranslationY);
    double endX = x2 + double(m_fTranslationX);
    double endY = y2 + double(m_fTranslationY);
    if (ClipLine(startX, startY, endX, endY))
        m_pDestination->DrawLine(startX, startY, endX, endY, PenColor(), m_DrawMode);
}

void Graphics::DrawImage(Image* image, int x, int y)
{
    DrawImageSrcRect(image, x, y, WholeOf(image));
}

void Graphics::DrawImageSrcRect(Image* image, int x, int y, const TRect& src)
{
    if (!CanDraw(image, src))
        return;
    const TRect dest = Translated(x, y, src.width, src.height);
    // The scaled path leaves clipping to the destination, because the cut below assumes one source
    // pixel per destination pixel.
    if (m_fScaleX != 1 || m_fScaleY != 1)
        return DrawImageScaled(*image, dest, src);

    const TRect shown = dest.Intersection(VisibleArea());
    if (shown.IsEmpty())
        return;
    // What is cut off at the left or top is skipped in the source as well: a destination at x = -5
    // and 20 wide, clipped at 0, starts 5 pixels into `src` and is 15 wide.
    const TRect part{src.x + (shown.x - dest.x), src.y + (shown.y - dest.y), shown.width, shown.height};
    m_pDestination->DrawImage(*image, shown.x, shown.y, part, ImageColor(), m_DrawMode);
}

// `dest` is already translated, so the scale origin is a destination point. Positions round down
// and sizes up, so neighbouring tiles may overlap but leave no gap: at scale 1.5 about 10, a tile
// at 10 of width 5 covers 10 to 17, and the next one, at 15, starts at 17.
void Graphics::DrawImageScaled(Image& image, const TRect& dest, const TRect& src)
{
    const auto position = [](int unscaled, float scale, float origin) {
        return TruncToInt(std::floor((float(unscaled) - origin) * scale) + origin);
    };
    const auto size = [](int unscaled, float scale) { return TruncToInt(std::ceil(float(unscaled) * scale)); };
    const TRect scaled{position(dest.x, m_fScaleX, m_fScaleOriginX), position(dest.y, m_fScaleY, m_fScaleOriginY),
                       size(dest.width, m_fScaleX), size(dest.height, m_fScaleY)};
    m_pDestination->DrawImageStretched(image, scaled, src, VisibleArea(), ImageColor(), m_DrawMode, m_bFastStretch);
}

void Graphics::DrawImageMirror(Image* image, int x, int y, const TRect& src)
{
    // Mirrored draws ignore the scale.
    const TRect dest = Translated(x, y, src.width, src.height);
    const TRect shown = dest.Intersection(VisibleArea());
    if (!CanDraw(image, src) || shown.IsEmpty())
        return;
    // What is cut off at the destination's right comes from the source's left.
    const TRect part{src.x + int(dest.Right() - shown.Right()), src.y + (shown.y - dest.y), shown.width, shown.height};
    m_pDestination->DrawImageMirror(*image, shown.x, shown.y, part, ImageColor(), m_DrawMode);
}

void Graphics::DrawImageStretched(Image* image, int x, int y, int width, int height)
{
    DrawImageStretchedSrc(image, {x, y, width, height}, WholeOf(image));
}

void Graphics::DrawImageStretchedSrc(Image* image, const TRect& dest, const TRect& src)
{
    DrawImageMirrorStretched(image, dest, src, false);
}

// Serves both directions; only the image method differs. The source goes on uncut, since a clipped
// edge of a stretched picture may fall inside a source pixel.
void Graphics::DrawImageMirrorStretched(Image* image, const TRect& dest, const TRect& src, bool mirror)
{
    if (!CanDraw(image, src))
        return;
    const auto stretch = mirror ? &Image::DrawImageStretchedMirror : &Image::DrawImageStretched;
    (m_pDestination->*stretch)(*image, Translated(dest.x, dest.y, dest.width, dest.height), src, VisibleArea(),
                               ImageColor(), m_DrawMode, m_bFastStretch);
}

void Graphics::DrawImageF(Image* image, float x, float y, const TRect& src)
{
    if (!CanDraw(image, src))
        return;
    // The translation is added without truncation, so the image receives the fractional position.
    m_pDestination->DrawImageF(*image, x + m_fTranslationX, y + m_fTranslationY, src, VisibleArea(), ImageColor(),
                               m_DrawMode);
}

void Graphics::DrawImageRotated(Image* image, float x, float y, float centreX, float centreY, std::optional<TRect> src,
                                double angle)
{
    // The default is evaluated even for a null image, which WholeOf turns into an empty rectangle
    // for CanDraw to refuse.
    const TRect part = src.value_or(WholeOf(image));
    if (!CanDraw(image, part))
        return;
    m_pDestination->DrawImageRotated(*image, x + m_fTranslationX, y + m_fTranslationY, part, VisibleArea(),
                                     ImageColor(), m_DrawMode, angle, centreX, centreY);
}

void Graphics::DrawImageTransform(Image* image, const Transform2D& transform, const TRect& src, float x, float y)
{
    if (!CanDraw(image, src))
        return;
    // The matrix path calls the destination directly and must add the translation itself. The
    // paths below go through this class's own methods, which add it, so they work with plain x and
    // y.
    if (transform.IsMatrixMode() || m_pDestination->Is3DScreen()) {
        return m_pDestination->DrawImageMatrix(*image, x + m_fTranslationX, y + m_fTranslationY, transform.GetMatrix(),
                                               VisibleArea(), ImageColor(), m_DrawMode, src, m_bLinearBlend);
    }

    constexpr hxVec2 kHalfPixel{0.5f, 0.5f};
    const hxVec2 place{x, y};
    const hxVec2 half{float(src.width) * 0.5f, float(src.height) * 0.5f};
    const hxVec2 pre = transform.GetPreTranslation();
    const hxVec2 post = transform.GetPostTranslation();
    if (transform.HasRotation()) {
        // The pivot lands on `post + place`, plus half a pixel. A 20 by 10 source at (100, 50)
        // without extra translations has its centre at (10, 5) and its corner at (90.5, 45.5).
        const hxVec2 centre = half - pre;
        const hxVec2 corner = post + place - centre + kHalfPixel;
        return DrawImageRotated(image, corner.x, corner.y, centre.x, centre.y, src, transform.GetRotation());
    }

    // Without rotation or scale the two translations simply add up. The half pixel makes a later
    // truncation round a positive corner to the nearest pixel.
    const hxVec2 corner = post + pre + place - half + kHalfPixel;
    const hxVec2 scale = transform.GetScale();
    if (!transform.HasScale())
        return DrawImageF(image, corner.x, corner.y, src);
    if (scale == hxVec2{-1, 1})
        return DrawImageMirror(image, TruncToInt(corner.x), TruncToInt(corner.y), src);

    // Half the scaled size is taken off on each side to keep the centre in place: a 20 by 10
    // source at scale 2, placed at (100, 50), fills 40 by 20 pixels from (80, 40).
    const hxVec2 scaledHalf{scale.x * half.x, scale.y * half.y};
    const hxVec2 scaledCorner = post + place - scaledHalf;
    const TRect dest{TruncToInt(scaledCorner.x), TruncToInt(scaledCorner.y), TruncToInt(scaledHalf.x * 2),
                     TruncToInt(scaledHalf.y * 2)};
    DrawImageMirrorStretched(image, dest, src, scale.x == -1);
}

void Graphics::DrawTrianglesTex(Image* texture, std::span<const TexTriangle> triangles)
{
    if (!CanDraw(texture, WholeOf(texture)))
        return;
    // The vertices are passed on as they are, with the translation alongside.
    m_pDestination->DrawTrianglesTex(*texture, triangles, VisibleArea(), ImageColor(), m_DrawMode, m_fTranslationX,
                                     m_fTranslationY, m_bLinearBlend);
}

void Graphics::DrawImageBox(const TRect& src, const TRect& dest, Image* image)
{
    if (!CanDraw(image, src))
        return;
    // Must follow CanDraw, which rules out the empty source that BoxAxis cannot divide by.
    const BoxAxis across(src.x, src.width, dest.x, dest.width);
    const BoxAxis down(src.y, src.height, dest.y, dest.height);

    for (const BoxAxis::Part& row : {down.first, down.last}) {
        DrawBoxTiles(*this, image, across.first, row);
        DrawBoxTiles(*this, image, across.last, row);
    }

    const auto drawClipped = [&](const BoxAxis::Part& column, const BoxAxis::Part& row) {
        // Each strip gets a fresh copy, because clipping only narrows: reusing one context would
        // leave just the overlap of all the strips.
        Graphics clipped(*this);
        clipped.ClipRect(column.clipStart, row.clipStart, column.clipSize, row.clipSize);
        DrawBoxTiles(clipped, image, column, row);
    };
    drawClipped(across.middle, down.first);
    drawClipped(across.middle, down.last);
    drawClipped(across.first, down.middle);
    drawClipped(across.last, down.middle);
    drawClipped(across.middle, down.middle);
}

void Graphics::DrawImageBoxFull(const TRect& dest, Image* image)
{
    DrawImageBox(WholeOf(image), dest, image);
}

TRect Graphics::Translated(int x, int y, int width, int height) const
{
    // Only the position moves, and it is truncated after the addition: two translations of 0.6
    // shift a rectangle at 0 to 1.
    return {TruncToInt(float(x) + m_fTranslationX), TruncToInt(float(y) + m_fTranslationY), width, height};
}

// The images write without bounds tests, and callers may set any clip rectangle.
TRect Graphics::VisibleArea() const
{
    return m_ClipRect.Intersection(m_pDestination->GetRect());
}

// Animations can overshoot, and the pixel formulas hold only for channels that fit a byte.
Color Graphics::PenColor() const
{
    return {ClampToByte(m_Color.red), ClampToByte(m_Color.green), ClampToByte(m_Color.blue),
            ClampToByte(m_Color.alpha)};
}

Color Graphics::ImageColor() const
{
    // White leaves the image's own colours alone. With colourising off, the alpha of m_Color is
    // ignored too, so a transparent pen hides fills but not images.
    return m_bColorizeImages ? PenColor() : Color::White;
}

} // namespace Fw
