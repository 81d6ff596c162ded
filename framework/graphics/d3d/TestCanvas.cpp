/*
 * Draws test pictures on a small device and reads the result back as 0xAARRGGBB. The order is
 * CreateTextures, then Begin, any number of DrawTestImage calls, and CopyPrimary, which ends the
 * scene. Pictures are cut into texture-sized pieces that all pass through the one texture,
 * refilled before each draw.
 */
#include "framework/graphics/d3d/TestCanvas.h"

#include "framework/graphics/D3DTester.h"
#include "framework/graphics/Surface.h"
#include "framework/graphics/d3d/Texels.h"

namespace Fw {

namespace {

constexpr int kTargetSize = 100;
constexpr Os::Size kTextureSize{TestCanvas::kPieceSize, TestCanvas::kPieceSize};

} // namespace

TestCanvas::TestCanvas(Os::Display& display, const Os::PixelFormat& format)
    : m_Format(format)
{
    D3DTester::CheckDX(display.CreateDevice({kTargetSize, kTargetSize}, format, m_pDevice), "CreateDevice");
    D3DTester::CheckDX(m_pDevice->GetCaps(m_Caps), "EnumTextureFormats");
}

void TestCanvas::CreateTextures(Os::TextureFormat format)
{
    // Remembered because UploadTexels must convert each piece to the format that the texture was
    // made with.
    m_TextureFormat = format;
    D3DTester::CheckDX(m_pDevice->CreateTexture(kTextureSize, format, m_pTexture), "CreateSurface (TextureSurface1)");
    // Stored verdicts spell it this way.
    D3DTester::CheckDX(m_pDevice->CreateTexture(kTextureSize, format, m_pSecondTexture),
                       "CreateSurface (TextureSurfacd2)");
}

void TestCanvas::Begin(Os::Blend blend)
{
    D3DTester::CheckDX(m_pDevice->BeginScene(), "");
    D3DTester::CheckDX(m_pDevice->Clear(0xFF000000), "Clear");
    m_pDevice->SetBlend(blend);
}

void TestCanvas::DrawTestImage(const D3DTestImage& image, int x, int y, uint32_t color)
{
    // A picture 100 pixels wide gives pieces at 0 and 64, the second with 36 columns of its own.
    for (int pieceY = 0; pieceY < image.height; pieceY += kPieceSize) {
        for (int pieceX = 0; pieceX < image.width; pieceX += kPieceSize)
            DrawTestImagePiece(image, pieceX, pieceY, x + pieceX, y + pieceY, color);
    }
}

void TestCanvas::DrawTestImagePiece(const D3DTestImage& image, int pieceX, int pieceY, int x, int y, uint32_t color)
{
    // The quad is always whole, and transparent where the image has ended.
    D3DTestImage piece = D3DTestImage::Create(kPieceSize, kPieceSize);
    // Only the rows and columns that the picture still has are copied, so the last pieces do not
    // read past its end.
    for (int row = 0; row < std::min(kPieceSize, image.height - pieceY); ++row) {
        std::copy_n(&image.pixels[(pieceY + row) * image.width + pieceX], std::min(kPieceSize, image.width - pieceX),
                    &piece.pixels[size_t(row) * kPieceSize]);
    }
    const PixelSource source{.words = piece.pixels.data(), .pitch = kPieceSize};
    // The area is as large as the texture, which leaves UploadTexels no room for a repeated edge
    // column or row.
    D3DTester::CheckDX(UploadTexels(*m_pTexture, kTextureSize, m_TextureFormat, source, {0, 0, kPieceSize, kPieceSize}),
                       "Lock Texture");

    // Pixel centres lie at whole numbers, so the quad's edges go half a pixel before them. At x =
    // 0 it runs from -0.5 to 63.5, and each of the 64 texels falls on exactly one pixel.
    const auto corner = [&](float u, float v) {
        return Os::Vertex{float(x) - 0.5f + u * kPieceSize, float(y) - 0.5f + v * kPieceSize, u, v, color};
    };
    const Os::Vertex quad[] = {corner(0, 0), corner(0, 1), corner(1, 0), corner(1, 1)};
    D3DTester::CheckDX(m_pDevice->Draw(Os::Primitive::TriangleStrip, quad, m_pTexture.get()), "DrawPrimitive");
}

D3DTestImage TestCanvas::CopyPrimary()
{
    m_pDevice->EndScene();
    // The copy is in the screen's own format, as ReadTarget fills it. ReadArgb then converts it,
    // so the checks see one layout at any depth.
    const std::unique_ptr<Surface> copy = Surface::Create(kTargetSize, kTargetSize, SurfaceFormat::From(m_Format));
    // Create returns null for a depth other than 16 or 32, so a 24-bit screen ends here with its
    // own message.
    if (!copy)
        throw D3DTester::TestException(m_Format.bitsPerPixel == 24 ? "Can't test 24-bit mode." : "Invalid Color Depth");
    D3DTester::CheckDX(m_pDevice->ReadTarget(copy->GetPixels(), copy->GetPitch()), "CopyPrimary Lock");

    D3DTestImage image = D3DTestImage::Create(kTargetSize, kTargetSize);
    copy->ReadArgb(image.pixels.data());
    return image;
}

} // namespace Fw
