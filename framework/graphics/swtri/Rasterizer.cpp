/*
 * Draws a strip of triangles in software. The texture, the colour and the target's format together
 * select one filler from a table, and that filler serves the whole strip. Each triangle is then
 * checked, clipped to a polygon, converted to 16.16 fixed point and filled as a fan. The job that
 * describes target, clip and colour is shared by all of them.
 */
#include "framework/graphics/swtri/Rasterizer.h"

#include "framework/base/Numbers.h"
#include "framework/graphics/MemoryImage.h"
#include "framework/graphics/loops/Argb.h"
#include "framework/graphics/swtri/TriFill.h"
#include "framework/graphics/swtri/TriangleClipper.h"

#include <algorithm>
#include <cmath>

namespace Fw {
namespace {

// Gives the start of the format's block in the filler table; the flags are then added as an offset
// within it.
unsigned BlockOf(RasterFormat format)
{
    switch (format) {
    case RasterFormat::Rgb888: return TriFill::kBlock888;
    case RasterFormat::Rgb565: return TriFill::kBlock565;
    case RasterFormat::Rgb555: return TriFill::kBlock555;
    default: return TriFill::kBlock8888;
    }
}

unsigned TextureFlags(MemoryImage* texture, bool linearBlend)
{
    if (!texture)
        return 0;
    // The transparency flags read below depend on this, so it has to come first.
    texture->RecalcTransparency();
    // Filtering fades even an opaque texture out at its border.
    const bool blends = texture->m_bHasAlpha || texture->m_bHasTrans || linearBlend;
    return TriFill::kTextured | (blends ? TriFill::kAlpha : 0u);
}

bool IsFinite(const TexVertex& vertex)
{
    return std::isfinite(vertex.x) && std::isfinite(vertex.y) && std::isfinite(vertex.u) && std::isfinite(vertex.v);
}

// Gives 16.16 fixed point, cut towards zero: 1.5 becomes 98304.
int32_t ToFixed(float value)
{
    return TruncToInt(value * 65536.0f);
}

TriFillVertex ToFixed(const TexVertex& vertex, const TRect& textureSize)
{
    // Texture coordinates become texels here: u = 0.5 on a texture 64 wide is 32, stored as 32 <<
    // 16. The unsigned cast keeps the bits of a negative value.
    const TriFillAttributes attributes{.a = AlphaOf(vertex.color) << 16,
                                       .r = RedOf(vertex.color) << 16,
                                       .g = GreenOf(vertex.color) << 16,
                                       .b = BlueOf(vertex.color) << 16,
                                       .u = uint32_t(ToFixed(vertex.u * float(textureSize.width))),
                                       .v = uint32_t(ToFixed(vertex.v * float(textureSize.height)))};
    return {attributes, ToFixed(vertex.x), ToFixed(vertex.y)};
}

void FillFan(const ClippedPolygon& polygon, const TRect& textureSize, TriFiller filler, const TriFillJob& job)
{
    // The second corner starts in the last slot, because the loop moves that slot down before it
    // fills it. Five corners give 0 1 2, 0 2 3 and 0 3 4, and each corner is converted just once.
    TriFillTriangle triangle{ToFixed(polygon.vertices[0], textureSize), {}, ToFixed(polygon.vertices[1], textureSize)};
    for (const TexVertex& corner : polygon.Corners().subspan(2)) {
        triangle[1] = triangle[2];
        triangle[2] = ToFixed(corner, textureSize);
        filler(triangle, job);
    }
}

} // namespace

void RasterizePolygon(const TRect& clipRect, const Color& color, std::span<const TexVertex> vertices,
                      MemoryImage* texture, const RasterTarget& target, bool linearBlend, bool vertexColors)
{
    const unsigned flags = TextureFlags(texture, linearBlend) | (vertexColors ? TriFill::kVertexColors : 0u)
                           | (color != Color::White ? TriFill::kModulated : 0u) | (linearBlend ? TriFill::kLinear : 0u);
    const TriFiller filler = TriFillTable[BlockOf(target.format) + flags];
    // An empty table entry means there is no filler for this combination, and nothing is drawn.
    if (!filler || clipRect.IsEmpty())
        return;

    const ClipBounds bounds{float(clipRect.x), float(clipRect.Right() - 1), float(clipRect.y),
                            float(clipRect.Bottom() - 1)};
    TriFillJob job{.destBits = target.bits,
                   .destPitch = target.pitch,
                   .clip = clipRect,
                   .color = {uint32_t(color.alpha), uint32_t(color.red), uint32_t(color.green), uint32_t(color.blue)}};

    // Written as a sum, since size() - 2 would wrap round for fewer than two vertices.
    for (size_t first = 0; first + 2 < vertices.size(); ++first) {
        const size_t odd = first % 2; // every other triangle is turned round, so that all wind the same way
        // The first triangle takes vertices 0, 1, 2 and the second 1, 3, 2.
        const TexTriangle triangle{vertices[first], vertices[first + 1 + odd], vertices[first + 2 - odd]};
        // A NaN or an infinity has no fixed-point value, so that triangle is dropped and the strip
        // goes on.
        if (!std::ranges::all_of(triangle, IsFinite))
            continue;
        // Clipping comes before the conversion, since a coordinate of 32768 or more would overflow
        // signed 16.16.
        const ClippedPolygon polygon = ClipTriangleToRect(triangle, bounds);
        if (polygon.count == 0)
            continue;
        if (texture) {
            // The bits are asked for only once a triangle has survived clipping, so a strip wholly
            // outside never fetches them.
            job.texture = {texture->GetBits(), uint32_t(texture->m_iWidth), uint32_t(texture->GetPixelCount())};
            if (!job.texture.bits)
                continue;
        }
        FillFan(polygon, texture ? texture->GetRect() : TRect{}, filler, job);
    }
}

} // namespace Fw
