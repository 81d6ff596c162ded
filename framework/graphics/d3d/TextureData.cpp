/*
 * Keeps an image's pixels in one or more textures and draws from them. CreateTextures chooses a
 * format, cuts the image into a grid of pieces and uploads each one, and the drawing methods then
 * split their source rectangle or triangles along the same grid. Drawing relies on the pieces
 * being there, so CreateTextures must have succeeded first. The format, size, flags and change
 * count recorded on the way tell later calls whether the textures still match the image, and a
 * format of None means that nothing is held. RecoverBits goes the other way and rebuilds pixels
 * from the textures.
 */
#include "framework/graphics/d3d/TextureData.h"

#include "framework/base/Numbers.h"
#include "framework/graphics/D3DInterface.h"
#include "framework/graphics/Matrix3.h"
#include "framework/graphics/MemoryImage.h"
#include "framework/graphics/d3d/PolygonClipping.h"
#include "framework/graphics/d3d/Texels.h"

#include <cmath>

namespace Fw {

namespace {

using Os::TextureFormat;

// From the edge of a pixel to the device's coordinates, in which whole numbers are centres.
constexpr float kHalfPixel = 0.5f;
constexpr size_t kTrianglesPerBatch = 100;

Os::Size SizeOf(const MemoryImage& image)
{
    return {image.m_iWidth, image.m_iHeight};
}

// Right and bottom edges are outside, as in ClipToRect, so a quad that passes this test for all
// its corners needs no cutting.
bool IsInside(const Os::Vertex& vertex, const TRect& clip)
{
    return vertex.x >= float(clip.x) && vertex.x < float(clip.Right()) && vertex.y >= float(clip.y)
           && vertex.y < float(clip.Bottom());
}

// The first and one past the last of the `count` pieces that three coordinates reach into.
std::pair<int, int> PieceRange(float a, float b, float c, int count)
{
    // Coordinates 0.2, 0.9 and 1.5 give 0 and 2, which means pieces 0 and 1. Ends outside the grid
    // are held to it, and a triangle wholly beyond it gives a range that the callers' loops do not
    // enter.
    const auto [low, high] = std::minmax({a, b, c});
    return {std::max(TruncToInt(std::floor(low)), 0), std::min(TruncToInt(std::ceil(high)), count)};
}

} // namespace

TextureData::TextureData(D3DInterface& owner, MemoryImage& image)
    : m_Owner(owner)
    , m_Image(image)
{
}

TextureData::~TextureData()
{
    m_Owner.ForgetImage(m_Image);
}

TextureData* TextureData::Of(const MemoryImage& image)
{
    // Null when the image has no texture data, or has data of another class.
    return dynamic_cast<TextureData*>(image.m_pTexture.get());
}

int TextureData::GetMemoryUse() const
{
    int bytes = m_pPalette ? int(sizeof(Os::Palette)) : 0;
    for (const TexturePiece& piece : m_vPieces)
        bytes += piece.size.width * piece.size.height * Os::BytesPerTexel(m_Format);
    return bytes;
}

bool TextureData::IsCurrent(const MemoryImage& image) const
{
    // The flags are left out on purpose of this test: they shape the textures but not the picture,
    // so pixels can still be recovered after the flags have changed. NeedsRefresh adds them.
    return m_Format != TextureFormat::None && m_iChangeCount == image.m_iChangeCount && m_Size == SizeOf(image);
}

bool TextureData::NeedsRefresh() const
{
    return !IsCurrent(m_Image) || m_iFlags != m_Image.m_iTextureFlags;
}

void TextureData::CreateTextures()
{
    // This also brings the pixels back, perhaps from the very textures that are about to go.
    m_Image.DeleteDerivedBuffers();
    m_Image.RecalcTransparency();
    const PixelSource source = m_Image.GetPixelSource();
    if (!source || m_Image.GetRect().IsEmpty())
        return ReleaseTextures();

    std::shared_ptr<const Os::Palette> palette = CreatePalette();
    const TextureFormat format = palette ? TextureFormat::Palette8 : ChooseDirectFormat();
    // When format, size and flags are unchanged, the existing textures are simply filled again.
    // CreatePieces overwrites the recorded values, so the comparison has to come first.
    const bool reusable = format == m_Format && m_Size == SizeOf(m_Image) && m_iFlags == m_Image.m_iTextureFlags;
    // CreatePieces may fail halfway with some pieces made and the format already set, and the
    // release clears both.
    if (!reusable && !CreatePieces(format))
        return ReleaseTextures();

    // Stored only now because CreatePieces releases the old textures, and the old palette with
    // them. An image without a palette stores null here.
    m_pPalette = std::move(palette);
    for (const TexturePiece& piece : m_vPieces) {
        if (m_pPalette)
            piece.texture->SetPalette(m_pPalette);
        // CheckResult returns true for a failure. One failed piece discards them all, so a
        // half-filled image is not drawn.
        if (m_Owner.CheckResult(UploadTexels(*piece.texture, piece.size, format, source, piece.area), "Lock Texture"))
            return ReleaseTextures();
    }
    // Recorded after the last upload, which is what makes IsCurrent true for these pixels.
    m_iChangeCount = m_Image.m_iChangeCount;
}

// Null when the image is to have a texture without a palette.
std::shared_ptr<const Os::Palette> TextureData::CreatePalette()
{
    if (!m_Image.IsPalettised() || !m_Owner.m_Caps.Offers(TextureFormat::Palette8))
        return nullptr;
    // Entries beyond the end of the image's colour table stay 0. The table must not be longer than
    // the palette, as the copy does not check.
    Os::Palette colors{};
    std::ranges::copy(m_Image.GetColorTable(), colors.begin());
    std::shared_ptr<const Os::Palette> palette;
    if (m_Owner.m_pDevice->CreatePalette(colors, palette) == Os::GraphicsResult::Ok)
        return palette;
    // Withdrawing the format from the owner's capabilities spares later images the same failed
    // attempt. The null result makes CreateTextures go on with a direct format in the same call.
    m_Owner.m_Caps.Withdraw(TextureFormat::Palette8);
    return nullptr;
}

TextureFormat TextureData::ChooseDirectFormat() const
{
    const Os::DeviceCaps& caps = m_Owner.m_Caps;
    const bool wantsSmall = m_Image.m_iTextureFlags & MemoryImage::kTextureA4R4G4B4;
    // The small format is used on request, or when there is no 32-bit one. If the device offers
    // neither, it is returned all the same, and creating the texture shows whether it works.
    if ((wantsSmall && caps.Offers(TextureFormat::A4R4G4B4)) || !caps.Offers(TextureFormat::A8R8G8B8))
        return TextureFormat::A4R4G4B4;
    return TextureFormat::A8R8G8B8;
}

bool TextureData::CreatePieces(TextureFormat format)
{
    // Has to come before the format is set, because it resets it to None.
    ReleaseTextures();
    m_Format = format;
    m_Size = SizeOf(m_Image);
    m_iFlags = m_Image.m_iTextureFlags;
    m_Layout = TextureLayout::Compute(m_Size, m_iFlags, m_Owner.m_Caps);

    for (int row = 0; row < m_Layout.rows; ++row) {
        for (int column = 0; column < m_Layout.columns; ++column) {
            const Os::Size size = m_Layout.TextureSize(column, row);
            // Textures at the right and bottom may be smaller than a full piece and still reach
            // past the image, so the area is cut to it. With pieces of 256, an image 300 wide and
            // a last texture of 64, the texture covers 256 to 320 and the area ends at 300.
            const TRect covered{column * m_Layout.piece.width, row * m_Layout.piece.height, size.width, size.height};
            TexturePiece piece{nullptr, size, covered.Intersection(m_Image.GetRect())};
            if (m_Owner.m_pDevice->CreateTexture(size, format, piece.texture) != Os::GraphicsResult::Ok)
                return false;
            m_vPieces.push_back(std::move(piece));
        }
    }
    return true;
}

void TextureData::ReleaseTextures()
{
    m_vPieces.clear();
    m_pPalette.reset();
    // Makes IsCurrent false and rules out reuse, whatever size, flags and change count are still
    // recorded.
    m_Format = TextureFormat::None;
}

bool TextureData::RecoverBits(const MemoryImage& image, std::span<uint32_t> bits)
{
    // True only when the textures are current and no piece failed. Each piece writes its own area
    // of a picture m_Size.width words wide, so `bits` must hold the whole image. Reading stops at
    // the first failure, which can leave it partly filled.
    return IsCurrent(image) && std::ranges::none_of(m_vPieces, [&](const TexturePiece& piece) {
               const Os::GraphicsResult result = ReadTexels(*piece.texture, piece.size, m_Format, m_pPalette.get(),
                                                            bits.data(), m_Size.width, piece.area);
               return m_Owner.CheckResult(result, "Lock Texture");
           });
}

// Calls draw(quad, texture) for the part of `src` in each piece. A quad is a strip that starts down its left side, and
// the corner of `src` lies at (left, top).
template <class Draw>
void TextureData::ForEachQuad(const TRect& src, float left, float top, uint32_t color, Draw&& draw) const
{
    // A source that sticks out of the image draws nothing at all, instead of being cut to fit.
    if (src.IsEmpty() || !m_Image.GetRect().Contains(src))
        return;
    const auto [pieceWidth, pieceHeight] = m_Layout.piece;
    // Starts at the piece that holds the top-left corner. With pieces of 256, a source from 200 to
    // 300 gives the parts 200 to 256 and 256 to 300.
    for (int row = src.y / pieceHeight; row * pieceHeight < src.Bottom(); ++row) {
        for (int column = src.x / pieceWidth; column * pieceWidth < src.Right(); ++column) {
            const TexturePiece& piece = GetPiece(column, row);
            const TRect part = src.Intersection({piece.area.x, piece.area.y, pieceWidth, pieceHeight});
            // Positions are measured from the corner of `src`, so neighbouring quads share exactly
            // the same edge. Texture coordinates are measured from the piece and divided by its
            // real size: column 300 in a 64-wide texture that starts at 256 gives 44 / 64 =
            // 0.6875.
            const auto corner = [&](int x, int y) {
                return Os::Vertex{left + float(x - src.x), top + float(y - src.y),
                                  float(x - piece.area.x) / float(piece.size.width),
                                  float(y - piece.area.y) / float(piece.size.height), color};
            };
            const int right = part.x + part.width;
            const int bottom = part.y + part.height;
            draw(Quad{corner(part.x, part.y), corner(part.x, bottom), corner(right, part.y), corner(right, bottom)},
                 piece.texture.get());
        }
    }
}

void TextureData::Blt(float x, float y, const TRect& src, uint32_t color)
{
    ForEachQuad(src, x - kHalfPixel, y - kHalfPixel, color, [&](const Quad& quad, Os::Texture* texture) {
        m_Owner.Draw(Os::Primitive::TriangleStrip, quad, texture, "DrawPrimitive (Tri) 1");
    });
}

void TextureData::BltTransformed(const Matrix3& matrix, const TRect& src, uint32_t color, const TRect* clip, float x,
                                 float y, bool centred)
{
    // When centred, the matrix turns and scales about the middle of `src`: a width of 64 runs from
    // -32 to 32.
    const float left = centred ? float(src.width) * -0.5f : 0;
    const float top = centred ? float(src.height) * -0.5f : 0;
    ForEachQuad(src, left, top, color, [&](Quad quad, Os::Texture* texture) {
        for (Os::Vertex& vertex : quad) {
            // The offset and the half pixel are added after the matrix, so that they are not
            // rotated or scaled themselves.
            const hxVec2 mapped = matrix.Map(vertex.x, vertex.y);
            vertex.x = mapped.x + x - kHalfPixel;
            vertex.y = mapped.y + y - kHalfPixel;
        }
        // Clipping needs the corners in order around the outline, while a strip zigzags, so the
        // last two are swapped for DrawPolygonClipped. The clip is known not to be null on that
        // path.
        if (!clip || std::ranges::all_of(quad, [&](const Os::Vertex& vertex) { return IsInside(vertex, *clip); }))
            m_Owner.Draw(Os::Primitive::TriangleStrip, quad, texture, "DrawPrimitive (Tri) 3");
        else
            m_Owner.DrawPolygonClipped(Quad{quad[0], quad[1], quad[3], quad[2]}, *clip, texture);
    });
}

void TextureData::BltTriangles(std::span<const TexTriangle> triangles, uint32_t color, float offsetX, float offsetY)
{
    // From here on u and v count in pieces.
    const float maxU = float(m_Size.width) / float(m_Layout.piece.width);
    const float maxV = float(m_Size.height) / float(m_Layout.piece.height);
    const auto convert = [&](const TexVertex& vertex) {
        return Os::Vertex{vertex.x + offsetX, vertex.y + offsetY, vertex.u * maxU, vertex.v * maxV,
                          vertex.color ? vertex.color : color};
    };

    if (m_vPieces.size() > 1) {
        for (const auto& [a, b, c] : triangles)
            DrawAcrossPieces({convert(a), convert(b), convert(c)});
        return;
    }
    std::array<Os::Vertex, 3 * kTrianglesPerBatch> batch;
    // The batch array is reused for each group, so 250 triangles are drawn as 100, 100 and 50, and
    // none at all make no call.
    for (size_t first = 0; first < triangles.size(); first += kTrianglesPerBatch) {
        auto end = batch.begin();
        for (const TexTriangle& triangle :
             triangles.subspan(first, std::min(kTrianglesPerBatch, triangles.size() - first)))
            end = std::transform(triangle.begin(), triangle.end(), end, convert);
        m_Owner.Draw(Os::Primitive::TriangleList, {batch.begin(), end}, m_vPieces[0].texture.get(),
                     "DrawPrimitive (TriList)");
    }
}

void TextureData::DrawAcrossPieces(const Triangle& triangle)
{
    const auto& [a, b, c] = triangle;
    // These ranges form a box around the triangle, which can include pieces that it does not
    // touch. Clipping then leaves no vertices, and Draw is passed an empty list.
    const auto [firstColumn, endColumn] = PieceRange(a.u, b.u, c.u, m_Layout.columns);
    const auto [firstRow, endRow] = PieceRange(a.v, b.v, c.v, m_Layout.rows);
    for (int row = firstRow; row < endRow; ++row) {
        for (int column = firstColumn; column < endColumn; ++column) {
            // A smaller texture at the edge holds less of the image, so its coordinates run faster.
            const TexturePiece& piece = GetPiece(column, row);
            // Each piece starts from a fresh copy, because the coordinates are changed in place.
            Triangle local = triangle;
            for (Os::Vertex& vertex : local) {
                // With pieces of 256 and an edge texture of 64 the factor is 4, so 1.171875 in
                // column 1 becomes 0.6875, the same point that ForEachQuad computes.
                vertex.u = (vertex.u - float(column)) * (float(m_Layout.piece.width) / float(piece.size.width));
                vertex.v = (vertex.v - float(row)) * (float(m_Layout.piece.height) / float(piece.size.height));
            }
            // Clipping a triangle leaves a convex polygon, which is why a fan can draw it.
            m_Owner.Draw(Os::Primitive::TriangleFan, ClipToTextureSquare(local).View(), piece.texture.get(),
                         "DrawPrimitive (Tri) 4");
        }
    }
}

} // namespace Fw
